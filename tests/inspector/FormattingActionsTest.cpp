/*
 * Exercises the actions behind the inspector's formatting controls. A control is operated, by
 * setting its value or sending its signal, and the selected graphics are then read back to see
 * which of them took the change. Pure calculations such as the line spacing text and the aligned
 * position are called directly. The other tests need a window whose controls are bound, and a
 * selection made before the control is used.
 */
#include "InspectorTestSupport.h"

#include "inspector/actions/FormattingActions.h"
#include "inspector/controls/ValueSlider.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/SegmentedControl.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

class FormattingActionsTest : public InspectorTest {
protected:
    static const InspectorControls& controls(const SKTWindowController& window) { return panel(window).controls(); }
};

TEST_F(FormattingActionsTest, NoneTakesBordersAwayAndAnotherStyleGivesWidthTwoWhereThereWasNone)
{
    SKTWindowController& window = openBoundWindow();
    const auto thin = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    const auto wide = addGraphic<SKTImage>(window, QRectF(10, 100, 100, 40));
    // The two graphics start with different widths, 0 for the text and 5 for the image, so the two
    // outcomes of choosing a style can be told apart.
    wide->setBorderWidth(5);
    window.graphicView()->changeSelectionIndexes({0, 1});
    SegmentedControl* border = controls(window).borderSegmentedControl;

    // Segment 3 is the style "none". It sets the width to 0 as well, so the image loses its 5.
    Q_EMIT border->activated(3);
    EXPECT_EQ(thin->borderWidth(), 0);
    EXPECT_EQ(wide->borderWidth(), 0);
    EXPECT_EQ(thin->borderStyle(), QStringLiteral("none"));

    // Given again because "none" has just taken it away. Segment 2, dotted, then raises the text
    // from 0 to 2 but leaves an existing width of 5 alone.
    wide->setBorderWidth(5);
    Q_EMIT border->activated(2);
    EXPECT_EQ(thin->borderWidth(), 2);
    EXPECT_EQ(wide->borderWidth(), 5);
    EXPECT_EQ(thin->borderStyle(), QStringLiteral("dotted"));
}

