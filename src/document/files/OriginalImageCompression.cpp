#include "document/files/PageImageAssets.h"

#include "document/core/GraphicClasses.h"
#include "document/core/PageContent.h"
#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "model/SKTGraphic.h"
#include "platform/Alert.h"
#include "platform/UserDefaults.h"
#include "profile/services/ImageDrawing.h"

#include <QFileInfo>
#include <QImageReader>

// Scaling the unscaled copies of the page's images down to the image size limit of the page settings.

namespace {

const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
// What the page settings window shows for a limit that is missing or not positive.
constexpr int kLargestImageSize = 5000;
const QString kCompressed = QStringLiteral("All Images Compressed");
const QString kNotAllCompressed = QStringLiteral("Some Images Not Compressed");
const QString kNotAllCompressedText = QStringLiteral(
    "These unscaled image copies could not be read or written, so they keep their size:\n%1\n\n"
    "All other images were compressed.");
const QString kSizeHelp = QStringLiteral("Image Generation Settings");
const QString kSizeHelpText = QStringLiteral(
    "500|1000|1500|2000|5000: The Image Generation Resolution and performance balance factor (Each value "
    "represent the max. width in pixels). Set to higher value for best resolution.  If you're updating to a "
    "lower balance factor, press the \"Compress\" button to apply to all existing images.\n\nHD Graphics: "
    "Automatically generates retina graphics to ensure your website looks amazing on retina displays.");

int maxImageWidth()
{
    const qint64 limit = UserDefaults::standard().integerForKey(kMaxImageSizeKey);
    return limit > 0 && limit <= kLargestImageSize ? int(limit) : kLargestImageSize;
}

QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    return info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
}

// A picture wider than the limit is scaled to the limit's width in its own proportions.
QImage limitedToWidth(const QImage& picture, int limit)
{
    const int w = picture.width();
    if (w <= limit)
        return picture;
    const double h = picture.height() / (double(w) / limit);
    return DataCentre::imageWithImage(picture, QSizeF(limit, qRound(h)), 1);
}

// Rewrites the unscaled copy scaled to the limit, in the copy's own file type; false when it cannot be read
// or written, the file then staying as it was.
bool compressCopy(const QString& path, const QString& imageType, int limit)
{
    if (path.isEmpty())
        return false;
    const QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return false;
    return ImageFiles::write(path, ImageFiles::encoded(limitedToWidth(picture, limit), imageType));
}

} // namespace

void PageImageAssets::compressAllOriginals()
{
    const QString folder = withoutExtension(m_content.settings().pagePath());
    const int limit = maxImageWidth();
    QStringList failed;
    for (const std::shared_ptr<SKTGraphic>& image : m_content.graphicsWithClass(GraphicClasses::image)) {
        // Slides keep their own files, sized by their slideshow.
        if (image->slideShowNumber() != kNoNumber)
            continue;
        const QString name = image->imageName() + QStringLiteral("o.") + image->imageType();
        if (!compressCopy(PageFolderFiles::fileInside(folder, name), image->imageType(), limit))
            failed.append(name);
    }
    if (failed.isEmpty())
        Alert::show(kCompressed, QStringLiteral(""));
    else
        Alert::show(kNotAllCompressed, kNotAllCompressedText.arg(failed.join(u'\n')));
}

void PageImageAssets::showImageMaxSizeHelp()
{
    Alert::show(kSizeHelp, kSizeHelpText);
}
