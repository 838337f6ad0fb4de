#include "document/core/DocumentTitle.h"

#include "document/core/PageSettings.h"
#include "profile/DataCentre.h"

#include <QFileInfo>
#include <QStringList>

namespace DocumentTitle {

namespace {
const QString kUntitled = QStringLiteral("Untitled");
const QString kTitleAndFile = QStringLiteral("%1 (%2)");
} // namespace

bool titlesPagesByRecord()
{
    return !DataCentre::profile().pageTitleProfileKeys.isEmpty();
}

QString recordName(const PageSettings& page)
{
    if (!titlesPagesByRecord())
        return {};
    const QStringList& keys = DataCentre::profile().pageTitleProfileKeys;
    QStringList parts;
    for (const QString& key : keys)
        parts.append(page.profileDictionary().value(key));
    return parts.join(QLatin1Char(' '));
}

QString of(const PageSettings& page, const QString& fileLocation)
{
    // A record's page title is written from the record at each save; until then the record names it.
    const QString record = recordName(page).simplified();
    if (!record.isEmpty())
        return record;
    const QString title =
        QString(page.pageOfficialName()).replace(QStringLiteral("%20"), QStringLiteral(" "));
    // The name as the user gave it, never its address form ("Zo%C3%AB" for "Zoë").
    const QString fileName = QFileInfo(fileLocation).fileName();
    if (title.trimmed().isEmpty())
        return fileName.isEmpty() ? kUntitled : fileName;
    if (fileName.isEmpty() || DataCentre::profile().useOfficialPageName)
        return title;
    return kTitleAndFile.arg(title, fileName);
}

} // namespace DocumentTitle
