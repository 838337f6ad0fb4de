/*
 * Walks a folder tree and builds each entry again under the target, making folders itself and
 * handing the rest to OutputFile. Only a missing source or a target that can't be made stops it at
 * once; an entry that fails adds a line to the answer and the walk goes on.
 */
#include "platform/FolderCopy.h"

#include "platform/OutputFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace FolderCopy {

QStringList copy(const QString& from, const QString& to, const std::function<bool(const QFileInfo&)>& leftOut)
{
    if (!QFileInfo(from).isDir())
        return {QStringLiteral("The folder %1 is missing").arg(from)};
    if (!QDir().mkpath(to))
        return {QStringLiteral("The folder %1 could not be made").arg(to)};
    QStringList problems;
    const QDir source(from);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Folders are never put to the filter, so one whose files are all left out is still made,
        // empty.
        if (leftOut && !entry.isDir() && leftOut(entry))
            continue;
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        const bool copied = entry.isDir() && !entry.isSymLink() ? QDir().mkpath(target)
                                                                : OutputFile::copy(entry.filePath(), target);
        if (!copied)
            problems.append(QStringLiteral("%1 could not be copied").arg(target));
    }
    return problems;
}

} // namespace FolderCopy
