#include "window/pagelist/TilePictures.h"

#include "document/files/PackedPage.h"
#include "platform/transfer/ArchiveLimits.h"
#include "window/pages/VelkNSButton.h"

#include <QBuffer>
#include <QFileInfo>

#include <QFutureWatcher>
#include <QImageReader>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString kTwoTimesSuffix = QStringLiteral("@2x");
const QString kPngSuffix = QStringLiteral(".png");
// A tile keeps its picture at most twice as wide as it shows it, for screens of up to twice the density: a
// screenshot at its own size runs to megabytes (a label's to 15), and a project may hold a thousand pages.
constexpr int kWidest = 2 * TilePictures::kThumbnailSide;

// The first bytes of a screenshot: its header, where its size stands.
constexpr qint64 kHeaderBytes = 64 * 1024;

// Where a tile's picture is read from (a file, or an entry of the page document when the page is not
// unpacked), and the size it is read at.
struct Source {
    QString path;
    QString archivePath;
    QSize size;
};

QSize sizeInHeader(const QString& path, const QString& archivePath, qint64 headerBytes)
{
    if (archivePath.isEmpty())
        return QImageReader(path).size();
    std::optional<QByteArray> header = PackedPage::readEntry(archivePath, path, headerBytes);
    if (!header)
        return {};
    QBuffer buffer(&*header);
    return QImageReader(&buffer).size();
}

// Only the pictures' headers are read here.
Source sourceOf(QString path, const QString& archivePath = {})
{
    // The single-resolution screenshot decodes in a quarter of the time, and is enough when it is as wide.
    if (path.endsWith(kTwoTimesSuffix + kPngSuffix)) {
        QString single = path;
        single.chop(kTwoTimesSuffix.size() + kPngSuffix.size());
        single += kPngSuffix;
        if (sizeInHeader(single, archivePath, kHeaderBytes).width() >= kWidest)
            path = single;
    }
    QSize size = sizeInHeader(path, archivePath, kHeaderBytes);
    if (size.width() > kWidest)
        size = QSize(kWidest, std::max(1, int(qint64(size.height()) * kWidest / size.width())));
    return {path, archivePath, size};
}

// Whether the tile's screenshot is read from its page document: its page is not unpacked.
bool isPacked(const VelkNSButton& tile)
{
    return !tile.screenshotEntry().isEmpty() && !QFileInfo::exists(tile.imagePath());
}

// The tile's screenshot: its file once the page is unpacked, else its entry in the page document.
Source sourceOf(const VelkNSButton& tile)
{
    return isPacked(tile) ? sourceOf(tile.screenshotEntry(), tile.storedDocumentPath())
                          : sourceOf(tile.imagePath());
}

QImage readSource(const Source& source)
{
    QBuffer buffer;
    QImageReader reader;
    if (source.archivePath.isEmpty()) {
        reader.setFileName(source.path);
    } else {
        std::optional<QByteArray> bytes =
            PackedPage::readEntry(source.archivePath, source.path, ArchiveLimits::kLargestEntryBytes);
        if (!bytes)
            return {};
        buffer.setData(*bytes);
        reader.setDevice(&buffer);
    }
    if (source.size.isValid() && reader.size() != source.size)
        reader.setScaledSize(source.size);
    return reader.read();
}

using PictureWatcher = QFutureWatcher<QImage>;
// Marks a tile whose picture is taken care of.
const char* const kPrepared = "velkTilePicturePrepared";

} // namespace

namespace TilePictures {

QImage read(const QString& screenshotPath)
{
    return readSource(sourceOf(screenshotPath));
}

QImage screenshotOf(const VelkNSButton& tile)
{
    return readSource(isPacked(tile) ? Source{tile.screenshotEntry(), tile.storedDocumentPath(), {}}
                                     : Source{tile.imagePath(), {}, {}});
}

QImage pictureOf(VelkNSButton& tile)
{
    if (tile.image().isNull() && !tile.imagePath().isEmpty())
        tile.setImage(readSource(sourceOf(tile)));
    return tile.image();
}

void readWhenShown(VelkNSButton& tile)
{
    if (tile.property(kPrepared).toBool())
        return;
    tile.setProperty(kPrepared, true);
    const Source source = sourceOf(tile);
    tile.setPictureSize(source.size);
    // A read asked for before, of a screenshot replaced since, is not made.
    QObject::disconnect(&tile, &VelkNSButton::pictureWanted, &tile, nullptr);
    QObject::connect(
        &tile, &VelkNSButton::pictureWanted, &tile,
        [&tile, source] {
            // A page unpacked since (opened, or read by a command) is read from its files: its document may
            // have been saved since, its entries named anew.
            const Source current = source.archivePath.isEmpty() || isPacked(tile) ? source : sourceOf(tile);
            // The watcher goes with the tile: a picture read for a tile that went is dropped.
            auto* watcher = new PictureWatcher(&tile);
            // A tile given its picture meanwhile (by a save of its page) keeps it: the read may have found
            // the screenshot the save replaced.
            QObject::connect(watcher, &PictureWatcher::finished, &tile, [&tile, watcher] {
                if (tile.image().isNull())
                    tile.setImage(watcher->result());
                watcher->deleteLater();
            });
            watcher->setFuture(QtConcurrent::run(readSource, current));
        },
        Qt::SingleShotConnection);
}

bool inSight(const VelkNSButton& tile)
{
    return tile.isVisible() && !tile.visibleRegion().isEmpty();
}

void readAgainWhenShown(VelkNSButton& tile)
{
    tile.setImage(QImage());
    tile.setProperty(kPrepared, false);
    readWhenShown(tile);
}

} // namespace TilePictures
