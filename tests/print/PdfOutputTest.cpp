#include "WindowPrintingSupport.h"

#include "platform/SegmentedControl.h"
#include "print/PdfOutput.h"
#include "profile/services/JobProgress.h"
#include "support/PanelTyping.h"

#include <QRandomGenerator>

using namespace PrintTestSupport;

// The multi-page PDF files of a project and the label-sheet PDF, saved through the save panel.

namespace {

class PdfOutputTest : public WindowPrintingTest {
protected:
    // A base template and three pages, each of its own colour.
    SKTWindowController& openProject()
    {
        makePageDocument(site, QStringLiteral("basetemplate"), QStringLiteral("Base"), {}, kExtension,
                         Qt::black);
        return openDesigns({{QStringLiteral("one"), Qt::red},
                            {QStringLiteral("two"), Qt::green},
                            {QStringLiteral("three"), Qt::blue}},
                           kThirtyLabels);
    }

    QString saved(const QString& name) const { return QDir(homePath()).filePath(name); }

    // The colour in the middle of each page.
    static QList<QColor> pageColours(const Poppler::Document& document)
    {
        QList<QColor> colours;
        for (int page = 0; page < document.numPages(); ++page) {
            const QImage image = renderPage(document, page);
            colours.append(colourAt(image, QPointF(image.width() / 2.0, image.height() / 2.0)));
        }
        return colours;
    }
};

} // namespace

TEST_F(PdfOutputTest, AllPagesButTheBaseTemplateGoIntoOnePdfInPageListOrder)
{
    SKTWindowController& window = openProject();
    ASSERT_EQ(window.siteIconArray().size(), 4);
    WindowPrinting& printing = WindowPrinting::of(window);

    panels.choose({saved(QStringLiteral("fast.pdf"))});
    compose(printing, &WindowPrinting::generateTruePDFFileFast);
    EXPECT_EQ(panels.lastNameFieldValue(), window.openWebsiteFolder());
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList{QStringLiteral("PDF")});
    const auto fast = readPdf(saved(QStringLiteral("fast.pdf")));
    ASSERT_TRUE(fast);
    const QList<QColor> colours = pageColours(*fast);
    ASSERT_EQ(colours.size(), 3);
    QList<QColor> expected;
    for (const VelkNSButton* tile : window.siteIconArray()) {
        if (tile->pagePublishFileName() != QLatin1String("basetemplate.html"))
            expected.append(QImage(tile->imagePath()).pixelColor(2, 2));
    }
    for (qsizetype index = 0; index < 3; ++index)
        EXPECT_TRUE(near(colours.at(index), expected.at(index))) << index;

    // Every page opened and rendered in turn.
    panels.choose({saved(QStringLiteral("rendered.pdf"))});
    compose(printing, &WindowPrinting::generateTruePDFFile);
    const auto rendered = readPdf(saved(QStringLiteral("rendered.pdf")));
    ASSERT_TRUE(rendered);
    EXPECT_EQ(rendered->numPages(), 3);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PdfOutputTest, ANameWithoutExtensionGetsPdfAndOneWithAnExtensionKeepsIt)
{
    SKTWindowController& window = openProject();
    WindowPrinting& printing = WindowPrinting::of(window);
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir PDF Author");
    struct Case {
        QString chosen;
        QString written;
    };
    const QList<Case> cases = {{QStringLiteral("Manual"), QStringLiteral("Manual.PDF")},
                               {QStringLiteral("x.pdf"), QStringLiteral("x.pdf")}};
    for (const Case& c : cases) {
        panels.choose({saved(c.chosen)});
        compose(printing, &WindowPrinting::putTogetherPDFFiles);
        EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("Tazmir PDF Author"));
        const auto written = readPdf(saved(c.written));
        ASSERT_TRUE(written) << qPrintable(c.written);
        EXPECT_EQ(written->numPages(), 3);
    }
    EXPECT_FALSE(QFileInfo::exists(saved(QStringLiteral("Manual"))));
    // Cancel writes nothing.
    panels.cancel();
    printing.putTogetherPDFFiles();
    EXPECT_EQ(QDir(homePath()).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}).size(), 2);
}

