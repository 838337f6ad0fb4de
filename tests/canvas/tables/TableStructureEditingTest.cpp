/*
 * Builds small tables whose cells and pictures carry their starting spot as text or name, picks a
 * structure command from the context menu, and reads the spots back to see what went where. A test
 * usually places its tables on the page, selects them, clicks through choose() and then looks at
 * the same table object, which the command changes in place. The selection has to be set before
 * the menu opens, because the items offered depend on it. The tests of undo and redo compare text
 * snapshots from layoutOf(), and empty the undo history first so that only the command's own step
 * is counted.
 */
#include "../input/CanvasInputTestSupport.h"

#include "canvas/tables/TableStructure.h"
#include "model/SKTTable.h"
#include "support/ScriptedAlerts.h"

#include <QTextDocument>

// The commands of the canvas's table submenu, chosen from the context menu on a cell as the user chooses
// them.

namespace {

// Cell (r, c) reads "r,c"; a picture named after its spot sits in the cells listed.
std::shared_ptr<SKTTable> makeTable(int rows, int columns, const QRectF& bounds,
                                    const QList<QPoint>& pictureSpots = {})
{
    // The list runs row by row, left to right, and each cell also carries its own spot. A 2 x 2
    // table gives "0,0", "0,1", "1,0", "1,1".
    myTextViewList cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = SKTGraphicView::createNewTableCell();
            cell->textStorage()->setPlainText(QStringLiteral("%1,%2").arg(r).arg(c));
            cell->setRowSpot(r);
            cell->setColumnSpot(c);
            cell->setWidth(60);
            cell->setHeight(30);
            cells << cell;
        }
    }
    TransformViewList pictures;
    for (const QPoint& spot : pictureSpots) {
        auto picture = std::make_shared<TransformView>();
        // The point is read as row first: x() is the row and y() the column. So {1, 2} puts
        // "pic12" into the second row and third column.
        picture->setRowSpot(spot.x());
        picture->setColumnSpot(spot.y());
        picture->setImageName(QStringLiteral("pic%1%2").arg(spot.x()).arg(spot.y()));
        pictures << picture;
    }
    auto table = std::make_shared<SKTTable>();
    // The counts are passed as strings beside the lists and have to agree with them: 2 rows and 3
    // columns go with six cells.
    table->initWithProperties({{QStringLiteral("bounds"), Format::rect(bounds)},
                               {QStringLiteral("numOfColumns"), QString::number(columns)},
                               {QStringLiteral("numOfRows"), QString::number(rows)},
                               {QStringLiteral("padding"), QStringLiteral("2")},
                               {QStringLiteral("borderWidth"), QStringLiteral("1")},
                               {QStringLiteral("cellArray"), QVariant::fromValue(cells)},
                               {QStringLiteral("imageArray"), QVariant::fromValue(pictures)}});
    table->setSelectable(true);
    return table;
}

QString textAt(const SKTTable& table, int row, int column)
{
    // A missing cell answers "none" and an empty cell answers an empty string, so an expected
    // QString() also proves that the cell exists.
    const std::shared_ptr<myTextView> cell = table.grabSelectedTableCellHelper(row, column);
    return cell ? cell->textStorage()->toPlainText() : QStringLiteral("none");
}

QString pictureAt(const SKTTable& table, int row, int column)
{
    // As with the text, "none" stands for a spot without a picture, so a failed check prints a
    // readable word instead of crashing on null.
    const std::shared_ptr<TransformView> picture = table.grabSelectedImageAtSpot(row, column);
    return picture ? picture->imageName() : QStringLiteral("none");
}

class TableStructureEditingTest : public CanvasInputTest {
protected:
    void clearPage()
    {
        // The first graphic is removed until none is left, since the later ones move up by one
        // each time. The tests that count undo steps call forgetUndo() after this.
        while (!document.graphics().isEmpty())
            document.removeGraphicAtIndex(0);
    }
    std::shared_ptr<SKTTable> place(const std::shared_ptr<SKTTable>& table)
    {
        // The index is the current count, so the table goes to the end of the list. Tables placed
        // as a, then b, stand in the document as {a, b}, which the join tests rely on.
        document.insertGraphics({table}, {int(document.graphics().size())});
        return table;
    }
    // Opens the context menu at the point and chooses the item named after the action; answers whether it
    // was offered.
    bool choose(const QPointF& at, const char* action)
    {
        // The menu is asked for anew on each call, so it reflects the selection at that moment.
        QMenu* menu = view->menuForEvent(at);
        QAction* item = menu->findChild<QAction*>(QLatin1String(action));
        // A missing, hidden or disabled item is not triggered. A true answer says only that the
        // command was offered and run, not that it changed the table, so callers check the table
        // too.
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    }
    // The middle of the cell on the canvas.
    static QPointF cellPoint(const SKTTable& table, int row, int column)
    {
        // The point comes from the table's present layout. Ask for it again after a structure
        // command, because the same spot may by then lie elsewhere on the canvas.
        return QRectF(table.grabSelectedCellRect(row, column)).center();
    }
};

