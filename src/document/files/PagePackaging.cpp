#include "document/files/PagePackaging.h"

#include "document/files/PackageLayout.h"
#include "document/files/PageFolderReferences.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kFormDocumentExtension = QStringLiteral("quarnel");
const QString kStyleSheet = QStringLiteral("full.css");
// Page names are counted on from 4 when a folder already holds a page of that name.
constexpr int kFirstCounter = 4;

// The extension of the page file inside a document of that extension; empty for any other document.
QString pageFileExtensionOf(const QString& documentExtension)
{
    if (documentExtension == kFormDocumentExtension)
        return QStringLiteral("php");
    if (documentExtension == DataCentre::profile().documentExtension)
        return QStringLiteral("html");
    return {};
}

QString withExtension(const QString& name, const QString& extension)
{
    return extension.isEmpty() ? name : name + u'.' + extension;
}

void moveFile(const QDir& from, const QString& fromName, const QDir& to, const QString& toName)
{
    // A missing screenshot is simply not moved.
    QFile::rename(from.filePath(fromName), to.filePath(toName));
}

} // namespace

namespace DataCentre {

QString pageFileIn(const QString& folder, const QString& baseName, const QStringList& extensions)
{
    const QDir dir(folder);
    for (const QString& extension : extensions) {
        const QString named = baseName + u'.' + extension;
        if (QFileInfo(dir.filePath(named)).isFile())
            return named;
    }
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (extensions.contains(file.suffix()))
            return file.fileName();
    }
    return {};
}

bool moveReplacing(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return false;
    if (QFileInfo::exists(to))
        QFile::remove(to);
    return QFile::rename(from, to);
}

bool packageDocument(const QString& pageFolderPath, const QString& pageDocumentPath)
{
    UploadFTPS transfer;
    const bool packed = transfer.zipDocument(pageFolderPath, pageDocumentPath);
    if (!packed)
        qWarning("%s", qPrintable(transfer.textLog().join(u' ')));
    return packed;
}

bool placeUnpackedPage(const QString& unpackFolderPath, const QString& pageFile,
                       const QString& placedPageFile, bool nested)
{
    const QDir from(unpackFolderPath);
    const QFileInfo placed(placedPageFile);
    const QDir to(placed.path());
    const QString base = placed.completeBaseName();
    const QString original = QFileInfo(pageFile).completeBaseName();
    if (pageFile.isEmpty() || !moveReplacing(from.filePath(pageFile), placed.filePath()))
        return false;
    QStringList pageFiles = {placed.filePath()};
    // The nested layout holds the page's HTML and PHP files where each exists: both go.
    if (nested) {
        for (const QString& extension : {QStringLiteral("html"), QStringLiteral("php")}) {
            const QString companion = original + u'.' + extension;
            if (companion != pageFile &&
                moveReplacing(from.filePath(companion), to.filePath(base + u'.' + extension)))
                pageFiles << to.filePath(base + u'.' + extension);
        }
    }
    for (const QString& screenshot : {QStringLiteral(".png"), QStringLiteral("@2x.png")})
        moveReplacing(from.filePath(original + screenshot), to.filePath(base + screenshot));

    // The page folder goes where another page of that name left one. An unpack folder that is the place of
    // the page folder is the page folder in the flat layout, and makes way for it in the nested one.
    const QString target = to.filePath(base);
    const QString folder = nested ? from.filePath(original) : from.absolutePath();
    bool folderPlaced = true;
    if (QDir(target) != from) {
        QDir(target).removeRecursively();
        folderPlaced = !QFileInfo(folder).isDir() || QDir().rename(folder, target);
    } else if (nested && QFileInfo(folder).isDir()) {
        const QString aside = to.filePath(QStringLiteral(".placing-") + base);
        QDir(aside).removeRecursively();
        folderPlaced =
            QDir().rename(folder, aside) && QDir(target).removeRecursively() && QDir().rename(aside, target);
    }
    for (const QString& page : std::as_const(pageFiles))
        PageFolderReferences::followPageName(page, original);
    return folderPlaced;
}

