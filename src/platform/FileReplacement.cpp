#include "platform/FileReplacement.h"

#include "platform/WriteProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

namespace FileReplacement {

bool write(const QString& path, const QByteArray& bytes, QString* reason)
{
    // Never written in place, even where the folder forbids making a file beside the target.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(reason, why);
    }
    WriteProgress::reached("file written beside its target");
    // The commit flushes the file to the disk before it renames it over the target.
    if (!file.commit())
        return fail(reason, file.errorString());
    syncFolder(QFileInfo(path).absolutePath());
    WriteProgress::reached("file renamed over its target");
    return true;
}

bool syncFile(const QString& path, QString* reason)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return fail(reason, systemReason());
    const bool synced = ::fsync(descriptor) == 0;
    const QString why = synced ? QString() : systemReason();
    ::close(descriptor);
    return synced || fail(reason, why);
}

void syncFolder(const QString& folder)
{
    // A folder that cannot be flushed (some file systems refuse) has still taken the rename.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace FileReplacement
