/*
 * Builds the file names of a catalogue and reads them back: copyIndex undoes copyName, and
 * holdsCatalogue relies on both directions to recognise a folder.
 */
#include "profile/services/CatalogueFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    // Everything before the last point, so a name with a second point leaves non-digits behind the
    // noun and is refused below.
    const QString base = name.completeBaseName();
    if (noun.isEmpty() || !base.startsWith(noun) || name.suffix().isEmpty())
        return -1;
    const QString digits = base.mid(noun.size());
    bool isNumber = false;
    const int index = digits.toInt(&isNumber);
    // The index is printed again and compared, because "07" also parses as 7 but prints as "7".
    return isNumber && index >= 0 && digits == QString::number(index) ? index : -1;
}

bool holdsCatalogue(const QString& folder, const QString& noun)
{
    if (noun.isEmpty())
        return false;
    if (QFileInfo(QDir(folder).filePath(pageName(noun, 1))).isFile())
        return true;
    // A catalogue stopped or killed before its pages holds its first copies only.
    const QStringList names =
        QDir(copiesFolder(folder, noun))
            .entryList({noun + QStringLiteral("0.*")}, QDir::Files | QDir::Hidden | QDir::System);
    // The filter above ignores case and lets "<noun>0.x.jpg" through, so copyIndex has the final
    // say.
    return std::any_of(names.cbegin(), names.cend(),
                       [&noun](const QString& name) { return copyIndex(name, noun) == 0; });
}

} // namespace CatalogueFiles