TEST_F(TableStructureEditingTest, InsertingAtRowZeroAddsANewTopRowAndMovesThePicturesDown)
{
    // The pictures sit in different rows and columns, so a mistake in moving only one of the two
    // counts shows. After the insertion (0, 1) becomes (1, 1) and (1, 0) becomes (2, 0).
    const auto table = place(makeTable(2, 2, QRectF(10, 10, 200, 100), {{0, 1}, {1, 0}}));
    selection.setSelectedGraphics({table});
    ASSERT_TRUE(choose(cellPoint(*table, 0, 1), "insertTableRow"));
    EXPECT_EQ(table->numOfRows(), 3);
    EXPECT_EQ(table->cellHelperArray().size(), 6);
    EXPECT_EQ(textAt(*table, 0, 0), QString()) << "the new row is empty";
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("0,0"));
    EXPECT_EQ(textAt(*table, 2, 1), QStringLiteral("1,1"));
    EXPECT_EQ(pictureAt(*table, 1, 1), QStringLiteral("pic01"));
    EXPECT_EQ(pictureAt(*table, 2, 0), QStringLiteral("pic10"));

    // The clicked cell (1, 1) now holds the former "0,1" and its picture. The new column takes
    // index 1, so both are pushed on to column 2 and an empty cell is left in their place.
    ASSERT_TRUE(choose(cellPoint(*table, 1, 1), "insertTableColumn"));
    EXPECT_EQ(table->numOfColumns(), 3);
    EXPECT_EQ(textAt(*table, 1, 2), QStringLiteral("0,1"));
    EXPECT_EQ(textAt(*table, 1, 1), QString());
    EXPECT_EQ(pictureAt(*table, 1, 2), QStringLiteral("pic01"));
}

TEST_F(TableStructureEditingTest, DeletingARowDropsItsPicturesAndTheLastRowStays)
{
    // One picture lies in the row to be deleted and one below it. Deleting row 1 drops "pic10",
    // while "pic21" moves up from row 2 to row 1 and keeps its column.
    const auto table = place(makeTable(3, 2, QRectF(10, 10, 200, 130), {{1, 0}, {2, 1}}));
    selection.setSelectedGraphics({table});
    ASSERT_TRUE(choose(cellPoint(*table, 1, 0), "deleteTableRow"));
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("2,0"));
    EXPECT_EQ(table->imageArray().size(), 1);
    EXPECT_EQ(pictureAt(*table, 1, 1), QStringLiteral("pic21"));
    // The frame has to shrink with the rows, or it would reach below the last cell.
    EXPECT_EQ(table->bounds().height(), table->tableTotalCellHeight());

    // Column 1 goes first, leaving "0,0" above "2,0". Deleting row 0 then leaves the single cell
    // "2,0".
    ASSERT_TRUE(choose(cellPoint(*table, 0, 1), "deleteTableColumn"));
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "deleteTableRow"));
    EXPECT_EQ(table->numOfRows(), 1);
    EXPECT_EQ(table->numOfColumns(), 1);
    // Both commands are still offered on a 1 x 1 table and choose() still answers true, but
    // neither may take the last cell.
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "deleteTableRow"));
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "deleteTableColumn"));
    EXPECT_EQ(table->cellHelperArray().size(), 1) << "the last cell stays";
    EXPECT_EQ(textAt(*table, 0, 0), QStringLiteral("2,0"));
}

TEST_F(TableStructureEditingTest, WithNoCellUnderTheClickTheRowAndColumnCommandsDoNothing)
{
    const auto table = place(makeTable(2, 2, QRectF(10, 10, 200, 100)));
    selection.setSelectedGraphics({table});
    // A point off the table lies on no cell.
    const QPointF gap(390, 290);
    // The items are offered because a table is selected, even though the click at (390, 290) is
    // outside its frame, which ends at (210, 110). The commands run and must leave the table as it
    // was.
    for (const char* action : {"insertTableRow", "deleteTableColumn", "moveTableRowDown"})
        ASSERT_TRUE(choose(gap, action)) << action;
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(table->numOfColumns(), 2);
    EXPECT_EQ(textAt(*table, 0, 0), QStringLiteral("0,0"));
}

