/*
 * Turns a page document, or a list of website pages, into ordered lists of UploadItem. For a page,
 * pageImages flattens graphics and picture records into PublishedImage values, and imageItems
 * turns each into local and remote paths, setting the retina flag through the pointer the value
 * carries. singlePageItems puts the page file last, while websiteItems puts each page file ahead
 * of its folder's files. Page paths are composed without looking at the disk, so firstMissingFile
 * is the check that the files exist.
 */
#include "publish/upload/PublishItems.h"

#include "document/core/OutgoingExtension.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "profile/services/FileServices.h"

#include <QDir>
#include <QFileInfo>

namespace PublishItems {

namespace {

// Both the name of the template page itself, which backgroundItems compares with, and the remote
// folder for pictures that are not selectable.
const QString kBaseTemplate = QStringLiteral("basetemplate");
const QString kFavicon = QStringLiteral("favicon.ico");

// The record's own selectable value counts only when the caller passes none, as for tables;
// slideshows and galleries pass theirs. The caller can force single resolution on, but never off,
// because the two flags are joined by "or".
PublishedImage fromRecord(const std::shared_ptr<TransformView>& record, std::optional<bool> selectable,
                          bool forceNonRetina)
{
    PublishedImage image;
    image.imageName = record->imageName();
    image.imageType = record->imageType();
    image.templateName = record->templateName();
    image.selectable = selectable.value_or(record->selectable() != 0);
    image.imageEnlargeFlag = record->imageEnlargeFlag();
    image.forceNonRetina = forceNonRetina || record->forceNonRetinaFlag() != 0;
    image.record = record;
    return image;
}

// pageImages fills either the graphic or the record, so one branch runs. The image is const, yet
// the object it points to is changed, and that change outlasts the list.
void markRetina(const PublishedImage& image)
{
    if (image.graphic)
        image.graphic->setRetinaFlag(true);
    if (image.record)
        image.record->setRetinaFlag(1);
}

UploadItem item(const QString& localPath, const QString& remoteFolder, const QString& remoteFileName)
{
    UploadItem made;
    made.localPath = localPath;
    made.remoteFolder = remoteFolder;
    made.remoteFileName = remoteFileName;
    return made;
}

} // namespace

QList<PublishedImage> pageImages(const SKTDocument& document, bool tableImages)
{
    QList<PublishedImage> found;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.images()) {
        PublishedImage image;
        image.imageName = graphic->imageName();
        image.imageType = graphic->imageType();
        image.templateName = graphic->templateName();
        image.selectable = graphic->selectable();
        image.imageEnlargeFlag = graphic->imageEnlargeFlag();
        // Graphics of another class have no such flag here and keep the default, false.
        if (const auto* picture = dynamic_cast<const SKTImage*>(graphic.get()))
            image.forceNonRetina = picture->forceNonRetinaFlag();
        image.graphic = graphic;
        found << image;
    }
    for (const std::shared_ptr<SKTGraphic>& graphic : document.slideshows()) {
        if (const auto* slideshow = dynamic_cast<const SKTSlideshow*>(graphic.get())) {
            for (const std::shared_ptr<TransformView>& slide : slideshow->imageArray())
                found << fromRecord(slide, slideshow->selectable(), false);
        }
    }
    for (const std::shared_ptr<SKTGraphic>& graphic : document.galleries()) {
        if (const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(graphic.get())) {
            for (const std::shared_ptr<TransformView>& picture : gallery->imageArray())
                found << fromRecord(picture, gallery->selectable(), false);
        }
    }
    if (!tableImages)
        return found;
    // Collected first because the tables are walked twice: with tables A and B the order is A's
    // pictures, B's pictures, A's background, B's background.
    QList<const SKTTable*> tables;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.tables()) {
        if (const auto* table = dynamic_cast<const SKTTable*>(graphic.get()))
            tables << table;
    }
    for (const SKTTable* table : tables) {
        for (const std::shared_ptr<TransformView>& picture : table->imageArray())
            found << fromRecord(picture, std::nullopt, false);
    }
    for (const SKTTable* table : tables) {
        if (const std::shared_ptr<TransformView> background = table->tableBackgroundImage())
            found << fromRecord(background, std::nullopt, true);
    }
    return found;
}

QList<UploadItem> imageItems(const SKTDocument& document, const PublishedImage& image)
{
    // The two sides differ for a picture that is not selectable: it is read from a folder named by
    // its templateName, but always goes to "/basetemplate". A selectable one uses the page name on
    // both sides.
    const QString word = image.selectable ? document.pageName() : kBaseTemplate;
    const QString localFolder = image.selectable
                                    ? QDir(document.tempSavePathLocal()).filePath(document.pageName())
                                    : QDir(document.openWebsiteFolderTempPath()).filePath(image.templateName);
    const QString remoteFolder = u'/' + word;
    const QDir folder(localFolder);
    QList<UploadItem> items;
    const QString plain = image.imageName + u'.' + image.imageType;
    if (image.forceNonRetina)
        items << item(folder.filePath(plain), remoteFolder, plain);
    if (image.imageEnlargeFlag == 1) {
        const QString original = image.imageName + QStringLiteral("o.") + image.imageType;
        items << item(folder.filePath(original), remoteFolder, original);
    } else {
        markRetina(image);
        if (!image.forceNonRetina) {
            const QString retina = image.imageName + QStringLiteral("@2x.") + image.imageType;
            items << item(folder.filePath(retina), remoteFolder, retina);
        }
    }
    return items;
}

