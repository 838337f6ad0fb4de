/*
 * Renders the same solid rounded border twice, once by stroking its outline with a pen and once by
 * filling a ring path, and counts the pixels where the two pictures disagree. One helper turns a
 * drawing callback into an image and the other compares two such images. The comparison also
 * returns how many pixels were darkened, so that two blank pictures cannot pass as a match.
 * Outlines that must yield no ring are checked without drawing.
 */
#include "model/drawing/BorderStroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace {

QImage drawn(const std::function<void(QPainter&)>& draw)
{
    QImage image(180, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// Pixels whose grey differs by more than a quarter of the range, and the pixels either image darkened.
std::pair<int, int> differences(const QImage& a, const QImage& b)
{
    int differing = 0;
    int covered = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int one = qGray(a.pixel(x, y));
            const int other = qGray(b.pixel(x, y));
            // The comparison adds 1 or 0. A grey step of 64 still passes and 65 counts, so faint
            // antialiasing differences are ignored.
            differing += std::abs(one - other) > 64;
            covered += one < 255 || other < 255;
        }
    }
    return {differing, covered};
}

TEST(BorderStrokeTest, ASolidRingCoversWhatTheSolidPenStrokes)
{
    const struct {
        QRectF rect;
        double radius;
        // Radius 1 with width 4 is the tight case: half the width exceeds the radius, so the inner
        // corner cannot be rounded.
        double width;
    } cases[] = {
        {{20, 20, 120, 60}, 0, 2}, {{20.4, 19.7, 120, 60}, 8, 2},    {{20, 20, 120, 60}, 30, 4},
        {{20, 20, 120, 60}, 1, 4}, {{15.5, 25.25, 90, 70}, 12, 1.5}, {{20, 20, 60, 60}, 30, 3},
    };
    for (const auto& c : cases) {
        const std::optional<QPainterPath> ring = BorderStroke::solidRing(c.rect, c.radius, c.width);
        ASSERT_TRUE(ring) << c.radius << " " << c.width;
        QPainterPath outline;
        outline.addRoundedRect(c.rect, c.radius, c.radius);
        const QPen pen =
            BorderStroke::pen(Qt::black, c.width, *BorderStroke::styleNamed(QStringLiteral("solid")));
        const auto [differing, covered] =
            differences(drawn([&](QPainter& p) { p.strokePath(outline, pen); }),
                        drawn([&](QPainter& p) { p.fillPath(*ring, Qt::black); }));
        // For the first case this asks for more than 2 * (120 + 60) * 2 * 0.8 = 576 darkened
        // pixels.
        EXPECT_GT(covered, 2 * (c.rect.width() + c.rect.height()) * c.width * 0.8);
        EXPECT_LE(differing, 4) << "radius " << c.radius << ", width " << c.width << ": " << differing
                                << " of " << covered << " pixels";
    }
}

TEST(BorderStrokeTest, OutlinesThatOffsetIntoNoRoundedRectangleHaveNoRing)
{
    const QRectF rect(0, 0, 100, 40);
    EXPECT_FALSE(BorderStroke::solidRing(rect, 8, 0)) << "no width: the pen draws a hairline";
    EXPECT_FALSE(BorderStroke::solidRing(rect, 8, 1)) << "drawn as a hairline too";
    // Half the height is 20, so a radius of 21 is cut to 20 vertically but stays 21 horizontally.
    // Radius 20, checked last, still gives a ring.
    EXPECT_FALSE(BorderStroke::solidRing(rect, 21, 2)) << "elliptic corners";
    // Insetting by half of 40 from top and bottom uses up the whole height of 40.
    EXPECT_FALSE(BorderStroke::solidRing(rect, 0, 40)) << "no inside left";
    EXPECT_TRUE(BorderStroke::solidRing(rect, 20, 2));
}

} // namespace
