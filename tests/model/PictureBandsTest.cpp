#include "model/drawing/PictureBands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

// A picture drawn in bands shows as the same picture drawn at once, wherever it lands on the device: no row
// left out or drawn twice where two bands meet, at any scale, turn, pixel ratio and clip.

namespace {

// A photo-like picture: every pixel differs from its neighbours, so a band drawn from the wrong place shows.
QImage gradientPicture()
{
    QImage picture(600, 450, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return picture;
}

struct Placement {
    const char* name;
    double ratio;
    double turn;
    bool antialiased;
    bool clipped;
};

QImage drawn(const Placement& placement, const QImage& picture, bool inBands)
{
    QImage device(int(500 * placement.ratio), int(400 * placement.ratio), QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(placement.ratio);
    device.fill(Qt::white);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing, placement.antialiased);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (placement.clipped)
        painter.setClipRect(QRectF(30.5, 40.25, 300, 250));
    const QRectF target(20.3, 30.6, 281.7, 213.4);
    painter.translate(target.center());
    painter.rotate(placement.turn);
    painter.translate(-target.center());
    painter.setOpacity(0.9);
    if (inBands)
        Drawing::drawPictureInBands(painter, target, picture);
    else
        painter.drawImage(target, picture);
    return device;
}

} // namespace

TEST(PictureBandsTest, APictureDrawnInBandsIsThePictureDrawnAtOnce)
{
    const QImage picture = gradientPicture();
    const Placement placements[] = {
        {"scaled down", 1.0, 0, false, false},
        {"scaled down, antialiased", 1.0, 0, true, false},
        {"turned, antialiased", 1.0, 11, true, false},
        {"clipped", 1.0, 0, true, true},
        {"two device pixels a point", 2.0, 0, true, false},
        {"two device pixels a point, turned and clipped", 2.0, -7, true, true},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        const QImage whole = drawn(placement, picture, false);
        const QImage banded = drawn(placement, picture, true);
        int differing = 0, largest = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = banded.pixel(x, y);
                if (a == b)
                    continue;
                ++differing;
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Rounding of the antialiased edge only: a missing or doubled row would differ along its whole width.
        EXPECT_LE(largest, 1);
        EXPECT_LT(differing, 40);
    }
}
