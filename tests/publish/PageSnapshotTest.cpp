#include "model/SKTRectangle.h"
#include "publish/PageSnapshot.h"
#include "PublishTestSupport.h"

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
        EXPECT_EQ(document.mailImage(), image) << c.name;
    }
}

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

    EXPECT_EQ(first.generatePNG(false).pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(second.generatePNG(false).pixelColor(25, 25), QColor(Qt::blue));
    // No window is raised for it.
    EXPECT_FALSE(window(first).isVisible());
}
