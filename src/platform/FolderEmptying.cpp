#include "platform/FolderEmptying.h"

#include "platform/HandedCall.h"
#include "platform/SpareWork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// Every folder moved aside in the parent, this run's and those of runs that ended before removing theirs. A
// program that quits meanwhile leaves the rest to its next run rather than be kept alive by the disk.
void removeFoldersAside(const QString& parent)
{
    QDirIterator entries(parent, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !SpareWork::isSkipped()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.fileName().startsWith(FolderEmptying::asidePrefix()) && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
    }
}

// Moves the folder into a new hidden folder beside it; answers that hidden folder, or an empty string when
// the folder could not be moved.
QString moveAside(const QString& path, const QString& parent)
{
    QTemporaryDir aside(QDir(parent).filePath(FolderEmptying::asidePrefix() + QStringLiteral("XXXXXX")));
    if (!aside.isValid())
        return {};
    aside.setAutoRemove(false);
    if (QDir().rename(path, QDir(aside.path()).filePath(QStringLiteral("removed"))))
        return aside.path();
    QDir().rmdir(aside.path());
    return {};
}

} // namespace

namespace FolderEmptying {

QString asidePrefix()
{
    return QStringLiteral(".velk-removing-");
}

void makeEmptyFolder(const QString& path)
{
    const QFileInfo existing(path);
    const QString parent = existing.absolutePath();
    if (existing.isDir() && !existing.isSymLink()) {
        if (moveAside(path, parent).isEmpty())
            QDir(path).removeRecursively();
    } else if (existing.exists() || existing.isSymLink()) {
        QFile::remove(path);
    }
    QDir().mkpath(path);
    QThreadPool::globalInstance()->start(HandedCall([parent] { removeFoldersAside(parent); }));
}

void removeDetached(const QString& path, const QString& parent)
{
    const QString aside = moveAside(path, parent);
    if (aside.isEmpty()) {
        QDir(path).removeRecursively();
        return;
    }
    if (!QProcess::startDetached(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), aside}))
        QDir(aside).removeRecursively();
}

void removeFolders(const QString& parent, const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = QDir(parent).filePath(name);
        if (moveAside(path, parent).isEmpty())
            QDir(path).removeRecursively();
    }
    QThreadPool::globalInstance()->start(HandedCall([parent] { removeFoldersAside(parent); }));
}

} // namespace FolderEmptying
