#include "window/pagelist/TilePictures.h"

#include "window/pages/VelkNSButton.h"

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

// Where a tile's picture is read from, and the size it is read at.
struct Source {
    QString path;
    QSize size;
};

// Only the files' headers are read here.
Source sourceOf(QString path)
{
    // The single-resolution screenshot decodes in a quarter of the time, and is enough when it is as wide.
    if (path.endsWith(kTwoTimesSuffix + kPngSuffix)) {
        QString single = path;
        single.chop(kTwoTimesSuffix.size() + kPngSuffix.size());
        single += kPngSuffix;
        if (QImageReader(single).size().width() >= kWidest)
            path = single;
    }
    QSize size = QImageReader(path).size();
    if (size.width() > kWidest)
        size = QSize(kWidest, std::max(1, int(qint64(size.height()) * kWidest / size.width())));
    return {path, size};
}

QImage readSource(const Source& source)
{
    QImageReader reader(source.path);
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

QImage pictureOf(VelkNSButton& tile)
{
    if (tile.image().isNull() && !tile.imagePath().isEmpty())
        tile.setImage(read(tile.imagePath()));
    return tile.image();
}

void readWhenShown(VelkNSButton& tile)
{
    if (tile.property(kPrepared).toBool())
        return;
    tile.setProperty(kPrepared, true);
    const Source source = sourceOf(tile.imagePath());
    tile.setPictureSize(source.size);
    // A read asked for before, of a screenshot replaced since, is not made.
    QObject::disconnect(&tile, &VelkNSButton::pictureWanted, &tile, nullptr);
    QObject::connect(
        &tile, &VelkNSButton::pictureWanted, &tile,
        [&tile, source] {
            // The watcher goes with the tile: a picture read for a tile that went is dropped.
            auto* watcher = new PictureWatcher(&tile);
            // A tile given its picture meanwhile (by a save of its page) keeps it: the read may have found
            // the screenshot the save replaced.
            QObject::connect(watcher, &PictureWatcher::finished, &tile, [&tile, watcher] {
                if (tile.image().isNull())
                    tile.setImage(watcher->result());
                watcher->deleteLater();
            });
            watcher->setFuture(QtConcurrent::run(readSource, source));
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
