#include "platform/ReadableFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace ReadableFonts {

const QStringList& windowFamilies()
{
    static const QStringList families = {QStringLiteral("Impact"), QStringLiteral("Heiti TC"),
                                         QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                                         QStringLiteral("Arial")};
    return families;
}

bool isTextFamily(const QString& family)
{
    if (!QFontDatabase::hasFamily(family))
        return false;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

QString readableFamily()
{
    const QString platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (isTextFamily(platform))
        return platform;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (isTextFamily(family))
            return family;
    }
    return platform;
}

void substituteMissingFamilies(const QStringList& families)
{
    const QString readable = readableFamily();
    for (const QString& family : families) {
        if (!family.isEmpty() && !QFontDatabase::hasFamily(family) && !QFont::substitutes(family).contains(readable))
            QFont::insertSubstitution(family, readable);
    }
}

} // namespace ReadableFonts
