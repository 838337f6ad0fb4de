/*
 * Holds the markup, styles and scripts that `GridCatalogue` joins into pages. Styles are written
 * as lists of `Rule` and turned into text by `rules`; `photo` and `video` each fill one
 * `KindTemplates` on their first call and hand out the same object afterwards. Place markers such
 * as `%1` stay in the text for the caller to fill.
 */
#include "app/catalogues/GridCatalogueTemplates.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace GridCatalogueTemplates {

namespace {

// The declarations carry their own semicolons; `rules` adds only the braces and line breaks.
struct Rule {
    const char* selector;
    QStringList declarations;
};

QString rules(const QList<Rule>& list)
{
    QString text;
    for (const Rule& rule : list)
        text += QLatin1String(rule.selector) + QStringLiteral(" {\n") + rule.declarations.join(u'\n') +
                QStringLiteral("\n}\n");
    return text;
}

const Rule kList{"ul", {"padding:0 0 0 0;", "margin:0 0 0 0;"}};
const Rule kListItem{"ul li", {"list-style:none;", "margin-bottom:25px;"}};

// The dialog's picture never grows past the window, whatever its size.
const QString kResizeScript = QStringLiteral(R"(<script>
$(document).ready(function(){
$(window).on('resize', function(){
$('.modal img').css('max-height', ($(window).height() - 100) + 'px');
});
$(window).trigger('resize');
});
</script>
)");

// A photo opens in the dialog with links to its neighbours on the page; the first has no "prev", the last
// no "next".
const QString kLightboxScript = QStringLiteral(R"(<script>
$(document).ready(function(){
$('li img').on('click', function(){
var src = $(this).attr('src');
var position = $(this).closest('li').index();
var html = '<img src="' + src + '" class="img-responsive">';
html += '<div style="height:25px;clear:both;display:block;">';
html += '<a class="controls next" href="' + (position + 2) + '">next &raquo;</a>';
html += '<a class="controls previous" href="' + position + '">&laquo; prev</a>';
html += '</div>';
$('#myModal').off('show.bs.modal').on('show.bs.modal', function(){
$('#myModal').html(html);
$('a.controls').trigger('click');
});
$('#myModal').off('hide.bs.modal').on('hide.bs.modal', function(){
$('#myModal').html('');
});
$('#myModal').modal('show');
$(window).trigger('resize');
});
$(document).on('click', 'a.controls', function(){
var index = parseInt($(this).attr('href'), 10);
var src = $('ul.row li:nth-child(' + index + ') img').attr('src');
$('#myModal img').attr('src', src);
var previous = index - 1;
var next = previous + 2;
if ($(this).hasClass('previous')) {
$(this).attr('href', previous);
$('a.next').attr('href', next);
} else {
$(this).attr('href', next);
$('a.previous').attr('href', previous);
}
var total = $('ul.row li').length + 1;
if (total === next) { $('a.next').hide(); } else { $('a.next').show(); }
if (previous === 0) { $('a.previous').hide(); } else { $('a.previous').show(); }
return false;
});
});
</script>)");

// Bootstrap popovers do nothing until they are initialised, so the Path buttons depend on this
// script.
const QString kPopoverScript = QStringLiteral(
    "<script>\n$(document).ready(function(){\n$('[data-toggle=\"popover\"]').popover();\n});\n</script>");

} // namespace

// In the dialog script `index()` counts from 0 but `nth-child` from 1, so for the third photo
// `position` is 2, "prev" starts at 2 and "next" at 4. Opening the dialog clicks both links in
// turn: "next" shows photo 4 and sets the links to 3 and 5, then "prev" shows photo 3 and sets
// them to 2 and 4. The dialog thus ends on the photo that was clicked, and the same clicks decide
// which link to hide at either end of the page.
const KindTemplates& photo()
{
    static const KindTemplates templates{
        QStringLiteral(
            "<li class=\"col-lg-2 col-md-2 col-sm-3 col-xs-4\"><img class=\"img-responsive\" src=\"%1\">"),
        rules(
            {kList,
             kListItem,
             {"ul li img", {"cursor: pointer;"}},
             {".modal img",
              {"text-align:center;", "margin:0 auto;", "box-shadow: 0 5px 15px rgba(0, 0, 0, .5);"}},
             {".modal", {"overflow-y: auto;", "padding:20px;"}},
             {".modal-backdrop", {"background-color: white;"}},
             {".controls",
              {"width:50px;", "display:block;", "font-size:11px;", "padding-top:8px;", "font-weight:bold;"}},
             {".next", {"float:right;", "text-align:right;"}}}),
        QString(),
        kResizeScript,
        QStringLiteral("<div class=\"modal fade\" id=\"myModal\" tabindex=\"-1\" role=\"dialog\" "
                       "aria-labelledby=\"myModalLabel\" aria-hidden=\"true\">\n</div>"),
        kLightboxScript,
        QStringLiteral("Step 2: Generating Photo Grid"),
    };
    return templates;
}

// A dark page has white body text, which the popovers would inherit, so the style tail gives them
// black. Videos use no head script or dialog, and those fields stay empty. `%1` takes the block
// from `videoPlayer` with its own markers already filled.
const KindTemplates& video()
{
    static const KindTemplates templates{
        QStringLiteral("<li class=\"col-lg-4 col-md-4 col-sm-6 col-xs-12\">\n%1"),
        rules({kList, kListItem, {".popover", {"word-wrap: break-word;"}}}),
        rules({{".popover-title", {"color:#000000;"}}, {".popover-content", {"color:#000000;"}}}),
        QString(),
        QString(),
        kPopoverScript,
        QStringLiteral("Generating Grid"),
    };
    return templates;
}

QString videoType(const QString& fileName)
{
    // A browser skips a source whose declared type it cannot play, so the type names the file's own format.
    static const QHash<QString, QString> types{{QStringLiteral("webm"), QStringLiteral("video/webm")},
                                               {QStringLiteral("ogg"), QStringLiteral("video/ogg")},
                                               {QStringLiteral("ogv"), QStringLiteral("video/ogg")},
                                               {QStringLiteral("mov"), QStringLiteral("video/quicktime")},
                                               {QStringLiteral("avi"), QStringLiteral("video/x-msvideo")}};
    // Only the last extension counts, in small or capital letters: `trip.old.OGV` gives
    // `video/ogg`. A name without an extension gets the MP4 type.
    return types.value(QFileInfo(fileName).suffix().toLower(), QStringLiteral("video/mp4"));
}

// Both markers have to be filled by one `arg` call, as `GridCatalogue` does: filled one after the
// other, a source that holds `%2` would take the type into itself.
QString videoPlayer()
{
    return QStringList{QStringLiteral("<div class=\"embed-responsive embed-responsive-16by9\">"),
                       QStringLiteral("<video width=100% height=100% controls>"),
                       QStringLiteral("<source src=\"%1\" type=\"%2\">"), QStringLiteral("</video>"),
                       QStringLiteral("</div>")}
        .join(u'\n');
}

// `!important` lets the chosen colours win over ordinary rules for the same elements, wherever
// those stand.
QString colourRules()
{
    return rules({{".jumbotron", {"background-color:%1 !important;"}},
                  {"body", {"background-color:%2 !important;", "color:%3 !important;"}}});
}

} // namespace GridCatalogueTemplates
