/*
 * Drives a document window's printing and reads the resulting PDF files back as page sizes and
 * pixel colours. A test opens designs of plain colours, names a sheet, sets the answers for coming
 * alerts, calls the printing object, then checks two results: the composed sheet, at 144 points to
 * the inch, and the file at printedPath(), where that sheet has been fitted to paper. Label sheets
 * and the PDF export run through compose, while card prints are checked as soon as the call
 * returns. Alert answers must be set before the call that asks, and printJobs keeps counting
 * through a test, so later expectations include earlier prints.
 */
#include "WindowPrintingSupport.h"

#include "print/SheetOnPaper.h"
#include "profile/LabelTemplateHelper.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace PrintTestSupport;

// Label sheets and cards printed from a document window, through the print panel into PDF files.

TEST_F(WindowPrintingTest, SameLabelsFillOneSheetPrintedAtHalfSizeCentredOnLetterPaper)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kThirtyLabels);
    WindowPrinting& printing = WindowPrinting::of(window);
    compose(printing, &WindowPrinting::printSheetWithSameLabels);

    // Both results are checked because they differ in scale: the composed sheet keeps the grid's
    // own size, and the printed file holds it shrunk to fit the paper.
    ASSERT_EQ(printing.printPDFView().pageCount(), 1);
    EXPECT_EQ(printing.printView().imageViewCount(), 30);
    const auto joined = readPdfData(printing.printPDFView().dataRepresentation());
    ASSERT_TRUE(joined);
    EXPECT_NEAR(joined->page(0)->pageSizeF().width(), 1170.28, 0.5);
    EXPECT_NEAR(joined->page(0)->pageSizeF().height(), 1440, 0.5);
    const QImage sheet = renderPage(*joined, 0);
    // A point 10 units inside the third label of the second row. The third column starts at 792.28
    // and is 378 wide, which ends at the sheet's width of 1170.28; ten rows in 1440 are 144 high,
    // so the second starts at 144. A wrong column gap or row height would move the label off this
    // point.
    EXPECT_TRUE(near(colourAt(sheet, QPointF(792.28 + 10, 144 + 10)), Qt::red));

    ASSERT_EQ(printJobs, 1);
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->numPages(), 1);
    // Letter paper in points: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_NEAR(printed->page(0)->pageSizeF().width(), 612, 1);
    EXPECT_NEAR(printed->page(0)->pageSizeF().height(), 792, 1);
    const QImage paper = renderPage(*printed, 0);
    // Half of 1170.28 x 1440, centred: from (13.43, 36) to (598.57, 756).
    EXPECT_TRUE(near(colourAt(paper, {16, 40}), Qt::red));
    // The first two probes lie about three points inside opposite corners of the printed area, the
    // other three in the left, top and bottom margins. Together they catch a sheet that is shifted
    // or scaled differently: x = 8 is left of 13.43, y = 30 is above 36 and y = 762 is below 756.
    EXPECT_TRUE(near(colourAt(paper, {595, 752}), Qt::red));
    EXPECT_TRUE(near(colourAt(paper, {8, 400}), Qt::white));
    EXPECT_TRUE(near(colourAt(paper, {300, 30}), Qt::white));
    EXPECT_TRUE(near(colourAt(paper, {300, 762}), Qt::white));
}

// The start spot in the profile counts from 1, while the grid's spotFrame counts from 0. The test
// covers a start within the sheet and one past its last row.
TEST_F(WindowPrintingTest, TheStartSpotSkipsUsedLabelsAndASpotBeyondTheSheetIsRefused)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kThirtyLabels);
    WindowPrinting& printing = WindowPrinting::of(window);
    DataCentre::mutableProfile().printStartingRowSpot = 3;
    DataCentre::mutableProfile().printStartingColumnSpot = 2;
    compose(printing, &WindowPrinting::printSheetWithSameLabels);
    EXPECT_EQ(printing.printPDFView().pageCount(), 1);
    // Starting at row 3, column 2 skips two rows of three labels and one label of the third row:
    // 30 - (2 x 3 + 1) = 23.
    EXPECT_EQ(printing.printView().imageViewCount(), 23);
    // Row 3, column 2 of the profile is spotFrame(2, 1), so the first picture placed must sit
    // there and not at the sheet's corner.
    EXPECT_EQ(printing.printView().imageViews().first().frame.topLeft(),
              gridOfSheet(kThirtyLabels).spotFrame(2, 1).topLeft());

    // The sheet has ten rows, so row 11 leaves no spot to fill. The call must refuse before
    // composing starts, with a single alert, and the job count stays at the one print made above.
    DataCentre::mutableProfile().printStartingRowSpot = 11;
    alerts.clear();
    printing.printSheetWithSameLabels();
    EXPECT_FALSE(printing.isComposing());
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Nothing to print")});
    EXPECT_EQ(printJobs, 1);
}

