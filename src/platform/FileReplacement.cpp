#include "platform/FileReplacement.h"

#include "platform/WriteProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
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

// A new hidden file beside `target`, made with the mode a new file gets (the system's mask applied); its
// name in `name`, or -1.
int createBeside(const QFileInfo& target, QByteArray& name)
{
    const QByteArray stem =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Fills a new file beside the target and renames it over the target, with the mode of the file it
// replaces; flushed to the disk, with the folder entry after it, when asked.
bool replaceBeside(const QString& path, const std::function<bool(int descriptor)>& fill, bool flush,
                   QString* reason)
{
    const QFileInfo target(path);
    QByteArray temporary;
    const int descriptor = createBeside(target, temporary);
    if (descriptor < 0)
        return fail(reason, systemReason());
    struct stat replaced {};
    bool written = fill(descriptor) &&
                   (::stat(QFile::encodeName(path).constData(), &replaced) != 0 ||
                    ::fchmod(descriptor, replaced.st_mode & 07777) == 0) &&
                   (!flush || ::fsync(descriptor) == 0);
    const QString why = written ? QString() : systemReason();
    written = ::close(descriptor) == 0 && written;
    if (written) {
        WriteProgress::reached("file written beside its target");
        written = std::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    }
    if (!written) {
        const QString failure = why.isEmpty() ? systemReason() : why;
        ::unlink(temporary.constData());
        return fail(reason, failure);
    }
    if (flush)
        FileReplacement::syncFolder(target.absolutePath());
    WriteProgress::reached("file renamed over its target");
    return true;
}

// Streams the source into a file beside the target: a photo or a video need not fit in memory.
bool copyFile(const QString& source, const QString& target, bool flush, QString* reason)
{
    const int input = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return fail(reason, systemReason());
    const bool copied = replaceBeside(
        target,
        [input](int output) {
            QByteArray block(1 << 20, Qt::Uninitialized);
            for (;;) {
                const ssize_t read = ::read(input, block.data(), size_t(block.size()));
                if (read < 0 && errno == EINTR)
                    continue;
                if (read <= 0)
                    return read == 0;
                if (!writeAll(output, QByteArray::fromRawData(block.constData(), read)))
                    return false;
            }
        },
        flush, reason);
    ::close(input);
    return copied;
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

bool writeUnflushed(const QString& path, const QByteArray& bytes, QString* reason)
{
    return replaceBeside(
        path, [&bytes](int descriptor) { return writeAll(descriptor, bytes); }, false, reason);
}

bool copy(const QString& source, const QString& target, QString* reason)
{
    return copyFile(source, target, true, reason);
}

bool copyUnflushed(const QString& source, const QString& target, QString* reason)
{
    return copyFile(source, target, false, reason);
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
