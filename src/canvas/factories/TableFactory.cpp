/*
 * Builds several kinds of table and inserts each at index 0 of the canvas's graphics. Every path
 * makes a list of cell records, wraps it in a dictionary from TableProperties::plainTable, in some
 * cases changes a few keys, and turns it into a table with newTable. The default and span tables
 * read the responsive setting, let the section layout adjust their frame and go in through
 * insertInSection; the strips and the two-column table have fixed sizes and are inserted directly.
 * The cells' row and column spots must agree with the counts handed to plainTable.
 */
#include "canvas/tables/CanvasTables.h"

#include "canvas/factories/StandardCell.h"
#include "canvas/factories/TableProperties.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/sections/SectionLayout.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QTextDocument>

#include <algorithm>
#include <numeric>

// The tables of the object library: the default table, one-row tables whose columns share the page width
// by their spans, the tear-off strips and the table of a free and a fixed column.

namespace {

const QString kCellFontFamily = QStringLiteral("Helvetica Neue");
// A placeholder contact line of the tear-off strips.
const QString kStripText = QStringLiteral("Jane Doe      123-456-7890");
constexpr int kResponsiveWidthLimit = 1000;
constexpr int kStripRows = 12;

QPointF truncatedPoint(const QPointF& point)
{
    return QPointF(int(point.x()), int(point.y()));
}

// Puts Helvetica Neue at `fontSize` pixels on top of whatever createNewTableCell starts the cell
// with. Width and height are stored as passed; the strips pass 0 for both.
std::shared_ptr<myTextView> sizedCell(int row, int column, int width, int height, int fontSize)
{
    auto cell = CanvasTables::createNewTableCell();
    cell->setRowSpot(row);
    cell->setColumnSpot(column);
    cell->setWidth(width);
    cell->setHeight(height);
    TableProperties::setCellFont(*cell, kCellFontFamily, fontSize);
    return cell;
}

// A tear-off strip: twelve contact lines one under the other, dashed apart, in the colours given.
GraphicPropertyDictionary stripProperties(const QPointF& point, const QString& text,
                                          const QString& background)
{
    myTextViewList cells;
    for (int row = 0; row < kStripRows; ++row) {
        auto cell = sizedCell(row, 0, 0, 0, 28);
        cell->textStorage()->setPlainText(kStripText);
        cell->setTextColorString(text);
        cell->setTextHexColorString(text);
        cell->setColorString(background);
        // A clear background is written as the cell colour only; backgroundHexColorString then
        // stays as the new cell has it and receives nothing but real digits such as 555555.
        if (background != QLatin1String(DataCentre::kClearColorString))
            cell->setBackgroundHexColorString(background);
        cell->textView()->setBorderLine(QStringLiteral("dashed"));
        cell->setTextAlignment(QStringLiteral("center"));
        cell->textView()->setAlignment(Qt::AlignHCenter);
        cell->setVerticalAlignment(1);
        cells << cell;
    }
    // One column by kStripRows rows, matching the cells built above. The 28 added to the
    // properties below repeats the pixel size given to each cell, so change the two together.
    GraphicPropertyDictionary properties = TableProperties::plainTable(
        QRectF(truncatedPoint(point), QSizeF(300, 1000)), 1, kStripRows, 0, cells);
    properties.insert(QStringLiteral("fontSize"), QStringLiteral("28"));
    properties.insert(QStringLiteral("fontFamily"), kCellFontFamily);
    return properties;
}

// On a responsive page the table joins the section cell under its corner; outside every section it stays
// as it is. Either way it goes in front of the other graphics.
void insertInSection(CanvasContext& canvas, const std::shared_ptr<SKTGraphic>& table, bool responsive)
{
    std::shared_ptr<SKTGraphic> placed = table;
    if (responsive) {
        // The corner is read back from the finished table, so the table must have been initialised
        // with its bounds before this call.
        if (std::shared_ptr<SKTGraphic> inSection =
                canvas.sectionLayout().applySection(table, table->bounds().topLeft()))
            placed = inSection;
    }
    canvas.mutableGraphics().insertGraphics({placed}, {0});
}

} // namespace

void CanvasTables::addTable()
{
    addTable_drag(truncatedPoint(m_canvas.calculateOriginPoint()));
}

void CanvasTables::addTable_drag(const QPointF& point)
{
    const bool responsive = DataCentre::profile().responsiveDesign;
    // Four cells of 200 fill the fixed width of 800. On a responsive page the 1000 x 100 rectangle
    // is only a proposal, and the returned one is used.
    const QRectF bounds =
        responsive ? m_canvas.sectionLayout().grabSectionRect(point, QRectF(point, QSizeF(1000, 100)))
                   : QRectF(truncatedPoint(point), QSizeF(800, 100));
    myTextViewList cells;
    for (int column = 0; column < 4; ++column)
        cells << sizedCell(0, column, 200, 100, 25);
    GraphicPropertyDictionary properties = TableProperties::plainTable(bounds, 4, 1, 5, cells);
    properties.insert(QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList()));
    insertInSection(m_canvas, TableProperties::newTable(properties), responsive);
}

