#include "canvas/tables/TableUndo.h"

#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"

#include <vector>

namespace {

// Cells carry their own size; pictures take that of their cell.
template <class Record> constexpr bool hasSize = requires(Record& r)
{
    r.setWidth(r.width());
};

// A record's place, and size where it has one, in its table.
template <class Record> struct RecordState {
    std::shared_ptr<Record> record;
    int rowSpot = 0;
    int columnSpot = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RecordState&) const = default;
};

template <class Record>
std::vector<RecordState<Record>> statesOf(const QList<std::shared_ptr<Record>>& records)
{
    std::vector<RecordState<Record>> states;
    for (const std::shared_ptr<Record>& record : records) {
        if (!record)
            continue;
        RecordState<Record> state{record, record->rowSpot(), record->columnSpot()};
        if constexpr (hasSize<Record>) {
            state.width = record->width();
            state.height = record->height();
        }
        states.push_back(state);
    }
    return states;
}

template <class Record> void restore(const std::vector<RecordState<Record>>& states)
{
    for (const RecordState<Record>& state : states) {
        state.record->setRowSpot(state.rowSpot);
        state.record->setColumnSpot(state.columnSpot);
        if constexpr (hasSize<Record>) {
            state.record->setWidth(state.width);
            state.record->setHeight(state.height);
        }
    }
}

struct TableState {
    std::shared_ptr<SKTTable> table;
    myTextViewList cells;
    TransformViewList pictures;
    std::vector<RecordState<myTextView>> cellStates;
    std::vector<RecordState<TransformView>> pictureStates;
    int rows = 0;
    int columns = 0;
    QRectF bounds;

    bool operator==(const TableState&) const = default;
};

TableState stateOf(const std::shared_ptr<SKTTable>& table)
{
    return {table,
            table->cellHelperArray(),
            table->imageArray(),
            statesOf(table->cellHelperArray()),
            statesOf(table->imageArray()),
            table->numOfRows(),
            table->numOfColumns(),
            table->bounds()};
}

void restore(const std::vector<TableState>& states)
{
    // The frame first: setting it fits the cells to it, and the records' own sizes then stand as they were
    // (no layout pass after them, which would fit them again).
    for (const TableState& state : states) {
        SKTTable& table = *state.table;
        table.setCellHelperArray(state.cells);
        table.setImageArray(state.pictures);
        table.setNumOfRows(state.rows);
        table.setNumOfColumns(state.columns);
        table.setBounds(state.bounds);
    }
    for (const TableState& state : states) {
        restore(state.cellStates);
        restore(state.pictureStates);
    }
}

std::vector<TableState> statesOf(const TableUndo::TableList& tables)
{
    std::vector<TableState> states;
    for (const std::shared_ptr<SKTTable>& table : tables)
        states.push_back(stateOf(table));
    return states;
}

} // namespace

namespace TableUndo {

bool recordEdit(CanvasContext& canvas, const TableList& tables, const char* undoKey,
                const std::function<void()>& edit, const std::function<void()>& whenChanged)
{
    DocumentUndoManager& undoManager = canvas.mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    const std::vector<TableState> before = statesOf(tables);
    // The tables' own frames are part of the states; a separate record of a frame would, when undone,
    // fit the restored cells to it a second time.
    undoManager.disableUndoRegistration();
    edit();
    undoManager.enableUndoRegistration();
    const std::vector<TableState> after = statesOf(tables);
    const bool changed = before != after;
    if (changed) {
        undoManager.registerUndo([before] { restore(before); }, [after] { restore(after); });
        if (whenChanged)
            whenChanged();
        canvas.nameUndoStep(undoKey);
    }
    undoManager.endUndoGrouping();
    return changed;
}

} // namespace TableUndo
