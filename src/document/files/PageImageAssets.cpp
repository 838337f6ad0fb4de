#include "document/files/PageImageAssets.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "document/files/PageScreenshots.h"
#include "model/SKTGraphic.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kBackgroundQualityKey = QStringLiteral("backgroundQualityPercentage");

// Pictures written to files get exactly the pixels of their size, whatever the screen.
constexpr int kFileBackingScale = 1;

// What an image file is made from: the picture (a picture keeps its key until its pixels change), the size
// it is drawn at and the type it is encoded in, and whatever else shapes that file.
QString recipeOf(const QImage& picture, QSizeF size, const QString& type, const QString& more = {})
{
    return QStringLiteral("%1 %2x%3 %4 %5")
        .arg(picture.cacheKey())
        .arg(size.width())
        .arg(size.height())
        .arg(type, more);
}

// Writes one file of a picture; a failed write is recorded in the ledger for the save to report. Empty
// data (a picture that cannot be encoded) writes nothing and is no failure of the disk.
bool writeRecorded(ImageFileLedger& ledger, const QString& path, const QByteArray& data)
{
    QString reason;
    if (ImageFiles::write(path, data, &reason) || reason.isEmpty())
        return true;
    ledger.recordFailure(path, reason);
    return false;
}

} // namespace

PageImageAssets::PageImageAssets(PageContent& content, QObject& poster)
    : m_content(content)
    , m_poster(poster)
{}

QString PageImageAssets::pageFilePath(const QString& fileName) const
{
    return PageFolderFiles::fileInside(m_content.pageFolderPath(), fileName);
}

bool PageImageAssets::writesImageFiles() const
{
    return !DataCentre::profile().keepUnnamedPage || !m_content.settings().pageName().isEmpty();
}

bool PageImageAssets::saveImage(const ImageAsset& image)
{
    if (!writesImageFiles())
        return true;
    const QString folder = m_content.preparePageFolder();
    if (folder.isEmpty())
        return true;
    bool written = true;
    if (image.imageEnlargeFlag == 1)
        QFile::remove(pageFilePath(ImageFiles::retinaFileName(image)));
    else
        written = createRetinaVersion(image);
    if (!image.isSlide() && image.forceNonRetinaFlag)
        written = createNonRetinaVersion(image) && written;
    else
        QFile::remove(pageFilePath(ImageFiles::ownSizeFileName(image)));
    return checkAndSaveOriginalImage(image) && written;
}

bool PageImageAssets::createRetinaVersion(const ImageAsset& image)
{
    const QString path = pageFilePath(ImageFiles::retinaFileName(image));
    if (path.isNull())
        return true;
    // A responsive slideshow shows the top band of each slide at the slideshow's height.
    const int number = image.slideShowNumber;
    const bool band = DataCentre::profile().responsiveDesign && image.isSlide() && number >= 0 &&
                      number < m_content.settings().slideshowArray().size() &&
                      m_content.settings().slideshowArray().at(number);
    const double bandHeight = band ? m_content.settings().slideshowArray().at(number)->bounds().height() : -1;
    const QString originalPath = pageFilePath(ImageFiles::originalFileName(image));
    // The original takes the copy's place when it is the smaller file, so the copy depends on it too.
    const QString recipe = recipeOf(
        image.picture, image.contentSize() * 2, image.imageType,
        QStringLiteral("band %1 original %2").arg(bandHeight).arg(DataCentre::grabFileSize(originalPath)));
    if (m_writtenImageFiles.isCurrent(path, recipe))
        return true;

    const QSizeF size = image.contentSize() * 2;
    // A copy at the picture's own size is the picture itself, written without drawing it again.
    bool written = true;
    if (!band &&
        DataCentre::pixelSizeWithImage(image.picture, size, kFileBackingScale) == image.picture.size()) {
        written = writeRecorded(m_writtenImageFiles, path,
                                ImageFiles::encodedAtOwnSize(image.picture, image.imageType));
    } else {
        QImage scaled = DataCentre::imageWithImage(image.picture, size, kFileBackingScale);
        if (band) {
            const QSizeF drawn = scaled.deviceIndependentSize();
            scaled = DataCentre::cropImage(scaled,
                                           QRectF(0, drawn.height() - bandHeight, drawn.width(), bandHeight),
                                           QRectF(0, 0, drawn.width(), bandHeight));
        }
        written = writeRecorded(m_writtenImageFiles, path, ImageFiles::encoded(scaled, image.imageType));
    }
    if (!written)
        return false;
    ImageFiles::keepSmallerCopy(path, originalPath, image.contentSize());
    m_writtenImageFiles.record(path, recipe);
    return true;
}

bool PageImageAssets::createNonRetinaVersion(const ImageAsset& image)
{
    const QString path = pageFilePath(ImageFiles::ownSizeFileName(image));
    const QString recipe = recipeOf(image.picture, image.picture.size(), image.imageType);
    if (path.isNull() || m_writtenImageFiles.isCurrent(path, recipe))
        return true;
    if (!writeRecorded(m_writtenImageFiles, path,
                       ImageFiles::encodedAtOwnSize(image.picture, image.imageType)))
        return false;
    m_writtenImageFiles.record(path, recipe);
    return true;
}

