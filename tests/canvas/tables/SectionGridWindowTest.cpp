/*
 * Edits the columns of a section in a separate window and checks what reaches the section on save,
 * cancel, undo and redo. SetUp builds a section of three columns with distinct counts, and
 * openWindow() hands it to the view's working state before it calls the view, an order the window
 * depends on. The window keeps twelve tiles, of which as many show as there are columns; pop-ups
 * and dividers change the tiles, and the section stays as it is until Save. A tile is half as wide
 * as its column, so Save doubles the widths. Pop-up items count from 0 while their texts count
 * from 1: item 4 means 5.
 */
#include "../view/CanvasTestSupport.h"

#include "canvas/tables/SectionEditorWindowController.h"
#include "canvas/tables/SectionView.h"
#include "canvas/view/CanvasContextMenu.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/Format.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>

// The section grid window, opened from the canvas's context menu on a selected section.

namespace {

class SectionGridWindowTest : public CanvasTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the lines below already use its view, document
        // and selection.
        CanvasTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.responsiveDesign = true;
        profile.sectionWidth = 1200;
        profile.sectionHeight = 300;
        view->addSection({QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("2")}, 3, QPointF(0, 0));
        // The new section is picked up as the last graphic of the document. Were another kind of
        // object last, the cast would give null and the loop below would fail.
        section = std::dynamic_pointer_cast<SKTTable>(document.graphics().last());
        // Distinct counts per column: xs 10 + c, small 1 + c, medium 4 + c, large 7 + c.
        for (const std::shared_ptr<myTextView>& cell : section->cellHelperArray()) {
            // Column 2, for example, gets 12, 3, 6 and 9. Over the three columns the numbers 1 to
            // 12 occur once each, so counts mixed up between columns or between sizes show in a
            // comparison.
            const int c = cell->columnSpot();
            cell->setXsGridColumns(10 + c);
            cell->setSmallGridColumns(1 + c);
            cell->setMediumGridColumns(4 + c);
            cell->setLargeGridColumns(7 + c);
        }
        section->setSelectable(true);
        selection.setSelectedGraphics({section});
        showCanvas();
    }

    // The generated source of the whole page, compared as text, also shows changes outside the
    // section that a check of its properties would miss.
    QString savedPage() { return document.generateSourceCode(QStringLiteral("home"), 0); }
    QAction* menuItem()
    {
        QMenu* menu = view->menuForEvent(QPointF(10, 10));
        // Validation decides what is visible, so it runs before the item is looked up. The item is
        // returned even when hidden; the caller asks for its visibility.
        CanvasContextMenu::validate(*menu, *view);
        return menu->findChild<QAction*>(QStringLiteral("configureSectionWindowController"));
    }

    // The menu never offers the window; it opens on the section the canvas holds as selectedTable.
    SectionEditorWindowController& openWindow()
    {
        view->workingState().selectedTable = section;
        view->configureSectionWindowController();
        SectionEditorWindowController* window = view->sectionEditorWindowController();
        // EXPECT and not ASSERT, because a fatal assertion can only return from a function without
        // a result and this one gives back a reference.
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Lets pending layout and painting finish, so that the tile sizes the tests read are the
        // final ones.
        flushRepaints();
        return *window;
    }
    // A missing control is reported by name and then returned as null, which the callers
    // dereference, so the names must match the window's object names.
    template <typename T> T* control(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The order xs, small, medium, large is the same as in shownCounts(), so both lists can be
    // held against the same expected numbers.
    static QList<int> counts(const SectionView& tile)
    {
        return {tile.xsGridColumns(), tile.smallGridColumns(), tile.mediumGridColumns(),
                tile.largeGridColumns()};
    }
    QList<int> shownCounts(QWidget& window)
    {
        QList<int> shown;
        // The texts are read and not the item indexes, which are one lower than the counts they
        // stand for.
        for (const char* name :
             {"xsPopUpButton", "smallPopUpButton", "mediumPopUpButton", "largePopUpButton"})
            shown << control<QComboBox>(window, name)->currentText().toInt();
        return shown;
    }
    // Chooses the item as the user does, which sends the pop-up's action.
    static void choose(QComboBox& popUp, int index)
    {
        // Setting the index alone would change the display without the window hearing of it, as Qt
        // reserves activated() for a user's choice.
        popUp.setCurrentIndex(index);
        Q_EMIT popUp.activated(index);
    }

    std::shared_ptr<SKTTable> section;
};

} // namespace

TEST_F(SectionGridWindowTest, TheMenuNeverOffersTheWindow)
{
    // The item exists but is hidden even with a section selected, which is why openWindow() calls
    // the view directly.
    EXPECT_FALSE(menuItem()->isVisible());
    EXPECT_FALSE(view->showSectionEditorFlag());
}

