#include "codegen/LineElementCode.h"

#include "codegen/CodeTemplate.h"
#include "model/SKTLine.h"
#include "model/drawing/BorderStroke.h"
#include "model/drawing/DrawingView.h"
#include "profile/DataCentre.h"

#include <QBuffer>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

using CodeTemplate::format;

namespace {

// The line as its rule stores it, with its end points truncated to whole pixels.
std::shared_ptr<SKTLine> storedLine(SKTLine& line)
{
    const auto whole = [](const QPointF& point) { return QPointF(int(point.x()), int(point.y())); };
    auto stored = std::make_shared<SKTLine>();
    stored->initWithProperties(line.properties());
    stored->setBeginPoint(whole(line.beginPoint()));
    stored->setEndPoint(whole(line.endPoint()));
    return stored;
}

// A mail's line picture has two pixels to the point, as the page's other pictures.
constexpr int kPictureScale = 2;

// Canvas coordinates as SVG writes them: the C locale, at most three decimals.
QString number(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString paintOf(const QColor& color, const char* paint)
{
    return format("%@=\"#%@\" %@-opacity=\"%@\"",
                  {paint, color.name(QColor::HexRgb).mid(1).toUpper(), paint, number(color.alphaF())});
}

// The stroke and the arrow heads in canvas coordinates, as the canvas strokes and fills them: a flat-ended
// stroke whose dashes start a point in, a hairline for a line of no width, no stroke for a style the canvas
// does not stroke.
QString shapes(const SKTLine& line)
{
    QString shapes = QStringLiteral("");
    const QColor color = line.drawnColor();
    if (const BorderStroke::Style* style = BorderStroke::styleNamed(line.borderStyle())) {
        const int width = line.borderWidth();
        const QString stroke =
            width > 0 ? format("stroke-width=\"%d\"", {width})
                      : QStringLiteral("stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"");
        const QString dashes = style->dash > 0
                                   ? format(" stroke-dasharray=\"%@ %@\" stroke-dashoffset=\"1\"",
                                            {number(style->dash * width), number(style->dash * width)})
                                   : QStringLiteral("");
        const QLineF segment = line.strokedSegment();
        shapes += format("<line x1=\"%@\" y1=\"%@\" x2=\"%@\" y2=\"%@\" %@ %@%@></line>",
                         {number(segment.x1()), number(segment.y1()), number(segment.x2()),
                          number(segment.y2()), paintOf(color, "stroke"), stroke, dashes});
    }
    for (const QPolygonF& head : line.arrowHeads()) {
        QStringList points;
        for (qsizetype i = 0; i + 1 < head.size(); ++i)
            points << number(head.at(i).x()) + u',' + number(head.at(i).y());
        shapes += format("<polygon points=\"%@\" %@></polygon>", {points.join(u' '), paintOf(color, "fill")});
    }
    return shapes;
}

QString viewBoxOf(const QRectF& area)
{
    return format("%@ %@ %@ %@",
                  {number(area.x()), number(area.y()), number(area.width()), number(area.height())});
}

// The canvas's own drawing of the line over the area, as a PNG picture written into the page.
QString pictureSource(SKTLine& line, const QRectF& area)
{
    QImage picture(int(std::ceil(area.width() * kPictureScale)),
                   int(std::ceil(area.height() * kPictureScale)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.scale(kPictureScale, kPictureScale);
        painter.translate(-area.topLeft());
        DrawingView view(painter);
        view.setShowsEditorMarks(false);
        line.drawContentsInView(view, false);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The line drawn over the area at the area's own size.
QString pictureOfSize(SKTLine& line, const QRectF& area)
{
    if (DataCentre::profile().inlineStyleCode)
        return format(
            "<img src=\"%@\" alt=\"\" width=\"%d\" height=\"%d\" style=\"display:block;border:0;\">",
            {pictureSource(line, area), int(area.width()), int(area.height())});
    return format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"%@\" "
                  "style=\"display:block;\">%@</svg>",
                  {int(area.width()), int(area.height()), viewBoxOf(area), shapes(line)});
}

// The line drawn over the area at the width of what holds it, the height following.
QString pictureOfWidth(SKTLine& line, const QRectF& area)
{
    if (DataCentre::profile().inlineStyleCode)
        return format(
            "<img src=\"%@\" alt=\"\" width=\"100%%\" style=\"display:block;width:100%%;height:auto;"
            "border:0;\">",
            {pictureSource(line, area)});
    return format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%%\" viewBox=\"%@\" "
                  "style=\"display:block;width:100%%;height:auto;\">%@</svg>",
                  {viewBoxOf(area), shapes(line)});
}

// The line's box on the responsive page, which the arrangement gives the margins of its place in the column;
// a mail reader reads them only from the box's own style.
QString box(int number, const QString& picture)
{
    if (DataCentre::profile().inlineStyleCode)
        return format("<div class=drawnLine%d style='margin-top:0;margin-bottom:0;'>%@</div>\n",
                      {number, picture});
    return format("<div class=drawnLine%d>%@</div>\n", {number, picture});
}

} // namespace

namespace LineElementCode {

QString absoluteBody(SKTLine& line, int number, int layer, const QString& position)
{
    const std::shared_ptr<SKTLine> stored = storedLine(line);
    const QRectF ink = stored->inkBounds();
    if (ink.isEmpty())
        return QStringLiteral("");
    // The picture lets clicks through to the links it lies over.
    return format(
        "<div class=drawnLine%d style=\"position:%@;left:%dpx;top:%dpx;width:%dpx;height:%dpx;z-index:%d;"
        "pointer-events:none;\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
        "viewBox=\"%@\" style=\"display:block;\">%@</svg></div>\n",
        {number, position, int(ink.x()), int(ink.y()), int(ink.width()), int(ink.height()), layer,
         int(ink.width()), int(ink.height()), viewBoxOf(ink), shapes(*stored)});
}

CodeWidgetHelper generateLineCode(SKTLine& line, int number, int layer)
{
    const std::shared_ptr<SKTLine> stored = storedLine(line);
    const QRectF ink = stored->inkBounds();
    CodeWidgetHelper code;
    code.setRect(ink.x(), ink.y(), ink.width(), ink.height());
    code.setOriginY(int(ink.y()));
    code.setHeaderString(format(".drawnLine%d{position:absolute;left:%dpx;top:%dpx;z-index:%d;margin-top:0;"
                                "margin-bottom:0;pointer-events:none;}\n",
                                {number, int(ink.x()), int(ink.y()), layer}));
    code.setBodyString(box(number, pictureOfSize(*stored, ink)));
    code.setBodyInColumn([stored, number, ink](const QRectF& column) {
        return box(number,
                   pictureOfWidth(*stored, QRectF(column.x(), ink.y(), column.width(), ink.height())));
    });
    return code;
}

} // namespace LineElementCode
