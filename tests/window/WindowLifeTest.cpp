/*
 * Follows document windows from opening to closing and checks what they share and what they must
 * let go. Windows hear of changes through one NotificationCenter for the whole process, so the
 * tests count its observers before and after a close and post to it to see who reacts. Closing a
 * changed document asks a question, whose answer a test sets beforehand. The last test measures
 * the memory of the process around a large page instead.
 */
#include "WindowTestSupport.h"

#include "document/core/PageContent.h"
#include "document/facade/GraphicSelection.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "support/ProcessFigures.h"
#include "window/pages/VelkNSButton.h"

#include <QMouseEvent>

namespace {

// An open window adds one observer for each of these twelve names, so its opening or closing moves
// the total by the size of this list. A name a window newly observes has to be added here to be
// counted.
const QStringList kObservedNotifications = {
    "refreshDocIcon",         "updateCurrentButtonColor", "websiteUpdated",        "totalWebsiteUpdated",
    "displayProfilePopover",  "hideProfilePopover",       "displayToolbars",       "clearDragAndDropIcons",
    "clearLayerListingIcons", "callRefreshTabs",          "refreshInspectorPanel", "unbindEverything",
};

// Sums over all windows of the process, so a result means something only against an earlier count.
int observers()
{
    int count = 0;
    for (const QString& name : kObservedNotifications)
        count += NotificationCenter::defaultCenter().observerCount(name);
    return count;
}

// Leaves the document changed, which makes closing its window ask, and gives it one graphic at
// index 0 to select.
void edit(SKTDocument& document)
{
    auto graphic = std::make_shared<SKTGraphic>();
    graphic->setBounds(QRectF(10, 10, 50, 50));
    document.insertGraphics({graphic}, {0});
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class WindowLifeTest : public WindowTest {};

TEST_F(WindowLifeTest, DocumentNotificationsReachOnlyTheWindowOfTheirDocument)
{
    SKTWindowController& first = openWindow();
    SKTWindowController& second = openWindow();
    // Each window shows one tile, which the window's page title reaches on "refreshDocIcon".
    VelkNSButton* firstTile = new VelkNSButton(&first);
    VelkNSButton* secondTile = new VelkNSButton(&second);
    first.setSiteIconArray({firstTile});
    second.setSiteIconArray({secondTile});
    first.document()->setPageOfficialName(QStringLiteral("First"));
    second.document()->setPageOfficialName(QStringLiteral("Second"));
    QSignalSpy firstSite(&first, &SKTWindowController::websiteRefreshed);
    QSignalSpy secondSite(&second, &SKTWindowController::websiteRefreshed);

    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post(QStringLiteral("refreshDocIcon"), second.document());
    // The first document has a name too, so a title here would show that the notification reached
    // the wrong window.
    EXPECT_EQ(firstTile->pageTitle(), QString());
    EXPECT_EQ(secondTile->pageTitle(), QStringLiteral("Second"));
    // Without a document it reaches no window.
    secondTile->setPageTitle({});
    center.post(QStringLiteral("refreshDocIcon"));
    EXPECT_EQ(firstTile->pageTitle() + secondTile->pageTitle(), QString());

    // This one is not tied to a document: posted for the first, it makes both windows refresh
    // once.
    center.post(QStringLiteral("websiteUpdated"), first.document());
    EXPECT_EQ(firstSite.count(), 1);
    EXPECT_EQ(secondSite.count(), 1);
}

TEST_F(WindowLifeTest, EachWindowHasItsOwnSelectionAndGridBoundToItsCanvas)
{
    SKTWindowController& first = openWindow();
    SKTWindowController& second = openWindow();
    edit(*first.document());
    first.graphicsController()->changeSelectionIndexes({0});
    // The index was set on the controller and is read back from the view, which proves the binding
    // between the two.
    EXPECT_EQ(first.graphicView()->selectionIndexes(), IndexSet({0}));
    EXPECT_NE(first.graphicsController(), second.graphicsController());
    EXPECT_EQ(first.graphicView()->grid(), first.grid());
    EXPECT_EQ(first.graphicView()->graphics(), first.document()->graphics());

    QSignalSpy touched(&first, &SKTWindowController::graphicTouched);
    // A click beside the page empties the selection.
    first.setZoomFactor(0.05);
    // At 5 % the 1000 x 2000 canvas is only about 50 x 100 pixels, so a point 20 pixels past its
    // corner is still inside the viewport.
    const QPoint beside = first.graphicView()->geometry().bottomRight() + QPoint(20, 20);
    QTest::mouseClick(first.zoomingScrollView()->viewport(), Qt::LeftButton, {}, beside);
    EXPECT_TRUE(first.graphicView()->selectionIndexes().empty());
    EXPECT_EQ(touched.count(), 1);
}

TEST_F(WindowLifeTest, CancellingTheCloseQuestionKeepsTheWindowObserving)
{
    SKTWindowController& window = openWindow();
    SKTDocument* document = window.document();
    edit(*document);
    // Taken with the window open, so its twelve observers are included: a cancelled close must
    // keep this count, a real one lowers it by twelve.
    const int before = observers();
    QList<SKTDocument*> closed;
    QObject::connect(&window, &SKTWindowController::documentWindowClosed,
                     [&](SKTDocument* released) { closed.append(released); });

    // The answer must be ready before close(), because the question is put and answered inside
    // that call.
    alerts.answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(observers(), before);
    EXPECT_EQ(alerts.messages(), QStringList({"This file has changed"}));
    EXPECT_TRUE(closed.isEmpty());

    alerts.answer(QStringLiteral("No"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closed, QList<SKTDocument*>({document}));
    // The fixture still owns the window object after the close, so it can be asked what it has let
    // go.
    EXPECT_EQ(window.document(), nullptr);
    EXPECT_EQ(observers(), before - int(kObservedNotifications.size()));
    // The closed window lets its document and canvas go.
    EXPECT_TRUE(window.graphicView()->graphics().isEmpty());
    QSignalSpy refreshed(&window, &SKTWindowController::websiteRefreshed);
    // Chosen because it reaches windows whatever the document, so a closed window still observing
    // would show up here.
    NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"));
    EXPECT_EQ(refreshed.count(), 0);
}

TEST_F(WindowLifeTest, TwentyWindowsOpenedAndClosedLeaveNoObserverBehind)
{
    // Makes makeWindowControllers() below build real windows; TearDown removes the document's
    // window factory again.
    SKTWindowController::installAsWindowMaker();
    // Taken with no window open, so every pass must come back to it, and a leak shows in the pass
    // that causes it.
    const int before = observers();
    for (int i = 0; i < 20; ++i) {
        auto document = std::make_unique<SKTDocument>();
        document->makeWindowControllers();
        auto* window = dynamic_cast<SKTWindowController*>(document->windowController());
        // The cast gives null for a window of another class, and the lines below would then use a
        // null pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(document->documentWindow(), window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(observers(), before + int(kObservedNotifications.size()));
        edit(*document);
        alerts.answer(QStringLiteral("No"));
        ASSERT_TRUE(window->close());
        EXPECT_EQ(observers(), before);
    }
    // Every window and document is gone: what is posted now reaches nothing destroyed.
    for (const QString& name : kObservedNotifications)
        NotificationCenter::defaultCenter().post(name);
    EXPECT_EQ(observers(), before);
}

} // namespace

// A large page closed with its window gives its memory back: the process then holds about what it held before
// the page was made, not the allocator's free blocks of the page.
TEST_F(WindowLifeTest, ALargePageClosedWithItsWindowGivesItsMemoryBack)
{
    if (!ProcessFigures::kMemoryBoundsHold)
        GTEST_SKIP() << "a sanitizer keeps memory of its own beside every allocation";
    constexpr int kTexts = 8000;
    // The page must add more than 40 MiB while at most 12 MiB may stay behind, so memory that is
    // merely kept cannot pass.
    constexpr qint64 kPageBytes = 40 << 20;
    constexpr qint64 kLeftBytes = 12 << 20;
    QTest::qWait(50);
    // Free blocks left by earlier tests would raise the starting figure, and the page could then
    // fill them without visible growth.
    FreedMemory::giveBack();
    const qint64 before = ProcessFigures::residentBytes();
    {
        // The block ends the life of `texts`, whose shared pointers would otherwise keep all 8000
        // texts alive during the last measurement.
        SKTWindowController& window = openWindow();
        GraphicList texts;
        for (int i = 0; i < kTexts; ++i) {
            auto text = std::make_shared<SKTText>();
            // Four texts to a row: number 5 is in column 1, row 1, at x 320 and y 60.
            text->initWithProperties(
                {{QStringLiteral("textString"), QStringLiteral("Line %1 of a long form, with its answer").arg(i)},
                 {QStringLiteral("bounds"), Format::rect(QRectF(20 + i % 4 * 300, 20 + i / 4 * 40, 280, 30))}});
            texts.append(text);
        }
        window.document()->insertGraphics(texts, firstIndexes(kTexts));
        // Paints at once, so that what drawing allocates belongs to the page's memory as well.
        window.graphicView()->repaint();
        QTest::qWait(50);
        // The page is large enough for what is left of it to show.
        ASSERT_GT(ProcessFigures::residentBytes() - before, kPageBytes);
    }
    // Done here and not left to TearDown, because the measurement must follow it; the windows go
    // first, as they work on the documents.
    windows.clear();
    documents.clear();
    // The test does not call giveBack() again: the memory has to be returned by the closing
    // itself, within this time.
    QTest::qWait(50);
    EXPECT_LT(ProcessFigures::residentBytes() - before, kLeftBytes);
}
