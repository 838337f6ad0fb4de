/*
 * Builds the code of one page section from the records that lie over its columns.
 * arrangeResponsiveElements sorts the records by their top edge, writes the section's opening and
 * rule, and has placeRecords move each record into the first column it meets, where fitIntoColumn
 * trades the fixed position and size for margins. The records are changed in place and marked as
 * added to the grid, so none is placed twice. The profile's inlineStyleCode flag chooses between a
 * table with inline styles and Bootstrap rows with class rules.
 */
#include "codegen/ResponsiveArrangement.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/PageCodeContext.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/services/FileServices.h"
#include "profile/services/HexColor.h"

#include <QRegularExpression>

using CodeTemplate::format;

namespace {

const QString kSectionTemplate = QStringLiteral("sectionTemplate");
const QString kTableStart = QStringLiteral("<!--SECTION TABLE START-->");
const QString kTableEnd = QStringLiteral("<!--SECTION TABLE END-->");

// Rectangles that merely share an edge do not intersect, and an empty one intersects nothing, so
// the record of a line that draws nothing is placed in no column.
bool intersects(const QRectF& a, const QRectF& b)
{
    return a.intersects(b);
}

QRectF columnRectOf(const myTextView& column)
{
    return QRectF(column.originX(), column.originY(), column.width(), column.height());
}

// The value of a background colour declaration: "transparent" also for a missing colour or one that is no
// colour string, as the canvas paints them.
QString ruleColor(const QString& color)
{
    return CodeText::cssColor(color, DataCentre::kClearColorString);
}

QString boxModel(const SKTTable& s)
{
    using CodeText::safeRuleText;
    QString box = format(
        "padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;margin-left:%d%@;"
        "margin-right:%d%@;margin-top:%d%@;margin-bottom:%d%@;-webkit-border-horizontal-spacing:0;"
        "-webkit-border-vertical-spacing:0;",
        {s.topPadding(), safeRuleText(s.topPaddingType()), s.bottomPadding(),
         safeRuleText(s.bottomPaddingType()), s.leftPadding(), safeRuleText(s.leftPaddingType()),
         s.rightPadding(), safeRuleText(s.rightPaddingType()), s.leftMargin(),
         safeRuleText(s.leftMarginType()), s.rightMargin(), safeRuleText(s.rightMarginType()), s.topMargin(),
         safeRuleText(s.topMarginType()), s.bottomMargin(), safeRuleText(s.bottomMarginType())});
    box.replace(QStringLiteral("pixel"), QStringLiteral("px"));
    // A zero percentage loses its unit: "padding-top:0%;" becomes "padding-top:0;". "10%;" is
    // untouched, because the colon has to stand directly before the zero.
    box.replace(QStringLiteral(":0%;"), QStringLiteral(":0;"));
    return box;
}

// What one column gathers of the records placed in it, and of the whole section.
struct Gathered {
    QString script = QStringLiteral("");
    QString formResponse = QStringLiteral("");
    QString formMessage = QStringLiteral("");
};

// Keeps form code that several records share from being written twice. The test looks for the
// piece anywhere in the text, so a piece that is part of a longer one already there is left out
// too.
void appendOnce(QString& text, const QString& piece)
{
    if (!piece.isEmpty() && !text.contains(piece))
        text += piece;
}

// A zero top or bottom margin is the element's "no margin of its own", in whichever unit its generator
// writes it ("0;", "0px;" or "0%;"): that declaration gives way to the element's distance to its
// neighbours. A margin the user set is kept as set, and the gap on that side is not written.
const QRegularExpression kZeroTopMargin(QStringLiteral("margin-top:0(?:px|%)?;"));
const QRegularExpression kZeroBottomMargin(QStringLiteral("margin-bottom:0(?:px|%)?;"));

// The declarations of the record's fixed place and size become the column's: the width and height fill
// it, the absolute position goes, and its distance to the column's top, the next item or the column's
// bottom becomes its top and bottom margins. Each zero margin is replaced in one pass, so a new margin of
// 0px is not taken for another zero margin.
void fitIntoColumn(QString& text, const QRectF& r, const QRectF& column, const CodeWidgetHelperList& records)
{
    using namespace ResponsiveArrangement;
    // Only a declaration equal to the truncated size is replaced: a rectangle 200.7 wide looks for
    // "width:200px;", and any other width stays as it is.
    text.replace(format("width:%dpx;", {int(r.width())}), QStringLiteral("width:100%;"));
    text.replace(format("height:%dpx;", {int(r.height())}), QStringLiteral("height:100%;"));
    text.remove(QStringLiteral("position:absolute;"));
    // The top margin goes along with the bottom margin only where it took the place of a zero one.
    QString margins = QStringLiteral("");
    // For a column that starts at 100 and an item at 130 this gives "margin-top:30px;". Without a
    // zero top margin in the text `margins` stays empty, and the bottom replacements below add no
    // top margin.
    if (isThisTheTopMostItemInSection(r, column, records) && text.contains(kZeroTopMargin)) {
        margins = format("margin-top:%dpx;", {int(r.y() - column.y())});
        text.replace(kZeroTopMargin, margins);
    }
    if (isThisTheBottomMostItemInSection(r, column, records))
        text.replace(kZeroBottomMargin,
                     format("%@margin-bottom:%dpx;", {margins, int(column.bottom() - r.bottom())}));
    // The bottom-most item has no next one, since both tests look for a record with a larger y, so
    // at most one of the two bottom replacements applies. An item that ends at 250 above one that
    // starts at 280 gets "margin-bottom:30px;"; if the next one starts at 240, the margin is -10px
    // and the overlap of the canvas is kept.
    const QRectF next = grabRectOfNextItemInSection(r, column, records);
    if (next != QRectF())
        text.replace(kZeroBottomMargin,
                     format("%@margin-bottom:%dpx;", {margins, int(next.y() - r.bottom())}));
}

// Moves the records that lie in the column into it; answers the column's body and header.
std::pair<QString, QString> placeRecords(const QRectF& column, CodeWidgetHelperList& records,
                                         Gathered& section)
{
    const bool inlineStyleCode = DataCentre::profile().inlineStyleCode;
    QString body;
    QString header;
    for (CodeWidgetHelper& e : records) {
        // A record that reaches over two columns goes to the column handled first. Its flag then
        // stays set, so later columns and grabRectOfNextItemInSection pass over it.
        if (e.addedToGrid() || !intersects(e.rect(), column))
            continue;
        e.setAddedToGrid(true);
        const QRectF r = e.rect();
        QString eHeader = e.headerString();
        // The canvas offsets are looked for as truncated whole numbers, the form in which
        // generateLineCode, for one, writes them. They are removed from each placed record's rule,
        // also where the fitting below is skipped.
        eHeader.remove(format("left:%dpx;", {int(r.x())}));
        eHeader.remove(format("top:%dpx;", {int(r.y())}));
        // An element that can draw itself for a given column, as a line does, makes its body anew
        // here; the others keep their stored body.
        QString eBody = e.bodyInColumn() ? e.bodyInColumn()(column) : e.bodyString();
        // Only a record with none of these three settings has its own rule fitted. For a part of a
        // table the table's rule is fitted instead, further down, and put before the part's own
        // rule.
        if (!e.noMarginAddOnFlag() && e.responsiveResizeFlag() == 0 && !e.partOfTableFlag()) {
            fitIntoColumn(eHeader, r, column, records);
            // With inline styles the class rules are not handed on, so the declarations in the
            // body itself must be fitted. The box of a line carries its zero margins in the style
            // attribute for this.
            if (inlineStyleCode)
                fitIntoColumn(eBody, r, column, records);
        }
        if (e.partOfTableFlag()) {
            QString tableHeader = e.tableHeaderString();
            fitIntoColumn(tableHeader, r, column, records);
            e.setTableHeaderString(tableHeader);
            eHeader = format("%@\n%@", {tableHeader, eHeader});
        }
        // The fitted code goes back into the record, so the caller's list holds the changed header
        // and body afterwards.
        e.setHeaderString(eHeader);
        e.setBodyString(eBody);

        body += QLatin1Char('\n') + e.bodyString();
        header += QLatin1Char('\n') + e.headerString();
        appendOnce(section.formResponse, e.formResponseBody());
        appendOnce(section.formMessage, e.formMessageBody());
        if (!e.javaScriptString().isEmpty())
            section.script += QLatin1Char('\n') + e.javaScriptString();
    }
    return {body, header};
}

QString columnOpening(const myTextView& column, int s, int i)
{
    if (!DataCentre::profile().inlineStyleCode)
        return format(
            "<div class=\"section%d_column section%d_%d col-xs-%d col-sm-%d col-md-%d col-lg-%d\">\n",
            {s, s, i, column.xsGridColumns(), column.smallGridColumns(), column.mediumGridColumns(),
             column.largeGridColumns()});
    // The share of the twelve grid columns as a whole percentage, cut off: 6 gives 50, and 4 gives
    // 33, so three such columns add up to 99. The table form has one fixed width and uses the
    // medium count alone.
    const int width = int(column.mediumGridColumns() / 12.0 * 100.0);
    const QString color = CodeText::safeColor(column.backgroundHexColorString(), QString());
    const QString colorDeclaration = color.isEmpty() || color == DataCentre::kClearColorString
                                         ? QStringLiteral("")
                                         : format("background-color:#%@;", {color});
    // An alignment other than 1 or 2 writes no declaration and leaves the cell to the reader's
    // default.
    QString vertical = QStringLiteral("");
    if (column.verticalAlignment() == 1)
        vertical = QStringLiteral("vertical-align:middle;");
    else if (column.verticalAlignment() == 2)
        vertical = QStringLiteral("vertical-align:bottom;");
    return format("<td style=\"width:%d%%;%@%@\" class=\"columnContainer\">\n",
                  {width, colorDeclaration, vertical});
}

// The parts of a section's look, worked out once for its class rule and its table opening. The
// table opening takes only `box` and `folder` from here; `folder` is filled only when the section
// has a background picture.
struct SectionLook {
    QString box;
    QString background;
    QString minHeight;
    QString visibility;
    QString folder;
};

SectionLook lookOf(const SKTTable& section, const PageCodeContext& page)
{
    SectionLook look;
    look.box = boxModel(section);
    look.minHeight = QStringLiteral("");
    look.background = QStringLiteral("");
    const std::shared_ptr<TransformView> picture = section.tableBackgroundImage();
    if (picture) {
        // A CSS background adds no height to its element, so the section keeps at least its canvas
        // height to show the picture even when its content is shorter.
        look.minHeight = format("min-height:%fpx;", {section.bounds().height()});
        // A selectable picture is read from the page's own image folder, any other from the base
        // template's.
        look.folder = picture->selectable() ? page.pageName : QString(DataCentre::kBaseTemplateName);
        const QString source = CodeText::safeUrlPath(look.folder + QLatin1Char('/') + picture->imageName() +
                                                     QLatin1Char('.') + picture->imageType());
        look.background = format("background: url(%@) no-repeat center top;\n-webkit-background-size: "
                                 "cover;\n-moz-background-size: cover;\n-o-background-size: "
                                 "cover;\nbackground-size: cover;\n",
                                 {source});
    }
    look.visibility =
        section.initialLaunchStateFlag() == 1 ? QStringLiteral("display:none;") : QStringLiteral("");
    return look;
}

QString tableOpening(const SKTTable& section, const SectionLook& look)
{
    // The section's paddings hold only in a table whose borders are separate: a page that loads Bootstrap
    // (the preview, the exported page) would collapse them and widen the columns past the canvas's cells.
    const QString style =
        CodeText::singleQuotedAttribute(look.box + QStringLiteral("border-collapse:separate;"));
    // The picture is asked for first: a section with both a picture and a colour gets the
    // background attribute and no bgcolor. One with neither gets the style alone.
    const std::shared_ptr<TransformView> picture = section.tableBackgroundImage();
    if (picture) {
        const QString source = CodeText::safeUrlPath(look.folder + QLatin1Char('/') + picture->imageName() +
                                                     QLatin1Char('.') + picture->imageType());
        return format("<table width=\"100%%\" style='%@' background='%@'><tr>", {style, source});
    }
    const QString color =
        CodeText::safeColor(section.backgroundHexColorString(), DataCentre::kClearColorString);
    if (color != DataCentre::kClearColorString)
        return format("<table width=\"100%%\" bgcolor=#%@ style='%@'><tr>", {color, style});
    return format("<table width=\"100%%\" style='%@'><tr>", {style});
}

} // namespace