QList<UploadItem> backgroundItems(const SKTDocument& document)
{
    if (document.backgroundImageFlag() <= 0)
        return {};
    if (document.useBaseTemplateFlag() != 0 && document.pageName() != kBaseTemplate)
        return {};
    // Only the exact text "JPG" selects the first name; any other type, an empty one included,
    // selects background.PNG.
    const QString name = document.backgroundImageType() == QLatin1String("JPG") ? QStringLiteral("background.JPG")
                                                                                : QStringLiteral("background.PNG");
    const QString pageFolder = QDir(document.tempSavePathLocal()).filePath(document.pageName());
    return {item(QDir(pageFolder).filePath(name), u'/' + document.pageName(), name)};
}

UploadItem pageFileItem(const SKTDocument& document, const QString& localCopy)
{
    // The empty remote folder is also how pageFolderToMake tells a page file from a file inside a
    // folder.
    return item(localCopy, QString(), document.pageName() + u'.' + outgoingExtension(document.settings()));
}

QList<UploadItem> singlePageItems(const SKTDocument& document, bool withImages, bool tableImages,
                                  const QString& localCopy)
{
    QList<UploadItem> items;
    if (withImages) {
        for (const PublishedImage& image : pageImages(document, tableImages))
            items << imageItems(document, image);
        items << backgroundItems(document);
    }
    // As items are sent in order, a job that stops among the pictures has not yet touched the page
    // file on the server.
    items << pageFileItem(document, localCopy);
    return items;
}

QList<UploadItem> chosenFileItems(const QStringList& files, const QString& pageName)
{
    QList<UploadItem> items;
    // The folder has no leading slash here, unlike in imageItems; pageFolderToMake accepts both
    // forms.
    for (const QString& file : files)
        items << item(file, pageName, QFileInfo(file).fileName());
    return items;
}

QString pageFolderToMake(const QList<UploadItem>& items, const QString& pageName)
{
    for (const UploadItem& upload : items) {
        // Brings the spellings of a folder to one form: "/index/", "/index" and "index" all become
        // "index". A deeper folder such as "/index/sub" stays "index/sub" and does not match the
        // page.
        QString folder = QDir::cleanPath(upload.remoteFolder);
        while (folder.startsWith(u'/'))
            folder.remove(0, 1);
        // completeBaseName drops only the last extension, so the page file "a.b.html" belongs to
        // page "a.b".
        if (folder.isEmpty() ? QFileInfo(upload.remoteFileName).completeBaseName() == pageName
                             : folder == pageName)
            return pageName;
    }
    return {};
}

QString firstMissingFile(const QList<UploadItem>& items)
{
    for (const UploadItem& upload : items) {
        const QFileInfo file(upload.localPath);
        // A folder at that path counts as missing too.
        if (!file.isFile() || file.size() == 0)
            return upload.localPath;
    }
    return {};
}

QList<UploadItem> websiteItems(const QList<SitePage>& pages, bool withImages, const QString& websiteFolder,
                               QList<PageSpan>* spans)
{
    QList<UploadItem> items;
    for (const SitePage& page : pages) {
        // Taken before the page file is added, so the span covers that file and its folder's
        // files. Page a with two pictures and then page b with none give a: first 0, count 3, and
        // b: first 3, count 1.
        const qsizetype first = items.size();
        items << item(page.localCopy, QString(), page.publishFileName);
        if (withImages) {
            // The last part of the path becomes the remote folder, so pageFolder must not end in a
            // slash, which would leave that name empty.
            const QFileInfo folder(page.pageFolder);
            // Files only: a folder cannot be put, and would end the whole job.
            const QFileInfoList entries = QDir(page.pageFolder).entryInfoList(QDir::Files, QDir::Name);
            // A page folder that does not exist gives no entries, and the page file goes alone.
            for (const QFileInfo& entry : entries) {
                if (DataCentre::shouldUploadThisImage(entry.absoluteFilePath()))
                    items << item(entry.absoluteFilePath(), folder.fileName(), entry.fileName());
            }
        }
        // Appended without clearing; the caller should pass an empty list if it is to describe
        // this job alone.
        if (spans)
            spans->append({page.publishFileName, first, items.size() - first});
    }
    // Sent with or without images, and after the last span is closed, so it belongs to no page.
    const QString icon = QDir(websiteFolder).filePath(kFavicon);
    if (QFileInfo(icon).isFile())
        items << item(icon, QString(), kFavicon);
    return items;
}

} // namespace PublishItems
