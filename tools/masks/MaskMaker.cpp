// Draws the image masks the inspector offers: one PNG per shape outline, the shape opaque on a transparent
// square, so a mask keeps the picture under the shape.
#include "profile/services/ShapeOutlines.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// The side in pixels of each mask, and of the square its outline is fitted into.
constexpr int kMaskSide = 200;

// One row pairs the file to write with the name grabShapeBezierPath is asked for; the two often
// differ, as with pentagon.png and polygon5.
struct MaskFile {
    const char* fileName;
    const char* outline;
};

// "circle4.png" is the mask the "Apply Mask" checkbox applies.
const MaskFile kMasks[] = {
    {"circle4.png", "circle"},
    {"octagon.png", "octagon"},
    {"pentagon.png", "polygon5"},
    {"hexagon.png", "polygon6"},
    {"dodecagon.png", "polygon12"},
    {"pyramid.png", "pyramid"},
    {"rounded_rectangle.png", "rectangle_roundcorners"},
    {"rounded_square.png", "square_roundcorners"},
    {"star.png", "star"},
    {"star4.png", "star4"},
    {"star4b.png", "star4b"},
    {"star10.png", "star10"},
    {"star25.png", "star25"},
    {"triangle.png", "triangle"},
};

bool writeMask(const QString& path, const QPainterPath& outline)
{
    QImage mask(kMaskSide, kMaskSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the ground round the shape would
    // not be reliably transparent.
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(DataCentre::fitShapeOutline(outline, QRectF(0, 0, kMaskSide, kMaskSide)), Qt::black);
    // Painting has to end before the image is saved, as the painter would otherwise still be
    // active on it.
    painter.end();
    return mask.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velk-masks FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "velk-masks: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const MaskFile& mask : kMasks) {
        const QPainterPath outline = DataCentre::grabShapeBezierPath(QString::fromLatin1(mask.outline));
        const QString path = QDir(folder).filePath(QString::fromLatin1(mask.fileName));
        // An empty outline counts as a failure, so no blank mask is written for it. The run stops
        // at the first failure and leaves the masks already written in the folder.
        if (outline.isEmpty() || !writeMask(path, outline)) {
            std::fprintf(stderr, "velk-masks: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
