/*
 * Keeps a table as flat lists of cell and picture records that carry their own row and column, and
 * works out positions, sizes and hits from them. The cell in row 0 sets a column's width and the
 * cell in column 0 a row's height; alignCells copies these to the other cells. Setting the bounds
 * first resizes the cells that are not fixed, then hands the resulting rectangle to the base.
 * Percent paddings depend on the table's size, so their point values are stored again each time
 * that size is settled further.
 */
#include "model/SKTTable.h"

#include "model/GraphicPropertyTable.h"
#include "model/drawing/BorderStroke.h"
#include "model/geometry/BoxModel.h"
#include "model/sections/SectionLayout.h"
#include "model/text/SharedTextLayout.h"
#include "profile/DataCentre.h"

#include <QTextDocument>

#include <algorithm>

using namespace GraphicProperties;

namespace {

const QString kCellArrayKey = QStringLiteral("cellArray");
const QString kTableImageArrayKey = QStringLiteral("imageArray");
const QString kBackgroundArrayKey = QStringLiteral("tableBackgroundArray");
const QString kPlainTable = QStringLiteral("table");

// A cell at least this wide gives up its share when the table narrows; a narrower one keeps its width.
constexpr int kShrinkableWidth = 21;
// Nothing is ever narrower or lower than this, however far the table is narrowed.
constexpr int kSmallestExtent = 1;

template <class Record>
std::shared_ptr<Record> recordAt(const QList<std::shared_ptr<Record>>& records, int row, int column)
{
    // The list is in no required order, so it is searched from the start; empty entries are
    // skipped, and of two records at one spot the first is found.
    for (const std::shared_ptr<Record>& record : records) {
        if (record && record->rowSpot() == row && record->columnSpot() == column)
            return record;
    }
    return nullptr;
}

// A total that counts side paddings given in percent of the extent it gives is worked out again at that
// extent until the two agree. It grows slower than the extent while the percentages stay below the whole,
// so a few rounds find it; past that the last total stands.
constexpr int kFittingRounds = 64;

template <class Total> int fittedTotal(int total, const Total& totalAt)
{
    // If totalAt gives 200 plus a fifth of its argument, cut to a whole number, a start of 200
    // goes to 240, 248 and 249, and 249 gives itself. The calls may have side effects:
    // resizedBounds stores the paddings for each extent tried.
    for (int round = 0; round < kFittingRounds; ++round) {
        const int next = totalAt(total);
        if (next == total)
            break;
        total = next;
    }
    return total;
}

// One cell's share of a change of the table's extent.
int resizedExtent(int extent, int share)
{
    // Growing applies to a cell of any extent, shrinking only from 21 up. A share of -5 leaves 20
    // at 20 and takes 25 to 20, and a share of -30 takes 25 down to 1, not below.
    if (share > 0)
        return extent + share;
    if (share < 0 && extent >= kShrinkableWidth)
        return std::max(kSmallestExtent, extent + share);
    return extent;
}

} // namespace

QString SKTTable::className() const
{
    return QStringLiteral("SKTTable");
}

std::shared_ptr<SKTGraphic> SKTTable::newGraphicOfSameKind() const
{
    return std::make_shared<SKTTable>();
}

