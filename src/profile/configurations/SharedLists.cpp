#include "profile/configurations/SharedLists.h"

#include "platform/UserDefaults.h"
#include "profile/Palettes.h"

namespace Configurations {

QStringList standardPalette(const ProductProfile&)
{
    return Palettes::standardPalette();
}
QStringList uniqueExtendedPalette(const ProductProfile&)
{
    return Palettes::uniqueExtendedPalette();
}
QStringList extendedPalette(const ProductProfile&)
{
    return Palettes::extendedPalette();
}

QStringList standardTextStyleNames(const ProductProfile&)
{
    return Palettes::standardTextStyles().names;
}
QStringList standardTextStyleFonts(const ProductProfile&)
{
    return Palettes::standardTextStyles().fonts;
}
QStringList standardTextStyleForegroundColors(const ProductProfile&)
{
    return Palettes::standardTextStyles().foregroundColors;
}
QStringList standardTextStyleFillColors(const ProductProfile&)
{
    return Palettes::standardTextStyles().fillColors;
}

QStringList gettingStartedPageOnly(const ProductProfile& profile)
{
    return {profile.gettingStartedFile};
}

// The customise-categories window stores one name per style. A stored list that is missing or shorter keeps
// the built-in names for the styles it does not reach, so that every default text style has a name.
void applyCustomTextCategories(ProductProfile& profile)
{
    const UserDefaults& defaults = UserDefaults::standard();
    const bool overridden = defaults.boolForKey(QStringLiteral("TextCategoryOverRide"));
    QStringList names = defaults.stringArrayForKey(QStringLiteral("CustomTextCategoryDescriptions"));
    if (!overridden)
        return;
    for (qsizetype i = names.size(); i < profile.textCategoryNames.size(); ++i)
        names << profile.textCategoryNames.at(i);
    profile.textCategoryNames = names;
}

} // namespace Configurations
