/*
 * Brings a page's working copy back from its stored document: the document is unpacked into a
 * temporary folder, and the page or the lacking files are taken from there. For website pages the
 * document's signature is read before unpacking and remembered only after the page was put in
 * place. A later call compares the document with that signature to tell whether it has to unpack
 * again.
 */
#include "document/files/WorkingCopyRepair.h"

#include "document/files/PackageLayout.h"
#include "document/files/PageFolderFiles.h"
#include "document/files/PagePackaging.h"
#include "document/files/StoredPageSignature.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kUnpackingFolder = QStringLiteral("tempFiles");
const QStringList kPageFileExtensions = {QStringLiteral("html"), QStringLiteral("php")};

// A fresh folder to unpack a stored document into, in the given folder or, without one, in the working
// folder's unpacking area.
std::unique_ptr<QTemporaryDir> unpackingFolder(QString inside = {})
{
    if (inside.isEmpty())
        inside = QDir(DataCentre::profile().workingFolderPath).filePath(kUnpackingFolder);
    // QTemporaryDir makes only its own folder, not the ones above it, so those have to exist
    // first.
    if (inside.isEmpty() || !WorkingCopyRepair::makeFolder(inside))
        return nullptr;
    // The folder goes with all its contents when the returned pointer is destroyed, so callers
    // take out what they need while they still hold it.
    auto folder = std::make_unique<QTemporaryDir>(QDir(inside).filePath(QStringLiteral(".restore-XXXXXX")));
    return folder->isValid() ? std::move(folder) : nullptr;
}

} // namespace

namespace WorkingCopyRepair {

bool makeFolder(const QString& folder)
{
    return !folder.isEmpty() && (QFileInfo(folder).isDir() || QDir().mkpath(folder));
}

QStringList restoreFiles(const QString& documentPath, const QString& pageName, const QString& pageFolder,
                         const QStringList& fileNames)
{
    QStringList missing;
    for (const QString& name : fileNames) {
        const QString target = PageFolderFiles::fileInside(pageFolder, name);
        if (!target.isEmpty() && !QFileInfo::exists(target))
            missing << name;
    }
    // Unpacking is the costly step, so it is left out when no file is lacking. An empty answer
    // therefore means either that nothing was missing or that nothing could be restored.
    if (missing.isEmpty() || !QFileInfo(documentPath).isFile() || !makeFolder(pageFolder))
        return {};
    const std::unique_ptr<QTemporaryDir> unpacked = unpackingFolder();
    if (!unpacked || !UploadFTPS().unzipDocument(documentPath, unpacked->path()))
        return {};
    QStringList restored;
    // The archive's root is searched first, so a file there wins over one of the same name in the
    // page's folder.
    const QStringList places = {unpacked->path(), QDir(unpacked->path()).filePath(pageName)};
    for (const QString& name : std::as_const(missing)) {
        for (const QString& place : places) {
            const QString source = PageFolderFiles::fileInside(place, name);
            const QString target = QDir(pageFolder).filePath(name);
            if (!source.isEmpty() && QFileInfo(source).isFile() &&
                (QFile::rename(source, target) || QFile::copy(source, target))) {
                restored << name;
                break;
            }
        }
    }
    return restored;
}

bool restoreWebsitePage(const QString& documentPath, const QString& websiteFolder,
                        const QString& pageFileName)
{
    if (!QFileInfo(documentPath).isFile() || !makeFolder(websiteFolder))
        return false;
    const std::unique_ptr<QTemporaryDir> unpacked = unpackingFolder(websiteFolder);
    if (!unpacked || !PackageLayout::unpack(documentPath, unpacked->path()))
        return false;
    // The page is looked up by the document's base name, not by the listed one: for "news.v2.zip"
    // that is "news.v2". It gets the listed name only when it is placed.
    const QString file = DataCentre::pageFileIn(unpacked->path(), QFileInfo(documentPath).completeBaseName(),
                                                {QFileInfo(pageFileName).suffix()});
    // What is left of a flat package is the page folder; one left from the removed copy makes way for it.
    return !file.isEmpty() &&
           DataCentre::placeUnpackedPage(unpacked->path(), file, QDir(websiteFolder).filePath(pageFileName),
                                         DataCentre::profile().responsiveDesign);
}

QString unpackWebsitePage(const QString& documentPath, const QString& websiteFolder,
                          const QString& pageFileName)
{
    if (websiteFolder.isEmpty() || pageFileName.isEmpty())
        return {};
    const QString pagePath = QDir(websiteFolder).filePath(pageFileName);
    // A page file already there is returned without a look at the document; comparing the two is
    // left to takeStoredVersion.
    if (QFileInfo(pagePath).isFile())
        return pagePath;
    // Signed before it is unpacked: a document another program stores meanwhile is not taken for this one.
    const std::optional<StoredPageSignature> unpackedFrom = StoredPageSignature::of(documentPath);
    if (!restoreWebsitePage(documentPath, websiteFolder, pageFileName))
        return {};
    StoredPageSignatures::remember(pagePath, unpackedFrom);
    return pagePath;
}

StoredVersion takeStoredVersion(const QString& documentPath, const QString& websiteFolder,
                                const QString& pageFileName)
{
    const QString workingCopy = QDir(websiteFolder).filePath(pageFileName);
    const std::optional<StoredPageSignature> unpackedFrom = StoredPageSignatures::remembered(workingCopy);
    if (!unpackedFrom)
        return StoredVersion::Held;
    // Signed before it is unpacked, as a website's pages are when they are read.
    const std::optional<StoredPageSignature> stored = unpackedFrom->changedIn(documentPath);
    // None also covers a document that is gone or cannot be read, so the working copy then stays
    // in use.
    if (!stored)
        return StoredVersion::Held;
    // On failure the old signature stays remembered, so the next call finds the document changed
    // again and makes another attempt.
    if (!restoreWebsitePage(documentPath, websiteFolder, pageFileName))
        return StoredVersion::NotRead;
    StoredPageSignatures::remember(workingCopy, stored);
    return StoredVersion::Taken;
}

} // namespace WorkingCopyRepair
