#include "document/writing/PageSaving.h"

#include "document/files/ImageAssets.h"
#include "document/files/PageImageAssets.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageGeneration.h"
#include "platform/HandedCall.h"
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
void removeUnusedFiles(const PageSettings& settings, const PageGeneration& generation,
                       const PageImageList& images)
{
    if (settings.openWebsiteFolderTempPath().isEmpty())
        return;
    const QDir folder(QDir(settings.openWebsiteFolderTempPath()).filePath(settings.pageName()));
    if (!folder.exists())
        return;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (kStyleSheetNames.contains(file.fileName()))
            continue;
        if (generation.isImageInUse(file.completeBaseName(), file.suffix(), images)) {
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
void restoreFilesMemoryLacks(const PageContent& content, const QList<QList<PagePicture>>& byName)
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
    const QStringList restored = WorkingCopyRepair::restoreFiles(
        content.fileLocation(), content.settings().pageName(), content.pageFolderPath(), names);
    if (!restored.isEmpty())
        qInfo("Restored from the page document: %s", qPrintable(restored.join(u' ')));
}

} // namespace

bool PageSaving::writePageFiles(const QString& pageName, bool storeImages)
{
    // Without a generation there is no list of the images in use, and every file would look unused.
    const PageWorkLists* generated = m_generation.lastGeneratedLists();
    if (!generated)
        return true;
    const PageImageList& images = generated->imageViewArray;
    m_imageAssets.writtenImageFiles().keepOnlyFilesOf(m_content.pageFolderPath());
    m_imageAssets.writtenImageFiles().takeFailure();
    if (storeImages && !settings().loopThroughFlag()) {
        const bool writesImages = m_imageAssets.writesImageFiles();
        // Pictures that share a name share their files, so they are written one after another, in page
        // order; the files of different names are apart.
        QList<QList<PagePicture>> byName;
        QHash<QString, qsizetype> nameIndex;
        // A picture decoded for the screen only is decoded whole now, side by side with the others.
        for (const PageImage& image : images) {
            if (image.selectable())
                image.startDecodingPicture();
        }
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
            m_content.preparePageFolder();
            restoreFilesMemoryLacks(m_content, byName);
        }
        // Encoding is most of a save that writes pictures: the names are written side by side.
        const auto writeName = [this, writesImages](const QList<PagePicture>& pictures) {
            for (const PagePicture& picture : pictures) {
                // A picture has its original from the moment it is added to a page; one that has none yet
                // gets it first, so that its double-resolution copy is measured against it.
                if (writesImages)
                    m_imageAssets.checkAndSaveOriginalImage(picture.asset);
                m_imageAssets.saveImage(picture.asset);
                if (picture.hasMask)
                    m_imageAssets.saveMaskImage(picture.asset);
            }
        };
        QtConcurrent::blockingMap(byName, HandedCall(writeName));
    }
    bool written = saveCSSFile();
    m_generation.transferJquery();
    if (settings().backgroundImageFlag() > 0 &&
        (settings().useBaseTemplateFlag() == 0 || pageName == DataCentre::kBaseTemplateName))
        m_imageAssets.saveBackgroundImage();
    // A picture that did not reach the page folder would be missing from the page document.
    if (const QString failure = m_imageAssets.writtenImageFiles().takeFailure(); !failure.isEmpty()) {
        m_lastSaveError = QStringLiteral("A picture of the page could not be written: ") + failure;
        written = false;
    }
    removeUnusedFiles(m_content.settings(), m_generation, images);
    return written;
}
