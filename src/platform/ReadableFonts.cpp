#include "platform/ReadableFonts.h"

#include "platform/FontLookalikes.h"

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

QString shownFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& lookalike : FontLookalikes::lookalikesOf(family)) {
        if (QFontDatabase::hasFamily(lookalike))
            return lookalike;
    }
    return readableFamily();
}

namespace {

void drawMissingFamilyAs(const QString& family, const QString& shown)
{
    if (!family.isEmpty() && !QFontDatabase::hasFamily(family) && !QFont::substitutes(family).contains(shown))
        QFont::insertSubstitution(family, shown);
}

} // namespace

void substituteMissingFamilies(const QStringList& families)
{
    for (const QString& family : families)
        drawMissingFamilyAs(family, shownFamily(family));
}

void drawMissingFamiliesAs(const QStringList& families, const QString& shown)
{
    for (const QString& family : families)
        drawMissingFamilyAs(family, shown);
}

} // namespace ReadableFonts
