/*
 * Builds the grid pages in two passes. `pages` first turns each record into a finished list item,
 * reporting progress and watching for a stop, then cuts the items into pages and wraps them in a
 * head, heading and closing parts that are the same on each page. What differs between photos and
 * videos comes mainly from the `KindTemplates` of the chosen kind. Nothing is written to disk
 * here: the caller gets file names and texts.
 */
#include "app/catalogues/GridCatalogue.h"

#include "app/catalogues/CataloguePage.h"
#include "app/catalogues/GridCatalogueTemplates.h"
#include "profile/services/CatalogueFiles.h"
#include "profile/services/JobProgress.h"

#include <QFileInfo>
#include <QStringList>

namespace GridCatalogue {

namespace {

using CataloguePage::escaped;
using GridCatalogueTemplates::KindTemplates;

struct Theme {
    const char* headingBox;
    const char* background;
    const char* text;
};

constexpr Theme kDark{"#000", "#000000", "#ffffff"};
constexpr Theme kLight{"#eee", "#FFFFFF", "#000000"};

const QString kCaption = QStringLiteral("\n<center><br>%1</center>");
const QString kPathButton = QStringLiteral("\n<button type=\"button\" class=\"btn btn-md btn-success\" "
                                           "data-toggle=\"popover\" title=\"%1\" data-content=\"%2\">Path</button>");

const KindTemplates& templatesOf(Kind kind)
{
    return kind == Kind::Photo ? GridCatalogueTemplates::photo() : GridCatalogueTemplates::video();
}

// The colour rules go between the kind's own rules and its tail, and the head script follows the
// closed style block.
QString head(const Choices& choices)
{
    const KindTemplates& templates = templatesOf(choices.kind);
    const Theme& theme = choices.dark ? kDark : kLight;
    const QString colours = GridCatalogueTemplates::colourRules().arg(
        QLatin1String(theme.headingBox), QLatin1String(theme.background), QLatin1String(theme.text));
    const QString style = QStringLiteral("<style>\n") + templates.styleRules + colours + templates.styleTail +
                          QStringLiteral("</style>\n");
    return CataloguePage::head(choices.title, style + templates.headScript) + u'\n';
}

// The link follows `linkCopies`, but the name shown is that of the found file, even if the copy is
// called something else. The list item opened by `itemStart` is closed here.
QString item(const VelkFileHelper& record, const Choices& choices)
{
    const QString path = choices.linkCopies ? record.updatedFilePath() : record.filePath();
    const QString source = CataloguePage::linked(path);
    const QString name = QFileInfo(record.filePath()).fileName();
    const KindTemplates& templates = templatesOf(choices.kind);
    QString text = templates.itemStart.arg(
        choices.kind == Kind::Photo
            ? source
            : GridCatalogueTemplates::videoPlayer().arg(source, GridCatalogueTemplates::videoType(path)));
    if (choices.fileName)
        text += kCaption.arg(escaped(name));
    if (choices.timestamp)
        text += kCaption.arg(escaped(record.fileModDateString()));
    // The button needs the popover script, which only the video templates carry.
    if (choices.pathButton && choices.kind == Kind::Video)
        text += kPathButton.arg(escaped(name), escaped(path));
    return text + QStringLiteral("\n</li>");
}

// Videos report at each record. Photos report at every 10th, or every 50th above 1000 records:
// 1000 photos give 100 reports, 1001 give 21.
bool reportsProgressAt(Kind kind, int position, int count)
{
    if (kind == Kind::Video)
        return true;
    return position % (count > 1000 ? 50 : 10) == 0;
}

// Each page links to all pages, with itself marked active, so the page count must be known before
// the first page is built.
QString pagination(const QString& pageNoun, int page, int pageCount)
{
    QStringList lines;
    for (int k = 1; k <= pageCount; ++k) {
        const QString line = k == page ? QStringLiteral("<li class=\"active\"><a href=%1>%2</a></li>")
                                       : QStringLiteral("<li><a href=%1>%2</a></li>");
        lines << line.arg(CataloguePage::linked(CatalogueFiles::pageName(pageNoun, k)), QString::number(k));
    }
    return QStringLiteral("<nav>\n<ul class=\"pagination\">") + lines.join(u'\n') + QStringLiteral("\n</ul></nav>");
}

} // namespace

// Segment 2 gives 30. The segment must not be negative: -1 would give 0, by which `pages` divides.
int itemsPerPage(int perPageSegment)
{
    return perPageSegment * 10 + 10;
}

QList<Page> pages(const VelkFileHelperList& records, const Choices& choices, const QString& pageNoun,
                  JobProgress* progress)
{
    JobProgress unstoppable;
    JobProgress& job = progress ? *progress : unstoppable;
    const KindTemplates& templates = templatesOf(choices.kind);
    const int count = int(records.size());
    QStringList items;
    for (int position = 0; position < count; ++position) {
        if (!job.goesOn(position))
            return {};
        items << item(*records.at(position), choices);
        if (reportsProgressAt(choices.kind, position, count))
            job.reached(position, count, templates.progressText);
    }

    const QString heading =
        QStringLiteral("<div class=\"jumbotron\"><h1 style=\"padding-left:20px;\">%1</h1></div>").arg(escaped(choices.title));
    const QString bodyStart = (choices.centredHeading ? QStringLiteral("<body>\n<center>%1</center>\n<div class=\"container\">")
                                                      : QStringLiteral("<body>\n%1\n<div class=\"container\">"))
                                  .arg(heading);
    const QString pageHead = head(choices);
    const int perPage = itemsPerPage(choices.perPageSegment);
    // Rounds up: at 30 a page, 61 records give (61 + 29) / 30 = 3 pages and 60 give 2. No records
    // give 29 / 30 = 0, so an empty list yields no page at all.
    const int pageCount = (count + perPage - 1) / perPage;

    QList<Page> result;
    for (int page = 1; page <= pageCount; ++page) {
        QString grid = QStringLiteral("<ul class=\"row\">\n");
        // `mid` stops at the end of the list, so page 3 of 61 records at 30 a page holds the one
        // item left.
        for (const QString& text : items.mid((page - 1) * perPage, perPage))
            grid += u'\n' + text;
        grid += QStringLiteral("\n</ul></div>");
        QStringList parts = {pageHead, bodyStart};
        if (pageCount > 1)
            parts << pagination(pageNoun, page, pageCount);
        parts << grid << templates.dialog << QString() << QStringLiteral("</body>") << templates.closingScript
              << QStringLiteral("</html>");
        result.append({CatalogueFiles::pageName(pageNoun, page), parts.join(u'\n')});
    }
    return result;
}

} // namespace GridCatalogue