// The records travel in the dictionary only from the page loader and the canvas's factories: a table that
// goes through the pasteboard keeps its grid type and counts and arrives without cells.
const GraphicPropertyTable& SKTTable::propertyTable() const
{
    using T = SKTTable;
    using namespace PropertyRows;
    static const GraphicPropertyTable table = [] {
        GraphicPropertyTable t = basePropertyTable();
        t.redraw(Redraw::Contents, {"borderStyle", "borderWidth", "borderHexColorString", "topPadding",
                                    "bottomPadding", "leftPadding", "rightPadding"});
        t << integer<T>("numOfColumns", &T::numOfColumns, &T::setNumOfColumns, 0).redrawing(Redraw::Contents)
          << integer<T>("numOfRows", &T::numOfRows, &T::setNumOfRows, 0).redrawing(Redraw::Contents)
          << integer<T>("padding", &T::padding, &T::setPadding, 0, Write::Never).redrawing(Redraw::Contents)
          << text<T>("gridType", &T::gridType, &T::setGridType, kPlainTable, Write::UnlessNone)
          << custom<T>("tableBackgroundArray",
                       [](T& g, const QVariant* v) {
                           const TransformViewList backgrounds =
                               v ? v->value<TransformViewList>() : TransformViewList();
                           // The first background also becomes the single background image; an
                           // empty list clears it.
                           g.setTableBackgroundArray(backgrounds);
                           g.setTableBackgroundImage(backgrounds.isEmpty() ? nullptr : backgrounds.first());
                       },
                       {})
                 .accessedBy(&T::tableBackgroundArray, &T::setTableBackgroundArray)
          << custom<T>("cellArray",
                       [](T& g, const QVariant* v) {
                           g.setCellHelperArray(v ? v->value<myTextViewList>() : myTextViewList());
                       },
                       {})
                 .accessedBy(&T::cellHelperArray, &T::setCellHelperArray)
          << custom<T>("imageArray",
                       [](T& g, const QVariant* v) {
                           g.setImageArray(v ? v->value<TransformViewList>() : TransformViewList());
                       },
                       {})
                 .accessedBy(&T::imageArray, &T::setImageArray)
                 .redrawing(Redraw::Contents);
        return t;
    }();
    return table;
}

bool SKTTable::initWithProperties(const GraphicPropertyDictionary& properties)
{
    if (!SKTGraphic::initWithProperties(properties))
        return false;
    // The cells have arrived through the property table by now. The style comes from the first
    // cell in the list, whatever its row and column.
    if (!m_cellHelperArray.isEmpty() && m_cellHelperArray.first())
        takeStyleOfCell(*m_cellHelperArray.first());
    return true;
}

void SKTTable::setGridType(QString gridType)
{
    storeValue(m_gridType, std::move(gridType), QStringLiteral("gridType"));
}

void SKTTable::setCellHelperArray(const myTextViewList& cells)
{
    storeValue(m_cellHelperArray, cells, kCellArrayKey);
}

void SKTTable::setImageArray(const TransformViewList& images)
{
    storeValue(m_imageArray, images, kTableImageArrayKey);
}

void SKTTable::setTableBackgroundArray(const TransformViewList& backgrounds)
{
    storeValue(m_tableBackgroundArray, backgrounds, kBackgroundArrayKey);
}

void SKTTable::setTableBackgroundImage(std::shared_ptr<TransformView> image)
{
    storeValue(m_tableBackgroundImage, std::move(image), QStringLiteral("tableBackgroundImage"));
}

void SKTTable::setSelectedTextStorage(std::shared_ptr<QTextDocument> storage)
{
    storeValue(m_selectedTextStorage, std::move(storage), QStringLiteral("selectedTextStorage"));
}

// ---- Cells and pictures by spot

std::shared_ptr<myTextView> SKTTable::grabSelectedTableCellHelper(int row, int column) const
{
    return recordAt(m_cellHelperArray, row, column);
}

std::shared_ptr<TransformView> SKTTable::grabSelectedImageAtSpot(int row, int column) const
{
    return recordAt(m_imageArray, row, column);
}

std::shared_ptr<myTextView> SKTTable::grabFirstCellAtColumn(int column) const
{
    return grabSelectedTableCellHelper(0, column);
}

std::shared_ptr<myTextView> SKTTable::grabFirstCellAtRow(int row) const
{
    return grabSelectedTableCellHelper(row, 0);
}

int SKTTable::grabColumnWidth(int column) const
{
    const std::shared_ptr<myTextView> cell = grabFirstCellAtColumn(column);
    // A column without a cell in row 0 counts as 0 wide, even if it has cells further down.
    return cell ? cell->width() : 0;
}

int SKTTable::grabRowHeight(int row) const
{
    const std::shared_ptr<myTextView> cell = grabFirstCellAtRow(row);
    return cell ? cell->height() : 0;
}

