#include "print/WindowPrinting.h"

#include "document/core/PageBreaks.h"
#include "document/core/PrintSheetCanvas.h"
#include "document/facade/SKTDocument.h"
#include "platform/QuitKey.h"
#include "platform/SegmentedControl.h"
#include "print/LabelPictures.h"
#include "print/MergeSources.h"
#include "print/PaperSizes.h"
#include "print/PdfOutput.h"
#include "print/PrintAlerts.h"
#include "print/PrintCopies.h"
#include "print/SheetOnPaper.h"
#include "print/UnseenPage.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"
#include "profile/services/ProgressWindow.h"
#include "publish/PageSnapshot.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageAsStored.h"
#include "window/pages/CardSides.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kBaseTemplatePage = QStringLiteral("basetemplate.html");
const QString kLabelSheetName = QStringLiteral("LabelSheet");
const QString kFoldedCardType = QStringLiteral("Cards");
const QStringList kCardSheetTypes = {QStringLiteral("Business Card"), QStringLiteral("Post Card")};
constexpr double kPrintDotsPerInch = 300;
// A picture of a whole page at print resolution is some 34 MB, and its packing takes as much again: no more
// than this many such pages are on their way at once.
constexpr int kMostPrintResolutionPagesOnTheirWay = 4;
// A sheet whose label pictures are this large is such a page.
constexpr qint64 kLargeSheetPictureBytes = 8 * 1024 * 1024;
constexpr double kPaperPointsPerInch = 72;
const QString kSheetCount = QStringLiteral("sheet %1 of %2");
const QString kPageCount = QStringLiteral("page %1 of %2");

// The last sheet of a composition; an empty one when it made none.
PrintRenderingView lastSheetOf(const LabelSheetJob::Result& result)
{
    return result.sheets.isEmpty() ? PrintRenderingView() : result.sheets.last();
}

bool isBaseTemplate(const VelkNSButton& tile)
{
    return tile.pagePublishFileName() == kBaseTemplatePage;
}

// Each label (a page, by its name) over a sheet of its own: the first from the start spot, every later one
// whole.
QStringList sheetOfEach(const QStringList& labels, const SheetGrid& grid,
                        const LabelComposition::StartSpot& start)
{
    QStringList filled;
    for (const QString& label : labels) {
        const auto spots =
            LabelComposition::spotsFrom(grid, filled.isEmpty() ? start : LabelComposition::StartSpot{})
                .size();
        filled.insert(filled.size(), spots, label);
    }
    return filled;
}

} // namespace

WindowPrinting::WindowPrinting(SKTWindowController& window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("windowPrinting"));
}

WindowPrinting::~WindowPrinting() = default;

