/*
 * Finds scanned photos whose bytes already lie in one of the page folders. `alreadyIn` first
 * indexes the kept files by size, then takes each record's kept form, the file itself or a GIF's
 * PNG, and compares bytes only with files of equal size. Positions are returned, not paths, so the
 * result fits only the list it was made from.
 */
#include "app/catalogues/CollectionPhotos.h"

#include "app/catalogues/PhotoPicture.h"
#include "profile/services/JobProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace CollectionPhotos {

namespace {

const QString kLooking = QStringLiteral("Looking for photos already in the collection");

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool isGif(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

// A GIF photo is kept as the PNG of its picture.
std::optional<QByteArray> keptGif(const QString& path)
{
    const PhotoPicture photo = PhotoPicture::read(path, PhotoPicture::maximumWidth(0));
    if (photo.keptOriginal.isEmpty())
        return std::nullopt;
    return photo.keptOriginal;
}

} // namespace

QSet<int> alreadyIn(const VelkFileHelperList& records, const QStringList& pageFolders, JobProgress& progress)
{
    // The kept files by size: only a file of a photo's size is read to compare.
    QHash<qint64, QStringList> keptBySize;
    for (const QString& folder : pageFolders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            keptBySize[file.size()] << file.filePath();
    }
    QSet<int> found;
    const int count = int(records.size());
    for (int position = 0; position < count; ++position) {
        // Progress is told at every tenth record, and a stop is noticed only there.
        if (position % 10 == 0 && !progress.reached(position, count, kLooking))
            break;
        const QString path = records.at(position)->filePath();
        std::optional<QByteArray> photo = isGif(path) ? keptGif(path) : std::nullopt;
        // A GIF without a kept form gets size -1, which no file has, so it drops out at the
        // candidates check.
        const qint64 size = isGif(path) ? (photo ? photo->size() : -1) : QFileInfo(path).size();
        const QStringList candidates = keptBySize.value(size);
        if (candidates.isEmpty())
            continue;
        if (!isGif(path))
            photo = bytesOf(path);
        for (const QString& candidate : candidates) {
            // Without the test of `photo`, two files that both fail to open would count as the
            // same, since empty optionals compare equal.
            if (photo && bytesOf(candidate) == photo) {
                found.insert(position);
                break;
            }
        }
    }
    return found;
}

} // namespace CollectionPhotos