TEST_F(PdfOutputTest, TheReducedPdfOfPhotosIsSmallerThanThePlainOne)
{
    SKTWindowController& window = openProject();
    // Photos: soft gradients with a little grain, as pictures of the world have.
    for (const VelkNSButton* tile : window.siteIconArray()) {
        QImage photo(1200, 900, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = static_cast<int>(random.bounded(12));
                photo.setPixel(
                    x, y, qRgb((x / 5 + grain) % 256, (y / 4 + grain) % 256, ((x + y) / 9 + grain) % 256));
            }
        }
        ASSERT_TRUE(photo.save(tile->imagePath()));
    }
    WindowPrinting& printing = WindowPrinting::of(window);
    // The same page images, written as they are.
    PDFDocument pages;
    for (const VelkNSButton* tile : window.siteIconArray())
        pages.insertPage(PdfOutput::pageOfImage(QImage(tile->imagePath())), pages.pageCount());
    panels.choose({saved(QStringLiteral("plain.pdf"))});
    PdfOutput::saveThroughPanel(pages, QStringLiteral("plain"), false, &window);
    panels.choose({saved(QStringLiteral("reduced.pdf"))});
    compose(printing, &WindowPrinting::generateTruePDFFileFast);
    const qint64 plain = QFileInfo(saved(QStringLiteral("plain.pdf"))).size();
    const qint64 reduced = QFileInfo(saved(QStringLiteral("reduced.pdf"))).size();
    ASSERT_GT(plain, 0);
    ASSERT_GT(reduced, 0);
    EXPECT_LT(reduced, plain * 3 / 4) << reduced << " against " << plain;
    const auto document = readPdf(saved(QStringLiteral("reduced.pdf")));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->numPages(), 3);
    // The page image of twice the resolution keeps its size in points.
    EXPECT_NEAR(document->page(0)->pageSizeF().width(), 600, 1);
}

TEST_F(PdfOutputTest, AFailedWriteNamesThePathAndAnEmptyListHasNothingToExport)
{
    SKTWindowController& window = openProject();
    WindowPrinting& printing = WindowPrinting::of(window);
    const QString unwritable = saved(QStringLiteral("no such folder/out.pdf"));
    panels.choose({unwritable});
    compose(printing, &WindowPrinting::putTogetherPDFFiles);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("The PDF file could not be saved"));
    EXPECT_TRUE(alerts.records().first().informative.contains(unwritable));

    // No composed sheet yet: the label sheet export has no pages.
    alerts.clear();
    const int panelsBefore = panels.requestCount();
    printing.exportPDF();
    EXPECT_EQ(panels.requestCount(), panelsBefore);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Nothing to export")});
}

// Printed at full size, the file puts each label on its spot: the page is the paper, the grid at the sheet's
// margins. The composed sheet in the working folder keeps the grid's own size.
TEST_F(PdfOutputTest, TheSameLabelExportIsALetterPageWithTheLabelsAtTheSheetsMargins)
{
    SKTWindowController& window = openProject();
    WindowPrinting& printing = WindowPrinting::of(window);
    panels.choose({saved(QStringLiteral("sheet"))});
    compose(printing, &WindowPrinting::exportSheetSameLabel);
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("LabelSheet"));
    const auto written = readPdf(saved(QStringLiteral("sheet.PDF")));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), 1);
    EXPECT_NEAR(written->page(0)->pageSizeF().width(), 612, 0.01);
    EXPECT_NEAR(written->page(0)->pageSizeF().height(), 792, 0.01);
    const QImage page = renderPage(*written, 0);
    // "Label - 30 Per Letter Sheet": margins 0.21975 in left, 0.5 in top; labels 2.625 x 1 in, columns
    // 0.125984 in apart.
    const QPointF first(0.21975 * 72, 0.5 * 72);
    const QSizeF label(2.625 * 72, 72);
    const double pitch = (2.625 + 0.125984) * 72;
    for (const QPointF& inside :
         {first + QPointF(3, 3), first + QPointF(label.width() - 3, label.height() - 3),
          first + QPointF(2 * pitch + label.width() / 2, 9 * 72 + label.height() / 2)})
        EXPECT_FALSE(near(colourAt(page, inside), Qt::white)) << inside.x() << ", " << inside.y();
    for (const QPointF& outside :
         {first - QPointF(3, 3), QPointF(first.x() + label.width() + 3, first.y() + 10),
          QPointF(first.x() + 10, first.y() + 10 * 72 + 3)})
        EXPECT_TRUE(near(colourAt(page, outside), Qt::white)) << outside.x() << ", " << outside.y();
    const auto composed =
        readPdf(QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("card.pdf")));
    ASSERT_TRUE(composed);
    EXPECT_NEAR(composed->page(0)->pageSizeF().width(), 1170.28, 0.01);
    EXPECT_NEAR(composed->page(0)->pageSizeF().height(), 1440, 0.01);
    EXPECT_EQ(printJobs, 0);
}