WindowPrinting& WindowPrinting::of(SKTWindowController& window)
{
    if (auto* existing = window.findChild<WindowPrinting*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new WindowPrinting(window);
}

SKTDocument& WindowPrinting::document() const
{
    return *m_window.document();
}

SheetGrid WindowPrinting::grid() const
{
    return SheetGrid::of(document().canvasState(), DataCentre::profile().printPointsPerInch);
}

int WindowPrinting::canvasRotation() const
{
    return document().canvasState().canvasRotation;
}

QString WindowPrinting::templateDescription() const
{
    const auto& entry = document().labelTemplateHelper();
    return entry ? entry->templateDescription() : QString();
}

QString WindowPrinting::templatePaper(SKTDocument& page)
{
    const auto& entry = page.labelTemplateHelper();
    if (entry && !entry->paperSize().isEmpty())
        return entry->paperSize();
    // A page that names no template of its own has the product's.
    const auto& productTemplate = DataCentre::profile().defaultLabelTemplate;
    return productTemplate ? productTemplate->paperSize() : QString();
}

QString WindowPrinting::paperName() const
{
    const auto& entry = document().labelTemplateHelper();
    if (entry && !entry->paperSize().isEmpty())
        return entry->paperSize();
    return m_window.paperSizeSegmentedControl()->selectedSegment() == 1 ? QStringLiteral("A4")
                                                                        : QStringLiteral("na-letter");
}

VelkNSButton* WindowPrinting::currentTile() const
{
    return m_window.findCurrentlySelectedVelkButton(QFileInfo(document().fileLocation()).fileName());
}

QList<LabelSheetJob::Label> WindowPrinting::labelsOf(const LabelSheetJob& job,
                                                     const QList<VelkNSButton*>& tiles)
{
    // Every label is drawn at the sheet's print resolution, however few points its canvas has.
    return LabelPictures(m_window, job.pictureSize()).labelsOf(tiles);
}

LabelSheetJob::Label WindowPrinting::currentLabel()
{
    return labelsOf(prepareJob(true), {currentTile()}).constFirst();
}

LabelSheetJob WindowPrinting::prepareJob(bool sameLabels) const
{
    const ProductProfile& profile = DataCentre::profile();
    LabelSheetJob job;
    job.grid = grid();
    job.rotation = canvasRotation();
    job.start = {profile.printStartingRowSpot, profile.printStartingColumnSpot};
    job.sameLabels = sameLabels;
    job.workingFolderPath = profile.workingFolderPath;
    job.pixelsPerPoint = kPrintDotsPerInch / profile.printPointsPerInch;
    return job;
}

std::optional<QList<VelkNSButton*>> WindowPrinting::differentPages() const
{
    const QStringList& tags = DataCentre::profile().personalizedTagList;
    QList<VelkNSButton*> pages;
    QList<VelkNSButton*> copies;
    QString tag;
    for (VelkNSButton* tile : m_window.siteIconArray()) {
        pages.append(tile);
        const QString pageSource = m_window.pageList().unpackPage(*tile);
        const QString unfilled = MergeSources::unfilledTagIn(pageSource, tags);
        if (unfilled.isNull())
            copies.append(tile);
        else if (tag.isNull())
            tag = unfilled;
    }
    // Only beside copies is a design with tags the source of a merge; alone it is printed as it is.
    if (tag.isNull() || copies.isEmpty())
        return pages;
    switch (PrintAlerts::askLeaveOutMergeSources(int(pages.size() - copies.size()), int(pages.size()), tag,
                                                 &m_window)) {
    case PrintAlerts::MergeSourceChoice::LeaveOut:
        return copies;
    case PrintAlerts::MergeSourceChoice::PrintAll:
        return pages;
    case PrintAlerts::MergeSourceChoice::Cancel:
        break;
    }
    return std::nullopt;
}

bool WindowPrinting::hasPrintSheet() const
{
    if (grid().spotCount() > 0)
        return true;
    PrintAlerts::noPrintSheet(&m_window);
    return false;
}

bool WindowPrinting::startSpotPlacesLabels() const
{
    if (!hasPrintSheet())
        return false;
    const ProductProfile& profile = DataCentre::profile();
    const SheetGrid sheet = grid();
    if (!LabelComposition::spotsFrom(sheet, {profile.printStartingRowSpot, profile.printStartingColumnSpot})
             .isEmpty())
        return true;
    PrintAlerts::startSpotBeyondSheet(profile.printStartingRowSpot, profile.printStartingColumnSpot,
                                      sheet.rows, sheet.columns, &m_window);
    return false;
}

bool WindowPrinting::isEditorInMultiDocMode()
{
    if (!m_window.openWebsiteFolder().isEmpty())
        return true;
    // The window closes as any window does: changes not saved are asked about, and the user may keep the
    // window open, which ends the road here.
    if (PrintAlerts::askForMultiDocumentMode(&m_window) && m_window.close())
        SKTWindowController::sendAction(QStringLiteral("openWebsite"));
    return false;
}

// ---- Sheets of labels

void WindowPrinting::printSheetWithSameLabels()
{
    document().saving().askPageToSaveItself();
    putTogetherPrintView(SheetLabels::SamePage, SheetOutput::Printer);
}

void WindowPrinting::printSheetWithDifferentLabels()
{
    if (!isEditorInMultiDocMode())
        return;
    document().saving().askPageToSaveItself();
    putTogetherPrintView(SheetLabels::OnePerPage, SheetOutput::Printer);
}

void WindowPrinting::exportSheetSameLabel()
{
    putTogetherPrintView(SheetLabels::SamePage, SheetOutput::LabelSheetFile);
}

void WindowPrinting::exportSheetDifferentLabels()
{
    putTogetherPrintView(SheetLabels::OnePerPage, SheetOutput::LabelSheetFile);
}

void WindowPrinting::finishComposition(const LabelSheetJob::Result& result, bool print)
{
    if (!result.sheets.isEmpty())
        m_printView = result.sheets.last();
    m_printPDFView = result.document;
    if (!result.unreadable.isEmpty())
        PrintAlerts::unreadablePageImages(result.unreadable, &m_window);
    if (!print) {
        Q_EMIT compositionFinished();
        exportPDF();
        return;
    }
    printLabelPage();
    // Sheets printed as a run tell their end when it ends.
    if (!m_pageRun)
        Q_EMIT compositionFinished();
}

SheetPrinting::Settings WindowPrinting::labelSheetSettings() const
{
    SheetPrinting::Settings settings;
    settings.paperName = paperName();
    settings.scale = 1.0 / DataCentre::profile().printLineScale;
    // The paper lies the way the composed sheet does, so no part of it falls off the page. For the folded
    // cards this is the landscape of the sheets whose description holds one of "Vertical" and "Quarter".
    const SheetGrid sheet = grid();
    settings.orientation = sheet.width > sheet.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    return settings;
}

void WindowPrinting::printLabelPage()
{
    print(m_printPDFView, labelSheetSettings());
}

void WindowPrinting::print(const PDFDocument& document, const SheetPrinting::Settings& settings)
{
    DataCentre::hideMainThreadProgressIndicator();
    std::unique_ptr<QPrinter> printer = std::move(m_chosenPrinter);
    if (document.pageCount() == 0)
        return;
    if (!printer)
        printer = SheetPrinting::choosePrinter(settings, &m_window);
    if (!printer)
        return;
    const int count = document.pageCount();
    PageRun::Pages pages = PrintCopies::of(
        {count, [count](int index) { return kPageCount.arg(index + 1).arg(count); },
         [document](int index) { return std::optional(PageRun::made(document.pageAtIndex(index))); }},
        *printer);
    auto printed = std::make_unique<SheetPrinting::PagePrinter>(std::move(printer), settings);
    // A page goes to the printer at once; more are counted as they go, and the user may stop them.
    if (pages.count == 1) {
        if (printed->addPage(document.pageAtIndex(0)))
            printed->finish(&m_window);
        return;
    }
    runPages(std::move(pages), std::move(printed));
}

// ---- Cards

void WindowPrinting::printCard()
{
    // A card that does not fold has no front, back and inside to ask about: it prints as such cards do,
    // one or a sheet of them, and a page on no sheet of cards prints as the page it is.
    if (!isFoldedCard()) {
        if (grid().spotCount() > 0)
            printBusinessCard();
        else
            printPage();
        return;
    }
    document().saving().askPageToSaveItself();
    if (templateDescription().contains(QLatin1String("Quarter"))) {
        printQuarterFoldCard();
        return;
    }
    switch (PrintAlerts::askCardTab(&m_window)) {
    case PrintAlerts::CardTab::FrontAndBack:
        printFrontPage();
        break;
    case PrintAlerts::CardTab::Inside:
        printInsidePage();
        break;
    case PrintAlerts::CardTab::Cancel:
        break;
    }
}

WindowPrinting::CardSheet WindowPrinting::frontSheet() const
{
    const QString description = templateDescription();
    using CardSides::Side;
    if (description.contains(QLatin1String("Vertical")))
        return {{Side::Back, Side::Front}, {}};
    const bool quarter = description.contains(QLatin1String("Quarter"));
    return {{Side::Front, Side::Back}, quarter ? QList<Side>() : QList<Side>{Side::Front}};
}

WindowPrinting::CardSheet WindowPrinting::insideSheet()
{
    return {{CardSides::Side::Inside1, CardSides::Side::Inside2}, {}};
}

WindowPrinting::CardSheet WindowPrinting::quarterFoldSheet()
{
    using CardSides::Side;
    return {{Side::Front, Side::Back, Side::Inside1, Side::Inside2}, {Side::Front, Side::Back}};
}

void WindowPrinting::printFrontPage()
{
    document().saving().askPageToSaveItself();
    printCardPages(frontSheet());
}

void WindowPrinting::printInsidePage()
{
    document().saving().askPageToSaveItself();
    printCardPages(insideSheet());
}

void WindowPrinting::printQuarterFoldCard()
{
    document().saving().askPageToSaveItself();
    printCardPages(quarterFoldSheet());
}

QString WindowPrinting::sheetType() const
{
    const QString sheet = document().canvasState().selectedPrintSheet;
    for (const std::shared_ptr<const LabelHelper>& entry : DataCentre::printSheetCatalogue()) {
        if (entry->printDescription() == sheet)
            return entry->printObjectType();
    }
    return {};
}

bool WindowPrinting::isFoldedCard() const
{
    return sheetType() == kFoldedCardType;
}

bool WindowPrinting::isCardSheet() const
{
    return kCardSheetTypes.contains(sheetType());
}

void WindowPrinting::printCardPages(const CardSheet& sheet)
{
    m_window.adjustPageSize();
    if (!startSpotPlacesLabels())
        return;
    const auto hasSides = [this, &sheet] {
        if (!cardSides(sheet).isEmpty())
            return true;
        PrintAlerts::noCardSides(&m_window);
        return false;
    };
    const auto choosePrinter = [this] { return chooseDestination(true, QString()); };
    if (!takeAsStored(TakenPages::Project, PageAsStored::Output::Print,
                      {.checks = hasSides, .panel = choosePrinter}))
        return;
    m_window.adjustPageSize();
    const LabelSheetJob job = cardJob(sheet);
    if (job.labels.isEmpty()) {
        m_chosenPrinter.reset();
        PrintAlerts::noCardSides(&m_window);
        return;
    }
    m_lastSheet = {TakenPages::Project, [this, sheet] {
                       m_window.adjustPageSize();
                       return lastSheetOf(cardJob(sheet).run());
                   }};
    finishComposition(job.run(), true);
}

void WindowPrinting::exportCardSheets()
{
    m_window.adjustPageSize();
    if (!startSpotPlacesLabels())
        return;
    const auto chooseFile = [this] {
        return chooseDestination(false, DataCentre::profile().productDisplayName);
    };
    if (!takeAsStored(TakenPages::Project, PageAsStored::Output::Export, {.panel = chooseFile}))
        return;
    m_window.adjustPageSize();
    // The sheets File > Print makes, in the order a card is printed: a quarter fold on one sheet, a half
    // fold's front and back and then its inside.
    const QList<CardSheet> sheets = templateDescription().contains(QLatin1String("Quarter"))
                                        ? QList<CardSheet>{quarterFoldSheet()}
                                        : QList<CardSheet>{frontSheet(), insideSheet()};
    LabelSheetJob::Result joined;
    for (const CardSheet& sheet : sheets) {
        const LabelSheetJob::Result result = cardJob(sheet).run();
        joined.sheets.append(result.sheets);
        for (int page = 0; page < result.document.pageCount(); ++page)
            joined.document.insertPage(result.document.pageAtIndex(page), joined.document.pageCount());
        joined.unreadable.append(result.unreadable);
    }
    m_lastSheet = {TakenPages::Project, [this, last = sheets.last()] {
                       m_window.adjustPageSize();
                       return lastSheetOf(cardJob(last).run());
                   }};
    finishComposition(joined, false);
}

QList<std::pair<VelkNSButton*, bool>> WindowPrinting::cardSides(const CardSheet& sheet) const
{
    // Each side goes on its own panel by its page, the one the page list labels as that side, wherever the
    // list shows it.
    const QList<VelkNSButton*> tiles = m_window.siteIconArray();
    QList<std::pair<VelkNSButton*, bool>> sides;
    for (const CardSides::Side panel : sheet.panels) {
        const auto tile = std::find_if(tiles.begin(), tiles.end(), [panel](const VelkNSButton* t) {
            return CardSides::sideOfPage(t->pageName()) == panel;
        });
        if (tile != tiles.end())
            sides.append({*tile, sheet.upsideDown.contains(panel)});
    }
    return sides;
}

LabelSheetJob WindowPrinting::cardJob(const CardSheet& sheet)
{
    LabelSheetJob job = prepareJob(false);
    // The sides are turned here, those a panel shows upside down; the canvas rotation turns none of them.
    job.rotation = 0;
    QList<VelkNSButton*> sides;
    QList<bool> turned;
    for (const auto& [tile, upsideDown] : cardSides(sheet)) {
        sides.append(tile);
        turned.append(upsideDown);
    }
    const QList<LabelSheetJob::Label> pictures = labelsOf(job, sides);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const LabelSheetJob::Label& picture = pictures.at(i);
        const QImage image = picture.path.isEmpty() ? picture.drawnImage() : QImage(picture.path);
        job.labels.append(
            {image.isNull() ? picture.path : QString(), turned.at(i) ? labelImage(image, 180) : image});
    }
    return job;
}

