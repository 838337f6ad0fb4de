#include "document/reading/PageReading.h"

#include "document/core/GraphicClasses.h"
#include "document/core/PageContent.h"
#include "document/files/PageFolderFiles.h"
#include "document/files/PageLimits.h"
#include "document/files/PagePictures.h"
#include "document/format/PageObjectRules.h"
#include "model/RecordConversion.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

// The picture files of a page's images in the page folder (the page file's path without its extension),
// and the names of image files, which must not clash.

namespace {

QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    return info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
}

// One picture of the page and the name of its files.
struct NamedImage {
    const void* object;
    QString imageName;
};

void addRecords(QList<NamedImage>& images, const TransformViewList& records)
{
    for (const std::shared_ptr<TransformView>& record : records) {
        if (record)
            images.append({record.get(), record->imageName()});
    }
}

// The page's images, the extra records, and the pictures of its galleries, slideshows and tables.
QList<NamedImage> gatherImages(const PageContent& document, const TransformViewList& extraImages)
{
    QList<NamedImage> images;
    for (const std::shared_ptr<SKTGraphic>& image : document.graphicsWithClass(GraphicClasses::image))
        images.append({image.get(), image->imageName()});
    addRecords(images, extraImages);
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphicsWithClass(GraphicClasses::gallery)) {
        if (const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(graphic.get()))
            addRecords(images, gallery->imageArray());
    }
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphicsWithClass(GraphicClasses::slideshow)) {
        if (const auto* slideshow = dynamic_cast<const SKTSlideshow*>(graphic.get()))
            addRecords(images, slideshow->imageArray());
    }
    // A product whose tables hold no pictures neither shows nor writes them: their names are not the
    // page's to count. A table's background picture is written in every product, so its name stays taken.
    const bool tablePictures = DataCentre::profile().tableImages;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphicsWithClass(GraphicClasses::table)) {
        if (const auto* table = dynamic_cast<const SKTTable*>(graphic.get())) {
            if (tablePictures)
                addRecords(images, table->imageArray());
            addRecords(images, table->tableBackgroundArray());
            addRecords(images, {table->tableBackgroundImage()});
        }
    }
    return images;
}

} // namespace

QImage PageReading::retrieveImageFile(const QString& pagePath, const QString& imageName,
                                      const QString& imageType)
{
    // The unscaled originals first, then the double-resolution copy: each only when it holds something.
    return PagePictures::firstDecoded(
        PagePictures::imageFileCandidates(withoutExtension(pagePath), imageName, imageType));
}

namespace {

// Files an image's name gives to a new name. A file whose bytes the disk shares costs nothing; a file that
// has to be copied whole counts against the page's limit, and past it the files given so far are taken back
// before the page is refused. The folder is looked at once, however many names its files are given: a page
// naming one picture ten thousand times asks the disk only to share it.
class ImageFileTransfer {
public:
    explicit ImageFileTransfer(QString folder, qint64 copyLimit)
        : m_folder(std::move(folder))
        , m_copyLimit(copyLimit)
    {
        QDirIterator entries(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QFileInfo entry = entries.nextFileInfo();
            // A link could point anywhere: it is never given on, and never replaced.
            m_entries.insert(entry.fileName(), !entry.isSymLink() && entry.isFile());
        }
    }

    void transfer(const QString& oldName, const QString& newName, const QString& extension)
    {
        for (const char* pattern : {"%1.%2", "%1@2x.%2", "%1o.%2"}) {
            const QString fromName = QString::fromLatin1(pattern).arg(oldName, extension);
            const QString toName = QString::fromLatin1(pattern).arg(newName, extension);
            const QString from = PageFolderFiles::pathInside(m_folder, fromName);
            const QString to = PageFolderFiles::pathInside(m_folder, toName);
            if (from.isEmpty() || to.isEmpty() || !m_entries.value(fromName) || m_entries.contains(toName))
                continue;
            if (PageFolderFiles::shareFile(from, to)) {
                made(toName, to);
                continue;
            }
            m_copied += QFileInfo(from).size();
            if (m_copied > m_copyLimit) {
                for (const QString& made : std::as_const(m_made))
                    QFile::remove(made);
                throw PageReadError(
                    QStringLiteral(
                        "Images sharing the picture \"%1\" need copies of it that come to %2 bytes; "
                        "the pictures copied for images sharing a name may come to at most %3 bytes.")
                        .arg(fromName, PageLimits::grouped(m_copied), PageLimits::grouped(m_copyLimit))
                        .toStdString());
            }
            if (QFile::copy(from, to))
                made(toName, to);
        }
    }

private:
    void made(const QString& name, const QString& path)
    {
        m_entries.insert(name, true);
        m_made << path;
    }

    QString m_folder;
    qint64 m_copyLimit;
    qint64 m_copied = 0;
    // Every entry of the folder by name: whether it is a plain file, one that may be given on.
    QHash<QString, bool> m_entries;
    QStringList m_made;
};

} // namespace

void PageReading::transferImageFilesForNewName(const QString& oldName, const QString& newName,
                                               const QString& extension)
{
    ImageFileTransfer(withoutExtension(m_settings.pagePath()), PageLimits::kCopiedPictureBytesPerPage)
        .transfer(oldName, newName, extension);
}

QString PageReading::getNextImageName(const TransformViewList& extraImages) const
{
    const QList<NamedImage> images = gatherImages(m_content, extraImages);
    qint64 next = 0;
    if (!images.isEmpty()) {
        qint64 highest = RecordConversion::imageNameIndex(images.first().imageName);
        for (const NamedImage& image : images)
            highest = std::max<qint64>(highest, RecordConversion::imageNameIndex(image.imageName));
        next = highest + 1;
    }
    return QStringLiteral("image%1").arg(next);
}

void PageReading::settleImageNames(const TransformViewList& images)
{
    // One count of every name, kept up to date while names change, so that a page of thousands of
    // pictures settles in one pass.
    const QList<NamedImage> all = gatherImages(m_content, images);
    if (all.isEmpty())
        return;
    QHash<QString, int> uses;
    QSet<const void*> counted;
    // 64 bits: a page may carry "image2147483647".
    qint64 highest = RecordConversion::imageNameIndex(all.first().imageName);
    for (const NamedImage& image : all) {
        highest = std::max<qint64>(highest, RecordConversion::imageNameIndex(image.imageName));
        if (!counted.contains(image.object)) {
            counted.insert(image.object);
            ++uses[image.imageName];
        }
    }
    ImageFileTransfer files(withoutExtension(m_settings.pagePath()), PageLimits::kCopiedPictureBytesPerPage);
    for (const std::shared_ptr<TransformView>& image : images) {
        if (!image || uses.value(image->imageName()) < 2)
            continue;
        m_settings.setDocumentChangedCounter(m_settings.documentChangedCounter() + 1);
        const QString newName = QStringLiteral("image%1").arg(++highest);
        files.transfer(image->imageName(), newName, image->imageType());
        --uses[image->imageName()];
        ++uses[newName];
        image->setImageName(newName);
    }
}

bool PageReading::isImageNameAlreadyInUse(const TransformView& image,
                                          const TransformViewList& extraImages) const
{
    const QList<NamedImage> images = gatherImages(m_content, extraImages);
    return std::any_of(images.begin(), images.end(), [&](const NamedImage& other) {
        return other.object != &image && other.imageName == image.imageName();
    });
}
