/*
 * Maps a QImage's cache key to the path, format, size and modification time of the file it came
 * from. A read is recorded by remember; bytesOf later returns the file's bytes only while type,
 * size and time still match. Both reach the shared table under one mutex.
 */
#include "profile/services/PictureSourceFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>

namespace PictureSourceFiles {

namespace {

struct Source {
    QString path;
    QByteArray format; // as the reader names it: "jpeg", "png"
    qint64 size = -1;
    QDateTime modified;
};

// Pictures are written from worker threads while the GUI thread reads new ones.
QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<qint64, Source>& sources()
{
    static QHash<qint64, Source> known;
    return known;
}

QByteArray formatOfType(const QString& type)
{
    return type.compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0 ? QByteArrayLiteral("jpeg")
                                                                          : QByteArrayLiteral("png");
}

} // namespace

void remember(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    // A turned picture is no longer the file's pixels; a cropped or scaled read never is.
    if (reader.transformation() != QImageIOHandler::TransformationNone || reader.size() != picture.size() ||
        picture.devicePixelRatio() != 1.0)
        return;
    const QFileInfo file(path);
    const QMutexLocker locked(&lock());
    // A second read under the same cache key replaces the earlier entry.
    sources().insert(picture.cacheKey(), {file.absoluteFilePath(), format, file.size(), file.lastModified()});
}

QByteArray bytesOf(const QImage& picture, const QString& type)
{
    Source source;
    {
        const QMutexLocker locked(&lock());
        // Copies of a QImage share its cache key and altering one gives it a new key, so an edited
        // picture misses here.
        const auto found = sources().constFind(picture.cacheKey());
        if (found == sources().cend())
            return {};
        // Copied out so that the file is checked and read without holding the lock.
        source = *found;
    }
    // A "gif" source matches neither "jpeg" nor "png", so it yields nothing for any type.
    if (source.format != formatOfType(type))
        return {};
    const QFileInfo file(source.path);
    if (file.size() != source.size || file.lastModified() != source.modified)
        return {};
    QFile reading(source.path);
    if (!reading.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = reading.readAll();
    // Catches a short read or a size change after the check above: 4096 bytes read against 5000
    // recorded gives empty.
    return bytes.size() == source.size ? bytes : QByteArray();
}

} // namespace PictureSourceFiles