void WindowPrinting::printBusinessCard()
{
    switch (PrintAlerts::askBusinessCardChoice(&m_window)) {
    case PrintAlerts::BusinessCardChoice::SingleCard:
        showPrintSinglePopOver();
        break;
    case PrintAlerts::BusinessCardChoice::FullSheet:
        printSheetWithSameLabels();
        break;
    case PrintAlerts::BusinessCardChoice::Cancel:
        break;
    }
}

// ---- The spot chooser

void WindowPrinting::showPrintSinglePopOver()
{
    document().saving().askPageToSaveItself();
    selectDefaultLabelShapes(FontOrnamentWindowController::Mode::PrintChosenSpots);
}

void WindowPrinting::exportSingleLabelSheet()
{
    selectDefaultLabelShapes(FontOrnamentWindowController::Mode::ExportOneSpot);
}

void WindowPrinting::selectDefaultLabelShapes(FontOrnamentWindowController::Mode mode)
{
    m_window.adjustPageSize();
    closeChooser();
    if (!hasPrintSheet())
        return;
    const PageCanvasState& canvas = document().canvasState();
    const int reduction = static_cast<int>(DataCentre::profile().printLineScale * 1.5f);
    m_fontOrnamentWindowController = new FontOrnamentWindowController(
        grid(), QSizeF(canvas.printSheetWidthPoints, canvas.printSheetHeightPoints), reduction, mode,
        &m_window);
    m_fontOrnamentWindowController->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_fontOrnamentWindowController, &FontOrnamentWindowController::printMultipleSelectedLabels, this,
            &WindowPrinting::printMultipleSelectedLabels);
    connect(m_fontOrnamentWindowController, &FontOrnamentWindowController::exportSelectedSingleLabel, this,
            [this](int row, int column) {
                closeChooser();
                prepSingleLabelForPrinting(row, column, false);
            });
    m_fontOrnamentWindowController->open();
}

