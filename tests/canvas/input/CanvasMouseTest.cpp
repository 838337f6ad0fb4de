/*
 * Drives the canvas view with mouse events and checks moving, resizing, selecting, marquees,
 * context clicks and editing text in place. One fixture puts three shapes on the page for the
 * pointer tests; the other installs the text editor and a document window so that an edit can be
 * followed from the double click into the saved page. Gestures run as press, drag and release in
 * canvas points, and endOfEvent between them marks where one user event ends, which matters to the
 * undo counts. Most checks read the bounds, the selected indexes and the undo stack afterwards.
 */
#include "CanvasInputTestSupport.h"

#include "canvas/TextEditingView.h"
#include "canvas/view/CanvasRuler.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "document/core/DocumentWindow.h"
#include "document/core/PageCanvasState.h"
#include "document/format/PageText.h"
#include "model/SKTGrid.h"
#include "model/geometry/Handles.h"
#include "platform/transfer/ZipArchive.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <optional>

namespace {

class CanvasMouseTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        // The shapes get indexes 0, 1 and 2 in this order. The gaps between them matter as well:
        // points such as (100, 100) lie on none of them and can start a marquee.
        a = addShape(QStringLiteral("a"), QRectF(20, 20, 60, 40));
        b = addShape(QStringLiteral("b"), QRectF(120, 20, 60, 40));
        c = addShape(QStringLiteral("c"), QRectF(20, 120, 60, 40));
        forgetUndo();
    }

    std::shared_ptr<LoggedShape> a, b, c;
};

TEST_F(CanvasMouseTest, TheMoveStartsOnlyOnceTheMouseLeftThePressPointByTwoPoints)
{
    struct Case {
        QPointF by;
        bool moves;
    };
    // The threshold is taken on each axis by itself: (1.9, -1.9) is about 2.7 points away in a
    // straight line and still starts no move, while exactly 2 on one axis does.
    const Case cases[] = {{{0, 0}, false}, {{1, 1}, false}, {{1.9, -1.9}, false},
                          {{2, 0}, true},  {{0, -2}, true}, {{-5, 7}, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.by.x() << ", " << test.by.y());
        a->setBounds(QRectF(20, 20, 60, 40));
        b->setBounds(QRectF(120, 20, 60, 40));
        view->changeSelectionIndexes({0, 1});
        endOfEvent();
        // Counted after the bounds were put back, so the comparison below sees just what the drag
        // adds.
        const int steps = undoStack().count();
        const QPointF pressPoint(30, 30);

        drag(pressPoint, pressPoint + test.by);
        endOfEvent();

        EXPECT_EQ(a->bounds().topLeft(), QPointF(20, 20) + (test.moves ? test.by : QPointF()));
        EXPECT_EQ(b->bounds().topLeft(), QPointF(120, 20) + (test.moves ? test.by : QPointF()));
        EXPECT_EQ(selected(), IndexSet({0, 1})) << "the other selected graphic stays selected";
        EXPECT_EQ(view->lastTouchPoint(), pressPoint + (test.moves ? test.by : QPointF()));
        EXPECT_FALSE(view->isHidingHandles());
        EXPECT_EQ(undoStack().count(), steps + (test.moves ? 1 : 0));
        if (test.moves) {
            EXPECT_EQ(undoStack().undoText(), QStringLiteral("Move"));
        }
    }
}

TEST_F(CanvasMouseTest, OneDragOfManyEventsIsOneMoveStepThatUndoesWhole)
{
    press(QPointF(30, 30));
    // Eight drag events, from 32 to 60. The first lies 2 points from the press, just enough to
    // start the move, and each is closed by endOfEvent, so the single step at the end has to span
    // several events.
    for (int x = 32; x <= 60; x += 4) {
        dragTo(QPointF(x, 30));
        endOfEvent();
        EXPECT_TRUE(view->isHidingHandles()) << "a started move hides the handles";
    }
    release(QPointF(60, 30));
    endOfEvent();
    EXPECT_EQ(a->bounds().topLeft(), QPointF(50, 20));
    ASSERT_EQ(undoStack().count(), 1);
    EXPECT_EQ(undoStack().undoText(), QStringLiteral("Move"));
    view->undo();
    EXPECT_EQ(a->bounds().topLeft(), QPointF(20, 20));
}