// Runs the same command in a project window and in a window opened on one page. The first puts its
// pages side by side on the sheet, the second has no page list to draw from and asks for
// multi-document mode.
TEST_F(WindowPrintingTest, DifferentLabelsPlaceEveryPageOutsideAWebsiteTheyAskForOne)
{
    SKTWindowController& window =
        openDesigns({{QStringLiteral("a"), Qt::red}, {QStringLiteral("b"), Qt::blue}}, kThirtyLabels);
    WindowPrinting& printing = WindowPrinting::of(window);
    compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
    ASSERT_EQ(printing.printView().imageViewCount(), 2);
    const QImage sheet = renderPage(*readPdfData(printing.printPDFView().dataRepresentation()), 0);
    const SheetGrid grid = gridOfSheet(kThirtyLabels);
    // Spots fill along the row in page order: "a" goes to column 0 and "b" to column 1 of the
    // first row.
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(0, 0).center()), Qt::red));
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(0, 1).center()), Qt::blue));
    EXPECT_EQ(printJobs, 1);

    // A page opened on its own.
    SKTWindowController& single = openWindow();
    // A sheet is chosen here as well, so the windows differ in how they were opened and not in
    // whether they have a sheet.
    single.document()->canvasState().selectedPrintSheet = kThirtyLabels;
    alerts.answer(QStringLiteral("Dismiss"));
    WindowPrinting::of(single).printSheetWithDifferentLabels();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message,
              QStringLiteral("Please launch editor in multi-document mode"));
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("You're currently running in single document editor.  This feature requires the "
                       "editor to be launched in multi-document mode:\nPlease choose \"Open in "
                       "multi-document mode\" and select the \"directory\" (folder) containing saved files"));
    EXPECT_EQ(alerts.records().first().buttons,
              (QStringList{QStringLiteral("Open in multi-document mode"), QStringLiteral("Dismiss")}));
    EXPECT_FALSE(WindowPrinting::of(single).isComposing());
    // Still the one job from the project window: dismissing the alert prints nothing, and the
    // window stays open.
    EXPECT_EQ(printJobs, 1);
    EXPECT_TRUE(single.isVisible());
}

// Follows the chooser through a whole use: the titles, marking and unmarking a spot, printing with
// nothing marked, then printing one marked spot. The order matters, since the unmarked state left
// by the second click is what the refused print relies on.
TEST_F(WindowPrintingTest, TheSpotChooserMarksSpotsAndPrintsOnlyThose)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kTenBusinessCards);
    WindowPrinting& printing = WindowPrinting::of(window);
    printing.showPrintSinglePopOver();
    FontOrnamentWindowController* chooser = printing.fontOrnamentWindowController();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->windowModality(), Qt::WindowModal);
    const QList<VelkNSButton*>& buttons = chooser->buttonArray();
    ASSERT_EQ(buttons.size(), 10);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(buttons.at(index)->property("tag").toInt(), index);
        // Spots are numbered along the rows of a sheet two columns wide, and titles count from 1.
        // Index 3 gives 3 / 2 + 1 = 2 and 3 % 2 + 1 = 2, so "2 x 2"; index 9 gives "5 x 2".
        EXPECT_EQ(buttons.at(index)->text(), QStringLiteral("%1 x %2").arg(index / 2 + 1).arg(index % 2 + 1));
    }
    EXPECT_EQ(buttons.last()->text(), QStringLiteral("5 x 2"));
    // A second click restores the title.
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    EXPECT_EQ(buttons.at(3)->text(), QStringLiteral("Selected"));
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    EXPECT_EQ(buttons.at(3)->text(), QStringLiteral("2 x 2"));

    // No spot chosen: a blank sheet is not printed, and the chooser stays for a choice.
    QTest::mouseClick(chooser->printButton(), Qt::LeftButton);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("No spot chosen")});
    EXPECT_EQ(printJobs, 0);
    EXPECT_EQ(printing.fontOrnamentWindowController(), chooser);
    EXPECT_TRUE(chooser->isVisible());

    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QTest::mouseClick(chooser->printButton(), Qt::LeftButton);
    // The chooser goes away through the event loop, so the test waits until the printing object no
    // longer holds one before it reads the results. After this point the chooser and buttons
    // references must not be used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.fontOrnamentWindowController(); }));
    ASSERT_EQ(printJobs, 1);
    EXPECT_EQ(printing.printView().imageViewCount(), 1);
    // Button 0 stands for the first row and column, whose frame starts at the sheet's origin.
    EXPECT_EQ(printing.printView().imageViews().first().frame.topLeft(), QPointF(0, 0));
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->numPages(), 1);
}