void WindowPrinting::closeChooser()
{
    if (m_fontOrnamentWindowController)
        m_fontOrnamentWindowController->close();
}

void WindowPrinting::prepSingleLabelForPrinting(int row, int column, bool print)
{
    composeShownPage(print, kLabelSheetName, [this, row, column, print] {
        const auto compose = [this, row, column] {
            m_window.adjustPageSize();
            const LabelSheetJob::Label label = currentLabel();
            const QImage image = label.path.isEmpty() ? label.drawnImage() : QImage(label.path);
            if (image.isNull() && !label.path.isEmpty())
                PrintAlerts::unreadablePageImages({label.path}, &m_window);
            return LabelComposition::composeSingleSpot(grid(), labelImage(image, canvasRotation()), row,
                                                       column);
        };
        m_lastSheet = {TakenPages::Shown, compose};
        showSingleSheet(compose(), print);
    });
}

void WindowPrinting::printMultipleSelectedLabels()
{
    const QList<QPoint> spots =
        m_fontOrnamentWindowController ? m_fontOrnamentWindowController->selectedSpots() : QList<QPoint>();
    if (spots.isEmpty()) {
        QWidget* chooser = m_fontOrnamentWindowController.data();
        PrintAlerts::noSpotChosen(chooser ? chooser : &m_window);
        return;
    }
    closeChooser();
    composeShownPage(true, kLabelSheetName, [this, spots] {
        const auto compose = [this, spots] {
            const QImage image =
                labelImage(LabelPictures(m_window, prepareJob(true).pictureSize()).drawnPage().drawnImage(),
                           canvasRotation());
            m_window.adjustPageSize();
            return LabelComposition::composeChosenSpots(grid(), image, spots);
        };
        m_lastSheet = {TakenPages::Shown, compose};
        showSingleSheet(compose(), true);
    });
}

void WindowPrinting::showSingleSheet(const PrintRenderingView& sheet, bool print)
{
    LabelSheetJob::Result result;
    result.sheets = {sheet};
    result.document = sheet.dataWithPDFInsideBounds();
    result.document.writeToFile(QDir(DataCentre::profile().workingFolderPath).filePath(kCardPdfName));
    finishComposition(result, print);
}

// ---- The page image and the last composed surface

void WindowPrinting::printPage()
{
    SheetPrinting::Settings settings;
    std::unique_ptr<QPrinter> printer;
    const auto choosePrinter = [&] {
        settings = pagePrintSettings();
        printer = SheetPrinting::choosePrinter(settings, &m_window);
        return printer != nullptr;
    };
    if (!PageAsStored::page(document(), PageAsStored::Output::Print, {.panel = choosePrinter}))
        return;
    const QImage image = document().generatePNG(false);
    if (image.isNull())
        return;
    DataCentre::updateProgressBar(10, 10, QString());
    // A design for its template's paper prints on one sheet of it; a page of the screen as long as it is.
    PDFDocument pages;
    if (settings.paperName.isEmpty())
        pages = pageOverSheets(image, settings);
    else
        pages.insertPage(PdfOutput::pageOfImage(image), 0);
    m_chosenPrinter = std::move(printer);
    print(pages, settings);
}

