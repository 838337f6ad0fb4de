/*
 * Sorts an installed font family into a generic CSS family. Fixed pitch is asked of the font
 * database first; after that the bytes of the face's OS/2 table decide, the IBM class before
 * PANOSE. Each classifier returns an empty string when its codes settle nothing, which passes the
 * question on to the next step.
 */
#include "platform/GenericFontFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace {

const QString kSerif = QStringLiteral("serif");
const QString kSansSerif = QStringLiteral("sans-serif");
const QString kCursive = QStringLiteral("cursive");
const QString kFantasy = QStringLiteral("fantasy");

// Where the OS/2 table of an OpenType face keeps its IBM family class and its PANOSE classification.
constexpr int kFamilyClassAt = 30;
constexpr int kPanoseFamilyTypeAt = 32;
constexpr int kPanoseSerifStyleAt = 33;

QString fromFamilyClass(int familyClass)
{
    switch (familyClass) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        return kSerif;
    case 8:
        return kSansSerif;
    case 9:
    case 12:
        return kFantasy;
    case 10:
        return kCursive;
    default:
        return {};
    }
}

QString fromPanose(int familyType, int serifStyle)
{
    if (familyType == 3)
        return kCursive;
    if (familyType == 4)
        return kFantasy;
    // Serif styles 0 and 1 name no style, so they stay undecided; 2 with 11 gives sans-serif.
    if (familyType == 2 && serifStyle >= 2 && serifStyle <= 10)
        return kSerif;
    if (familyType == 2 && serifStyle >= 11 && serifStyle <= 15)
        return kSansSerif;
    return {};
}

} // namespace

namespace GenericFontFamily {

QString ofInstalledFamily(const QString& family)
{
    if (QFontDatabase::isFixedPitch(family))
        return QStringLiteral("monospace");
    const QByteArray os2 = QRawFont::fromFont(QFont(family)).fontTable("OS/2");
    // The highest offset read is 33, so this one check covers all three reads and also skips a
    // missing table, which comes back empty.
    if (os2.size() > kPanoseSerifStyleAt) {
        const QString byClass = fromFamilyClass(quint8(os2.at(kFamilyClassAt)));
        if (!byClass.isEmpty())
            return byClass;
        const QString byPanose =
            fromPanose(quint8(os2.at(kPanoseFamilyTypeAt)), quint8(os2.at(kPanoseSerifStyleAt)));
        if (!byPanose.isEmpty())
            return byPanose;
    }
    return kSansSerif;
}

} // namespace GenericFontFamily
