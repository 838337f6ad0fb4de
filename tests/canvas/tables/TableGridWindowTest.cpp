/*
 * Works the table grid window through its own controls and checks the cells, bounds and undo steps
 * that come out; two tests call TableStructure::refreshTable directly instead. Changes reach the
 * table in two ways: counts, spacing and the same-size boxes wait for the Save button, while typed
 * sizes and fixed marks apply at once to the chosen column or row. The profile's
 * sameWidthTableColumns flag decides whether the controls for single columns and rows are shown,
 * so tests set it before opening the window. The fixture's table member must be the selected table
 * when openSheet() is called.
 */
#include "../view/CanvasTestSupport.h"

#include "canvas/tables/TableGridEditor.h"
#include "canvas/tables/TableGridWindowController.h"
#include "canvas/tables/TableStructure.h"
#include "model/SKTTable.h"
#include "platform/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// A table of `rows` x `columns` cells, column c (c + 1) * 20 + 40 wide and every row 30 high, 5 apart
// with borders of 1; row r's cells carry the text colour "00000r".
std::shared_ptr<SKTTable> makeTable(int rows, int columns)
{
    myTextViewList cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = TableStructure::createNewTableCell();
            cell->setRowSpot(r);
            cell->setColumnSpot(c);
            cell->setWidth((c + 1) * 20 + 40);
            cell->setHeight(30);
            cell->setTextColorString(QStringLiteral("00000%1").arg(r));
            cells << cell;
        }
    }
    auto table = std::make_shared<SKTTable>();
    // The size given here only fills the property. The real bounds are set below from the cell
    // totals, once the table knows its cells, padding and border.
    table->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(20, 20, 300, 150))},
                               {QStringLiteral("numOfColumns"), QString::number(columns)},
                               {QStringLiteral("numOfRows"), QString::number(rows)},
                               {QStringLiteral("padding"), QStringLiteral("5")},
                               {QStringLiteral("borderWidth"), QStringLiteral("1")},
                               {QStringLiteral("cellArray"), QVariant::fromValue(cells)}});
    table->setSelectable(true);
    table->setBounds(QRectF(QPointF(20, 20), QSizeF(table->tableTotalCellWidth(), table->tableTotalCellHeight())));
    return table;
}

// Adds one for each cell record at the spot, so 0 means a hole in the grid and 2 a duplicate.
// Looking up a single cell would not reveal the duplicate.
int cellCount(const SKTTable& table, int row, int column)
{
    int count = 0;
    for (const std::shared_ptr<myTextView>& cell : table.cellHelperArray())
        count += cell->rowSpot() == row && cell->columnSpot() == column;
    return count;
}

// A canvas holding one selected table of 3 rows and 4 columns; the table grid window is opened as the user
// opens it, from the canvas's context menu.
class TableGridWindowTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        table = makeTable(3, 4);
        document.insertGraphics({table}, {0});
        selection.setSelectedGraphics({table});
    }

    // Right-clicks the centre of the table member and triggers the menu's action. A test that
    // replaces the table has to select the new one first, because the command is offered by
    // selection. The window belongs to the view's grid editor, and the caller only borrows it. The
    // checks are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    TableGridWindowController& openSheet()
    {
        QMenu* menu = view->menuForEvent(table->bounds().center());
        QAction* item = menu->findChild<QAction*>(QStringLiteral("configureTableGrid"));
        EXPECT_TRUE(item && item->isVisible());
        item->trigger();
        TableGridWindowController* sheet = view->tableGridEditor().tableGridWindowController();
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        return *sheet;
    }
    // Looks a control up by its object name at any depth in the window and names it when the
    // lookup fails. Asking for QWidget finds a control of whatever kind, which suits checks of
    // visibility or enabled state.
    template <typename T> T* control(QWidget& sheet, const char* name)
    {
        T* found = sheet.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void save(QWidget& sheet) { control<QPushButton>(sheet, "saveButton")->click(); }

    std::shared_ptr<SKTTable> table;
};

} // namespace

