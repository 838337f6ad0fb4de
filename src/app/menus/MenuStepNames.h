#pragma once

#include <QList>
#include <QString>

class DocumentUndoManager;
class QAction;
class QObject;

// Edits chosen from the application's menus are undone by name: a command that names its own step keeps
// that name, and any other step an item makes takes the item's title.
namespace MenuStepNames {

// The item's title as a step's name: without its mnemonic marks and closing ellipsis.
QString undoNameOf(const QAction& item);

// Sends the item's action along the chain; a step the action added to the page's undo without a name takes
// the item's. Answers whether an object took the action.
bool send(const QList<QObject*>& chain, const QAction& item, DocumentUndoManager* undo);

} // namespace MenuStepNames