QRect SKTTable::grabSelectedCellRect(int row, int column) const
{
    // With content starting at x 10, a gap of 3 and columns 50 and 60 wide, column 2 starts at 10
    // + 53 + 63 = 126. Only the columns and rows before the cell are added up.
    const int gap = padding() + countedBorderWidth();
    const QRectF content = contentRect();
    int x = int(content.x());
    for (int k = 0; k < column; ++k)
        x += grabColumnWidth(k) + gap;
    int y = int(content.y());
    for (int k = 0; k < row; ++k)
        y += grabRowHeight(k) + gap;
    const std::shared_ptr<myTextView> cell = grabSelectedTableCellHelper(row, column);
    // A spot without a cell still gives its position, with an empty size.
    return cell ? QRect(x, y, cell->width(), cell->height()) : QRect(x, y, 0, 0);
}

std::optional<SKTTable::CellSpot> SKTTable::spotAt(double x, double y) const
{
    const int px = int(x);
    const int py = int(y);
    for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
        if (!cell)
            continue;
        // The rectangle is worked out from the spot for every cell tried, so a hit follows the
        // current widths and heights. A point in the gap between two cells belongs to neither.
        const QRect r = grabSelectedCellRect(cell->rowSpot(), cell->columnSpot());
        // The edges at the smaller x and y belong to the cell, those at the larger do not.
        if (px >= r.x() && px < r.x() + r.width() && py >= r.y() && py < r.y() + r.height())
            return CellSpot{cell->rowSpot(), cell->columnSpot()};
    }
    return std::nullopt;
}

int SKTTable::grabRowSpot(double x, double y) const
{
    const std::optional<CellSpot> spot = spotAt(x, y);
    // A point on no cell gives kNoNumber, so callers have to test for it before using the row.
    return spot ? spot->row : kNoNumber;
}

int SKTTable::grabColumnSpot(double x, double y) const
{
    const std::optional<CellSpot> spot = spotAt(x, y);
    return spot ? spot->column : kNoNumber;
}

QRect SKTTable::grabCurrentCellRect(double x, double y) const
{
    return grabSelectedCellRect(grabRowSpot(x, y), grabColumnSpot(x, y));
}

std::shared_ptr<myTextView> SKTTable::grabCurrentTableCellHelper() const
{
    const QPointF touch = getLastTouchPoint();
    // Null comes back when the last touch was not on a cell, and grabCurrentTextStorage and
    // naturalSize both rely on that.
    const std::optional<CellSpot> spot = spotAt(touch.x(), touch.y());
    return spot ? grabSelectedTableCellHelper(spot->row, spot->column) : nullptr;
}

std::shared_ptr<QTextDocument> SKTTable::grabCurrentTextStorage() const
{
    const std::shared_ptr<myTextView> cell = grabCurrentTableCellHelper();
    return cell ? cell->textStorage() : nullptr;
}

QPoint SKTTable::grabNextSpot(int row, int column) const
{
    // The result holds the row in x and the column in y. Spots run in reading order, and the last
    // one is not held back: in a table of 2 rows and 3 columns, (1, 2) is followed by (2, 0),
    // which lies past the end.
    if (column < numOfColumns() - 1)
        return {row, column + 1};
    return {row + 1, 0};
}

int SKTTable::grabMaxNumToAdd(const QPointF& point) const
{
    const std::optional<CellSpot> spot = spotAt(point.x(), point.y());
    if (!spot)
        return 0;
    // The touched cell counts as well: with 3 rows and 4 columns, the spot (1, 2) gives 12 - 6 =
    // 6.
    return numOfRows() * numOfColumns() - (spot->row * numOfColumns() + spot->column);
}

void SKTTable::addIntoImageArray(const std::shared_ptr<TransformView>& picture)
{
    if (!picture)
        return;
    // One picture is kept per spot, so the one already there makes way for the new one.
    if (const std::shared_ptr<TransformView> old =
            grabSelectedImageAtSpot(picture->rowSpot(), picture->columnSpot()))
        m_imageArray.removeOne(old);
    // A picture without a row or a column is not added, since it could not be found by spot.
    if (picture->rowSpot() != kNoNumber && picture->columnSpot() != kNoNumber)
        m_imageArray.append(picture);
    // The list was changed in place and not through storeValue, so the change has to be announced
    // by hand.
    didChangeValueForKey(kTableImageArrayKey);
}

