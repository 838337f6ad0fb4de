/*
 * Runs eight context menu commands through one table-driven test and compares the whole page as
 * text before the command, after it, after undo and after redo. Each row names the menu action,
 * the expected undo text, the number of boxes and the state they must start in. The page is
 * cleared and the undo history dropped for every row, so no row depends on the one before.
 */
#include "../input/CanvasInputTestSupport.h"

#include <functional>

// Group, lock, scroll lock and screen width are each one undo step named after their menu item, and undoing
// it gives back every value the page saves.

namespace {

class GroupAndLockUndoTest : public CanvasInputTest {
protected:
    void clearPage()
    {
        while (!document.graphics().isEmpty())
            document.removeGraphicAtIndex(0);
    }
    // Every graphic of the page as it is saved; the group number and the lock travel in the page's element
    // records rather than in the dictionary.
    std::string pageText()
    {
        // Group number and lock are written out ahead of the description, so a change to either
        // alters the text even if the description leaves it out.
        QString text;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            text += QStringLiteral("group %1 lock %2 ")
                        .arg(graphic->valueForKey(QStringLiteral("groupNumber")).toInt())
                        .arg(graphic->valueForKey(QStringLiteral("moveLock")).toInt());
            text += graphic->description() + QLatin1Char('\n');
        }
        return text.toStdString();
    }
    bool choose(const QPointF& at, const char* action)
    {
        QMenu* menu = view->menuForEvent(at);
        QAction* item = menu->findChild<QAction*>(QLatin1String(action));
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    }
};

TEST_F(GroupAndLockUndoTest, EachCommandIsOneNamedStepThatUndoesAndRedoesExactly)
{
    // Commands that take something away need it set first, which is what the prepare function
    // does; the others start from plain boxes.
    const struct {
        const char* action;
        const char* undoName;
        int boxes;
        std::function<void(SKTGraphic&)> prepare;
    } cases[] = {
        {"groupObjects", "Group", 2, [](SKTGraphic&) {}},
        {"unGroupObjects", "Ungroup", 2, [](SKTGraphic& g) { g.setGroupNumber(4); }},
        {"lockObjects", "Lock", 2, [](SKTGraphic&) {}},
        {"unLockObjects", "Unlock", 2, [](SKTGraphic& g) { g.setMoveLock(1); }},
        {"scrollLockObjects", "Scroll Lock", 2, [](SKTGraphic&) {}},
        {"unScrollLockObjects", "Remove Scroll Lock", 2, [](SKTGraphic& g) { g.setScrollFlag(1); }},
        {"matchScreenWidth", "Match Screen Width", 1, [](SKTGraphic& g) { g.setScrollFlag(1); }},
        {"unMatchScreenWidth", "Remove Match Screen Width", 1,
         [](SKTGraphic& g) {
             // Both screen width rows start with the scroll flag set, so the starting states
             // differ only in the match flag.
             g.setScrollFlag(1);
             g.setMatchScreenFlag(true);
         }},
    };
    for (const auto& c : cases) {
        clearPage();
        GraphicList boxes;
        for (int i = 0; i < c.boxes; ++i) {
            // Boxes start at x 40 and 190 and are 120 wide, so the click at (60, 60) always hits
            // the first one.
            boxes << addText(QStringLiteral("box"), QRectF(40 + 150 * i, 40, 120, 40));
            c.prepare(*boxes.last());
        }
        addText(QStringLiteral("bystander"), QRectF(40, 300, 120, 40));
        selection.setSelectedGraphics(boxes);
        // Dropped after the setup, so that the single step counted later can only come from the
        // command.
        forgetUndo();
        const std::string before = pageText();
        ASSERT_TRUE(choose(QPointF(60, 60), c.action)) << c.action;
        endOfEvent();
        const std::string after = pageText();
        // Without a visible change, the undo and redo comparisons would pass for a command that
        // did nothing.
        EXPECT_NE(after, before) << c.action;
        ASSERT_EQ(undoStack().count(), 1) << c.action;
        EXPECT_EQ(undoStack().undoText().toStdString(), c.undoName);
        // Emptied so that the selection found after the undo must have been put back by the undo
        // itself.
        selection.setSelectedGraphics({});
        view->undo();
        EXPECT_EQ(pageText(), before) << c.action;
        EXPECT_EQ(view->selectedGraphics(), boxes) << "undo selects what it touched: " << c.action;
        view->redo();
        EXPECT_EQ(pageText(), after) << c.action;
    }
}

} // namespace
