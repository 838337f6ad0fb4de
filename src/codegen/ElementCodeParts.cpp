/*
 * Turns element values into the small strings that generated pages are built from: alignment
 * words, image paths, companion CSS rules and shadow values. Most functions work from their
 * arguments alone and keep no state. The last two go through DataCentre: one reads the product
 * profile, the other sets the used flag on the shared web font objects. Colours, the form type and
 * image paths pass through CodeText before they reach the output.
 */
#include "codegen/ElementCodeParts.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "platform/FontLookalikes.h"
#include "profile/DataCentre.h"
#include "profile/services/WebFonts.h"

#include <algorithm>

using CodeTemplate::format;

namespace ElementCodeParts {

QString alignmentWord(Qt::Alignment alignment)
{
    // The tests run in order, so right wins over centre and centre over justify when several flags
    // are set. An alignment with only vertical flags falls through to "left".
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

QString withoutPathExtension(const QString& name)
{
    // Both positions are -1 when nothing is found. "home.html" has slash -1 and dot 4, and 4 > 0
    // cuts it to "home"; in "a/.b" the dot at 2 is not above 1 + 1, so the name stays whole.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > slash + 1 ? name.left(dot) : name;
}

QString imageSource(const QString& folder, const QString& name, const char* variant, const QString& type)
{
    return CodeText::safeUrlPath(folder + QLatin1Char('/') + name + QLatin1String(variant) +
                                 QLatin1Char('.') + type);
}

QString companionRules(const CompanionRuleValues& values)
{
    // Colours that are no colour strings write the text black and no hover colour.
    CompanionRuleValues v = values;
    v.textColor = CodeText::safeColor(v.textColor, QStringLiteral("000000"));
    v.hoverColor = CodeText::safeColor(v.hoverColor, QString());
    v.hoverTextColor = CodeText::safeColor(v.hoverTextColor, QString());
    const QString& s = v.selector;
    // Tested on the cleaned colours, so a hover value that is no colour string counts as none.
    const bool hover = !v.hoverColor.isEmpty();
    const bool hoverText = !v.hoverTextColor.isEmpty();
    // In CSS a colour is "#" and its digits; "CLEAR0" is "transparent".
    const QString textCss = CodeText::cssColor(v.textColor, QString());
    const QString hoverCss = CodeText::cssColor(v.hoverColor, QString());
    const QString hoverTextCss = CodeText::cssColor(v.hoverTextColor, QString());
    QString keys;
    QString css;
    if (hover && hoverText) {
        // The editor rule carries the stored colour string, while the CSS rule carries its
        // converted CSS form.
        keys = s + format("{hoverColor:%@;hoverTextColor:%@;}", {v.hoverColor, v.hoverTextColor});
        css = s + format(":hover{background-color:%@;color:%@;}\n", {hoverCss, hoverTextCss});
    } else if (hover) {
        keys = s + format("{hoverColor:%@;}", {v.hoverColor});
        css = s + format(":hover{background-color:%@;}\n", {hoverCss});
    } else if (hoverText) {
        keys = s + format("{hoverTextColor:%@;}", {v.hoverTextColor});
        css = s + format(":hover{color:%@ !important;}\n", {hoverTextCss});
    }
    QString links = s + format(" a:link {text-decoration: none; color: %@;font-weight:normal;}", {textCss});
    if (hoverText)
        links += s + format(" a:hover {text-decoration: none; color: %@;font-weight:normal;}", {hoverTextCss});
    const QString visited =
        s + format(" a:visited {text-decoration: none; color: %@;font-weight:normal;formType:%@;formTag:%d;"
                   "formOptionTag:%d;formRequiredFlag:%d;}",
                   {textCss, CodeText::safeRuleText(v.formType), v.formTag, v.formOptionTag,
                    v.formRequiredFlag});
    // The hover CSS goes last because it ends with the line feed; everything before it has to stay
    // on the element's line.
    return keys + links + visited + css;
}

RuleShadow ruleShadow(bool shown, double radius, double horizontalOffset, double verticalOffset)
{
    if (!shown)
        return {};
    // A radius of 0 becomes 1 here. The struct keeps fractional offsets, but the CSS text cuts
    // them towards zero, so 2.7 is written as "2px".
    RuleShadow shadow{1.0, std::max(radius, 1.0), horizontalOffset, verticalOffset, QString()};
    shadow.css = format("%dpx %dpx %fpx #000000",
                        {int(shadow.horizontalOffset), int(shadow.verticalOffset), shadow.radius});
    return shadow;
}

bool escapesTypedMarkup()
{
    const ProductProfile& profile = DataCentre::profile();
    return profile.responsiveDesign || !profile.htmlTextBoxes;
}

void markWebFontUsed(const QString& family)
{
    if (family.isEmpty())
        return;
    // A look-alike the page names after a family the canvas draws through it is loaded with the page too,
    // known by the family its request loads.
    const QStringList lookalikes = FontLookalikes::lookalikesOf(family);
    // No early exit, since several fonts can match. The flag is only set here, not cleared.
    for (const std::shared_ptr<CustomFont>& font : DataCentre::webFontList()) {
        if (font && (font->fontName() == family || lookalikes.contains(font->loadedFamily())))
            font->setIsUsed(true);
    }
}

} // namespace ElementCodeParts
