/*
 * Stores a straight line as a bounds rectangle plus two direction flags and works out both end
 * points, the stroke and the arrow heads from them on demand. Moving an end point yields a new
 * rectangle and new flags, which go through setBounds, where both points are announced as changed.
 * Painting and the ink bounds share strokedSegment and arrowHeads, so what is measured matches
 * what is drawn. Handle 1 stands for the begin point and handle 2 for the end point wherever
 * handles are hit or dragged.
 */
#include "model/SKTLine.h"

#include "model/GraphicPropertyTable.h"
#include "model/drawing/BezierPath.h"
#include "model/drawing/BorderStroke.h"
#include "model/drawing/DrawingView.h"
#include "model/geometry/Rects.h"
#include "platform/Format.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString kBeginPointKey = QStringLiteral("beginPoint");
const QString kEndPointKey = QStringLiteral("endPoint");

// A null pointer or a value that is not text gives the point (0, 0).
QPointF pointOf(const QVariant* value)
{
    return value && GraphicProperties::isText(*value) ? Format::pointFromString(value->toString())
                                                      : QPointF();
}

// The angle is in radians with y taken as it comes, so from (0, 0) to (0, 10) it is pi/2. Two
// equal points give 0, which makes an arrow on a line of no length point right.
float directionTowards(const QPointF& from, const QPointF& tip)
{
    return std::atan2(float(tip.y() - from.y()), float(tip.x() - from.x()));
}

} // namespace

QString SKTLine::className() const
{
    return QStringLiteral("SKTLine");
}

std::shared_ptr<SKTGraphic> SKTLine::newGraphicOfSameKind() const
{
    return std::make_shared<SKTLine>();
}

std::shared_ptr<SKTGraphic> SKTLine::copy() const
{
    std::shared_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    // The cast is unchecked and relies on the base copy handing back an SKTLine. The flags have to
    // come along because the bounds alone do not tell at which corner the line begins.
    auto* line = static_cast<SKTLine*>(graphic.get());
    line->m_pointsRight = m_pointsRight;
    line->m_pointsDown = m_pointsDown;
    return graphic;
}

QRectF SKTLine::boundsWithBeginPoint(const QPointF& begin, const QPointF& end, bool* pointsRight,
                                     bool* pointsDown)
{
    // From begin (10, 50) to end (30, 20) the line points right but not down, and the rectangle is
    // (10, 20) sized 20 x 30. Equal coordinates give false, which does no harm: that side of the
    // rectangle is 0 long, so both its edges are the same.
    if (pointsRight)
        *pointsRight = end.x() > begin.x();
    if (pointsDown)
        *pointsDown = end.y() > begin.y();
    return {std::min(begin.x(), end.x()), std::min(begin.y(), end.y()), std::abs(end.x() - begin.x()),
            std::abs(end.y() - begin.y())};
}

QPointF SKTLine::beginPoint() const
{
    const QRectF b = bounds();
    // The flags pick the corner: pointing right and not down, the rectangle (10, 20, 20 x 30)
    // gives left 10 and bottom 50, the begin point it was made from.
    return {m_pointsRight ? b.left() : b.right(), m_pointsDown ? b.top() : b.bottom()};
}

QPointF SKTLine::endPoint() const
{
    const QRectF b = bounds();
    return {m_pointsRight ? b.right() : b.left(), m_pointsDown ? b.bottom() : b.top()};
}

void SKTLine::setBeginPoint(const QPointF& point)
{
    if (GraphicValues::same(point, beginPoint()))
        return;
    // The end point is worked out from the old bounds and flags before the call overwrites the
    // flags. The flags are then new before setBounds runs, so whoever is notified there reads
    // matching points.
    const QRectF newBounds = boundsWithBeginPoint(point, endPoint(), &m_pointsRight, &m_pointsDown);
    setBounds(newBounds);
}

void SKTLine::setEndPoint(const QPointF& point)
{
    if (GraphicValues::same(point, endPoint()))
        return;
    // As in setBeginPoint, the fixed point is read first, while the flags still describe the old
    // line.
    const QRectF newBounds = boundsWithBeginPoint(beginPoint(), point, &m_pointsRight, &m_pointsDown);
    setBounds(newBounds);
}

// The flags are left alone, so a new rectangle moves or stretches the line along the same
// diagonal.
void SKTLine::setBounds(const QRectF& bounds)
{
    SKTGraphic::setBounds(bounds);
    // The end points are views of the bounds.
    didChangeValueForKey(kBeginPointKey);
    didChangeValueForKey(kEndPointKey);
}

