/*
 * Holds the pieces that the navigation bars share: the style read from a cell, the opening markup,
 * the link entries, the closing markup and the record. A bar first makes an opening, which leaves
 * its list unclosed, then its entries; body joins the two and closes what the opening left open.
 * The style values go separately into the bar's own CSS, and record packs both strings. Nothing is
 * kept between calls.
 */
#include "codegen/widgets/NavigationBarParts.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/FontFamilyStack.h"
#include "profile/services/HexColor.h"

using CodeTemplate::format;

namespace {

// Leaves nav, container and header div open, so that a brand can still be put into the header.
constexpr const char* kToggleHead = R"~(<nav class="navbar navbar-default">
<div class=container-fluid>
<div class=navbar-header>
<button type=button class="navbar-toggle collapsed" data-toggle=collapse data-target=#navbar%d aria-expanded=false aria-controls=navbar%d>
<span class=sr-only>Toggle navigation</span>
<span class=icon-bar></span>
<span class=icon-bar></span>
<span class=icon-bar></span>
</button>
)~";

// Its id is the target of the toggle button, so both need the same number: 7 gives "navbar7" in
// each.
constexpr const char* kCollapseOpening = R"~(<div id=navbar%d class="navbar-collapse collapse">
<ul class="nav navbar-nav">
)~";

constexpr const char* kStartMarker = "<!--START NAVIGATION MENU-->";
constexpr const char* kEndMarker = "<!--END NAVIGATION MENU-->";
// Closes, in this order, the list, the collapsing div, the container and the nav; an opening must
// leave exactly these four open.
constexpr const char* kClosing = "</ul>\n</div>\n</div>\n</nav>\n";

// Bootstrap's own default bar, for a bar that has no style cell.
const QString kDefaultBackground = QStringLiteral("F8F8F8");
const QString kDefaultHoverBackground = QStringLiteral("E7E7E7");
const QString kDefaultTextColor = QStringLiteral("777777");
const QString kDefaultHoverTextColor = QStringLiteral("333333");
const QString kDefaultFamily = QStringLiteral("Helvetica Neue");
constexpr int kDefaultFontSize = 14;

// A text colour stands after "#": "CLEAR0" has no place there.
QString textColor(const QString& colorString, const QString& fallback)
{
    const QString color = CodeText::safeColor(colorString, fallback);
    // A clear text colour thus falls back to "777777" when the default text colour is the
    // fallback.
    return color == DataCentre::kClearColorString ? fallback : color;
}

} // namespace

namespace NavigationBarParts {

// Works without a cell too: each value then comes from the defaults above. With a cell, those
// colours still serve as fallbacks.
Style styleOf(const myTextView* styleCell)
{
    Style style;
    // Backgrounds take cssColor's form and stand in the rules without a "#" before them, while
    // text colours stay bare because most rules write the "#" themselves.
    style.background = CodeText::cssColor(styleCell ? styleCell->backgroundHexColorString() : kDefaultBackground,
                                          kDefaultBackground);
    style.hoverBackground = CodeText::cssColor(
        styleCell ? styleCell->hoverColorString() : kDefaultHoverBackground, kDefaultHoverBackground);
    style.textColor =
        textColor(styleCell ? styleCell->textColorString() : kDefaultTextColor, kDefaultTextColor);
    style.hoverTextColor = textColor(styleCell ? styleCell->hoverTextColorString() : kDefaultHoverTextColor,
                                     kDefaultHoverTextColor);
    style.fontSize = styleCell ? styleCell->fontSize() : kDefaultFontSize;
    style.family = FontFamilyStack::value(styleCell ? styleCell->familyName() : kDefaultFamily,
                                          FontFamilyStack::First::Quoted);
    return style;
}

// The added end tag closes the header div, which here holds the toggle button alone.
QString opening(int elementNumber)
{
    return format(kToggleHead, {elementNumber, elementNumber}) + QStringLiteral("</div>\n") +
           format(kCollapseOpening, {elementNumber});
}

// The brand is placed after the button and before the header's end tag, so it stays visible when
// the entries collapse.
QString openingWithBrand(int elementNumber, const QString& brand)
{
    return format("%@\n%@\n</div>\n%@", {format(kToggleHead, {elementNumber, elementNumber}), brand,
                                         format(kCollapseOpening, {elementNumber})});
}

// The markers enclose the entries alone, inside the list; without them the nesting is the same.
QString body(const QString& opening, const QString& entries, bool markers)
{
    if (markers)
        return format("%@\n%@%@%@\n%@", {opening, kStartMarker, entries, kEndMarker, kClosing});
    return format("%@\n%@\n%@", {opening, entries, kClosing});
}

// Reads row 0 only. Five columns from column 1 on give four entries; a first column past the last
// gives an empty string.
QString linkEntries(const WidgetTable& table, int firstColumn)
{
    QString entries = QStringLiteral("");
    for (int column = firstColumn; column < table.numOfColumns; ++column) {
        const std::shared_ptr<myTextView> cell = table.grabSelectedTableCellHelper(0, column);
        // A missing cell still yields an entry, made from a null link and a null cell.
        entries =
            WidgetParts::joined(entries, format("<li><a href=%@>%@</a></li>\n",
                                                {WidgetParts::linkTarget(cell ? cell->link() : QString()),
                                                 WidgetParts::cellMarkup(cell.get())}));
    }
    return entries;
}

// Callers have built both strings by now; a table without cells discards them, so a caller must
// test the result before changing it.
std::optional<CodeWidgetHelper> record(const WidgetTable& table, const QString& body, const QString& header)
{
    if (table.cellHelperArray.isEmpty())
        return std::nullopt;
    CodeWidgetHelper code;
    code.setBodyString(body);
    code.setHeaderString(header);
    code.setJavaScriptString(QStringLiteral(""));
    code.setOriginY(int(table.bounds.y()));
    return code;
}

} // namespace NavigationBarParts
