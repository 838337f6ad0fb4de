#pragma once

#include <QRectF>
#include <QSizeF>

// The size an added picture takes on the page: no wider than the product's limit (600 when the product sets
// 0), the height following in proportion, truncated to whole points; never limited in height.
QSizeF importedImageSize(const QSizeF& pixelSize);

// A picture placed at the insertion point kept on the page: one that would pass the page's right edge moves
// left to end at it, and one wider than the page takes the page's width at its left edge, the height
// following in proportion. A page of no width keeps the frame as it is.
QRectF fittedOnPage(const QRectF& frame, double pageWidth);