TEST_F(TableStructureEditingTest, MovingAColumnRightExchangesItWithItsPicturesButNotPastTheEdge)
{
    DataCentre::mutableProfile().tableImages = true;
    const auto table = place(makeTable(2, 3, QRectF(10, 10, 250, 100), {{0, 0}}));
    // One cell is made wider than the 60 the others start with, so that column 0 can be told from
    // its neighbour. After aligning, the frame is set to the sum of the cells, so that resizing
    // does not stretch them.
    table->grabSelectedTableCellHelper(0, 0)->setWidth(90);
    table->alignCells();
    table->setBounds(QRectF(10, 10, table->tableTotalCellWidth(), table->tableTotalCellHeight()));
    selection.setSelectedGraphics({table});
    // The width is read back from the table instead of being assumed to be 90, and has to be read
    // before the move.
    const int firstWidth = table->grabColumnWidth(0);
    // Despite its name this action moves a column: columns 0 and 1 change places, with the picture
    // and the column width going along.
    ASSERT_TRUE(choose(cellPoint(*table, 1, 0), "moveTableRowRight"));
    EXPECT_EQ(textAt(*table, 1, 1), QStringLiteral("1,0"));
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("1,1"));
    EXPECT_EQ(pictureAt(*table, 0, 1), QStringLiteral("pic00"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 1)->width(), firstWidth)
        << "the cells take their column's width";

    // Column 2 is the last one and row 0 the first, so these two moves have nowhere to go and must
    // change nothing. Cell (0, 0) reads "0,1" here because of the earlier column exchange.
    ASSERT_TRUE(choose(cellPoint(*table, 0, 2), "moveTableRowRight"));
    EXPECT_EQ(textAt(*table, 0, 2), QStringLiteral("0,2"));
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "moveTableRowUp"));
    EXPECT_EQ(textAt(*table, 0, 0), QStringLiteral("0,1"));
    // Row 0 does have a neighbour below, so its "0,1" ends up in row 1.
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "moveTableRowDown"));
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("0,1"));
}

TEST_F(TableStructureEditingTest, TurningATableOnItsSideExchangesRowsAndColumns)
{
    const auto table = place(makeTable(2, 5, QRectF(10, 10, 330, 70)));
    selection.setSelectedGraphics({table});
    ASSERT_TRUE(choose(cellPoint(*table, 0, 0), "transformTable"));
    EXPECT_EQ(table->numOfRows(), 5);
    EXPECT_EQ(table->numOfColumns(), 2);
    // The new cell (r, c) holds what stood at (c, r). The cell at (3, 1), for example, reads
    // "1,3".
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(textAt(*table, r, c), QStringLiteral("%1,%2").arg(c).arg(r));
    }
    EXPECT_EQ(table->bounds().topLeft(), QPointF(10, 10));
}

TEST_F(TableStructureEditingTest, JoiningStacksTheFirstTableUnderTheSecondWithItsPictures)
{
    const auto a = place(makeTable(2, 3, QRectF(10, 10, 200, 70), {{1, 2}}));
    // The tables differ in rows but share three columns, which is what a vertical join needs.
    const auto b = place(makeTable(3, 3, QRectF(10, 200, 200, 100)));
    selection.setSelectedGraphics({a, b});
    // Placing the tables is dropped from the history, so the undo below can only take back the
    // join.
    forgetUndo();
    ASSERT_TRUE(choose(QPointF(50, 50), "joinTablesVertically"));
    EXPECT_EQ(document.graphics(), GraphicList({b})) << "the first table leaves the page";
    // The first table's rows 0 and 1 follow the second's three rows as rows 3 and 4. Its "1,2" and
    // "pic12" therefore land at (4, 2), and 9 + 6 cells make 15.
    EXPECT_EQ(b->numOfRows(), 5);
    EXPECT_EQ(b->cellHelperArray().size(), 15);
    EXPECT_EQ(textAt(*b, 3, 0), QStringLiteral("0,0"));
    EXPECT_EQ(textAt(*b, 4, 2), QStringLiteral("1,2"));
    EXPECT_EQ(pictureAt(*b, 4, 2), QStringLiteral("pic12"));
    EXPECT_TRUE(alerts.records().isEmpty());
    undoStack().undo();
    EXPECT_EQ(document.graphics().size(), 2) << "the removal can be undone";
}

