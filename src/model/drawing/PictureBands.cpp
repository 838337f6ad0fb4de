#include "model/drawing/PictureBands.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace Drawing {

namespace {

// Qt shares a fill out once it holds 96 spans; the antialiased edges on either side of a row make up to three
// spans of it, so a band stays below that.
constexpr int kRowsPerBand = 24;

} // namespace

void drawPictureInBands(QPainter& painter, const QRectF& target, const QImage& picture)
{
    const QTransform world = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QRect area = toDevice.mapRect(target).toAlignedRect();
    // A turned picture is drawn at once: clipping its slanted antialiased edges into bands would round
    // their coverage differently. So is a picture for print or PDF, which would hold it once per band.
    const QPaintEngine* engine = painter.paintEngine();
    if (area.height() <= kRowsPerBand || toDevice.type() > QTransform::TxScale || !world.isInvertible() ||
        !engine || engine->type() != QPaintEngine::Raster) {
        painter.drawImage(target, picture);
        return;
    }
    // The world transform that makes the painter's coordinates the device's: a band is clipped on whole
    // device rows whatever the window's offset and pixel ratio.
    const QTransform deviceToWorld = (world.inverted() * toDevice).inverted();
    for (int top = area.top(); top <= area.bottom(); top += kRowsPerBand) {
        painter.save();
        painter.setWorldTransform(deviceToWorld);
        painter.setClipRect(QRect(area.left(), top, area.width(), kRowsPerBand), Qt::IntersectClip);
        painter.setWorldTransform(world);
        painter.drawImage(target, picture);
        painter.restore();
    }
}

} // namespace Drawing
