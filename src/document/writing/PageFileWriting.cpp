#include "document/core/SKTDocument.h"
#include "document/files/ImageAssets.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/writing/PageAssembly.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

// The files a generated page refers to, written beside it by the save and publish paths.

namespace {

const QStringList kStyleSheetNames = {QStringLiteral("full.css"), QStringLiteral("mobile.css")};

// Files of the website's page folder that no image of the page uses any more; the style sheets stay.
void removeUnusedFiles(SKTDocument& document, const PageImageList& images)
{
    if (document.openWebsiteFolderTempPath().isEmpty())
        return;
    const QDir folder(QDir(document.openWebsiteFolderTempPath()).filePath(document.pageName()));
    if (!folder.exists())
        return;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (kStyleSheetNames.contains(file.fileName()))
            continue;
        if (document.isImageInUse(file.completeBaseName(), file.suffix(), images)) {
            qDebug("%s is in use", qPrintable(file.fileName()));
            continue;
        }
        qDebug("%s is NOT in use", qPrintable(file.fileName()));
        QFile::remove(file.filePath());
    }
}

struct PagePicture {
    ImageAsset asset;
    bool hasMask;
};

// A picture the page holds no pixels of (its file went before it was read) is written from the stored
// page document instead, when the working copy lost its files too.
void restoreFilesMemoryLacks(SKTDocument& document, const QList<QList<PagePicture>>& byName)
{
    QStringList names;
    for (const QList<PagePicture>& pictures : byName) {
        for (const PagePicture& picture : pictures) {
            if (!picture.asset.picture.isNull())
                continue;
            names << ImageFiles::originalFileName(picture.asset) << ImageFiles::retinaFileName(picture.asset)
                  << ImageFiles::ownSizeFileName(picture.asset);
            if (picture.hasMask)
                names << ImageFiles::maskFileName(picture.asset);
        }
    }
    if (names.isEmpty())
        return;
    const QStringList restored = WorkingCopyRepair::restoreFiles(document.fileLocation(), document.pageName(),
                                                                 document.pageFolderPath(), names);
    if (!restored.isEmpty())
        qInfo("Restored from the page document: %s", qPrintable(restored.join(u' ')));
}

} // namespace

bool SKTDocument::writePageFiles(const QString& pageName, bool storeImages)
{
    // Without a generation there is no list of the images in use, and every file would look unused.
    if (!m_generatedLists)
        return true;
    const PageImageList& images = m_generatedLists->imageViewArray;
    m_writtenImageFiles.takeFailure();
    if (storeImages && !m_loopThroughFlag) {
        const bool writesImages = !DataCentre::profile().keepUnnamedPage;
        // Pictures that share a name share their files, so they are written one after another, in page
        // order; the files of different names are apart.
        QList<QList<PagePicture>> byName;
        QHash<QString, qsizetype> nameIndex;
        for (const PageImage& image : images) {
            if (!image.selectable())
                continue;
            PagePicture picture{image.asset(), image.hasMask()};
            const auto found = nameIndex.constFind(picture.asset.imageName);
            if (found == nameIndex.cend()) {
                nameIndex.insert(picture.asset.imageName, byName.size());
                byName.append({picture});
            } else {
                byName[*found].append(picture);
            }
        }
        if (writesImages && !byName.isEmpty()) {
            preparePageFolder();
            restoreFilesMemoryLacks(*this, byName);
        }
        // Encoding is most of a save that writes pictures: the names are written side by side.
        QtConcurrent::blockingMap(byName, [this, writesImages](const QList<PagePicture>& pictures) {
            for (const PagePicture& picture : pictures) {
                // A picture has its original from the moment it is added to a page; one that has none yet
                // gets it first, so that its double-resolution copy is measured against it.
                if (writesImages)
                    checkAndSaveOriginalImage(picture.asset);
                saveImage(picture.asset);
                if (picture.hasMask)
                    saveMaskImage(picture.asset);
            }
        });
    }
    bool written = saveCSSFile();
    transferJquery();
    if (m_backgroundImageFlag > 0 &&
        (m_useBaseTemplateFlag == 0 || pageName == DataCentre::kBaseTemplateName))
        saveBackgroundImage();
    // A picture that did not reach the page folder would be missing from the page document.
    if (const QString failure = m_writtenImageFiles.takeFailure(); !failure.isEmpty()) {
        m_lastSaveError = QStringLiteral("A picture of the page could not be written: ") + failure;
        written = false;
    }
    removeUnusedFiles(*this, images);
    return written;
}
