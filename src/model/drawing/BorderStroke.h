#pragma once

#include <QString>

#include <optional>

class QColor;
class QPainterPath;
class QPen;
class QRectF;

// The border styles that lines and text boxes stroke: "solid", "dashed" (dashes and gaps three line widths
// long) and "dotted" (one line width). Any other style strokes nothing.
namespace BorderStroke {

struct Style {
    const char* name;
    // Dash and gap as multiples of the line width; 0 for a solid line.
    double dash;
};

// The style of the name, compared exactly; null for a style that strokes nothing.
const Style* styleNamed(const QString& name);

// Whether a change of the key can leave a stroked border without width: a change of its width or of whether
// it is stroked, or a load (the empty key). A change of style is not one: whoever changes the style also
// chooses the width (the inspector gives a border that had none its default width).
bool canLeaveBorderWithoutWidth(const QString& key);

// The pen of a style at the width; its dashes start one point in.
QPen pen(const QColor& color, double width, const Style& style);

// What a solid pen of the width covers along the outline of the rectangle with rounded corners of the radius,
// as a ring to fill: the outline offset by half the width to either side, which is what the pen strokes.
// The pen's stroker builds much the same outline before filling it, so filling the ring saves that work,
// for every bordered box of a page. None where the offset outline is no rounded rectangle (a radius past
// half the shorter side, a border as wide as the box) and for widths of a pixel or less, which the painter
// draws as hairlines of a coverage of their own.
std::optional<QPainterPath> solidRing(const QRectF& rect, double radius, double width);

} // namespace BorderStroke
