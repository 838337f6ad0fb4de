/*
 * Assembles the complete HTML text of a responsive page or e-mail. Sections are arranged into
 * records and joined into five strings: body, CSS, script and two for the form mail. page() then
 * sets these into fixed templates for head and body. The joining has to come first, because the
 * style element, the scripts and the form code all use its results. It also leaves in the page's
 * lists the objects that found no place, and on a form page it adds the records outside the
 * sections.
 */
#include "document/writing/ResponsivePage.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ResponsiveArrangement.h"
#include "document/core/PageContent.h"
#include "document/core/SectionOverlap.h"
#include "document/writing/FormMailCode.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageHead.h"
#include "model/SKTTable.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"

#include <QSet>

using CodeTemplate::format;

namespace {

// The twelve places are filled strictly in order by the list in page(), so a place added or moved
// here needs the same change there.
const char* const kHead =
    "%@\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n%@\n<title>%@</title>\n%@\n%@\n"
    "<style type=text/css>\n%@\n%@\nbody {background-color:%@;}\n</style>\n%@\n%@\n%@\n%@\n\n"
    "</head>";
const char* const kMeta =
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n<meta name=\"viewport\" "
    "content=\"width=device-width, initial-scale=1.0\">\n<meta name=\"description\" "
    "content=\"%@\">\n<meta name=\"keywords\" content=\"%@\">\n";
const char* const kContainerRule = "%@\n.container-fluid{\npadding-right:0px;\npadding-left:0px;\n}\n";
// Narrow screens show an e-mail's columns one under the other. The rule goes into the page's one style
// element: a style element of its own inside it would end that element early.
const char* const kMailColumns = "@media only screen and (max-width: 480px){\n.columnContainer{\n"
                                 "display:block !important;\nwidth:100% !important;}}\n";
// Goes through format(), hence the doubled percent sign for a plain "100%". The mail column rule
// above is appended as it stands and has a single one.
const char* const kMailBodyOpening =
    "<body bgcolor=\"%@\" style='margin-top:0; margin-bottom:0; margin-right:0; margin-left:0; "
    "padding:0;'>\n<table width=\"100%%\" bgcolor=\"%@\" margin=0 padding=0 cellpadding=0 cellspacing=0>\n"
    "<tr><td>\n";
// Closes the cell, row and table that the mail opening leaves open; the two must change together.
const char* const kMailBodyClosing = "</td></tr>\n</table>\n</body>\n</html>";

QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The records that no section took, as one record: on a form page they keep their places on the page as the
// canvas shows them, or a form whose fields lie outside every section would publish empty and mail nothing.
CodeWidgetHelper outsideSections(const QList<CodeWidgetHelper>& records)
{
    QString body = QStringLiteral("");
    QString css = QStringLiteral("");
    QString script = QStringLiteral("");
    QString formResponse = QStringLiteral("");
    QString formMessage = QStringLiteral("");
    for (const CodeWidgetHelper& record : records) {
        if (record.addedToGrid())
            continue;
        body += QLatin1Char('\n') + orEmpty(record.bodyString());
        // A table's shared CSS is added once, however many of its cells come by. An empty text
        // counts as contained in every string, so records without a table header add nothing here.
        if (record.partOfTableFlag() && !css.contains(orEmpty(record.tableHeaderString())))
            css += QLatin1Char('\n') + orEmpty(record.tableHeaderString());
        css += QLatin1Char('\n') + orEmpty(record.headerString());
        if (!record.javaScriptString().isEmpty())
            script += QLatin1Char('\n') + record.javaScriptString();
        // Form texts are added once as well: a text already contained in what has been gathered is
        // skipped.
        if (!formResponse.contains(orEmpty(record.formResponseBody())))
            formResponse += orEmpty(record.formResponseBody());
        if (!formMessage.contains(orEmpty(record.formMessageBody())))
            formMessage += orEmpty(record.formMessageBody());
    }
    CodeWidgetHelper outside;
    outside.setBodyString(body);
    outside.setHeaderString(css);
    outside.setJavaScriptString(script);
    outside.setFormResponseBody(formResponse);
    outside.setFormMessageBody(formMessage);
    return outside;
}

// Lists the objects that will not appear on the responsive page. Sections themselves are not
// reported, nor is an object that has no record but lies in a section. An image whose record no
// section took is reported on an ordinary page, but not on a form page, where outsideSections()
// writes it.
GraphicList leftOutObjects(const PageAssembly& page, const QList<CodeWidgetHelper>& records,
                           const QList<CodeWidgetHelper>& sectionRecords)
{
    // A record written for a box that stands for a shape carries the shape.
    const auto objectOf = [&page](const CodeWidgetHelper& record) {
        // The second argument is the fallback: a record whose graphic is not in the map stands for
        // that graphic itself.
        return page.lists.objectOfBox.value(record.graphic(), record.graphic());
    };
    QSet<const SKTGraphic*> written;
    QSet<const SKTGraphic*> carried;
    for (const CodeWidgetHelper& record : records) {
        written.insert(objectOf(record));
        if (record.addedToGrid() || page.formPage())
            carried.insert(objectOf(record));
    }
    for (const CodeWidgetHelper& record : sectionRecords)
        carried.insert(objectOf(record));
    GraphicList left;
    for (const std::shared_ptr<SKTGraphic>& graphic : page.document.graphics()) {
        if (isSection(*graphic) || carried.contains(graphic.get()))
            continue;
        if (written.contains(graphic.get()) || !isGraphicInASection(page.document, graphic.get()))
            left.append(graphic);
    }
    return left;
}

// The pieces of the section records, each kind joined in record order, then on a form page what lies
// outside them.
struct Joined {
    QString body = QStringLiteral("");
    QString css = QStringLiteral("");
    QString script = QStringLiteral("");
    QString formResponse = QStringLiteral("");
    QString formMessage = QStringLiteral("");
};

// Arranges each section, sorts the resulting records and joins their pieces. Besides its result it
// sets leftOutOfResponsivePage in the page's lists.
Joined joinedSections(PageAssembly& page)
{
    QList<CodeWidgetHelper>& records = page.lists.sourceCodeArray;
    // A copy, so the arranged sections added below do not pile up in the page's own list; the
    // source records above are a reference and are worked on in place.
    QList<CodeWidgetHelper> sections = page.lists.sectionRecordArray;
    const PageCodeContext context = page.codeContext();
    // Must finish before leftOutObjects() and outsideSections(), which both read addedToGrid()
    // from the records handed to the arranging here.
    for (const std::shared_ptr<SKTGraphic>& graphic : page.lists.tableArray) {
        const auto* table = qobject_cast<const SKTTable*>(graphic.get());
        if (table && isSection(*table))
            sections.append(ResponsiveArrangement::arrangeResponsiveElements(*table, records, context));
    }
    sections = DataCentre::sortArray(sections, QStringLiteral("originY"), true);
    page.lists.leftOutOfResponsivePage = leftOutObjects(page, records, page.lists.sectionRecordArray);
    // Added after the sorting, so this record comes last in the page wherever its objects lie on
    // the canvas.
    if (page.formPage())
        sections.append(outsideSections(records));
    Joined joined;
    // Every piece is put after a line break, so bodies "A" and "B" give "\nA\nB", and a record
    // with an empty piece still leaves an empty line.
    for (const CodeWidgetHelper& record : sections) {
        joined.body = format("%@\n%@", {joined.body, orEmpty(record.bodyString())});
        joined.css = format("%@\n%@", {joined.css, orEmpty(record.headerString())});
        joined.script = format("%@\n%@", {joined.script, orEmpty(record.javaScriptString())});
        joined.formResponse = format("%@\n%@", {joined.formResponse, orEmpty(record.formResponseBody())});
        joined.formMessage = format("%@\n%@", {joined.formMessage, orEmpty(record.formMessageBody())});
    }
    return joined;
}

// The column classes of one screen class for the widths that fill a row of twelve, with the child each
// new line of columns starts at.
QString columnSelectors(const char* screenClass)
{
    struct Width {
        int columns;
        const char* child;
    };
    static const Width widths[] = {{1, "12n+1"}, {2, "6n+1"}, {3, "4n+1"}, {4, "3n+1"}, {6, "2n+1"}};
    QStringList selectors;
    for (const Width& width : widths)
        selectors << format(".col-%@-%d:nth-child(%@)", {screenClass, width.columns, width.child});
    return selectors.join(QLatin1Char(','));
}

} // namespace

