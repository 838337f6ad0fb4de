#pragma once

#include "platform/RecordedPicture.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

class SKTDocument;

// The page image: the page as its own window's canvas draws it, one pixel per canvas point, for the
// picture exports, sharing, printing and the HTML e-mail.
namespace PageSnapshot {

// The part of the canvas the image shows, from the origin (PageExtent::pictureSize).
QSize snapshotSize(const SKTDocument& document);

// Renders the page without raising its window; with `clearBackground`, a product that takes its page images
// see-through and a page without a background picture render with a clear page colour. A "CLEAR0" page
// renders see-through as well. Marks that only help editing are left out; a large picture shows progress.
// The page colour and the canvas's clear flag are as before afterwards. Null without a window or for an
// empty size; the image is also kept as the document's mailImage.
QImage generatePNG(SKTDocument& document, bool clearBackground);
// The page image, as generatePNG without a clear background draws it, drawn straight at `pixels`: a page
// printed finer than one pixel per canvas point. It is not kept as the mailImage.
QImage generatePNGAtSize(SKTDocument& document, const QSize& pixels);
// The same picture recorded now, to be drawn later on any thread (a picture of many pixels for a print).
RecordedPicture recordedAtSize(SKTDocument& document, const QSize& pixels);

// How large a page image of the document is on paper, in points. A page designed on a print sheet is drawn
// at the sheet's pixels per inch, so its whole canvas is the sheet's label (a flyer's or a book page's
// paper); any other page is one point per pixel.
QSizeF sizeOnPaper(const SKTDocument& document, const QSizeF& imageSize);

} // namespace PageSnapshot
