/*
 * Turns a kind, a size and a palette into a raster picture. `draw` makes the image and its painter
 * and hands them to the one function matching the kind, which first covers the whole surface with
 * a ground and then lays shapes over it from back to front, so the order of the calls decides what
 * hides what. Scattered shapes get their places from integer remainders instead of random numbers,
 * so equal arguments give an equal picture. Measures written as fractions of the size scale with
 * the picture, while those in plain pixels, such as the skyline's windows, do not.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Pictures {

namespace {

// The index wraps round, so a short palette serves a painter that asks for more colours: with
// three colours, index 4 gives colour 1. An empty palette gives grey. The index must not be
// negative, as the remainder would be negative too.
QColor at(const QList<QColor>& palette, int index)
{
    return palette.isEmpty() ? QColor(Qt::gray) : palette.at(index % palette.size());
}

void landscape(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, at(c, 0).lighter(160));
    sky.setColorAt(1, at(c, 1).lighter(130));
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    p.setBrush(QColor(255, 236, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s.width() * 0.75, s.height() * 0.3), s.height() * 0.14, s.height() * 0.14);
    // The far hills come first and each nearer layer covers the foot of the one before: the bases
    // lie at 0.55, 0.70 and 0.85 of the height.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        const double base = s.height() * (0.55 + 0.15 * layer);
        hills.moveTo(0, s.height());
        hills.lineTo(0, base);
        for (int i = 0; i <= 6; ++i) {
            const double x = s.width() * i / 6.0;
            // Every other point is raised by 12% of the height, and adding the layer shifts the
            // peaks by one point so that neighbouring layers do not peak at the same place. At
            // height 100, layer 0 alternates between 55 and 43.
            const double y = base - ((i + layer) % 2 ? s.height() * 0.12 : 0);
            hills.quadTo(x - s.width() / 12.0, y - s.height() * 0.08, x, y);
        }
        hills.lineTo(s.width(), s.height());
        hills.closeSubpath();
        // A factor of 100 leaves the first layer's colour as it is; the nearer ones get 125 and
        // 150.
        p.setBrush(at(c, 2 + layer).darker(100 + 25 * layer));
        p.drawPath(hills);
    }
}

void bubbles(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QLinearGradient ground(0, 0, s.width(), s.height());
    ground.setColorAt(0, at(c, 0));
    ground.setColorAt(1, at(c, 1));
    p.fillRect(QRectF(QPointF(0, 0), s), ground);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        QColor fill = at(c, 2 + i);
        // Partly transparent, so that overlapping circles show through each other.
        fill.setAlpha(110);
        p.setBrush(fill);
        // The remainders run 0, 2, 4, 1, 3 and repeat, giving radii of 0.08, 0.18, 0.28, 0.13 and
        // 0.23 of the height.
        const double r = s.height() * (0.08 + 0.05 * ((i * 7) % 5));
        p.drawEllipse(QPointF(s.width() * ((i * 37) % 100) / 100.0, s.height() * ((i * 53) % 100) / 100.0), r,
                      r);
    }
}

void stripes(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    p.fillRect(QRectF(QPointF(0, 0), s), at(c, 0));
    p.setPen(Qt::NoPen);
    const double band = std::max(s.width(), s.height()) / 8.0;
    // Stripes move right by the picture's height on their way down, so they must start far left of
    // the picture to fill its lower left corner. Eight bands equal the longer side, which is
    // enough for any proportions.
    for (int i = -8; i < 16; ++i) {
        // Adding 8 keeps the remainder from going negative for the stripes left of the picture.
        p.setBrush(at(c, 1 + (i + 8) % 3));
        QPainterPath path;
        path.moveTo(i * band, 0);
        // A stripe is half a band wide, and the ground shows in the other half.
        path.lineTo(i * band + band / 2, 0);
        path.lineTo(i * band + band / 2 + s.height(), s.height());
        path.lineTo(i * band + s.height(), s.height());
        path.closeSubpath();
        p.drawPath(path);
    }
}

void gift(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QRadialGradient glow(QPointF(s.width() / 2, s.height() / 2), std::max(s.width(), s.height()) / 1.5);
    glow.setColorAt(0, at(c, 0).lighter(150));
    glow.setColorAt(1, at(c, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);
    const QRectF box(s.width() * 0.3, s.height() * 0.38, s.width() * 0.4, s.height() * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(at(c, 1));
    p.drawRoundedRect(box, 6, 6);
    p.setBrush(at(c, 1).darker(120));
    // The lid stands out 8 pixels on both sides and reaches 2% of the height below the box's top
    // edge, so no gap opens between them.
    p.drawRect(QRectF(box.left() - 8, box.top() - s.height() * 0.1, box.width() + 16, s.height() * 0.12));
    p.setBrush(at(c, 2));
    // The ribbon starts at the lid's top and ends at the box's bottom, so it has to be drawn after
    // both.
    p.drawRect(QRectF(box.center().x() - s.width() * 0.03, box.top() - s.height() * 0.1, s.width() * 0.06,
                      box.height() + s.height() * 0.1));
    // The two loops of the bow are as far from the middle as they are wide from centre to edge, so
    // they touch over the ribbon.
    p.drawEllipse(QPointF(box.center().x() - s.width() * 0.06, box.top() - s.height() * 0.14),
                  s.width() * 0.06, s.height() * 0.05);
    p.drawEllipse(QPointF(box.center().x() + s.width() * 0.06, box.top() - s.height() * 0.14),
                  s.width() * 0.06, s.height() * 0.05);
}

void leaf(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    p.fillRect(QRectF(QPointF(0, 0), s), at(c, 0));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Saving and restoring keeps the shift and turn of one leaf from adding to the next. Each
        // leaf is drawn upright round its own origin and turned by -30, 0 or 30 degrees.
        p.save();
        p.translate(s.width() * (0.3 + 0.2 * i), s.height() * 0.55);
        p.rotate(-30 + 30 * i);
        QPainterPath shape;
        const double h = s.height() * 0.35;
        shape.moveTo(0, h);
        shape.cubicTo(h * 0.8, h * 0.3, h * 0.5, -h * 0.8, 0, -h);
        shape.cubicTo(-h * 0.5, -h * 0.8, -h * 0.8, h * 0.3, 0, h);
        p.setBrush(at(c, 1 + i));
        p.drawPath(shape);
        // The vein takes the ground's colour, so it looks cut out of the leaf.
        p.setPen(QPen(at(c, 0), 3));
        p.drawLine(QPointF(0, h), QPointF(0, -h * 0.8));
        p.setPen(Qt::NoPen);
        p.restore();
    }
}

void skyline(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QLinearGradient dusk(0, 0, 0, s.height());
    dusk.setColorAt(0, at(c, 0));
    dusk.setColorAt(1, at(c, 1));
    p.fillRect(QRectF(QPointF(0, 0), s), dusk);
    p.setPen(Qt::NoPen);
    const int count = 12;
    const double w = s.width() / count;
    for (int i = 0; i < count; ++i) {
        // The remainders mix the heights, from 0.25 to 0.65 of the picture, so neighbours do not
        // rise in steps.
        const double h = s.height() * (0.25 + 0.05 * ((i * 5) % 9));
        const QRectF building(i * w + 2, s.height() - h, w - 4, h);
        p.setBrush(at(c, 2).darker(140 + 10 * (i % 3)));
        p.drawRect(building);
        p.setBrush(QColor(255, 230, 150));
        for (double y = building.top() + 8; y < s.height() - 10; y += 18) {
            // The margins keep windows inside the walls. A building 13 pixels wide or less has no
            // room for one, so a picture up to about 204 pixels wide shows none.
            for (double x = building.left() + 5; x < building.right() - 8; x += 12) {
                // The sum is cut to a whole number before the division, so windows are lit in runs
                // of 7 out of every 21 values: 105 gives 15 and is lit, 100 gives 14 and stays
                // dark.
                if ((int(x + y + i) / 7) % 3 == 0)
                    p.drawRect(QRectF(x, y, 5, 8));
            }
        }
    }
}

// Goes from the lower tip up the left side to the dip and mirrored down the right side, which
// closes the outline. The heart comes out about 0.9 of `size` high, with `centre` near its middle.
QPainterPath heartPath(const QPointF& centre, double size)
{
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() + size * 0.45);
    path.cubicTo(centre.x() - size * 0.9, centre.y() - size * 0.15, centre.x() - size * 0.35,
                 centre.y() - size * 0.75, centre.x(), centre.y() - size * 0.3);
    path.cubicTo(centre.x() + size * 0.35, centre.y() - size * 0.75, centre.x() + size * 0.9,
                 centre.y() - size * 0.15, centre.x(), centre.y() + size * 0.45);
    return path;
}

void heart(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QRadialGradient glow(QPointF(s.width() / 2, s.height() / 2), std::max(s.width(), s.height()) / 1.4);
    glow.setColorAt(0, at(c, 3));
    glow.setColorAt(1, at(c, 2));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);
    p.setPen(Qt::NoPen);
    // The shorter side sets the hearts' size, so they keep their proportions in a wide or tall
    // picture.
    const double unit = std::min(s.width(), s.height());
    for (int i = 0; i < 9; ++i) {
        QColor small = at(c, 1 + i % 2);
        small.setAlpha(150);
        p.setBrush(small);
        p.drawPath(heartPath(
            QPointF(s.width() * ((i * 41 + 7) % 100) / 100.0, s.height() * ((i * 29 + 13) % 100) / 100.0),
            unit * (0.08 + 0.03 * (i % 3))));
    }
    p.setBrush(at(c, 0));
    p.drawPath(heartPath(QPointF(s.width() / 2, s.height() * 0.55), unit * 0.55));
}

void stars(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    QLinearGradient night(0, 0, 0, s.height());
    night.setColorAt(0, at(c, 0).darker(150));
    night.setColorAt(1, at(c, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), night);
    p.setPen(Qt::NoPen);
    const double unit = std::min(s.width(), s.height());
    for (int i = 0; i < 40; ++i) {
        p.setBrush(i % 5 == 0 ? at(c, 1) : QColor(255, 244, 200));
        const double r = unit * (0.006 + 0.004 * (i % 3));
        p.drawEllipse(
            QPointF(s.width() * ((i * 37 + 11) % 100) / 100.0, s.height() * ((i * 61 + 5) % 100) / 100.0), r,
            r);
    }
    // Fireworks: bursts of rays in the palette's colours.
    for (int burst = 0; burst < 3; ++burst) {
        const QPointF centre(s.width() * (0.25 + 0.25 * burst), s.height() * (0.35 + 0.12 * (burst % 2)));
        const double reach = unit * (0.18 + 0.05 * burst);
        // The lower limit of 2 keeps the rays visible in small pictures.
        p.setPen(QPen(at(c, 1 + burst), std::max(2.0, unit * 0.012), Qt::SolidLine, Qt::RoundCap));
        for (int ray = 0; ray < 16; ++ray) {
            // Sixteen steps of 22.5 degrees make the full circle; the rays begin at 35% of their
            // reach, leaving the burst's middle open.
            const double angle = ray * M_PI / 8;
            const QPointF direction(std::cos(angle), std::sin(angle));
            p.drawLine(centre + direction * reach * 0.35, centre + direction * reach);
        }
    }
}

void bowl(QPainter& p, const QSizeF& s, const QList<QColor>& c)
{
    p.fillRect(QRectF(QPointF(0, 0), s), at(c, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(at(c, 2));
    p.drawEllipse(QRectF(s.width() * 0.1, s.height() * 0.68, s.width() * 0.8, s.height() * 0.22));
    // Steam over the dish.
    p.setPen(QPen(at(c, 4).lighter(250), std::max(2.0, s.width() * 0.012), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const double x = s.width() * (0.38 + 0.12 * i);
        steam.moveTo(x, s.height() * 0.4);
        steam.cubicTo(x - s.width() * 0.05, s.height() * 0.3, x + s.width() * 0.05, s.height() * 0.22, x,
                      s.height() * 0.1);
        p.drawPath(steam);
    }
    // Without this the dish and its filling would be outlined with the steam's pen.
    p.setPen(Qt::NoPen);
    QPainterPath dish;
    dish.moveTo(s.width() * 0.18, s.height() * 0.45);
    dish.lineTo(s.width() * 0.82, s.height() * 0.45);
    dish.cubicTo(s.width() * 0.8, s.height() * 0.7, s.width() * 0.65, s.height() * 0.8, s.width() * 0.5,
                 s.height() * 0.8);
    dish.cubicTo(s.width() * 0.35, s.height() * 0.8, s.width() * 0.2, s.height() * 0.7, s.width() * 0.18,
                 s.height() * 0.45);
    p.setBrush(at(c, 0));
    p.drawPath(dish);
    p.setBrush(at(c, 1));
    // Drawn last, over the dish's straight upper edge: the ellipse is widest at 0.45 of the
    // height, exactly where that edge runs, and spans the same width.
    p.drawEllipse(QRectF(s.width() * 0.18, s.height() * 0.4, s.width() * 0.64, s.height() * 0.1));
}

} // namespace

// A kind that matches no name, including a misspelt or empty one, gives the landscape and no
// error. A size without width or height makes a null image, which is returned with nothing drawn.
QImage draw(const QString& kind, const QSize& size, const QList<QColor>& palette)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new image's pixels are undefined until filled, and white is what shows behind a palette
    // colour that is not opaque.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF s(size);
    if (kind == QLatin1String("bubbles"))
        bubbles(painter, s, palette);
    else if (kind == QLatin1String("stripes"))
        stripes(painter, s, palette);
    else if (kind == QLatin1String("gift"))
        gift(painter, s, palette);
    else if (kind == QLatin1String("leaf"))
        leaf(painter, s, palette);
    else if (kind == QLatin1String("skyline"))
        skyline(painter, s, palette);
    else if (kind == QLatin1String("heart"))
        heart(painter, s, palette);
    else if (kind == QLatin1String("stars"))
        stars(painter, s, palette);
    else if (kind == QLatin1String("bowl"))
        bowl(painter, s, palette);
    else
        landscape(painter, s, palette);
    return image;
}

} // namespace Pictures
