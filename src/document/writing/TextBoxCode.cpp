/*
 * Builds the style rule that stores a text box or a formatted snippet in the page, and supplies
 * the plain text the rule is worked out from. ruleLine first settles the template name, margin
 * types and colours on the box, then writes a run of properties shared by both forms, a part that
 * depends on the form, and last the companion rules for the same selector. Font, alignment and
 * padding come from lookOf, which reads the text document or, for empty text, the style.
 */
#include "document/writing/TextBoxCode.h"

#include "codegen/ElementCodeParts.h"
#include "codegen/GenerationPreparation.h"
#include "codegen/RuleWriter.h"
#include "codegen/TextElementCode.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/PageAssembly.h"
#include "model/NoNumber.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QTextDocument>

#include <algorithm>

using ElementCodeParts::alignmentWord;
namespace Property = PageFile::Property;

namespace {

// Pixels of text indent written for indent flags 1 and 2; other flags write 0.
constexpr int kIndent = 40;

// What the characters of a box give its rule.
struct TextLook {
    QString family;
    int fontSize = 0;
    QString alignment;
    // Stays 0 for empty text and for a graphic that is not an SKTText. Otherwise it is 11% of the
    // whole-pixel height, cut to an integer and at most 10: a height of 50.8 counts as 50 and
    // gives 5, and 91 or more gives 10.
    int padding = 0;
};

// A box with characters takes them from its first character and paragraph; an empty one from its style.
TextLook lookOf(SKTGraphic& box, const QString& plain)
{
    TextLook look;
    auto* text = qobject_cast<SKTText*>(&box);
    // Without an SKTText there is no document or style to read, so the box's own font fields are
    // used, with left alignment.
    if (!text) {
        look.family = box.fontFamily();
        look.fontSize = box.fontSize();
        look.alignment = alignmentWord(Qt::AlignLeft);
        return look;
    }
    const TextStyle style = text->textStyle();
    // Emptiness is judged on the plain text, so the document is not asked for a font when there
    // are no characters. The fallback to the style's font below also covers a document that yields
    // no font.
    const std::optional<QFont> first =
        plain.isEmpty() ? std::nullopt : TextStorage::fontOfFirstCharacter(text->contents().document());
    const QFont font = first.value_or(style.font);
    look.family = font.family();
    look.fontSize = int(TextStorage::fontSize(font));
    look.alignment =
        alignmentWord(plain.isEmpty() ? style.alignment
                                      : TextStorage::alignmentOfFirstParagraph(text->contents().document()));
    // Text keeps a little room from the edges of its box, measured on the whole-pixel height the rule
    // carries: a reader has no other, and a padding worked out from a fraction it never sees would change
    // at the page's next save.
    look.padding = plain.isEmpty() ? 0 : int(std::min(10.0, 0.11 * int(box.bounds().height())));
    return look;
}

} // namespace

