#include "document/files/PackageLayout.h"

#include "document/files/PagePackaging.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
const QStringList kPageFileExtensions = {QStringLiteral("html"), QStringLiteral("php")};

// The entries that stay at the package's root in either layout: the page files and the screenshots.
QStringList rootEntriesOf(const QString& stem)
{
    return {stem + QStringLiteral(".html"), stem + QStringLiteral(".php"), stem + QStringLiteral(".png"),
            stem + QStringLiteral("@2x.png")};
}

// Moves the entry onto the target: a folder joins a folder standing there, anything else replaces it.
bool moveJoining(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (source.isDir() && !source.isSymLink() && target.isDir() && !target.isSymLink()) {
        bool moved = true;
        for (const QString& name : QDir(from).entryList(kEverything))
            moved = moveJoining(QDir(from).filePath(name), QDir(to).filePath(name)) && moved;
        return QDir().rmdir(from) && moved;
    }
    if (target.exists() || target.isSymLink()) {
        if (target.isDir() && !target.isSymLink())
            QDir(to).removeRecursively();
        else
            QFile::remove(to);
    }
    return QFile::rename(from, to);
}

bool isEmptyOrMissing(const QString& folder)
{
    return !QFileInfo::exists(folder) || QDir(folder).isEmpty(kEverything);
}

} // namespace

namespace PackageLayout {

void arrange(const QString& folder, const QString& baseName, bool nested)
{
    QDir root(folder);
    const QString stem =
        QFileInfo(DataCentre::pageFileIn(folder, baseName, kPageFileExtensions)).completeBaseName();
    if (stem.isEmpty())
        return;
    const QStringList kept = rootEntriesOf(stem);
    const QFileInfo pageFolder(root.filePath(stem));
    // Stored nested: the page folder stands beside the page file, and nothing else does.
    bool storedNested = pageFolder.isDir() && !pageFolder.isSymLink();
    const QStringList entries = root.entryList(kEverything);
    for (const QString& entry : entries) {
        if (entry != stem && !kept.contains(entry))
            storedNested = false;
    }
    if (storedNested == nested)
        return;
    if (nested) {
        // A file where the page folder goes leaves no room for it: the page is left as it was stored.
        if (QFileInfo::exists(pageFolder.filePath()) || !root.mkdir(stem))
            return;
        for (const QString& entry : entries) {
            if (!kept.contains(entry))
                QFile::rename(root.filePath(entry), QDir(pageFolder.filePath()).filePath(entry));
        }
        return;
    }
    // The page folder may hold an entry of its own name: it is moved aside before its files come up.
    const QTemporaryDir aside(root.filePath(QStringLiteral(".page-XXXXXX")));
    if (!aside.isValid() || !QDir().rmdir(aside.path()) || !root.rename(stem, aside.path()))
        return;
    for (const QString& entry : QDir(aside.path()).entryList(kEverything)) {
        if (!kept.contains(entry))
            QFile::rename(QDir(aside.path()).filePath(entry), root.filePath(entry));
    }
}

bool unpack(const QString& archivePath, const QString& folder)
{
    const QString baseName = QFileInfo(archivePath).completeBaseName();
    const bool nested = DataCentre::profile().responsiveDesign;
    UploadFTPS transfer;
    // A folder of its own is arranged where the page lies; into a folder of other files, the page comes
    // arranged, so that none of them is taken for a file of the page.
    if (isEmptyOrMissing(folder)) {
        if (!transfer.unzipDocument(archivePath, folder))
            return false;
        arrange(folder, baseName, nested);
        return true;
    }
    const QTemporaryDir unpacking(QDir(folder).filePath(QStringLiteral(".unpack-XXXXXX")));
    if (!unpacking.isValid() || !transfer.unzipDocument(archivePath, unpacking.path()))
        return false;
    arrange(unpacking.path(), baseName, nested);
    bool moved = true;
    for (const QString& entry : QDir(unpacking.path()).entryList(kEverything))
        moved = moveJoining(QDir(unpacking.path()).filePath(entry), QDir(folder).filePath(entry)) && moved;
    return moved;
}

} // namespace PackageLayout