QString migrateWebsitePage(const QString& pageDocumentPath, const QString& unpackFolderPath)
{
    const QFileInfo document(pageDocumentPath);
    const QString name = document.completeBaseName();
    const QDir unpackFolder(unpackFolderPath);
    const QString parentPath = QFileInfo(QDir::cleanPath(unpackFolderPath)).absolutePath();
    const QDir parent(parentPath);
    const bool nested = profile().responsiveDesign;
    const QString extension = pageFileExtensionOf(document.suffix());
    if (!PackageLayout::unpack(pageDocumentPath, unpackFolderPath))
        return {};

    // A name is taken by a page file of either kind or by a page folder: "a.velkpage" and "a.quarnel" of
    // one folder must not share their pictures.
    const auto taken = [&](const QString& candidate) {
        return QFileInfo::exists(parent.filePath(withExtension(candidate, extension))) ||
               QFileInfo::exists(parent.filePath(candidate + QStringLiteral(".html"))) ||
               QFileInfo::exists(parent.filePath(candidate + QStringLiteral(".php"))) ||
               (parent.filePath(candidate) != unpackFolder.absolutePath() &&
                QFileInfo(parent.filePath(candidate)).isDir());
    };
    QString base = name;
    for (int counter = kFirstCounter; taken(base); ++counter)
        base = name + QString::number(counter);

    // The nested layout holds an HTML or a PHP page whatever the document's extension; the page of a
    // document copied under another name keeps the name it was stored under.
    QString pageFile;
    if (nested) {
        pageFile = pageFileIn(unpackFolderPath, name, {QStringLiteral("html"), QStringLiteral("php")});
    } else {
        const QStringList pageFiles =
            extension.isEmpty()
                ? unpackFolder.entryList(QDir::Files, QDir::Name)
                : unpackFolder.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
        pageFile = pageFiles.value(0);
    }
    if (pageFile.isEmpty()) {
        qWarning("could not find any files unzipped");
        return {};
    }
    const QString placedExtension = nested ? QFileInfo(pageFile).suffix() : extension;
    // Failed moves leave the page as far as it came.
    placeUnpackedPage(unpackFolderPath, pageFile, parent.filePath(withExtension(base, placedExtension)),
                      nested);

    const QString retina = parent.filePath(base + QStringLiteral("@2x.png"));
    return QFileInfo::exists(retina) ? retina : parent.filePath(base + QStringLiteral(".png"));
}

QString renameUnpackedPage(const QString& pageFilePath, const QString& newName)
{
    const QFileInfo source(pageFilePath);
    const QString oldName = source.completeBaseName();
    if (oldName == newName)
        return pageFilePath;
    QDir folder(source.path());
    const QString renamed = folder.filePath(newName + u'.' + source.suffix());
    if (!moveReplacing(pageFilePath, renamed))
        return {};
    for (const QString& screenshot : {QStringLiteral(".png"), QStringLiteral("@2x.png")})
        moveReplacing(folder.filePath(oldName + screenshot), folder.filePath(newName + screenshot));
    QFile::remove(QDir(folder.filePath(oldName)).filePath(kStyleSheet));
    QDir(folder.filePath(newName)).removeRecursively();
    if (!folder.rename(oldName, newName))
        folder.mkpath(newName);
    PageFolderReferences::followPageName(renamed, oldName);
    return renamed;
}

bool copyPageDocument(const QString& sourcePath, const QString& targetPath)
{
    if (QFileInfo::exists(targetPath))
        return false;
    const QString newName = QFileInfo(targetPath).completeBaseName();
    if (QFileInfo(sourcePath).completeBaseName() == newName)
        return QFile::copy(sourcePath, targetPath);
    const QTemporaryDir work;
    const QDir unpacked(QDir(work.path()).filePath(QStringLiteral("unpacked")));
    UploadFTPS transfer;
    if (!work.isValid() || !PackageLayout::unpack(sourcePath, unpacked.path()))
        return false;
    const QString page = pageFileIn(unpacked.path(), QFileInfo(sourcePath).completeBaseName(),
                                    {QStringLiteral("html"), QStringLiteral("php")});
    if (page.isEmpty())
        return false;
    if (profile().responsiveDesign) {
        const QFileInfo renamed(renameUnpackedPage(unpacked.filePath(page), newName));
        if (renamed.fileName().isEmpty())
            return false;
        return transfer.zipDocument_mailchimp(QDir(renamed.path()).filePath(renamed.completeBaseName()),
                                              targetPath);
    }
    // The flat layout keeps the page folder's files at the root beside the page file and its screenshots:
    // those three take the new name, and the rest goes into a page folder of that name to be packed.
    const QDir packed(QDir(work.path()).filePath(QStringLiteral("packed")));
    const QString oldName = QFileInfo(page).completeBaseName();
    if (!QDir().mkpath(packed.filePath(newName)))
        return false;
    const QDir folder(packed.filePath(newName));
    if (!QFile::rename(unpacked.filePath(page), packed.filePath(newName + u'.' + QFileInfo(page).suffix())))
        return false;
    for (const QString& screenshot : {QStringLiteral(".png"), QStringLiteral("@2x.png")})
        moveFile(unpacked, oldName + screenshot, packed, newName + screenshot);
    for (const QString& entry : unpacked.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!QFile::rename(unpacked.filePath(entry), folder.filePath(entry)))
            return false;
    }
    if (!PageFolderReferences::followPageName(packed.filePath(newName + u'.' + QFileInfo(page).suffix()),
                                              oldName))
        return false;
    return transfer.zipDocument(folder.path(), targetPath);
}

} // namespace DataCentre
