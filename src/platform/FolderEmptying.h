#pragma once

#include <QString>
#include <QStringList>

namespace FolderEmptying {

// The name every folder moved aside for removal begins with; it hides the folder from file listings.
QString asidePrefix();

// Makes the path an empty folder at once. A folder there is moved aside, into a hidden folder beside it,
// and removed with all it holds on a worker, since removing an earlier run's pages can keep the disk busy
// for a while; a file or link there is removed. Folders a run moved aside and ended before removing go with
// the next one. Nothing is followed out of the folder: links inside are removed, not what they name.
void makeEmptyFolder(const QString& path);

// Removes the folder without waiting for the disk: it is moved aside at once, into a hidden folder of the
// parent, and removed by a process of its own, which outlives the program; should that process not start, it
// is removed here, and waited for. For a program that quits: a folder of thousands of files would keep it
// alive for seconds after its last window went.
void removeDetached(const QString& path, const QString& parent);

// Removes the named folders of the parent in the same way: moved aside at once, removed on a worker with
// whatever earlier runs left aside there.
void removeFolders(const QString& parent, const QStringList& names);

} // namespace FolderEmptying