// Prints one spot without the chooser and looks at the centre of every spot, so a card that also
// landed elsewhere, or on the wrong spot, fails with its row and column in the message.
TEST_F(WindowPrintingTest, ASingleCardOnTheTopLeftSpotFillsOnlyThatSpot)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kTenBusinessCards);
    WindowPrinting& printing = WindowPrinting::of(window);
    printing.prepSingleLabelForPrinting(0, 0, true);
    ASSERT_EQ(printJobs, 1);
    const SheetGrid grid = gridOfSheet(kTenBusinessCards);
    const QImage sheet = renderPage(*readPdfData(printing.printPDFView().dataRepresentation()), 0);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const QColor expected = row == 0 && column == 0 ? QColor(Qt::red) : QColor(Qt::white);
            EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(row, column).center()), expected))
                << row << column;
        }
    }
    // Besides the sheet, the call leaves the card by itself as a one-page card.pdf in the
    // profile's working folder.
    const auto card =
        readPdf(QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("card.pdf")));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->numPages(), 1);
}

namespace {

// A card design marked at its top: a black band over the colour.
QColor kBand = Qt::black;

} // namespace

// Fixture for cards made of four pages. A page's colour is tied to its name and not to its place
// in the list, so the colours seen on a sheet tell which page went on which panel even when a test
// shuffles the list.
class FoldedCardTest : public WindowPrintingTest {
protected:
    // The card's four sides, each of its own colour (1 red, 2 green, 3 blue, 4 yellow), in the page list in
    // the order given.
    SKTWindowController& openCard(const QString& sheet, const QString& templateDescription,
                                  const QStringList& listOrder = {"1", "2", "3", "4"})
    {
        const QHash<QString, QColor> colours = {{QStringLiteral("1"), Qt::red},
                                                {QStringLiteral("2"), Qt::green},
                                                {QStringLiteral("3"), Qt::blue},
                                                {QStringLiteral("4"), Qt::yellow}};
        // The list is built in the caller's order, so that order reaches openDesigns unchanged;
        // the colour is looked up by name.
        QList<std::pair<QString, QColor>> designs;
        for (const QString& name : listOrder)
            designs.append({name, colours.value(name)});
        SKTWindowController& window = openDesigns(designs, sheet);
        // The window gets a template entry of its own. Tests that change the sheet later edit this
        // entry's description in place, together with the canvas state's selectedPrintSheet, so
        // that the two keep naming the same fold.
        auto entry = std::make_shared<LabelTemplateHelper>();
        entry->setTemplateDescription(templateDescription);
        entry->setPaperSize(QStringLiteral("na-letter"));
        window.document()->setLabelTemplateHelper(entry);
        return window;
    }

    // The colours at the centres of the sheet's spots, rows outer.
    static QList<QColor> spotColours(const WindowPrinting& printing)
    {
        // Reads the first page of the sheet composed last, so it has to be called after one print
        // and before the next replaces that sheet.
        const QImage sheet = renderPage(*readPdfData(printing.printPDFView().dataRepresentation()), 0);
        // The grid comes from the document's current sheet. If a test changes selectedPrintSheet
        // between printing and this call, the probes no longer match the composed page.
        const SheetGrid grid = SheetGrid::of(printing.window().document()->canvasState(), 144.0f);
        QList<QColor> colours;
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                colours.append(colourAt(sheet, grid.spotFrame(row, column).center()));
        return colours;
    }
    static bool sameColours(const QList<QColor>& seen, const QList<QColor>& expected)
    {
        // The length is compared first: a sheet with an unexpected number of spots then fails the
        // test instead of being indexed past the end of the expected list.
        if (seen.size() != expected.size())
            return false;
        // Colours are compared with near and not for equality, since they have passed through a
        // PDF and its rendering.
        for (qsizetype index = 0; index < seen.size(); ++index)
            if (!near(seen.at(index), expected.at(index)))
                return false;
        return true;
    }
};

