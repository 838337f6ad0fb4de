/*
 * Builds the font-family value of a CSS rule: the stored family, its look-alikes, then a generic
 * family. The generic one comes from the first source that knows the family: the look-alike table,
 * the web fonts, then the family shown in its place.
 */
#include "codegen/FontFamilyStack.h"

#include "codegen/CodeText.h"
#include "platform/FontLookalikes.h"
#include "platform/GenericFontFamily.h"
#include "platform/ReadableFonts.h"
#include "profile/services/WebFonts.h"

namespace FontFamilyStack {

QString genericFamily(const QString& family)
{
    const QString lookalike = FontLookalikes::genericOf(family);
    if (!lookalike.isEmpty())
        return lookalike;
    const QString webFont = DataCentre::webFontGenericFamily(family);
    if (!webFont.isEmpty())
        return webFont;
    // A family of the machine, or the text family the screen draws in place of a missing one.
    const QString shown = ReadableFonts::shownFamily(family);
    // The family shown instead can itself be a web font, so that list is asked again.
    const QString shownWebFont = DataCentre::webFontGenericFamily(shown);
    return shownWebFont.isEmpty() ? GenericFontFamily::ofInstalledFamily(shown) : shownWebFont;
}

QString value(const QString& family, First first)
{
    const QString safe = CodeText::safeRuleText(family);
    QString written = first == First::Quoted ? QLatin1Char('"') + safe + QLatin1Char('"') : safe;
    // Without a family nothing follows, though Quoted still gives its pair of quotes.
    if (family.isEmpty())
        return written;
    for (const QString& lookalike : FontLookalikes::lookalikesOf(family))
        written += QStringLiteral(", \"%1\"").arg(lookalike);
    return written + QStringLiteral(", ") + genericFamily(family);
}

} // namespace FontFamilyStack
