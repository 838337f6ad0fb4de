#pragma once

#include "model/SKTTable.h"

#include <QList>

#include <functional>
#include <memory>

class CanvasContext;

// The table commands change cell and picture records in place. An undo step of such a command keeps, for
// each table it touched, the lists of records, the counts, the frame and every record's spot and size as
// they were before and after, so undo and redo give each table back exactly its own records: after undoing a
// join the first table again owns its cells alone, and the second no longer lists them.
namespace TableUndo {

using TableList = QList<std::shared_ptr<SKTTable>>;

// Runs the edit of the tables as one undo step named with the key of the strings table "UndoStrings"; when
// the edit changed them, `whenChanged` runs within the same step (its own changes recorded as usual). An edit
// that changes nothing records no step. Answers whether the tables changed.
bool recordEdit(CanvasContext& canvas, const TableList& tables, const char* undoKey,
                const std::function<void()>& edit, const std::function<void()>& whenChanged = {});

} // namespace TableUndo