TEST_F(FormattingActionsTest, TheLineSpacingShowsDefaultUpToZero)
{
    // Zero and below read "Default"; a positive spacing is written with two decimals, so 1.5
    // becomes "1.50".
    const struct {
        double spacing;
        const char* text;
    } cases[] = {{0, "Default"}, {-0.1, "Default"}, {1.5, "1.50"}, {0.25, "0.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormattingActions::lineSpacingText(c.spacing), QString::fromLatin1(c.text)) << c.spacing;

    SKTWindowController& window = openBoundWindow();
    const auto box = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    window.graphicView()->changeSelectionIndexes({0});
    ValueSlider* slider = controls(window).lineSpacingSlider;
    slider->setValue(slider->maximum());
    EXPECT_EQ(controls(window).lineSpacingTextField->text(), QStringLiteral("3.00"));
    EXPECT_FLOAT_EQ(box->lineSpacing(), 3.0f);
}

TEST_F(FormattingActionsTest, AlignmentPlacesTheObjectInItsCell)
{
    // The cell spans x 100 to 500 and the object is 200 wide. Left gives 100, right gives 500 -
    // 200 = 300, and centre gives 100 + 200 - 100 = 200. The object's own x of 150 does not matter
    // here.
    const QRectF bounds(150, 30, 200, 40);
    const QRect cell(100, 0, 400, 100);
    EXPECT_EQ(FormattingActions::alignedX(bounds, cell, 0), 100.0);
    EXPECT_EQ(FormattingActions::alignedX(bounds, cell, 2), 300.0);
    EXPECT_EQ(FormattingActions::alignedX(bounds, cell, 1), 200.0);
    // Centring is a shift worked out in whole numbers and added to the old x. 120.6 counts as 120
    // and half of 101 as 50, so the shift is 130 and the result 250.6, with the fraction of the
    // old x kept.
    EXPECT_EQ(FormattingActions::alignedX(QRectF(120.6, 0, 101, 10), cell, 1), 120.6 + (100 - 120 + 200 - 50));
    // There are three alignments, 0 to 2. Another index gives no position, which a caller must
    // tell apart from a position of 0.
    EXPECT_EQ(FormattingActions::alignedX(bounds, cell, 3), std::nullopt);
}

TEST_F(FormattingActionsTest, ADragOfTheRotationSliderTurnsOnceItRests)
{
    SKTWindowController& window = openBoundWindow();
    const auto box = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    const auto table = addGraphic<SKTTable>(window, QRectF(10, 100, 100, 40));
    window.graphicView()->changeSelectionIndexes({0, 1});
    ValueSlider* slider = controls(window).rotationSlider;
    // The moves of a drag, with no event loop turn between them: the settle delay cannot run out in between,
    // however busy the machine is.
    for (int angle : {10, 20, 30, 45})
        slider->setValue(angle);
    // The text field follows the slider at once, while the box waits until the slider has rested.
    // No events have been processed yet, so its angle is still 0.
    EXPECT_EQ(box->rotationAngle(), 0);
    EXPECT_EQ(controls(window).rotationAngleTextField->text(), QStringLiteral("45"));
    // Waiting runs the event loop, which lets the delay run out. The box then turns once, to the
    // last value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(box->rotationAngle(), 45.0f); }));
    EXPECT_TRUE(window.document()->isDocumentEdited());

    // Unticking "Apply Rotation" straightens every selected object.
    table->setRotationAngle(30);
    QCheckBox* apply = controls(window).rotationApplyCheckmark;
    apply->setEnabled(true);
    // setChecked does not emit clicked, so this merely prepares the box. The click that follows
    // unticks it and does emit the signal; it would do nothing on a disabled box, hence the
    // enabling above.
    apply->setChecked(true);
    apply->click();
    EXPECT_EQ(box->rotationAngle(), 0);
    EXPECT_EQ(table->rotationAngle(), 0);
}

TEST_F(FormattingActionsTest, DetailedShadowTurnsTheSimpleShadowOffOnTextAndImagesOnly)
{
    SKTWindowController& window = openBoundWindow();
    const auto box = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    const auto table = addGraphic<SKTTable>(window, QRectF(10, 100, 100, 40));
    // Both start with the simple shadow on, so the difference at the end comes from their kind.
    box->setShadowFlag(1);
    table->setShadowFlag(1);
    window.graphicView()->changeSelectionIndexes({0, 1});
    // The offset may be negative and has to arrive with its sign.
    controls(window).shadowHorizontalOffsetSlider->setDoubleValue(-4);
    controls(window).shadowBlurSlider->setValue(6);
    EXPECT_EQ(box->shadowFlag(), 0);
    EXPECT_EQ(box->shadowRadius(), 6);
    EXPECT_EQ(box->shadowHorizontalOffset(), -4);
    // The table was selected too but keeps its simple shadow.
    EXPECT_EQ(table->shadowFlag(), 1);
}

TEST_F(FormattingActionsTest, FontSizesComeFromTheFirstTextOrTable)
{
    SKTWindowController& window = openBoundWindow();
    FormattingActions& actions = panel(window).actions();
    // With nothing selected there is no size to report, and the answer is 0.
    EXPECT_EQ(actions.grabFirstSelectedFontSize(), 0);
    const auto first = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    const auto second = addGraphic<SKTText>(window, QRectF(10, 100, 100, 40));
    first->setFontSize(18);
    second->setFontSize(18);
    window.graphicView()->changeSelectionIndexes({0, 1});
    EXPECT_EQ(actions.grabFirstSelectedFontSize(), 18);
    EXPECT_FALSE(actions.differentFontSizeSelected());
    // The size arrives as text, as from an input field, and goes to the whole selection: the
    // second box changes too, not just the first.
    actions.updateTextViewFontSize(QStringLiteral("24"));
    EXPECT_EQ(second->fontSize(), 24);
    // The first box has 24 and the second now 12, so the selection no longer agrees on a size.
    second->setFontSize(12);
    EXPECT_TRUE(actions.differentFontSizeSelected());
}

} // namespace