SheetPrinting::Settings WindowPrinting::pagePrintSettings() const
{
    SheetPrinting::Settings settings;
    settings.fit = SheetPrinting::Settings::Fit::Width;
    settings.centreHorizontally = false;
    settings.centreVertically = false;
    const auto& entry = document().labelTemplateHelper();
    if (entry && !entry->paperSize().isEmpty()) {
        const ProductProfile& profile = DataCentre::profile();
        settings.paperName = entry->paperSize();
        if (profile.pageNoun == QLatin1String("flyer")) {
            settings.fit = SheetPrinting::Settings::Fit::Page;
            settings.centreHorizontally = true;
            settings.centreVertically = true;
        }
        const PageCanvasState& canvas = document().canvasState();
        settings.orientation =
            canvas.canvasWidth > canvas.canvasHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    return settings;
}

PDFDocument WindowPrinting::pageOverSheets(const QImage& image, const SheetPrinting::Settings& settings) const
{
    // A page as wide as the paper goes on over as many sheets as its height needs, each sheet ending
    // between objects where it can.
    const QSizeF paper =
        QPageLayout(pageSizeForPaperName(settings.paperName), settings.orientation, QMarginsF())
            .fullRect(QPageLayout::Point)
            .size();
    const QSizeF page = image.deviceIndependentSize();
    return PdfOutput::pagesOfImage(image, PageBreaks::bands(page.width(), page.height(),
                                                            page.width() * paper.height() / paper.width(),
                                                            PageBreaks::framesOf(document().graphics())));
}

bool WindowPrinting::hasComposedSheet() const
{
    if (!m_printView.size().isEmpty())
        return true;
    PrintAlerts::noComposedSheet(&m_window);
    return false;
}

void WindowPrinting::showPrintPreview()
{
    if (!hasComposedSheet() || !lastSheetAsStored(PageAsStored::Output::Preview, {}))
        return;
    if (m_printPreviewWindowController)
        m_printPreviewWindowController->close();
    m_printPreviewWindowController =
        new PrintPreviewWindowController(m_printView.dataWithPDFInsideBounds(), &m_window);
    m_printPreviewWindowController->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_printPreviewWindowController->printPreviewButton(), &QPushButton::clicked, this,
            &WindowPrinting::endPDFPrintSheet);
    connect(m_printPreviewWindowController, &QDialog::finished, this, [this](int code) {
        if (code == PrintPreviewWindowController::kPrintCode)
            startPrinting();
    });
    m_printPreviewWindowController->open();
}

void WindowPrinting::endPDFPrintSheet()
{
    if (m_printPreviewWindowController)
        m_printPreviewWindowController->done(PrintPreviewWindowController::kPrintCode);
}

void WindowPrinting::startPrinting()
{
    if (!hasComposedSheet())
        return;
    const auto choosePrinter = [this] { return chooseDestination(true, QString()); };
    if (!lastSheetAsStored(PageAsStored::Output::Print, {.panel = choosePrinter}))
        return;
    DataCentre::updateProgressBar(10, 10, QString());
    // The sheet goes on its paper as a label sheet is printed: at full size, the grid centred on the labels
    // of the stock. Fitted between the sheet's margins it would come out a little smaller and lower.
    print(m_printView.dataWithPDFInsideBounds(), labelSheetSettings());
}

// ---- PDF files of the project

void WindowPrinting::exportPDF()
{
    DataCentre::hideMainThreadProgressIndicator();
    // The file is what the printer gets: each sheet on a page of its paper, the labels on their spots.
    const SheetOnPaper::Layout layout = SheetOnPaper::layoutOf(document().canvasState(), paperName(),
                                                               DataCentre::profile().printPointsPerInch);
    const PDFDocument onPaper = SheetOnPaper::onPaper(m_printPDFView, layout);
    const QString chosen = std::exchange(m_chosenFile, QString());
    if (chosen.isNull())
        PdfOutput::saveThroughPanel(onPaper, kLabelSheetName, false, &m_window);
    else
        PdfOutput::saveTo(onPaper, chosen, false, &m_window);
}

bool WindowPrinting::takeAsStored(TakenPages pages, PageAsStored::Output output,
                                  const PageAsStored::Asking& asking)
{
    // The project's pages are those its folder holds as the output runs (the list follows the folder as they
    // are taken): another running copy may be adding pages to it (a merge making its copies) faster than the
    // folder's watch lets the list follow.
    const bool taken = pages == TakenPages::Shown ? PageAsStored::page(document(), output, asking)
                                                  : PageAsStored::project(document(), m_window.pageList(),
                                                                          output, asking, &m_takenPages);
    // The pages taken are let go once the output has written them: at the end of its run of sheets or pages,
    // or as soon as it is back when it made them at once.
    if (m_takenPages) {
        QTimer::singleShot(0, this, [this] {
            if (!isComposing())
                m_takenPages.reset();
        });
    }
    // What was chosen for an output that ends here goes with it.
    if (!taken) {
        m_chosenPrinter.reset();
        m_chosenFile.clear();
    }
    return taken;
}

bool WindowPrinting::lastSheetAsStored(PageAsStored::Output output, const PageAsStored::Asking& asking)
{
    if (!takeAsStored(m_lastSheet.pages, output, asking))
        return false;
    if (m_lastSheet.compose)
        m_printView = m_lastSheet.compose();
    return true;
}

bool WindowPrinting::chooseDestination(bool print, const QString& suggestedName)
{
    if (print) {
        m_chosenPrinter = SheetPrinting::choosePrinter(labelSheetSettings(), &m_window);
        return m_chosenPrinter != nullptr;
    }
    m_chosenFile = PdfOutput::chooseFile(suggestedName, &m_window);
    return !m_chosenFile.isNull();
}

void WindowPrinting::composeShownPage(bool print, const QString& suggestedName,
                                      const std::function<void()>& compose)
{
    const auto choose = [&] { return chooseDestination(print, suggestedName); };
    if (takeAsStored(TakenPages::Shown, print ? PageAsStored::Output::Print : PageAsStored::Output::Export,
                     {.panel = choose}))
        compose();
}

bool WindowPrinting::designedOnPaper()
{
    return !templatePaper(document()).isEmpty();
}