TEST_F(CanvasMouseTest, AtAProductScaleOfAFractionWholePixelsMoveByWholePoints)
{
    // The page file keeps whole points by cutting fractions, so 159.99999 would be stored as 159.
    DataCentre::mutableProfile().canvasScale = 0.4f;
    // 0.4 has no exact binary value, so a pixel position divided by such a scale can fall a hair
    // beside the whole point it stands for.
    view->setCanvasScale(Handles::canvasZoomFactor());
    view->changeSelectionIndexes({0});
    endOfEvent();
    // Mouse events come at whole pixels: from the shape's centre (50, 40), clear of its handles, 8 and 6
    // pixels are 20 and 15 points.
    const auto at = [this](QEvent::Type type, QPoint pixel) {
        mouse(type, QPointF(pixel) / view->canvasScale());
    };
    // Each of the two drag events goes 3 pixels down, which is 7.5 points. Cutting each one to
    // whole points would add up to 14 instead of the 15 expected below.
    at(QEvent::MouseButtonPress, QPoint(20, 16));
    at(QEvent::MouseMove, QPoint(24, 19));
    at(QEvent::MouseMove, QPoint(28, 22));
    at(QEvent::MouseButtonRelease, QPoint(28, 22));
    endOfEvent();
    EXPECT_EQ(a->bounds().topLeft(), QPointF(40, 35));
}

TEST_F(CanvasMouseTest, AConstrainingGridPutsTheSelectionsOriginOnItsLatticeWhereverItWasGrabbed)
{
    SKTGrid grid;
    grid.setSpacing(10);
    grid.setConstraining(true);
    view->setGrid(&grid);
    // The first three points lie on the first shape and the last on the second, so the snapping
    // has to work from the bounds of the whole selection and not from the grabbed shape or the
    // mouse.
    const QPointF grabs[] = {{20, 35}, {40, 50}, {66, 60}, {170, 45}};
    const QPointF moves[] = {{3, 3}, {26, -11}, {-8, 44}};
    for (const QPointF& grab : grabs) {
        for (const QPointF& by : moves) {
            SCOPED_TRACE(testing::Message()
                         << "grab " << grab.x() << "," << grab.y() << " by " << by.x() << "," << by.y());
            // The joint origin (13, 27) is off the lattice on both axes. A plain move by (3, 3)
            // would leave it at (16, 30) and fail on x.
            a->setBounds(QRectF(13, 27, 60, 40));
            b->setBounds(QRectF(120, 30, 60, 40));
            view->changeSelectionIndexes({0, 1});
            drag(grab, grab + by);
            const QPointF origin = SKTGraphic::boundsOfGraphics({a, b}).topLeft();
            EXPECT_EQ(std::fmod(origin.x(), 10.0), 0.0) << origin.x();
            EXPECT_EQ(std::fmod(origin.y(), 10.0), 0.0) << origin.y();
            EXPECT_EQ(b->bounds().topLeft() - a->bounds().topLeft(), QPointF(107, 3)) << "they move as one";
        }
    }
    // The grid is a local variable and the view outlives it, so the view must let go of the
    // pointer before the test returns.
    view->setGrid(nullptr);
}

TEST_F(CanvasMouseTest, DraggingOneMemberOfAGroupMovesTheGroupButSelectsOnlyTheMember)
{
    auto first = addText(QStringLiteral("first"), QRectF(200, 150, 50, 30), 5);
    auto second = addText(QStringLiteral("second"), QRectF(300, 150, 50, 30), 5);
    auto other = addText(QStringLiteral("other"), QRectF(200, 250, 50, 30), 6);
    auto loose = addText(QStringLiteral("loose"), QRectF(300, 250, 50, 30));

    // The fixture's shapes take indexes 0 to 2, so the box grabbed here is 3. Its partner at 4
    // follows through group 5 without becoming selected.
    drag(QPointF(210, 160), QPointF(220, 170));

    EXPECT_EQ(first->bounds().topLeft(), QPointF(210, 160));
    EXPECT_EQ(second->bounds().topLeft(), QPointF(310, 160));
    EXPECT_EQ(other->bounds().topLeft(), QPointF(200, 250));
    EXPECT_EQ(loose->bounds().topLeft(), QPointF(300, 250));
    EXPECT_EQ(selected(), IndexSet({3}));
}

