/*
 * Builds a navigation bar whose brand is the top left cell and whose entries are the cells to the
 * right of column 0, in all rows. The brand and the bar's style are read from that first cell,
 * then one pass over the table collects the entries and the CSS of the cells. NavigationBarParts
 * supplies the shared frame around them and the final record.
 */
#include "codegen/CodeTemplate.h"
#include "codegen/widgets/NavigationBarParts.h"
#include "codegen/widgets/WidgetCode.h"

using CodeTemplate::format;

namespace {

// Values as the centred bar's; the tenth, the icon-bar colour, is the text colour with "#" before it.
constexpr const char* kNavBarCss =
    R"~(.navbar-default .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {
color: #%@;
background-color: %@;
}
.navbar-default {
border:0px;
background-color: %@;
border-radius:0px;
}
.navbar-default .navbar-nav > li > a {
color: #%@;
font-size:%dpx;
font-family:%@;
}
.navbar-brand {
color: #%@ !important;
font-size:%dpx;
font-family:%@;
}
.navbar-default .navbar-toggle .icon-bar {
background-color: %@;
}
.navbar-toggle {
background-color: transparent;
}
.navbar-default .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {
background-color: %@;
}
.navbar-toggle:hover .icon-bar {
background-color: #%@;
}
.navbar-toggle{
margin-top:10px;
margin-bottom:10px;}
.navbar-brand{
padding:0px;
height:auto;
line-height:inherit;
}
.navbar {
min-height:0px;
margin: 0;
padding: 0;
}
)~";

} // namespace

std::optional<CodeWidgetHelper> WidgetCode::generateNavBar(const WidgetTable& table)
{
    // Only the body is used here; the loop below visits this cell again and brings its CSS into
    // the header.
    const CodeWidgetHelper brand = WidgetParts::cellCode(table, 0, 0);
    const QString opening = NavigationBarParts::openingWithBrand(
        table.elementNumber, format("<div class=\"navbar-brand\">%@</div>\n", {brand.bodyString()}));

    const std::shared_ptr<myTextView> styleCell = table.grabSelectedTableCellHelper(0, 0);
    const NavigationBarParts::Style s = NavigationBarParts::styleOf(styleCell.get());
    // The bar's own rules come first, so a cell's rule of equal weight, joined on later, wins over
    // them.
    QString header =
        format(kNavBarCss, {s.hoverTextColor, s.hoverBackground, s.background, s.textColor, s.fontSize,
                            s.family, s.textColor, s.fontSize, s.family, QLatin1Char('#') + s.textColor,
                            s.hoverBackground, s.hoverTextColor});
    // Column 0 of every row is left out of the entries; every cell's CSS reaches the header.
    QString entries = QStringLiteral("");
    for (int row = 0; row < table.numOfRows; ++row) {
        for (int column = 0; column < table.numOfColumns; ++column) {
            const CodeWidgetHelper cell = WidgetParts::cellCode(table, row, column);
            header = WidgetParts::joined(header, cell.headerString());
            // Entries run row by row: two rows of three columns give four, from cells (0, 1), (0,
            // 2), (1, 1) and (1, 2).
            if (column >= 1)
                entries = WidgetParts::joined(entries, format("<li>%@</li>\n", {cell.bodyString()}));
        }
    }
    std::optional<CodeWidgetHelper> code =
        NavigationBarParts::record(table, NavigationBarParts::body(opening, entries, true), header);
    // The record is none for a table without cells, so the flag can be set only after this test.
    if (code)
        code->setPartOfTableFlag(true);
    return code;
}