// One sheet side holds pages 2 and 1, the other 3 and 4. Folded along the vertical middle with the
// print outside, the right half becomes the front, so page 1 belongs on the right and the back,
// page 2, on the left.
TEST_F(FoldedCardTest, VerticalHalfFoldPrintsTwoThenOneAndInsideThreeThenFour)
{
    SKTWindowController& window =
        openCard(QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")"),
                 QStringLiteral("Vertical Half Fold"));
    WindowPrinting& printing = WindowPrinting::of(window);
    alerts.answer(QStringLiteral("Front and Back"));
    printing.printCard();
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Preview and print Card"));
    EXPECT_EQ(alerts.records().first().informative, QStringLiteral("Please select card tab"));
    EXPECT_TRUE(sameColours(spotColours(printing), {Qt::green, Qt::red}));
    alerts.answer(QStringLiteral("Inside"));
    printing.printCard();
    EXPECT_TRUE(sameColours(spotColours(printing), {Qt::blue, Qt::yellow}));
    alerts.answer(QStringLiteral("Cancel"));
    // Cancel adds no job: the count below is two for three calls, one for each side printed.
    printing.printCard();
    EXPECT_EQ(printJobs, 2);
}

// The front sits above the fold and has to be turned by 180 degrees to read upright once the sheet
// is folded. A plain colour looks the same either way, so the front gets a band that shows the
// turn.
TEST_F(FoldedCardTest, HorizontalHalfFoldPrintsTheFrontUpsideDownAboveTheBack)
{
    SKTWindowController& window =
        openCard(QStringLiteral("Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")"),
                 QStringLiteral("Horizontal Half Fold"));
    // The front's stored design, as fine as the sheet prints it (300 pixels per inch): red above, black
    // below.
    const VelkNSButton* front = window.siteIconArray().first();
    const SheetGrid grid = SheetGrid::of(window.document()->canvasState(), 144.0f);
    const QRectF top = grid.spotFrame(0, 0);
    // The grid has 144 points to the inch and the design 300 pixels, so the spot's size is scaled
    // by 300 / 144. A spot of 1224 x 792 points gives 2550 x 1650 pixels.
    QImage design((top.size() * 300.0 / 144.0).toSize(), QImage::Format_RGB32);
    design.fill(Qt::red);
    // The rectangle starts at half height and is a full image high; the part past the lower edge
    // is clipped. The painter is a temporary that ends with this statement, so the image is no
    // longer being painted on when it is saved.
    QPainter(&design).fillRect(0, design.height() / 2, design.width(), design.height(), kBand);
    // The page is unpacked before its picture is replaced, and the test stops if either step
    // fails: without the band, the colour checks could not tell a turned front from an upright
    // one.
    ASSERT_FALSE(window.pageList().unpackPage(*front).isEmpty());
    ASSERT_TRUE(design.save(front->imagePath()));
    WindowPrinting& printing = WindowPrinting::of(window);
    // Prints the outside of the card directly, without the question about the side that printCard
    // asks for a half fold.
    printing.printFrontPage();
    const QImage sheet = renderPage(*readPdfData(printing.printPDFView().dataRepresentation()), 0);
    // The band was drawn in the lower half, so after the turn it shows a quarter of the height
    // above the panel's centre and red shows a quarter below it. An upright front would give these
    // two the other way round.
    EXPECT_TRUE(near(colourAt(sheet, top.center() - QPointF(0, top.height() / 4)), kBand));
    EXPECT_TRUE(near(colourAt(sheet, top.center() + QPointF(0, top.height() / 4)), Qt::red));
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(1, 0).center()), Qt::green));
    EXPECT_EQ(printJobs, 1);
}