TEST_F(CanvasMouseTest, ShiftClickTogglesAndOnlyAStillSelectedGraphicIsDragged)
{
    view->changeSelectionIndexes({0});

    // The press adds the second shape to the selection before the drag begins, so both shapes move
    // by (10, 10).
    drag(QPointF(130, 30), QPointF(140, 40), Qt::ShiftModifier);
    EXPECT_EQ(selected(), IndexSet({0, 1}));
    EXPECT_EQ(a->bounds().topLeft(), QPointF(30, 30)) << "an added graphic drags the whole selection";
    EXPECT_EQ(b->bounds().topLeft(), QPointF(130, 30));

    // The first shape now starts at (30, 30), so this press hits it and takes it out of the
    // selection. The 20 points of movement that follow must then move neither shape.
    drag(QPointF(40, 40), QPointF(60, 60), Qt::ShiftModifier);
    EXPECT_EQ(selected(), IndexSet({1}));
    EXPECT_EQ(a->bounds().topLeft(), QPointF(30, 30)) << "a deselected graphic is not dragged";
    EXPECT_EQ(b->bounds().topLeft(), QPointF(130, 30));
}

TEST_F(CanvasMouseTest, AClickOnAnotherGraphicSelectsItAloneAndAClickOnNothingClearsTheSelection)
{
    view->changeSelectionIndexes({0, 1});
    // The view takes the first click of an inactive window only while nothing is selected, as the
    // last check of this test shows; here two shapes are selected.
    EXPECT_FALSE(view->acceptsFirstMouse()) << "a click into the inactive window only activates it";
    press(QPointF(30, 130));
    release(QPointF(30, 130));
    EXPECT_EQ(selected(), IndexSet({2}));
    press(QPointF(300, 250));
    release(QPointF(300, 250));
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(view->marqueeSelectionBounds().isNull());
    EXPECT_TRUE(view->acceptsFirstMouse());
}

TEST_F(CanvasMouseTest, TheFrontmostGraphicIsHitAndOnlySelectedGraphicsOfferHandles)
{
    // Added last with the same bounds as the first shape. The hit still goes to index 0, so a
    // lower index lies further in front.
    auto behind = addShape(QStringLiteral("behind"), QRectF(20, 20, 60, 40));
    int index = -1;
    bool isSelected = true;
    int handle = -1;
    EXPECT_EQ(view->graphicUnderPoint(QPointF(30, 30), &index, &isSelected, &handle), a);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(isSelected);
    // 0 stands for a hit on the body of the graphic rather than on one of its handles.
    EXPECT_EQ(handle, 0);
    EXPECT_FALSE(view->graphicUnderPoint(QPointF(300, 250), &index)) << "nothing there";
    EXPECT_EQ(index, 0) << "the out arguments are left alone without a result";

    // Just outside the bottom right corner, on its handle.
    const QPointF corner = a->bounds().bottomRight() + QPointF(1, 1);
    EXPECT_FALSE(view->graphicUnderPoint(corner)) << "an unselected graphic has no handles";
    view->changeSelectionIndexes({0});
    EXPECT_EQ(view->graphicUnderPoint(corner, &index, &isSelected, &handle), a);
    EXPECT_TRUE(isSelected);
    // Handle 8 is the bottom right one. The point is 1 point outside the bounds, so it was the
    // handle and not the body that was hit.
    EXPECT_EQ(handle, 8);
    Q_UNUSED(behind);
}

TEST_F(CanvasMouseTest, AMarqueeSelectsWhatItTouchesWhicheverWayItIsDrawnButNeverFormOptions)
{
    // The two form options and the unselectable shape lie wholly inside the marquee, so their
    // absence from the result cannot come from a missed overlap.
    auto radio = addShape(QStringLiteral("radio"), QRectF(100, 80, 10, 10));
    radio->setFormType(QStringLiteral("radio"));
    auto checkbox = addShape(QStringLiteral("checkbox"), QRectF(120, 80, 10, 10));
    checkbox->setFormType(QStringLiteral("checkbox"));
    auto locked = addShape(QStringLiteral("unselectable"), QRectF(140, 80, 10, 10));
    locked->setSelectable(false);
    // Spans x 70 to 160 and y 5 to 90. It covers just the right edge of the first shape and the
    // left part of the second, so touching is enough; the third begins at y 120 and stays out.
    const QRectF marquee(70, 5, 90, 85);
    const QPair<QPointF, QPointF> ways[] = {{marquee.topLeft(), marquee.bottomRight()},
                                            {marquee.bottomRight(), marquee.topLeft()},
                                            {marquee.topRight(), marquee.bottomLeft()},
                                            {marquee.bottomLeft(), marquee.topRight()}};
    for (const auto& [from, to] : ways) {
        // Starts from a shape the marquee does not reach, which shows that a marquee without Shift
        // replaces the selection instead of adding to it.
        view->changeSelectionIndexes({2});
        press(from);
        dragTo(to);
        EXPECT_EQ(view->marqueeSelectionBounds(), marquee);
        release(to);
        EXPECT_EQ(selected(), IndexSet({0, 1}));
        EXPECT_TRUE(view->marqueeSelectionBounds().isNull());
    }

    view->changeSelectionIndexes({0});
    drag(QPointF(105, 85), QPointF(105, 85));
    EXPECT_TRUE(selected().empty()) << "a click on an option is a click on empty space";
}

