/*
 * Checks names from page data before they become paths in a page folder, and gives a file a second
 * name without copying its bytes. pathInside judges the name alone, and fileInside builds on it
 * with a look at the disk. Both refuse with a null string, so callers test the path for empty.
 */
#include "document/files/PageFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace PageFolderFiles {

bool isPlainImageName(const QString& name)
{
    // all_of holds for an empty range, so an empty name is refused here.
    if (name.isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-'; });
}

bool isKnownImageType(const QString& type)
{
    for (const char* known : {"PNG", "JPG", "JPEG", "GIF"}) {
        if (type.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString pathInside(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || fileName.isEmpty() || fileName == u"." || fileName == u".." ||
        fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(QChar(0)))
        return {};
    return QDir(folder).filePath(fileName);
}

QString fileInside(const QString& folder, const QString& fileName)
{
    const QString path = pathInside(folder, fileName);
    if (path.isEmpty() || QFileInfo(path).isSymLink())
        return {};
    return path;
}

bool shareFile(const QString& from, const QString& to)
{
    // Neither a link nor a file made exclusively replaces whatever stands at the target.
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0)
        return true;
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // O_EXCL fails on an existing target, so a valid descriptor means that this call made the
    // file.
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool cloned = out >= 0 && ::ioctl(out, FICLONE, in) == 0;
    if (out >= 0)
        ::close(out);
    ::close(in);
    // A failed clone leaves an empty file; it is removed only when this call made it, never when
    // the target stood there before.
    if (!cloned && out >= 0)
        ::unlink(target.constData());
    return cloned;
}

} // namespace PageFolderFiles