TEST_F(PdfOutputTest, ThePdfSheetOfALabelProductIsTheSheetOfItsPagesLabels)
{
    DataCentre::mutableProfile().printSheetDesign = true;
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Label Maker");
    SKTWindowController& window = openProject();
    WindowPrinting& printing = WindowPrinting::of(window);
    panels.choose({saved(QStringLiteral("labels.pdf"))});
    compose(printing, &WindowPrinting::putTogetherPDFFiles);
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("Tazmir Label Maker"));
    const auto written = readPdf(saved(QStringLiteral("labels.pdf")));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), 1);
    EXPECT_NEAR(written->page(0)->pageSizeF().width(), 612, 0.01);
    EXPECT_NEAR(written->page(0)->pageSizeF().height(), 792, 0.01);
    // One label per page of the project, in page-list order from the first spot.
    const QImage page = renderPage(*written, 0);
    const double pitch = (2.625 + 0.125984) * 72;
    const QPointF centre(0.21975 * 72 + 2.625 * 36, 0.5 * 72 + 36);
    QList<QColor> labels;
    for (int spot = 0; spot < 4; ++spot)
        labels.append(colourAt(page, centre + QPointF(spot % 3 * pitch, spot / 3 * 72)));
    const int count = window.siteIconArray().size();
    ASSERT_GE(count, 3);
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
        EXPECT_TRUE(std::any_of(labels.begin(), labels.begin() + count,
                                [&colour](const QColor& found) { return near(found, colour); }));
    EXPECT_TRUE(near(colourAt(page, centre + QPointF(pitch, 72)), Qt::white)) << "the other spots stay empty";
}

// The PDF Sheet of pages that lie on sheets asks for its file before any sheet is made, in the real save
// panel, where Return in the name field saves; the window keeps showing its page while the sheets are made,
// one per page but the base template.
TEST_F(PdfOutputTest, ThePdfSheetAsksForItsFileFirstAndReturnInItsNameFieldSaves)
{
    DataCentre::mutableProfile().printSheetDesign = true;
    makePageDocument(site, QStringLiteral("basetemplate"), QStringLiteral("Base"), {}, kExtension, Qt::black);
    SKTWindowController& window = openDesigns({{QStringLiteral("one"), Qt::red},
                                               {QStringLiteral("two"), Qt::green},
                                               {QStringLiteral("three"), Qt::blue}},
                                              QStringLiteral("Label - 1 Per Letter Sheet"));
    WindowPrinting& printing = WindowPrinting::of(window);
    const QString shown = window.document()->fileLocation();
    const PanelTyping typing(saved(QStringLiteral("typed")));
    int reports = 0;
    bool fileBeforeSheets = false;
    JobProgress::setObserver([&](JobProgress&, int, int, const QString&) {
        if (reports++ == 0)
            fileBeforeSheets = typing.answered();
        EXPECT_EQ(window.document()->fileLocation(), shown);
    });
    compose(printing, &WindowPrinting::putTogetherPDFFiles);
    JobProgress::setObserver({});
    EXPECT_TRUE(typing.answered());
    EXPECT_FALSE(typing.stayedOpen()) << "Return in the name field saves";
    EXPECT_TRUE(fileBeforeSheets);
    const auto written = readPdf(saved(QStringLiteral("typed.PDF")));
    ASSERT_TRUE(written);
    const QList<QColor> colours = pageColours(*written);
    ASSERT_EQ(colours.size(), 3);
    const QList<QColor> expected = {Qt::red, Qt::green, Qt::blue};
    for (qsizetype sheet = 0; sheet < 3; ++sheet)
        EXPECT_TRUE(near(colours.at(sheet), expected.at(sheet))) << sheet;
    EXPECT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
}

TEST_F(PdfOutputTest, TheManualPrintsEveryPageButTheBaseTemplateFittedToThePaper)
{
    SKTWindowController& window = openProject();
    window.paperSizeSegmentedControl()->setSelectedSegment(1);
    compose(WindowPrinting::of(window), &WindowPrinting::printManual);
    ASSERT_EQ(printJobs, 1);
    // No template paper: the window's choice, A4.
    EXPECT_NEAR(lastPaperRect.width(), 595, 1);
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->numPages(), 3);
    EXPECT_TRUE(window.updatesEnabled());
}

