/*
 * Narrows a box's content to the frame its text is laid out in, and finds where lines of a given
 * height start in it.
 */
#include "model/text/TextFrame.h"

#include "profile/DataCentre.h"

#include <cmath>

int TextFrame::cornerInset(double cornerRadius)
{
    // Cut to whole pixels: a radius of 10 gives 2.5, so 2.
    return DataCentre::profile().cornerTextInset ? int(cornerRadius * 0.25) : 0;
}

QRectF TextFrame::inside(const QRectF& content, double cornerRadius)
{
    const int inset = cornerInset(cornerRadius);
    const QRectF inner = content.adjusted(inset, inset, -inset, -inset);
    return {inner.topLeft(), QSizeF(std::floor(inner.width()), inner.height())};
}

QPointF TextFrame::glyphOrigin(const QRectF& frame, int verticalAlignment, int textHeight)
{
    switch (verticalAlignment) {
    case 1:
        // The halved text height is an integer: 15 counts as 7, so in a frame 40 high the lines
        // start 13 down.
        return {frame.x(), frame.y() + frame.height() * 0.5 - textHeight / 2};
    case 2:
        return {frame.x(), frame.bottom() - textHeight};
    default:
        return frame.topLeft();
    }
}
