/*
 * Makes scaled, cropped and turned copies of images, and tints an image in place. Each copying
 * operation works out a size in points, has newCanvas turn it into a transparent bitmap that
 * carries a pixel ratio, and paints the source onto it with the settings of beginCopying. Because
 * the canvas carries its ratio, target rectangles are in points, while source rectangles are in
 * pixels. Scaling and pixelSizeWithImage share the same size arithmetic, so the size foretold is
 * the one newCanvas allocates.
 */
#include "profile/services/ImageDrawing.h"

#include "platform/Bundle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DataCentre {

namespace {

constexpr double kRotationMargin = 20.0;

// Screens exist only under a QGuiApplication; with a plain core application, or none, the scale is
// 1. A fractional ratio is cut to a whole number (1.5 gives 1), and the result is at least 1, so
// it can be divided by.
int mainScreenBackingScale()
{
    const bool hasScreens = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = hasScreens ? QGuiApplication::primaryScreen() : nullptr;
    const int scale = screen ? int(screen->devicePixelRatio()) : 1;
    return std::max(scale, 1);
}

// The whole pixels of `points` at the pixel ratio `scale`; empty when the size is empty or too large.
QSize canvasPixels(const QSizeF& points, qreal scale)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    // A sliver below the next pixel keeps sizes like 100.0000001 from growing a whole pixel.
    const double width = std::ceil(points.width() * scale - 5e-7);
    const double height = std::ceil(points.height() * scale - 5e-7);
    // The test is negated so that NaN, which fails every comparison, is refused too; the upper
    // bound keeps the casts to int in range.
    if (!(width >= 1 && height >= 1 && width <= kLargest && height <= kLargest))
        return {};
    return QSize(int(width), int(height));
}

// The point size imageWithImage draws into at the backing scale.
QSizeF imageTarget(const QImage& image, const QSizeF& size, double scale)
{
    // A width of 101 at scale 2 gives 50.5 points, which canvasPixels turns back into 101 pixels.
    const QSizeF target(float(size.width() / scale), float(size.height() / scale));
    if (target.width() != 0 && target.height() != 0)
        return target;
    const QSizeF own = image.deviceIndependentSize();
    return QSizeF(float(own.width()), float(own.height()));
}

// A transparent image of `points` at the pixel ratio `scale`; null when the size is empty or too large.
QImage newCanvas(const QSizeF& points, qreal scale)
{
    const QSize pixels = canvasPixels(points, scale);
    if (pixels.isEmpty())
        return {};
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return canvas;
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    return canvas;
}

// A rectangle whose y axis grows upward, in the y-down coordinates of an area of the given height.
QRectF fromBottomEdge(const QRectF& rect, double height)
{
    // In an area 100 high, a rectangle at y 10 and 30 high gets its top edge at 60.
    return QRectF(rect.x(), height - rect.y() - rect.height(), rect.width(), rect.height());
}

// QPainter::drawImage takes its source rectangle in the image's pixels, so at ratio 2 a side of 50
// points becomes 100.
QRectF inPixels(const QRectF& rect, qreal scale)
{
    return QRectF(rect.topLeft() * scale, rect.size() * scale);
}

// Source mode replaces the canvas pixels, alpha included, instead of blending with them.
void beginCopying(QPainter& painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(1.0);
}

// Exact comparison works because rotateImage reduces the angle with fmod, which does not round:
// 450 arrives as 90. An image of 100 x 60 points gets a 60 x 100 canvas at 90 degrees and 120 x
// 120 at 45.
QSizeF rotationCanvasSize(const QSizeF& size, float angle)
{
    if (angle == 90.0f || angle == -90.0f || angle == 270.0f || angle == -270.0f)
        return size.transposed();
    if (angle == 180.0f || angle == -180.0f)
        return size;
    const double side = std::max(size.width(), size.height()) + kRotationMargin;
    return QSizeF(side, side);
}

} // namespace

QImage imageWithImage(const QImage& image, const QSizeF& size)
{
    return imageWithImage(image, size, mainScreenBackingScale());
}

QImage imageWithImage(const QImage& image, const QSizeF& size, int backingScale)
{
    const double scale = std::max(backingScale, 1);
    const QSizeF target = imageTarget(image, size, scale);
    if (image.isNull())
        return {};

    QImage result = newCanvas(target, scale);
    if (result.isNull())
        return QImage(Bundle::main().pathForResource(QStringLiteral("clearicon"), QStringLiteral("png")));
    QPainter painter(&result);
    beginCopying(painter);
    painter.drawImage(QRectF(QPointF(0, 0), target), image);
    return result;
}

QSize pixelSizeWithImage(const QImage& image, const QSizeF& size, int backingScale)
{
    const double scale = std::max(backingScale, 1);
    return canvasPixels(imageTarget(image, size, scale), scale);
}

QImage cropImage(const QImage& image, const QRectF& source, const QRectF& destination)
{
    const qreal scale = image.isNull() ? 1.0 : image.devicePixelRatio();
    QImage result = newCanvas(destination.size(), scale);
    if (result.isNull() || image.isNull())
        return result;
    const QRectF from = inPixels(fromBottomEdge(source, image.deviceIndependentSize().height()), scale);
    QPainter painter(&result);
    beginCopying(painter);
    painter.drawImage(fromBottomEdge(destination, destination.height()), image, from);
    return result;
}

QImage rotateImage(const QImage& image, float angle)
{
    // An infinite angle would come out of fmod as NaN, so angles that are not finite count as 0.
    const float turn = std::isfinite(angle) ? float(std::fmod(double(angle), 360.0)) : 0.0f;
    const QSizeF size = image.deviceIndependentSize();
    const QSizeF canvasSize = rotationCanvasSize(size, turn);
    QImage result = newCanvas(canvasSize, image.isNull() ? 1.0 : image.devicePixelRatio());
    if (result.isNull() || image.isNull())
        return result;
    QPainter painter(&result);
    beginCopying(painter);
    // The origin must move to the canvas centre before the turn; the image is then drawn centred
    // on that origin, so it turns about its own centre.
    painter.translate(canvasSize.width() / 2.0, canvasSize.height() / 2.0);
    // The canvas grows downward, so a counter-clockwise turn is a negative rotation here.
    painter.rotate(-turn);
    painter.drawImage(QRectF(QPointF(-size.width() / 2.0, -size.height() / 2.0), size), image);
    return result;
}

QImage& imageTintedWithColor(QImage& image, const QColor& color)
{
    if (!color.isValid() || image.isNull())
        return image;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceAtop weighs the colour by the alpha already there: clear pixels stay clear and
    // half-clear ones keep their alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), color);
    return image;
}

} // namespace DataCentre