PageRun::Rest WindowPrinting::pageOnPaper(SKTDocument& page, SKTWindowController& window)
{
    const QSizeF size = PageSnapshot::snapshotSize(page);
    // One canvas point is one point on paper, as the page is printed.
    const SheetOnPaper::Layout layout = SheetOnPaper::centred(size, 1.0, templatePaper(page));
    const PDFPage paper{layout.paper, {}};
    // A page without a picture to show is a blank sheet of its paper.
    if (size.isEmpty())
        return PageRun::made(paper);
    const QSizeF placed = size * layout.scale;
    const QSize pixels = (placed * kPrintDotsPerInch / kPaperPointsPerInch).toSize();
    window.deSelectAllObjects();
    // Drawn at print resolution where the page is packed, as it is packed.
    const RecordedPicture picture = window.recordCanvasAtSize(QRectF(QPointF(), size), pixels);
    PDFPage onPaper = paper;
    onPaper.pictures.append({{}, QRectF(layout.origin, placed), {}, picture});
    return PageRun::made(onPaper);
}

PageRun::Rest WindowPrinting::renderedPage(SKTDocument& page, SKTWindowController& window, PageForm form)
{
    if (form == PageForm::OnPaper)
        return pageOnPaper(page, window);
    // The page image, not kept as the page's mail picture: a run of pages keeps none of them.
    const QImage image = PageSnapshot::generatePNGAtSize(page, {});
    return PageRun::made(
        PdfOutput::pageOfImage(image, PageSnapshot::sizeOnPaper(page, image.deviceIndependentSize())));
}

QStringList WindowPrinting::projectPages() const
{
    QStringList names;
    for (const VelkNSButton* tile : m_window.siteIconArray()) {
        if (tile && !isBaseTemplate(*tile))
            names.append(tile->pageName());
    }
    return names;
}

PageRun::Pages WindowPrinting::openedPages(const QStringList& names, PageForm form)
{
    const auto make = [this, names, form](int index) -> std::optional<PageRun::Rest> {
        const QString& name = names.at(index);
        VelkNSButton* tile = m_window.grabVelkButtonWithPageName(name);
        if (!tile)
            return std::nullopt;
        m_window.pageList().unpackPage(*tile);
        // The page the window shows is drawn as it shows it, edits not saved included; every other page in a
        // window of its own, so this one keeps showing its page and answering while the pages are made.
        if (QFileInfo(document().fileLocation()).fileName() == name)
            return renderedPage(document(), m_window, form);
        const UnseenPage page(m_window, name);
        if (!page.document())
            return std::nullopt;
        return renderedPage(*page.document(), *page.window(), form);
    };
    return {int(names.size()), [names](int index) { return names.value(index); }, make,
            form == PageForm::OnPaper ? kMostPrintResolutionPagesOnTheirWay : 0};
}

PageRun::Pages WindowPrinting::storedPictures(const QStringList& names,
                                              const std::shared_ptr<QStringList>& unreadable)
{
    // A stored page image is smaller than its page: on a print sheet it is drawn as wide as the open page
    // is on paper, as every page of such a project shares the open page's sheet.
    const PageCanvasState& canvas = document().canvasState();
    const QSizeF canvasSize(canvas.canvasWidth, canvas.canvasHeight);
    const QSizeF paper = PageSnapshot::sizeOnPaper(document(), canvasSize);
    const bool onSheet = PrintSheetCanvas::sheetDecidesCanvas(document()) && !paper.isEmpty();
    const auto sizeOf = [onSheet, paper](const QImage& image) {
        const QSizeF size = image.deviceIndependentSize();
        if (!onSheet || size.isEmpty())
            return size;
        // The stored picture is the canvas made smaller, give or take a pixel of rounding.
        const double aspect = size.height() / size.width();
        const double canvasAspect = paper.height() / paper.width();
        if (std::abs(aspect - canvasAspect) <= canvasAspect * 0.01)
            return paper;
        return QSizeF(paper.width(), paper.width() * aspect);
    };
    const auto make = [this, names, unreadable, sizeOf](int index) -> std::optional<PageRun::Rest> {
        const VelkNSButton* tile = m_window.grabVelkButtonWithPageName(names.at(index));
        if (!tile)
            return std::nullopt;
        m_window.pageList().unpackPage(*tile);
        const QImage image(tile->imagePath());
        if (image.isNull()) {
            unreadable->append(tile->imagePath());
            return std::nullopt;
        }
        return PageRun::made(PdfOutput::pageOfImage(image, sizeOf(image)));
    };
    return {int(names.size()), [names](int index) { return names.value(index); }, make};
}

void WindowPrinting::runPages(PageRun::Pages pages, std::unique_ptr<PageSink> sink,
                              const std::function<void()>& atEnd)
{
    m_pageRun = PageRun::start(m_window, std::move(pages), std::move(sink));
    connect(m_pageRun, &PageRun::ended, this, [this, atEnd] {
        m_pageRun = nullptr;
        if (atEnd)
            atEnd();
        m_takenPages.reset();
        Q_EMIT compositionFinished();
    });
}

void WindowPrinting::exportPages(const std::function<PageRun::Pages()>& pages, const QString& suggestedName,
                                 bool reduceSize)
{
    const auto hasPages = [this] {
        if (!projectPages().isEmpty())
            return true;
        PrintAlerts::nothingToExport(&m_window);
        return false;
    };
    // The file is chosen before the pages are made: whoever cancels the panel has waited for nothing.
    const auto chooseFile = [&] { return chooseDestination(false, suggestedName); };
    if (!takeAsStored(TakenPages::Project, PageAsStored::Output::Export,
                      {.checks = hasPages, .panel = chooseFile}))
        return;
    runPages(pages(),
             std::make_unique<PdfOutput::FileSink>(std::exchange(m_chosenFile, QString()), reduceSize));
}

