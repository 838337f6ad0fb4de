/*
 * Drives the context menu of a real canvas: objects go into the document, some are selected,
 * menuForEvent opens the menu at a point, and the tests then read the visible and enabled states
 * of its actions. Opening the menu brings the items up to date, so a change of selection,
 * clipboard, profile or grid type is followed by a new opening before any item is read. Two tests
 * go past the items themselves: one triggers delete and looks at the document, the other reads
 * which table the opening left as the canvas's selected one.
 */
#include "../view/CanvasTestSupport.h"

#include "model/SKTTable.h"
#include "platform/Format.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

// The canvas's context menu as it opens: each item validated by its action's name, on the real canvas.

namespace {

class CanvasContextMenuTest : public CanvasTest {
protected:
    // A missing action is reported with its name, but the expectation does not stop the test: the
    // null is still returned, and a caller that dereferences it at once crashes after the message.
    QAction* item(const char* action)
    {
        QAction* found = view->menu()->findChild<QAction*>(QLatin1String(action));
        EXPECT_NE(found, nullptr) << action;
        return found;
    }
    std::shared_ptr<SKTTable> addTable(const QRectF& frame)
    {
        auto table = std::make_shared<SKTTable>();
        table->initWithProperties({{QStringLiteral("bounds"), Format::rect(frame)}});
        document.insertGraphics({table}, {0});
        return table;
    }
};

TEST_F(CanvasContextMenuTest, NothingSelectedHidesDeleteAndDisablesTheAlignItems)
{
    addShape(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    view->menuForEvent(QPointF(200, 200));
    EXPECT_FALSE(item("delete")->isVisible());
    EXPECT_FALSE(item("bringToFront")->isVisible());
    EXPECT_FALSE(item("alignWithGrid")->isVisible());
    // With nothing selected the single align items stay visible and are only disabled; it is their
    // submenu that disappears.
    EXPECT_TRUE(item("alignTopEdges")->isVisible());
    EXPECT_FALSE(item("alignTopEdges")->isEnabled());
    EXPECT_FALSE(item("alignOptionsShown")->isVisible());
}

// Paste is offered for what the canvas takes (its own objects, a picture, one file), not for plain text.
TEST_F(CanvasContextMenuTest, PasteIsEnabledOnlyForWhatTheCanvasTakes)
{
    const auto a = addShape(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    QApplication::clipboard()->setText(QStringLiteral("some words"));
    view->menuForEvent(QPointF(200, 200));
    EXPECT_FALSE(item("paste")->isEnabled());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    view->menuForEvent(QPointF(200, 200));
    EXPECT_TRUE(item("paste")->isEnabled());

    // Takes the picture off the clipboard, so that only what copy puts there can enable Paste
    // below.
    QApplication::clipboard()->clear();
    selection.setSelectedGraphics({a});
    view->copy();
    view->menuForEvent(QPointF(200, 200));
    EXPECT_TRUE(item("paste")->isEnabled());
}

TEST_F(CanvasContextMenuTest, TwoSelectedEnableAlignmentAndDisableTheOneStepLayerItems)
{
    const auto a = addShape(QStringLiteral("a"), QRectF(10, 10, 50, 50));
    const auto b = addShape(QStringLiteral("b"), QRectF(100, 10, 50, 50));
    selection.setSelectedGraphics({a});
    view->menuForEvent(QPointF(20, 20));
    EXPECT_TRUE(item("bringForward")->isEnabled());
    EXPECT_FALSE(item("alignLeftEdges")->isEnabled());

    selection.setSelectedGraphics({a, b});
    view->menuForEvent(QPointF(20, 20));
    EXPECT_TRUE(item("delete")->isVisible());
    EXPECT_TRUE(item("alignOptionsShown")->isVisible());
    EXPECT_TRUE(item("alignLeftEdges")->isEnabled());
    EXPECT_FALSE(item("bringForward")->isEnabled());

    DataCentre::mutableProfile().hideAlignLeftEdges = true;
    view->menuForEvent(QPointF(20, 20));
    EXPECT_FALSE(item("alignLeftEdges")->isVisible());

    // The items send their commands to the canvas.
    item("delete")->trigger();
    EXPECT_TRUE(document.graphics().isEmpty());
}

TEST_F(CanvasContextMenuTest, ATableIsPickedForItsCommandsAndASectionShowsNone)
{
    const auto table = addTable(QRectF(10, 10, 200, 100));
    selection.setSelectedGraphics({table});
    view->menuForEvent(QPointF(20, 20));
    EXPECT_TRUE(item("configureTableGrid")->isVisible());
    EXPECT_EQ(view->selectedTable(), table);

    table->setGridType(QStringLiteral("section"));
    // The first opening left the table here. Clearing it makes the null at the end speak for the
    // second opening, which must not pick a section.
    view->workingState().selectedTable.reset();
    view->menuForEvent(QPointF(20, 20));
    EXPECT_FALSE(item("configureTableGrid")->isVisible());
    EXPECT_FALSE(item("configureSectionWindowController")->isVisible());
    EXPECT_EQ(view->selectedTable(), nullptr);
}

} // namespace
