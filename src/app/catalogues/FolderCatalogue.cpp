/*
 * Turns a list of folder records into one HTML page. `page` takes the byte limit of the chosen
 * segment, writes a table row for each folder above it, and then fills in the summary, whose
 * counts are known only after the loop. The rows keep the order of the list; no sorting happens
 * here. The pieces of the page depend on each other: the container opened in the body start is
 * closed by the table end.
 */
#include "app/catalogues/FolderCatalogue.h"

#include "app/catalogues/CataloguePage.h"
#include "profile/DataCentre.h"
#include "profile/services/JobProgress.h"

#include <QLocale>

#include <array>

namespace FolderCatalogue {

namespace {

struct SkipChoice {
    const char* title;
    quint64 threshold;
};

// A segment's index is its place in this table, so titles and limits stay paired when a row is
// added or moved. Sizes are decimal: 1 MB is 1000000 bytes. The last row's limit of 0 still drops
// empty folders, as the comparison in `page` is "less than or equal".
constexpr std::array kSkipChoices = {
    SkipChoice{"1 MB", 1000000},
    SkipChoice{"5 MB", 5000000},
    SkipChoice{"10 MB", 10000000},
    SkipChoice{"20 MB", 20000000},
    SkipChoice{"Empty folders only", 0},
};

const QString kStyle =
    QStringLiteral("<style type=\"text/css\">\n.table{\ntable-layout: fixed;\nword-wrap:break-word;\n}\n</style>\n");

const QString kRow = QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td><a href=%4><button type=\"button\" "
                                    "class=\"btn btn-success\">Show</button></a></td></tr>");

const QString kTableStart = QStringLiteral(
    "<table class=\"table table-bordered table-striped\">\n<thead><tr><th class=col-md-1></th><th "
    "class=col-md-1>Size</th><th class=col-md-9>Path</th><th class=col-md-1>Show</th></tr></thead>\n<tbody>\n");
const QString kTableEnd = QStringLiteral("</tbody></table></div>");

const QString kSummary = QStringLiteral(
    "<h3>Folder Size Ombrel</h3><br><ul><li class=\"text-info\">Generated on: %1<li>Path: %2<li>Total: %3 "
    "folders<li>Indexed: %4 folders<li>Skipped: %5 folders<li>Skip criteria selected: %6<li>Folder Size "
    "Calculation: Files contained in each folder are measured and then summed up to calculate total size of the "
    "folder.  Subfolders are not included in calculation (no roll-up).  Each subfolder is measured and indexed "
    "separately in the catalog.</ul>");

// An index outside the table gives an empty title, where `skipThreshold` gives 0.
QString skipTitle(int selectedSegment)
{
    return selectedSegment >= 0 && selectedSegment < int(kSkipChoices.size())
               ? QString::fromLatin1(kSkipChoices[selectedSegment].title)
               : QString();
}

} // namespace

QStringList skipChoiceTitles()
{
    QStringList titles;
    for (const SkipChoice& choice : kSkipChoices)
        titles << QString::fromLatin1(choice.title);
    return titles;
}

quint64 skipThreshold(int selectedSegment)
{
    return selectedSegment >= 0 && selectedSegment < int(kSkipChoices.size()) ? kSkipChoices[selectedSegment].threshold
                                                                              : 0;
}

Report page(const VelkFileHelperList& folders, int selectedSegment, const QString& scannedFolder,
            const QDateTime& generatedOn, JobProgress* progress)
{
    using CataloguePage::escaped;
    // Used when the caller passes no progress, so that the loop can call `job` without null
    // checks.
    JobProgress unstoppable;
    JobProgress& job = progress ? *progress : unstoppable;
    const quint64 threshold = skipThreshold(selectedSegment);
    const int count = int(folders.size());
    Report report;
    QString rows;
    for (int position = 0; position < count; ++position) {
        if (!job.goesOn(position))
            return {};
        const VelkFileHelper& folder = *folders.at(position);
        // With the 1 MB choice a folder of 1000000 bytes is left out and one of 1000001 is listed.
        if (folder.fileSizeBytes() <= threshold)
            continue;
        // Counted before the row is built, so the row numbers start at 1 and have no gaps where
        // folders were skipped.
        ++report.indexed;
        rows += u'\n' + kRow.arg(QString::number(report.indexed), escaped(folder.fileSize()),
                                  escaped(folder.filePath()), CataloguePage::linked(folder.filePath()));
        job.reached(position, count, QStringLiteral("Generating..."));
    }
    // One pass of arguments: a scanned path may hold "%3" of its own.
    const QString summary = kSummary.arg(
        escaped(QLocale().toString(generatedOn, QStringLiteral("MMM dd yyyy hh:mm AP dddd"))), escaped(scannedFolder),
        QString::number(count), QString::number(report.indexed), QString::number(count - report.indexed),
        escaped(skipTitle(selectedSegment)));
    const QString bodyStart = QStringLiteral("<body>\n<div class=\"jumbotron\">%1</div>\n<div class=\"container\">")
                                  .arg(summary);
    const QString head = CataloguePage::head(DataCentre::profile().productDisplayName, kStyle);
    // The empty strings become blank lines in the joined page.
    report.page = QStringList{head, bodyStart, QString(), kTableStart + rows, kTableEnd, QString(),
                              QStringLiteral("</body>"), QString(), QStringLiteral("</html>")}
                      .join(u'\n');
    return report;
}

} // namespace FolderCatalogue
