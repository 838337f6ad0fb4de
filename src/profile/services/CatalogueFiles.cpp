#include "profile/services/CatalogueFiles.h"

#include <QDir>
#include <QFileInfo>

namespace CatalogueFiles {

QString pageName(const QString& noun, int number)
{
    return noun + QString::number(number) + QStringLiteral(".html");
}

QString copiesFolder(const QString& catalogueFolder, const QString& noun)
{
    return QDir(catalogueFolder).filePath(noun);
}

QString copyName(const QString& noun, int index, const QString& extension)
{
    return noun + QString::number(index) + u'.' + extension;
}

int copyIndex(const QString& fileName, const QString& noun)
{
    const QFileInfo name(fileName);
    const QString base = name.completeBaseName();
    if (noun.isEmpty() || !base.startsWith(noun) || name.suffix().isEmpty())
        return -1;
    const QString digits = base.mid(noun.size());
    bool isNumber = false;
    const int index = digits.toInt(&isNumber);
    return isNumber && index >= 0 && digits == QString::number(index) ? index : -1;
}

bool holdsCatalogue(const QString& folder, const QString& noun)
{
    return !noun.isEmpty() && QFileInfo(QDir(folder).filePath(pageName(noun, 1))).isFile();
}

} // namespace CatalogueFiles
