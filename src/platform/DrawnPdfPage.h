#pragma once

#include <QByteArray>

struct PDFPage;

// A page whose one picture is a drawing recorded (a page at print resolution), written as a PDF document of
// that one page as PDFDocument writes it, its picture packed as JPEG, but drawn and packed a band of rows
// at a time: the picture, some 34 MB for a letter page at 300 dots per inch, is never held whole, and its
// rows go to the packing as drawn, with no copy.
namespace DrawnPdfPage {

// The document; empty where the page is no such page, or its drawing has see-through pixels, which the
// PDF writer keeps with the picture drawn whole.
QByteArray written(const PDFPage& page);

} // namespace DrawnPdfPage