// A quarter fold has its four sides on one side of the paper, so printCard prints at once and no
// alert may appear. Both folds put the pages on the same panels and differ in the paper's
// direction.
TEST_F(FoldedCardTest, GreetingCardQuarterFoldsPrintPortraitOrLandscape)
{
    // In the tests that set this product name, the template description is the full sheet name;
    // the two half fold tests above use the short name of the fold.
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Greeting Card Designer");
    struct Case {
        QString sheet;
        bool landscape;
    };
    const QList<Case> cases = {
        {QStringLiteral("Card - Letter Sheet Vertical Quarter Fold (4.25\" x 5.5\")"), false},
        {QStringLiteral("Card - Letter Sheet Horizontal Quarter Fold (5.5\" x 4.25\")"), true},
    };
    SKTWindowController& window = openCard(cases.first().sheet, cases.first().sheet);
    WindowPrinting& printing = WindowPrinting::of(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.sheet));
        // The sheet and the template description are changed together, because one window serves
        // both cases.
        window.document()->canvasState().selectedPrintSheet = c.sheet;
        window.document()->labelTemplateHelper()->setTemplateDescription(c.sheet);
        printing.printCard();
        // Top row 1 and 2 upside down (all one colour here), bottom row 3 and 4.
        EXPECT_TRUE(sameColours(spotColours(printing), {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
        const auto printed = readPdf(printedPath());
        ASSERT_TRUE(printed);
        const QSizeF paper = printed->page(0)->pageSizeF();
        EXPECT_EQ(paper.width() > paper.height(), c.landscape) << paper.width() << " x " << paper.height();
    }
    EXPECT_TRUE(alerts.records().isEmpty());
}

// A project's page list shows its pages newest first or as the user arranged them: each side of the card
// still goes on its own panel by its page's name.
TEST_F(FoldedCardTest, EachSideGoesOnItsPanelWhateverTheOrderOfThePageList)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Greeting Card Designer");
    const QString halfFold = QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")");
    // The shuffled list separates choosing by name from choosing by position. Taking the second
    // and first tiles for the outside would print pages 4 and 2, yellow and green, where pages 2
    // and 1, green and red, are expected.
    SKTWindowController& window = openCard(halfFold, halfFold, {"2", "4", "1", "3"});
    WindowPrinting& printing = WindowPrinting::of(window);
    alerts.answer(QStringLiteral("Front and Back"));
    printing.printCard();
    EXPECT_TRUE(sameColours(spotColours(printing), {Qt::green, Qt::red})) << "the back left, the front right";
    alerts.answer(QStringLiteral("Inside"));
    printing.printCard();
    EXPECT_TRUE(sameColours(spotColours(printing), {Qt::blue, Qt::yellow}));

    const QString quarterFold = QStringLiteral("Card - Letter Sheet Vertical Quarter Fold (4.25\" x 5.5\")");
    // The same window and list order go on to a quarter fold, which asks no question, so no answer
    // is set before this print.
    window.document()->canvasState().selectedPrintSheet = quarterFold;
    window.document()->labelTemplateHelper()->setTemplateDescription(quarterFold);
    printing.printCard();
    EXPECT_TRUE(sameColours(spotColours(printing), {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
}

// The greeting card's page list names each side under its tile; whatever order the user gave the pages, the
// side it calls the back prints on the back panel and the two it calls inside print on "Inside".
TEST_F(FoldedCardTest, EachCardLayoutPrintsTheSidesThePageListNames)
{
    // The expected colours are read from the page list's own labels and not written down as page
    // numbers. The test therefore ties the list to the print: if one of them changed its idea of
    // which page is the back, the colours would no longer agree.
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Greeting Card Designer");
    SKTWindowController& window = openCard(
        QStringLiteral("Card - A4 Sheet Horizontal Half Fold (8.3\" x 5.85\")"),
        QStringLiteral("Card - A4 Sheet Horizontal Half Fold (8.3\" x 5.85\")"), {"2", "4", "1", "3"});
    // Each side's colour, as the page list shows it under the side's label.
    QHash<QString, QColor> side;
    for (const VelkNSButton* tile : window.siteIconArray()) {
        ASSERT_FALSE(window.pageList().unpackPage(*tile).isEmpty());
        // The designs are plain, so one pixel near the corner gives the page's colour.
        side.insert(tile->pageTitleLabel()->text(), QImage(tile->imagePath()).pixelColor(2, 2));
    }
    // Two tiles with the same label would overwrite each other in the hash and leave fewer than
    // four keys, so this also catches duplicates. The lookups below depend on it, since a missing
    // label would give an invalid colour.
    ASSERT_EQ(QSet<QString>(side.keyBegin(), side.keyEnd()),
              QSet<QString>({"Front", "Inside 1", "Inside 2", "Back"}));
    const QColor front = side.value(QStringLiteral("Front"));
    const QColor back = side.value(QStringLiteral("Back"));
    const QColor inside1 = side.value(QStringLiteral("Inside 1"));
    const QColor inside2 = side.value(QStringLiteral("Inside 2"));

    // An empty inside list marks a layout that prints in one go; the loop uses it to decide
    // whether an alert is expected.
    struct Layout {
        QString sheet;
        QList<QColor> frontAndBack; // panels, rows outer; the quarter folds print all four at once
        QList<QColor> inside;
    };
    const QList<Layout> layouts = {
        {QStringLiteral("Card - A4 Sheet Horizontal Half Fold (8.3\" x 5.85\")"),
         {front, back},
         {inside1, inside2}},
        {QStringLiteral("Card - A4 Sheet Vertical Half Fold (5.85\" x 8.3\")"),
         {back, front},
         {inside1, inside2}},
        {QStringLiteral("Card - A4 Sheet Horizontal Quarter Fold (5.85\" x 4.15\")"),
         {front, back, inside1, inside2},
         {}},
        {QStringLiteral("Card - A4 Sheet Vertical Quarter Fold (4.15\" x 5.85\")"),
         {front, back, inside1, inside2},
         {}},
    };
    WindowPrinting& printing = WindowPrinting::of(window);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(qPrintable(layout.sheet));
        window.document()->canvasState().selectedPrintSheet = layout.sheet;
        window.document()->labelTemplateHelper()->setTemplateDescription(layout.sheet);
        const bool asksForTheSide = !layout.inside.isEmpty();
        // An answer is set just for layouts that ask, so none is left waiting for a later alert.
        if (asksForTheSide)
            alerts.answer(QStringLiteral("Front and Back"));
        printing.printCard();
        EXPECT_TRUE(sameColours(spotColours(printing), layout.frontAndBack));
        if (!asksForTheSide)
            continue;
        alerts.answer(QStringLiteral("Inside"));
        printing.printCard();
        EXPECT_TRUE(sameColours(spotColours(printing), layout.inside));
    }
}

// Export > PDF Sheet saves the sheets File > Print makes of the card: each side on its panel, turned as it
// prints. Each side is its own colour above a black band, so a side turned or put on another panel shows.
TEST_F(FoldedCardTest, ThePdfSheetHoldsTheSheetsThePrintMakes)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.productDisplayName = QStringLiteral("Tazmir Greeting Card Designer");
    profile.printSheetDesign = true;
    const QStringList sheets = {
        QStringLiteral("Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")"),
        QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")"),
        QStringLiteral("Card - Letter Sheet Vertical Quarter Fold (4.25\" x 5.5\")"),
    };
    // The list is shuffled here too, so the export has to find the panels by the page's name as
    // the print does.
    SKTWindowController& window = openCard(sheets.first(), sheets.first(), {"1", "3", "4", "2"});
    for (const VelkNSButton* tile : window.siteIconArray()) {
        ASSERT_FALSE(window.pageList().unpackPage(*tile).isEmpty());
        QImage side(QImage(tile->imagePath()).size(), QImage::Format_RGB32);
        // The page's colour is read from the stored image before that image is overwritten at the
        // end of this round; the new one keeps its size.
        side.fill(QImage(tile->imagePath()).pixelColor(2, 2));
        for (int y = side.height() / 2; y < side.height(); ++y)
            for (int x = 0; x < side.width(); ++x)
                side.setPixelColor(x, y, kBand);
        ASSERT_TRUE(side.save(tile->imagePath()));
    }
    WindowPrinting& printing = WindowPrinting::of(window);
    // The colours a quarter of a spot above and below each spot's centre, rows outer, on a sheet drawn at
    // one pixel per point whose grid starts at `origin` and is `scale` points per grid point.
    const auto spotColours = [&window](const QImage& sheet, QPointF origin, double scale) {
        // The grid is looked up at each call, so the probes follow the sheet chosen in the current
        // round. The origin and scale let the same grid points be read on the composed sheet and
        // on the exported paper: with origin (13.43, 36) and scale 0.5, grid point (100, 100) is
        // read at (63.43, 86).
        const SheetGrid grid = SheetGrid::of(window.document()->canvasState(), 144.0f);
        QList<QColor> colours;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const QRectF spot = grid.spotFrame(row, column);
                // Two probes per spot, upper then lower. An upright side gives its colour and then
                // black, a turned side black and then its colour, so a half fold yields four
                // entries and a quarter fold eight.
                for (const double part : {-0.25, 0.25})
                    colours << colourAt(sheet,
                                        origin + (spot.center() + QPointF(0, part * spot.height())) * scale);
            }
        }
        return colours;
    };
    for (const QString& sheet : sheets) {
        SCOPED_TRACE(qPrintable(sheet));
        window.document()->canvasState().selectedPrintSheet = sheet;
        window.document()->labelTemplateHelper()->setTemplateDescription(sheet);
        window.adjustPageSize();
        QList<QList<QColor>> printed;
        const bool quarter = sheet.contains(QLatin1String("Quarter"));
        // Collects the printed sheets as the reference for the export: two for a half fold,
        // outside first, and one for a quarter fold, which leaves the loop after its first print.
        for (const char* side : {"Front and Back", "Inside"}) {
            if (!quarter)
                alerts.answer(QString::fromLatin1(side));
            printing.printCard();
            const auto composed = readPdfData(printing.printPDFView().dataRepresentation());
            ASSERT_TRUE(composed);
            // The composed sheet is the grid itself, so it is read with no offset and at scale 1.
            printed << spotColours(renderPage(*composed, 0), {}, 1);
            if (quarter)
                break;
        }

        const QString file = QDir(homePath()).filePath(QStringLiteral("card sheet.pdf"));
        // The rounds share one file name, so the last round's export is removed; otherwise a
        // failed export could be hidden by the older file.
        QFile::remove(file);
        panels.choose({file});
        compose(printing, &WindowPrinting::putTogetherPDFFiles);
        EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("Tazmir Greeting Card Designer"));
        const auto exported = readPdf(file);
        ASSERT_TRUE(exported);
        // Stops the test on a different page count, because the loop below uses the page number as
        // an index into the printed sheets.
        ASSERT_EQ(exported->numPages(), printed.size());
        const SheetOnPaper::Layout paper =
            SheetOnPaper::layoutOf(window.document()->canvasState(), QStringLiteral("na-letter"), 144.0f);
        for (int page = 0; page < exported->numPages(); ++page) {
            SCOPED_TRACE(page);
            const std::unique_ptr<Poppler::Page> found = exported->page(page);
            EXPECT_NEAR(found->pageSizeF().width(), paper.paper.width(), 0.5);
            EXPECT_NEAR(found->pageSizeF().height(), paper.paper.height(), 0.5);
            // The exported page is whole paper with the sheet placed on it, so the probes are
            // moved and scaled by the layout computed for that paper before they are compared.
            const QList<QColor> seen = spotColours(renderPage(*exported, page), paper.origin, paper.scale);
            EXPECT_TRUE(sameColours(seen, printed.at(page)));
        }
    }
    // Two half folds with two prints and one quarter fold with one make five; the three exports
    // add no job.
    EXPECT_EQ(printJobs, 5);
}