namespace TextBoxCode {

QString plainText(const SKTGraphic& box)
{
    QString plain = box.textString().isNull() ? QStringLiteral("") : box.textString();
    // Each pair becomes one character, which also matters to withLinesMarked: it compares this
    // string's length with the end of the laid-out lines. A lone "\r" is kept.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

// The number has to be the one the caller puts in the element's div, since the selector is built
// from it and ties the rule to that element.
QString ruleLine(PageAssembly& page, SKTGraphic& box, int number, Form form)
{
    const bool textBox = form == Form::TextBox;
    const QString plain = plainText(box);
    const TextLook look = lookOf(box, plain);
    ElementCodeParts::markWebFontUsed(look.family);
    const QString templateName = page.settleTemplateNameOrMain(box);
    // Has to run before the unit strings are collected further down, which take the margin types
    // as this call leaves them.
    GenerationPreparation::populateTextViewMarginType(box);
    const QString textColor = PageAssembly::settleTextColor(box);
    const QString borderColor = PageAssembly::settleBorderColor(box);
    const QString background = PageAssembly::backgroundColorOf(box);
    const QRectF b = box.bounds();
    const double opacity = box.opacity();
    // Null for a box that is not a table cell, and the rule then carries kNoNumber as table, row
    // and column. handOnCells fills this map while tables are written, so tables must come before
    // the boxes of their cells.
    const std::shared_ptr<myTextView> cell = page.lists.tableCellOfBox.value(&box);
    const ElementCodeParts::RuleShadow shadow = ElementCodeParts::ruleShadow(
        box.shadowFlag() == 1, box.shadowRadius(), box.shadowHorizontalOffset(), box.shadowVerticalOffset());

    const QString selector =
        (textBox ? PageFile::Rule::text : PageFile::Rule::snippet) + QString::number(number);
    RuleWriter rule(selector);
    rule.text(Property::position, PageAssembly::positionOf(box.scrollFlag()));
    // A clear background gets no background colour property, but its value is still stored as
    // shapeBackgroundColor below.
    if (background != DataCentre::kClearColorString)
        rule.text(Property::backgroundColor, u'#' + background);
    // The casts cut toward zero rather than round: a left edge of 10.7 is written as 10, and one
    // of -2.7 as -2.
    rule.pixels(Property::left, int(b.x()))
        .pixels(Property::top, int(b.y()))
        .integer(Property::zIndex, page.layerOf(box))
        .pixels(Property::fontSize, look.fontSize)
        .color(Property::color, textColor);
    // Only the text box form stretches to the screen; a snippet keeps its pixel width whatever the
    // flag says.
    if (textBox && box.matchScreenFlag())
        rule.text(Property::width, QStringLiteral("100%"));
    else
        rule.pixels(Property::width, int(b.width()));
    rule.pixels(Property::height, int(b.height()))
        .fontFamily(Property::fontFamily, look.family, FontFamilyStack::First::Quoted)
        .pixels(Property::padding, look.padding)
        .freeText(Property::borderStyle, box.borderStyle())
        .pixels(Property::borderWidth, box.borderWidth());
    if (textBox)
        rule.text(Property::margin, QStringLiteral("0px"));
    rule.color(Property::borderColor, borderColor)
        .text(Property::textAlign, look.alignment)
        .pixels(Property::borderRadius, int(box.cornerRadius()))
        .pixels(Property::mozBorderRadius, int(box.cornerRadius()))
        .integer(Property::fixed, box.moveLock());
    // Full opacity writes neither property, while textAlpha below carries the value in both cases.
    // The filter repeats it as a percentage for old Internet Explorer.
    if (opacity < 1.0)
        rule.real(Property::opacity, opacity)
            .text(Property::filter,
                  QLatin1String("alpha(opacity=") + Format::decimal(Format::percent(opacity)) + u')');
    // The page file has always carried a blank after this colon.
    if (!shadow.css.isEmpty())
        rule.text(Property::boxShadow, u' ' + shadow.css);
    // These shadow numbers come from ruleShadow and are written even when there was no shadow text
    // for the property above.
    rule.real(Property::shadowOpacity, shadow.opacity)
        .real(Property::shadowRadius, shadow.radius)
        .integer(Property::shadowOffSetY, int(shadow.verticalOffset))
        .real(Property::textAlpha, opacity)
        .integer(Property::indentFlag, box.indentFlag())
        .pixels(Property::textIndent, box.indentFlag() == 1 || box.indentFlag() == 2 ? kIndent : 0)
        .integer(Property::shapeFlag, box.shapeFlag())
        .integer(Property::groupNumber, box.groupNumber())
        .text(Property::lineHeight, QStringLiteral("normal"))
        .integer(Property::tableNumber, cell ? cell->tableNumber() : kNoNumber)
        .integer(Property::tableRowSpot, cell ? cell->rowSpot() : kNoNumber)
        .integer(Property::tableColumnSpot, cell ? cell->columnSpot() : kNoNumber)
        .freeText(Property::templateName, templateName)
        .integer(Property::manualLayerIndex, box.manualLayerIndex())
        .freeText(Property::linkType, box.linkType())
        .freeText(Property::shapeBackgroundColor, background)
        .integer(Property::nlines, TextElementCode::calculateNumOfLines(plain));

    // Units and values share one order: top, bottom, left, right, first for padding and then for
    // margin. It is not the CSS order, and both are matched to the property names by index, so
    // moving an entry in one list alone would store it under another side.
    const QStringList units{box.topPaddingType(),   box.bottomPaddingType(), box.leftPaddingType(),
                            box.rightPaddingType(), box.topMarginType(),     box.bottomMarginType(),
                            box.leftMarginType(),   box.rightMarginType()};
    const int values[] = {box.topPadding(), box.bottomPadding(), box.leftPadding(), box.rightPadding(),
                          box.topMargin(),  box.bottomMargin(),  box.leftMargin(),  box.rightMargin()};
    // Both forms need this block but at different points of the rule, so each branch calls it in
    // its own place.
    const auto writeBoxModel = [&] {
        for (int i = 0; i < 8; ++i)
            rule.integer(Property::boxValues[i], values[i]);
        for (int i = 0; i < 8; ++i)
            rule.freeText(Property::boxUnits[i], units.at(i));
    };

    if (textBox) {
        // Null for a graphic of another class, whose zoom bubble flag is then written as 0.
        const auto* text = qobject_cast<const SKTText*>(&box);
        rule.integer(Property::fixedWidthFlag, box.fixedWidthFlag())
            .integer(Property::fixedHeightFlag, box.fixedHeightFlag())
            .integer(Property::widthBuffer, 0)
            .integer(Property::heightBuffer, 0)
            .integer(Property::zoomBubbleFlag, text ? text->zoomBubbleFlag() : 0)
            .freeText(Property::bubbleShape, box.bubbleShape())
            .integer(Property::xsColumnGrid, box.xsGridColumns())
            .integer(Property::smallColumnGrid, box.smallGridColumns())
            .integer(Property::mediumColumnGrid, box.mediumGridColumns())
            .integer(Property::largeColumnGrid, box.largeGridColumns())
            .real(Property::shadowBlurRadius, box.shadowRadius())
            .real(Property::shadowDistanceX, box.shadowHorizontalOffset())
            .real(Property::shadowDistanceY, box.shadowVerticalOffset())
            .real(Property::rotationAngle, box.rotationAngle())
            .integer(Property::responsiveResizeFlag, box.responsiveResizeFlag())
            .integer(Property::responsiveAlignmentFlag, box.responsiveAlignment())
            .integer(Property::sectionNumber, box.sectionNumber())
            .integer(Property::sectionRowSpot, box.sectionRowSpot())
            .integer(Property::sectionColumnSpot, box.sectionColumnSpot())
            .integer(Property::markAsReplyFlag, box.markAsReplyToEmailFlag())
            .freeText(Property::onClickShow, box.onClickShowString())
            .freeText(Property::onClickHide, box.onClickHideString());
        writeBoxModel();
        rule.integer(Property::verticalAlignment, box.verticalAlignment());
        // A positive spacing writes line height again after the "normal" above; zero or less
        // leaves "normal" as the only one.
        const double lineSpacing = box.lineSpacing();
        // The stray semicolon before "!important" is how pages have always stored it; readers expect it.
        if (lineSpacing > 0)
            rule.text(Property::lineHeight, Format::decimal(lineSpacing) + QLatin1String("; !important"))
                .real(Property::lineSpacingMultiple, lineSpacing);
    } else {
        // The 1 marks this long form; plainSnippetRule writes 0 under the same property, which
        // tells the two apart.
        rule.integer(Property::snippetFormattingFlag, 1)
            .integer(Property::sectionNumber, box.sectionNumber())
            .integer(Property::sectionRowSpot, box.sectionRowSpot())
            .integer(Property::sectionColumnSpot, box.sectionColumnSpot());
        writeBoxModel();
        rule.integer(Property::containsLinkFlag, 0);
    }
    // The companions receive the selector and the settled text colour used in the main rule, so
    // they address the same element and agree with it on the colour.
    const QString companions = ElementCodeParts::companionRules(
        {selector, textColor, box.hoverColorString(), box.hoverTextColorString(), box.formType(),
         box.formTag(), box.formOptionTag(), box.formRequiredFlag()});
    return rule.closed() + companions + QStringLiteral("\n\n");
}

} // namespace TextBoxCode
