#include "ProductWindowTestSupport.h"

// An Add New is one undo step, in every product that changes its pages, however late the work left from
// what the user did before it runs: on a busy machine the overlap check after a move comes after the next
// command, and belongs to the move, not to a step of its own among the user's next edits.

namespace {

class AddNewUndoStepTest : public ProductWindowTest {};

} // namespace

TEST_P(AddNewUndoStepTest, TheWorkLeftByAMoveBeforeItDoesNotBecomeAStepAfterIt)
{
    // A box nudged one point onto the box beside it: where objects are kept apart, the check that follows
    // the move puts it back.
    canvas().setCanvasSize(QSizeF(4000, 4000));
    const bool responsive = DataCentre::profile().responsiveDesign;
    const QRectF start(800, 400, 120, 40);
    const std::shared_ptr<SKTText> moved = addBox(start, QStringLiteral("box"));
    addBox(responsive ? start.translated(0, start.height()) : start.translated(start.width(), 0),
           QStringLiteral("box"));
    const QPoint at = canvas().canvasTransform().map(start.center()).toPoint();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, canvas().mapTo(window, at));
    ASSERT_EQ(canvas().selectedGraphics(), GraphicList{moved});
    QTest::keyClick(window->windowHandle(), responsive ? Qt::Key_Down : Qt::Key_Right);
    document().undoManager().checkpoint();
    QUndoStack& stack = *document().undoManager().stack();
    const int steps = stack.count();
    ASSERT_EQ(stack.text(steps - 1), QStringLiteral("Nudge"));

    // The Add New comes before the check has run, as on a machine too busy to run it within its 0.2 s: the
    // check is held back on purpose while the command runs, and let go once it has returned.
    auto* check = moved->findChild<QTimer*>(QStringLiteral("checkforOverlap"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(check && check->isActive(), anyOverlapCheckPending(document()));
    if (check)
        check->stop();
    const qsizetype objects = document().graphics().size();
    addFirstPreset("addNewTextboxToolbarItem");
    ASSERT_EQ(document().graphics().size(), objects + 1);
    if (check)
        check->start();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !anyOverlapCheckPending(document()); }, kDeferredWorkEndsWithinMs));
    document().undoManager().checkpoint();

    ASSERT_EQ(stack.count(), steps + 1) << "the newest step: " << stack.text(stack.count() - 1).toStdString();
    EXPECT_EQ(stack.text(steps - 1), QStringLiteral("Nudge"));
    // One undo takes back the whole Add New and nothing else; the next one the move with its check.
    const QRectF checked = moved->bounds();
    document().undoManager().undo();
    EXPECT_EQ(document().graphics().size(), objects);
    EXPECT_EQ(moved->bounds(), checked);
    document().undoManager().undo();
    EXPECT_EQ(moved->bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(Products, AddNewUndoStepTest, ::testing::ValuesIn(productsThatChangePages()),
                         productTestName);