// Unless the user arranges or sorts them, the card's pages are listed as the card opens.
TEST_F(FoldedCardTest, TheCardsPagesAreListedFromTheFrontToTheBack)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.productDisplayName = QStringLiteral("Tazmir Greeting Card Designer");
    // With the user's own arrangement switched off, the order passed to openCard must have no
    // effect on the list.
    profile.usePageOrderIndex = false;
    const QString halfFold = QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")");
    SKTWindowController& window = openCard(halfFold, halfFold, {"4", "2", "3", "1"});
    QStringList labels;
    for (const VelkNSButton* tile : window.siteIconArray())
        labels.append(tile->documentName() + u' ' + tile->pageTitleLabel()->text());
    // The order is that of opening the card, not of the page numbers: page 2 is the back and comes
    // last, after the inside pages 3 and 4.
    EXPECT_EQ(labels, QStringList({"1.velkpage Front", "3.velkpage Inside 1", "4.velkpage Inside 2",
                                   "2.velkpage Back"}));
}

// Goes through the three answers in turn. Cancel and the cancelled chooser must leave nothing
// behind, so the single job counted at the end belongs to the full sheet.
TEST_F(WindowPrintingTest, BusinessCardsAskForASingleCardOrAFullSheet)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kTenBusinessCards);
    WindowPrinting& printing = WindowPrinting::of(window);
    alerts.answer(QStringLiteral("Cancel"));
    printing.printBusinessCard();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Preview and print Card"));
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("Please select how you would like to print"));
    EXPECT_EQ(alerts.records().first().buttons,
              (QStringList{QStringLiteral("Print A Single Card"), QStringLiteral("Print Full Sheet"),
                           QStringLiteral("Cancel")}));
    EXPECT_EQ(printing.fontOrnamentWindowController(), nullptr);
    EXPECT_FALSE(printing.isComposing());

    alerts.answer(QStringLiteral("Print A Single Card"));
    printing.printBusinessCard();
    ASSERT_NE(printing.fontOrnamentWindowController(), nullptr);
    QTest::mouseClick(printing.fontOrnamentWindowController()->cancelButton(), Qt::LeftButton);
    // The chooser closes through the event loop; the next call starts once the printing object has
    // let go of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.fontOrnamentWindowController(); }));

    alerts.answer(QStringLiteral("Print Full Sheet"));
    compose(printing, &WindowPrinting::printBusinessCard);
    EXPECT_EQ(printing.printView().imageViewCount(), 10);
    EXPECT_EQ(printJobs, 1);
}

