#pragma once

#include "PageAssemblyTestSupport.h"

#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"

// A page holding an object of every kind, each somewhere of its own: styled text, a picture with shadow,
// reflection, rotation and link, a line with arrows, a snippet, a rectangle and a circle as the canvas makes
// them, a table with a picture, a table of unequal columns with a merged cell, a gallery, a slideshow of two
// linked slides, a section across the page's foot and below it a section of every kind of web component.
namespace EveryKindPage {

using namespace PageObjects;

// Outside every group and section, as the factories make them.
inline void placeAlone(SKTGraphic& graphic)
{
    graphic.setGroupNumber(-99);
    graphic.setSectionNumber(-99);
    graphic.setSectionRowSpot(-99);
    graphic.setSectionColumnSpot(-99);
}

inline std::shared_ptr<SKTTable> tableWithPicture()
{
    myTextViewList cells;
    for (int i = 0; i < 4; ++i)
        cells << textCell(i / 2, i % 2, i == 3 ? QString() : QStringLiteral("Cell %1").arg(i));
    auto table = std::make_shared<SKTTable>();
    table->initWithProperties(
        {{QStringLiteral("bounds"), QStringLiteral("{{40, 420}, {190, 95}}")},
         {QStringLiteral("numOfColumns"), QStringLiteral("2")},
         {QStringLiteral("numOfRows"), QStringLiteral("2")},
         {QStringLiteral("padding"), QStringLiteral("4")},
         {QStringLiteral("cellArray"), QVariant::fromValue(cells)},
         {QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList{cellPicture(1, 1)})}});
    placeAlone(*table);
    return table;
}

// A table whose bounds are its cells' total, so that nothing is shared out among the cells.
inline std::shared_ptr<SKTTable> fittedTable(const QPointF& origin, int rows, int columns, int padding,
                                             const myTextViewList& cells, const QString& gridType = {})
{
    auto table = std::make_shared<SKTTable>();
    GraphicPropertyDictionary properties = {{QStringLiteral("numOfColumns"), QString::number(columns)},
                                            {QStringLiteral("numOfRows"), QString::number(rows)},
                                            {QStringLiteral("padding"), QString::number(padding)},
                                            {QStringLiteral("cellArray"), QVariant::fromValue(cells)}};
    if (!gridType.isEmpty())
        properties.insert(QStringLiteral("gridType"), gridType);
    table->initWithProperties(properties);
    table->setBounds(QRectF(origin, QSizeF(table->tableTotalCellWidth(), table->tableTotalCellHeight())));
    placeAlone(*table);
    return table;
}

// Columns of 60, 120 and 90 over two rows of 40; the last column's top cell reaches over both rows, where
// no cell of the second row stands.
inline std::shared_ptr<SKTTable> tableWithMergedCell()
{
    const int widths[] = {60, 120, 90};
    myTextViewList cells;
    for (int i = 0; i < 5; ++i) {
        auto cell = textCell(i / 3, i % 3, QStringLiteral("R%1C%2").arg(i / 3).arg(i % 3));
        cell->setWidth(widths[i % 3]);
        cells << cell;
    }
    auto table = fittedTable(QPointF(480, 200), 2, 3, 4, cells);
    cells.at(2)->setHeight(2 * 40 + table->padding() + table->borderWidth());
    return table;
}

