#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class WorkFolder;

// The frozen copy of a page's folder that one desktop preview shows, so later saves leave it alone. Each
// copy is a folder of its own in "tempFiles" of the working folder, named after the time stamp and made
// unique (two previews within one second would share the stamp); it goes with the preview.
namespace PreviewCopy {

// The stamp "mmddYYhhmmss" of the English (US) locale: minutes, day of month, week-based year, hour 1 to
// 12, minutes, seconds.
QString stamp(const QDateTime& time);

// Copies the folder whole; null with the reasons in `error` when any of it could not be copied.
std::unique_ptr<WorkFolder> copyFolder(const QString& source, QString& error);

} // namespace PreviewCopy
