/*
 * Runs the format tab inside a real window. Selecting graphics decides which of its 34 row views
 * are visible and fills their controls, and using those controls changes the selected graphics.
 * The controls are shared: they are looked up by name in the window and sit inside whichever row
 * view currently holds them. A new selection may replace the row views, so the tests fetch them
 * again after it, except where they check that an undo leaves the same views in place.
 */
#include "InspectorTestSupport.h"

#include "document/core/DocumentUndoManager.h"
#include "inspector/color/ColorSwatchPanel.h"
#include "inspector/format/FormatIconView.h"
#include "inspector/format/FormatTabView.h"
#include "inspector/library/ObjectLibraryView.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "platform/SegmentedControl.h"
#include "window/pages/VelkNSButton.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class FormatTabTest : public InspectorTest {
protected:
    // The base class sets up first and the catalogue name is put on top of that. It takes part in
    // choosing the rows, so it must be in place before a test opens its window.
    void SetUp() override
    {
        InspectorTest::SetUp();
        DataCentre::mutableProfile().objectCatalogName = QStringLiteral("Velk");
    }

    // The Format tab of a new window, shown.
    static FormatTabView& showFormat(SKTWindowController& window)
    {
        panel(window).showTab(InspectorPanel::FormatTab);
        // The tab is a null pointer when the sidebar has no tabs, so this helper suits just those
        // tests that leave dragInspector on.
        return *panel(window).formatTab();
    }
    // The numbers of the rows on screen, top to bottom.
    static QList<int> shownRows(const FormatTabView& tab)
    {
        QList<int> numbers;
        // Starts below zero so that a first row at y 0 passes the check that each visible row lies
        // lower than the one before.
        int lastTop = -1;
        for (int i = 0; i < tab.formatIconViews().size(); ++i) {
            const FormatIconView* row = tab.formatIconViews().at(i);
            // Rows that are not offered stay in the list as hidden views. isVisible also needs the
            // parents to be shown, so the tab must be on screen or the result is empty.
            if (!row->isVisible())
                continue;
            EXPECT_GT(row->y(), lastTop);
            lastTop = row->y();
            // The position is counted over hidden rows too, so it gives the row number: position
            // 21 is row 22.
            numbers << i + 1;
        }
        return numbers;
    }
};

TEST_F(FormatTabTest, NothingSelectedOffersTheCanvasColourUnderATwoLineHeader)
{
    SKTWindowController& window = openWindow();
    FormatTabView& tab = showFormat(window);
    EXPECT_EQ(panel(window).sidebarSwitchSegmentedControl()->selectedSegment(), InspectorPanel::FormatTab);
    EXPECT_FALSE(panel(window).objectLibrary()->isVisible());
    // All the rows exist even though a single one is visible.
    ASSERT_EQ(tab.formatIconViews().size(), 34);
    EXPECT_EQ(tab.formatPanelLabelTextField()->text(), QStringLiteral("Nothing selected.\nSelect an object to format."));
    // The two-line header needs 40; the one-line header for a selected object takes 20.
    EXPECT_EQ(tab.formatPanelLabelTextField()->height(), 40);
    EXPECT_EQ(shownRows(tab), QList<int>{22});
    EXPECT_EQ(tab.dragObjectsClipView()->height(), 220);
    QPushButton* canvas = child<QPushButton>(window, "canvasColorButton");
    EXPECT_TRUE(canvas->isVisible());
    // The button is a child of row 22's view, so it shows and hides with that row.
    EXPECT_EQ(canvas->parentWidget(), tab.formatIconViews().at(21));
}

TEST_F(FormatTabTest, ATextBoxShowsItsRowsWithTheControlsBoundToIt)
{
    SKTWindowController& window = openWindow();
    FormatTabView& tab = showFormat(window);
    addGraphic<SKTText>(window, QRectF(10, 20, 300, 40));
    window.graphicView()->changeSelectionIndexes({0});

    EXPECT_EQ(tab.formatPanelLabelTextField()->text(), QStringLiteral("1 object selected"));
    EXPECT_EQ(tab.formatPanelLabelTextField()->height(), 20);
    EXPECT_EQ(shownRows(tab), (QList<int>{1, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 21, 23, 24, 26, 27, 28, 29, 30,
                                          31, 33, 34}));
    auto* width = child<QLineEdit>(window, "widthTextField");
    EXPECT_TRUE(width->isVisible());
    // Being in the right row matters as much as being visible: the width field belongs to row 1,
    // the font pop-up to row 9.
    EXPECT_EQ(width->parentWidget(), tab.formatIconViews().at(0));
    EXPECT_EQ(width->text(), QStringLiteral("300"));
    EXPECT_EQ(child<QComboBox>(window, "fontPopupButton")->parentWidget(), tab.formatIconViews().at(8));

    // A second showing rebuilds the rows; the shared controls move into the new ones.
    addGraphic<SKTText>(window, QRectF(10, 100, 200, 40));
    addGraphic<SKTLine>(window, QRectF(10, 200, 300, 2));
    window.graphicView()->changeSelectionIndexes({0, 1, 2});
    EXPECT_EQ(tab.formatPanelLabelTextField()->text(), QStringLiteral("3 objects selected"));
    // The same width field as before, now inside the new view of row 1. The row views are asked
    // for again because those from the first selection may be gone.
    EXPECT_EQ(width->parentWidget(), tab.formatIconViews().at(0));
    // Row 16 takes a title of its own when the selection includes a line.
    EXPECT_EQ(tab.formatIconViews().at(15)->objectTitle(), QStringLiteral("Color - Line"));
    // The widths are 300, 200 and 300. With no common value to show, the field is left empty.
    EXPECT_TRUE(width->text().isEmpty());
}