TEST_F(SectionGridWindowTest, OpensWithTwelveTilesOfWhichTheSectionsColumnsShow)
{
    SectionEditorWindowController& window = openWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Configure Section Grid"));
    EXPECT_EQ(window.windowModality(), Qt::WindowModal);
    EXPECT_EQ(control<QComboBox>(window, "numOfColumnsPopupButton")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(control<QComboBox>(window, "numOfColumnsPopupButton")->count(), 12);
    const QList<SectionView*>& tiles = window.splitViewMutableArray();
    ASSERT_EQ(tiles.size(), 12);
    auto* strip = control<QSplitter>(window, "columnSplitView");
    // Only the tiles of existing columns sit in the splitter; the other nine are kept in the
    // window's list.
    ASSERT_EQ(strip->count(), 3);
    for (int column = 0; column < 12; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(tiles.at(column)->button()->text(), QString::number(column + 1));
        EXPECT_EQ(tiles.at(column)->isVisible(), column < 3);
    }
    // A tile without a column starts with counts of 0 and a width of 50, here the fourth one.
    EXPECT_EQ(counts(*tiles.at(3)), QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(tiles.at(3)->width(), 50);
    // The columns show side by side in proportion to their widths.
    const QList<int> sizes = strip->sizes();
    for (int column : {1, 2}) {
        // The tile widths are whole pixels, so the proportions are compared with a small
        // tolerance. The casts keep the division from being cut to an integer.
        EXPECT_NEAR(double(sizes.at(column)) / sizes.at(0),
                    double(section->grabColumnWidth(column)) / section->grabColumnWidth(0), 0.02);
    }
    EXPECT_EQ(control<QLabel>(window, "columnGridLabel")->text(),
              QStringLiteral("Grid options for column 1"));
    // The first tile is selected on opening, so the pop-ups show the counts of column 0.
    EXPECT_EQ(shownCounts(window), QList<int>({10, 1, 4, 7}));

    const QImage picture = tiles.at(0)->grab().toImage();
    // Samples the fill near the lower edge in the middle of the tile, then the frame one pixel in
    // from the upper left corner.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 20), QColor(0xFF, 0xD7, 0x00));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::black));
}

TEST_F(SectionGridWindowTest, ATilesButtonShowsItsCountsAndAChosenCountIsStoredOnTheTileAtOnce)
{
    SectionEditorWindowController& window = openWindow();
    SectionView& third = *window.splitViewMutableArray().at(2);
    QTest::mouseClick(third.button(), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(window, "columnGridLabel")->text(),
              QStringLiteral("Grid options for column 3"));
    // The third tile is column 2, so each count lies 2 above that of the first column.
    EXPECT_EQ(shownCounts(window), QList<int>({12, 3, 6, 9}));
    EXPECT_EQ(window.selectedSectionView(), &third);

    // Item 10 is the count 11. It reaches the tile without a save, and the first tile keeps its
    // own counts.
    choose(*control<QComboBox>(window, "mediumPopUpButton"), 10);
    EXPECT_EQ(counts(third), QList<int>({12, 3, 11, 9}));
    EXPECT_EQ(counts(*window.splitViewMutableArray().at(0)), QList<int>({10, 1, 4, 7}));
}

TEST_F(SectionGridWindowTest, FewerColumnsHideTheLastTilesWithTheirCountsAndTwelveFixTheDividers)
{
    SectionEditorWindowController& window = openWindow();
    auto& columns = *control<QComboBox>(window, "numOfColumnsPopupButton");
    // Item 1 leaves two columns. The third tile goes out of the splitter but keeps its counts,
    // which are found again once twelve columns are chosen.
    choose(columns, 1);
    EXPECT_EQ(window.columnSplitView()->count(), 2);
    EXPECT_FALSE(window.splitViewMutableArray().at(2)->isVisible());
    EXPECT_TRUE(window.columnSplitView()->handle(1)->isEnabled());

    choose(columns, 11);
    QSplitter& strip = *window.columnSplitView();
    EXPECT_EQ(strip.count(), 12);
    EXPECT_EQ(counts(*window.splitViewMutableArray().at(2)), QList<int>({12, 3, 6, 9}));
    // Twelve tiles have eleven dividers. The loop starts at 1 because handle 0 of a QSplitter is a
    // hidden one in front of the first widget.
    for (int divider = 1; divider < 12; ++divider)
        EXPECT_FALSE(strip.handle(divider)->isEnabled()) << divider;
    EXPECT_FALSE(window.dividersMovable());
}

TEST_F(SectionGridWindowTest, SaveWritesColumnsWidthsAndCountsBackAndFitsTheObjects)
{
    auto box = std::make_shared<SKTText>();
    box->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(100, 100, 20, 20))}});
    document.insertGraphics({box}, {0});
    view->applySection(box, QPointF(100, 100));
    // The box now belongs to the first column, so it has to follow when that column gets another
    // width.
    ASSERT_EQ(box->sectionColumnSpot(), 0);
    // Fixed columns keep the widths they are given, which shows the widths the window writes.
    for (const std::shared_ptr<myTextView>& cell : section->cellHelperArray())
        cell->setFixedWidthFlag(1);
    selection.setSelectedGraphics({section});

    SectionEditorWindowController& window = openWindow();
    choose(*control<QComboBox>(window, "numOfColumnsPopupButton"), 1);
    QSplitter& strip = *window.columnSplitView();
    const QList<int> sizes = strip.sizes();
    // The sizes set next must add up to the space the two tiles already fill. QSplitter would
    // otherwise share out the difference, and the first tile would not end at exactly 250.
    const int available = sizes.at(0) + sizes.at(1);
    strip.setSizes({250, available - 250});
    // Selecting the second tile sends the next choice to it: item 4 gives it a large count of 5.
    QTest::mouseClick(window.splitViewMutableArray().at(1)->button(), Qt::LeftButton);
    choose(*control<QComboBox>(window, "largePopUpButton"), 4);
    control<QPushButton>(window, "saveButton")->click();

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(section->numOfColumns(), 2);
    ASSERT_EQ(section->cellHelperArray().size(), 2);
    const myTextView& first = *section->grabSelectedTableCellHelper(0, 0);
    const myTextView& second = *section->grabSelectedTableCellHelper(0, 1);
    EXPECT_EQ(first.xsGridColumns(), 10);
    EXPECT_EQ(second.largeGridColumns(), 5);
    // The small count was not touched and comes back as 1 + 1, the value from SetUp.
    EXPECT_EQ(second.smallGridColumns(), 2);
    EXPECT_EQ(first.width(), 500) << "twice the width of its tile";
    EXPECT_EQ(second.width(), 2 * (available - 250));
    // Both the left edge and the width of the box are taken from its cell as it is after the save.
    const QRect cell = section->grabSelectedCellRect(0, 0);
    EXPECT_EQ(box->bounds().x(), cell.x());
    EXPECT_EQ(box->bounds().width(), cell.width());
}

