/*
 * Drives the canvas of an open window through its zoom, size, ruler, column and rotation controls,
 * and checks what the window, its document and the shared settings hold afterwards. A zoom or
 * ruler choice travels from the control to the window and on to the shared profile or user
 * defaults, from which the next window opened takes it, so the order of opening and choosing
 * matters. Size presets stay in the view, while mail presets are also recorded in the document.
 * The print fixture adds a sheet catalogue and a known resolution, and clears the shared state
 * again when a test ends.
 */
#include "WindowTestSupport.h"

#include "canvas/view/CanvasRuler.h"
#include "platform/RulerUnits.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

class CanvasSizingTest : public WindowTest {
protected:
    // Read back from the view and not from the document, since some cases need the two to differ.
    QSizeF canvas(const SKTWindowController& window) const { return window.graphicView()->canvasSize(); }
};

TEST_F(CanvasSizingTest, ChoosingAZoomStepScalesTheCanvasAndShowsLessOfThePage)
{
    SKTWindowController& window = openWindow();
    QComboBox* popUp = child<QComboBox>(window, "factorPopUpButton");
    // The count must hold before the lookups by text below, because findText gives -1 for a
    // missing step.
    ASSERT_EQ(popUp->count(), 26);
    EXPECT_EQ(popUp->currentText(), QStringLiteral("100%"));
    // The pop-up opens the horizontal scroller's row; the scroller follows it.
    const SKTZoomingScrollView& scrollView = *window.zoomingScrollView();
    const QScrollBar& scroller = *scrollView.horizontalScrollBar();
    ASSERT_TRUE(scroller.isVisible());
    const QRect popUpFrame(popUp->mapTo(&scrollView, QPoint()), popUp->size());
    const QRect scrollerFrame(scroller.mapTo(&scrollView, QPoint()), scroller.size());
    EXPECT_LE(popUpFrame.right(), scrollerFrame.left());
    EXPECT_LT(popUpFrame.left(), scrollerFrame.left());
    EXPECT_GT(scrollerFrame.width(), popUpFrame.width());

    const int step = popUp->findText(QStringLiteral("125%"));
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal is
    // emitted by hand to stand for the pick.
    Q_EMIT popUp->activated(step);
    EXPECT_EQ(window.zoomFactor(), 1.25);
    EXPECT_EQ(window.graphicView()->canvasScale(), 1.25);
    // The document and the profile hold the scale in single precision. 1.25 is exact in both float
    // and double, so plain equality works here.
    EXPECT_EQ(window.document()->handleScale(), 1.25f);
    EXPECT_EQ(DataCentre::profile().canvasScale, 1.25f) << "the next new window opens at the zoom chosen";
    const QSize port = scrollView.viewport()->size();
    // The clip bounds are in canvas units, not pixels: a viewport 1000 pixels wide shows 800 units
    // at 1.25.
    EXPECT_EQ(scrollView.clipBoundsSize(), QSizeF(port) / 1.25);
    // The view itself grows with the zoom: 1000 units times 1.25 is 1250 pixels.
    EXPECT_EQ(window.graphicView()->width(), 1250);
}