QRect SKTTable::grabOverLappingSectionCell(const GraphicList& graphics, const QPointF& point)
{
    return SectionLayout(graphics).grabOverLappingSectionCell(point);
}

// ---- Geometry

int SKTTable::countedBorderWidth() const
{
    // A border width set under an unknown style takes no room.
    return BorderStroke::styleNamed(borderStyle()) ? borderWidth() : 0;
}

int SKTTable::tableTotalCellWidth() const
{
    // There is one gap more than there are columns, as the outer edges have one too: three columns
    // of 50 with padding 2 and border 1 make 4 x 3 + 150 = 162 before the side paddings and
    // margins. Those are read as last stored in points, so a caller trying another size has to
    // store them first.
    float total = float((numOfColumns() + 1) * (padding() + countedBorderWidth()));
    total += leftPaddingInPx();
    total += rightPaddingInPx();
    total += leftMarginInPx();
    total += rightMarginInPx();
    int width = int(total);
    for (int k = 0; k < numOfColumns(); ++k)
        width += grabColumnWidth(k);
    return width;
}

int SKTTable::tableTotalCellHeight() const
{
    // Counted like the width, with one gap more than there are rows and the top and bottom values
    // in points.
    float total = float((numOfRows() + 1) * (padding() + countedBorderWidth()));
    total += topPaddingInPx();
    total += bottomPaddingInPx();
    total += topMarginInPx();
    total += bottomMarginInPx();
    int height = int(total);
    for (int k = 0; k < numOfRows(); ++k)
        height += grabRowHeight(k);
    return height;
}

float SKTTable::averageColumnWidth() const
{
    int sum = 0;
    int existing = 0;
    for (int k = 0; k < numOfColumns(); ++k) {
        if (const std::shared_ptr<myTextView> cell = grabFirstCellAtColumn(k)) {
            sum += cell->width();
            ++existing;
        }
    }
    // Columns without a first cell are left out of the count too: widths of 50 and 70 around a
    // missing one average 60. Without any first cell the result is 0, which avoids dividing by
    // zero.
    return existing == 0 ? 0.0f : float(sum) / float(existing);
}

float SKTTable::averageRowHeight() const
{
    int sum = 0;
    int existing = 0;
    for (int k = 0; k < numOfRows(); ++k) {
        if (const std::shared_ptr<myTextView> cell = grabFirstCellAtRow(k)) {
            sum += cell->height();
            ++existing;
        }
    }
    return existing == 0 ? 0.0f : float(sum) / float(existing);
}

int SKTTable::numOfNonFixedColumns() const
{
    int count = 0;
    for (int k = 0; k < numOfColumns(); ++k) {
        const std::shared_ptr<myTextView> cell = grabFirstCellAtColumn(k);
        // A column without a first cell counts as free to change, so it takes part in dividing up
        // the difference in resizedBounds.
        if (!cell || cell->fixedWidthFlag() == 0)
            ++count;
    }
    return count;
}

int SKTTable::numOfNonFixedRows() const
{
    int count = 0;
    for (int k = 0; k < numOfRows(); ++k) {
        const std::shared_ptr<myTextView> cell = grabFirstCellAtRow(k);
        if (!cell || cell->fixedHeightFlag() == 0)
            ++count;
    }
    return count;
}

void SKTTable::setBounds(const QRectF& bounds)
{
    // The base gets the rectangle after the cells have been fitted, which may differ in size from
    // the one asked for.
    SKTGraphic::setBounds(resizedBounds(bounds));
}

