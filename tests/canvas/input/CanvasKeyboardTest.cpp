/*
 * Sends key clicks to the canvas view and checks what they do to the graphics, the selection, the
 * undo stack and the handles. The fixture lays out two text boxes that share group 3 and one loose
 * box, gives the view the focus and clears the undo history, so that step counts start at zero.
 * The tests select by index, press keys and then compare bounds, undo titles or the list of
 * graphics. The last one calls the delete command directly, since it is about which graphics go
 * along.
 */
#include "CanvasInputTestSupport.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

namespace {

class CanvasKeyboardTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        // The order of these calls fixes the indexes the tests select by: 0 and 1 are the grouped
        // boxes, 2 is the loose one.
        first = addText(QStringLiteral("first"), QRectF(100, 100, 50, 30), 3);
        second = addText(QStringLiteral("second"), QRectF(200, 100, 50, 30), 3);
        loose = addText(QStringLiteral("loose"), QRectF(100, 200, 50, 30));
        view->setFocus();
        forgetUndo();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), key, modifiers);
    }

    std::shared_ptr<SKTText> first, second, loose;
};

TEST_F(CanvasKeyboardTest, EachArrowNudgesTheSelectionAndItsGroupByOnePoint)
{
    struct Case {
        Qt::Key key;
        QPointF by;
    };
    const Case cases[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    // With index 0 alone selected, the second box can move only because of the group it shares.
    view->changeSelectionIndexes({0});
    view->setPasteCascadeDelta(QPointF(5, 5));
    view->setLastTouchPoint(QPointF(7, 7));
    for (const Case& test : cases) {
        // Positions are read anew before each press because the nudges add up: left takes the
        // first box from 100 to 99, right brings it back.
        const QPointF firstAt = first->bounds().topLeft();
        const QPointF secondAt = second->bounds().topLeft();
        key(test.key);
        EXPECT_EQ(first->bounds().topLeft(), firstAt + test.by) << test.key;
        EXPECT_EQ(second->bounds().topLeft(), secondAt + test.by) << "the group goes along";
    }
    EXPECT_EQ(loose->bounds().topLeft(), QPointF(100, 200));
    EXPECT_EQ(view->selectionIndexes(), IndexSet({0}));
    EXPECT_EQ(view->pasteCascadeDelta(), QPointF(5, 5)) << "a nudge is no drag";
    EXPECT_EQ(view->lastTouchPoint(), QPointF(7, 7));
}

TEST_F(CanvasKeyboardTest, ThreeQuickLeftPressesAreThreeNudgeStepsAndTheHandlesReturnHalfASecondAfterTheLast)
{
    view->changeSelectionIndexes({2});
    for (int press = 0; press < 3; ++press)
        key(Qt::Key_Left);
    EXPECT_EQ(loose->bounds().topLeft(), QPointF(97, 200));
    ASSERT_EQ(undoStack().count(), 3);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(undoStack().text(step), QStringLiteral("Nudge"));

    EXPECT_TRUE(view->isHidingHandles());
    ASSERT_TRUE(view->handleShowingTimer());
    EXPECT_TRUE(view->handleShowingTimer()->isActive());
    EXPECT_EQ(view->handleShowingTimer()->interval(), 500);
    // The wait runs out while no event is handled, as on a busy machine: the timer is due and has not fired.
    QThread::msleep(600);
    ASSERT_EQ(view->handleShowingTimer()->remainingTime(), 0);
    key(Qt::Key_Left);
    EXPECT_GT(view->handleShowingTimer()->remainingTime(), 0) << "every nudge restarts the wait";
    EXPECT_TRUE(view->isHidingHandles());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isHidingHandles(); }, 30000));
    EXPECT_FALSE(view->handleShowingTimer()->isActive());

    // The fourth press had taken the box to 96, so undoing one step gives 97 and not the starting
    // 100.
    view->undo();
    EXPECT_EQ(loose->bounds().topLeft(), QPointF(97, 200));
}

TEST_F(CanvasKeyboardTest, NudgingNothingChangesNothingAndArrowsWithModifiersAreNoNudges)
{
    key(Qt::Key_Left);
    EXPECT_EQ(undoStack().count(), 0);
    EXPECT_FALSE(view->isHidingHandles());

    view->changeSelectionIndexes({2});
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(loose->bounds().topLeft(), QPointF(100, 200));
}

TEST_F(CanvasKeyboardTest, BothDeleteKeysRemoveTheSelectionAsOneDeleteStep)
{
    for (const Qt::Key deleteKey : {Qt::Key_Backspace, Qt::Key_Delete}) {
        // Made anew in each pass and read before the undo, so signals from the undo do not enter
        // the count.
        QSignalSpy layers(view.get(), &SKTGraphicView::refreshLayerListing);
        view->changeSelectionIndexes({0, 2});
        key(deleteKey);
        ASSERT_EQ(document.graphics(), GraphicList({second}));
        EXPECT_TRUE(view->selectionIndexes().empty());
        EXPECT_EQ(undoStack().undoText(), QStringLiteral("Delete"));
        EXPECT_EQ(layers.count(), 1);
        // The undo also restores the page for the second key, which needs the same three graphics
        // and indexes.
        view->undo();
        EXPECT_EQ(document.graphics(), GraphicList({first, second, loose}));
        EXPECT_EQ(view->selectionIndexes(), IndexSet({0, 2})) << "undo selects what came back";
    }
}

TEST_F(CanvasKeyboardTest, DeletingAnOptionLabelTakesItsButtonAlong)
{
    auto label = addText(QStringLiteral("Yes"), QRectF(40, 260, 80, 20));
    label->setFormType(QStringLiteral("textLabel"));
    auto button = addText(QString(), QRectF(20, 260, 16, 16));
    button->setFormType(QStringLiteral("radio"));
    auto otherLabel = addText(QStringLiteral("No"), QRectF(40, 280, 80, 20));
    otherLabel->setFormType(QStringLiteral("textLabel"));
    // The three share form tag 7; option tag 1 ties the label to its button, and option tag 2 sets
    // the other label apart.
    for (const auto& [graphic, tag] : {std::pair{label, 1}, {button, 1}, {otherLabel, 2}}) {
        graphic->setFormTag(7);
        graphic->setFormOptionTag(tag);
    }

    // The fixture's boxes hold 0 to 2, so 3 is the label. Its button at 4 goes too, while the
    // label at 5 stays despite the equal form tag.
    view->changeSelectionIndexes({3});
    view->delete_();

    EXPECT_EQ(document.graphics(), GraphicList({first, second, loose, otherLabel}));
    EXPECT_EQ(undoStack().undoText(), QStringLiteral("Delete"));
}

} // namespace