namespace ResponsivePage {

// Writes one media block per breakpoint, in rising order. The order counts: at 1300px all three
// blocks apply, and between selectors of equal weight the later rule wins, so the "lg" block has
// the last word.
QString columnClearingCss()
{
    struct Breakpoint {
        int minWidth;
        const char* own;
        const char* others[2];
    };
    static const Breakpoint breakpoints[] = {
        {767, "sm", {"md", "lg"}}, {992, "md", {"sm", "lg"}}, {1200, "lg", {"sm", "md"}}};
    QString css;
    for (const Breakpoint& b : breakpoints) {
        css += format(
            "@media (min-width:%dpx){\n%@{clear: left;}\n%@,%@{clear: none;}\n}\n",
            {b.minWidth, columnSelectors(b.own), columnSelectors(b.others[0]), columnSelectors(b.others[1])});
    }
    return css;
}

// Puts the page together for two outputs. The product's inlineStyleCode setting chooses the mail
// form, which has the table-based body and the narrow-screen column rule but no meta block and no
// column clearing.
QString page(PageAssembly& page, const QString& pageColor)
{
    PageSettings& document = page.settings;
    const bool mail = DataCentre::profile().inlineStyleCode;
    const Joined joined = joinedSections(page);

    QString css = format(kContainerRule, {joined.css});
    if (mail)
        css += QString::fromLatin1(kMailColumns);
    QString keywords = orEmpty(document.metaKeywords());
    // Keywords stored as the literal text "(null)" count as none.
    if (keywords == QLatin1String("(null)"))
        keywords = QStringLiteral("");
    const QString meta = mail ? QStringLiteral("")
                              : format(kMeta, {CodeText::escapedLine(orEmpty(document.metaDescription())),
                                               CodeText::escapedLine(keywords)});
    // The stored page has settled the header codes already. A form page mails what its field records read.
    QString headerCode = orEmpty(document.customHeaderCode());
    QString formOpening = QStringLiteral("");
    QString formClosing = QStringLiteral("");
    // The form code joins the page's custom header code, while the opening and closing go around
    // the joined body, so the fields outside the sections are inside the form too.
    if (page.formPage()) {
        const QString formCode = FormMailCode::formCode(document, page.lists.textViewArray, page.pageName,
                                                        {joined.formResponse, joined.formMessage});
        headerCode = format("%@\n%@", {headerCode, formCode});
        formOpening = FormMailCode::formOpening(page.pageName);
        formClosing = FormMailCode::formClosing(page.lists.textViewArray);
    }
    // A transparent page ("CLEAR0") is written "transparent", in CSS and in the mail's colour attributes.
    const QString cssPageColor = CodeText::cssColor(pageColor, QStringLiteral("FFFFFF"));
    // The values follow the order of the places in kHead. The section CSS and the column clearing
    // come ahead of the body colour rule; the script and then the two header codes follow the
    // style element.
    const QString head =
        format(kHead, {"<!DOCTYPE HTML>\n", meta, CodeText::escapedLine(orEmpty(document.pageOfficialName())),
                       PageHead::includeBlock(), orEmpty(PageHead::webFontLink()), css,
                       mail ? QStringLiteral("") : columnClearingCss(), cssPageColor, joined.script,
                       orEmpty(document.baseTemplateCustomHeaderCode()), headerCode, QStringLiteral("")});
    const QString bodyOpening =
        mail ? format(kMailBodyOpening, {cssPageColor, cssPageColor}) : QStringLiteral("<body>");
    const QString bodyClosing =
        mail ? QString::fromLatin1(kMailBodyClosing) : QStringLiteral("</body>\n</html>");
    return format("%@\n\n%@\n%@\n%@\n%@\n%@",
                  {head, bodyOpening, formOpening, joined.body, formClosing, bodyClosing});
}

} // namespace ResponsivePage
