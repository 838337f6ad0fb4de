#include "window/pages/SourceExport.h"

#include "document/core/PublishVersionFile.h"
#include "document/files/PageScreenshots.h"
#include "document/writing/PageLibraries.h"
#include "platform/FolderCopy.h"
#include "platform/OutputFile.h"
#include "platform/OutputFolder.h"
#include "profile/services/JobProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

bool isPublishVersion(const QFileInfo& file)
{
    return PublishVersionFile::isPublishVersion(file.fileName());
}

// Copies one file or a folder with everything below it, leaving out the pages' publish versions; each file
// is written beside its name and put there whole.
QStringList copyEntry(const QFileInfo& entry, const QString& target)
{
    if (entry.isDir() && !entry.isSymLink())
        return FolderCopy::copy(entry.filePath(), target, isPublishVersion);
    if (isPublishVersion(entry) || OutputFile::copy(entry.filePath(), target))
        return {};
    return {QStringLiteral("%1 could not be copied").arg(target)};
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

// The page goes out after its folder of pictures, whole, under its publish name: its publish version where
// the product writes one in place of the page file, or where the working copy has none; else the page file.
void putPage(const SourceExportJob& job, const QString& written, const QString& local,
             const QString& published, QStringList& problems)
{
    const QDir destination(written);
    const QFileInfo working(QDir(job.workingCopyFolder).filePath(local));
    const QFileInfo version(QDir(job.tempFilesFolder).filePath(local));
    const bool fromWorkingCopy =
        working.exists() && !isPublishVersion(working) && !(job.responsive && version.exists());
    const QFileInfo& source = fromWorkingCopy ? working : version;
    if (!source.exists())
        return;
    QString name = published;
    if (local != published && QFileInfo::exists(destination.filePath(published))) {
        problems.append(QStringLiteral("%1 could not be renamed to %2: a file of that name exists")
                            .arg(local, published));
        name = local;
    }
    if (!OutputFile::copy(source.filePath(), destination.filePath(name)))
        problems.append(QStringLiteral("%1 could not be copied").arg(destination.filePath(name)));
}

// The user knows the files by where they were to go, not by where they were written beside it.
QStringList asTold(QStringList problems, const QString& written, const QString& destination)
{
    for (QString& problem : problems)
        problem.replace(written, destination);
    return problems;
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
    // Written beside the destination: an earlier export there stays as it was until this one is whole.
    const QFileInfo target(job.destination);
    OutputFolder output(target.path(), target.fileName());
    const QString written = output.pathOf(target.fileName());
    const QDir destination(written);
    if (!output.isValid() || !QDir().mkpath(written)) {
        result.problems << QStringLiteral("The folder %1 could not be made: %2")
                               .arg(job.destination, output.isValid() ? written : output.errorString());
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

    // Page after page: a stopped export leaves the destination as it was.
    const int total = int(job.pages.size());
    JobProgress unstoppable;
    JobProgress& reports = progress ? *progress : unstoppable;
    for (int page = 0; page < total; ++page) {
        const auto& [local, published] = job.pages.at(page);
        if (!reports.reached(page, total, published)) {
            result.stopped = true;
            result.problems = asTold(result.problems, written, job.destination);
            return result;
        }
        if (job.unpackPage)
            job.unpackPage(page);
        const QString pictures = QFileInfo(local).completeBaseName();
        const QFileInfo folder(workingCopies.filePath(pictures));
        if (folder.exists())
            result.problems << copyEntry(folder, destination.filePath(pictures));
        putPage(job, written, local, published, result.problems);
        ++result.pagesExported;
    }
    result.problems = asTold(result.problems, written, job.destination);
    QString reason;
    if (!output.commit({target.fileName()}, {}, &reason))
        result.problems << QStringLiteral("%1 could not be put in place: %2").arg(job.destination, reason);
    return result;
}

} // namespace SourceExport
