/*
 * Checks an inspector made of three pages, style, colour and effects: where the controls sit,
 * which page shows, which colour target is chosen and whether typed values reach the selected
 * graphic. A test that needs a window puts its profile values in place first, then opens the
 * window and rebuilds the inspector, and only then takes hold of the pages. Controls are reached
 * through the panel's InspectorControls, pages through ClassicInspector. Changing page takes two
 * steps here: select a segment, then call switchInspectorView. The profile and the selected colour
 * type are reached without a window, so they are state shared beyond any one panel.
 */
#include "InspectorTestSupport.h"

#include "inspector/classic/ClassicInspector.h"
#include "inspector/color/ColorModel.h"
#include "inspector/controls/ValueSlider.h"
#include "model/ColorTarget.h"
#include "model/SKTText.h"
#include "platform/SegmentedControl.h"
#include "window/views/FlippedNSView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class ClassicInspectorTest : public InspectorTest {
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        // Set here, ahead of any openClassicWindow call, so that the inspector is built with this
        // value already in place.
        DataCentre::mutableProfile().dragInspector = false;
    }

    // A window whose classic inspector was built, as re-opening the panel builds it.
    SKTWindowController& openClassicWindow()
    {
        SKTWindowController& window = openWindow();
        window.collapseInspector();
        window.reopenInspector();
        return window;
    }
    // Dereferences the panel's pointer unchecked, so it belongs after openClassicWindow. Ask again
    // after a rebuild rather than keep the old reference.
    static ClassicInspector& classic(const SKTWindowController& window)
    {
        return *panel(window).classicInspector();
    }
};

// The expected x is half the width left over, rounded: (270 - 255) / 2 = 7.5 gives 8, and (270 -
// 60) / 2 gives 105. With a null outer view it is (0 - 60) / 2 = -30, so a negative x is allowed.
// The y and the size must come back unchanged, and the starting x has no influence.
TEST_F(ClassicInspectorTest, CentringMovesOnlySideways)
{
    QWidget outer;
    outer.resize(270, 540);
    const struct {
        QRect inner;
        const QWidget* outer;
        int x;
    } cases[] = {
        {{0, 90, 255, 30}, &outer, 8},
        {{5, 100, 255, 25}, &outer, 8},
        {{35, 30, 200, 20}, &outer, 35},
        {{10, 5, 60, 20}, &outer, 105},
        // No outer view counts as zero wide.
        {{10, 5, 60, 20}, nullptr, -30},
    };
    for (const auto& c : cases) {
        QWidget inner;
        inner.setGeometry(c.inner);
        ClassicInspector::centerInView(c.outer, inner);
        EXPECT_EQ(inner.geometry(), QRect(c.x, c.inner.y(), c.inner.width(), c.inner.height()))
            << c.inner.x();
    }
}

TEST_F(ClassicInspectorTest, TheStylePageShowsFirstWithItsRangesAndCentredControls)
{
    SKTWindowController& window = openClassicWindow();
    const InspectorControls& c = panel(window).controls();
    ClassicInspector& pages = classic(window);
    // Qt geometry is relative to the parent widget, so the positions of controls placed on this
    // page count from its own top left corner, not from the panel's.
    EXPECT_EQ(pages.fontView()->geometry(), QRect(0, 140, 270, 540));
    EXPECT_TRUE(pages.fontView()->isVisible());
    EXPECT_FALSE(pages.colorView()->isVisible());
    EXPECT_EQ(c.inspectorPanelSegmentedControl->geometry(), QRect(8, 90, 255, 30));
    EXPECT_EQ(c.lockSegmentedControl->geometry(), QRect(8, 50, 255, 40));
    EXPECT_EQ(c.borderSegmentedControl->geometry(), QRect(8, 100, 255, 25));
    // Not every control is centred: centring a width of 60 in 270 would give 105, while this field
    // stays at 140.
    EXPECT_EQ(c.widthTextField->geometry(), QRect(140, 25, 60, 25));
    EXPECT_TRUE(c.widthTextField->isVisible());
    EXPECT_EQ(c.fontSizeTextbox->parentWidget(), pages.fontView());
    EXPECT_EQ(c.borderWidthSlider->maximumValue(), 10);
    EXPECT_EQ(pages.fontView()->findChild<QLabel*>(QStringLiteral("borderLabel"))->text(),
              QStringLiteral("Border"));
    EXPECT_DOUBLE_EQ(c.lineSpacingSlider->minimumValue(), -0.1);
    EXPECT_DOUBLE_EQ(c.lineSpacingSlider->maximumValue(), 3.0);
    EXPECT_FALSE(c.reflectionSizeTextField->isEnabled());
    EXPECT_FALSE(c.lineSpacingTextField->isEnabled());
    // A fresh layout colours the text.
    EXPECT_EQ(pages.colorSelectButton()->currentText(), QStringLiteral("Text"));
    EXPECT_EQ(ColorModel::selectedColorType(), ColorTarget::Text);
}

