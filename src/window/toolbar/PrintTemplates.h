#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CanvasSizing;
class LabelHelper;
class LabelTemplateHelper;
class PageList;
class QComboBox;
class QWidget;
class SKTDocument;
class SKTZoomingScrollView;
class VelkNSButton;

// The print-template pop-ups of the label, card, envelope, flyer, manual and folding-card products: all
// seven list the product's templates; choosing another template sets the open page up for its sheet and,
// on request, every page of the project.
class PrintTemplates : public QObject {
public:
    // `document` is the window's document, none while the window has none. The pop-ups are hidden children of
    // `window`, which also hides while every page is set up; the pages are opened from the page list.
    PrintTemplates(QWidget& window, SKTDocument* const& document, CanvasSizing& sizing,
                   SKTZoomingScrollView& scrollView, PageList& pages);

    // "brand number description", trimmed: the title of a template in every template pop-up.
    static QString templateTitle(const LabelTemplateHelper& entry);
    // The seven template pop-ups: labels, flyers, manuals, folding cards, business cards, e-cards,
    // envelopes. Each lists the product's print templates in order.
    QList<QComboBox*> templatePopups() const { return m_templatePopups; }
    void buildTemplatePopups();
    void fillTemplatePopups();
    // The page's template selected in every pop-up, after its sheet set the page's print canvas up; a page of
    // another sheet than the window showed last is shown at its sheet's zoom.
    void setCurrentTemplateSelectionValue();
    void templateSelectionUpdated();
    void flyerTemplateSelectionUpdated();
    void manualTemplateSelectionUpdated();
    void foldingCardTemplateSelectionUpdated();
    void quorvikCardTemplateSelectionUpdated();
    void quorvikEcardTemplateSelectionUpdated();
    void blueSkellowEnvelopeTemplateSelectionUpdated();
    // Every page of the project takes the template and the sheet's canvas, the first page open after.
    void refreshTabs(const std::shared_ptr<LabelTemplateHelper>& entry,
                     const std::shared_ptr<const LabelHelper>& sheet);
    // refreshTabs with the open page's template.
    void callRefreshTabs();

private:
    enum class TemplateFlow { Plain, Labels, Flyers, Manuals, FoldingCards };
    static void selectTemplateTitle(const QString& title, const QList<QComboBox*>& popups);
    void changePrintTemplate(const QComboBox& popup, TemplateFlow flow);
    // The zoom of the page's canvas scale, as a label sheet sets it.
    void showCanvasScale();
    void showScale(float scale);
    // The window in line with the page's size and template, after an undo or redo of a change.
    void showPageSize(TemplateFlow flow);
    void askToRefreshOtherPages(TemplateFlow flow, const std::shared_ptr<LabelTemplateHelper>& entry,
                                const std::shared_ptr<const LabelHelper>& sheet);
    void savePageForTemplate();
    void applyTemplateToOpenPage(const std::shared_ptr<LabelTemplateHelper>& entry,
                                 const std::shared_ptr<const LabelHelper>& sheet);
    void refreshAllPagesForTemplate(const std::shared_ptr<LabelTemplateHelper>& entry,
                                    const std::shared_ptr<const LabelHelper>& sheet);
    QStringList pageNamesOfTiles() const;
    VelkNSButton* tileOfPage(const QString& pageName) const;
    // Opens the page and gives it the template and the sheet's canvas; a page without a tile is skipped.
    void openPageForTemplate(const QString& pageName, const std::shared_ptr<LabelTemplateHelper>& entry,
                             const std::shared_ptr<const LabelHelper>& sheet);

    QWidget& m_window;
    SKTDocument* const& m_document;
    CanvasSizing& m_canvasSizing;
    SKTZoomingScrollView& m_zoomingScrollView;
    PageList& m_pageList;
    QList<QComboBox*> m_templatePopups;
    // The sheet whose scale the window's zoom was last set to.
    QString m_sheetOfZoom;
};
