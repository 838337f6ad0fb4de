#pragma once

#include <QString>

class QRectF;

namespace FontFitting {

// The largest whole size of the named font at which the text fits the rectangle (width and height compared
// in single precision): 4 when size 5 already overflows, at most 299.
int calcFontSizeToFitRect(const QString& text, const QString& fontName, const QRectF& rect);

} // namespace FontFitting