TEST_F(ClassicInspectorTest, TheWideBorderRangeEndsAtThirtyUnderABorderAndLineLabel)
{
    // Must come before the window opens, because the slider's range and the label's text are read
    // straight after the build.
    DataCentre::mutableProfile().wideBorderRange = true;
    SKTWindowController& window = openClassicWindow();
    EXPECT_EQ(panel(window).controls().borderWidthSlider->maximumValue(), 30);
    EXPECT_EQ(classic(window).fontView()->findChild<QLabel*>(QStringLiteral("borderLabel"))->text(),
              QStringLiteral("Border / Line"));
}

TEST_F(ClassicInspectorTest, ThePageSwitchShowsOnePageAndStyleWhenNoneIsSelected)
{
    SKTWindowController& window = openClassicWindow();
    const InspectorControls& c = panel(window).controls();
    ClassicInspector& pages = classic(window);
    // The order matters: -1 comes last, when the colour page is showing, so falling back to the
    // style page is a visible change and not the state the window started in.
    const struct {
        int segment;
        FlippedNSView* shown;
    } cases[] = {{2, pages.effectsView()}, {1, pages.colorView()}, {-1, pages.fontView()}};
    for (const auto& s : cases) {
        c.inspectorPanelSegmentedControl->setSelectedSegment(s.segment);
        panel(window).switchInspectorView();
        // All three pages are checked each time, since a page left visible would share the same
        // rectangle with the chosen one.
        for (FlippedNSView* page : {pages.fontView(), pages.colorView(), pages.effectsView()})
            EXPECT_EQ(page->isVisible(), page == s.shown) << s.segment << page->objectName().toStdString();
        EXPECT_EQ(s.shown->geometry(), QRect(0, 140, 270, 540));
    }
    // The fallback also corrects the switch itself: the -1 set in the last case has become 0, the
    // style segment.
    EXPECT_EQ(c.inspectorPanelSegmentedControl->selectedSegment(), 0);
}

TEST_F(ClassicInspectorTest, EveryOperationOfThePanelIsSafeWithoutTheTabs)
{
    SKTWindowController& window = openClassicWindow();
    addRectangle(window, QRectF(10, 10, 50, 50));
    select(window, {0});
    InspectorPanel& inspector = panel(window);
    ClassicInspector& pages = classic(window);
    // The colour page is chosen because it is not the one a fresh build shows; a call below that
    // reset the panel to the style page would be noticed.
    panel(window).controls().inspectorPanelSegmentedControl->setSelectedSegment(1);
    inspector.switchInspectorView();
    ASSERT_TRUE(pages.colorView()->isVisible());

    const int tabs[] = {InspectorPanel::AddTab, InspectorPanel::FormatTab, InspectorPanel::LayersTab, 7};
    for (int tab : tabs)
        inspector.showTab(tab);
    inspector.showObjectsList();
    inspector.showFormattingOptions();
    inspector.showLayers();
    inspector.switchSideBarView();
    inspector.refreshLayerListing();
    inspector.graphicTouched();
    window.refreshInspectorPanel();

    // There is no tab switch at all in this layout, so every call above has run with this pointer
    // null.
    EXPECT_EQ(inspector.sidebarSwitchSegmentedControl(), nullptr);
    EXPECT_TRUE(pages.colorView()->isVisible()) << "the classic page shown stays";
    EXPECT_GT(inspector.bindings().boundCount(), 0);
}

