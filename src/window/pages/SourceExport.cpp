#include "window/pages/SourceExport.h"

#include "document/core/PublishVersionFile.h"
#include "document/files/PageScreenshots.h"
#include "document/writing/PageLibraries.h"
#include "platform/FolderCopy.h"
#include "profile/services/JobProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

bool isPublishVersion(const QFileInfo& file)
{
    return PublishVersionFile::isPublishVersion(file.fileName());
}

// Copies one file or a folder with everything below it, leaving out the pages' publish versions.
QStringList copyEntry(const QFileInfo& entry, const QString& target)
{
    if (entry.isDir() && !entry.isSymLink())
        return FolderCopy::copy(entry.filePath(), target, isPublishVersion);
    if (isPublishVersion(entry) || QFile::copy(entry.filePath(), target))
        return {};
    return {QStringLiteral("%1 could not be copied").arg(target)};
}

// The page's file and its folder of pictures, named after the file without its extension.
QStringList pageEntries(const QString& local)
{
    return {local, QFileInfo(local).completeBaseName()};
}

// The page files and folders, with the screenshots beside them, of the pages of that base name.
QSet<QString> pageFiles(const QStringList& baseNames)
{
    QSet<QString> names;
    for (const QString& base : baseNames) {
        for (const QString& name :
             QStringList{base + QStringLiteral(".html"), base + QStringLiteral(".php"), base} +
                 PageScreenshots::fileNames(base))
            names.insert(name);
    }
    return names;
}

// The base names of the pages that lie in the working folder as page files.
QStringList pagesIn(const QFileInfoList& entries)
{
    QStringList bases;
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir() && (entry.suffix() == u"html" || entry.suffix() == u"php") &&
            !isPublishVersion(entry))
            bases << entry.completeBaseName();
    }
    return bases;
}

// Puts the page's publish version in place of its file and gives it its publish name.
void finishPage(const SourceExportJob& job, const QString& local, const QString& published, QStringList& problems)
{
    const QDir destination(job.destination);
    const QString target = destination.filePath(local);
    if (job.responsive && QFileInfo::exists(target) && !QFile::remove(target))
        problems.append(QStringLiteral("%1 could not be replaced").arg(target));
    const QString version = QDir(job.tempFilesFolder).filePath(local);
    // A page file already in place stays: the publish version goes only where none is.
    if (QFileInfo::exists(version) && !QFileInfo::exists(target) && !QFile::rename(version, target))
        problems.append(QStringLiteral("%1 could not be moved to %2").arg(version, target));
    if (local == published)
        return;
    const QString to = destination.filePath(published);
    if (QFileInfo::exists(to))
        problems.append(
            QStringLiteral("%1 could not be renamed to %2: a file of that name exists").arg(local, published));
    else if (!QFile::rename(target, to))
        problems.append(QStringLiteral("%1 could not be renamed to %2").arg(local, published));
}

} // namespace

namespace SourceExport {

SourceExportResult run(const SourceExportJob& job, JobProgress* progress)
{
    SourceExportResult result;
    const QDir workingCopies(job.workingCopyFolder);
    if (!QFileInfo(job.workingCopyFolder).isDir()) {
        result.problems << QStringLiteral("The folder %1 is missing").arg(job.workingCopyFolder);
        return result;
    }
    const QDir destination(job.destination);
    if (!QDir().mkpath(job.destination)) {
        result.problems << QStringLiteral("The folder %1 could not be made").arg(job.destination);
        return result;
    }
    // The site's own files first: those of no page. The local jQuery and Bootstrap that saving puts beside
    // the pages for the preview are the program's, and no exported page loads them; nor does any page load
    // the screenshots its document keeps for its tile, which lie here only for the pages opened so far. A
    // page lying here that is none of the export's is one whose document the folder no longer holds (the
    // page shown, renamed or removed by another program since): it goes out under its name there or not at
    // all, never under the old one.
    const QFileInfoList entries =
        workingCopies.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QSet<QString> ofPages = pageFiles(pagesIn(entries));
    for (const auto& [local, published] : job.pages)
        ofPages.unite(pageFiles({QFileInfo(local).completeBaseName()}));
    const QStringList libraries = PageLibraries::localNames();
    for (const QFileInfo& entry : entries) {
        if (ofPages.contains(entry.fileName()) || (!entry.isDir() && libraries.contains(entry.fileName())))
            continue;
        result.problems << copyEntry(entry, destination.filePath(entry.fileName()));
    }

    // Page after page, each whole: a stopped export leaves the pages it wrote as they are published.
    const int total = int(job.pages.size());
    JobProgress unstoppable;
    JobProgress& reports = progress ? *progress : unstoppable;
    for (int page = 0; page < total; ++page) {
        const auto& [local, published] = job.pages.at(page);
        if (!reports.reached(page, total, published)) {
            result.stopped = true;
            return result;
        }
        if (job.unpackPage)
            job.unpackPage(page);
        for (const QString& name : pageEntries(local)) {
            const QFileInfo entry(workingCopies.filePath(name));
            if (entry.exists())
                result.problems << copyEntry(entry, destination.filePath(name));
        }
        finishPage(job, local, published, result.problems);
        ++result.pagesExported;
    }
    return result;
}

} // namespace SourceExport
