/*
 * Makes a uniquely named folder under the working folder, fills it with a copy of the source
 * folder and hands its ownership to the caller, or gives null and the reasons.
 */
#include "publish/PreviewCopy.h"

#include "platform/WorkFolder.h"
#include "profile/DataCentre.h"
#include "publish/ExportFiles.h"

#include <QDir>

namespace {

const QString kTempFilesFolder = QStringLiteral("tempFiles");

} // namespace

namespace PreviewCopy {

QString stamp(const QDateTime& time)
{
    int weekYear = 0;
    // The year belongs to the ISO week, so it can differ from the calendar year: 30 December 2024
    // lies in week 1 of 2025 and gives 25.
    time.date().weekNumber(&weekYear);
    // Hours 0 and 12 both become 12 and 15 becomes 3, so the stamp does not tell morning from
    // afternoon.
    const int hour = time.time().hour() % 12 == 0 ? 12 : time.time().hour() % 12;
    const int minute = time.time().minute();
    return QString::asprintf("%02d%02d%02d%02d%02d%02d", minute, time.date().day(), weekYear % 100, hour, minute,
                             time.time().second());
}

std::unique_ptr<WorkFolder> copyFolder(const QString& source, QString& error)
{
    const QString tempFiles = QDir(DataCentre::profile().workingFolderPath).filePath(kTempFilesFolder);
    QDir().mkpath(tempFiles);
    auto copy = std::make_unique<WorkFolder>(
        QDir(tempFiles).filePath(stamp(QDateTime::currentDateTime()) + QStringLiteral("-XXXXXX")));
    if (!copy->isValid()) {
        error = QStringLiteral("The folder for the copy could not be made in %1: %2").arg(tempFiles, copy->errorString());
        return nullptr;
    }
    const QStringList problems = ExportFiles::copyFolder(source, copy->path());
    if (!problems.isEmpty()) {
        error = problems.join(u'\n');
        return nullptr;
    }
    return copy;
}

} // namespace PreviewCopy
