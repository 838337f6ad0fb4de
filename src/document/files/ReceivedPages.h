#pragma once

#include <QDateTime>
#include <QString>

// Single pages that are opened are kept in a folder per moment of opening under the received-pages
// folder of the working root, each page in a folder of its own.
namespace ReceivedPages {

// "MMddyyyyhhmmssAP" in the C locale: month, day of the month, calendar year, 12-hour hour, minutes,
// seconds and "AM" or "PM", so the name of a moment never repeats on another day or half-day.
QString stampFolderName(const QDateTime& moment);
// The stamp folder of the moment under the working root.
QString stampFolderPath(const QDateTime& moment);
// The stamp folder a package of the nested layout unpacks into, page folder and page file side by side: the
// moment's, or when that holds a page of the base name already (another page of that name opened in the same
// second), the moment's followed by "-2", "-3" ... The nested layout keeps the page folder's own name, so the
// stamp folder takes the counter, and two pages never unpack into one another.
QString nestedStampFolderPath(const QDateTime& moment, const QString& baseName);
// The folder in the stamp folder for a page of the base name: the base name, or when that folder holds such
// a page already, the base name followed by the first free counter from 4 on (B4, B5 ...). Only the folder
// takes the counter: the page inside keeps its name, which its links and its published address depend on.
QString uniquePageFolderName(const QString& stampFolder, const QString& baseName, const QString& extension);

} // namespace ReceivedPages
