/*
 * Builds a Bootstrap carousel from a table, taking the columns as slides. One pass over the
 * columns collects the indicator dots, the slides and the CSS of the cells side by side, so dot
 * and slide numbers agree. The fixed templates for CSS, controls and script are written for one
 * shared name, which is replaced by the id of this carousel before they are used. The outer
 * division, opened last of all, wraps the dots, slides and controls.
 */
#include "codegen/CodeTemplate.h"
#include "codegen/widgets/WidgetCode.h"

using CodeTemplate::format;

namespace {

// The carousel's rules, script and controls name it "quote-carousel"; each carousel of a page carries its
// element number after that name, so two carousels turn apart.
const QString kName = QStringLiteral("quote-carousel");

// This text goes through numbered() and not through format(), so its percent signs stand single
// where the templates for format() double them. The rule for .item blockquote does not carry the
// carousel's name and so acts on all carousels of the page.
constexpr const char* kCarouselCss = R"~(#quote-carousel
{
padding: 0 10px 30px 10px;
    margin-top: 30px;
}
#quote-carousel .carousel-control
{
background: none;
color: #222;
  font-size: 2.3em;
text-shadow: none;
margin-top: 30px;
}
#quote-carousel .carousel-indicators
{
right: 50%;
top: auto;
bottom: 0px;
margin-right: -19px;
}
#quote-carousel .carousel-indicators li
{
background: #c0c0c0;
}
#quote-carousel .carousel-indicators .active
{
background: #333333;
}
.item blockquote {
    border-left: none;
margin: 0;
}
#quote-carousel .carousel-inner{
margin-left:50px;
margin-right:50px;
width:inherit;
}
@media (min-width: 768px) {
#quote-carousel
{
margin-bottom: 0;
padding: 0 40px 30px 40px;
}
}
@media (max-width: 768px) {
#quote-carousel .carousel-inner{
margin-left:20px;
margin-right:20px;
width:inherit;
}
#quote-carousel .carousel-indicators {
bottom: -20px !important;
}
#quote-carousel .carousel-indicators li {
display: inline-block;
margin: 0px 5px;
width: 15px;
height: 15px;
}
#quote-carousel .carousel-indicators li.active {
margin: 0px 5px;
width: 20px;
height: 20px;
}
}
)~";

// Both links name the carousel in their href, which is how Bootstrap knows which one to turn;
// numbered() must therefore run over this text as well.
constexpr const char* kControls =
    R"~(<a data-slide="prev" href="#quote-carousel" class="left carousel-control"><span style="font-size:1em;" class="glyphicon glyphicon-chevron-left" aria-hidden="true"></span></a>
<a data-slide="next" href="#quote-carousel" class="right carousel-control"><span style="font-size:1em;" class="glyphicon glyphicon-chevron-right" aria-hidden="true"></span></a>
)~";

// The carousel waits for a click and turns every 20 seconds.
constexpr const char* kCarouselScript = R"~(<script>$(document).ready(function() {
$('#quote-carousel').carousel({
pause: true,
interval: 20000,
});
});
</script>
)~";

// Replaces the name wherever it occurs. Text just inserted is not searched again, so an id that
// itself begins with the name is not extended twice.
QString numbered(const char* text, const QString& id)
{
    return QString::fromUtf8(text).replace(kName, id);
}

} // namespace

std::optional<CodeWidgetHelper> WidgetCode::generateTextCarousel(const WidgetTable& table)
{
    // Element number 7 gives "quote-carousel7".
    const QString id = kName + QString::number(table.elementNumber);
    QString header = numbered(kCarouselCss, id);
    // One slide per column: row 1 is the quotation, row 2 its author; row 0 is not written.
    QString indicators = QStringLiteral("<ol class=\"carousel-indicators\">\n");
    QString slides = QStringLiteral("");
    for (int column = 0; column < table.numOfColumns; ++column) {
        // Bootstrap counts slides from 0, as the columns do, so the column number is the slide
        // number. Column 0 alone is marked active, here and on its slide, because Bootstrap needs
        // one active slide to start from.
        indicators +=
            column == 0
                ? format("<li data-target=\"#%@\" data-slide-to=\"%d\" class=\"active\"></li>\n", {id, 0})
                : format("<li data-target=\"#%@\" data-slide-to=\"%d\"></li>\n", {id, column});
        // Opens four elements: the item, the quotation block, the row and its column. The text
        // that ends the slide below closes them in reverse, so the two must change together.
        const QString opening =
            format("%@\n<blockquote>\n<div class=\"row\">\n<div class=\"col-sm-12\">\n",
                   {column == 0 ? "<div class=\"item active\">" : "<div class=\"item\">"});
        // A table without row 1 or 2 still gets its slide, since cellCode returns empty strings
        // for a missing cell.
        const CodeWidgetHelper quotation = WidgetParts::cellCode(table, 1, column);
        const CodeWidgetHelper author = WidgetParts::cellCode(table, 2, column);
        header =
            WidgetParts::joined(WidgetParts::joined(header, quotation.headerString()), author.headerString());
        slides = WidgetParts::joined(slides, format("%@\n%@\n%@\n</div>\n</div>\n</blockquote>\n</div>",
                                                    {opening, quotation.bodyString(), author.bodyString()}));
    }
    indicators += QStringLiteral("\n</ol>");

    CodeWidgetHelper code = WidgetParts::placedRecord(table);
    code.setHeaderString(header);
    code.setBodyString(
        format("%@\n%@\n<div class=\"carousel-inner\">%@</div>%@</div>",
               {format("<div class=\"carousel slide\" data-ride=\"carousel\" id=\"%@\">\n", {id}), indicators,
                slides, numbered(kControls, id)}));
    code.setJavaScriptString(numbered(kCarouselScript, id));
    return code;
}