TEST_F(TableGridWindowTest, OpensFilledFromTheSelectedTable)
{
    // Without this flag the column, row and size controls stay hidden, as the next test shows.
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    TableGridWindowController& sheet = openSheet();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Configure Table Grid"));
    EXPECT_FALSE(sheet.isModal()) << "an ordinary window: the table changes while it is open";
    auto* columns = control<QComboBox>(sheet, "columnWidthPopUpButton");
    ASSERT_EQ(columns->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(columns->itemText(i), QStringLiteral("Column %1").arg(i + 1));
    EXPECT_EQ(control<QComboBox>(sheet, "rowHeightPopUpButton")->count(), 3);
    // The lists count from 1 while the cells count from 0, so index 2 reads "Row 3".
    EXPECT_EQ(control<QComboBox>(sheet, "rowHeightPopUpButton")->itemText(2), QStringLiteral("Row 3"));
    EXPECT_EQ(control<QLineEdit>(sheet, "numOfColumnsTextField")->text(), QStringLiteral("4"));
    EXPECT_EQ(control<QLineEdit>(sheet, "numOfRowsTextField")->text(), QStringLiteral("3"));
    EXPECT_EQ(control<QLineEdit>(sheet, "spacingTextField")->text(), QStringLiteral("5"));
    // The window opens on the first column and row: column 0 is (0 + 1) * 20 + 40 = 60 wide, and
    // each row is 30 high.
    EXPECT_EQ(control<QLineEdit>(sheet, "widthTextField")->text(), QStringLiteral("60"));
    EXPECT_EQ(control<QLineEdit>(sheet, "heightTextField")->text(), QStringLiteral("30"));
    for (const char* name : {"columnStepper", "rowStepper"})
        EXPECT_EQ(control<QSpinBox>(sheet, name)->minimum(), 1) << name;
    auto* slider = control<QSlider>(sheet, "spacingSlider");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 40);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(control<QCheckBox>(sheet, "fixedWidthCheckmark")->text(), QStringLiteral("Fixed"));
    EXPECT_EQ(control<QCheckBox>(sheet, "sameWidthForAllColumnsCheckmark")->text(),
              QStringLiteral("Make all columns the same width"));
    EXPECT_EQ(control<QCheckBox>(sheet, "sameHeightForAllRowsCheckmark")->text(),
              QStringLiteral("Make all rows the same height"));
}

TEST_F(TableGridWindowTest, ProductsWithoutPerColumnSizesSeeOnlyCountsSpacingAndSave)
{
    TableGridWindowController& sheet = openSheet();
    // isVisible() is also false for a child of a hidden window, so these checks mean something
    // only because openSheet() has made sure that the window itself is shown.
    for (const char* name : {"columnWidthPopUpButton", "fixedWidthCheckmark", "widthTextField", "rowHeightPopUpButton",
                             "fixedHeightCheckmark", "heightTextField", "columnWidthLabel", "rowHeightLabel",
                             "sameWidthForAllColumnsCheckmark", "sameHeightForAllRowsCheckmark"})
        EXPECT_FALSE(control<QWidget>(sheet, name)->isVisible()) << name;
    for (const char* name : {"numOfColumnsTextField", "numOfRowsTextField", "columnStepper", "rowStepper",
                             "spacingTextField", "spacingSlider", "saveButton"})
        EXPECT_TRUE(control<QWidget>(sheet, name)->isVisible()) << name;
}

TEST_F(TableGridWindowTest, CountsAndSpacingWaitForSave)
{
    TableGridWindowController& sheet = openSheet();
    // The stepper and the slider update their text fields at once, from 4 to 5 and from 5 to 12,
    // while the table keeps its old values until the save.
    control<QSpinBox>(sheet, "columnStepper")->stepUp();
    control<QSlider>(sheet, "spacingSlider")->setValue(12);
    EXPECT_EQ(control<QLineEdit>(sheet, "numOfColumnsTextField")->text(), QStringLiteral("5"));
    EXPECT_EQ(control<QLineEdit>(sheet, "spacingTextField")->text(), QStringLiteral("12"));
    EXPECT_EQ(table->numOfColumns(), 4);
    EXPECT_EQ(table->padding(), 5);

    save(sheet);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(table->numOfColumns(), 5);
    EXPECT_EQ(table->padding(), 12);
    // The fifth column has index 4, and each row must have got exactly one cell there.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cellCount(*table, row, 4), 1) << row;
    EXPECT_EQ(table->bounds().width(), table->tableTotalCellWidth());
}