// Everything a structure command changes, cell by cell: the counts, the frame, and each spot's text.
std::string layoutOf(const SKTTable& table)
{
    QString text = QStringLiteral("%1x%2 %3,%4 %5x%6:")
                       .arg(table.numOfRows())
                       .arg(table.numOfColumns())
                       .arg(table.bounds().x())
                       .arg(table.bounds().y())
                       .arg(table.bounds().width())
                       .arg(table.bounds().height());
    for (const std::shared_ptr<myTextView>& cell : table.cellHelperArray()) {
        // Cells are written in list order, so a changed order counts as a difference even when the
        // spots agree. The cell's text is the last argument, so a percent sign in it is not taken
        // for a place marker.
        text += QStringLiteral(" [%1,%2 %3x%4 %5]")
                    .arg(cell->rowSpot())
                    .arg(cell->columnSpot())
                    .arg(cell->width())
                    .arg(cell->height())
                    .arg(cell->textStorage()->toPlainText());
    }
    // Pictures are recorded by spot only; two pictures that exchanged their spots without changing
    // the list of spots would look the same here.
    for (const std::shared_ptr<TransformView>& picture : table.imageArray())
        text += QStringLiteral(" (%1,%2)").arg(picture->rowSpot()).arg(picture->columnSpot());
    return text.toStdString();
}

TEST_F(TableStructureEditingTest, EachStructureCommandIsOneNamedUndoStepThatRestoresTheTable)
{
    DataCentre::mutableProfile().tableImages = true;
    const struct {
        const char* action;
        const char* undoName;
    } cases[] = {
        {"insertTableRow", "Insert Row"},       {"insertTableColumn", "Insert Column"},
        {"deleteTableRow", "Delete Row"},       {"deleteTableColumn", "Delete Column"},
        {"moveTableRowUp", "Move Row Up"},      {"moveTableRowDown", "Move Row Down"},
        {"moveTableRowLeft", "Move Column Left"}, {"moveTableRowRight", "Move Column Right"},
        {"transformTable", "Swap Rows And Columns"},
    };
    // Each command gets a fresh 3 x 3 table and is chosen on the middle cell, which has a
    // neighbour on every side, so each of the moves is possible.
    for (const auto& c : cases) {
        clearPage();
        // A picture in the clicked cell is lost when its row or column is deleted, so undo has to
        // bring back pictures as well as cells.
        const auto table = place(makeTable(3, 3, QRectF(10, 10, 200, 100), {{1, 1}, {2, 0}}));
        ASSERT_EQ(document.graphics(), GraphicList({table}));
        selection.setSelectedGraphics({table});
        forgetUndo();
        const std::string before = layoutOf(*table);
        ASSERT_TRUE(choose(cellPoint(*table, 1, 1), c.action)) << c.action;
        const std::string after = layoutOf(*table);
        // Without this check a command that did nothing would pass the comparison after undo.
        EXPECT_NE(after, before) << c.action;
        // Exactly one step means the counts, frame, cells and pictures are taken back together by
        // a single undo.
        ASSERT_EQ(undoStack().count(), 1) << c.action;
        EXPECT_EQ(undoStack().undoText().toStdString(), c.undoName);
        undoStack().undo();
        EXPECT_EQ(layoutOf(*table), before) << c.action;
        undoStack().redo();
        EXPECT_EQ(layoutOf(*table), after) << c.action;
    }
}

TEST_F(TableStructureEditingTest, AfterUndoingAJoinEachTableOwnsItsCellsAgain)
{
    const struct {
        const char* action;
        const char* undoName;
    } cases[] = {{"joinTablesVertically", "Join Tables Vertically"},
                 {"joinTablesHorizontally", "Join Tables Horizontally"}};
    for (const auto& c : cases) {
        clearPage();
        const auto a = place(makeTable(2, 2, QRectF(10, 10, 120, 70), {{1, 1}}));
        const auto b = place(makeTable(2, 2, QRectF(300, 200, 120, 70)));
        selection.setSelectedGraphics({a, b});
        forgetUndo();
        const std::string aBefore = layoutOf(*a);
        const std::string bBefore = layoutOf(*b);
        ASSERT_TRUE(choose(QPointF(50, 50), c.action)) << c.action;
        // The joined state is kept so that redo can be compared with it below.
        const std::string bJoined = layoutOf(*b);
        ASSERT_EQ(undoStack().count(), 1) << c.action;
        EXPECT_EQ(undoStack().undoText().toStdString(), c.undoName);

        undoStack().undo();
        EXPECT_EQ(document.graphics(), GraphicList({a, b})) << c.action;
        EXPECT_EQ(layoutOf(*a), aBefore) << c.action;
        EXPECT_EQ(layoutOf(*b), bBefore) << c.action;
        // If the second table still held the first one's cells after the undo, this edit would
        // show up in its snapshot.
        a->grabSelectedTableCellHelper(0, 0)->textStorage()->setPlainText(QStringLiteral("edited"));
        EXPECT_EQ(layoutOf(*b), bBefore) << "editing a cell of the first table leaves the second alone";
        for (const std::shared_ptr<myTextView>& cell : a->cellHelperArray())
            EXPECT_FALSE(b->cellHelperArray().contains(cell)) << c.action;
        // The text is put back before the redo, which is compared with a snapshot taken while this
        // cell still read "0,0".
        a->grabSelectedTableCellHelper(0, 0)->textStorage()->setPlainText(QStringLiteral("0,0"));

        undoStack().redo();
        EXPECT_EQ(document.graphics(), GraphicList({b})) << c.action;
        EXPECT_EQ(layoutOf(*b), bJoined) << c.action;
    }
}