TEST_F(CanvasMouseTest, AShiftMarqueeTogglesWhatItTouchesAgainstTheSelectionAtThePress)
{
    view->changeSelectionIndexes({0, 2});
    // The rectangle from (10, 10) to (100, 100) touches the first shape, which was selected and so
    // drops out. The third, from y 120 on, is not touched and stays.
    drag(QPointF(100, 100), QPointF(10, 10), Qt::ShiftModifier);
    EXPECT_EQ(selected(), IndexSet({2}));
    // Now x runs from 100 to 150 and reaches the second shape, which was not selected and so comes
    // in beside the third.
    drag(QPointF(100, 100), QPointF(150, 10), Qt::ShiftModifier);
    EXPECT_EQ(selected(), IndexSet({1, 2}));
}

TEST_F(CanvasMouseTest, AResizeByAHandleIsOneResizeStepEvenWithoutMovement)
{
    view->changeSelectionIndexes({0});
    endOfEvent();
    // The handle is grabbed 1 point outside the corner (80, 60). The corner goes to the mouse at
    // (81, 61) on release, hence 61 by 41 and an undo step without any movement.
    const QPointF handle = a->bounds().bottomRight() + QPointF(1, 1);
    press(handle);
    release(handle);
    endOfEvent();
    EXPECT_EQ(a->bounds(), QRectF(20, 20, 61, 41)) << "the release point is where the handle went";
    ASSERT_EQ(undoStack().count(), 1);
    EXPECT_EQ(undoStack().undoText(), QStringLiteral("Resize"));
    EXPECT_EQ(selected(), IndexSet({0}));

    SKTGrid grid;
    grid.setSpacing(10);
    grid.setConstraining(true);
    view->setGrid(&grid);
    // The corner is at (81, 61) by now, so this again grabs the bottom right handle 1 point
    // outside.
    press(QPointF(82, 62));
    dragTo(QPointF(120, 100));
    endOfEvent();
    // The corner snaps to the nearest grid point: 133 goes down to 130 and 116 up to 120, which
    // from the origin (20, 20) gives 110 by 100.
    dragTo(QPointF(133, 116));
    release(QPointF(133, 116));
    endOfEvent();
    EXPECT_EQ(a->bounds(), QRectF(20, 20, 110, 100)) << "the handle snaps to the grid";
    ASSERT_EQ(undoStack().count(), 2);
    EXPECT_EQ(undoStack().undoText(), QStringLiteral("Resize"));
    view->setGrid(nullptr);
}

TEST_F(CanvasMouseTest, ADragMoveGrowsThePasteCascadeStepByTheDistanceDragged)
{
    view->setPasteCascadeDelta(QPointF(10, 10));
    drag(QPointF(30, 30), QPointF(60, 70));
    // The drag went by (30, 40), which is added to the (10, 10) set before.
    EXPECT_EQ(view->pasteCascadeDelta(), QPointF(40, 50));
    EXPECT_EQ(view->lastTouchPoint(), QPointF(60, 70));
}

TEST_F(CanvasMouseTest, AContextClickSetsTheTouchPointBeforeTheMenuOpens)
{
    QMenu menu;
    menu.addAction(QStringLiteral("command"));
    QPointF seenByMenu;
    // The touch point is copied at the moment the menu announces itself. Reading it after the
    // event alone would not tell whether a command in the menu could already rely on it.
    QObject::connect(&menu, &QMenu::aboutToShow, [&] { seenByMenu = view->lastTouchPoint(); });
    view->setMenu(&menu);
    QContextMenuEvent click(QContextMenuEvent::Mouse, pixel(QPointF(150, 110)),
                            view->mapToGlobal(pixel({150, 110})));
    QCoreApplication::sendEvent(view.get(), &click);
    EXPECT_EQ(view->lastTouchPoint(), QPointF(150, 110));
    EXPECT_EQ(seenByMenu, QPointF(150, 110));
    menu.close();
}