// The shapes of the canvas are blank text boxes: a filled rectangle as the shape presets make it and a circle
// as the object library makes it, outlined and rounded by its whole width.
inline std::shared_ptr<SKTText> canvasShape(const QRectF& bounds, int cornerRadius, const QString& fill,
                                            const QString& borderStyle)
{
    const QColor fillColor = fill == u"CLEAR0" ? QColor(Qt::transparent) : QColor(u'#' + fill);
    auto shape = std::make_shared<SKTText>();
    shape->initWithProperties(
        {{QStringLiteral("bounds"), Format::rect(bounds)},
         {QStringLiteral("fontAlignment"), QStringLiteral("0")},
         {QStringLiteral("cornerRadius"), Format::decimal(cornerRadius)},
         {QStringLiteral("fontColor"), QStringLiteral("4f4c4c")},
         {QStringLiteral("backgroundHexColorString"), fill},
         {QStringLiteral("fillColor"), GraphicProperties::archivedColor(fillColor)},
         {QStringLiteral("fontSize"), QStringLiteral("20")},
         {QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue")},
         {QStringLiteral("borderStyle"), borderStyle},
         {QStringLiteral("borderHexColorString"), QStringLiteral("555555")},
         {QStringLiteral("borderColor"), GraphicProperties::archivedColor(QColor(0x55, 0x55, 0x55))},
         {QStringLiteral("borderWidth"), QStringLiteral("0")},
         {QStringLiteral("opacity"), QStringLiteral("1.000000")},
         {QStringLiteral("shadowFlag"), QStringLiteral("0")},
         {QStringLiteral("link"), QStringLiteral("")},
         {QStringLiteral("textString"), QStringLiteral(" ")},
         {QStringLiteral("textType"), QStringLiteral("Text")}});
    placeAlone(*shape);
    return shape;
}

// The grid types of the web components, with the cells each is made of (rows x columns).
struct WebComponentKind {
    const char* gridType;
    int rows;
    int columns;
};

inline const WebComponentKind kWebComponentKinds[] = {
    {"navbar", 1, 4},
    {"navbar_centered", 1, 4},
    {"navbar_fixed", 1, 5},
    {"navbar_fixed_centered", 1, 4},
    {"dropdownmenu", 5, 4},
    {"text_carousel", 3, 4},
    {"collapsible_text_panel", 2, 1},
    {"collapsible_image_panel", 3, 1},
    {"photo_hover_caption", 2, 1},
};

// The text of the component's cell at the index, row by row: its kind's own.
inline QString cellText(const WebComponentKind& kind, int index)
{
    return QStringLiteral("%1 cell %2").arg(QLatin1String(kind.gridType)).arg(index);
}

// A web component of cells 50 x 30, 5 apart, in the column of the components' section it stands in.
inline std::shared_ptr<SKTTable> webComponent(const WebComponentKind& kind, const QPointF& origin, int column)
{
    myTextViewList cells;
    for (int i = 0; i < kind.rows * kind.columns; ++i) {
        auto cell = textCell(i / kind.columns, i % kind.columns, cellText(kind, i));
        cell->setWidth(50);
        cell->setHeight(30);
        cells << cell;
    }
    auto table = fittedTable(origin, kind.rows, kind.columns, 5, cells, QString::fromLatin1(kind.gridType));
    table->setSectionNumber(1);
    table->setSectionRowSpot(0);
    table->setSectionColumnSpot(column);
    return table;
}

// Below the first section, clear of what other tests add there, a second of three columns holds the web
// components, three in each column, where the responsive page writes them as their widgets.
inline GraphicList webComponents()
{
    GraphicList components;
    int i = 0;
    for (const WebComponentKind& kind : kWebComponentKinds) {
        const int column = i % 3;
        components << webComponent(kind, QPointF(10 + column * 300, 1210 + (i / 3) * 200), column);
        ++i;
    }
    myTextViewList columns;
    for (int column = 0; column < 3; ++column)
        columns << sectionColumn(QRectF(column * 300, 1200, 300, 600), 12, 4, 4, 4, QStringLiteral("FFFFFF"));
    auto componentSection = section(QRectF(0, 1200, 900, 600), columns);
    componentSection->setSectionNumber(1);
    components << componentSection;
    return components;
}

inline constexpr int kWebComponentCount = int(std::size(kWebComponentKinds));
// Every object addEveryKind puts on the page.
inline constexpr int kObjectCount = 12 + kWebComponentCount;

inline std::shared_ptr<SKTGalleryGrid> gallery()
{
    auto grid = std::make_shared<SKTGalleryGrid>();
    grid->setBounds(QRectF(300, 420, 200, 100));
    grid->setNumOfRows(1);
    grid->setNumOfColumns(2);
    placeAlone(*grid);
    TransformViewList pictures;
    for (int i = 0; i < 2; ++i) {
        auto picture = pictureRecord(QStringLiteral("image%1").arg(4 + i), i == 0 ? Qt::blue : Qt::yellow);
        picture->setRowSpot(0);
        picture->setColumnSpot(i);
        pictures.append(picture);
    }
    grid->setImageArray(pictures);
    return grid;
}

inline std::shared_ptr<SKTSlideshow> slideshow()
{
    auto show = std::make_shared<SKTSlideshow>();
    show->setBounds(QRectF(540, 420, 160, 120));
    placeAlone(*show);
    TransformViewList slides;
    for (int i = 0; i < 2; ++i) {
        auto slide = pictureRecord(QStringLiteral("image%1").arg(6 + i), i == 0 ? Qt::red : Qt::green);
        slide->setLink(QStringLiteral("page%1.html").arg(i + 2));
        slide->setLinkOption(QStringLiteral("_blank"));
        slide->setAltText(QStringLiteral("Slide %1").arg(i + 1));
        slides.append(slide);
    }
    show->setImageArray(slides);
    // In the section's second column.
    show->setSectionNumber(0);
    show->setSectionRowSpot(0);
    show->setSectionColumnSpot(1);
    return show;
}

inline void addEveryKind(SKTDocument& document)
{
    GraphicList graphics;
    auto styled = textBox(QStringLiteral("Styled text\nsecond line"), QRectF(40, 30, 240, 60));
    styled->setHoverColorString(QStringLiteral("AA0000"));
    styled->setShadowFlag(1);
    styled->setShadowRadius(3);
    graphics << styled;

    auto picture = image(QStringLiteral("image1"), QRectF(320, 30, 120, 90));
    picture->setShadowFlag(1);
    picture->setShadowRadius(4);
    picture->setReflection(0.3);
    picture->setRotationAngle(10);
    picture->setLink(QStringLiteral("http://example.com/"));
    picture->setAltText(QStringLiteral("A picture"));
    graphics << picture;

    auto arrow = line(QPointF(40, 160), QPointF(400, 160));
    arrow->setDrawBeginArrow(true);
    arrow->setDrawEndArrow(true);
    arrow->setBorderWidth(2);
    graphics << arrow;

    graphics << textBox(QStringLiteral("<b id=snip>Snippet</b>"), QRectF(40, 200, 200, 40),
                        QStringLiteral("HTMLSnippet"));
    graphics << tableWithPicture() << gallery() << slideshow();
    graphics << section(QRectF(0, 600, 900, 200),
                        {sectionColumn(QRectF(0, 600, 450, 200), 12, 6, 6, 6, QStringLiteral("EEEEEE")),
                         sectionColumn(QRectF(450, 600, 450, 200), 12, 6, 6, 6, QString())});
    // Later kinds follow the first eight, whose places in the list other tests name them by.
    graphics << canvasShape(QRectF(480, 30, 140, 80), 0, QStringLiteral("4F94CD"), QStringLiteral("none"))
             << canvasShape(QRectF(660, 30, 100, 100), 100, QStringLiteral("CLEAR0"),
                            QStringLiteral("solid"));
    graphics << tableWithMergedCell() << webComponents();
    IndexSet indexes;
    for (int i = 0; i < graphics.size(); ++i)
        indexes.insert(i);
    document.insertGraphics(graphics, indexes);
}

} // namespace EveryKindPage
