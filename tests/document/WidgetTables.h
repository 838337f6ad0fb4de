#pragma once

#include "PageAssemblyTestSupport.h"
#include "platform/Format.h"

#include <QTextCursor>
#include <QTextDocument>

// The web components of the responsive designers (navigation bars, panels, carousels, hover captions) as
// tables of cells, the way the page loader makes them.
namespace WidgetTables {

using namespace PageObjects;

struct CellText {
    QString text;
    QString link = {};
};

inline std::shared_ptr<myTextView> widgetCell(int row, int column, const QSize& size, const CellText& content)
{
    auto cell = myTextView::initWithFrame(QRectF(QPointF(), size));
    cell->setRowSpot(row);
    cell->setColumnSpot(column);
    cell->setWidth(size.width());
    cell->setHeight(size.height());
    cell->setTableNumber(-99);
    // The text as the editor leaves it: every character carries its font and colour.
    auto storage = std::make_shared<QTextDocument>();
    QTextCharFormat look;
    look.setFont(QFont(QStringLiteral("Lato"), 16));
    look.setForeground(QColor(Qt::black));
    QTextCursor(storage.get()).insertText(content.text, look);
    cell->setTextStorage(storage);
    cell->setBorderStyle(QStringLiteral("none"));
    cell->setLink(content.link);
    cell->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    cell->setHoverColorString(QStringLiteral("DDDDDD"));
    cell->setTextColorString(QStringLiteral("000000"));
    cell->setTextHexColorString(QStringLiteral("000000"));
    cell->setHoverTextColorString(QStringLiteral("FFFFFF"));
    cell->setBorderHexColorString(QStringLiteral("000000"));
    cell->setTextAlignment(QStringLiteral("left"));
    cell->setFamilyName(QStringLiteral("Lato"));
    cell->setFontSize(16);
    cell->textView()->setFont(QFont(QStringLiteral("Lato"), 16));
    cell->textView()->setTextColor(Qt::black);
    cell->textView()->setBorderLine(QStringLiteral("none"));
    cell->setGroupNumber(-99);
    cell->setSectionNumber(-99);
    cell->setSectionRowSpot(-99);
    cell->setSectionColumnSpot(-99);
    return cell;
}

// A web component of rows x columns cells of one size at the origin, its cells' texts in reading order; its
// bounds are the cells' total.
inline std::shared_ptr<SKTTable> widget(const QString& gridType, int rows, int columns, const QPointF& origin,
                                        const QSize& cellSize, const QList<CellText>& cells)
{
    myTextViewList records;
    for (int i = 0; i < rows * columns; ++i)
        records << widgetCell(i / columns, i % columns, cellSize, cells.value(i));
    auto table = std::make_shared<SKTTable>();
    const QRectF bounds(origin, QSizeF(columns * cellSize.width(), rows * cellSize.height()));
    table->initWithProperties({{QStringLiteral("bounds"), Format::rect(bounds)},
                               {QStringLiteral("numOfColumns"), QString::number(columns)},
                               {QStringLiteral("numOfRows"), QString::number(rows)},
                               {QStringLiteral("padding"), QStringLiteral("0")},
                               {QStringLiteral("gridType"), gridType},
                               {QStringLiteral("cellArray"), QVariant::fromValue(records)}});
    table->setSelectable(true);
    table->setGroupNumber(-99);
    table->setSectionNumber(-99);
    table->setSectionRowSpot(-99);
    table->setSectionColumnSpot(-99);
    return table;
}

inline std::shared_ptr<myTextView> fullColumn(const QRectF& r)
{
    return sectionColumn(r, 12, 12, 12, 12, QStringLiteral("FFFFFF"));
}

} // namespace WidgetTables
