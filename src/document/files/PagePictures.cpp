#include "document/files/PagePictures.h"

#include "document/files/PageFolderFiles.h"
#include "document/files/PageLimits.h"
#include "document/format/PageObjectRules.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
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

QImage decoded(const QString& path, bool turned)
{
    QImageReader reader(path);
    reader.setAutoTransform(turned);
    if (pixelsOf(reader.size()) > PageLimits::kPixelsPerPicture)
        return {};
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

QImage PagePictures::firstDecoded(const QStringList& paths)
{
    allowLargestPicture();
    for (const QString& path : paths) {
        const QImage picture = decoded(path, true);
        if (!picture.isNull())
            return picture;
    }
    return {};
}

PendingImage PagePictures::imageFile(const QString& imageName, const QString& imageType)
{
    return decoding(imageFileCandidates(m_folder, imageName, imageType), Orientation::Turned, true);
}

QImage PagePictures::storedFile(const QString& fileName)
{
    const QString path = PageFolderFiles::fileInside(m_folder, fileName);
    return path.isEmpty() ? QImage() : decoding({path}, Orientation::Stored, false).image();
}

PendingImage PagePictures::decoding(const QStringList& paths, Orientation orientation, bool onPool)
{
    if (paths.isEmpty())
        return PendingImage(QtFuture::makeReadyFuture(QImage()));
    const QString key = QString::number(int(orientation)) + paths.join(u'\n');
    if (const auto known = m_decodings.constFind(key); known != m_decodings.cend())
        return *known;
    weigh(paths);
    const bool turned = orientation == Orientation::Turned;
    PendingImage pending;
    if (onPool)
        pending = PendingImage(QtConcurrent::run([paths] { return firstDecoded(paths); }));
    else
        pending = PendingImage(QtFuture::makeReadyFuture(decoded(paths.first(), turned)));
    m_decodings.insert(key, pending);
    return pending;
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
