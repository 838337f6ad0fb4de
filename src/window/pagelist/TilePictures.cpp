#include "window/pagelist/TilePictures.h"

#include "document/files/PackedPage.h"
#include "platform/FreedMemory.h"
#include "platform/SpareWork.h"
#include "platform/transfer/ArchiveLimits.h"
#include "window/pages/VelkNSButton.h"

#include <QBuffer>
#include <QFileInfo>

#include <QFutureWatcher>
#include <QImageReader>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

const QString kTwoTimesSuffix = QStringLiteral("@2x");
const QString kPngSuffix = QStringLiteral(".png");
// A tile keeps its picture at most twice as wide as it shows it, for screens of up to twice the density: a
// screenshot at its own size runs to megabytes (a label's to 15), and a project may hold a thousand pages.
constexpr int kWidest = 2 * TilePictures::kThumbnailSide;

// The height of a picture of `size` scaled to the width, to the nearest pixel.
int heightAtWidth(const QSize& size, int width)
{
    return std::max(1, int(std::lround(double(size.height()) * width / size.width())));
}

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
        size = QSize(kWidest, heightAtWidth(size, kWidest));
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
// The size a tile's picture was last read at.
const char* const kReadAt = "velkTilePictureReadAt";

// The size to read a picture of `size` at for the tile: no larger than the tile shows it on its screen.
QSize shownSize(const QSize& size, const QWidget& tile)
{
    const int shownWidth = int(std::ceil(tile.width() * tile.devicePixelRatioF()));
    if (!size.isValid() || tile.width() <= 0 || shownWidth >= size.width())
        return size;
    return QSize(shownWidth, heightAtWidth(size, shownWidth));
}

// The reads under way, on the GUI thread. A read takes the page document's entry and the decoder's buffers,
// several times the picture it gives, on a worker; once the last of a batch ends (a list shown, a scroll),
// that memory is handed back to the system rather than kept by the heap for pictures no longer coming.
int readsUnderWay = 0;

void readStarted(QObject& watcher)
{
    ++readsUnderWay;
    QObject::connect(&watcher, &QObject::destroyed, [] {
        if (--readsUnderWay == 0)
            QTimer::singleShot(0, [] {
                if (readsUnderWay == 0)
                    FreedMemory::giveBack();
            });
    });
}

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
    if (tile.imagePath().isEmpty())
        return tile.image();
    // A tile shown small holds its picture at that size; a window showing it larger reads it as a tile may
    // hold it at most.
    const Source source = sourceOf(tile);
    if (!tile.image().isNull() && tile.image().width() >= source.size.width())
        return tile.image();
    const QImage picture = readSource(source);
    if (tile.image().isNull())
        tile.setImage(picture);
    return picture;
}

PictureSource pictureSourceOf(const VelkNSButton& tile)
{
    if (tile.imagePath().isEmpty())
        return {};
    return isPacked(tile) ? PictureSource{tile.screenshotEntry(), tile.storedDocumentPath()}
                          : PictureSource{tile.imagePath(), {}};
}

void readFor(QObject& receiver, const PictureSource& source, const QSize& atMost,
             std::function<void(const QImage&)> show)
{
    if (source.path.isEmpty())
        return;
    auto* watcher = new PictureWatcher(&receiver);
    const SpareWork::Interest wanted = SpareWork::newInterest();
    QObject::connect(watcher, &PictureWatcher::finished, &receiver,
                     [watcher, show = std::move(show), wanted] {
                         const QImage picture = watcher->result();
                         if (!picture.isNull())
                             show(picture);
                         watcher->deleteLater();
                     });
    readStarted(*watcher);
    // The headers are read on the worker too: a list of hundreds of pages asks for them all at once.
    watcher->setFuture(SpareWork::run(wanted, [source, atMost] {
        Source read = sourceOf(source.path, source.archivePath);
        if (read.size.isValid() && atMost.isValid())
            read.size = read.size.scaled(atMost.boundedTo(read.size), Qt::KeepAspectRatio).expandedTo({1, 1});
        return readSource(read);
    }));
}

void measure(VelkNSButton& tile)
{
    tile.setPictureSize(sourceOf(tile).size);
}

void readWhenShown(VelkNSButton& tile)
{
    if (tile.property(kPrepared).toBool())
        return;
    tile.setProperty(kPrepared, true);
    tile.setProperty(kReadAt, QSize());
    const Source source = sourceOf(tile);
    tile.setPictureSize(source.size);
    // A read asked for before, of a screenshot replaced since, is not made.
    QObject::disconnect(&tile, &VelkNSButton::pictureWanted, &tile, nullptr);
    QObject::connect(&tile, &VelkNSButton::pictureWanted, &tile, [&tile, source] {
        // Once for each size the tile shows it at: a picture that cannot be read is not tried at every paint.
        const QSize size = shownSize(source.size, tile);
        if (tile.property(kReadAt).toSize() == size)
            return;
        tile.setProperty(kReadAt, size);
        // A page unpacked since (opened, or read by a command) is read from its files: its document may have
        // been saved since, its entries named anew.
        Source current = source.archivePath.isEmpty() || isPacked(tile) ? source : sourceOf(tile);
        current.size = shownSize(current.size, tile);
        // The watcher goes with the tile, and so does the interest in the read: a read not yet begun for a
        // tile that went (its window closed) is not made.
        auto* watcher = new PictureWatcher(&tile);
        const SpareWork::Interest wanted = SpareWork::newInterest();
        // A tile given another picture meanwhile (by a save of its page) keeps it: the read may have found
        // the screenshot the save replaced.
        QObject::connect(watcher, &PictureWatcher::finished, &tile,
                         [&tile, watcher, shown = tile.image().cacheKey(), wanted] {
                             const QImage picture = watcher->result();
                             if (!picture.isNull() && tile.image().cacheKey() == shown)
                                 tile.setImage(picture);
                             watcher->deleteLater();
                         });
        readStarted(*watcher);
        watcher->setFuture(SpareWork::run(wanted, [current] { return readSource(current); }));
    });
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
