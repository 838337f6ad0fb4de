/*
 * Works out where an opened page is to be kept, from the moment of opening and from what already
 * lies on the disk. Nothing is created here, so two calls made before the first page is written
 * get the same answer.
 */
#include "document/files/ReceivedPages.h"

#include "profile/DataCentre.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace ReceivedPages {

namespace {
constexpr int kFirstNameCounter = 4;
// The calendar year, not the week-based one, and a 12-hour clock with its marker; digits and "AM"/"PM"
// only, so the name is safe in any file system.
const QString kStampPattern = QStringLiteral("MMddyyyyhhmmssAP");
} // namespace

QString stampFolderName(const QDateTime& moment)
{
    return QLocale::c().toString(moment, kStampPattern);
}

QString stampFolderPath(const QDateTime& moment)
{
    const ProductProfile& profile = DataCentre::profile();
    return QDir(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName))
        .filePath(stampFolderName(moment));
}

QString nestedStampFolderPath(const QDateTime& moment, const QString& baseName)
{
    const QString first = stampFolderPath(moment);
    const auto holdsPage = [&baseName](const QString& stamp) {
        const QDir folder(stamp);
        return QFileInfo::exists(folder.filePath(baseName)) ||
               QFileInfo::exists(folder.filePath(baseName + QStringLiteral(".html"))) ||
               QFileInfo::exists(folder.filePath(baseName + QStringLiteral(".php")));
    };
    QString stamp = first;
    // The counter follows the plain stamp, not the last name tried: a third page of one second
    // gets "-3", not "-2-3".
    for (int counter = 2; holdsPage(stamp); ++counter)
        stamp = first + u'-' + QString::number(counter);
    return stamp;
}

QString uniquePageFolderName(const QString& stampFolder, const QString& baseName, const QString& extension)
{
    const QDir stamp(stampFolder);
    QString name = baseName;
    // A folder that exists without this page file counts as free. With index/index.html and
    // index4/index.html taken, the answer is "index5".
    for (int counter = kFirstNameCounter;
         QFileInfo::exists(stamp.filePath(name + u'/' + baseName + u'.' + extension)); ++counter)
        name = baseName + QString::number(counter);
    return name;
}

} // namespace ReceivedPages
