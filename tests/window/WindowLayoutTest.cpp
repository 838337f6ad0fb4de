/*
 * Opens document windows 1400 x 900 in size, then resizes them or toggles the inspector and
 * compares the measured widths with what the splitter leaves over. Changes are followed by a short
 * turn of the event loop where the layout has to settle before it is measured. Signal spies are
 * attached after the opening steps, so they count only what a test itself sets off. The last two
 * tests draw the canvas into pictures and compare pixels instead of widths.
 */
#include "WindowTestSupport.h"

#include "canvas/view/DrawingCache.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"

#include <QScrollArea>
#include <QSplitter>

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    static int paneWidth(const SKTWindowController& window) { return window.zoomingScrollView()->width(); }
    // The split view's width less the page list and the inspector, each with its divider.
    static int available(const SKTWindowController& window)
    {
        // A QSplitter's handle(i) lies just before widget(i), so handle(1) divides page list and
        // canvas, and handle(2) divides canvas and inspector.
        const QSplitter& split = *window.splitView();
        int rest = split.width() - split.widget(0)->width() - split.handle(1)->width();
        // A hidden widget still reports a width, so the inspector and its divider count only while
        // it is shown.
        if (window.isInspectorShown())
            rest -= window.inspectorView()->width() + split.handle(2)->width();
        return rest;
    }
};

TEST_F(WindowLayoutTest, TheCanvasPaneIsTheRoomLeftBesideThePageListAndTheInspector)
{
    SKTWindowController& window = openWindow(true);
    EXPECT_EQ(window.sidebarSplitView()->width(), kPageListWidth);
    EXPECT_EQ(window.inspectorView()->width(), SKTWindowController::inspectorPanelWidth);
    // 1400 wide: less room than the 1000-point canvas.
    ASSERT_LT(available(window), kCanvasWidth);
    EXPECT_EQ(paneWidth(window), available(window));

    // More room than the canvas needs: the pane still takes it, the ruler and the scroll bar beside the
    // canvas with it.
    window.collapseInspector();
    // Lets the layout events run; measured at once, the pane could still have its old width.
    QTest::qWait(20);
    // Makes sure that this step really covers the roomy case, as the first one covered the narrow
    // case.
    EXPECT_GT(available(window), kCanvasWidth);
    EXPECT_EQ(paneWidth(window), available(window));

    // With the inspector still collapsed, 1100 less the 200 of the page list leaves at most 900,
    // so the pane is narrower than the canvas again.
    window.resize(1100, 900);
    QTest::qWait(20);
    EXPECT_EQ(paneWidth(window), available(window));
    EXPECT_EQ(window.zoomingScrollView()->height(), window.mainCanvasView()->height());
}

TEST_F(WindowLayoutTest, APageOpenedOnItsOwnShowsNoPageListAndAFullCanvasPane)
{
    SKTWindowController& window = openWindow(false);
    EXPECT_EQ(window.sidebarSplitView()->width(), 0);
    EXPECT_EQ(window.splitView()->handleWidth(), 1);
    // geometry() is in the parent's coordinates while rect() starts at 0,0, so equality means no
    // offset and no margin on any side.
    EXPECT_EQ(window.zoomingScrollView()->geometry(), window.mainCanvasView()->rect());
}

TEST_F(WindowLayoutTest, OnlyTheDividerBetweenPageListAndCanvasMoves)
{
    SKTWindowController& window = openWindow(true);
    EXPECT_TRUE(window.splitView()->handle(1)->isEnabled());
    EXPECT_FALSE(window.splitView()->handle(2)->isEnabled());
    EXPECT_FALSE(window.sidebarSplitView()->handle(1)->isEnabled());
    EXPECT_EQ(window.topSidebarView()->height(), SKTWindowController::topSidebarHeight);
    EXPECT_EQ(window.pageListingView()->y(), SKTWindowController::topSidebarHeight);

    // A wider window widens only the canvas pane.
    const int list = window.sidebarSplitView()->width();
    const int pane = window.mainCanvasView()->width();
    // Attached after the opening resize, so that only the resize to 1500 is counted.
    QSignalSpy popoverPlaced(&window, &SKTWindowController::resetProfilePopoverPosition);
    window.resize(1500, 900);
    QTest::qWait(20);
    EXPECT_EQ(window.sidebarSplitView()->width(), list);
    EXPECT_EQ(window.inspectorView()->width(), SKTWindowController::inspectorPanelWidth);
    // The window grew from 1400 to 1500, and the whole 100 must arrive here because both side
    // panes were just found unchanged.
    EXPECT_EQ(window.mainCanvasView()->width(), pane + 100);
    EXPECT_EQ(popoverPlaced.count(), 1);
}

TEST_F(WindowLayoutTest, TheInspectorTogglesWithItsBindings)
{
    SKTWindowController& window = openWindow(true);
    QSignalSpy unbound(&window, &SKTWindowController::unbindEverything);
    QSignalSpy built(&window, &SKTWindowController::createInspectorPanel);
    // Closing must release the inspector's bindings once; the way back goes through the other
    // toggle and builds the panel anew, also once.
    window.toggleInspector();
    EXPECT_FALSE(window.isInspectorShown());
    EXPECT_EQ(unbound.count(), 1);
    window.toggleSidebarDrawer();
    EXPECT_TRUE(window.isInspectorShown());
    EXPECT_EQ(built.count(), 1);
}

