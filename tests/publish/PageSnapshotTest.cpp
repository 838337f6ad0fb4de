/*
 * Checks the picture generatePNG() makes of a page: its size, its background, the window it comes
 * from and what it leaves out. A test sets the shared product profile first, then calls
 * newDocument(), puts graphics on the page and reads the size or the pixels of the image. That
 * order matters, because newDocument() takes the canvas state from the profile and makes the
 * window at once. Unless a test changes them, sizes follow from the 1000 x 800 canvas of
 * PublishTest and a margin of 50 added right of and below the content.
 */
#include "publish/PageSnapshot.h"
#include "PublishTestSupport.h"
#include "model/SKTRectangle.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "platform/Bundle.h"
#include "profile/ProductSelection.h"
#include "profile/services/ProgressWindow.h"
#include "support/TextLines.h"

#include <QLabel>

#include <cmath>

namespace {

std::shared_ptr<SKTGraphic> filledBox(const QRectF& bounds, const QColor& color)
{
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds(bounds);
    box->setFillColor(color);
    box->setDrawingFill(true);
    box->setDrawingStroke(false);
    return box;
}

void place(SKTDocument& document, const std::shared_ptr<SKTGraphic>& graphic)
{
    document.insertGraphics({graphic}, {0});
}

} // namespace

class PageSnapshotTest : public PublishTest {};

// The box ends at 300 across and 200 down, and the margin adds 50 to each: 350 x 250. An empty
// page keeps the margin alone, 50 x 50. The full canvas and the page's own canvas are taken as
// they are, with neither content nor margin counting.
TEST_F(PageSnapshotTest, TheSizeFollowsTheProductAndThePage)
{
    struct Case {
        const char* name;
        bool fullCanvas;
        bool fixedCanvas;
        bool noMargin;
        bool withBox;
        QSize expected;
    };
    const Case cases[] = {
        {"empty page: the margin only", false, false, false, false, {50, 50}},
        {"content and margin", false, false, false, true, {350, 250}},
        {"content without margin", false, false, true, true, {300, 200}},
        {"the full canvas", true, false, false, true, {1000, 800}},
        {"the page's own canvas", false, true, false, true, {640, 480}},
    };
    for (const Case& c : cases) {
        ProductProfile& profile = DataCentre::mutableProfile();
        // Both flags are written in every round, because the profile outlives the document and
        // would carry one case's setting into the next.
        profile.snapshotFullCanvas = c.fullCanvas;
        profile.noSnapshotMargin = c.noMargin;
        SKTDocument& document = newDocument();
        if (c.fixedCanvas) {
            document.setDocSpecificFixedCanvasFlag(1);
            document.setDocSpecificPageWidth(640);
            document.setDocSpecificPageHeight(480);
        }
        if (c.withBox)
            place(document, filledBox(QRectF(100, 50, 200, 150), Qt::red));
        const QImage image = document.generatePNG(false);
        EXPECT_EQ(image.size(), c.expected) << c.name;
        // generatePNG() also leaves its picture in the document, so mailImage() has to give the
        // same pixels.
        EXPECT_EQ(document.mailImage(), image) << c.name;
    }
}

// The display name alone makes this a mail product. The height is the box's bottom, 420, with no
// margin below. The width is the canvas's 700 for the Standard type, while Flex takes the
// content's right edge, 300.
TEST_F(PageSnapshotTest, TheMailProductsTakeTheMailCanvasWidthAndTheContentHeight)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Plimsy Mails Express");
    SKTDocument& document = newDocument();
    place(document, filledBox(QRectF(0, 0, 300, 420), Qt::red));
    document.canvasState().canvasWidth = 700;
    document.canvasState().mailCanvasType = QStringLiteral("Standard");
    EXPECT_EQ(document.generatePNG(false).size(), QSize(700, 420));
    document.canvasState().mailCanvasType = QStringLiteral("Flex");
    EXPECT_EQ(document.generatePNG(false).size(), QSize(300, 420));
}