// Divides one row among the first `count` spans in proportion to their numbers. The frame is
// settled first, because the cell widths are computed from its width.
void CanvasTables::addTable_Responsive(const QStringList& spans, int count, const QPointF& point)
{
    const bool responsive = DataCentre::profile().responsiveDesign;
    // A page without a fixed size of its own is as wide as the canvas.
    int pageWidth = m_canvas.boundDocument() ? m_canvas.boundDocument()->docSpecificPageWidth() : 0;
    if (pageWidth < 1)
        pageWidth = int(m_canvas.canvasSize().width());
    // Wide pages are capped: a page of 1200 gives a table of 1000, while one of 800 gives 800.
    QRectF bounds(point, QSizeF(std::min(pageWidth, kResponsiveWidthLimit), 100));
    if (responsive) {
        bounds = m_canvas.sectionLayout().grabSectionRect(point, bounds);
        // Runs with the adjusted frame and before the insertion, so the new table is not yet among
        // the canvas's graphics.
        m_canvas.shiftObjectsInSection(point, bounds);
    }
    // Keeps the index inside `spans`: a count of 6 with four spans gives four columns, and a
    // negative count gives none.
    const int columns = std::clamp(count, 0, int(spans.size()));
    const int spanSum =
        std::accumulate(spans.cbegin(), spans.cbegin() + columns, 0,
                        [](int sum, const QString& span) { return sum + Format::intValue(span); });
    // The width of one span unit: a table of 800 with spans 1, 2, 1 has a unit of 200 and cells of
    // 200, 400 and 200. When the spans add up to 0 the guard avoids a division by zero and the
    // unit is 0.
    const float unit = spanSum > 0 ? float(bounds.width() / spanSum) : 0.0f;
    myTextViewList cells;
    for (int column = 0; column < columns; ++column) {
        // Fractions are dropped cell by cell, so the cells can add up to slightly less than the
        // table: 1000 over three equal spans gives 333 each, 999 in all.
        auto cell = sizedCell(0, column, int(float(Format::intValue(spans.at(column))) * unit), 100, 28);
        cell->textView()->setBorderLine(responsive ? QStringLiteral("none") : QStringLiteral("solid"));
        cell->setVerticalAlignment(1);
        cells << cell;
    }
    if (!responsive)
        bounds = QRectF(truncatedPoint(point), QSizeF(int(bounds.width()), 100));

    GraphicPropertyDictionary properties = TableProperties::plainTable(bounds, columns, 1, 0, cells);
    properties.insert(QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList()));
    // Replaces the solid border that plainTable put in, and matches the line style given to the
    // cells above.
    properties.insert(QStringLiteral("borderStyle"),
                      responsive ? QStringLiteral("none") : QStringLiteral("solid"));
    properties.insert(QStringLiteral("borderWidth"), QStringLiteral("15"));
    for (const char* side : {"top", "bottom", "left", "right"}) {
        properties.insert(QLatin1String(side) + QStringLiteral("PaddingType"), QStringLiteral("pixel"));
        properties.insert(QLatin1String(side) + QStringLiteral("MarginType"), QStringLiteral("pixel"));
    }
    insertInSection(m_canvas, TableProperties::newTable(properties), responsive);
}

void CanvasTables::addTable_Strip(const QPointF& point)
{
    m_canvas.mutableGraphics().insertGraphics(
        {TableProperties::newTable(
            stripProperties(point, QStringLiteral("4f4c4c"), QString(DataCentre::kClearColorString)))},
        {0});
}

void CanvasTables::addTable_Strip2(const QPointF& point)
{
    m_canvas.mutableGraphics().insertGraphics(
        {TableProperties::newTable(
            stripProperties(point, QStringLiteral("FFFFFF"), QStringLiteral("555555")))},
        {0});
}

void CanvasTables::addTable_multiColumnWidth_drag(const QPointF& point)
{
    myTextViewList cells;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto cell = std::make_shared<myTextView>();
            auto text = std::make_shared<QTextDocument>();
            text->setPlainText(QStringLiteral("abc"));
            cell->setTextStorage(text);
            cell->setRowSpot(row);
            cell->setColumnSpot(column);
            applyPlainCellStyle(*cell);
            TableProperties::setCellFont(*cell, kCellFontFamily, 25);
            // Only the second column is flagged as fixed, at 100; the first carries 300 without
            // the flag.
            cell->setWidth(column == 0 ? 300 : 100);
            cell->setFixedWidthFlag(column == 1 ? 1 : 0);
            cell->setHeight(50);
            cell->setBorderWidth(1);
            cell->setBorderHexColorString(QStringLiteral("000000"));
            cell->setVerticalAlignment(1);
            cells << cell;
        }
    }
    // The frame equals the cells plus gaps of 5 around and between them: 300 + 100 + 3 x 5 = 415
    // wide and 5 x 50 + 6 x 5 = 280 high. A changed cell size, count or padding needs new numbers
    // here.
    m_canvas.mutableGraphics().insertGraphics(
        {TableProperties::newTable(
            TableProperties::plainTable(QRectF(truncatedPoint(point), QSizeF(415, 280)), 2, 5, 5, cells))},
        {0});
}
