/*
 * Collects the entries of an output in a hidden staging folder, then has FolderPlacing put them in
 * place together. Callers write each entry at the path pathOf gives and name the same relative
 * paths to commit.
 */
#include "platform/OutputFolder.h"

#include "platform/FolderPlacing.h"
#include "platform/RunningCopies.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Noted before the hidden files are made, so that a kill in between leaves nothing the next launch misses.
QString notedFolderTarget(const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    RunningCopies::noteOutput(target);
    return target;
}

} // namespace

// The draft is built from m_folder, so m_folder must stay declared before it.
OutputFolder::OutputFolder(const QString& folder, const QString& name)
    : m_folder(QDir::cleanPath(folder))
    , m_draft(notedFolderTarget(m_folder, name))
{
    if (!m_draft.isValid()) {
        m_error = m_draft.errorString();
        return;
    }
    const QString staging = m_draft.companionPath(QStringLiteral("part"));
    if (!QDir().mkpath(FolderPlacing::newPath(staging, {}))) {
        m_error = QStringLiteral("%1 could not be made").arg(staging);
        return;
    }
    // Set last, because isValid goes by it: after either failure above it stays empty and m_error
    // holds the reason.
    m_staging = staging;
}

QString OutputFolder::pathOf(const QString& relative) const
{
    if (!isValid())
        return {};
    const QString path = FolderPlacing::newPath(m_staging, relative);
    // An entry such as "pictures/a.png" needs its folder before it can be opened for writing.
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

bool OutputFolder::commit(const QStringList& entries, const QStringList& gone, QString* reason)
{
    if (!isValid()) {
        if (reason)
            *reason = m_error;
        return false;
    }
    return FolderPlacing::place(m_staging, m_folder, entries, gone, reason);
}