TEST_F(PageSnapshotTest, AnEmptyPageWithoutMarginHasNoImage)
{
    // On an empty page the margin is all that gives the picture a size, so turning it off leaves
    // nothing to draw and a null image.
    DataCentre::mutableProfile().noSnapshotMargin = true;
    SKTDocument& document = newDocument();
    EXPECT_TRUE(document.generatePNG(false).isNull());
}

TEST_F(PageSnapshotTest, AClearPageIsSeeThroughAndTheClearFlagIsOffAfterwards)
{
    SKTDocument& document = newDocument();
    place(document, filledBox(QRectF(10, 10, 20, 20), Qt::red));
    document.setPageColorHexString(QStringLiteral("CLEAR0"));
    window(document).refreshPageBackgroundColor();
    ASSERT_EQ(window(document).getDocumentColorHexString(), QStringLiteral("CLEAR0"));

    const QImage image = document.generatePNG(false);
    ASSERT_FALSE(image.isNull());
    // The box ends at 30 and the margin makes the picture 80 x 80, so this pixel lies on bare
    // page.
    EXPECT_EQ(qAlpha(image.pixel(45, 45)), 0);
    EXPECT_FALSE(window(document).clearFlag());
    EXPECT_EQ(window(document).getDocumentColorHexString(), QStringLiteral("CLEAR0"));
}

TEST_F(PageSnapshotTest, TheMailImageOfAProductWithClearSnapshotsIsSeeThroughAndThePageColourComesBack)
{
    DataCentre::mutableProfile().transparentSnapshotBackground = true;
    SKTDocument& document = newDocument();
    place(document, filledBox(QRectF(10, 10, 20, 20), Qt::red));
    window(document).updateDocumentColor(QBrush(QColor(0x33, 0x66, 0x99)), QStringLiteral("336699"));

    // The argument true asks for the mail image, and only that one drops the page colour here. The
    // colour's text and its brush are checked separately, since both have to survive the drawing.
    EXPECT_EQ(qAlpha(document.generatePNG(true).pixel(45, 45)), 0);
    EXPECT_EQ(window(document).getDocumentColorHexString(), QStringLiteral("336699"));
    EXPECT_EQ(window(document).getDocumentColor().color(), QColor(0x33, 0x66, 0x99));
    EXPECT_FALSE(window(document).clearFlag());
    // Exports keep the page colour.
    EXPECT_EQ(document.generatePNG(false).pixelColor(45, 45), QColor(0x33, 0x66, 0x99));
}

TEST_F(PageSnapshotTest, EachDocumentRendersItsOwnPage)
{
    SKTDocument& first = newDocument(QStringLiteral("first"));
    SKTDocument& second = newDocument(QStringLiteral("second"));
    window(first).updateDocumentColor(QBrush(Qt::red), QStringLiteral("FF0000"));
    window(second).updateDocumentColor(QBrush(Qt::blue), QStringLiteral("0000FF"));
    window(second).show();
    window(second).activateWindow();

    // An empty page gives a 50 x 50 picture, and 25,25 is its middle. The second window is the
    // active one, so the first page would come out blue if the drawing went by the active window.
    EXPECT_EQ(first.generatePNG(false).pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(second.generatePNG(false).pixelColor(25, 25), QColor(Qt::blue));
    // No window is raised for it.
    EXPECT_FALSE(window(first).isVisible());
}

namespace {

// A text box filled with the colour, which the canvas draws.
std::shared_ptr<SKTGraphic> filledTextBox(const QRectF& bounds, const QColor& color)
{
    auto box = std::make_shared<SKTText>();
    box->setBounds(bounds);
    box->setFillColor(color);
    box->setDrawingFill(true);
    return box;
}

// How many pixels of the picture differ from the colour.
int pixelsOtherThan(const QImage& picture, const QColor& colour)
{
    // In this format a pixel is one QRgb, so the rows can be read as such and alpha counts in the
    // comparison. A null picture has no rows and gives 0, so 0 alone does not prove that a picture
    // was made.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int others = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            others += line[x] != colour.rgba() ? 1 : 0;
    }
    return others;
}

} // namespace

