#pragma once

#include "profile/VelkFileHelper.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class JobProgress;

// The folder report: the scanned folders larger than the chosen size, largest first, in one table under a
// summary of the scan.
namespace FolderCatalogue {

// The titles of the size choices, in the order of their thresholds.
QStringList skipChoiceTitles();
// Folders of this many bytes or fewer are left out; 0 (only empty folders) past the listed choices.
quint64 skipThreshold(int selectedSegment);

struct Report {
    QString page;
    int indexed = 0;
};

// The report page; reports progress for every listed folder. No page when stopped through `progress`.
Report page(const VelkFileHelperList& folders, int selectedSegment, const QString& scannedFolder,
            const QDateTime& generatedOn, JobProgress* progress = nullptr);

} // namespace FolderCatalogue