bool PageImageAssets::checkAndSaveOriginalImage(const ImageAsset& image)
{
    const QString path = pageFilePath(ImageFiles::originalFileName(image));
    if (path.isNull() || DataCentre::grabFileSize(path) != 0)
        return true;
    return writeRecorded(m_writtenImageFiles, path,
                         ImageFiles::encodedAtOwnSize(image.picture, image.imageType));
}

bool PageImageAssets::saveMaskImage(const ImageAsset& image)
{
    const QString path = pageFilePath(ImageFiles::maskFileName(image));
    const QString recipe = recipeOf(image.maskImage, image.maskImage.size(), QStringLiteral("png"));
    if (path.isNull() || m_writtenImageFiles.isCurrent(path, recipe))
        return true;
    if (!writeRecorded(m_writtenImageFiles, path, DataCentre::PNGRepresentationOfImage(image.maskImage)))
        return false;
    m_writtenImageFiles.record(path, recipe);
    return true;
}

void PageImageAssets::saveBackgroundImage()
{
    const QString folder = m_content.preparePageFolder();
    if (folder.isEmpty())
        return;
    const bool jpeg = ImageFiles::isJPEGType(m_content.settings().backgroundImageType());
    const QDir dir(folder);
    const QString mainPath =
        dir.filePath(jpeg ? QStringLiteral("background.JPG") : QStringLiteral("background.PNG"));
    const QString originalPath =
        dir.filePath(jpeg ? QStringLiteral("backgroundo.JPG") : QStringLiteral("backgroundo.PNG"));

    // The pattern of the canvas colour; a document without a window has its own background picture.
    const QImage pattern = m_content.windowController()
                               ? m_content.windowController()->getDocumentColor().textureImage()
                               : m_content.settings().backgroundImage();
    QByteArray mainData;
    QByteArray originalData;
    if (jpeg) {
        mainData = DataCentre::JPEGRepresentationOfImage(
            pattern, UserDefaults::standard().floatForKey(kBackgroundQualityKey));
        originalData = DataCentre::JPEGRepresentationOfImage(pattern, 1.0f);
    } else {
        mainData = originalData = DataCentre::PNGRepresentationOfImage(pattern);
    }
    if (mainData.isEmpty()) {
        // A colour without a pattern: the page gets the clear grid and no original.
        const QString clearGrid =
            Bundle::main().pathForResource(QStringLiteral("clearGrid"), QStringLiteral("png"));
        mainData =
            clearGrid.isNull() ? QByteArray() : DataCentre::PNGRepresentationOfImage(QImage(clearGrid));
        originalData.clear();
    }
    if (mainData.isEmpty())
        qWarning("image data for background pattern is nil!");

    bool lastWriteSucceeded = writeRecorded(m_writtenImageFiles, mainPath, mainData) && !mainData.isEmpty();
    if (!QFileInfo::exists(originalPath))
        lastWriteSucceeded = ImageFiles::write(originalPath, originalData);
    if (!lastWriteSucceeded)
        qWarning("background file creation failed");
}

bool PageImageAssets::checkToMakeSureOriginalImagesAreSavedProperly() const
{
    const QString folder = m_content.pageFolderPath();
    if (folder.isEmpty())
        return false;
    int imageFiles = 0;
    qint64 totalSize = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString suffix = entry.suffix();
        if (suffix.compare(QLatin1String("PNG"), Qt::CaseInsensitive) != 0 && !ImageFiles::isJPEGType(suffix))
            continue;
        ++imageFiles;
        totalSize += entry.size();
    }
    return imageFiles != 0 && totalSize == 0;
}

QImage PageImageAssets::imageWithSubviews()
{
    DocumentWindow* window = m_content.windowController();
    if (!window)
        return {};
    window->deSelectAllObjects();
    return window->renderCanvas(QRectF(QPointF(0, 0), PageScreenshots::pagePictureSize(m_content)));
}

void PageImageAssets::saveScreenshot()
{
    PageScreenshots::start(m_content, m_writtenImageFiles).waitForFinished();
}

void PageImageAssets::saveCustomScreenshot(const QImage& picture)
{
    if (m_content.preparePageFolder().isEmpty())
        return;
    writeScreenshots(picture);
    // The picture is part of the page document: the next save packs it even when nothing else changed.
    m_content.settings().setDocumentChangedCounter(m_content.settings().documentChangedCounter() + 1);
    NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), &m_poster);
}

void PageImageAssets::writeScreenshots(const QImage& picture)
{
    PageScreenshots::write(picture, m_content.pageFolderPath(), m_content.canvasState().screenshotSize,
                           m_writtenImageFiles)
        .waitForFinished();
}