// The page is the least size here, and the content can enlarge it: 100 + 500 + 50 by 50 + 400 + 50
// gives 650 x 500. In the third case 100 + 900 + 50 = 1050 is cut to the canvas width of 1000,
// while the height passes the canvas's 800 and ends at the box's bottom, 50 + 900 = 950, without a
// margin.
TEST_F(PageSnapshotTest, ACanvasLargerThanItsPageGivesThePageAndTheContent)
{
    struct Case {
        const char* name;
        QSize page;
        QRectF box;
        QSize expected;
    };
    // The product's canvas is 1000 x 800.
    const Case cases[] = {
        {"a small page holds the content", {400, 300}, {100, 50, 200, 150}, {400, 300}},
        {"content past the page, with the margin", {400, 300}, {100, 50, 500, 400}, {650, 500}},
        {"never wider than the canvas, as tall as the canvas shows it",
         {400, 300},
         {100, 50, 900, 900},
         {1000, 950}},
        {"a page as large as the canvas is pictured whole", {1000, 800}, {100, 50, 200, 150}, {1000, 800}},
    };
    DataCentre::mutableProfile().snapshotFullCanvas = true;
    for (const Case& c : cases) {
        SKTDocument& document = newDocument();
        document.canvasState().defaultPageWidth = c.page.width();
        document.canvasState().defaultPageHeight = c.page.height();
        place(document, filledBox(c.box, Qt::red));
        EXPECT_EQ(document.generatePNG(false).size(), c.expected) << c.name;
    }
}

TEST_F(PageSnapshotTest, TheFamilyTreePictureHoldsTheTreeNotItsWholeCanvasAndShowsProgress)
{
    // The setups below fill the profile by the bundle's display name. The test's working folder is
    // copied first and put back after them, so that it stays inside the test's home.
    const QString workingFolder = DataCentre::profile().workingFolderPath;
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"),
                                QStringLiteral("Tazmir Family Tree Maker"));
    DataCentre::runAppSpecificSetups();
    DataCentre::mutableProfile().workingFolderPath = workingFolder;
    SKTDocument& document = newDocument();
    ASSERT_EQ(QSize(document.canvasState().canvasWidth, document.canvasState().canvasHeight),
              QSize(10000, 60000));
    place(document, filledTextBox(QRectF(100, 100, 300, 200), Qt::red));
    // The content and its margin reach only 450 x 350, so 1000 x 1000 is a least size for this
    // product.
    EXPECT_EQ(document.generatePNG(false).size(), QSize(1000, 1000));

    // A tree reaching far down and right: drawn in bands, the progress window counting them.
    place(document, filledTextBox(QRectF(2000, 3000, 500, 500), Qt::blue));
    const QImage picture = document.generatePNG(false);
    // Loads the default resources again to drop the display name set above. It comes before the
    // ASSERT below, which would leave the test on a failure and skip it.
    Bundle::main().load(Bundle::defaultResourcesPath());
    ASSERT_EQ(picture.size(), QSize(2550, 3550));
    EXPECT_EQ(picture.pixelColor(250, 200), QColor(Qt::red));
    for (const QPoint inside : {QPoint(2001, 3001), QPoint(2250, 3250), QPoint(2498, 3498)})
        EXPECT_EQ(picture.pixelColor(inside), QColor(Qt::blue)) << inside.x() << "," << inside.y();
    // The bands meet without a seam, whatever the zoom the canvas shows.
    EXPECT_EQ(pixelsOtherThan(picture.copy(2000, 3000, 500, 500), Qt::blue), 0);
    window(document).graphicView()->setCanvasScale(0.7);
    // The same rectangle is copied at zoom 0.7, because the picture keeps one pixel to each page
    // unit. Had it followed the view, the box would start at 1400, 2100.
    EXPECT_EQ(pixelsOtherThan(document.generatePNG(false).copy(2000, 3000, 500, 500), Qt::blue), 0);
    ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
    ASSERT_NE(progress, nullptr);
    // The window is hidden once the drawing ends but keeps its last text, so the count of bands
    // can still be read.
    EXPECT_EQ(progress->progressStatusTextfield()->text(), QStringLiteral("Please wait: 3/3 completed"));
    EXPECT_FALSE(progress->isVisible());
    DataCentre::dismissProgressIndicator();
}