TEST_F(SectionGridWindowTest, ASaveIsOneNamedStepThatUndoGivesBackWithTheObjectsThatFollowed)
{
    auto box = std::make_shared<SKTText>();
    box->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(100, 100, 20, 20))}});
    document.insertGraphics({box}, {0});
    view->applySection(box, QPointF(100, 100));
    for (const std::shared_ptr<myTextView>& cell : section->cellHelperArray())
        cell->setFixedWidthFlag(1);
    selection.setSelectedGraphics({section});
    // The page as the user sees and saves it: drawn, its section laid out.
    flushRepaints();
    // The values to return to are recorded after the drawing, because layout may still change the
    // section. Taken earlier, they might differ from the state undo restores.
    const QString pageBefore = savedPage();
    const GraphicPropertyDictionary sectionBefore = section->properties();
    const int columnsBefore = section->numOfColumns();
    const QRectF boxBefore = box->bounds();
    const int firstWidth = section->grabSelectedTableCellHelper(0, 0)->width();
    const int firstLarge = section->grabSelectedTableCellHelper(0, 0)->largeGridColumns();

    SectionEditorWindowController& window = openWindow();
    choose(*control<QComboBox>(window, "numOfColumnsPopupButton"), 1);
    QSplitter& strip = *window.columnSplitView();
    const QList<int> sizes = strip.sizes();
    strip.setSizes({250, sizes.at(0) + sizes.at(1) - 250});
    QTest::mouseClick(window.splitViewMutableArray().at(0)->button(), Qt::LeftButton);
    // The large count of the first column goes from 7 to 5, so undo has a count to give back as
    // well as widths, a column and the place of the box.
    choose(*control<QComboBox>(window, "largePopUpButton"), 4);
    // Cleared right before the save, so that the insertion and the other preparations are not
    // counted and the single step found below comes from Save.
    document.undoManager().removeAllActions();
    control<QPushButton>(window, "saveButton")->click();
    ASSERT_NE(section->grabSelectedTableCellHelper(0, 0)->width(), firstWidth);
    // Taken before the page is generated and drawn, so that the comparison after the repaint can
    // reveal a layout that shifts the saved values.
    const GraphicPropertyDictionary sectionSaved = section->properties();
    // Saving and drawing the page lay the section out again, which moves nothing of what Save left.
    const QString pageSaved = savedPage();
    flushRepaints();
    EXPECT_EQ(section->properties(), sectionSaved);
    ASSERT_EQ(document.undoManager().stack()->count(), 1);
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Configure Section Grid"));

    view->undo();
    EXPECT_EQ(section->grabSelectedTableCellHelper(0, 0)->width(), firstWidth);
    EXPECT_EQ(section->grabSelectedTableCellHelper(0, 0)->largeGridColumns(), firstLarge);
    EXPECT_EQ(section->numOfColumns(), columnsBefore);
    EXPECT_EQ(box->bounds(), boxBefore);
    // Generating the page comes before the properties are compared, so these are also checked
    // after another layout.
    EXPECT_EQ(savedPage(), pageBefore);
    EXPECT_EQ(section->properties(), sectionBefore);
    view->redo();
    EXPECT_EQ(savedPage(), pageSaved);
    EXPECT_EQ(section->properties(), sectionSaved);
}

