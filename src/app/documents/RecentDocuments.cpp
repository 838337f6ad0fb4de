#include "app/documents/RecentDocuments.h"

#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/LaunchInitialisation.h"
#include "profile/services/FileServices.h"

#include <QFileInfo>

namespace RecentDocuments {

namespace {

const QString kRecentDocumentsKey = QStringLiteral("VelkRecentDocuments");

// The product's working folder holds the working folders of every run of the product: a copy made by an
// earlier run is as much a working copy as one of this run's.
bool isWorkingCopy(const QString& absolutePath)
{
    const ProductProfile& profile = DataCentre::profile();
    return DataCentre::isInsideFolder(absolutePath, profile.workingFolderPath) ||
           DataCentre::isInsideFolder(absolutePath,
                                      DataCentre::productWorkingFolder(profile.bundleIdentifier));
}

void store(const QStringList& recent)
{
    UserDefaults::standard().setObject(recent.mid(0, kMaximumCount), kRecentDocumentsKey);
}

} // namespace

QStringList paths()
{
    return UserDefaults::standard().stringArrayForKey(kRecentDocumentsKey);
}

void noteDocument(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (isWorkingCopy(absolute))
        return;
    QStringList recent = paths();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    store(recent);
}

void forgetDocument(const QString& path)
{
    QStringList recent = paths();
    if (recent.removeAll(path) > 0)
        store(recent);
}

void clear()
{
    UserDefaults::standard().removeObject(kRecentDocumentsKey);
}

} // namespace RecentDocuments
