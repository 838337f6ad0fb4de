#pragma once

#include <QImage>
#include <QSize>

class SKTDocument;

// The page image: the page as its own window's canvas draws it, one pixel per canvas point, for the
// picture exports, sharing, printing and the HTML e-mail.
namespace PageSnapshot {

// The part of the canvas the image shows, from the origin: the product's full canvas (when the canvas is the
// page; a canvas larger than its page gives the page and the content), the page's own fixed canvas, the mail
// products' width and content height, or the content with a margin of 50.
QSize snapshotSize(const SKTDocument& document);

// Renders the page without raising its window; with `clearBackground`, a product that takes its page images
// see-through and a page without a background picture render with a clear page colour. A "CLEAR0" page
// renders see-through as well. Marks that only help editing are left out; a large picture shows progress.
// The page colour and the canvas's clear flag are as before afterwards. Null without a window or for an
// empty size; the image is also kept as the document's mailImage.
QImage generatePNG(SKTDocument& document, bool clearBackground);

} // namespace PageSnapshot