TEST_F(TableStructureEditingTest, TablesThatDoNotMatchAreNotJoinedAndTheUserIsTold)
{
    const struct {
        // The counts describe the first table; the second is always 2 x 3. Each case differs only
        // in the direction its command cares about: 2 x 2 has the wrong columns for a vertical
        // join, 3 x 3 the wrong rows for a horizontal one.
        const char* action;
        int rows;
        int columns;
        const char* message;
        const char* informative;
    } cases[] = {
        {"joinTablesVertically", 2, 2, "Table columns not the same",
         "Only tables with the same number of columns can be joined vertically"},
        {"joinTablesHorizontally", 3, 3, "Table rows are not the same",
         "Only tables with the same number of rows can be joined horizontally"},
    };
    for (const auto& c : cases) {
        // The page is empty on the first pass. Later passes remove both tables of the case before.
        if (!document.graphics().isEmpty())
            document.removeGraphicsAtIndexes(IndexSet{0, 1});
        const auto a = place(makeTable(c.rows, c.columns, QRectF(10, 10, 200, 100)));
        const auto b = place(makeTable(2, 3, QRectF(10, 200, 200, 100)));
        selection.setSelectedGraphics({a, b});
        // Clearing the records makes the count of one below belong to this case alone.
        alerts.clear();
        // The command is offered even for tables that do not match; the mismatch is reported only
        // once it is chosen.
        ASSERT_TRUE(choose(QPointF(50, 50), c.action)) << c.action;
        ASSERT_EQ(alerts.records().size(), 1) << c.action;
        EXPECT_EQ(alerts.records().first().message, QLatin1String(c.message));
        EXPECT_EQ(alerts.records().first().informative, QLatin1String(c.informative));
        EXPECT_EQ(alerts.records().first().buttons, QStringList({QStringLiteral("OK")}));
        EXPECT_EQ(document.graphics().size(), 2);
        EXPECT_EQ(b->numOfRows(), 2);
        EXPECT_EQ(b->cellHelperArray().size(), 6);
        EXPECT_EQ(textAt(*a, 0, 0), QStringLiteral("0,0"));
    }
}

TEST_F(TableStructureEditingTest, TheMenuOffersTheCommandsThatFitTheSelection)
{
    const auto a = place(makeTable(2, 2, QRectF(10, 10, 200, 100)));
    const auto b = place(makeTable(2, 2, QRectF(10, 200, 200, 100)));
    // Each question opens a new menu, so changes to the selection or the profile made in between
    // are seen. A missing item counts as not shown.
    const auto shown = [&](const char* action) {
        QAction* item = view->menuForEvent(QPointF(50, 50))->findChild<QAction*>(QLatin1String(action));
        return item && item->isVisible() && item->isEnabled();
    };
    selection.setSelectedGraphics({a});
    EXPECT_TRUE(shown("tableEditMenu"));
    EXPECT_TRUE(shown("insertTableRow"));
    EXPECT_TRUE(shown("duplicate"));
    EXPECT_FALSE(shown("joinTablesVertically"));
    EXPECT_FALSE(shown("refreshTableOfContents"));
    // With two tables selected the submenu stays, but the row command gives way to the joins.
    selection.setSelectedGraphics({a, b});
    EXPECT_TRUE(shown("tableEditMenu"));
    EXPECT_TRUE(shown("joinTablesHorizontally"));
    EXPECT_FALSE(shown("insertTableRow"));
    DataCentre::mutableProfile().responsiveDesign = true;
    EXPECT_FALSE(shown("joinTablesVertically")) << "tables in sections are not joined";
    // A section is a table object too, told apart by its grid type; selecting one hides the whole
    // table submenu.
    a->setGridType(QStringLiteral("section"));
    selection.setSelectedGraphics({a});
    EXPECT_FALSE(shown("tableEditMenu"));
}

} // namespace
