#pragma once

class QImage;
class QPainter;
class QRectF;

namespace Drawing {

// Draws the picture into the target through the painter's transform, as QPainter::drawImage does, in bands
// of a few device rows. Qt's raster engine hands a scaled or turned picture of many rows to its own thread
// pool in parts and waits for them; while the canvas's layout workers hold the cores that wait costs more
// than the drawing (a page's first paint drew each photo three to four times slower), and a band of a few
// rows is drawn on the calling thread. The bands meet on whole device rows, so the pixels are those of one
// drawing but for a step of rounding on the antialiased edge of a picture. A turned picture, and one for
// print or PDF, is drawn at once.
void drawPictureInBands(QPainter& painter, const QRectF& target, const QImage& picture);

} // namespace Drawing