namespace {

// Where the design's ink lies on the page, in points, read at 144 dots per inch.
QRectF inkOn(const Poppler::Document& document)
{
    // A document without a first page gives a null image, the loops do not run, and the result is
    // an empty rectangle.
    const std::unique_ptr<Poppler::Page> page = document.page(0);
    const QImage image = page ? page->renderToImage(144, 144) : QImage();
    // Starts empty and grows by one pixel at a time to the bounding box. Pixels with a grey value
    // below 200 count as ink: pure red has about 87, white 255.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    // Two pixels make one point. Dividing a QPoint or QSize rounds to whole numbers, so the result
    // is good to about a point, which the callers' tolerance of 1 allows for.
    return QRectF(ink.topLeft() / 2.0, ink.size() / 2.0);
}

} // namespace

// Print Preview > Print... prints the sheet it shows as Print Same Labels prints it: the same paper, the
// labels at full size on the same spots.
TEST_F(WindowPrintingTest, ThePreviewsPrintIsTheSheetThePrintGives)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kThirtyLabels);
    WindowPrinting& printing = WindowPrinting::of(window);
    for (const QString& sheet : {kThirtyLabels, kTenBusinessCards}) {
        SCOPED_TRACE(sheet.toStdString());
        window.document()->canvasState().selectedPrintSheet = sheet;
        compose(printing, &WindowPrinting::printSheetWithSameLabels);
        const auto printed = readPdf(printedPath());
        ASSERT_TRUE(printed);
        // The preview prints to the same path, so the first file is removed once read; a preview
        // that printed nothing then fails below instead of being compared with the earlier print.
        QFile::remove(printedPath());

        printing.showPrintPreview();
        ASSERT_NE(printing.printPreviewWindowController(), nullptr);
        QTest::mouseClick(printing.printPreviewWindowController()->printPreviewButton(), Qt::LeftButton);
        // Waits for the preview to be gone before reading the file its button had printed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.printPreviewWindowController(); }));
        const auto previewed = readPdf(printedPath());
        ASSERT_TRUE(previewed);

        ASSERT_EQ(previewed->numPages(), printed->numPages());
        EXPECT_EQ(previewed->page(0)->pageSizeF(), printed->page(0)->pageSizeF());
        const QRectF ink = inkOn(*printed);
        const QRectF previewInk = inkOn(*previewed);
        // Half of the grid's print points, centred on the letter paper.
        const SheetGrid grid = gridOfSheet(sheet);
        // For the thirty labels this is 1170.28 / 2 = 585.14 wide and 1440 / 2 = 720 high. The
        // centre at 396 is half of the letter paper's 792 points.
        EXPECT_NEAR(ink.width(), grid.width / 2, 1);
        EXPECT_NEAR(ink.height(), grid.height / 2, 1);
        EXPECT_NEAR(ink.center().y(), 396, 1);
        for (const auto& [edge, previewEdge] : {std::pair{ink.left(), previewInk.left()},
                                                {ink.top(), previewInk.top()},
                                                {ink.right(), previewInk.right()},
                                                {ink.bottom(), previewInk.bottom()}})
            EXPECT_NEAR(previewEdge, edge, 1);
    }
}

// Prints the page's image by itself, not a label sheet: the paper comes from the template entry's
// paper size and its direction from the shape of the canvas.
TEST_F(WindowPrintingTest, ThePageImagePrintsOnThePaperOfItsTemplate)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, kThirtyLabels);
    auto entry = std::make_shared<LabelTemplateHelper>();
    entry->setPaperSize(QStringLiteral("A4"));
    window.document()->setLabelTemplateHelper(entry);
    WindowPrinting::of(window).printPage();
    ASSERT_EQ(printJobs, 1);
    // A4, turned: the label's canvas is wider than tall.
    EXPECT_NEAR(lastPaperRect.width(), 842, 1);
    EXPECT_NEAR(lastPaperRect.height(), 595, 1);
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->numPages(), 1);
    // Fitted to the width from the top left.
    EXPECT_TRUE(near(colourAt(renderPage(*printed, 0), {3, 3}), Qt::red));
}
