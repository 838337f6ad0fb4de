#include "document/core/PageBreaks.h"

#include <QTransform>

#include <algorithm>

namespace {

bool cutsThrough(const QList<QRectF>& frames, double y)
{
    return std::any_of(frames.cbegin(), frames.cend(),
                       [y](const QRectF& frame) { return frame.top() < y && y < frame.bottom(); });
}

// The lowest place in (top, limit] that cuts no object: the limit itself, or an edge of an object; the limit
// when every such place in the band's lower half cuts one (an object taller than a band is cut anyway).
double bandEnd(const QList<QRectF>& frames, double top, double limit)
{
    if (!cutsThrough(frames, limit))
        return limit;
    double end = top;
    for (const QRectF& frame : frames) {
        for (const double y : {frame.top(), frame.bottom()}) {
            if (y > end && y <= limit && !cutsThrough(frames, y))
                end = y;
        }
    }
    return end > top + (limit - top) / 2 ? end : limit;
}

} // namespace

namespace PageBreaks {

QList<QRectF> bands(double width, double height, double bandHeight, const QList<QRectF>& frames)
{
    QList<QRectF> result;
    if (width <= 0 || height <= 0 || bandHeight <= 0)
        return result;
    // Less than half a point left over is no sheet of its own.
    constexpr double kLeftOver = 0.5;
    double top = 0;
    while (top < height) {
        const double limit = top + bandHeight;
        const double end = limit >= height - kLeftOver ? height : bandEnd(frames, top, limit);
        result.append(QRectF(0, top, width, end - top));
        top = end;
    }
    return result;
}

QList<QRectF> framesOf(const GraphicList& graphics)
{
    QList<QRectF> frames;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const QRectF bounds = graphic->bounds();
        const QPointF centre = bounds.center();
        frames << QTransform::fromTranslate(centre.x(), centre.y())
                      .rotate(graphic->rotationAngle())
                      .translate(-centre.x(), -centre.y())
                      .mapRect(bounds);
    }
    return frames;
}

} // namespace PageBreaks
