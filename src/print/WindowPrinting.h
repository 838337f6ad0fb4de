#pragma once

#include "platform/PDFDocument.h"
#include "print/ComposedSheets.h"
#include "print/FontOrnamentWindowController.h"
#include "print/LabelSheetJob.h"
#include "print/PageRun.h"
#include "print/PrintPreviewWindowController.h"
#include "print/PrintRenderingView.h"
#include "print/SheetOnPaper.h"
#include "print/SheetPrinting.h"
#include "window/pagelist/PageAsStored.h"
#include "window/pages/CardSides.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class SKTDocument;
class SKTWindowController;
class VelkNSButton;

// Printing and PDF output of one document window: label sheets of the same or different labels, single
// spots, folded and business cards, the page image, and the multi-page PDF files of a project. The window
// library cannot see this one, so the application puts the window's printing object into the responder
// chain right after the window; its slots are the menu items' actions.
class WindowPrinting : public QObject {
    Q_OBJECT

public:
    // The window's printing object, made on first use and owned by the window.
    static WindowPrinting& of(SKTWindowController& window);
    ~WindowPrinting() override;

    SKTWindowController& window() const { return m_window; }
    // The surface of the sheet composed last, and the document of the last composition: every sheet of a card
    // or of chosen spots, the last sheet of a run of sheets, which keeps no more than the sheet in hand.
    const PrintRenderingView& printView() const { return m_printView; }
    const PDFDocument& printPDFView() const { return m_printPDFView; }
    // The spot chooser while it is open.
    FontOrnamentWindowController* fontOrnamentWindowController() const
    {
        return m_fontOrnamentWindowController;
    }
    // The preview sheet while it is open.
    PrintPreviewWindowController* printPreviewWindowController() const
    {
        return m_printPreviewWindowController;
    }
    // Whether a run of pages or sheets goes on.
    bool isComposing() const { return !m_pageRun.isNull(); }

    // True when the window shows a project folder; otherwise asks to open one and answers false.
    bool isEditorInMultiDocMode();

    // ---- Folded cards and chosen spots
    void printFrontPage();
    void printInsidePage();
    void printQuarterFoldCard();
    // The current design on the spot (row and column from 0), printed or exported.
    void prepSingleLabelForPrinting(int row, int column, bool print);
    void printMultipleSelectedLabels();
    // Prints printPDFView on the page template's paper at half size, centred.
    void printLabelPage();

public Q_SLOTS:
    void printSheetWithSameLabels();
    void printSheetWithDifferentLabels();
    void exportSheetSameLabel();
    void exportSheetDifferentLabels();
    void printBusinessCard();
    void showPrintSinglePopOver();
    void exportSingleLabelSheet();
    void printCard();
    void printPage();
    // The last composed sheet, printed as a label sheet is: the preview's print button runs it.
    void startPrinting();
    // The last composed sheet in the preview sheet; its print button prints it (startPrinting).
    void showPrintPreview();
    void endPDFPrintSheet();
    // ---- PDF files and the manual
    void exportPDF();
    void generateTruePDFFile();
    void generateTruePDFFileFast();
    void putTogetherPDFFiles();
    void printManual();

Q_SIGNALS:
    // A composition ended: the sheets are in printView and printPDFView (or nothing was placed); or a run of
    // pages told its end.
    void compositionFinished();

private:
    explicit WindowPrinting(SKTWindowController& window);

    SKTDocument& document() const;
    SheetGrid grid() const;
    int canvasRotation() const;
    // The paper the page's template names, or the product's template when the page names none.
    static QString templatePaper(SKTDocument& page);
    QString paperName() const;
    QString templateDescription() const;
    VelkNSButton* currentTile() const;
    // A composition's settings, without its labels.
    LabelSheetJob prepareJob(bool sameLabels) const;
    // The labels of the pages at the job's resolution; no tile is the page the window shows.
    QList<LabelSheetJob::Label> labelsOf(const LabelSheetJob& job, const QList<VelkNSButton*>& tiles);
    // The current page's label: its tile's picture, or the page drawn now.
    LabelSheetJob::Label currentLabel();
    // Every page of the list, in page-list order. Designs that still show a personalisation tag beside
    // copies made from them are kept only when the user says so. None when the user cancelled.
    std::optional<QList<VelkNSButton*>> differentPages() const;
    // Whether the page lies on a sheet of business or post cards.
    bool isCardSheet() const;
    // The printObjectType of the page's sheet; empty when the catalogue has no such sheet.
    QString sheetType() const;
    // False (after telling the user) when the design lies on no sheet of labels or cards.
    bool hasPrintSheet() const;
    // False (after telling the user) when there is no sheet or the start spot lies beyond it.
    bool startSpotPlacesLabels() const;