TEST_F(CanvasSizingTest, TheZoomKeysStepWithinTheTwentySixSteps)
{
    SKTWindowController& window = openWindow();
    SKTZoomingScrollView& scrollView = *window.zoomingScrollView();
    QComboBox& popUp = *scrollView.factorPopUpButton();
    constexpr Qt::KeyboardModifiers command = Qt::ControlModifier;
    // The last field is what performKeyEquivalent must return. At either end of the list, 600%
    // going up and 5% going down, the key has no step to go to and must be reported as not
    // handled.
    const struct {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
        bool handled;
    } cases[] = {
        {"100%", Qt::Key_Equal, command, "125%", true},
        {"100%", Qt::Key_Minus, command, "90%", true},
        {"600%", Qt::Key_Equal, command, "600%", false},
        {"5%", Qt::Key_Minus, command, "5%", false},
        {"100%", Qt::Key_A, command, "100%", false},
        // Typed without the command key, as the words of a selected table's cell are: no zoom.
        {"100%", Qt::Key_Minus, Qt::NoModifier, "100%", false},
        {"100%", Qt::Key_Equal, Qt::NoModifier, "100%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        const QString from = QString::fromLatin1(c.from);
        // The factor comes from the pop-up's own item data, so a row starts from the very value
        // that step carries and not from one parsed out of its label.
        scrollView.updateScale(from, popUp.itemData(popUp.findText(from)).toDouble());
        const double before = window.zoomFactor();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(scrollView.performKeyEquivalent(&press), c.handled);
        EXPECT_EQ(popUp.currentText(), QString::fromLatin1(c.to));
        // An unhandled key must leave the factor exactly as it was; the label alone could hide a
        // small drift.
        if (!c.handled) {
            EXPECT_EQ(window.zoomFactor(), before);
        }
    }
    // Back to a known start, then the same shortcut as a real key event to the scroll view, which
    // shows that the widget passes its key presses on to the zoom handling.
    scrollView.updateScale(QStringLiteral("100%"), 1.0);
    QTest::keyClick(&scrollView, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window.zoomFactor(), 1.25);
}

TEST_F(CanvasSizingTest, AScaleBetweenTheStepsShowsTheNearestStepAndTheKeysStepOnFromIt)
{
    // The responsive designer's canvas scale, which as a double is no step's single-precision factor.
    DataCentre::mutableProfile().canvasScale = 0.6f;
    // Opened after the profile is changed, since a window takes its first zoom from there.
    SKTWindowController& window = openWindow();
    SKTZoomingScrollView& scrollView = *window.zoomingScrollView();
    QComboBox& popUp = *scrollView.factorPopUpButton();
    EXPECT_EQ(popUp.currentText(), QStringLiteral("60%"));
    // 0.6f widened to double is about 0.60000002, so this equality fails if the stored float is
    // merely widened.
    EXPECT_EQ(window.zoomFactor(), 0.6);

    QTest::keyClick(&scrollView, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(popUp.currentText(), QStringLiteral("65%"));
    // A tolerance, because the 65% step's own factor may be single precision: 0.65f differs from
    // 0.65 by about 0.00000002.
    EXPECT_NEAR(window.zoomFactor(), 0.65, 1e-6);
    // Two steps down from 65% pass 60% and end at 55%, so the keys step from the entry shown and
    // not from the scale the window opened with.
    QTest::keyClick(&scrollView, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&scrollView, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(popUp.currentText(), QStringLiteral("55%"));

    // A factor of no step, as a label sheet sets it, shows the step nearest it.
    scrollView.updateScale(QStringLiteral("47%"), 0.47);
    // 47 lies two points from 45, so the pop-up shows 45% while the factor stays 0.47. The text
    // shown is thus not a source for the exact zoom.
    EXPECT_EQ(popUp.currentText(), QStringLiteral("45%"));
    EXPECT_EQ(window.zoomFactor(), 0.47);
}

TEST_F(CanvasSizingTest, TheChosenZoomIsTheOneTheNextNewWindowOpensAt)
{
    // Opened before the choice is made, to show that a choice in one window doesn't reach another
    // that is already open.
    SKTWindowController& before = openWindow();
    SKTWindowController& chosen = openWindow();
    QComboBox* popUp = child<QComboBox>(chosen, "factorPopUpButton");
    Q_EMIT popUp->activated(popUp->findText(QStringLiteral("150%")));
    EXPECT_EQ(chosen.zoomFactor(), 1.5);

    // Must be opened after the choice: the new zoom reaches it through the shared profile.
    SKTWindowController& next = openWindow();
    EXPECT_EQ(next.zoomFactor(), 1.5);
    EXPECT_EQ(next.graphicView()->canvasScale(), 1.5);
    EXPECT_EQ(child<QComboBox>(next, "factorPopUpButton")->currentText(), QStringLiteral("150%"));
    EXPECT_EQ(before.zoomFactor(), 1.0) << "a window already open keeps its zoom";
    EXPECT_EQ(before.graphicView()->canvasScale(), 1.0);
    EXPECT_EQ(before.document()->handleScale(), 1.0f);
}

TEST_F(CanvasSizingTest, TheCanvasSizeControlChoosesAPresetWithoutChangingThePage)
{
    SKTWindowController& window = openWindow();
    SegmentedControl* control = window.canvasSizeToolbarItem();
    const struct {
        int segment;
        QSizeF size;
    } cases[] = {{0, {450, 5000}}, {1, {1250, 10000}}, {2, {2500, 50000}}};
    for (const auto& c : cases) {
        // setCanvasSize takes no argument and goes by the control's selected segment, so the
        // segment has to be set first.
        control->setSelectedSegment(c.segment);
        window.setCanvasSize();
        EXPECT_EQ(canvas(window), c.size) << c.segment;
    }
    // The preset changes what the view shows. The document's size and the profile's width keep
    // their defaults even after the largest preset.
    EXPECT_EQ(window.document()->canvasSize(), QSizeF(kCanvasWidth, kCanvasHeight));
    EXPECT_EQ(DataCentre::profile().canvasWidth, kCanvasWidth);
}

TEST_F(CanvasSizingTest, MailPresetsSetTheWidthAndTheTypeThePageRecords)
{
    SKTWindowController& window = openWindow();
    SegmentedControl mail({"Standard", "Extra Wide", "Flex"});
    // Segments 1 and 2 have the same width, 900, so the recorded type is what tells them apart.
    const struct {
        int segment;
        int width;
        const char* type;
    } cases[] = {{0, 700, "Standard"}, {1, 900, "Extra Wide"}, {2, 900, "Flex"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        mail.setSelectedSegment(c.segment);
        window.setMailCanvasSize(mail);
        const PageCanvasState& state = window.document()->canvasState();
        EXPECT_EQ(state.canvasWidth, c.width);
        EXPECT_EQ(state.mailCanvasType, QString::fromLatin1(c.type));
        EXPECT_EQ(canvas(window), QSizeF(c.width, kCanvasHeight));
        // As a reloaded page does.
        window.setConfirmedCanvasSize(10, 10);
        window.adjustCanvasSizeType();
        EXPECT_EQ(canvas(window), QSizeF(c.width, kCanvasHeight));
    }
    // With no segment selected (-1) the call must leave the page's type alone, here the Flex of
    // the last row.
    mail.setSelectedSegment(-1);
    window.setMailCanvasSize(mail);
    EXPECT_EQ(window.document()->canvasState().mailCanvasType, QStringLiteral("Flex"));
}

TEST_F(CanvasSizingTest, AFixedSizeCountsOnlyWhenItIsWhole)
{
    SKTWindowController& window = openWindow();
    SKTDocument& document = *window.document();
    // The fixed size applies with the flag at 1 and both sides above zero; otherwise the default
    // canvas is shown. The last row keeps a full 640 by 480, so there the flag alone decides.
    const struct {
        int flag, width, height;
        QSizeF shown;
    } cases[] = {
        {1, 640, 480, {640, 480}},
        {1, 0, 480, {kCanvasWidth, kCanvasHeight}},
        {1, 640, 0, {kCanvasWidth, kCanvasHeight}},
        {0, 640, 480, {kCanvasWidth, kCanvasHeight}},
    };
    for (const auto& c : cases) {
        document.setDocSpecificFixedCanvasFlag(c.flag);
        document.setDocSpecificPageWidth(c.width);
        document.setDocSpecificPageHeight(c.height);
        window.resetCanvasSize();
        EXPECT_EQ(canvas(window), c.shown) << c.flag << " " << c.width << " " << c.height;
    }
}

TEST_F(CanvasSizingTest, TheCanvasFollowsTheDocumentsCanvasSize)
{
    SKTWindowController& window = openWindow();
    EXPECT_EQ(canvas(window), QSizeF(kCanvasWidth, kCanvasHeight));
    // The width is written straight into the state, and the canvas is read after setPrintInfo, the
    // step this test relies on to bring the view up to date. The height keeps its default.
    window.document()->canvasState().canvasWidth = 300;
    window.document()->setPrintInfo(std::nullopt);
    EXPECT_EQ(canvas(window), QSizeF(300, kCanvasHeight));
}

TEST_F(CanvasSizingTest, TheRulerUnitIsTheNextWindowsToo)
{
    SKTWindowController& window = openWindow();
    window.updateRulers_centimeters();
    EXPECT_EQ(window.zoomingScrollView()->horizontalRuler()->measurementUnits(),
              QStringLiteral("Centimeters"));
    EXPECT_EQ(window.zoomingScrollView()->verticalRuler()->measurementUnits(), QStringLiteral("Centimeters"));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("RulerUnits")),
              QStringLiteral("Centimeters"));

    // Opened after the choice, so its rulers must come up in the unit stored in the user defaults.
    SKTWindowController& next = openWindow();
    EXPECT_EQ(next.zoomingScrollView()->verticalRuler()->measurementUnits(), QStringLiteral("Centimeters"));
    next.updateRulers_inches();
    EXPECT_EQ(next.zoomingScrollView()->horizontalRuler()->measurementUnits(), QStringLiteral("Inches"));
    next.updateRulers_points();
    // The stored unit is the last one chosen, in whichever window: points has replaced
    // centimeters.
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("RulerUnits")), QStringLiteral("Points"));
}