TEST_F(SectionGridWindowTest, TilesShowHalfTheColumnWidthsExactlyAndSaveMapsThemBackExactly)
{
    // Read before the window opens, since Save writes to the same columns.
    const QList<int> before = {section->grabColumnWidth(0), section->grabColumnWidth(1),
                               section->grabColumnWidth(2)};
    SectionEditorWindowController& window = openWindow();
    const QList<SectionView*>& tiles = window.splitViewMutableArray();
    // A column 500 wide shows as a tile of 250. Doubling on save has to lead back to the same
    // number, or widths would drift with each visit to the window.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(tiles.at(column)->width(), before.at(column) / 2) << column;
    control<QPushButton>(window, "saveButton")->click();
    EXPECT_EQ(
        QList<int>({section->grabColumnWidth(0), section->grabColumnWidth(1), section->grabColumnWidth(2)}),
        before)
        << "an untouched Save changes nothing";

    // A divider dragged so that the first tile is 250 wide gives a first column of 500.
    SectionEditorWindowController& again = openWindow();
    QSplitter& strip = *again.columnSplitView();
    const QList<int> sizes = strip.sizes();
    // The first two tiles share the space they had together and the third keeps its size, as when
    // a user drags the first divider.
    strip.setSizes({250, sizes.at(0) + sizes.at(1) - 250, sizes.at(2)});
    // Makes sure the splitter granted the requested width before the saved result is judged by it.
    ASSERT_EQ(again.splitViewMutableArray().at(0)->width(), 250);
    control<QPushButton>(again, "saveButton")->click();
    EXPECT_EQ(section->grabColumnWidth(0), 500);
    // The second column is held against its tile as it stands, whatever width the drag left it.
    EXPECT_EQ(section->grabColumnWidth(1), 2 * again.splitViewMutableArray().at(1)->width());
    EXPECT_EQ(section->grabColumnWidth(2), before.at(2));
}

TEST_F(SectionGridWindowTest, CancelLeavesTheSectionAsItWas)
{
    SectionEditorWindowController& window = openWindow();
    // Item 5 would make six columns; the tiles change, but the section still has three columns and
    // three cells after Cancel.
    choose(*control<QComboBox>(window, "numOfColumnsPopupButton"), 5);
    control<QPushButton>(window, "cancelButton")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(section->numOfColumns(), 3);
    EXPECT_EQ(section->cellHelperArray().size(), 3);
}

TEST_F(SectionGridWindowTest, ChoosingTheColumnCountAgainKeepsEveryTilesWidth)
{
    const QList<int> before = {section->grabColumnWidth(0), section->grabColumnWidth(1),
                               section->grabColumnWidth(2)};
    // Items of the column pop-up: "1" is item 0, "3" item 2, "12" item 11; every road ends at the section's
    // own 3 columns.
    const QList<int> roads[] = {{2}, {1, 2}, {0, 2}, {11, 2}, {5, 1, 2}};
    for (const QList<int>& road : roads) {
        SCOPED_TRACE(::testing::PrintToString(road));
        // The window is opened afresh for each road. The save at the end of the loop must leave
        // the widths unchanged, so the next road starts from the same section.
        SectionEditorWindowController& window = openWindow();
        for (int item : road)
            choose(*control<QComboBox>(window, "numOfColumnsPopupButton"), item);
        const QList<SectionView*>& tiles = window.splitViewMutableArray();
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(tiles.at(column)->width(), before.at(column) / 2) << column;
        // Checks the splitter's own sizes besides the tile widths, and its exact length of three
        // shows that no tile of a longer detour stayed behind.
        EXPECT_EQ(window.columnSplitView()->sizes(),
                  QList<int>({before.at(0) / 2, before.at(1) / 2, before.at(2) / 2}));
        control<QPushButton>(window, "saveButton")->click();
        EXPECT_EQ(QList<int>({section->grabColumnWidth(0), section->grabColumnWidth(1),
                              section->grabColumnWidth(2)}),
                  before);
    }
}