TEST_F(WindowLayoutTest, AProductWhoseInspectorStartsClosedCollapsesIt)
{
    // Has to be set before the window is opened, since SetUp switched it on; TearDown resets the
    // profile for the next test.
    DataCentre::mutableProfile().inspectorInitiallyOpen = false;
    SKTWindowController& window = openWindow(true);
    EXPECT_FALSE(window.isInspectorShown());
    EXPECT_EQ(paneWidth(window), available(window));
}

TEST_F(WindowLayoutTest, RapidResizesOfThePageListRebuildThePageIconsOnce)
{
    SKTWindowController& window = openWindow(true);
    // Gives a rebuild still pending from the opening resize time to run before the spy is
    // attached, or it would be counted below.
    QTest::qWait(150);
    window.searchField()->setText(QStringLiteral("contact"));
    QSignalSpy rebuilt(&window, &SKTWindowController::pageIconsPlaced);
    // Each resize reaches the page list at once; no event loop turn between them, so a busy machine cannot
    // let the rebuild delay run out in between.
    for (const QSize size : {QSize(1300, 860), QSize(1250, 870), QSize(1200, 880)})
        window.resize(size);
    // A resize only schedules the rebuild: nothing may have been placed before the event loop
    // runs.
    EXPECT_EQ(rebuilt.count(), 0);
    // Returns at the first rebuild, so the 30 seconds are only a limit for a slow machine.
    ASSERT_TRUE(rebuilt.wait(30000));
    // A second rebuild would arrive in this time. Without the wait the count of one would prove
    // nothing.
    QTest::qWait(150);
    ASSERT_EQ(rebuilt.count(), 1);
    // The signal carries the search text, so the delayed rebuild must still use the filter that
    // was set before the resizes.
    EXPECT_EQ(rebuilt.first().first().toString(), QStringLiteral("contact"));
}

TEST_F(WindowLayoutTest, ThePageColourIsTheCanvasBackground)
{
    SKTWindowController& window = openWindow();
    window.document()->setPageColor(QColor(0x12, 0x34, 0x56));
    window.document()->setPageColorHexString(QStringLiteral("123456"));
    window.refreshPageBackgroundColor();
    EXPECT_EQ(window.getDocumentColorHexString(), QStringLiteral("123456"));
    EXPECT_EQ(window.getDocumentColor().color(), QColor(0x12, 0x34, 0x56));
    const QImage picture = window.renderCanvas(QRectF(0, 0, 40, 30));
    EXPECT_EQ(picture.size(), QSize(40, 30));
    // The page is empty, so a pixel from the middle of the picture shows nothing but the
    // background.
    EXPECT_EQ(picture.pixelColor(20, 15), QColor(0x12, 0x34, 0x56));

    // A smaller picture of the same area, drawn at its own size.
    const QImage small = window.renderCanvasAtSize(QRectF(0, 0, 400, 300), QSize(40, 30));
    EXPECT_EQ(small.size(), QSize(40, 30));
    // The last pixel of the 40 x 30 picture: the colour must reach the far corner when 400 x 300
    // is drawn at a tenth.
    EXPECT_EQ(small.pixelColor(39, 29), QColor(0x12, 0x34, 0x56));
    // An empty area gives a null image, not a blank one of the size asked for.
    EXPECT_TRUE(window.renderCanvasAtSize(QRectF(), QSize(40, 30)).isNull());
}

TEST_F(WindowLayoutTest, PicturesOfTheCanvasAtAnotherScaleAreDrawnAlikeAndLeaveTheDrawingCacheAlone)
{
    SKTWindowController& window = openWindow();
    GraphicList boxes;
    for (int i = 0; i < 12; ++i) {
        auto box = std::make_shared<SKTText>();
        // Four columns and three rows with gaps of 10. Box 5 is in column 1, row 1, at x 180 and y
        // 60; the last box ends at 650, 130, inside the 700 x 200 page drawn below.
        box->setBounds(QRectF(20 + 160 * (i % 4), 20 + 40 * (i / 4), 150, 30));
        box->contents().setString(QStringLiteral("Text box %1").arg(i));
        boxes.append(box);
    }
    window.document()->insertGraphics(boxes, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Lets the window deal with the new boxes first, so that what its own drawing caches is
    // already in the figure taken next.
    QApplication::processEvents();
    const qsizetype cached = DrawingCache::sharedBytes();

    // A page's screenshots are drawn at half size, save after save.
    const QRectF page(0, 0, 700, 200);
    const QImage first = window.renderCanvasAtSize(page, QSize(350, 100));
    const QImage second = window.renderCanvasAtSize(page, QSize(350, 100));
    const QImage third = window.renderCanvasAtSize(page, QSize(350, 100));
    EXPECT_TRUE(second == first);
    EXPECT_TRUE(third == first);
    // Drawing at half size may neither add to the shared cache nor push out what the window drew
    // at its own scale.
    EXPECT_EQ(DrawingCache::sharedBytes(), cached);
}

} // namespace
