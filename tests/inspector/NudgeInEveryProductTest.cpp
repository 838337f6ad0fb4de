#include "ProductWindowTestSupport.h"

#include "model/SKTText.h"

#include <QScrollBar>

// The arrow keys, pressed as the user presses them on the keyboard, nudge the selection of the document
// window in every product that changes its pages, whatever the user did last: clicked an object, pasted,
// or added a new one.

namespace {

constexpr int kPresses = 10;

class NudgeInEveryProductTest : public ProductWindowTest {
protected:
    // A click on the page, as the mouse delivers it to whatever lies under the point in the window.
    void clickPage(const QPointF& point)
    {
        const QPoint at = canvas().canvasTransform().map(point).toPoint();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, canvas().mapTo(window, at));
    }

    // The arrow pressed ten times on the keyboard of the window; the selection moves ten points in ten
    // "Nudge" steps, and the page stays where it was in the window. Right, where objects move freely; down on
    // a responsive page, whose objects keep to their section's columns.
    void expectTenNudges(const std::string& after)
    {
        SCOPED_TRACE(after);
        const bool responsive = DataCentre::profile().responsiveDesign;
        const Qt::Key key = responsive ? Qt::Key_Down : Qt::Key_Right;
        const QPointF by = responsive ? QPointF(0, kPresses) : QPointF(kPresses, 0);
        const GraphicList selection = canvas().selectedGraphics();
        ASSERT_FALSE(selection.isEmpty());
        QList<QRectF> before;
        for (const std::shared_ptr<SKTGraphic>& graphic : selection)
            before << graphic->bounds();
        auto* scroller = window->findChild<SKTZoomingScrollView*>();
        ASSERT_NE(scroller, nullptr);
        const QPoint scrolled(scroller->horizontalScrollBar()->value(),
                              scroller->verticalScrollBar()->value());
        const int steps = document().undoManager().stack()->count();
        for (int press = 0; press < kPresses; ++press) {
            QTest::keyClick(window->windowHandle(), key);
            document().undoManager().checkpoint();
        }
        // The moves' own work (the overlap check of the products that keep objects apart) ends before the
        // steps are counted, however slow the machine.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !anyOverlapCheckPending(document()); },
                                    kDeferredWorkEndsWithinMs));
        for (qsizetype i = 0; i < selection.size(); ++i)
            EXPECT_EQ(selection.at(i)->bounds(), before.at(i).translated(by));
        EXPECT_EQ(QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()),
                  scrolled)
            << "the view scrolled";
        const QUndoStack& stack = *document().undoManager().stack();
        ASSERT_EQ(stack.count(), steps + kPresses);
        for (int step = steps; step < stack.count(); ++step)
            EXPECT_EQ(stack.text(step), QStringLiteral("Nudge"));
    }
};

} // namespace

TEST_P(NudgeInEveryProductTest, TheArrowKeysNudgeAfterAClickAPasteAndAnAddNew)
{
    // A page wider than the window, so that an arrow key the page took would scroll it.
    canvas().setCanvasSize(QSizeF(4000, 4000));
    // Everything the test nudges stays clear of the others and of what Add New puts in the top left, so that
    // no move ends on another object, which the products that keep objects apart would undo.
    const std::shared_ptr<SKTText> box = addBox(QRectF(800, 400, 120, 40), QStringLiteral("nudge me"));

    clickPage(QPointF(840, 420));
    ASSERT_EQ(canvas().selectedGraphics(), GraphicList{box});
    expectTenNudges("a click on a text box");

    canvas().addTrueLine(QPointF(300, 600), QPointF(500, 600), QStringLiteral("555555"),
                         QStringLiteral("solid"), 4, QStringLiteral("0"), QStringLiteral("0"), -99);
    const std::shared_ptr<SKTGraphic> line = document().graphics().first();
    document().undoManager().checkpoint();
    clickPage(QPointF(400, 600));
    ASSERT_EQ(canvas().selectedGraphics(), GraphicList{line});
    expectTenNudges("a click on a line");

    canvas().copy();
    canvas().paste();
    ASSERT_EQ(canvas().selectedGraphics().size(), 1);
    ASSERT_NE(canvas().selectedGraphics().first(), line);
    expectTenNudges("a paste");

    addFirstPreset("addNewTextboxToolbarItem");
    const std::shared_ptr<SKTGraphic> added = document().graphics().first();
    clickPage(added->bounds().center());
    ASSERT_EQ(canvas().selectedGraphics(), GraphicList{added});
    expectTenNudges("an Add New");
}

// After a click beside the page, on the scroller's free space or on a ruler, what is pasted is nudged by the
// arrows; the page does not scroll.
TEST_P(NudgeInEveryProductTest, TheArrowKeysNudgeWhatIsPastedAfterAClickBesideThePage)
{
    auto* scroller = window->findChild<SKTZoomingScrollView*>();
    ASSERT_NE(scroller, nullptr);
    // A page narrower and taller than the window: there is free space beside it, and a page that took
    // the arrows would scroll.
    canvas().setCanvasSize(QSizeF(200, 4000));
    ASSERT_LT(canvas().width() + 40, scroller->viewport()->width());
    const std::shared_ptr<SKTText> box = addBox(QRectF(60, 60, 120, 40), QStringLiteral("nudge me"));
    clickPage(QPointF(100, 80));
    canvas().copy();

    const QWidget* viewport = scroller->viewport();
    const QWidget* ruler = scroller->findChild<QWidget*>(QStringLiteral("verticalRuler"));
    ASSERT_NE(ruler, nullptr);
    const std::pair<const QWidget*, QPoint> clicks[] = {{viewport, QPoint(viewport->width() - 20, 100)},
                                                        {ruler, ruler->rect().center()}};
    for (const auto& [widget, at] : clicks) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
        canvas().paste();
        ASSERT_EQ(canvas().selectedGraphics().size(), 1);
        expectTenNudges(widget->objectName().toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Products, NudgeInEveryProductTest, ::testing::ValuesIn(productsThatChangePages()),
                         productTestName);