TEST_F(TableGridWindowTest, ASaveIsOneNamedStepThatUndoGivesBackWhole)
{
    const GraphicPropertyDictionary before = table->properties();
    // Keeps the very cell records, including those of the column that the save removes, for the
    // comparison after the undo.
    const myTextViewList cellsBefore = table->cellHelperArray();
    TableGridWindowController& sheet = openSheet();
    control<QSpinBox>(sheet, "columnStepper")->stepDown();
    control<QSlider>(sheet, "spacingSlider")->setValue(12);
    // Cleared after the controls have been changed and right before the save, so the count of 1
    // below belongs to the save alone.
    document.undoManager().removeAllActions();
    save(sheet);
    const GraphicPropertyDictionary after = table->properties();
    ASSERT_EQ(document.undoManager().stack()->count(), 1);
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Configure Table Grid"));

    view->undo();
    EXPECT_EQ(table->numOfColumns(), 4);
    EXPECT_EQ(table->padding(), 5);
    // Shared pointers compare by address, so this asks for the same cell objects back, not for new
    // ones with equal values.
    EXPECT_EQ(table->cellHelperArray(), cellsBefore);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cellCount(*table, row, 3), 1) << row;
    EXPECT_EQ(table->properties(), before);
    view->redo();
    EXPECT_EQ(table->numOfColumns(), 3);
    EXPECT_EQ(table->properties(), after);
}

TEST_F(TableGridWindowTest, AnEmptySpacingFieldLeavesTheSpacing)
{
    TableGridWindowController& sheet = openSheet();
    // Qt's number conversions turn an empty string into 0, so a save that took the field as it is
    // would set the spacing to 0.
    control<QLineEdit>(sheet, "spacingTextField")->clear();
    save(sheet);
    EXPECT_EQ(table->padding(), 5);
}

TEST_F(TableGridWindowTest, TypedSizesAndFixedMarksApplyAtOnceToTheChosenColumnOrRow)
{
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    TableGridWindowController& sheet = openSheet();
    auto* columns = control<QComboBox>(sheet, "columnWidthPopUpButton");
    columns->setCurrentIndex(1);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user.
    // The signal is sent by hand so that the window takes column 1 as the chosen one and shows its
    // width of 80.
    Q_EMIT columns->activated(1);
    auto* width = control<QLineEdit>(sheet, "widthTextField");
    EXPECT_EQ(width->text(), QStringLiteral("80"));
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("120"));
    // There is no save here: the typed width has already reached each row of column 1, while
    // column 0 keeps its 60.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table->grabSelectedTableCellHelper(row, 1)->width(), 120) << row;
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->width(), 60);

    auto* rows = control<QComboBox>(sheet, "rowHeightPopUpButton");
    rows->setCurrentIndex(1);
    Q_EMIT rows->activated(1);
    control<QCheckBox>(sheet, "fixedHeightCheckmark")->click();
    // The mark goes to the whole of row 1, across its four columns, and row 0 stays unmarked.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table->grabSelectedTableCellHelper(1, column)->fixedHeightFlag(), 1) << column;
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->fixedHeightFlag(), 0);
}

TEST_F(TableGridWindowTest, EachTypedSizeAndEachFixedMarkIsOneNamedStepThatUndoGivesBack)
{
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    // The generated page serves as a snapshot of the whole document, so comparing two of them also
    // catches side effects that the checks on single cells would overlook.
    const auto page = [this] { return document.generateSourceCode(QStringLiteral("home"), 0); };
    const QString before = page();
    TableGridWindowController& sheet = openSheet();
    // setFocus() gives a field the keyboard focus only while its window is the active one.
    sheet.activateWindow();
    auto* columns = control<QComboBox>(sheet, "columnWidthPopUpButton");
    columns->setCurrentIndex(1);
    Q_EMIT columns->activated(1);
    auto* rows = control<QComboBox>(sheet, "rowHeightPopUpButton");
    rows->setCurrentIndex(2);
    Q_EMIT rows->activated(2);
    // Choosing column 1 and row 2 comes before this line, so only the edits below are counted.
    // Cell (2, 1), where the two cross, shows all three edits and is the one checked throughout.
    document.undoManager().removeAllActions();
    const QUndoStack& stack = *document.undoManager().stack();

    // A size typed key by key is one step, however many keys it takes.
    auto* width = control<QLineEdit>(sheet, "widthTextField");
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("120"));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Configure Table Grid"));
    const QString widthTyped = page();
    auto* height = control<QLineEdit>(sheet, "heightTextField");
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("45"));
    // Return ends the entry without adding a step: the count goes from 1 to 2 for both digits and
    // the key together.
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_EQ(stack.count(), 2);
    const QString heightTyped = page();
    control<QCheckBox>(sheet, "fixedWidthCheckmark")->click();
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Configure Table Grid"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->width(), 120);
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->height(), 45);
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->fixedWidthFlag(), 1);
    const QString marked = page();

    // The steps come back in reverse order: first the mark, then the height from 45 to 30, then
    // the width from 120 to 80. After each one the page must equal the snapshot taken before that
    // edit.
    view->undo();
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->fixedWidthFlag(), 0);
    EXPECT_EQ(page(), heightTyped);
    view->undo();
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->height(), 30);
    EXPECT_EQ(page(), widthTyped);
    view->undo();
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->width(), 80);
    EXPECT_EQ(page(), before);
    for (int step = 0; step < 3; ++step)
        view->redo();
    EXPECT_EQ(page(), marked);

    // Keys typed after an undo make a step of their own.
    view->undo();
    height->setFocus();
    QTest::keyClick(height, Qt::Key_Backspace);
    // Backspace turns "45" into "4". The new step drops the undone mark from the stack, so the
    // count is 2 + 1 = 3. Had the key been merged into the earlier height step, the undo below
    // would go back to 30 and not to 45.
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 1)->height(), 4);
    view->undo();
    EXPECT_EQ(page(), heightTyped);
}

