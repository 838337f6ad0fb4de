/*
 * Generates the code record of a snippet, a piece of the user's own HTML, whether it stands on the
 * page or in a table cell. The entry points settle the element's units, gather the differing
 * values in SnippetFacts and call the shared template generateSnippet(), which builds the rule,
 * the inline style, the div and the click script. The snippet's format flag splits the work: a
 * formatted one gets its full look, an unformatted one just its layer and bookkeeping properties.
 * Names are prefix + "snippet" + number throughout, and the template name is written back to the
 * element.
 */
#include "codegen/SnippetCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/FontFamilyStack.h"
#include "codegen/GenerationPreparation.h"
#include "codegen/PageCodeContext.h"
#include "codegen/TextElementCode.h"
#include "model/NoNumber.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QTextDocument>

#include <cmath>

using CodeTemplate::format;
using ElementCodeParts::alignmentWord;
using ElementCodeParts::withoutPathExtension;

namespace {

// Stands in for the element's font size when there is no text.
constexpr int kEmptyTextFontSize = 10;

// What differs between a snippet graphic and a cell record, read once; everything else is read from the
// element under the same name.
struct SnippetFacts {
    QString prefix = QStringLiteral("");
    // Part of the element's name: the layer for a snippet on the page, the index in the cell list
    // for a cell.
    int number = 0;
    // The z-index used unless the element has a manual layer index.
    int defaultLayer = 0;
    bool isCell = false;
    QString text;
    std::optional<QFont> font;
    QString familyName;
    int fontSize = 0;
    QRectF bounds;
    double opacity = 1.0;
    int cornerRadius = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    // These four are in pixels whatever unit the element uses, because the free space is summed
    // from them. The rule itself is written from the element's own numbers and units.
    double topPaddingInPx = 0;
    double topMarginInPx = 0;
    double bottomPaddingInPx = 0;
    double bottomMarginInPx = 0;
};

// Needed for cells without a stored document, whose alignment is known by word alone. An empty or
// unknown word counts as left.
Qt::Alignment alignmentOfWord(const QString& word)
{
    if (word == QLatin1String("right"))
        return Qt::AlignRight;
    if (word == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (word == QLatin1String("justify"))
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

// A percentage of the top or bottom side is of the element's height.
double pointsOf(int value, const QString& unit, int height)
{
    // For example, 5% of a height of 30 is 5 * 30 / 100.0 = 1.5; dividing by a floating-point
    // number keeps the half. Any other unit is taken as pixels already.
    return unit == QLatin1String("%") ? value * height / 100.0 : value;
}

// Reads a snippet that stands on the page. Its layer serves both as its number and as its default
// z-index, and its text is taken without escaping, since it is HTML.
SnippetFacts snippetFactsOf(SKTText& snippet, const PageCodeContext& page)
{
    SnippetFacts facts;
    facts.number = page.layerOf(&snippet);
    facts.defaultLayer = facts.number;
    facts.text = snippet.textString();
    const QTextDocument& document = snippet.contents().document();
    facts.font = TextStorage::fontOfFirstCharacter(document);
    // The first character's font speaks for the whole snippet; without one, the family and size
    // kept on the element are used.
    facts.familyName = facts.font ? facts.font->family() : snippet.fontFamily();
    facts.fontSize = facts.font ? int(TextStorage::fontSize(*facts.font)) : snippet.fontSize();
    facts.alignment = TextStorage::alignmentOfFirstParagraph(document);
    facts.bounds = snippet.bounds();
    facts.opacity = snippet.opacity();
    facts.cornerRadius = int(snippet.cornerRadius());
    facts.topPaddingInPx = snippet.topPaddingInPx();
    facts.topMarginInPx = snippet.topMarginInPx();
    facts.bottomPaddingInPx = snippet.bottomPaddingInPx();
    facts.bottomMarginInPx = snippet.bottomMarginInPx();
    return facts;
}

// The list must contain the cell, since the cell's index in it becomes its number. The second cell
// of a table with element number 3 is named "tableGrid3snippet1".
SnippetFacts snippetFactsOf(myTextView& cell, const SKTGraphic& table, const myTextViewList& cells,
                            const PageCodeContext& page)
{
    SnippetFacts facts;
    facts.isCell = true;
    facts.prefix = format("tableGrid%d", {page.layerOf(&table)});
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (cells[i].get() == &cell)
            facts.number = int(i);
    }
    // A cell is not among the page's graphics.
    facts.defaultLayer = page.layerOf(nullptr);
    // The stored document is preferred to the text view's string; a cell with neither has a null
    // text, which generateSnippet() turns into an empty one.
    const QTextDocument* storage = cell.textStorage().get();
    facts.text = storage ? storage->toPlainText() : cell.textView() ? cell.textView()->string() : QString();
    // What is typed into a cell is text, not markup, unless the product's text boxes hold HTML.
    if (!DataCentre::profile().htmlTextBoxes)
        facts.text = CodeText::escapedText(facts.text);
    facts.familyName = cell.familyName();
    facts.fontSize = cell.fontSize();
    // A stored document knows the alignment of its first paragraph; the cell's alignment word is
    // used just when there is no document.
    facts.alignment =
        storage ? TextStorage::alignmentOfFirstParagraph(*storage) : alignmentOfWord(cell.textAlignment());
    facts.bounds = QRectF(cell.originX(), cell.originY(), cell.width(), cell.height());
    facts.opacity = cell.alphaValue();
    facts.cornerRadius = int(cell.tableCellCornerRadius());
    // Relies on the units being settled already: an unset one would be read here as pixels.
    facts.topPaddingInPx = pointsOf(cell.topPadding(), cell.topPaddingType(), cell.height());
    facts.topMarginInPx = pointsOf(cell.topMargin(), cell.topMarginType(), cell.height());
    facts.bottomPaddingInPx = pointsOf(cell.bottomPadding(), cell.bottomPaddingType(), cell.height());
    facts.bottomMarginInPx = pointsOf(cell.bottomMargin(), cell.bottomMarginType(), cell.height());
    return facts;
}

// Places the text vertically by padding, as the rule has no other means for it: the height left
// over is added below, above or to both sides of the text.
template <class Element>
QString snippetBoxModel(const Element& e, const SnippetFacts& facts, bool textIsEmpty)
{
    // With a height of 100, a text height of 40 and paddings of 10 and 10 pixels without margins,
    // 40 is left. Alignment 0 then gives paddings of 10 and 50, 1 gives 30 and 30, and other
    // values 50 and 10. An empty text counts as having no height. Text taller than the box makes
    // the number negative, which reduces the paddings instead.
    const int freeSpace =
        int(facts.bounds.height() - (textIsEmpty ? 0 : e.textHeight()) - facts.topPaddingInPx -
            facts.topMarginInPx - facts.bottomPaddingInPx - facts.bottomMarginInPx);
    int top = e.topPadding();
    int bottom = e.bottomPadding();
    if (e.verticalAlignment() == 0) {
        bottom += freeSpace;
    } else if (e.verticalAlignment() == 1) {
        // Whole-number halves: of 41 left over, each side gets 20 and one pixel is not given out.
        top += freeSpace / 2;
        bottom += freeSpace / 2;
    } else {
        top += freeSpace;
    }
    using CodeText::safeRuleText;
    // Top and bottom margins are written as zero; they have entered the free space above and count
    // nowhere else.
    QString box =
        format("padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;"
               "margin-left:%d%@;margin-right:%d%@;margin-top:0;margin-bottom:0;",
               {top, safeRuleText(e.topPaddingType()), bottom, safeRuleText(e.bottomPaddingType()),
                e.leftPadding(), safeRuleText(e.leftPaddingType()), e.rightPadding(),
                safeRuleText(e.rightPaddingType()), e.leftMargin(), safeRuleText(e.leftMarginType()),
                e.rightMargin(), safeRuleText(e.rightMarginType())});
    return box.replace(QStringLiteral("pixel"), QStringLiteral("px"));
}

// The ids of a comma-separated list, each of identifier characters only, so that none can end the string
// or the script it is written into; entries left empty are dropped.
QStringList snippetIdsOf(const QString& list)
{
    // An empty list splits into one empty entry, which is dropped like the others, so no call is
    // written for it.
    QStringList ids;
    for (const QString& id : list.split(QLatin1Char(','))) {
        const QString safe = CodeText::safeIdentifier(id);
        if (!safe.isEmpty())
            ids << safe;
    }
    return ids;
}

// The handler is bound to the id body() writes, so prefix and number must be the same in both.
// Hiding comes after showing and wins for an id in both lists.
QString snippetClickScript(const QString& prefix, int n, const QString& showList, const QString& hideList)
{
    QString script = QStringLiteral("<script>\n$(document).ready(function(){\n");
    script = format("%@$(\"#%@snippet%d\").click(function(){\n", {script, prefix, n});
    for (const QString& id : snippetIdsOf(showList))
        script = format("%@\n$(\"#%@\").show();\n", {script, id});
    for (const QString& id : snippetIdsOf(hideList))
        script = format("%@\n$(\"#%@\").hide();\n", {script, id});
    return format("%@\n});\n});\n</script>\n", {script});
}

// Chooses between a plain div, a link around the div and a link around the text inside it, each
// with or without a style attribute. Whether there is a link is decided on the element's own
// string, not on the checked one.
template <class Element>
QString body(const Element& e, const QString& prefix, int n, const QString& text, const QString& inlineStyle,
             bool inlineStyleCode)
{
    const QString link = CodeText::safeLinkTarget(e.link());
    const QString target = CodeText::safeWindowTarget(e.linkOption());
    if (e.link().isEmpty()) {
        if (inlineStyleCode)
            return format("<div class=%@snippet%d id=%@snippet%d style='%@'>\n%@\n</div>\n",
                          {prefix, n, prefix, n, CodeText::singleQuotedAttribute(inlineStyle), text});
        return format("<div class=%@snippet%d id=%@snippet%d>\n%@\n</div>\n", {prefix, n, prefix, n, text});
    }
    // The type must be exactly "shape" for the whole box to be the link; any other type links the
    // text alone.
    if (e.linkType() == QLatin1String("shape")) {
        if (inlineStyleCode)
            return format(
                "<a href=%@ target=%@><div class=%@snippet%d id=%@snippet%d style='%@'>%@</div></a>\n",
                {link, target, prefix, n, prefix, n, CodeText::singleQuotedAttribute(inlineStyle), text});
        return format("<a href=%@ target=%@><div class=%@snippet%d id=%@snippet%d>%@</div></a>\n",
                      {link, target, prefix, n, prefix, n, text});
    }
    if (inlineStyleCode)
        return format(
            "<div class=%@snippet%d id=%@snippet%d style='%@'><a href=%@ target=%@>%@</a></div>\n",
            {prefix, n, prefix, n, CodeText::singleQuotedAttribute(inlineStyle), link, target, text});
    return format("<div class=%@snippet%d id=%@snippet%d><a href=%@ target=%@>%@</a></div>\n",
                  {prefix, n, prefix, n, link, target, text});
}

// Needs the units settled and the facts read beforehand. It reads the text, bounds and name from
// the facts and the remaining properties from the element.
template <class Element>
CodeWidgetHelper generateSnippet(Element& e, const SnippetFacts& facts, const PageCodeContext& page)
{
    const bool inlineStyleCode = DataCentre::profile().inlineStyleCode;
    const QString& prefix = facts.prefix;
    const int n = facts.number;
    const bool textIsEmpty = facts.text.isEmpty();
    const int fontSize = textIsEmpty ? kEmptyTextFontSize : facts.fontSize;
    // A text box always holds a text, if an empty one.
    QString text = facts.text.isNull() ? QStringLiteral("") : facts.text;
    // A CR LF pair becomes one line end before the lines are counted, so the count and the breaks
    // made further down start from the same text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int lines = TextElementCode::calculateNumOfLines(text);
    // A manual index of 0 means none was set: with a default layer of 3, manual 0 gives 3 and
    // manual 7 gives 7.
    const int layer = e.manualLayerIndex() != 0 ? e.manualLayerIndex() : facts.defaultLayer;
    const int fixed = e.moveLock();

    // An element without a template belongs to the page's main one. The settled name is stored
    // back, so the element has it after generation too.
    QString templateName = withoutPathExtension(e.templateName());
    if (templateName.isEmpty())
        templateName = page.mainTemplateName;
    e.setTemplateName(templateName);
    // The user's texts go into the rule made safe; the element keeps them as they are.
    const QString writtenTemplateName = CodeText::safeRuleText(templateName);
    const QString family = FontFamilyStack::value(facts.familyName, FontFamilyStack::First::Quoted);
    const QString borderStyle = CodeText::safeRuleText(e.borderStyle());

    const bool formatted = e.snippetFormatFlag();
    QString header;
    QString inlineStyle = QStringLiteral("");
    // Without formatting the user's HTML brings its own look, so no fonts, colours or spacing are
    // written that could interfere with it.
    if (!formatted) {
        header = format(".%@snippet%d{z-index:%d;nlines:%d;fixed:%d;groupNumber:%d;templateName:%@;"
                        "manualLayerIndex:%d;snippetFormattingFlag:%d;}\n\n",
                        {prefix, n, layer, lines, fixed, e.groupNumber(), writtenTemplateName,
                         e.manualLayerIndex(), int(formatted)});
    } else {
        QString opacity = QStringLiteral("");
        // The filter for old Internet Explorer is left out for cells in products with inline
        // styles; elsewhere it goes along with the opacity.
        if (facts.opacity < 1.0) {
            opacity = facts.isCell && inlineStyleCode
                          ? format("opacity:%f;", {facts.opacity})
                          : format("opacity:%f;filter:alpha(opacity=%f);",
                                   {facts.opacity, Format::percent(facts.opacity)});
        }
        const QString background =
            CodeText::safeColor(e.backgroundHexColorString(), DataCentre::kClearColorString);
        // A transparent background is left out as a declaration, but its colour string still goes
        // into the rule as shapeBackgroundColor.
        const QString backgroundDeclaration = background == DataCentre::kClearColorString
                                                  ? QStringLiteral("")
                                                  : format("background-color:#%@;", {background});
        // The radius alone decides whether there is a shadow, even if offsets are set. The
        // vertical offset changes sign because CSS counts downwards: offsets 3 and -3 with radius
        // 5 give "3px 3px 5px".
        const QString shadow = e.shadowRadius() == 0
                                   ? QStringLiteral("")
                                   : format("box-shadow: %dpx %dpx %dpx #5B5B5B;",
                                            {int(e.shadowHorizontalOffset()), -int(e.shadowVerticalOffset()),
                                             int(e.shadowRadius())});
        // Text cannot be transparent: it shows black, as on the canvas. A transparent border is written
        // transparent and stays so on the snippet.
        const QString ownTextColor = CodeText::safeColor(e.textHexColorString(), QStringLiteral("000000"));
        // Black is put into the written code alone; the element keeps its transparent colour.
        const QString textColor =
            ownTextColor == DataCentre::kClearColorString ? QStringLiteral("000000") : ownTextColor;
        // cssColor() gives a complete value, so the templates write the border colour without a
        // "#" of their own, unlike the text colour.
        const QString borderColor = CodeText::cssColor(e.borderHexColorString(), QStringLiteral("000000"));
        const QString alignment = textIsEmpty ? QStringLiteral("left") : alignmentWord(facts.alignment);
        // A snippet is no form field.
        const QString companions = ElementCodeParts::companionRules(
            {format(".%@snippet%d", {prefix, n}), textColor, e.hoverColorString(), e.hoverTextColorString(),
             e.formType(), kNoNumber, kNoNumber, 0});
        const QString box = snippetBoxModel(e, facts, textIsEmpty);
        const bool clickable = !e.onClickShowString().isEmpty() || !e.onClickHideString().isEmpty();
        const QString pointer = clickable ? QStringLiteral("cursor:pointer;") : QStringLiteral("");
        // Stands after "line-height:normal" in both templates, so a spacing that is set overrides
        // it.
        const QString lineHeight = e.lineSpacing() > 0
                                       ? format("line-height:%f !important;", {double(e.lineSpacing())})
                                       : QStringLiteral("");

        // Values go to the placeholders by position, so template and list must be changed
        // together. The two zeros fill the indent flag and the text indent, and kNoNumber fills
        // the table number, row and column, for cells as well. The companion rules come after the
        // closing brace because they have selectors of their own.
        header = format(
            ".%@snippet%d{%@z-index:%d;font-size:%dpx;color:#%@;font-family:%@;%@border-style:%@;"
            "border-width:%dpx;border-color:%@;text-align:%@;border-radius:%dpx;-moz-border-radius:%dpx;"
            "fixed:%d;"
            "%@%@textAlpha:%f;indentFlag:%d;text-indent:%dpx;shapeFlag:%d;groupNumber:%d;line-height:normal;"
            "tableNumber:%d;tableRowSpot:%d;tableColumnSpot:%d;templateName:%@;manualLayerIndex:%d;linkType:%"
            "@;"
            "shapeBackgroundColor:%@;nlines:%d;snippetFormattingFlag:%d;%@%@}%@\n\n",
            {prefix,
             n,
             backgroundDeclaration,
             layer,
             fontSize,
             textColor,
             family,
             box,
             borderStyle,
             e.borderWidth(),
             borderColor,
             alignment,
             facts.cornerRadius,
             facts.cornerRadius,
             fixed,
             opacity,
             shadow,
             facts.opacity,
             0,
             0,
             e.shapeFlag(),
             e.groupNumber(),
             kNoNumber,
             kNoNumber,
             kNoNumber,
             writtenTemplateName,
             e.manualLayerIndex(),
             CodeText::safeRuleText(e.linkType()),
             CodeText::safeRuleText(background),
             lines,
             int(formatted),
             lineHeight,
             pointer,
             companions});
        // The same look as the rule, without the bookkeeping properties and companion rules: a
        // style attribute cannot hold a selector.
        inlineStyle = format("%@z-index:%d;font-size:%dpx;color:#%@;font-family:%@;%@border-style:%@;"
                             "border-width:%dpx;border-color:%@;text-align:%@;border-radius:%dpx;"
                             "-moz-border-radius:%dpx;fixed:%d;%@%@line-height:normal;%@%@",
                             {backgroundDeclaration, layer, fontSize, textColor, family, box, borderStyle,
                              e.borderWidth(), borderColor, alignment, facts.cornerRadius, facts.cornerRadius,
                              fixed, opacity, shadow, lineHeight, pointer});
    }

    // The user's HTML is written as it is; a formatted snippet only turns its line ends into breaks.
    QString bodyText = text;
    // A lone CR counts as a line end here as well. Unformatted text keeps its line ends, which
    // HTML normally shows as blanks.
    if (formatted) {
        bodyText.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        bodyText.replace(QStringLiteral("\r"), QStringLiteral("<br>"));
        bodyText.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    }

    CodeWidgetHelper code;
    code.setHeaderString(header);
    code.setBodyString(body(e, prefix, n, bodyText, inlineStyle, inlineStyleCode));
    // Stands outside the formatted branch, so an unformatted snippet reacts to clicks too, though
    // without the hand cursor.
    if (!e.onClickShowString().isEmpty() || !e.onClickHideString().isEmpty())
        code.setJavaScriptString(snippetClickScript(prefix, n, e.onClickShowString(), e.onClickHideString()));
    code.setRect(facts.bounds.x(), facts.bounds.y(), facts.bounds.width(), facts.bounds.height());
    // The top edge is cut to a whole number here, while the rectangle keeps its fractions.
    code.setOriginY(int(facts.bounds.y()));
    code.setPartOfTableFlag(facts.isCell);
    return code;
}

} // namespace

// The units are settled first: a cell's percentages are read through them.
CodeWidgetHelper SnippetCode::generateSnippetCode(SKTText& snippet, const PageCodeContext& page)
{
    GenerationPreparation::populateTextViewMarginType(snippet);
    // snippetBoxModel() subtracts the text height from the box's height, so it must be settled
    // before the code is generated.
    snippet.settleTextHeight();
    return generateSnippet(snippet, snippetFactsOf(snippet, page), page);
}

// The caller passes the table's cell list; the cell's place in it forms the name. Unlike a snippet
// on the page, a cell has no text height settled here.
CodeWidgetHelper SnippetCode::generateSnippetCode(myTextView& cell, const SKTGraphic& table,
                                                  const myTextViewList& cellHelperArray,
                                                  const PageCodeContext& page)
{
    GenerationPreparation::populateTextViewMarginType(cell);
    return generateSnippet(cell, snippetFactsOf(cell, table, cellHelperArray, page), page);
}
