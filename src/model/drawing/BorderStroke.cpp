/*
 * Finds a border style by exact name in a fixed table and turns it into a pen, or outlines a solid
 * border as a ring to fill. The ring knows nothing of styles, so the caller has to choose it for
 * solid borders alone, and needs the pen whenever no ring comes back.
 */
#include "model/drawing/BorderStroke.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace BorderStroke {

namespace {
constexpr Style kStyles[] = {{"solid", 0}, {"dashed", 3}, {"dotted", 1}};
} // namespace

const Style* styleNamed(const QString& name)
{
    const auto* it = std::find_if(std::begin(kStyles), std::end(kStyles),
                                  [&](const Style& style) { return name == QLatin1String(style.name); });
    return it == std::end(kStyles) ? nullptr : it;
}

bool canLeaveBorderWithoutWidth(const QString& key)
{
    return key.isEmpty() || key == QLatin1String("borderWidth") || key == QLatin1String("drawingStroke");
}

QPen pen(const QColor& color, double width, const Style& style)
{
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (style.dash > 0) {
        // Qt counts dashes in line widths.
        pen.setDashPattern({style.dash, style.dash});
        // The offset counts in line widths too: at width 4, one point is 0.25.
        pen.setDashOffset(1.0 / width);
    }
    return pen;
}

std::optional<QPainterPath> solidRing(const QRectF& rect, double radius, double width)
{
    const double half = width / 2;
    const double shorter = std::min(rect.width(), rect.height());
    if (width <= 1 || radius < 0 || radius > shorter / 2 || width >= shorter)
        return std::nullopt;
    QPainterPath ring;
    // Odd-even filling leaves the inner outline empty. A 100 by 40 box with radius 10 and width 4
    // gives 104 by 44 with radius 12 around 96 by 36 with radius 8.
    ring.setFillRule(Qt::OddEvenFill);
    // A square corner stays square on both sides, as the pen's mitred join leaves it.
    const double outer = radius > 0 ? radius + half : 0;
    ring.addRoundedRect(rect.adjusted(-half, -half, half, half), outer, outer);
    const double inner = std::max(0.0, radius - half);
    ring.addRoundedRect(rect.adjusted(half, half, -half, -half), inner, inner);
    return ring;
}

} // namespace BorderStroke