TEST_F(CanvasSizingTest, AColumnChoiceIsStoredAndRebuildsThePageIconsUnfiltered)
{
    SKTWindowController& window = openWindow();
    window.searchField()->setText(QStringLiteral("about"));
    // The spy is made after the search text is set, so it counts just the rebuild that the column
    // choice causes.
    QSignalSpy rebuilt(&window, &SKTWindowController::pageIconsPlaced);
    window.view2Column();
    EXPECT_EQ(UserDefaults::standard().integerForKey(QStringLiteral("numOfColumnListings")), 2);
    ASSERT_EQ(rebuilt.count(), 1);
    // The signal's first argument is the filter. It must be empty although the search field still
    // holds a word.
    EXPECT_EQ(rebuilt.first().first().toString(), QString());
    window.view3Column();
    EXPECT_EQ(UserDefaults::standard().integerForKey(QStringLiteral("numOfColumnListings")), 3);
}

class PrintCanvasTest : public CanvasSizingTest {
protected:
    void SetUp() override
    {
        CanvasSizingTest::SetUp();
        DataCentre::loadPrintLabels();
        // Must equal the 144 that sheetCanvas passes, or the window and the expected size would be
        // worked out at different resolutions.
        DataCentre::mutableProfile().printPointsPerInch = 144.0f;
    }
    void TearDown() override
    {
        // The catalogue and the ruler units are static and would carry over into later tests.
        DataCentre::printSheetCatalogue().clear();
        RulerUnits::reset();
        CanvasSizingTest::TearDown();
    }

