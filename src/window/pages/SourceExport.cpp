#include "window/pages/SourceExport.h"

#include "document/core/PublishVersionFile.h"
#include "document/writing/PageLibraries.h"
#include "platform/FolderCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SourceExport {

QStringList run(const SourceExportJob& job)
{
    // The site's files only: the pages' publish versions in the working folder are the program's, and so are
    // the local jQuery and Bootstrap that saving puts beside the pages for the preview, which no exported
    // page loads.
    const QDir workingCopies(job.workingCopyFolder);
    const QStringList libraries = PageLibraries::localNames();
    QStringList problems =
        FolderCopy::copy(job.workingCopyFolder, job.destination, [&](const QFileInfo& file) {
            return PublishVersionFile::isPublishVersion(file.fileName()) ||
                   (libraries.contains(file.fileName()) && QDir(file.path()) == workingCopies);
        });
    const QDir destination(job.destination);
    const QDir tempFiles(job.tempFilesFolder);
    for (const auto& [local, published] : job.pages) {
        const QString target = destination.filePath(local);
        if (job.responsive && QFileInfo::exists(target) && !QFile::remove(target))
            problems.append(QStringLiteral("%1 could not be replaced").arg(target));
        const QString version = tempFiles.filePath(local);
        // A page file already in place stays: the publish version goes only where none is.
        if (QFileInfo::exists(version) && !QFileInfo::exists(target) && !QFile::rename(version, target))
            problems.append(QStringLiteral("%1 could not be moved to %2").arg(version, target));
    }
    for (const auto& [local, published] : job.pages) {
        if (local == published)
            continue;
        const QString from = destination.filePath(local);
        const QString to = destination.filePath(published);
        if (QFileInfo::exists(to))
            problems.append(QStringLiteral("%1 could not be renamed to %2: a file of that name exists")
                                .arg(local, published));
        else if (!QFile::rename(from, to))
            problems.append(QStringLiteral("%1 could not be renamed to %2").arg(local, published));
    }
    return problems;
}

} // namespace SourceExport