    // What the sheets hold: the current page on every spot of one sheet, one label per page, or a full
    // sheet of each page.
    enum class SheetLabels { SamePage, OnePerPage, SheetPerPage };
    // Where the sheets go: the printer, or a PDF file suggested as a label sheet or as the project's file.
    enum class SheetOutput { Printer, LabelSheetFile, ProjectFile };
    // The sheets into the printer or the file chosen first, each sheet made from its own labels as its turn
    // comes and put out at once, counted in the progress window whose Cancel (Escape, its close box), the
    // window's close and the quit stop them.
    void putTogetherPrintView(SheetLabels labels, SheetOutput output);
    // A composition made at once: its sheets become the window's last composed ones, printed or exported.
    void finishComposition(const LabelSheetJob::Result& result, bool print);
    // One sheet of a folded card: its sides, one per panel in order; those in `upsideDown` turned.
    struct CardSheet {
        QList<CardSides::Side> panels;
        QList<CardSides::Side> upsideDown;
    };
    CardSheet frontSheet() const;
    static CardSheet insideSheet();
    static CardSheet quarterFoldSheet();
    // Whether the page lies on a folded card's sheet.
    bool isFoldedCard() const;
    // The pages of the sheet's panels in panel order, each with whether it is turned upside down.
    QList<std::pair<VelkNSButton*, bool>> cardSides(const CardSheet& sheet) const;
    LabelSheetJob cardJob(const CardSheet& sheet);
    void printCardPages(const CardSheet& sheet);
    // Every sheet the card prints on, into one PDF file.
    void exportCardSheets();
    void showSingleSheet(const PrintRenderingView& sheet, bool print);
    void selectDefaultLabelShapes(FontOrnamentWindowController::Mode mode);
    void closeChooser();
    // False (after telling the user) when no sheet has been composed in this window yet.
    bool hasComposedSheet() const;

    // Whether a template names the paper the page is printed on.
    bool designedOnPaper();
    // The page shown on its template's paper at its own size (smaller where it would not fit), centred: its
    // window's drawing recorded now, drawn at print resolution by the rest, on any thread.
    static PageRun::Rest pageOnPaper(SKTDocument& page, SKTWindowController& window);
    // A rendered page as a page of the page image's own size, or on paper.
    enum class PageForm { PageImage, OnPaper };
    static PageRun::Rest renderedPage(SKTDocument& page, SKTWindowController& window, PageForm form);
    // The names of the project's pages but its base template, in page-list order.
    QStringList projectPages() const;
    // The pages named, each rendered when its turn comes; or each from its stored page image, the images
    // that cannot be read noted in `unreadable` and left out.
    PageRun::Pages openedPages(const QStringList& names, PageForm form);
    PageRun::Pages storedPictures(const QStringList& names, const std::shared_ptr<QStringList>& unreadable);
    // The pages made into the sink in their order, counted in the progress window; `atEnd` runs once the run
    // has told its end, before the window hears of it.
    void runPages(PageRun::Pages pages, std::unique_ptr<PageSink> sink,
                  const std::function<void()>& atEnd = {});
    // The pages of the project into a PDF file chosen in the save panel, made once it is chosen and the
    // pages are taken as stored.
    void exportPages(const std::function<PageRun::Pages()>& pages, const QString& suggestedName,
                     bool reduceSize);

    // What an output of sheets or pages takes as stored: the page the window shows, or every page of the
    // project, those the folder holds as it runs.
    enum class TakenPages { Shown, Project };
    // Asks what the output asks (its checks, then its panel), then takes its pages as stored, so that a
    // version another program stored while the questions were open is the one that goes out; false when the
    // output ends (the user was told).
    bool takeAsStored(TakenPages pages, PageAsStored::Output output, const PageAsStored::Asking& asking);
    // The last composed sheet, made again by `compose` from the pages as they are stored then: the preview
    // and its print take the labels as stored, as the outputs that compose them do.
    struct LastSheet {
        TakenPages pages = TakenPages::Shown;
        std::function<PrintRenderingView()> compose;
    };
    // Takes the last sheet's pages as stored, asking what the output asks, and composes the sheet again from
    // them; false when the output ends (the user was told).
    bool lastSheetAsStored(PageAsStored::Output output, const PageAsStored::Asking& asking);
    // Chooses where the sheet or pages made next go, before they are made: the printer of the label sheet's
    // settings, or a PDF file suggesting the name, kept as the chosen printer or file. False when the user
    // cancelled.
    bool chooseDestination(bool print, const QString& suggestedName);
    // The sheet of the page the window shows, composed by `compose` once its printer or file is chosen and
    // the page taken as stored.
    void composeShownPage(bool print, const QString& suggestedName, const std::function<void()>& compose);
    // The sheets the labels of the pages named fill, each on a page of its paper where `paper` is given, else
    // as composed: the labels of each found or drawn in its turn, the sheet composed and packed on another
    // core. The page images that cannot be read and the last sheet are noted in `composed`.
    PageRun::Pages sheetsOf(const LabelSheetJob& job, const QStringList& names,
                            const std::shared_ptr<ComposedSheets>& composed,
                            const std::optional<SheetOnPaper::Layout>& paper);
    void print(const PDFDocument& document, const SheetPrinting::Settings& settings);
    // A composed label sheet on the page template's paper at full size, centred.
    SheetPrinting::Settings labelSheetSettings() const;
    // How a page of the document prints: on its template's paper where it has one, else over sheets as wide.
    SheetPrinting::Settings pagePrintSettings() const;
    // The page image over the sheets of the paper the settings name, fitted to its width.
    PDFDocument pageOverSheets(const QImage& image, const SheetPrinting::Settings& settings) const;

    SKTWindowController& m_window;
    PrintRenderingView m_printView;
    PDFDocument m_printPDFView;
    QPointer<FontOrnamentWindowController> m_fontOrnamentWindowController;
    QPointer<PrintPreviewWindowController> m_printPreviewWindowController;
    // The printer the page image or sheet was chosen for, which the next print uses.
    std::unique_ptr<QPrinter> m_chosenPrinter;
    // The PDF file chosen for the sheet being exported, which the next export writes without a panel.
    QString m_chosenFile;
    // The run of pages going on: a print or a PDF file of many pages.
    QPointer<PageRun> m_pageRun;
    // Kept while an output writes the project's pages it took: another running copy's merge waits for it.
    PageAsStored::Hold m_takenPages;
    LastSheet m_lastSheet;
};