TEST_F(TableGridWindowTest, SameSizeBoxesDisableTheSizeControlsAndEqualiseOnSave)
{
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    // Rows 30, 60 and 30 high: 144 with the four gaps of 6.
    for (int column = 0; column < 4; ++column)
        table->grabSelectedTableCellHelper(1, column)->setHeight(60);
    // Setting cell heights directly leaves the bounds to be brought up to date here. They matter
    // because the equal height is worked out from the height of the table.
    table->setBounds(QRectF(QPointF(20, 20), QSizeF(table->tableTotalCellWidth(), table->tableTotalCellHeight())));
    ASSERT_EQ(table->bounds().height(), 144);
    TableGridWindowController& sheet = openSheet();
    auto* sameHeight = control<QCheckBox>(sheet, "sameHeightForAllRowsCheckmark");
    sameHeight->click();
    EXPECT_FALSE(control<QWidget>(sheet, "rowHeightPopUpButton")->isEnabled());
    EXPECT_FALSE(control<QWidget>(sheet, "heightTextField")->isEnabled());
    EXPECT_TRUE(control<QWidget>(sheet, "widthTextField")->isEnabled());
    save(sheet);
    EXPECT_EQ(table->sameHeightForAllRowsFlag(), 1);
    // The gaps take 4 * 6 = 24 of the 144, and the remaining 120 shared among three rows gives 40
    // each.
    for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray())
        EXPECT_EQ(cell->height(), 40);
}

TEST_F(TableGridWindowTest, TheCommandIsOfferedOnlyForOneSelectedTableThatIsNoSection)
{
    // The menu is asked for anew on each call, so that the action's visibility reflects the
    // current selection. The point (1, 1) lies outside the table, which starts at (20, 20), so the
    // answer depends on what is selected and not on what was clicked.
    const auto offered = [&] {
        view->menuForEvent(QPointF(1, 1));
        return view->menu()->findChild<QAction*>(QStringLiteral("configureTableGrid"))->isVisible();
    };
    EXPECT_TRUE(offered());
    selection.setSelectedGraphics({});
    EXPECT_FALSE(offered());
    table->setGridType(QStringLiteral("section"));
    selection.setSelectedGraphics({table});
    EXPECT_FALSE(offered());
}

TEST(TableStructureTest, NewRowsCopyTheRowAboveAndNewColumnsTheColumnToTheLeft)
{
    // These tests run without the fixture, so they put the shared profile into a known state
    // themselves.
    DataCentre::resetProfile();
    const std::shared_ptr<SKTTable> table = makeTable(3, 3);
    table->setNumOfRows(5);
    table->setNumOfColumns(4);
    // Brings the cells in line with the new counts: 5 rows of 4 columns make 20 cells, where there
    // were 9.
    TableStructure::refreshTable(*table);
    EXPECT_EQ(table->cellHelperArray().size(), 20);
    // Rows 3 and 4 are both new, and both carry the colour of row 2, the last of the old rows.
    for (int row = 3; row < 5; ++row) {
        const auto cell = table->grabSelectedTableCellHelper(row, 1);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textColorString(), QStringLiteral("000002")) << "styled after the row above";
        EXPECT_EQ(cell->width(), 80) << "as wide as its column";
        EXPECT_EQ(cell->height(), 30) << "as high as row 0";
    }
    // Without per-column sizes a new column is as wide as column 0, over every row, new ones too.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(table->grabSelectedTableCellHelper(row, 3)->width(), 60) << row;

    table->setNumOfRows(2);
    table->setNumOfColumns(2);
    // Shrinking works through the same call: the cells outside the 2 x 2 grid go, and the bounds
    // are fitted to what is left.
    TableStructure::refreshTable(*table);
    EXPECT_EQ(table->cellHelperArray().size(), 4);
    EXPECT_EQ(table->bounds().width(), table->tableTotalCellWidth());
    EXPECT_EQ(table->bounds().height(), table->tableTotalCellHeight());
}

