#include "document/files/PagePictures.h"

#include "document/files/PageFolderFiles.h"
#include "document/files/PageLimits.h"
#include "document/format/PageObjectRules.h"
#include "platform/SpareWork.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr qint64 kBytesPerPixel = 4;

qint64 pixelsOf(QSize size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// Qt's own cap on one decoding is lower than the largest picture a page may hold; ours takes its place,
// and is checked before any decoding starts.
void allowLargestPicture()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const qint64 megabytes = PageLimits::kPixelsPerPicture * kBytesPerPixel / (1024 * 1024);
        QImageReader::setAllocationLimit(std::max<int>(QImageReader::allocationLimit(), int(megabytes)));
    });
}

// Pictures for the screen are decoded this many times as large as the page shows them: enough for a
// double-density screen, or a zoom to 200 %.
constexpr double kScreenScale = 2;
// A picture not this much larger than its screen size is decoded whole only.
constexpr double kWorthAScreenDecoding = 2;

bool turnsAQuarter(const QImageReader& reader)
{
    return reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90);
}

// The picture's size as it shows, turned by its orientation tag when reading turns it.
QSize shownPixels(const QImageReader& reader)
{
    const QSize stored = reader.size();
    return turnsAQuarter(reader) ? stored.transposed() : stored;
}

// The size a picture of `whole` pixels is decoded at for the screen when shown in a box of `shown` points:
// in its own proportions, covering the box at the screen scale; invalid when the whole picture is not much
// larger than that.
QSize screenPixels(const QSize& whole, const QSizeF& shown)
{
    if (whole.isEmpty() || shown.isEmpty())
        return {};
    const double factor = std::max(shown.width() * kScreenScale / whole.width(),
                                   shown.height() * kScreenScale / whole.height());
    if (factor * kWorthAScreenDecoding > 1)
        return {};
    return QSize(std::max(1, int(std::ceil(whole.width() * factor))),
                 std::max(1, int(std::ceil(whole.height() * factor))));
}

// The picture in the file, whole, or, shown in a box of `shown` points, at its size for the screen.
QImage decoded(const QString& path, bool turned, const QSizeF& shown = {})
{
    QImageReader reader(path);
    reader.setAutoTransform(turned);
    if (pixelsOf(reader.size()) > PageLimits::kPixelsPerPicture)
        return {};
    const QSize screen = screenPixels(shownPixels(reader), shown);
    // The reader scales the picture as stored, before turning it.
    if (screen.isValid())
        reader.setScaledSize(turnsAQuarter(reader) ? screen.transposed() : screen);
    return reader.read();
}

QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    return info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
}

} // namespace

PagePictures::PagePictures(const QString& pagePath)
    : m_folder(withoutExtension(pagePath))
{
    allowLargestPicture();
}

QStringList PagePictures::imageFileCandidates(const QString& folder, const QString& imageName,
                                              const QString& imageType)
{
    QStringList paths;
    for (const QString& name : {imageName + QStringLiteral("o.PNG"), imageName + QStringLiteral("o.JPG"),
                                imageName + QStringLiteral("@2x.") + imageType}) {
        const QFileInfo file(PageFolderFiles::fileInside(folder, name));
        if (file.isFile() && file.size() >= 1)
            paths << file.filePath();
    }
    const QString plain = PageFolderFiles::fileInside(folder, imageName + u'.' + imageType);
    if (!plain.isEmpty())
        paths << plain;
    return paths;
}

QImage PagePictures::firstDecoded(const QStringList& paths, const QSizeF& shown)
{
    allowLargestPicture();
    for (const QString& path : paths) {
        const QImage picture = decoded(path, true, shown);
        if (!picture.isNull())
            return picture;
    }
    return {};
}

