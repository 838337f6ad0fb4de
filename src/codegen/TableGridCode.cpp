/*
 * Turns one table into an HTML table inside a numbered division, together with the CSS and script
 * of what its cells show. Unset units are filled in first, since the box declarations are built
 * from them; then the spots are walked row by row, and each is handed to the image or the snippet
 * generator or left empty. Body, header and script text are gathered in running strings that end
 * up in a single record. The walk also changes the cell pictures and text cells themselves, just
 * before their code is written.
 */
#include "codegen/TableGridCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/GenerationPreparation.h"
#include "codegen/ImageElementCode.h"
#include "codegen/PageCodeContext.h"
#include "codegen/SnippetCode.h"
#include "model/SKTTable.h"
#include "profile/DataCentre.h"

using CodeTemplate::format;

namespace {

// The paddings and margins of the table's division, each with its own unit.
QString boxDeclaration(const SKTTable& t)
{
    using CodeText::safeRuleText;
    QString box = format(
        "padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;"
        "margin-top:%d%@;margin-bottom:%d%@;margin-left:%d%@;margin-right:%d%@;",
        {t.topPadding(), safeRuleText(t.topPaddingType()), t.bottomPadding(),
         safeRuleText(t.bottomPaddingType()), t.leftPadding(), safeRuleText(t.leftPaddingType()),
         t.rightPadding(), safeRuleText(t.rightPaddingType()), t.topMargin(), safeRuleText(t.topMarginType()),
         t.bottomMargin(), safeRuleText(t.bottomMarginType()), t.leftMargin(),
         safeRuleText(t.leftMarginType()), t.rightMargin(), safeRuleText(t.rightMarginType())});
    // The unit word "pixel" is no CSS unit, so a top padding of 5 in "pixel" ends as
    // padding-top:5px. The replacement can run over the whole string because no property name
    // contains that word.
    return box.replace(QStringLiteral("pixel"), QStringLiteral("px"));
}

// The cell's share of the table's content width in whole percent, cut rather than rounded.
int widthPercentage(int cellWidth, const SKTTable& t)
{
    // Both widths are cast first, as an integer division would give 0 for a cell narrower than the
    // table. A cell of 100 in a content width of 300 gives 33, so three of them add up to 99.
    const float share = float(cellWidth) / float(t.contentRect().width());
    return int(share * 100.0f);
}

// What a spot without a cell or picture contributes: nothing.
CodeWidgetHelper emptyCell()
{
    CodeWidgetHelper code;
    code.setBodyString(QStringLiteral(""));
    code.setHeaderString(QStringLiteral(""));
    code.setJavaScriptString(QStringLiteral(""));
    return code;
}

} // namespace

CodeWidgetHelper TableGridCode::generateTableCode(SKTTable& table, bool responsiveOutput,
                                                  const PageCodeContext& page)
{
    const int n = page.layerOf(&table);
    // Must come before boxDeclaration, which reads the units this call fills in.
    SKTTable& t = GenerationPreparation::populateTextViewMarginType(table);
    const QString box = boxDeclaration(t);
    const QString tableRule = format(".tableGrid%d{%@}", {n, box});

    QString header = format(".tableGrid%d td{padding:%dpx;}", {n, t.padding()});
    QString script = QStringLiteral("");
    QString tableText = DataCentre::profile().inlineStyleCode
                            ? format("<div class=tableGrid%d style='%@'>\n<table width=100%%>\n", {n, box})
                            : format("<div class=tableGrid%d>\n<table width=100%%>\n", {n});

    const myTextViewList cells = t.cellHelperArray();
    for (int row = 0; row < t.numOfRows(); ++row) {
        QString rowText = QStringLiteral("<tr>\n");
        for (int column = 0; column < t.numOfColumns(); ++column) {
            // A spot without a cell still gets its td, so that later cells keep their column.
            const std::shared_ptr<myTextView> cell = t.grabSelectedTableCellHelper(row, column);
            const int percentage = widthPercentage(cell ? cell->width() : 0, t);
            CodeWidgetHelper code = emptyCell();
            // A picture wins over the cell's text; the cell then gives only the width.
            if (const std::shared_ptr<TransformView> picture = t.grabSelectedImageAtSpot(row, column)) {
                // A cell's picture is shown as it is: opaque, never as a pop-up.
                picture->setOpacity(1.0f);
                picture->setImageEnlargeFlag(0);
                code = ImageElementCode::generateImageCode(*picture, responsiveOutput, page);
            } else if (cell) {
                cell->setOpacity(float(t.opacity()));
                cell->setAlphaValue(t.opacity());
                code = SnippetCode::generateSnippetCode(*cell, t, cells, page);
            }
            // Only cells with a script of their own add to the table's: a plain table has none.
            if (!code.javaScriptString().isEmpty())
                script = format("%@\n%@", {script, code.javaScriptString()});
            header = format("%@\n%@", {header, code.headerString()});
            rowText = format("%@<td width=\"%d%%\">\n%@\n</td>", {rowText, percentage, code.bodyString()});
        }
        rowText = format("%@\n</tr>", {rowText});
        tableText = format("%@\n%@", {tableText, rowText});
    }

    CodeWidgetHelper record;
    record.setJavaScriptString(script);
    record.setBodyString(format("%@\n</table>\n</div>", {tableText}));
    record.setHeaderString(header);
    // The division's own rule travels apart from the header, which holds the td padding and the
    // rules of the cells.
    record.setTableHeaderString(tableRule);
    const QRectF b = t.bounds();
    record.setRect(b.x(), b.y(), b.width(), b.height());
    record.setOriginY(int(b.y()));
    record.setPartOfTableFlag(true);
    return record;
}