TEST_F(FormatTabTest, TheTabExistsOnlyInTheTabbedSidebar)
{
    // The panel is built when the window opens, so the switch has to be set before that.
    DataCentre::mutableProfile().dragInspector = false;
    SKTWindowController& window = openWindow();
    EXPECT_EQ(panel(window).formatTab(), nullptr);
    EXPECT_EQ(window.findChild<FormatTabView*>(), nullptr);
}

TEST_F(FormatTabTest, ALevelPopUpSetsPaddingAndGrowsTheObject)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    // Replaces the name from SetUp. The padding level rows belong to a responsive product, so both
    // values are set before the window opens.
    profile.objectCatalogName = QStringLiteral("Tazmir");
    profile.responsiveDesign = true;
    SKTWindowController& window = openWindow();
    showFormat(window);
    const auto box = addGraphic<SKTText>(window, QRectF(10, 20, 300, 40));
    window.graphicView()->changeSelectionIndexes({0});
    auto* top = child<QComboBox>(window, "topPaddingLevelPopupButton");
    ASSERT_TRUE(top->isVisible());
    EXPECT_EQ(top->count(), 7);

    top->setCurrentIndex(4);
    // Setting the index of a QComboBox from code does not emit activated, which Qt keeps for a
    // choice by the user, so the test sends the signal itself.
    Q_EMIT top->activated(4);
    EXPECT_EQ(box->topPaddingLevelString(), QStringLiteral("Large"));
    EXPECT_EQ(box->topPadding(), 50);
    EXPECT_EQ(box->topPaddingType(), QStringLiteral("pixel"));
    // The padding is added to the object's height: 40 + 50 = 90. The content keeps its room.
    EXPECT_EQ(box->height(), 90);
    EXPECT_TRUE(window.document()->isDocumentEdited());
}

TEST_F(FormatTabTest, AColourRowOpensTheSwatchesAndTheSwatchColoursTheSelection)
{
    DataCentre::mutableProfile().colorPalette = {"CLEAR0", "FF0000", "00FF00"};
    SKTWindowController& window = openDocumentWindow();
    FormatTabView& tab = showFormat(window);
    const auto box = addGraphic<SKTText>(window, QRectF(10, 20, 300, 40));
    window.graphicView()->changeSelectionIndexes({0});

    QPushButton* text = child<QPushButton>(window, "selectedTextColorButton");
    ASSERT_TRUE(text->isVisible());
    // The row is found by its code name, which is the same as the button's name, so this holds
    // even if row numbers change.
    EXPECT_EQ(text->parentWidget(), tab.usedRowWithCode(QStringLiteral("selectedTextColorButton")));
    QTest::mouseClick(text, Qt::LeftButton);
    auto* swatches = window.findChild<ColorSwatchPanel*>();
    ASSERT_NE(swatches, nullptr);
    EXPECT_TRUE(swatches->isVisible());
    // Index 1 is "FF0000", as the clear entry comes first.
    QTest::mouseClick(swatches->colorButtonMutableArray().at(1), Qt::LeftButton);
    EXPECT_EQ(box->textHexColorString(), QStringLiteral("FF0000"));
    EXPECT_EQ(box->fontColor(), QColor(Qt::red));
    EXPECT_EQ(text->text(), QStringLiteral("FF0000"));
}

// An undo that leaves the selection as it was (a nudge's, a width's) keeps the rows shown, as the nudge did:
// their controls show what the undo put back.
TEST_F(FormatTabTest, AnUndoThatLeavesTheSelectionKeepsTheRowsShowingWhatItPutBack)
{
    SKTWindowController& window = openDocumentWindow();
    FormatTabView& tab = showFormat(window);
    const auto box = addGraphic<SKTText>(window, QRectF(10, 20, 300, 40));
    box->setSelectable(true);
    SKTGraphicView& canvas = *window.graphicView();
    DocumentUndoManager& undo = window.document()->undoManager();
    canvas.changeSelectionIndexes({0});
    // A list of pointers. Comparing it later shows that the very same views are still there;
    // rebuilt rows would differ even if they looked alike.
    const QList<FormatIconView*> rows = tab.formatIconViews();
    auto* width = child<QLineEdit>(window, "widthTextField");
    QPushButton* text = child<QPushButton>(window, "selectedTextColorButton");

    // One press of the arrow key moves the box by 1, from x 10 to x 11.
    QTest::keyClick(&canvas, Qt::Key_Right);
    undo.checkpoint();
    EXPECT_EQ(box->bounds(), QRectF(11, 20, 300, 40));
    window.undo();
    EXPECT_EQ(box->bounds(), QRectF(10, 20, 300, 40));
    EXPECT_EQ(canvas.selectedGraphics(), GraphicList{box});
    EXPECT_EQ(tab.formatIconViews(), rows) << "the rows are kept";

    width->setFocus();
    // The field already shows 300. Selecting it makes the typed 200 replace that text instead of
    // being added to it, and Return then commits the value.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("200"));
    QTest::keyClick(width, Qt::Key_Return);
    undo.checkpoint();
    EXPECT_EQ(box->bounds().width(), 200);
    window.undo();
    EXPECT_EQ(box->bounds().width(), 300);
    // The rows are not rebuilt, so the field has to be refreshed in place. Without that it would
    // still show the typed 200.
    EXPECT_EQ(width->text(), QStringLiteral("300"));
    EXPECT_EQ(tab.formatIconViews(), rows) << "the rows are kept";
    EXPECT_TRUE(width->isVisible());
    EXPECT_TRUE(text->isVisible());
}

} // namespace