TEST_F(ClassicInspectorTest, AColourButtonPointsTheTargetPopUpAtItsTarget)
{
    SKTWindowController& window = openClassicWindow();
    ClassicInspector& pages = classic(window);
    const ColorModel& colors = panel(window).colors();
    // The cases build on each other. Text comes third, so that choosing it is a real change from
    // Hover Text, and the last two expect what the fourth left behind; reordering them changes the
    // expected values.
    const struct {
        int button;
        const char* shown;
        int target;
    } cases[] = {{ColorTarget::ShapeFill, "Shape", ColorTarget::ShapeFill},
                 {ColorTarget::HoverText, "Hover Text", ColorTarget::HoverText},
                 {ColorTarget::Text, "Text", ColorTarget::Text},
                 {ColorTarget::HoverBackground, "Hover Background", ColorTarget::HoverBackground},
                 // The canvas and border buttons have no item of their own: nothing changes.
                 {ColorTarget::Canvas, "Hover Background", ColorTarget::HoverBackground},
                 {ColorTarget::Border, "Hover Background", ColorTarget::HoverBackground}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        pages.updateColorSelector(colors.colorButton(c.button));
        EXPECT_EQ(pages.colorSelectButton()->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(ColorModel::selectedColorType(), c.target);
    }
}

TEST_F(ClassicInspectorTest, TheColorPagePutsEachButtonUnderItsLabel)
{
    SKTWindowController& window = openClassicWindow();
    ClassicInspector& pages = classic(window);
    ColorModel& colors = panel(window).colors();
    // The buttons are 65 apart and 30 high, which leaves 35 between them for a label. Their x of
    // 35 centres a width of 200 in the page's 270.
    const struct {
        int target;
        int y;
    } placed[] = {{ColorTarget::Text, 55},
                  {ColorTarget::ShapeFill, 120},
                  {ColorTarget::Border, 185},
                  {ColorTarget::Canvas, 250}};
    for (const auto& p : placed) {
        QPushButton* button = colors.colorButton(p.target);
        EXPECT_EQ(button->parentWidget(), pages.colorView()) << p.target;
        EXPECT_EQ(button->geometry(), QRect(35, p.y, 200, 30)) << p.target;
    }
    // Hover colours belong to products that offer them.
    EXPECT_NE(colors.colorButton(ColorTarget::HoverText)->parentWidget(), pages.colorView());
    EXPECT_EQ(pages.colorView()->findChildren<QLabel*>().size(), 5);
}

TEST_F(ClassicInspectorTest, ControlsTheProductDoesWithoutStayHidden)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Crundle Rice Recipe Manager");
    SKTWindowController& window = openClassicWindow();
    const InspectorControls& c = panel(window).controls();
    EXPECT_TRUE(c.fontPopupButton->isVisible());
    EXPECT_FALSE(c.hyperLinkTextField->isVisible());
    EXPECT_FALSE(c.linkOptionSegmentedControl->isVisible());
    // isVisible is false for any widget on a hidden page, so the effects page is brought up first.
    // The shadow control being visible shows that the two hidden ones below are not hidden merely
    // along with their page.
    c.inspectorPanelSegmentedControl->setSelectedSegment(ClassicInspector::EffectsPage);
    panel(window).switchInspectorView();
    EXPECT_TRUE(c.shadowSegmentedControl->isVisible());
    EXPECT_FALSE(c.altTextField->isVisible());
    EXPECT_FALSE(c.scrollSegmentedControl->isVisible());
}

TEST_F(ClassicInspectorTest, ARebuildStartsAgainAtTheStylePageWithoutLeftovers)
{
    SKTWindowController& window = openClassicWindow();
    const InspectorControls& c = panel(window).controls();
    // Leaves the style page before the rebuild, so that finding it selected afterwards proves a
    // reset.
    c.inspectorPanelSegmentedControl->setSelectedSegment(ClassicInspector::ColorPage);
    panel(window).switchInspectorView();
    // findChildren searches the whole tree and counts hidden widgets too, so labels surviving from
    // the old pages would raise the second count even if nobody could see them.
    const int labels = window.inspectorView()->findChildren<QLabel*>().size();
    window.collapseInspector();
    window.reopenInspector();
    EXPECT_EQ(c.inspectorPanelSegmentedControl->selectedSegment(), ClassicInspector::StylePage);
    EXPECT_TRUE(classic(window).fontView()->isVisible());
    EXPECT_EQ(window.inspectorView()->findChildren<QLabel*>().size(), labels);
    EXPECT_EQ(window.inspectorView()->findChildren<QComboBox*>(QStringLiteral("colorSelectButton")).size(),
              1);
}

TEST_F(ClassicInspectorTest, TheClassicControlsStyleTheSelection)
{
    SKTWindowController& window = openClassicWindow();
    auto box = addGraphic<SKTText>(window, QRectF(10, 10, 200, 50));
    // The box is the only graphic added, hence index 0. It has to be selected before the typing,
    // as the fields act on the selection.
    select(window, IndexSet{0});
    const InspectorControls& c = panel(window).controls();
    typeInto(*c.fontSizeTextbox, QStringLiteral("33"));
    EXPECT_EQ(box->fontSize(), 33);
    // Opacity is typed as a fraction and stored as it stands: 0.5 gives 0.5, with no percentage
    // conversion.
    typeInto(*c.opacityTextField, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(box->opacity(), 0.5);
}

} // namespace
