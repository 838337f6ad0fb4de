#pragma once

#include <QString>
#include <QStringList>

// Entries written into a staging folder take their names in a folder of the user's all together, or not at
// all, also when the program is killed while they do. The staging folder holds the new entries under "new"
// (at the paths they take, relative to the folder) and receives what they replace under "earlier". Before
// the first entry moves, a journal beside them lists every move with the identity of the entry moved in;
// while it is there, a kill is undone by `undoUnfinished`, each entry told from the one it replaced by that
// identity. Once every entry is in place the journal goes: from then on the staging folder holds only what
// was replaced, for its owner to remove.
namespace FolderPlacing {

// Where the new entry of that relative path is written inside the staging folder.
QString newPath(const QString& staging, const QString& relative);

// Moves the new entries named (relative to `folder`) into place, each replacing the entry of its name, and
// moves the entries `gone` names out of the folder; a new entry whose folder is not in `folder` yet brings
// that folder along whole. False on failure, with the system's reason, every entry moved back.
bool place(const QString& staging, const QString& folder, const QStringList& entries, const QStringList& gone,
           QString* reason = nullptr);

// Puts back what a placing into `folder` that was cut short had moved, as its journal in the staging folder
// tells; nothing when it has none.
void undoUnfinished(const QString& staging, const QString& folder);

} // namespace FolderPlacing
