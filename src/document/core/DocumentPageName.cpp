/*
 * Only the last extension goes: "/site/v1.2 .abc" gives "v1.2".
 */
#include "document/core/DocumentPageName.h"

#include <QFileInfo>

QString documentPageName(const QString& documentPath)
{
    return QFileInfo(documentPath).completeBaseName().trimmed();
}
