#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

class SKTDocument;

// The page image saved as a picture file: PNG, JPEG or a PDF of one page, the page as large as on paper.
namespace PictureExport {

enum Kind { Png, Jpeg, Pdf };

// Asks for the file in a save panel (suggesting the page name) and writes the page image whole; a name
// without an extension takes the kind's ("PNG", "JPG", "PDF"). Failures are alerted, naming the file.
void exportPicture(SKTDocument& document, Kind kind);

// The file's bytes; empty when the image is null or could not be encoded. A PDF is one page of
// `pageSize` points (the image's size when empty), the image filling it; a page taller than a PDF page may
// be goes on over further pages, each ending between the objects whose `frames` (in the image's points)
// are given where it can.
QByteArray encode(const QImage& image, Kind kind, const QSizeF& pageSize = {},
                  const QList<QRectF>& frames = {});

} // namespace PictureExport
