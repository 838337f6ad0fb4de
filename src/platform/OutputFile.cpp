/*
 * Writes a file under a hidden path beside its target and renames it into place. The constructor
 * notes the target and reserves the path, the caller fills the file there and closes it, and
 * commit syncs it, gives it the mode of the file it replaces and renames it. write and copy run
 * that whole sequence themselves, and on a failure before the rename they return with the target
 * untouched.
 */
#include "platform/OutputFile.h"

#include "platform/FileReplacement.h"
#include "platform/RunningCopies.h"
#include "platform/WriteProgress.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

// Answers false so that a caller can give the reason and leave in one statement; the reason may be
// null.
bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

QString systemReason()
{
    // Has to be read right after the failed call, since a later one may overwrite errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Noted before the hidden files are made, so that a kill in between leaves nothing the next launch misses.
const QString& noted(const QString& targetPath)
{
    RunningCopies::noteOutput(targetPath);
    return targetPath;
}

} // namespace

OutputFile::OutputFile(const QString& targetPath)
    : m_target(targetPath)
    , m_draft(noted(targetPath))
{
    if (m_draft.isValid())
        m_path = m_draft.companionPath(QStringLiteral("part"));
}

bool OutputFile::commit(QString* reason)
{
    if (!isValid())
        return fail(reason, errorString());
    // The contents must reach the disk before the name does, or a power cut after the rename could
    // leave the target's name on an incomplete file.
    if (!FileReplacement::syncFile(m_path, reason))
        return false;
    WriteProgress::reached("output written beside its target");
    const QByteArray part = QFile::encodeName(m_path);
    const QByteArray target = QFile::encodeName(m_target);
    struct stat replaced {};
    // Without a file at the target, stat fails and the part keeps the mode it has. The mask drops
    // the file type: 0100644 becomes 0644.
    if (::stat(target.constData(), &replaced) == 0)
        ::chmod(part.constData(), replaced.st_mode & 07777);
    if (std::rename(part.constData(), target.constData()) != 0)
        return fail(reason, systemReason());
    // The rename is an entry in the folder, so the folder is synced as well for the new name to
    // last.
    FileReplacement::syncFolder(QFileInfo(m_target).absolutePath());
    WriteProgress::reached("output renamed over its target");
    return true;
}

bool OutputFile::write(const QString& targetPath, const QByteArray& bytes, QString* reason)
{
    OutputFile output(targetPath);
    if (!output.isValid())
        return fail(reason, output.errorString());
    QFile file(output.path());
    // The flush brings out an error, such as a full disk, that buffered writing would otherwise
    // show only at close.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return fail(reason, file.errorString());
    file.close();
    return output.commit(reason);
}

bool OutputFile::copy(const QString& sourcePath, const QString& targetPath, QString* reason)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(reason, source.errorString());
    OutputFile output(targetPath);
    if (!output.isValid())
        return fail(reason, output.errorString());
    QFile file(output.path());
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    // A photo or a video need not fit in memory.
    QByteArray block(1 << 20, Qt::Uninitialized);
    // Ends on a read of 0 bytes: a source of 2.5 MiB takes blocks of 1, 1 and 0.5 MiB, then the
    // empty read.
    for (;;) {
        const qint64 read = source.read(block.data(), block.size());
        if (read < 0)
            return fail(reason, source.errorString());
        if (read == 0)
            break;
        if (file.write(block.constData(), read) != read)
            return fail(reason, file.errorString());
    }
    if (!file.flush())
        return fail(reason, file.errorString());
    file.close();
    // A copy keeps its source's mode where it replaces no file, as a copy in the file manager does.
    if (!QFileInfo::exists(targetPath))
        QFile::setPermissions(output.path(), source.permissions());
    return output.commit(reason);
}