QRectF SKTTable::resizedBounds(const QRectF& bounds)
{
    // Paddings and margins given in percent are of the box the table takes, not of the one it had: laying
    // the table out again at the size it took then moves nothing.
    BoxModel::storePointValues(*this, bounds.size());
    double width = bounds.width();
    const int columns = numOfNonFixedColumns();
    const int totalWidth = tableTotalCellWidth();
    if (columns >= 1) {
        // The division drops the remainder: going from 480 to 500 with 3 free columns gives each 6
        // and leaves 2 unused. The table still takes the full 500 in that case.
        const int share = (int(bounds.width()) - totalWidth) / columns;
        // The share goes by each cell's own flag, while the columns were counted by their first
        // cells. The two agree as long as the cells of a column carry the same flag, which
        // alignCells sees to.
        for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
            if (cell && cell->fixedWidthFlag() == 0)
                cell->setWidth(resizedExtent(cell->width(), share));
        }
    } else {
        // With no column free to change, the cells keep their widths and the table takes the width
        // they need instead of the one asked for. Each trial stores the paddings first because
        // tableTotalCellWidth reads them.
        width = fittedTotal(totalWidth, [&](int total) {
            BoxModel::storePointValues(*this, QSizeF(total, bounds.height()));
            return tableTotalCellWidth();
        });
    }

    // The width is settled now, so the paddings are stored for it before the height is totalled.
    BoxModel::storePointValues(*this, QSizeF(width, bounds.height()));
    double height = bounds.height();
    const int totalHeight = tableTotalCellHeight();
    const int rows = numOfNonFixedRows();
    if (rows >= 1) {
        // Shared out like the width: a positive share raises every free row, a negative one only
        // cells at least 21 high.
        const int share = (int(bounds.height()) - totalHeight) / rows;
        for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
            if (cell && cell->fixedHeightFlag() == 0)
                cell->setHeight(resizedExtent(cell->height(), share));
        }
    } else {
        // With all rows fixed the height follows from the cells, found by the same trials at the
        // settled width.
        height = fittedTotal(totalHeight, [&](int total) {
            BoxModel::storePointValues(*this, QSizeF(width, total));
            return tableTotalCellHeight();
        });
    }
    // The trials may have left values for another size; this makes the stored paddings and margins
    // match the rectangle returned.
    BoxModel::storePointValues(*this, QSizeF(width, height));
    return QRectF(bounds.topLeft(), QSizeF(width, height));
}

void SKTTable::alignCells()
{
    for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
        if (!cell)
            continue;
        // The cell in row 0 takes its width from itself, so the order of the list does not matter.
        // A cell whose column has no first cell keeps its own width and flag.
        if (const std::shared_ptr<myTextView> first = grabFirstCellAtColumn(cell->columnSpot())) {
            cell->setWidth(first->width());
            cell->setFixedWidthFlag(first->fixedWidthFlag());
        }
        // Heights work the same way, from the cell in column 0.
        if (const std::shared_ptr<myTextView> first = grabFirstCellAtRow(cell->rowSpot())) {
            cell->setHeight(first->height());
            cell->setFixedHeightFlag(first->fixedHeightFlag());
        }
    }
}

SharedTextLayout& SKTTable::sharedLayoutManager()
{
    // One layout serves every table, so whoever attaches a text has to detach it before the next
    // use.
    static SharedTextLayout layout;
    return layout;
}

QSizeF SKTTable::naturalSize() const
{
    // The size is that of the text in the last touched cell, not of the table. Without such a
    // cell, or without text storage in it, the result is an invalid QSizeF, whose width and height
    // are -1.
    const std::shared_ptr<myTextView> cell = grabCurrentTableCellHelper();
    if (!cell || !cell->textStorage())
        return {};
    SharedTextLayout& layout = sharedLayoutManager();
    // The width is fixed to the cell's text frame and the height left open, so the text wraps as
    // in the cell and the used height shows how much it needs.
    layout.setContainerSize(QSizeF(cellTextFrame(*cell).width(), SharedTextLayout::kUnlimitedExtent));
    layout.attach(*cell->textStorage());
    // The size is copied out while the text is still attached, since the layout is released for
    // others right after.
    const QSizeF size = layout.usedRect().size();
    layout.detach();
    return size;
}
