/*
 * Turns a text box or a table cell of the responsive page into a code record: a class rule with
 * its follow-up rules, a div holding the text, and a click script where one is wanted. Both entry
 * points read what differs between the two sources into a TextFacts and pass it with the element
 * to the shared template generate(), which reads the rest from the element. Rule, div and script
 * find each other by one name, prefix + "text" + number, so they must be built from the same pair.
 * Generating also changes the element, whose text colour may be replaced.
 */
#include "codegen/ResponsiveTextCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/FontFamilyStack.h"
#include "codegen/FormFieldCode.h"
#include "codegen/GenerationPreparation.h"
#include "codegen/PageCodeContext.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QTextDocument>

using CodeTemplate::format;

namespace {

// Colour strings are held without the "#"; the templates that write them add it.
const QString kBlack = QStringLiteral("000000");
const QString kNavbar = QStringLiteral("navbar");
// A link that holds nothing but the scheme counts as no link in html().
const QString kNoLink = QStringLiteral("http://");

// What a text box and a cell give in their own ways; everything else is read under the same name.
struct TextFacts {
    // Empty for a text box, so its name is just "text" and the number; a cell carries its table's
    // name here.
    QString prefix = QStringLiteral("");
    // The element number for a text box, the index in the table's cell list for a cell.
    int number = 0;
    bool isCell = false;
    QString text;
    QString familyName;
    int fontSize = 0;
    QString borderStyle;
    QString alignment;
    double opacity = 1.0;
    QRectF bounds;
    // Filled for cells only; spacingPiece() reads it to recognise a navigation bar.
    QString gridType;
};

// One rule describes the whole box, so mixed formatting is reduced to the font of the first
// character and the alignment of the first paragraph. When the document yields no such font, the
// family and size kept on the box itself are used.
TextFacts factsOf(SKTText& box, const PageCodeContext& page)
{
    TextFacts facts;
    facts.number = page.layerOf(&box);
    const QTextDocument& document = box.contents().document();
    facts.text = document.toPlainText();
    const std::optional<QFont> font = TextStorage::fontOfFirstCharacter(document);
    facts.familyName = font ? font->family() : box.fontFamily();
    // The size is cut to whole pixels, as the rule writes it with "%d": 12.7 becomes 12.
    facts.fontSize = font ? int(TextStorage::fontSize(*font)) : box.fontSize();
    facts.borderStyle = box.borderStyle();
    facts.alignment = facts.text.isEmpty()
                          ? QStringLiteral("left")
                          : ElementCodeParts::alignmentWord(TextStorage::alignmentOfFirstParagraph(document));
    facts.opacity = box.opacity();
    facts.bounds = box.bounds();
    return facts;
}

// The cell must be one of the table's own cells, because its number is found by searching the
// table's list. For the third cell of a table with element number 4 the prefix is "tableGrid4" and
// the number 2, which gives the name "tableGrid4text2".
TextFacts factsOf(myTextView& cell, const SKTTable& table, const PageCodeContext& page)
{
    TextFacts facts;
    facts.isCell = true;
    facts.prefix = format("tableGrid%d", {page.layerOf(&table)});
    const myTextViewList cells = table.cellHelperArray();
    // Cells are compared by address, not by content, so two cells with equal text still get
    // different numbers.
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (cells.at(i).get() == &cell)
            facts.number = int(i);
    }
    // The stored document comes first, then the string of the text view; with neither, the text is
    // a null string, which the code below treats as empty.
    const QTextDocument* storage = cell.textStorage().get();
    facts.text = storage ? storage->toPlainText() : cell.textView() ? cell.textView()->string() : QString();
    if (cell.textView()) {
        facts.familyName = cell.textView()->font().family();
        facts.fontSize = int(TextStorage::fontSize(cell.textView()->font()));
    }
    // A cell tells no border style of its own: it is drawn without one.
    facts.borderStyle = QStringLiteral("none");
    // The condition groups as (no text or no alignment word), so either one gives "left".
    facts.alignment = facts.text.isEmpty() || cell.textAlignment().isEmpty() ? QStringLiteral("left")
                                                                             : cell.textAlignment();
    facts.opacity = cell.alphaValue();
    facts.bounds = QRectF(cell.originX(), cell.originY(), cell.width(), cell.height());
    facts.gridType = table.gridType();
    return facts;
}