TEST(TableStructureTest, WithPerColumnSizesANewColumnTakesTheMeanWidth)
{
    DataCentre::resetProfile();
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    const std::shared_ptr<SKTTable> table = makeTable(2, 3); // widths 60, 80, 100
    table->setNumOfColumns(4);
    TableStructure::refreshTable(*table);
    // (60 + 80 + 100) / 3 = 80. Without the flag the new column would be 60 wide, like column 0.
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 3)->width(), 80);
    // The profile is shared by the whole test program, so the flag must not stay set for the tests
    // that run next.
    DataCentre::resetProfile();
}

namespace {

TEST_F(TableGridWindowTest, SameHeightSharesTheTableHeightLessTheGapsAmongTheRows)
{
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    table = makeTable(4, 2);
    // Four rows of 30 with five gaps of 6 need only 150. The larger height shows that the rows
    // share the table's bounds and not the sum of their own heights.
    table->setBounds(QRectF(20, 20, 200, 200));
    ASSERT_EQ(table->bounds().height(), 200);
    document.insertGraphics({table}, {0});
    // The fixture's first table is still in the document and still selected, so the new one has to
    // take its place before the window opens.
    selection.setSelectedGraphics({table});
    TableGridWindowController& sheet = openSheet();
    control<QCheckBox>(sheet, "sameHeightForAllRowsCheckmark")->click();
    save(sheet);
    // (200 - 5 gaps of 6) / 4 = 42.5
    for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray())
        EXPECT_EQ(cell->height(), 42);
}

TEST_F(TableGridWindowTest, TheRowStepperChangesTheTableOnlyOnSave)
{
    TableGridWindowController& sheet = openSheet();
    auto* stepper = control<QSpinBox>(sheet, "rowStepper");
    stepper->stepUp();
    stepper->stepUp();
    EXPECT_EQ(control<QLineEdit>(sheet, "numOfRowsTextField")->text(), QStringLiteral("5"));
    EXPECT_EQ(table->numOfRows(), 3);
    // Two steps up are pending, yet the table still has its 3 * 4 = 12 cells. The save brings it
    // to 5 * 4 = 20.
    EXPECT_EQ(table->cellHelperArray().size(), 12);
    save(sheet);
    EXPECT_EQ(table->numOfRows(), 5);
    EXPECT_EQ(table->cellHelperArray().size(), 20);
}

TEST_F(TableGridWindowTest, ATableSavedInsideASectionIsFittedBackIntoItsCell)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.sectionWidth = 1170;
    profile.sectionHeight = 300;
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 400));
    // The section is found at the back of the graphics and the table dropped into it at the front.
    // The check below that they differ guards against a drop that added nothing.
    const auto section = std::dynamic_pointer_cast<SKTTable>(document.graphics().last());
    view->addTable_drag(QPointF(200, 500));
    table = std::dynamic_pointer_cast<SKTTable>(document.graphics().first());
    ASSERT_TRUE(table && table != section);
    // Measured before the table grows, so it is the width that the cell offers and not one
    // stretched by its content. The value is cut to a whole number, which is why the table's width
    // is cut in the same way below.
    const int cellWidth = section->grabSelectedCellRect(0, 0).width();
    selection.setSelectedGraphics({table});
    TableGridWindowController& sheet = openSheet();
    control<QSpinBox>(sheet, "columnStepper")->stepUp();
    save(sheet);
    // The dropped table came with four columns. A table outside a section is left as wide as its
    // cells add up to, but here the section has the last word on the width.
    EXPECT_EQ(table->numOfColumns(), 5);
    EXPECT_EQ(int(table->bounds().width()), cellWidth) << "the section fits the grown table into its cell";
}

} // namespace