namespace {

// Business cards whose stored pictures are still a template's small preview, as those of a card made from
// a template are until the card is saved again.
class CardSheetTest : public PdfOutputTest {
protected:
    SKTWindowController& openCards(const QList<std::pair<QString, QColor>>& cards)
    {
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("VirAvivu Gondrel");
        profile.snapshotFullCanvas = true;
        // The card designer's launch sheet, which its pages lie on.
        profile.selectedPrintSheet = kTenBusinessCards;
        DataCentre::resetPrintCanvas(DataCentre::grabLabelHelper(kTenBusinessCards));
        SKTWindowController& window = openDesigns(cards, kTenBusinessCards);
        storeTemplatePreviews(window);
        window.launchSelected(window.grabVelkButtonWithPageName(cards.first().first + u'.' + kExtension));
        return window;
    }

    static void storeTemplatePreviews(const SKTWindowController& window)
    {
        for (const VelkNSButton* tile : window.siteIconArray())
            EXPECT_TRUE(filled(Qt::gray, QSize(400, 228)).save(tile->imagePath()));
    }

    // Each page of the file a full Letter sheet of "Business Card - 10 Per Letter Sheet" in its colour, and
    // every card of the sheets composed last a picture of 3.5 x 2 inches at 300 pixels per inch.
    void expectFullSheets(const WindowPrinting& printing, const QString& file, const QList<QColor>& sheets)
    {
        const auto written = readPdf(saved(file));
        ASSERT_TRUE(written) << qPrintable(file);
        ASSERT_EQ(written->numPages(), sheets.size());
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            SCOPED_TRACE(sheet);
            EXPECT_NEAR(written->page(sheet)->pageSizeF().width(), 612, 0.01);
            EXPECT_NEAR(written->page(sheet)->pageSizeF().height(), 792, 0.01);
            const QImage page = renderPage(*written, sheet);
            for (int spot = 0; spot < 10; ++spot) {
                const QPointF centre(0.75 * 72 + (spot % 2 + 0.5) * 3.5 * 72,
                                     0.5 * 72 + (spot / 2 + 0.5) * 2 * 72);
                EXPECT_TRUE(near(colourAt(page, centre), sheets.at(sheet)))
                    << spot << ": " << qPrintable(colourAt(page, centre).name());
            }
        }
        ASSERT_EQ(printing.printView().imageViewCount(), 10);
        for (const PlacedPicture& card : printing.printView().imageViews())
            EXPECT_EQ(card.picture().size(), QSize(1050, 600));
    }
};

} // namespace

TEST_F(CardSheetTest, ACardMadeFromATemplateIsExportedAtTheSheetsResolution)
{
    SKTWindowController& window = openCards({{QStringLiteral("card"), Qt::red}});
    WindowPrinting& printing = WindowPrinting::of(window);
    const struct {
        void (WindowPrinting::*action)();
        QString file;
    } cases[] = {{&WindowPrinting::exportSheetSameLabel, QStringLiteral("same.pdf")},
                 {&WindowPrinting::putTogetherPDFFiles, QStringLiteral("sheet.pdf")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.file));
        panels.choose({saved(c.file)});
        compose(printing, c.action);
        expectFullSheets(printing, c.file, {Qt::red});
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
}

// A card is printed a full sheet at a time, each card of a project on its own.
TEST_F(CardSheetTest, ThePdfSheetGivesEveryCardAFullSheetOfItsOwn)
{
    SKTWindowController& window =
        openCards({{QStringLiteral("a"), Qt::red}, {QStringLiteral("b"), Qt::blue}});
    WindowPrinting& printing = WindowPrinting::of(window);
    panels.choose({saved(QStringLiteral("cards.pdf"))});
    compose(printing, &WindowPrinting::putTogetherPDFFiles);
    expectFullSheets(printing, QStringLiteral("cards.pdf"), {Qt::red, Qt::blue});
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("VirAvivu Gondrel"));
    // The window shows the card it showed, drawn as it was.
    EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), QStringLiteral("a.velkpage"));
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    // An untitled page, which the list does not hold, is never left for another page to be drawn.
    window.document()->setFileLocation({});
    storeTemplatePreviews(window);
    const qsizetype graphics = window.document()->graphics().size();
    window.addGraphicViewTextBox(QStringLiteral("Not saved"), QString(), -99, QRectF(10, 10, 200, 40));
    panels.choose({saved(QStringLiteral("untitled.pdf"))});
    compose(printing, &WindowPrinting::putTogetherPDFFiles);
    EXPECT_TRUE(window.document()->fileLocation().isEmpty());
    EXPECT_EQ(window.document()->graphics().size(), graphics + 1);
}