// The text as HTML lines: every line end is a break, so a CR LF pair gives two. What is typed into a text
// box or a cell is text, escaped, on every page; only the page products whose text boxes hold HTML keep it.
QString htmlLines(const QString& text)
{
    const bool escape = ElementCodeParts::escapesTypedMarkup();
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (CodeText::isLineEnd(c)) {
            lines << line;
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line has no line end to close it and is added here. A text that ends in a line end
    // therefore ends in a break, and an empty text gives one empty line without a break.
    lines << line;
    if (escape) {
        for (QString& each : lines)
            each = CodeText::escapedText(each);
    }
    return lines.join(QStringLiteral("<br>"));
}

// Writes paddings and margins, each number with its own unit, and adds a width when both side
// margins are percentages. Cells of a navigation bar get one fixed padding instead, and their own
// spacing values are not read.
template <class Element> QString spacingPiece(const Element& e, const TextFacts& facts)
{
    if (facts.isCell && facts.gridType == kNavbar)
        return QStringLiteral("padding:20px 20px 10px 10px;");
    using CodeText::safeRuleText;
    QString piece = format(
        "padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;"
        "margin-top:%d%@;margin-bottom:%d%@;margin-left:%d%@;margin-right:%d%@;",
        {e.topPadding(), safeRuleText(e.topPaddingType()), e.bottomPadding(),
         safeRuleText(e.bottomPaddingType()), e.leftPadding(), safeRuleText(e.leftPaddingType()),
         e.rightPadding(), safeRuleText(e.rightPaddingType()), e.topMargin(), safeRuleText(e.topMarginType()),
         e.bottomMargin(), safeRuleText(e.bottomMarginType()), e.leftMargin(),
         safeRuleText(e.leftMarginType()), e.rightMargin(), safeRuleText(e.rightMarginType())});
    // With side margins of 10% and 5% the width becomes 100 - 10 - 5 = 85%. If either side has
    // another unit, the remainder cannot be told as a percentage and no width is written.
    const QLatin1String percent("%");
    // An option button keeps its size beside its label; boxes fill what their side margins leave.
    if (e.leftMarginType() == percent && e.rightMarginType() == percent &&
        !FormFieldCode::isChoice(e.formType()))
        piece = format("%@width:%d%%;", {piece, 100 - e.leftMargin() - e.rightMargin()});
    // Elements store the unit as "pixel", which CSS does not know. Replacing it once in the
    // finished piece covers the eight units together.
    return piece.replace(QStringLiteral("pixel"), QStringLiteral("px"));
}

// Value 1 asks for centring through automatic side margins and 2 for the right edge through an
// automatic left margin; other values give plain zero margins.
QString alignmentPiece(int responsiveAlignment)
{
    if (responsiveAlignment == 1)
        return QStringLiteral("margin:0 auto;");
    if (responsiveAlignment == 2)
        return QStringLiteral("margin-left:auto; margin-right:0;");
    return QStringLiteral("margin:0px;");
}

// The rules that follow the class rule: the state rule with the hover colours for the page reader, the
// link rules, the visited rule and the hover rule. The link hover rule carries the element's own prefix,
// so a cell's link colour is the cell's.
QString followingRules(const QString& p, int n, const QString& color, const QString& hover,
                       const QString& hoverText)
{
    // The hover colours arrive already checked, and one that was not usable is empty, so it counts
    // here as not set.
    const bool hc = !hover.isEmpty();
    const bool ht = !hoverText.isEmpty();
    QString state = QStringLiteral("");
    QString hoverRule = QStringLiteral("");
    // The state rule holds the bare colour strings, while the hover rule needs real CSS colours
    // and takes them from cssColor(), which brings the "#" itself.
    if (hc && ht) {
        state = format(".%@text%d{hoverColor:%@;hoverTextColor:%@;}", {p, n, hover, hoverText});
        hoverRule = format(".%@text%d:hover{background-color:%@;color:%@;}\n",
                           {p, n, CodeText::cssColor(hover, {}), CodeText::cssColor(hoverText, {})});
    } else if (hc) {
        state = format(".%@text%d{hoverColor:%@;}", {p, n, hover});
        hoverRule = format(".%@text%d:hover{background-color:%@;}\n", {p, n, CodeText::cssColor(hover, {})});
    } else if (ht) {
        state = format(".%@text%d{hoverTextColor:%@;}", {p, n, hoverText});
        hoverRule =
            format(".%@text%d:hover{color:%@ !important;}\n", {p, n, CodeText::cssColor(hoverText, {})});
    }
    // Browsers colour links on their own, so the text colour is repeated for links inside the
    // element; the same is done for visited ones below.
    QString link =
        format(".%@text%d a:link {text-decoration: none; color: #%@;font-weight:normal;}", {p, n, color});
    if (ht)
        link += format(".%@text%d a:hover {text-decoration: none; color: %@;font-weight:normal;}",
                       {p, n, CodeText::cssColor(hoverText, {})});
    const QString visited =
        format(".%@text%d a:visited {text-decoration: none; color: #%@;font-weight:normal;}", {p, n, color});
    return state + link + visited + hoverRule;
}

// The ids of a comma-separated list, each of identifier characters only, so none can end the script.
QStringList idsOf(const QString& list)
{
    // Splitting an empty list still gives one empty entry; dropping empty ids keeps a selector of
    // a lone "#" out of the script.
    QStringList ids;
    for (const QString& id : list.split(QLatin1Char(','))) {
        const QString safe = CodeText::safeIdentifier(id);
        if (!safe.isEmpty())
            ids << safe;
    }
    return ids;
}

// Binds a click handler to the id that html() gives the div. The show calls are written before the
// hide calls, so an element named in both lists ends up hidden.
QString clickScript(const QString& p, int n, const QString& showList, const QString& hideList)
{
    QString script =
        format("%@$(\"#%@text%d\").click(function(){\n", {"<script>\n$(document).ready(function(){\n", p, n});
    for (const QString& id : idsOf(showList))
        script = format("%@\n$(\"#%@\").show();\n", {script, id});
    for (const QString& id : idsOf(hideList))
        script = format("%@\n$(\"#%@\").hide();\n", {script, id});
    return format("%@\n});\n});\n</script>\n", {script});
}

// Writes the div in one of three shapes: without a link, wrapped in the link so that the whole box
// can be clicked, or with the link around the text alone. Each shape has a variant with a style
// attribute for products that write inline styles. The class, id, href and target values stand
// without quotes in the markup, so a blank in one of them would end it.
template <class Element>
QString html(const Element& e, const QString& p, int n, const QString& text, const QString& inlineStyle)
{
    const bool inlineStyleCode = DataCentre::profile().inlineStyleCode;
    // The attribute is put in single quotes because the style holds a font family in double
    // quotes.
    const QString style = CodeText::singleQuotedAttribute(inlineStyle);
    const QString verified = GenerationPreparation::verifyLink(e.link());
    if (verified.isEmpty() || verified == kNoLink) {
        if (inlineStyleCode)
            return format("<div class=%@text%d id=%@text%d style='%@'>%@</div>\n", {p, n, p, n, style, text});
        return format("<div class=%@text%d id=%@text%d>%@</div>\n", {p, n, p, n, text});
    }
    const QString link = CodeText::safeLinkTarget(verified);
    // Without a link option the target opens in the same window.
    const QString target =
        CodeText::safeWindowTarget(e.linkOption().isEmpty() ? QStringLiteral("_self") : e.linkOption());
    // Any link type that contains "shape" makes the whole box the link, not just an exact match.
    if (e.linkType().contains(QLatin1String("shape"))) {
        if (inlineStyleCode)
            return format("<a href=%@ target=%@><div class=%@text%d id=%@text%d style='%@'>%@</div></a>\n",
                          {link, target, p, n, p, n, style, text});
        return format("<a href=%@ target=%@><div class=%@text%d id=%@text%d>%@</div></a>\n",
                      {link, target, p, n, p, n, text});
    }
    if (inlineStyleCode)
        return format("<div class=%@text%d id=%@text%d style='%@'><a href=%@ target=%@>%@</a></div>\n",
                      {p, n, p, n, style, link, target, text});
    return format("<div class=%@text%d id=%@text%d><a href=%@ target=%@>%@</a></div>\n",
                  {p, n, p, n, link, target, text});
}

// Computes every value once and then uses it for both the class rule and the inline style, so that
// the two agree. Element may be any type offering the getters used here; what the two sources give
// differently must come through facts.
template <class Element> CodeWidgetHelper generate(Element& e, const TextFacts& facts)
{
    const QString& p = facts.prefix;
    const int n = facts.number;
    // Unset units would write no unit at all.
    GenerationPreparation::populateTextViewMarginType(e);

    // A transparent text colour is written black, for good; a transparent border and background are
    // written transparent and stay so.
    if (e.textHexColorString() == DataCentre::kClearColorString)
        e.setTextHexColorString(kBlack);
    // Must follow the replacement above, since it reads the colour back from the element.
    // safeColor() gives the bare string and the templates add "#"; cssColor() gives a complete CSS
    // value, so the border and background have no "#" in the templates.
    const QString color = CodeText::safeColor(e.textHexColorString(), kBlack);
    const QString borderColor = CodeText::cssColor(e.borderHexColorString(), kBlack);
    const QString background =
        CodeText::cssColor(e.backgroundHexColorString(), DataCentre::kClearColorString);
    // The empty fallback makes followingRules() leave out the hover rules for a missing colour.
    const QString hover = CodeText::safeColor(e.hoverColorString(), QString());
    const QString hoverText = CodeText::safeColor(e.hoverTextColorString(), QString());

    const int indent = e.indentFlag() == 1 || e.indentFlag() == 2 ? 40 : 0;
    // A fully opaque element gets no opacity at all. The filter is the old Internet Explorer form,
    // which counts in percent instead of from 0 to 1.
    const QString opacity = facts.opacity >= 1.0 ? QStringLiteral("")
                                                 : format("opacity:%f;filter:alpha(opacity=%f);",
                                                          {facts.opacity, Format::percent(facts.opacity)});
    // The flag serves as the measure too: 1 gives a shadow moved down by one pixel with a blur of
    // one pixel, and the same 1 is written as the shadow properties of the rule.
    const int s = int(e.shadowFlag()) == 1 ? 1 : 0;
    const QString shadow =
        s == 1 ? format("box-shadow: %dpx %dpx %fpx #000000;", {0, s, double(s)}) : QStringLiteral("");
    // A spacing of zero or less means none was set, and the browser's own line height stays.
    const QString lineHeight = e.lineSpacing() > 0
                                   ? format("line-height:%f; !important;", {double(e.lineSpacing())})
                                   : QStringLiteral("");
    // Without the resize flag no size is written, so the box can follow its column's width. With
    // it, the bounds are cut to whole pixels, 120.8 to 120.
    const QString size =
        e.responsiveResizeFlag() == 1
            ? format("width:%dpx;height:%dpx;", {int(facts.bounds.width()), int(facts.bounds.height())})
            : QStringLiteral("");
    const QString alignment = alignmentPiece(e.responsiveAlignment());
    const QString spacing = spacingPiece(e, facts);
    // Either list is enough; the same test decides on the hand cursor here and on the script
    // below.
    const bool clickable = !e.onClickShowString().isEmpty() || !e.onClickHideString().isEmpty();
    const QString cursor = clickable ? QStringLiteral("cursor:pointer;") : QStringLiteral("");
    const QString family = FontFamilyStack::value(facts.familyName, FontFamilyStack::First::Quoted);
    const QString borderStyle = CodeText::safeRuleText(facts.borderStyle);
    const QString textAlign = CodeText::safeRuleText(facts.alignment);
    // Reported for every element, one without text included, because its rule names the family all
    // the same.
    ElementCodeParts::markWebFontUsed(facts.familyName);

    // Values are matched to the placeholders by position, so a change in the template needs the
    // same change in the list. The corner radius is passed twice and the shadow number three times
    // on purpose. Names such as shadowOpacity and textAlpha are not CSS, and browsers skip them.
    // The last value stands after the closing brace, as it brings whole rules of its own.
    const QString header = format(
        ".%@text%d{%@%@font-size:%dpx;color:#%@;background-color:%@;font-family:%@;border-style:%@;"
        "border-width:%dpx;border-color:%@;text-align:%@;border-radius:%fpx;-moz-border-radius:%fpx;%@%@"
        "shadowOpacity:%d;shadowRadius:%d;shadowOffSetY:%d;textAlpha:%f;text-indent:%dpx;%@;%@%@}%@\n\n",
        {p,
         n,
         size,
         alignment,
         facts.fontSize,
         color,
         background,
         family,
         borderStyle,
         e.borderWidth(),
         borderColor,
         textAlign,
         double(e.cornerRadius()),
         double(e.cornerRadius()),
         opacity,
         shadow,
         s,
         s,
         s,
         facts.opacity,
         indent,
         cursor,
         lineHeight,
         spacing,
         followingRules(p, n, color, hover, hoverText)});
    // The box's paddings lie inside its width and height, as on the canvas. A web page has that from
    // Bootstrap's rule for every element; a mail, read without style sheets, only from its own style, or a
    // box that fills its column would stand out of it by its paddings. Its line spacing, too, reaches a mail
    // reader only in its own style.
    const QString inlineLineHeight =
        e.lineSpacing() > 0 ? format("line-height:%f;", {double(e.lineSpacing())}) : QStringLiteral("");
    // A style attribute can hold declarations but no selectors, so the hover and link rules have
    // no place here. It is built for every product, and html() uses it only where inline styles
    // are written.
    const QString inlineStyle = format(
        "%@%@font-size:%dpx;color:#%@;background-color:%@;font-family:%@;border-style:%@;"
        "border-width:%dpx;border-color:%@;text-align:%@;border-radius:%fpx;%@%@box-sizing:border-box;",
        {size, alignment, facts.fontSize, color, background, family, borderStyle, e.borderWidth(),
         borderColor, textAlign, double(e.cornerRadius()), inlineLineHeight, spacing});

    CodeWidgetHelper code;
    code.setHeaderString(header);
    code.setBodyString(html(e, p, n, htmlLines(facts.text), inlineStyle));
    if (clickable)
        code.setJavaScriptString(clickScript(p, n, e.onClickShowString(), e.onClickHideString()));
    code.setRect(facts.bounds.x(), facts.bounds.y(), facts.bounds.width(), facts.bounds.height());
    // The arrangement sorts the records by this value, the top edge cut to a whole number.
    code.setOriginY(int(facts.bounds.y()));
    code.setPartOfTableFlag(facts.isCell);
    return code;
}

} // namespace

// The form step comes last because it works on the finished record. It is called for every text
// box, with the same number the name was built from.
CodeWidgetHelper ResponsiveTextCode::generateTextViewCode(SKTText& text, const PageCodeContext& page)
{
    const TextFacts facts = factsOf(text, page);
    CodeWidgetHelper code = generate(text, facts);
    // A form field is written as its form markup, with its pieces of the form mail.
    FormFieldCode::generate(text, facts.number, page, code);
    return code;
}

// Cells go through the same generator but without the form step.
CodeWidgetHelper ResponsiveTextCode::generateTextViewCode(myTextView& cell, const SKTTable& table,
                                                          const PageCodeContext& page)
{
    return generate(cell, factsOf(cell, table, page));
}