const PagePictures::ImageFiles& PagePictures::filesOf(const QString& imageName, const QString& imageType)
{
    const QString key = imageName + u'.' + imageType;
    if (const auto known = m_files.constFind(key); known != m_files.cend())
        return *known;
    ImageFiles files{imageFileCandidates(m_folder, imageName, imageType), {}};
    // The picture the page shows first is the first file whose header reads.
    for (const QString& path : std::as_const(files.paths)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        if (reader.canRead()) {
            files.whole = shownPixels(reader);
            break;
        }
    }
    return *m_files.insert(key, files);
}

PendingImage PagePictures::imageFile(const QString& imageName, const QString& imageType, const QSizeF& shown)
{
    const ImageFiles& files = filesOf(imageName, imageType);
    if (files.paths.isEmpty())
        return PendingImage(QtFuture::makeReadyFuture(QImage()));
    const bool forTheScreen = screenPixels(files.whole, shown).isValid();
    const QString key =
        (forTheScreen ? QStringLiteral("shown ") : QStringLiteral("whole ")) + files.paths.join(u'\n');
    if (const auto known = m_decodings.constFind(key); known != m_decodings.cend())
        return *known;
    weigh(files.paths);
    const QStringList paths = files.paths;
    PendingImage pending;
    // A page closed before its pictures came up on the pool leaves them undecoded: nobody will see them.
    const SpareWork::Interest wanted = SpareWork::newInterest();
    if (forTheScreen) {
        pending = PendingImage([paths] { return firstDecoded(paths); },
                               SpareWork::run(wanted, [paths, shown] { return firstDecoded(paths, shown); }),
                               files.whole, wanted);
    } else {
        const auto decoding = [paths] { return firstDecoded(paths); };
        pending = PendingImage(SpareWork::run(wanted, decoding), decoding, wanted);
    }
    m_decodings.insert(key, pending);
    return pending;
}

QImage PagePictures::storedFile(const QString& fileName)
{
    const QString path = PageFolderFiles::fileInside(m_folder, fileName);
    if (path.isEmpty())
        return {};
    const QString key = QStringLiteral("stored ") + path;
    if (const auto known = m_decodings.constFind(key); known != m_decodings.cend())
        return known->image();
    weigh({path});
    const PendingImage pending(QtFuture::makeReadyFuture(decoded(path, false)));
    m_decodings.insert(key, pending);
    return pending.image();
}

qint64 PagePictures::storedPixels(const QString& folder)
{
    qint64 pixels = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        QImageReader reader(file.filePath());
        if (!reader.canRead())
            continue;
        const QSize size = reader.size();
        pixels += size.isValid() ? pixelsOf(size) : PageLimits::kPixelsPerPicture;
    }
    return pixels;
}

// The picture that will be shown is the first file whose header reads; its size counts, once, toward the
// page's pixels. A file that does not tell its size counts as the largest picture allowed.
void PagePictures::weigh(const QStringList& paths)
{
    for (const QString& path : paths) {
        QImageReader reader(path);
        if (!reader.canRead())
            continue;
        const QString name = QFileInfo(path).fileName();
        const QSize size = reader.size();
        const qint64 pixels = size.isValid() ? pixelsOf(size) : PageLimits::kPixelsPerPicture;
        if (pixels > PageLimits::kPixelsPerPicture)
            throw PageReadError(QStringLiteral("The picture \"%1\" is %2 × %3 pixels; a picture may have at "
                                               "most %4 pixels (%5 × %5).")
                                    .arg(name)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(PageLimits::grouped(PageLimits::kPixelsPerPicture))
                                    .arg(PageLimits::kPictureSide)
                                    .toStdString());
        m_pixels += pixels;
        if (m_pixels > PageLimits::kDecodedPixelsPerPage)
            throw PageReadError(
                QStringLiteral("With the picture \"%1\" the page's pictures come to %2 pixels; "
                               "the pictures of a page may have at most %3 pixels.")
                    .arg(name, PageLimits::grouped(m_pixels),
                         PageLimits::grouped(PageLimits::kDecodedPixelsPerPage))
                    .toStdString());
        return;
    }
}