TEST_F(PageSnapshotTest, ThePictureLeavesOutTheGuidesTheCanvasShows)
{
    makeResponsive();
    // Has to follow makeResponsive(), which writes 1000 into the same field.
    DataCentre::mutableProfile().sectionWidth = 600;
    SKTDocument& document = newDocument();
    SKTWindowController& shown = window(document);
    shown.graphicView()->addSection({QStringLiteral("12")}, 1, QPointF(0, 300));
    auto box = std::make_shared<SKTText>();
    box->setBounds(QRectF(100, 50, 300, 120));
    box->setSelectable(false);
    place(document, box);
    shown.updateDocumentColor(QBrush(Qt::white), QStringLiteral("FFFFFF"));
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));

    // The canvas shows the outlines of the box and the section; the page picture is the white page only.
    const QImage canvas = shown.graphicView()->grab(QRect(0, 0, 1000, 520)).toImage();
    // Proves that the canvas does draw guides; without it, finding none in the picture would mean
    // nothing.
    ASSERT_GT(pixelsOtherThan(canvas, Qt::white), 100);
    const QImage picture = document.generatePNG(false);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pixelsOtherThan(picture, Qt::white), 0);
}

// The picture of a page shows a long paragraph in the lines its box was grown to hold, inside the box's
// borders and paddings, as the canvas draws it.
TEST_F(PageSnapshotTest, ThePictureShowsATextsLinesInsideItsBordersAndPaddings)
{
    DataCentre::mutableProfile().snapshotFullCanvas = true;
    for (const int border : {0, 1, 8}) {
        for (const int padding : {0, 10}) {
            for (const bool cornerInset : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "border " << border << ", padding " << padding << ", inset " << cornerInset);
                DataCentre::mutableProfile().cornerTextInset = cornerInset;
                SKTDocument& document = newDocument();
                auto text = std::make_shared<SKTText>();
                text->initWithProperties(
                    {{QStringLiteral("textString"), kLongParagraph},
                     {QStringLiteral("bounds"), QStringLiteral("{{100, 20}, {300, 60}}")},
                     {QStringLiteral("fontFamily"), QStringLiteral("DejaVu Sans")},
                     {QStringLiteral("fontSize"), QStringLiteral("20")},
                     {QStringLiteral("fontColor"), QStringLiteral("FF0000")},
                     {QStringLiteral("opacity"), QStringLiteral("1.0")},
                     {QStringLiteral("lineSpacing"), QStringLiteral("1.25")},
                     {QStringLiteral("cornerRadius"), QStringLiteral("24")}});
                text->setBorderStyle(border > 0 ? QStringLiteral("solid") : QStringLiteral("none"));
                text->setBorderWidth(border);
                text->setBorderColor(Qt::black);
                text->setLeftPadding(padding);
                text->setRightPadding(padding);
                text->setLeftPaddingType(QStringLiteral("pixel"));
                text->setRightPaddingType(QStringLiteral("pixel"));
                // Border and paddings have to be set before this, since the height needed for the
                // text depends on them. Rounding up keeps the last line from being cut.
                text->setBounds(QRectF(100, 20, 300, std::ceil(text->heightHoldingText())));
                place(document, text);
                const QImage picture = document.generatePNG(false);
                ASSERT_GE(picture.height(), text->bounds().bottom());
                const QStringList lines = text->wholeTextLaidOut()->lineTexts();
                // Only clearly red pixels count as ink, which takes in the FF0000 text and leaves
                // out the black border. The frame is allowed one extra pixel above and below but
                // none at the sides.
                const InkLines ink = inkLinesOf(
                    picture, [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 150 && qBlue(p) < 150; },
                    text->textFrame().adjusted(0, -1, 0, 1));
                EXPECT_EQ(ink.outside, QPoint(-1, -1)) << "ink outside the text's frame";
                // Font size 20 at line spacing 1.25 gives slots 25 pixels high. One slot more than
                // there are lines is examined, so that a surplus line would be counted too.
                EXPECT_EQ(ink.inkedSlots(text->textFrame().top(), 25, int(lines.size()) + 1), lines.size())
                    << "the lines drawn";
            }
        }
    }
}