namespace ResponsiveArrangement {

// Sets the sort key from the rectangle, replacing what the generators stored. The value is
// truncated, so records at 120.2 and 120.9 have equal keys.
void populateSourceCodeArrayOriginY(CodeWidgetHelperList& records)
{
    for (CodeWidgetHelper& record : records)
        record.setOriginY(int(record.rect().y()));
}

// Comparing neighbours is enough, since columns that each equal the one before are all equal. The
// strings themselves are compared, so one colour in two spellings counts as different. A section
// with fewer than two columns answers false.
bool doColumnsHaveDifferentBackgroundColors(const SKTTable& section)
{
    const myTextViewList columns = section.cellHelperArray();
    for (qsizetype i = 1; i < columns.size(); ++i) {
        if (columns.at(i)->backgroundHexColorString() != columns.at(i - 1)->backgroundHexColorString())
            return true;
    }
    return false;
}

// Only a strictly smaller y rules an item out, so items side by side at the same height are all
// top-most. Records already placed count as well, which keeps the answer the same however far the
// placing has got.
bool isThisTheTopMostItemInSection(const QRectF& item, const QRectF& column,
                                   const CodeWidgetHelperList& records)
{
    for (const CodeWidgetHelper& record : records) {
        if (intersects(record.rect(), column) && record.rect().y() < item.y())
            return false;
    }
    return true;
}

// Top edges decide here, not bottom edges: of an item from 100 to 400 and one from 200 to 250, the
// second is the bottom-most.
bool isThisTheBottomMostItemInSection(const QRectF& item, const QRectF& column,
                                      const CodeWidgetHelperList& records)
{
    for (const CodeWidgetHelper& record : records) {
        if (intersects(record.rect(), column) && record.rect().y() > item.y())
            return false;
    }
    return true;
}

// Takes the first match, so the records must already be sorted from top to bottom. Items at the
// same y are not a next item. The null rectangle means that none is left, and fitIntoColumn then
// writes no gap.
QRectF grabRectOfNextItemInSection(const QRectF& item, const QRectF& column,
                                   const CodeWidgetHelperList& records)
{
    for (const CodeWidgetHelper& record : records) {
        if (intersects(record.rect(), column) && !record.addedToGrid() && record.rect().y() > item.y())
            return record.rect();
    }
    return QRectF();
}

CodeWidgetHelper arrangeResponsiveElements(const SKTTable& section, CodeWidgetHelperList& records,
                                           const PageCodeContext& page)
{
    const bool inlineStyleCode = DataCentre::profile().inlineStyleCode;
    populateSourceCodeArrayOriginY(records);
    // Sorting has to come before the placing: bodies are appended in list order, and the search
    // for the next item stops at its first match.
    records = DataCentre::sortArray(records, QStringLiteral("originY"), true);

    // The layer number keeps the class names of sections apart: the graphic at index 2 of 5 has
    // layer 3, which gives "section3" for the row and "section3_0" for its first column.
    const int s = page.layerOf(&section);
    const SectionLook look = lookOf(section, page);
    Gathered gathered;
    QString header;
    // With differing column colours the section's rule leaves out its own background colour and
    // the columns' rules alone set theirs.
    if (doColumnsHaveDifferentBackgroundColors(section)) {
        header = format(".section%d{\n%@\n%@\n%@\n%@\n}\n",
                        {s, look.box, look.background, look.minHeight, look.visibility});
        // Floated Bootstrap columns are as high as their content, so the script gives them all the
        // height of the tallest: 120 and 300 both become 300, and the colours end level. The cells
        // of a table row share one height anyway.
        if (!inlineStyleCode)
            gathered.script = format(
                "<script>\n$( document ).ready(function() {\nvar heights = $(\".section%d_column\").map("
                "function() {\nreturn $(this).height();\n}).get(),\nmaxHeight = Math.max.apply(null, "
                "heights);\n$(\".section%d_column\").height(maxHeight);\n});\n</script>\n",
                {s, s});
    } else {
        header = format(".section%d{\n%@\nbackground-color:%@;\n%@\n%@\n%@\n}\n",
                        {s, look.box, ruleColor(section.backgroundHexColorString()), look.background,
                         look.minHeight, look.visibility});
    }

    const QString id = CodeText::safeIdentifier(section.sectionIDString());
    const QString identifier = id.isEmpty() ? QStringLiteral("") : format(" id=\"%@\"", {id});
    const QString opening =
        inlineStyleCode
            ? tableOpening(section, look)
            : format("<div class=\"container-fluid\">\n<div class=\"row section%d\"%@>", {s, identifier});

    const bool isTemplate = section.gridType() == kSectionTemplate;
    const QString closing = inlineStyleCode ? QStringLiteral("\n</td>") : QStringLiteral("\n</div>");
    QString columns = QStringLiteral("");
    const myTextViewList cells = section.cellHelperArray();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const myTextView& column = *cells.at(i);
        // Bootstrap pads its columns left and right; the zero paddings give the content the full
        // column width, as on the canvas.
        const QString rule = format(".section%d_%d{\nbackground-color:%@;height:100%%;\npadding-right:0px;\n"
                                    "padding-left:0px;\n}\n",
                                    {s, int(i), ruleColor(column.backgroundHexColorString())});
        // In a template section the two markers enclose the first column alone, from before its
        // opening tag to after its closing one.
        const bool marked = isTemplate && i == 0;
        QString columnOpen = columnOpening(column, s, int(i));
        if (marked)
            columnOpen = format("%@\n%@", {kTableStart, columnOpen});
        // Runs once for each column, in column order, because it changes the records and adds
        // their scripts and form texts to `gathered`.
        const auto [placedBody, placedHeader] = placeRecords(columnRectOf(column), records, gathered);
        const QString columnBody = columnOpen + placedBody;
        if (marked)
            columns = format("%@\n%@%@\n%@\n", {columns, columnBody, closing, kTableEnd});
        else
            columns = format("%@\n%@%@", {columns, columnBody, closing});
        header = format("%@\n%@\n%@\n", {header, placedHeader, rule});
    }

    CodeWidgetHelper result;
    // The class rules are built in both forms but handed on only with the Bootstrap one; the table
    // form has its styles in the tags.
    if (inlineStyleCode) {
        result.setBodyString(format("%@\n%@\n%@\n", {opening, columns, "</tr></table>\n"}));
        result.setHeaderString(QStringLiteral(""));
    } else {
        // The two closing tags belong to the row and the container that `opening` began; each
        // column has closed itself.
        result.setBodyString(format("%@\n%@\n%@\n</div>", {opening, columns, "</div>\n"}));
        result.setHeaderString(header);
    }
    result.setJavaScriptString(gathered.script);
    // The finished section is a record like those it was built from, with its canvas top as the
    // sort key.
    result.setOriginY(int(section.bounds().y()));
    result.setFormResponseBody(gathered.formResponse);
    result.setFormMessageBody(gathered.formMessage);
    return result;
}

} // namespace ResponsiveArrangement
