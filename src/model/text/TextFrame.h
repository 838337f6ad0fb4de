#pragma once

#include <QPointF>
#include <QRectF>

// Where a text's one layout stands in its box: the same rule for a text box and for a table cell, on the
// canvas, in the in-place editor, in a picture, on paper and on the page.
namespace TextFrame {

// How far text keeps from the corners of a rounded box, on products that inset it; 0 elsewhere.
int cornerInset(double cornerRadius);
// The frame the lines are laid out in, within the box's content (the box less its borders and paddings):
// inset from rounded corners where the product insets text, and a whole number of pixels wide, as the page
// writes every width.
QRectF inside(const QRectF& content, double cornerRadius);
// Where the container's corner is placed: the frame's top, middle or bottom (verticalAlignment 0, 1, 2), for
// lines `textHeight` high.
QPointF glyphOrigin(const QRectF& frame, int verticalAlignment, int textHeight);

} // namespace TextFrame
