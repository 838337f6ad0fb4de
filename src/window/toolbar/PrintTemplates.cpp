#include "window/toolbar/PrintTemplates.h"

#include "canvas/view/SKTZoomingScrollView.h"
#include "document/core/DocumentAlerts.h"
#include "document/facade/SKTDocument.h"
#include "model/geometry/Handles.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/TemplatePaper.h"
#include "profile/services/ProgressWindow.h"
#include "window/canvas/CanvasSizing.h"
#include "window/canvas/PageSizeUndo.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QComboBox>

#include <cmath>

// The print-template pop-ups of the label, card, envelope, flyer, manual and folding-card products: all
// seven list the product's templates; choosing another template sets the open page up for its sheet and,
// on request, every page of the project.

namespace {

struct TemplatePopupRow {
    const char* name;
    void (PrintTemplates::*action)();
};

// The seven pop-ups in the order the window lists them.
const TemplatePopupRow kTemplatePopups[] = {
    {"templateSelectionPopupButton", &PrintTemplates::templateSelectionUpdated},
    {"flyerTemplateSelectionPopupButton", &PrintTemplates::flyerTemplateSelectionUpdated},
    {"manualTemplateSelectionPopupButton", &PrintTemplates::manualTemplateSelectionUpdated},
    {"foldingCardTemplateSelectionPopupButton", &PrintTemplates::foldingCardTemplateSelectionUpdated},
    {"quorvikBusinessCardDesignerPopupButton", &PrintTemplates::quorvikCardTemplateSelectionUpdated},
    {"quorvikEcardDesignerPopupButton", &PrintTemplates::quorvikEcardTemplateSelectionUpdated},
    {"blueSkellowEnvelopePopupButton", &PrintTemplates::blueSkellowEnvelopeTemplateSelectionUpdated},
};

const QString kChangedInformative = QStringLiteral(
    "New template selected: %1\nExisting template: %2\n\nAre you sure you wish to make this change?"
    "\n\nIn order to meet size requirements for the newly selected template, your current canvas "
    "size may change.");

// The question a flow asks after the open page took the new template.
struct RefreshQuestion {
    Question question;
    const char* informative;
};
const RefreshQuestion kRefreshDesigns = {
    Question::RefreshDesigns,
    "Would you like to refresh canvas dimensions for other designs saved in this project?"};
const RefreshQuestion kRefreshPages = {
    Question::RefreshPages, "Would you like to refresh canvas dimensions for other pages in this project?"};
const RefreshQuestion kRefreshFoldingTabs = {
    Question::RefreshFoldingTabs,
    "Would you like to auto adjust canvas dimensions for other designs (folding tabs) in this project?"};

bool askYes(const RefreshQuestion& refresh, QWidget* parent)
{
    const Alert alert(refresh.question, QString::fromUtf8(refresh.informative));
    return alert.runModal(parent) == Alert::FirstButton;
}

bool sameStock(const std::shared_ptr<LabelTemplateHelper>& page, const LabelTemplateHelper& entry)
{
    return page && page->brand() == entry.brand() && page->templateNumber() == entry.templateNumber() &&
           page->templateDescription() == entry.templateDescription();
}

} // namespace

QString PrintTemplates::templateTitle(const LabelTemplateHelper& entry)
{
    return QStringLiteral("%1 %2 %3")
        .arg(entry.brand(), entry.templateNumber(), entry.templateDescription())
        .trimmed();
}

PrintTemplates::PrintTemplates(QWidget& window, SKTDocument* const& document, CanvasSizing& sizing,
                               SKTZoomingScrollView& scrollView, PageList& pages)
    : m_window(window)
    , m_document(document)
    , m_canvasSizing(sizing)
    , m_zoomingScrollView(scrollView)
    , m_pageList(pages)
{}

void PrintTemplates::buildTemplatePopups()
{
    for (const TemplatePopupRow& row : kTemplatePopups) {
        auto* popup = new QComboBox(&m_window);
        popup->setObjectName(QString::fromLatin1(row.name));
        popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        popup->hide();
        m_templatePopups.append(popup);
    }
}

void PrintTemplates::fillTemplatePopups()
{
    QStringList titles;
    for (const std::shared_ptr<LabelTemplateHelper>& entry : DataCentre::profile().printTemplateList)
        titles << (entry ? templateTitle(*entry) : QString());
    for (qsizetype i = 0; i < m_templatePopups.size(); ++i) {
        QComboBox* popup = m_templatePopups.at(i);
        popup->clear();
        popup->addItems(titles);
        connect(popup, &QComboBox::activated, this, kTemplatePopups[i].action);
    }
}