// A line's geometry travels as its two points and is undone by them; each end point keeps the other where
// it is, so reading them one after the other places the line.
const GraphicPropertyTable& SKTLine::propertyTable() const
{
    using L = SKTLine;
    using namespace PropertyRows;
    static const GraphicPropertyTable table = [] {
        GraphicPropertyTable t = basePropertyTable();
        // Each end point setter finishes in setBounds, so with the bounds still watched one move
        // would be recorded under a second key as well.
        GraphicProperty& bounds = t.row(QStringLiteral("bounds"));
        bounds.write = {};
        bounds.watchedForUndo = false;
        t.redraw(Redraw::Contents,
                 {"opacity", "borderWidth", "borderStyle", "borderHexColorString", "borderColor"});
        // With bounds empty at the origin, reading begin (10, 50) first gives the rectangle (0, 0,
        // 10 x 50) pointing left and up. Reading end (30, 20) then keeps (10, 50) and gives (10,
        // 20, 20 x 30) pointing right and up.
        t << custom<L>(
                 "beginPoint", [](L& l, const QVariant* v) { l.setBeginPoint(pointOf(v)); },
                 [](L& l) { return QVariant(Format::point(l.beginPoint())); })
                 .accessedBy(&L::beginPoint, &L::setBeginPoint)
                 .undoable("Beginpoint")
          << custom<L>(
                 "endPoint", [](L& l, const QVariant* v) { l.setEndPoint(pointOf(v)); },
                 [](L& l) { return QVariant(Format::point(l.endPoint())); })
                 .accessedBy(&L::endPoint, &L::setEndPoint)
                 .undoable("Endpoint")
          << integerFlag<L>("drawBeginArrow", &L::drawBeginArrow, &L::setDrawBeginArrow, false)
                 .redrawing(Redraw::Contents)
          << integerFlag<L>("drawEndArrow", &L::drawEndArrow, &L::setDrawEndArrow, false)
                 .redrawing(Redraw::Contents);
        return t;
    }();
    return table;
}

void SKTLine::valueDidChange(const QString& key)
{
    // Kept in the model, not left to the drawing: a window draws only what it shows, and the page must
    // save the same width whichever window drew what.
    if (!BorderStroke::canLeaveBorderWithoutWidth(key) || borderWidth() != 0)
        return;
    // A style name that is not known, or a style without dashes, keeps the width of 0. Should
    // setting the width lead back here, the width is 1 by then and the test above ends it.
    const BorderStroke::Style* style = BorderStroke::styleNamed(borderStyle());
    if (style && style->dash > 0)
        setBorderWidth(1);
}

QPointF SKTLine::generateArrowBasePoint(const QPointF& from, const QPointF& tip) const
{
    // With width 4 and a line from (0, 0) to the tip (100, 0) the stroke ends at (96, 0). The base
    // of the head lies at about x = 94.3, so the flat end of the stroke is hidden inside the head.
    const float angle = directionTowards(from, tip);
    const float w = float(borderWidth());
    return {tip.x() - std::cos(angle) * w, tip.y() - std::sin(angle) * w};
}

QPolygonF SKTLine::generateArrowPath(const QPointF& from, const QPointF& tip) const
{
    // The two sides lie 45 degrees to either side of the way back from the tip. For the tip (100,
    // 0), direction 0 and width 4 they are 8 long and end near (94.3, 5.7) and (94.3, -5.7). At
    // width 0 all the points fall on the tip and the head has no area.
    const float angle = directionTowards(from, tip);
    const float side = 2.0f * float(borderWidth());
    const float quarter = std::numbers::pi_v<float> / 4;
    return QPolygonF(
        {tip,
         {tip.x() - std::cos(angle - quarter) * side, tip.y() - std::sin(angle - quarter) * side},
         {tip.x() - std::cos(angle + quarter) * side, tip.y() - std::sin(angle + quarter) * side},
         tip});
}

QLineF SKTLine::strokedSegment() const
{
    const QPointF begin = beginPoint();
    const QPointF end = endPoint();
    // The stroke stops short of each arrow tip.
    return {drawBeginArrow() ? generateArrowBasePoint(end, begin) : begin,
            drawEndArrow() ? generateArrowBasePoint(begin, end) : end};
}

QList<QPolygonF> SKTLine::arrowHeads() const
{
    QList<QPolygonF> heads;
    if (drawBeginArrow())
        heads << generateArrowPath(endPoint(), beginPoint());
    if (drawEndArrow())
        heads << generateArrowPath(beginPoint(), endPoint());
    return heads;
}

QColor SKTLine::drawnColor() const
{
    // Black stands in for an invalid colour. The line's opacity replaces whatever alpha the border
    // colour had, and is clamped because QColor takes alpha from 0 to 1.
    QColor color = borderColor().isValid() ? borderColor() : QColor(Qt::black);
    color.setAlphaF(float(std::clamp(opacity(), 0.0, 1.0)));
    return color;
}

