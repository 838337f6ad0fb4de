#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class JobProgress;

// What the export of a project's sources works from, taken on the GUI thread before the file work starts.
struct SourceExportJob {
    QString destination;       // the folder to make: the chosen folder joined with the export folder name
    QString workingCopyFolder; // the project's working folder, where each page lies unpacked
    QString tempFilesFolder;   // the publish versions written while every page was visited
    // Per page in page order: the page file's name in the working folder, and the name it is published
    // under.
    QList<std::pair<QString, QString>> pages;
    // Unpacks the page of that place in `pages` into the working folder, if it is not yet; safe on any
    // thread. None: every page lies unpacked already.
    std::function<void(qsizetype page)> unpackPage;
    bool responsive = false;
};

// How far an export came.
struct SourceExportResult {
    // What could not be written, one line each; empty when everything was.
    QStringList problems;
    // The pages written, each with its folder of pictures, from the first on.
    int pagesExported = 0;
    // Whether the user stopped the export before its last page.
    bool stopped = false;
};

namespace SourceExport {

// The file work of the export, safe on any thread: copies the working folder to the destination, but for
// the program's own files there (publish versions, and the scripts a preview loads beside the pages), puts
// the publish versions in place of the page files, and gives every page file its publish name. The site's
// own files go first, then page after page, each whole with its folder, told to `progress` (which may ask
// the export to stop before the next page).
SourceExportResult run(const SourceExportJob& job, JobProgress* progress = nullptr);

} // namespace SourceExport