void PrintTemplates::setCurrentTemplateSelectionValue()
{
    if (!m_document || !m_document->labelTemplateHelper())
        return;
    LabelTemplateHelper& entry = *m_document->labelTemplateHelper();
    PageCanvasState& canvas = m_document->canvasState();
    const std::shared_ptr<const LabelHelper> sheet = canvas.grabLabelHelper(entry.templateDescription());
    if (sheet)
        entry.setPaperSize(DataCentre::paperOfTemplate(entry, *sheet));
    m_canvasSizing.applyPrintSheet(sheet);
    if (sheet && sheet->printDescription() != m_sheetOfZoom) {
        // A page on another sheet than the one the window was zoomed for is shown whole, at the zoom its
        // label takes; a turn of the page keeps the zoom of its sheet, as turning it does. Pages of the same
        // sheet keep the zoom the user chose.
        showScale(
            DataCentre::printCanvasOfSheet(*sheet, 0, DataCentre::profile().printPointsPerInch).canvasScale);
        m_sheetOfZoom = sheet->printDescription();
    }
    selectTemplateTitle(templateTitle(entry), m_templatePopups);
}

void PrintTemplates::selectTemplateTitle(const QString& title, const QList<QComboBox*>& popups)
{
    // A title the list does not hold leaves the pop-up without a choice.
    for (QComboBox* popup : popups)
        popup->setCurrentIndex(popup->findText(title, Qt::MatchExactly));
}

void PrintTemplates::templateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(0), TemplateFlow::Labels);
}

void PrintTemplates::flyerTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(1), TemplateFlow::Flyers);
}

void PrintTemplates::manualTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(2), TemplateFlow::Manuals);
}

void PrintTemplates::foldingCardTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(3), TemplateFlow::FoldingCards);
}

void PrintTemplates::quorvikCardTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(4), TemplateFlow::Plain);
}

void PrintTemplates::quorvikEcardTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(5), TemplateFlow::Plain);
}

void PrintTemplates::blueSkellowEnvelopeTemplateSelectionUpdated()
{
    changePrintTemplate(*m_templatePopups.at(6), TemplateFlow::Plain);
}

void PrintTemplates::changePrintTemplate(const QComboBox& popup, TemplateFlow flow)
{
    if (!m_document)
        return;
    const LabelTemplateList& list = DataCentre::profile().printTemplateList;
    const int index = popup.currentIndex();
    const std::shared_ptr<LabelTemplateHelper> entry =
        index >= 0 && index < list.size() ? list.at(index) : nullptr;
    PageCanvasState& canvas = m_document->canvasState();
    // A label title is brand, stock number and sheet: the sheet is the entry's own description, whatever
    // words the title holds.
    const QString chosen = flow == TemplateFlow::Labels && entry ? entry->templateDescription().trimmed()
                                                                 : popup.currentText().trimmed();
    if (chosen == canvas.selectedPrintSheet) {
        // Another vendor's stock of the same sheet leaves the canvas as it is; the page keeps the stock
        // chosen, as it keeps any other.
        if (flow == TemplateFlow::Labels && entry && !sameStock(m_document->labelTemplateHelper(), *entry)) {
            m_document->setLabelTemplateHelper(std::make_shared<LabelTemplateHelper>(*entry));
            m_document->setDocumentEdited(true);
            savePageForTemplate();
        }
        return;
    }
    const Alert alert(Question::ChangeTemplate, kChangedInformative.arg(chosen, canvas.selectedPrintSheet));
    const bool change = alert.runModal(&m_window) == Alert::FirstButton;
    if (change) {
        const PageSizeUndo sizeChange(*m_document);
        const std::shared_ptr<const LabelHelper> sheet = canvas.grabLabelHelper(chosen);
        m_canvasSizing.applyPrintSheet(sheet);
        if (flow == TemplateFlow::Labels)
            showCanvasScale();
        // The page keeps its own copy: the product's list is not the page's to change.
        const std::shared_ptr<LabelTemplateHelper> chosenEntry =
            entry ? std::make_shared<LabelTemplateHelper>(*entry) : nullptr;
        if (chosenEntry)
            m_document->setLabelTemplateHelper(chosenEntry);
        // Recorded before the save, which the step is then part of.
        sizeChange.record(*m_document, &m_window, [this, flow, document = m_document] {
            if (m_document != document)
                return;
            showPageSize(flow);
            // The change was stored as it was made: its undo and redo store the page as it then is, so the
            // stored page never holds a layout the window no longer shows.
            savePageForTemplate();
        });
        savePageForTemplate();
        askToRefreshOtherPages(flow, chosenEntry, sheet);
    }
    if (change || flow != TemplateFlow::Flyers)
        m_pageList.refreshPageListingDisplay();
}

void PrintTemplates::showCanvasScale()
{
    const PageCanvasState& canvas = m_document->canvasState();
    showScale(canvas.canvasScale);
    m_sheetOfZoom = canvas.selectedPrintSheet;
}

void PrintTemplates::showScale(float scale)
{
    const double factor = Handles::zoomFactorOf(scale);
    m_zoomingScrollView.updateScale(QStringLiteral("%1%").arg(std::lround(factor * 100)), factor);
}

