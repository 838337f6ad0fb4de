#pragma once

#include <QImage>

// A picture drawn with an alpha channel whose every pixel came out opaque, told as the same pixels without
// one: a PDF writer then packs its colours as they are, where it would first convert every pixel to find
// that none is see-through. Any other picture is answered as it is. Costs no copy of a picture not shared.
QImage withoutUnusedAlpha(QImage image);

// Whether every pixel of the picture's first rows is opaque.
bool rowsOpaque(const QImage& image, int rows);