    // The expected size comes from the program's own conversion. These tests therefore check that
    // the window picks the right sheet and rotation, not the arithmetic.
    static QSizeF sheetCanvas(const std::shared_ptr<const LabelHelper>& sheet, int rotation)
    {
        const PrintCanvas c = DataCentre::printCanvasOfSheet(*sheet, rotation, 144.0f);
        return QSizeF(c.canvasWidth, c.canvasHeight);
    }
};

TEST_F(PrintCanvasTest, TurningThePageTurnsTheCanvasOfItsSheet)
{
    const QString description = QStringLiteral("Label - 6 Per Letter Sheet");
    const auto sheet = DataCentre::grabLabelHelper(description);
    ASSERT_TRUE(sheet);
    SKTWindowController& window = openWindow();
    window.document()->canvasState().selectedPrintSheet = description;

    window.rotateCanvas90Right();
    EXPECT_EQ(window.document()->canvasState().canvasRotation, 90);
    EXPECT_EQ(canvas(window), sheetCanvas(sheet, 90));
    // Guards the check above: if both rotations gave the same size, a rotation that was ignored
    // would pass.
    EXPECT_NE(sheetCanvas(sheet, 90), sheetCanvas(sheet, 0));
    window.rotateCanvas0();
    EXPECT_EQ(window.document()->canvasState().canvasRotation, 0);
    EXPECT_EQ(canvas(window), sheetCanvas(sheet, 0));
    EXPECT_EQ(DataCentre::profile().canvasWidth, kCanvasWidth);
}

TEST_F(PrintCanvasTest, WithAPaperChoiceTheControlsChooseTheSheet)
{
    DataCentre::mutableProfile().paperSizeChoice = true;
    SKTWindowController& window = openWindow();
    // Each row pairs the two segments with the card count and paper they stand for: segments 0 and
    // 0 mean 10 cards on letter paper, 1 and 1 mean 8 on A4.
    const struct {
        int paperSegment, cardsSegment, cards;
        const char* paper;
    } cases[] = {{0, 0, 10, "na-letter"}, {1, 1, 8, "A4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        const auto sheet = DataCentre::grabLabelHelperBasedOnSelection(c.cards, QString::fromLatin1(c.paper));
        ASSERT_TRUE(sheet);
        window.paperSizeSegmentedControl()->setSelectedSegment(c.paperSegment);
        window.numOfCardsPerSheetSegmentedControl()->setSelectedSegment(c.cardsSegment);
        // Goes by both controls, so they are set before the call.
        window.adjustPageSize();
        EXPECT_EQ(canvas(window), sheetCanvas(sheet, 0));
    }
}

} // namespace
