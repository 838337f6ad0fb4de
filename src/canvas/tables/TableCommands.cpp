#include "canvas/tables/CanvasTables.h"

#include "canvas/tables/TableStructure.h"
#include "canvas/tables/TableUndo.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTTable.h"
#include "platform/Alert.h"
#include "profile/DataCentre.h"

#include <QCoreApplication>
#include <QWidget>

// The table submenu of the canvas's context menu: joining two tables, turning a table on its side, and
// moving, inserting and deleting the row or column of the cell under the last touch point.

namespace {

using TableStructure::Axis;

struct JoinRefusal {
    const char* message;
    const char* informative;
};

const JoinRefusal kColumnsDiffer = {"Table columns not the same",
                                    "Only tables with the same number of columns can be joined vertically"};
const JoinRefusal kRowsDiffer = {"Table rows are not the same",
                                 "Only tables with the same number of rows can be joined horizontally"};

std::shared_ptr<SKTTable> asTable(const std::shared_ptr<SKTGraphic>& graphic)
{
    return std::dynamic_pointer_cast<SKTTable>(graphic);
}

} // namespace

CanvasTables::CanvasTables(CanvasContext& canvas)
    : m_canvas(canvas)
{}

std::shared_ptr<myTextView> CanvasTables::createNewTableCell()
{
    return TableStructure::createNewTableCell();
}

void CanvasTables::refreshTable()
{
    if (const std::shared_ptr<SKTTable> table = asTable(m_canvas.workingState().selectedTable))
        TableStructure::refreshTable(*table);
}

namespace {

// The selected table and the spot of the cell under the last touch point along the axis; no table when
// the point lies on no cell.
struct CurrentCell {
    std::shared_ptr<SKTTable> table;
    int spot = 0;
};

CurrentCell currentCell(const std::shared_ptr<SKTGraphic>& selected, const QPointF& touch, Axis axis)
{
    const std::shared_ptr<SKTTable> table = asTable(selected);
    if (!table)
        return {};
    const int row = table->grabRowSpot(touch.x(), touch.y());
    const int column = table->grabColumnSpot(touch.x(), touch.y());
    const std::shared_ptr<myTextView> cell = table->grabSelectedTableCellHelper(row, column);
    if (!cell)
        return {};
    return {table, axis == Axis::Rows ? cell->rowSpot() : cell->columnSpot()};
}

// Runs the structure command on the row (column) of the current cell, when there is one, as one undo step
// named after its menu item.
template <class Command>
void onCurrentCell(CanvasContext& canvas, Axis axis, const char* undoKey, Command command)
{
    if (const CurrentCell current =
            currentCell(canvas.workingState().selectedTable, canvas.lastTouchPoint(), axis);
        current.table)
        TableUndo::recordEdit(canvas, {current.table}, undoKey,
                              [&] { command(*current.table, axis, current.spot); });
}

// Moves the current row (column) by `step` when that keeps it inside the table.
void moveCurrent(CanvasContext& canvas, Axis axis, int step, const char* undoKey)
{
    onCurrentCell(canvas, axis, undoKey, [step](SKTTable& table, Axis along, int spot) {
        const int count = along == Axis::Rows ? table.numOfRows() : table.numOfColumns();
        const int target = spot + step;
        if (target >= 0 && target < count)
            TableStructure::exchange(table, along, spot, target, DataCentre::profile().tableImages);
    });
}

} // namespace

void CanvasTables::moveTableRowUp()
{
    moveCurrent(m_canvas, Axis::Rows, -1, "Move Row Up");
}

void CanvasTables::moveTableRowDown()
{
    moveCurrent(m_canvas, Axis::Rows, 1, "Move Row Down");
}

void CanvasTables::moveTableRowLeft()
{
    moveCurrent(m_canvas, Axis::Columns, -1, "Move Column Left");
}

void CanvasTables::moveTableRowRight()
{
    moveCurrent(m_canvas, Axis::Columns, 1, "Move Column Right");
}

void CanvasTables::insertTableRow()
{
    onCurrentCell(m_canvas, Axis::Rows, "Insert Row", TableStructure::insertAt);
}

void CanvasTables::insertTableColumn()
{
    onCurrentCell(m_canvas, Axis::Columns, "Insert Column", TableStructure::insertAt);
}

void CanvasTables::deleteTableRow()
{
    onCurrentCell(m_canvas, Axis::Rows, "Delete Row", TableStructure::deleteAt);
}

void CanvasTables::deleteTableColumn()
{
    onCurrentCell(m_canvas, Axis::Columns, "Delete Column", TableStructure::deleteAt);
}

void CanvasTables::transformTable()
{
    if (const std::shared_ptr<SKTTable> table = asTable(m_canvas.workingState().selectedTable)) {
        TableUndo::recordEdit(m_canvas, {table}, "Swap Rows And Columns",
                              [&] { TableStructure::transform(*table, DataCentre::profile().tableImages); });
    }
}

namespace {

// Joins the first selected table onto the second; the first then leaves the page. Both tables and the
// removal are one undo step, which gives the first table its own cells back.
void joinSelectedTables(CanvasContext& canvas, Axis axis, const JoinRefusal& refusal, const char* undoKey)
{
    const GraphicList selection = canvas.selectedGraphics();
    if (selection.size() != 2)
        return;
    const std::shared_ptr<SKTTable> from = asTable(selection.first());
    const std::shared_ptr<SKTTable> into = asTable(selection.last());
    if (!from || !into)
        return;
    bool joined = false;
    TableUndo::recordEdit(
        canvas, {from, into}, undoKey, [&] { joined = TableStructure::join(*from, *into, axis); },
        [&] { canvas.mutableGraphics().removeGraphicAtIndex(int(canvas.graphics().indexOf(from))); });
    if (!joined) {
        Alert alert(QCoreApplication::translate("SKTGraphicView", refusal.message),
                    QCoreApplication::translate("SKTGraphicView", refusal.informative),
                    {QCoreApplication::translate("SKTGraphicView", "OK")});
        alert.style = Alert::Warning;
        alert.runModal(canvas.canvasWidget().window());
    }
}

} // namespace

void CanvasTables::joinTablesVertically()
{
    joinSelectedTables(m_canvas, Axis::Rows, kColumnsDiffer, "Join Tables Vertically");
}

void CanvasTables::joinTablesHorizontally()
{
    joinSelectedTables(m_canvas, Axis::Columns, kRowsDiffer, "Join Tables Horizontally");
}