TEST_F(CanvasMouseTest, TheRulersEchoTheMovingSelectionUntilTheRelease)
{
    SKTZoomingScrollView scrollView;
    scrollView.resize(300, 200);
    scrollView.setGraphicView(view.get());
    scrollView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scrollView));
    scrollView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scrollView));
    view->setCanvasScale(1.0);

    press(QPointF(30, 30));
    dragTo(QPointF(50, 40));
    // The shape began at (20, 20) and was dragged by (20, 10); the echo follows it during the
    // drag, before the release.
    EXPECT_EQ(view->rulerEchoedBounds(), QRectF(40, 30, 60, 40));
    EXPECT_EQ(scrollView.horizontalRuler()->echoPositions().size(), 3);
    release(QPointF(50, 40));
    EXPECT_TRUE(view->rulerEchoedBounds().isNull());
    EXPECT_TRUE(scrollView.horizontalRuler()->echoPositions().isEmpty());

    scrollView.horizontalRuler()->hide();
    scrollView.verticalRuler()->hide();
    // The shape now lies at (40, 30), so this point is on it and a real move takes place, only
    // without rulers to show it.
    press(QPointF(50, 40));
    dragTo(QPointF(60, 40));
    EXPECT_TRUE(view->rulerEchoedBounds().isNull()) << "hidden rulers echo nothing";
    release(QPointF(60, 40));

    // A drag beyond the visible part scrolls the canvas along.
    view->changeSelectionIndexes({});
    // The press is on empty canvas, so this drag draws a marquee. Its end lies outside the 300 by
    // 200 scroll view, which makes the canvas scroll.
    press(QPointF(100, 100));
    dragTo(QPointF(390, 290));
    EXPECT_GT(scrollView.verticalScrollBar()->value(), 0);
    release(QPointF(390, 290));
    // A scroll area deletes its widget when it is destroyed, but the view belongs to the fixture's
    // smart pointer. Taking it out first prevents a second deletion.
    scrollView.takeWidget();
}

// The page's window as far as saving asks it: the canvas pictures and touch point come from the canvas.
class CanvasWindow : public DocumentWindow {
public:
    explicit CanvasWindow(SKTGraphicView& view)
        : m_view(view)
    {}

    void hideAllDocPanels() override {}
    void deSelectAllObjects() override {}
    QBrush getDocumentColor() const override { return m_view.pageColor(); }
    QImage renderCanvas(const QRectF& rect) override { return m_view.grab(rect.toRect()).toImage(); }
    QImage findCurrentlySelectedVelkButtonImage(const QString&) override { return {}; }
    QString grabNextImageName() const override { return QStringLiteral("image1"); }
    QPointF grabLastTouchPoint() const override { return m_view.lastTouchPoint(); }

private:
    // Not owned: the view has to live at least as long as the window.
    SKTGraphicView& m_view;
};

// Needs more than the pointer tests do: an editor factory for double clicks, and folders, names
// and a window so that the document can really be saved.
class CanvasTextEditingTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        TextEditingViewFactory::install();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("HTML Velk Pro");
        profile.documentExtension = QStringLiteral("velk");
        profile.screenshotSize = 100;
        // Chopping two characters takes the "/x" off again and leaves the path of the folder
        // itself, without a separator at its end.
        profile.workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        profile.tempSaveFolder = QDir(profile.workingFolderPath).filePath(QStringLiteral("tempSave000000"));
        document.canvasState() = PageCanvasState::ofLaunchProfile();
        document.setTempSavePathLocal(pathInHome(QStringLiteral("work/page/x")).chopped(2));
        document.setPageFileExtension(QStringLiteral("html"));
        // The factory must be in place before makeWindowControllers runs. It captures the fixture
        // and creates windows that refer to its view.
        SKTDocument::setWindowControllerFactory(
            [this](SKTDocument&) { return std::make_unique<CanvasWindow>(*view); });
        document.makeWindowControllers();
    }
    void TearDown() override
    {
        // Both factories are set through static calls and so would outlast the test. The one for
        // windows captured this fixture, so it is cleared before the base class tears down.
        SKTDocument::setWindowControllerFactory({});
        TextEditorFactory::setCurrent(nullptr);
        CanvasInputTest::TearDown();
    }

    // The page file inside the saved page document.
    QString savedPage()
    {
        const QString location = pathInHome(QStringLiteral("documents/home.velk"));
        // On a failed save, open or unzip the result is an empty string, so a caller looking for
        // its text in the page fails rather than passing by accident.
        if (!document.saveThisPage(location, 0))
            return {};
        // The folder vanishes with this variable, so the page is read into a string before the
        // function returns.
        QTemporaryDir unpacked;
        ZipArchive zip;
        if (!zip.openZip(location) || zip.unzip(unpacked.path()) < 0)
            return {};
        return PageText::read(QDir(unpacked.path()).filePath(QStringLiteral("home.html")));
    }
};