void WindowPrinting::generateTruePDFFile()
{
    if (isComposing())
        return;
    exportPages([this] { return openedPages(projectPages(), PageForm::PageImage); },
                m_window.openWebsiteFolder(), true);
}

void WindowPrinting::generateTruePDFFileFast()
{
    if (isComposing())
        return;
    const auto unreadable = std::make_shared<QStringList>();
    exportPages([this, unreadable] { return storedPictures(projectPages(), unreadable); },
                m_window.openWebsiteFolder(), true);
    if (m_pageRun) {
        connect(m_pageRun, &PageRun::ended, this, [this, unreadable] {
            if (!unreadable->isEmpty())
                PrintAlerts::unreadablePageImages(*unreadable, &m_window);
        });
    }
}

void WindowPrinting::putTogetherPDFFiles()
{
    if (isComposing())
        return;
    const ProductProfile& profile = DataCentre::profile();
    // A card designer may design on the sheet it chose at launch without marking its pages with their
    // sheet: its pages are cards of that sheet all the same.
    const bool onSheet = DataCentre::pagesLieOnASheet(profile);
    // A folded card's sheets are the ones it prints on, each side on its panel, turned as printed.
    if (onSheet && isFoldedCard()) {
        exportCardSheets();
        return;
    }
    // Where a page is a label of a sheet, the sheet is what the user asked for: the pages' labels composed
    // on it, one per page. A card is printed a full sheet at a time, so each card of the project fills a
    // sheet of its own. A page on its own, without a page list, is the project's one design: it fills the
    // sheet, as a full sheet of it prints.
    if (onSheet) {
        putTogetherPrintView(m_window.siteIconArray().isEmpty() ? SheetLabels::SamePage
                             : isCardSheet()                    ? SheetLabels::SheetPerPage
                                                                : SheetLabels::OnePerPage,
                             SheetOutput::ProjectFile);
        return;
    }
    // A design made for paper is put together as it prints: each page on its template's paper, drawn at
    // print resolution. Any other page is the page at its own size. Neither comes from the page list's
    // pictures, which are small previews of the page's top left part.
    const PageForm form = designedOnPaper() ? PageForm::OnPaper : PageForm::PageImage;
    if (m_window.siteIconArray().isEmpty()) {
        const auto chooseFile = [&] { return chooseDestination(false, profile.productDisplayName); };
        if (!takeAsStored(TakenPages::Shown, PageAsStored::Output::Export, {.panel = chooseFile}))
            return;
        PDFDocument page;
        page.insertPage(renderedPage(document(), m_window, form)(), 0);
        PdfOutput::saveTo(page, std::exchange(m_chosenFile, QString()), false, &m_window);
        return;
    }
    exportPages([this, form] { return openedPages(projectPages(), form); }, profile.productDisplayName,
                false);
}

void WindowPrinting::putTogetherPrintView(SheetLabels labels, SheetOutput output)
{
    if (isComposing())
        return;
    m_window.adjustPageSize();
    if (!startSpotPlacesLabels())
        return;
    // The pages of the labels, by name, read from the pages as stored: the tiles may be made anew while the
    // sheets are made. An empty name is the page the window shows without a tile.
    QStringList pages;
    const auto choosePages = [&] {
        pages.clear();
        if (labels == SheetLabels::SamePage) {
            const VelkNSButton* tile = currentTile();
            pages.append(tile ? tile->pageName() : QString());
        } else {
            const std::optional<QList<VelkNSButton*>> chosen = differentPages();
            if (!chosen)
                return false;
            // The base template page gives every page its header and footer; it is no label of the sheets.
            for (const VelkNSButton* tile : *chosen) {
                if (!isBaseTemplate(*tile))
                    pages.append(tile->pageName());
            }
        }
        if (!pages.isEmpty())
            return true;
        PrintAlerts::nothingToExport(&m_window);
        return false;
    };
    // The printer or the file is chosen before any sheet is made: whoever cancels its panel has waited for
    // nothing. Then each sheet is made from its own labels as its turn comes and goes out at once.
    const bool print = output == SheetOutput::Printer;
    const auto chooseWhere = [&] {
        return chooseDestination(print, output == SheetOutput::ProjectFile
                                            ? DataCentre::profile().productDisplayName
                                            : kLabelSheetName);
    };
    if (!takeAsStored(labels == SheetLabels::SamePage ? TakenPages::Shown : TakenPages::Project,
                      print ? PageAsStored::Output::Print : PageAsStored::Output::Export,
                      {.checks = choosePages, .panel = chooseWhere}))
        return;
    std::unique_ptr<QPrinter> printer = std::move(m_chosenPrinter);
    const QString path = std::exchange(m_chosenFile, QString());
    // The sheet is the one of the page as stored.
    m_window.adjustPageSize();
    const LabelSheetJob job = prepareJob(labels == SheetLabels::SamePage);
    QStringList names;
    if (labels == SheetLabels::SamePage)
        names.fill(pages.constFirst(), job.grid.spotCount());
    else
        names = labels == SheetLabels::SheetPerPage ? sheetOfEach(pages, job.grid, job.start) : pages;
    const auto composed = std::make_shared<ComposedSheets>();
    // The sheet made last stays the window's last composed one, as a composition leaves it.
    const auto atEnd = [this, composed] {
        if (const std::optional<LabelSheetJob::Result> last = composed->last();
            last && !last->sheets.isEmpty()) {
            // Packed small for a window that stays; the program that quits once the account is answered
            // keeps it as it was made rather than pack it while the user waits for the program to go.
            const LabelSheetJob::Result kept = QuitKey::quitting() ? *last : last->compressed();
            m_printView = kept.sheets.last();
            m_printPDFView = kept.document;
        }
        if (const QStringList unreadable = composed->unreadable(); !unreadable.isEmpty())
            PrintAlerts::unreadablePageImages(unreadable, &m_window);
    };
    if (printer) {
        const SheetPrinting::Settings settings = labelSheetSettings();
        PageRun::Pages sheets = PrintCopies::of(sheetsOf(job, names, composed, std::nullopt), *printer);
        runPages(std::move(sheets),
                 std::make_unique<SheetPrinting::PagePrinter>(std::move(printer), settings), atEnd);
    } else {
        // The file is what the printer gets: each sheet on a page of its paper, the labels on their spots.
        const SheetOnPaper::Layout paper = SheetOnPaper::layoutOf(document().canvasState(), paperName(),
                                                                  DataCentre::profile().printPointsPerInch);
        runPages(sheetsOf(job, names, composed, paper), std::make_unique<PdfOutput::FileSink>(path, false),
                 atEnd);
    }
}