QRectF SKTLine::inkBounds() const
{
    QRectF ink;
    if (BorderStroke::styleNamed(borderStyle())) {
        // A line of no width is drawn a pixel wide; a flat end reaches half the width to either side.
        const double half = std::max(1, borderWidth()) / 2.0;
        const QLineF stroke = strokedSegment();
        // The stroke may run left or up, which would give a rectangle of negative size, so it is
        // normalized before it is widened.
        ink = QRectF(stroke.p1(), stroke.p2()).normalized().adjusted(-half, -half, half, half);
    }
    for (const QPolygonF& head : arrowHeads())
        ink = ink.isNull() ? head.boundingRect() : ink.united(head.boundingRect());
    // Without a known border style there is no stroke, and heads of width 0 have no extent, so
    // nothing may be left to cover.
    if (ink.isNull())
        return {};
    // A stroke from (10, 20) to (50, 20) of width 4 covers (8, 18) to (52, 22); with the spare
    // point the result runs from (7, 17) to (53, 23). Rounding goes outwards on all four sides.
    const QRectF spare = ink.adjusted(-1, -1, 1, 1);
    const double left = std::floor(spare.left());
    const double top = std::floor(spare.top());
    return QRectF(left, top, std::ceil(spare.right()) - left, std::ceil(spare.bottom()) - top);
}

BezierPath SKTLine::bezierPathForDrawing(DrawingView* view)
{
    const QLineF stroke = strokedSegment();
    BezierPath result;
    result.path.moveTo(stroke.p1());
    result.path.lineTo(stroke.p2());
    const QColor color = drawnColor();

    // Without a known style the stroke is left out and the line width stays as BezierPath sets it,
    // while the arrow heads below are still filled.
    if (const BorderStroke::Style* style = BorderStroke::styleNamed(borderStyle())) {
        result.lineWidth = borderWidth();
        if (view)
            view->strokePath(result.path, BorderStroke::pen(color, result.lineWidth, *style));
    }
    // Closing adds a segment back to the start, so it has to wait until the stroke is done: closed
    // earlier, the pen would run over the line twice and a dashed line could fill its own gaps.
    result.path.closeSubpath();

    if (view) {
        for (const QPolygonF& head : arrowHeads()) {
            QPainterPath arrow;
            arrow.addPolygon(head);
            view->fillPath(arrow, color);
        }
    }
    return result;
}

void SKTLine::drawContentsInView(DrawingView& view, bool beingCreatedOrEdited)
{
    bezierPathForDrawing(&view);
    // The second pass makes a see-through line denser while it is being worked on: two passes at
    // opacity 0.5 cover 0.75.
    if (beingCreatedOrEdited)
        bezierPathForDrawing(&view);
}

void SKTLine::drawHandlesInView(DrawingView& view)
{
    drawHandleInView(view, beginPoint());
    drawHandleInView(view, endPoint());
}

int SKTLine::handleUnderPoint(const QPointF& point)
{
    // The begin point is tested first, so it wins where the two handles overlap.
    if (isHandleAtPoint(beginPoint(), point))
        return 1;
    if (isHandleAtPoint(endPoint(), point))
        return 2;
    return 0;
}

int SKTLine::resizeByMovingHandle(int handle, const QPointF& point)
{
    if (handle == 1)
        setBeginPoint(point);
    else if (handle == 2)
        setEndPoint(point);
    // The handle keeps its number even when one end is dragged past the other, because the
    // direction flags turn over instead. Other handle numbers move nothing.
    return handle;
}

bool SKTLine::isContentsUnderPoint(const QPointF& point) const
{
    const int w = borderWidth();
    if (!Rects::pointIn(point, bounds().adjusted(-w, -w, w, w)))
        return false;
    // 10 points either way for a thin line, a little more for a thick one.
    const float tolerance = float(w) / 10 + 10;
    const QPointF b = beginPoint();
    const QPointF e = endPoint();
    // A vertical line has no slope and would divide by zero below, so the horizontal distance is
    // taken.
    if (e.x() == b.x())
        return std::abs(point.x() - b.x()) <= tolerance;
    // The vertical distance from the point to the line at the point's x.
    const double lineY = (point.x() - b.x()) * (e.y() - b.y()) / (e.x() - b.x());
    // Both heights are counted from the begin point. For a line from (0, 0) to (100, 50) the point
    // (40, 28) has a lineY of 20 and is 8 away, a hit at any width.
    return std::abs(lineY - (point.y() - b.y())) <= tolerance;
}

float SKTLine::distance(const QPointF& a, const QPointF& b)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return std::sqrt(dx * dx + dy * dy);
}

double SKTLine::DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double SKTLine::RadiansToDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}