TEST_F(CanvasTextEditingTest, ADoubleClickEditsATextBoxInPlaceAndAClickElsewhereKeepsTheText)
{
    auto text = addText(QStringLiteral("Hello"), QRectF(40, 40, 200, 60));
    auto picture = addShape(QStringLiteral("picture"), QRectF(40, 150, 80, 80));
    view->changeSelectionIndexes({1});

    doubleClick(QPointF(60, 60));
    ASSERT_EQ(view->editingGraphic(), text);
    EXPECT_EQ(selected(), IndexSet({0})) << "the first click of the two selected it, the second did not";
    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->hasFocus());

    // Moving to the end makes the typed words follow the old ones. Typing straight away would
    // replace the text, as the case typed after a save in the next test shows.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral(" world"));
    press(QPointF(300, 250));
    release(QPointF(300, 250));

    EXPECT_FALSE(view->editingGraphic());
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(text->textString(), QStringLiteral("Hello world"));
    EXPECT_TRUE(savedPage().contains(QStringLiteral("Hello world")));

    doubleClick(QPointF(60, 160));
    EXPECT_FALSE(view->editingGraphic()) << "a graphic without an editor is not edited";
    EXPECT_EQ(selected(), IndexSet({1}));
    Q_UNUSED(picture);
}