PageRun::Pages WindowPrinting::sheetsOf(const LabelSheetJob& job, const QStringList& names,
                                        const std::shared_ptr<ComposedSheets>& composed,
                                        const std::optional<SheetOnPaper::Layout>& paper)
{
    const QList<QList<QPoint>> sheets =
        LabelComposition::sheetSpots(job.grid, names.size(), job.start, job.sameLabels);
    QList<qsizetype> firstLabel;
    qsizetype next = 0;
    for (const QList<QPoint>& spots : sheets) {
        firstLabel.append(next);
        next += spots.size();
    }
    const int count = int(sheets.size());
    const auto sheetNames = [names, firstLabel, count](int index) {
        const QString first = names.value(firstLabel.value(index));
        return first.isEmpty() ? kSheetCount.arg(index + 1).arg(count) : first;
    };
    // The labels of a sheet, its own only, found or drawn on the GUI thread: each drawn once however many
    // spots show it.
    const auto labelsOf = [this, job, names, sheets, firstLabel, count](int index) {
        LabelSheetJob sheet = job;
        if (index > 0)
            sheet.start = {};
        // "card.pdf" holds the last sheet made, as after a composition; written once, not for every sheet.
        if (index + 1 < count)
            sheet.workingFolderPath.clear();
        const LabelPictures pictures(m_window, job.pictureSize());
        QHash<QString, LabelSheetJob::Label> drawn;
        for (const QString& name : names.mid(firstLabel.at(index), sheets.at(index).size())) {
            if (!drawn.contains(name)) {
                // A page gone from the list meanwhile leaves its spot blank.
                const VelkNSButton* tile =
                    name.isEmpty() ? nullptr : m_window.grabVelkButtonWithPageName(name);
                drawn.insert(name,
                             (tile || name.isEmpty()) ? pictures.labelOf(tile) : LabelSheetJob::Label{});
            }
            sheet.labels.append(drawn.value(name));
        }
        return sheet;
    };
    const auto compose = [labelsOf, composed](int index) {
        const LabelSheetJob::Result result = labelsOf(index).run();
        composed->noteUnreadable(result.unreadable);
        return result;
    };
    // The sheet is composed and packed on another core; the last one as a composition keeps it, for the
    // window.
    const auto make = [this, labelsOf, compose, composed, job, paper, sheets,
                       count](int index) -> std::optional<PageRun::Rest> {
        m_lastSheet = {job.sameLabels ? TakenPages::Shown : TakenPages::Project,
                       [compose, index] { return lastSheetOf(compose(index)); }};
        if (sheets.at(index).isEmpty())
            return std::nullopt;
        return [sheet = labelsOf(index), index, last = index + 1 == count, composed, paper] {
            PDFPage page;
            if (last) {
                // A whole run ends as a composition does, with "card.pdf" written.
                const LabelSheetJob::Result result = sheet.run();
                composed->noteUnreadable(result.unreadable);
                composed->keepLast(index, result);
                if (!result.sheets.isEmpty())
                    page = result.document.pageAtIndex(0);
            } else {
                QStringList unreadable;
                page = sheet.firstSheet(unreadable);
                composed->noteUnreadable(unreadable);
                composed->keepLast(index, LabelSheetJob::Result::ofSheet(page));
            }
            return paper ? SheetOnPaper::onPaper(page, *paper) : page;
        };
    };
    const QSize picture = job.pictureSize();
    const bool large = qint64(picture.width()) * picture.height() * 4 >= kLargeSheetPictureBytes;
    return {count, sheetNames, make, large ? kMostPrintResolutionPagesOnTheirWay : 0};
}

void WindowPrinting::printManual()
{
    if (isComposing())
        return;
    const auto hasPages = [this] {
        if (!projectPages().isEmpty())
            return true;
        PrintAlerts::noPagesToPrint(&m_window);
        return false;
    };
    SheetPrinting::Settings settings;
    settings.paperName = paperName();
    settings.fit = SheetPrinting::Settings::Fit::Page;
    settings.autoRotate = true;
    // The printer is chosen before the pages are made, and each page goes to it as it is made.
    std::unique_ptr<QPrinter> printer;
    const auto choosePrinter = [&] {
        printer = SheetPrinting::choosePrinter(settings, &m_window);
        return printer != nullptr;
    };
    if (!takeAsStored(TakenPages::Project, PageAsStored::Output::Print,
                      {.checks = hasPages, .panel = choosePrinter}))
        return;
    PageRun::Pages copies = PrintCopies::of(openedPages(projectPages(), PageForm::PageImage), *printer);
    runPages(std::move(copies), std::make_unique<SheetPrinting::PagePrinter>(std::move(printer), settings));
}
