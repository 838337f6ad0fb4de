/*
 * Fetches a page's pictures one after another and writes them into the page folder. fetch() makes
 * one Downloader, whose deadline and stop token cover the whole run, and hands it to storeImage()
 * and storeBackground(). A picture that cannot be had does not end the run; its address goes into
 * the returned list. Once time is up or a stop is requested, the remaining pictures are listed as
 * missing without a request being sent.
 */
#include "app/import/ImportPictures.h"

#include "app/import/PageImportLimits.h"
#include "document/files/ImageAssets.h"
#include "platform/transfer/HttpGet.h"
#include "profile/services/ImageEncoding.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace ImportPictures {

namespace {

const QString kBackgroundFile = QStringLiteral("background.PNG");
const QString kRetinaSuffix = QStringLiteral("@2x");
const QString kOriginalSuffix = QStringLiteral("o");

// Holds what the downloads of one run share. The deadline starts running at construction, so the
// object belongs right before the first download.
class Downloader {
public:
    Downloader(const QString& folderAddress, std::stop_token stop)
        : m_folderAddress(folderAddress)
        , m_stop(std::move(stop))
        , m_deadline(PageImportLimits::kAllPicturesMs)
    {}

    bool timeLeft() const { return !m_stop.stop_requested() && !m_deadline.hasExpired(); }

    QString address(const QString& fileName) const { return m_folderAddress + u'/' + fileName; }

    // The picture at the folder address; none when it cannot be had or is not a picture of more than one
    // pixel each way within the limits.
    std::optional<QImage> picture(const QString& fileName) const
    {
        if (!timeLeft())
            return std::nullopt;
        HttpGet::Limits limits;
        limits.maxBytes = PageImportLimits::kMaxPictureBytes;
        // A transfer gets its own limit or what is left of the common time, whichever is shorter:
        // with 3000 ms left and a longer transfer limit, it gets 3000 ms.
        limits.timeoutMs = int(std::min<qint64>(PageImportLimits::kTransferMs, m_deadline.remainingTime()));
        const HttpGet::Result answer = HttpGet::get(address(fileName), limits, m_stop);
        return answer.ok() ? decoded(answer.body) : std::nullopt;
    }

private:
    static std::optional<QImage> decoded(const QByteArray& data)
    {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The header tells the size before any pixel is decoded.
        const QSize size = reader.size();
        // The product is taken in 64 bits because 65536 by 65536 would overflow an int. A picture
        // whose size the reader cannot tell beforehand is refused too.
        if (!size.isValid() || qint64(size.width()) * size.height() > PageImportLimits::kMaxPicturePixels)
            return std::nullopt;
        QImage image;
        if (!reader.read(&image) || image.width() <= 1 || image.height() <= 1)
            return std::nullopt;
        return image;
    }

    QString m_folderAddress;
    std::stop_token m_stop;
    QDeadlineTimer m_deadline;
};

// Whether the picture of the rule was stored.
bool storeImage(const Downloader& downloader, const ImportImageRules::ImageRule& rule, const QDir& folder)
{
    // The double-resolution file, when the server has it, replaces the plain one.
    const QString target = folder.filePath(rule.name + kOriginalSuffix + u'.' + rule.type);
    bool stored = false;
    for (const QString& variant : {QString(), kRetinaSuffix}) {
        std::optional<QImage> image = downloader.picture(rule.name + variant + u'.' + rule.type);
        if (!image)
            continue;
        // The ratio comes from the widths: for a rule 200 wide, a 200 pixel picture gets 1.0 and a
        // 400 pixel one 2.0, so both show 200 wide.
        image->setDevicePixelRatio(double(image->width()) / rule.width);
        // The write stands left of "||" so that it runs even when the plain picture is already
        // stored.
        stored = ImageFiles::write(target, ImageFiles::encoded(*image, rule.type)) || stored;
    }
    return stored;
}

bool storeBackground(const Downloader& downloader, const QDir& folder)
{
    const std::optional<QImage> background = downloader.picture(kBackgroundFile);
    return background && ImageFiles::write(folder.filePath(kBackgroundFile),
                                           DataCentre::PNGRepresentationOfImage(*background));
}

} // namespace

QStringList fetch(const QString& imageFolderAddress, const ImportImageRules::PagePictures& pictures,
                  const QString& pageFolder, std::stop_token stop)
{
    const Downloader downloader(imageFolderAddress, std::move(stop));
    const QDir folder(pageFolder);
    QStringList missing;
    for (const ImportImageRules::ImageRule& rule : pictures.images) {
        // The plain address is reported, once per rule, although two variants were tried.
        if (!storeImage(downloader, rule, folder))
            missing << downloader.address(rule.name + u'.' + rule.type);
    }
    if (pictures.background && !storeBackground(downloader, folder))
        missing << downloader.address(kBackgroundFile);
    return missing;
}

} // namespace ImportPictures