void PrintTemplates::showPageSize(TemplateFlow flow)
{
    m_canvasSizing.resetCanvasSize();
    if (flow == TemplateFlow::Labels)
        showCanvasScale();
    const std::shared_ptr<LabelTemplateHelper> entry = m_document->labelTemplateHelper();
    selectTemplateTitle(entry ? templateTitle(*entry) : QString(), m_templatePopups);
}

void PrintTemplates::askToRefreshOtherPages(TemplateFlow flow,
                                            const std::shared_ptr<LabelTemplateHelper>& entry,
                                            const std::shared_ptr<const LabelHelper>& sheet)
{
    switch (flow) {
    case TemplateFlow::Labels:
        if (m_pageList.siteIconArray().size() >= 2 && askYes(kRefreshDesigns, &m_window)) {
            refreshAllPagesForTemplate(entry, sheet);
            DocumentAlerts::showOpenResult(m_document->opening().refreshDocument());
            setCurrentTemplateSelectionValue();
        }
        break;
    case TemplateFlow::Manuals:
        if (askYes(kRefreshPages, &m_window))
            refreshAllPagesForTemplate(entry, sheet);
        break;
    case TemplateFlow::FoldingCards:
        if (askYes(kRefreshFoldingTabs, &m_window))
            refreshTabs(entry, sheet);
        break;
    case TemplateFlow::Plain:
    case TemplateFlow::Flyers:
        break;
    }
}

void PrintTemplates::savePageForTemplate()
{
    // A page that was never saved has no file to save into.
    if (m_document->fileLocation().isEmpty())
        return;
    DocumentAlerts::showSaveResult(*m_document, m_document->saving().askPageToSaveItself());
}

void PrintTemplates::applyTemplateToOpenPage(const std::shared_ptr<LabelTemplateHelper>& entry,
                                             const std::shared_ptr<const LabelHelper>& sheet)
{
    if (!m_document)
        return;
    PageCanvasState& canvas = m_document->canvasState();
    if (entry) {
        m_document->setLabelTemplateHelper(std::make_shared<LabelTemplateHelper>(*entry));
        canvas.selectedPrintSheet = entry->templateDescription();
    }
    m_document->setLoopThroughFlag(true);
    m_document->setDocumentEdited(true);
    m_canvasSizing.applyPrintSheet(sheet);
    savePageForTemplate();
    // The mark is for this save alone: the page left open is edited on, and its saves write its pictures.
    m_document->setLoopThroughFlag(false);
}

void PrintTemplates::refreshAllPagesForTemplate(const std::shared_ptr<LabelTemplateHelper>& entry,
                                                const std::shared_ptr<const LabelHelper>& sheet)
{
    const QStringList pages = pageNamesOfTiles();
    const int count = int(pages.size());
    DataCentre::showProgressIndicator();
    m_window.setWindowOpacity(0);
    for (int i = 0; i < count; ++i) {
        openPageForTemplate(pages.at(i), entry, sheet);
        DataCentre::updateProgressBar(i, count, pages.at(i));
    }
    DataCentre::updateProgressBar(count, count, QString());
    // The window comes back even where the progress window knows no main window.
    m_window.setWindowOpacity(1);
}

void PrintTemplates::refreshTabs(const std::shared_ptr<LabelTemplateHelper>& entry,
                                 const std::shared_ptr<const LabelHelper>& sheet)
{
    const QStringList pages = pageNamesOfTiles();
    for (const QString& page : pages)
        openPageForTemplate(page, entry, sheet);
    if (entry)
        selectTemplateTitle(templateTitle(*entry), {m_templatePopups.at(3)});
    if (!pages.isEmpty())
        m_pageList.launchSelected(tileOfPage(pages.first()));
}

QStringList PrintTemplates::pageNamesOfTiles() const
{
    QStringList pages;
    for (const VelkNSButton* tile : m_pageList.siteIconArray())
        pages << tile->pageName();
    return pages;
}

VelkNSButton* PrintTemplates::tileOfPage(const QString& pageName) const
{
    // Saving a page rebuilds the tiles: the page's tile is looked up afresh each time.
    for (VelkNSButton* tile : m_pageList.siteIconArray()) {
        if (tile->pageName() == pageName)
            return tile;
    }
    return nullptr;
}

void PrintTemplates::openPageForTemplate(const QString& pageName,
                                         const std::shared_ptr<LabelTemplateHelper>& entry,
                                         const std::shared_ptr<const LabelHelper>& sheet)
{
    VelkNSButton* tile = tileOfPage(pageName);
    if (!tile)
        return;
    m_pageList.launchSelected(tile);
    applyTemplateToOpenPage(entry, sheet);
}

void PrintTemplates::callRefreshTabs()
{
    if (!m_document || !m_document->labelTemplateHelper())
        return;
    const std::shared_ptr<LabelTemplateHelper> entry = m_document->labelTemplateHelper();
    refreshTabs(entry, DataCentre::grabLabelHelper(entry->templateDescription()));
}