TEST_F(CanvasTextEditingTest, WhatTheEditorChangesIsAnEditOfThePageAtOnceAndOneUndoStep)
{
    auto text = addText(QStringLiteral("Hello"), QRectF(40, 40, 200, 60));
    struct Case {
        const char* name;
        std::function<void(TextEditingView&)> edit;
        QString result;
    };
    const Case cases[] = {
        {"typed",
         [](TextEditingView& editor) {
             editor.moveCursor(QTextCursor::End);
             QTest::keyClicks(&editor, QStringLiteral(" world"));
         },
         QStringLiteral("Hello world")},
        {"pasted",
         [](TextEditingView& editor) {
             QApplication::clipboard()->setText(QStringLiteral("Pasted"));
             editor.paste();
         },
         QStringLiteral("Pasted")},
        {"typed again after a save",
         [this](TextEditingView& editor) {
             // No cursor movement here, so the first letters replace "Hello". Clearing the edited
             // flag then stands for a save with the editor still open: further typing must set the
             // flag again, and the whole session must still be one undo step.
             QTest::keyClicks(&editor, QStringLiteral("Saved"));
             document.setDocumentEdited(false);
             QTest::keyClicks(&editor, QStringLiteral(" then more"));
         },
         QStringLiteral("Saved then more")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The redo at the end of the previous pass left the changed text behind. Putting "Hello"
        // back and then forgetting the undo steps gives each case the same start.
        text->setUndoContents(QStringLiteral("Hello"));
        forgetUndo();
        document.setDocumentEdited(false);
        doubleClick(QPointF(60, 60));
        auto* editor = qobject_cast<TextEditingView*>(view->editingView());
        ASSERT_TRUE(editor);
        EXPECT_FALSE(document.isDocumentEdited()) << "opening the editor changes nothing";

        test.edit(*editor);
        EXPECT_TRUE(document.isDocumentEdited()) << "while the editor is open";
        // A click on empty canvas ends the editing, and this is when the text reaches the graphic
        // and the undo stack.
        press(QPointF(300, 250));
        release(QPointF(300, 250));
        endOfEvent();
        ASSERT_FALSE(view->editingGraphic());
        EXPECT_EQ(text->textString(), test.result);
        EXPECT_TRUE(document.isDocumentEdited());
        ASSERT_EQ(undoStack().count(), 1);
        EXPECT_EQ(undoStack().undoText(), QStringLiteral("Change of Text"));
        view->undo();
        EXPECT_EQ(text->textString(), QStringLiteral("Hello"));
        view->redo();
        EXPECT_EQ(text->textString(), test.result);
    }
}

TEST_F(CanvasTextEditingTest, AnEditorOpenedAndClosedWithoutAChangeLeavesThePageAsItWas)
{
    addText(QStringLiteral("Hello"), QRectF(40, 40, 200, 60));
    forgetUndo();
    document.setDocumentEdited(false);
    doubleClick(QPointF(60, 60));
    ASSERT_TRUE(view->editingView());
    // Closing the editor must not write the text back as a change, or just looking at a text box
    // would mark the page as edited.
    press(QPointF(300, 250));
    release(QPointF(300, 250));
    endOfEvent();
    EXPECT_FALSE(view->editingGraphic());
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_EQ(undoStack().count(), 0);
}

namespace {

// The smallest rectangle holding the dark pixels (the glyphs) of the area.
QRect inkBounds(const QImage& picture, const QRect& area)
{
    // Starts empty and grows by single pixels. It stays empty when the area holds no dark pixel or
    // lies outside the picture, which callers check with isEmpty.
    QRect ink;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparisons; the limits cut the area to the picture.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), picture.height() - 1); ++y) {
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), picture.width() - 1); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 128 && qGray(pixel) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST_F(CanvasTextEditingTest, TheEditorOpensOverItsTextAtTheCanvasZoomAndTakesClicksThere)
{
    auto text = addText(QStringLiteral("Zoomed words"), QRectF(150, 120, 200, 60));
    text->setOpacity(1.0);
    text->setFontColor(Qt::black);
    text->refreshStyle();
    // How far the drawn glyphs stand right of the editor's at 100 %, in points.
    std::optional<int> glyphOffset;
    // 1.0 has to come first: that pass sets the offset which the others are measured against.
    for (const double scale : {1.0, 0.5, 0.75, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "zoom " << scale);
        view->setCanvasScale(scale);
        // With nothing selected no handles are drawn, whose pixels could otherwise count as ink.
        view->changeSelectionIndexes({});
        settle();
        const QTransform toPixels = view->canvasTransform();
        const QRect area = toPixels.mapRect(text->bounds()).toAlignedRect();
        const QRect drawn = inkBounds(grabbed(), area);
        ASSERT_FALSE(drawn.isEmpty());

        doubleClick(text->bounds().center());
        auto* editor = qobject_cast<TextEditingView*>(view->editingView());
        ASSERT_TRUE(editor);
        // The corner is rounded outward to whole pixels just as the editor's geometry must be, so
        // it can be compared exactly; sizes get a small tolerance.
        EXPECT_EQ(editor->geometry().topLeft(),
                  toPixels.mapRect(text->contentRect()).toAlignedRect().topLeft());
        EXPECT_NEAR(editor->width(), text->contentRect().width() * scale, 1);
        // The editor shows the text's own glyphs at the zoom; without its focus it shows no insertion point.
        editor->moveCursor(QTextCursor::End);
        view->setFocus();
        settle();
        const QRect shown = inkBounds(grabbed(), area);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_NEAR(shown.top(), drawn.top(), 2);
        EXPECT_NEAR(shown.height(), drawn.height(), 2);
        EXPECT_NEAR(shown.width(), drawn.width(), 3);
        if (!glyphOffset)
            glyphOffset = drawn.left() - shown.left();
        // The offset is kept in points and grows with the zoom: 4 at 100 % would be 2 pixels at
        // 0.5 and 8 at 2.0.
        EXPECT_NEAR(drawn.left() - shown.left(), *glyphOffset * scale, 2);

        // A click between the two words puts the insertion point there.
        const QTextLayout& layout = *editor->document()->firstBlock().layout();
        const QTextLine line = layout.lineAt(0);
        // "Zoomed" has six letters, so position 6 is in front of the space. The layout measures in
        // unzoomed points, and the multiplication below turns the place into viewport pixels.
        const QPointF between = layout.position() + QPointF(line.cursorToX(6), line.y() + line.height() / 2);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, (between * scale).toPoint());
        EXPECT_EQ(editor->textCursor().position(), 6);
        // The next pass takes its first picture of the text as the canvas draws it, so no editor
        // may be left open over it.
        view->stopEditing();
    }
}

} // namespace
