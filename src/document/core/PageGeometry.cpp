/*
 * Measures how far a page's graphics reach and moves them sideways, working in whole points. The
 * single-edge functions hand a measure and a filter to one shared walk, while maxEdges does its
 * own walk to get both edges at once. Left edge, bottom edge and shifting share one filter; the
 * right edge uses a stricter one that also drops full-width texts. Null entries are passed over,
 * and nothing is cached, so each call reads the current bounds.
 */
#include "document/core/PageGeometry.h"

#include "document/core/GraphicClasses.h"
#include "model/NoNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace PageGeometry {

namespace {

// The numbers and the flag are read before the kind, which walks the class's ancestry by name: most
// graphics are ruled out by them alone, and the canvas measures every graphic after each change.
bool isSlideOrGalleryPicture(const SKTGraphic& graphic)
{
    return (graphic.slideShowNumber() != kNoNumber || graphic.galleryNumber() != kNoNumber) &&
           GraphicClasses::isKindOfClass(graphic, GraphicClasses::image);
}

bool isFullWidthText(const SKTGraphic& graphic)
{
    return graphic.matchScreenFlag() && GraphicClasses::isKindOfClass(graphic, GraphicClasses::text);
}

bool skippedByRightEdge(const SKTGraphic& graphic)
{
    return isSlideOrGalleryPicture(graphic) || isFullWidthText(graphic);
}

template <class Skip> bool anyMeasured(const GraphicList& graphics, Skip skip)
{
    return std::any_of(graphics.cbegin(), graphics.cend(), [&](const std::shared_ptr<SKTGraphic>& graphic) {
        return graphic && !skip(*graphic);
    });
}

// The extreme of the measure over the graphics the filter lets through.
template <class Measure, class Skip>
int extreme(const GraphicList& graphics, int whenNone, bool largest, Measure measure, Skip skip)
{
    // Empty until a graphic is measured, so a real edge of 0 or below is not mistaken for having
    // none.
    std::optional<int> result;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!graphic || skip(*graphic))
            continue;
        const int value = measure(graphic->bounds());
        if (!result || (largest ? value > *result : value < *result))
            result = value;
    }
    return result.value_or(whenNone);
}

} // namespace

int cut(double value)
{
    // NaN must be answered first: the clamp would let it through, and converting it to int is
    // undefined. Infinities and huge values are clamped before the conversion.
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int maxRightEdge(const GraphicList& graphics, int whenNone)
{
    // Position and size are cut separately: x 10.6 with width 20.6 gives 10 + 20 = 30, not the 31
    // that cutting the sum would give.
    return extreme(
        graphics, whenNone, true, [](const QRectF& r) { return cut(r.x()) + cut(r.width()); },
        skippedByRightEdge);
}

int maxBottomEdge(const GraphicList& graphics, int whenNone)
{
    return extreme(
        graphics, whenNone, true, [](const QRectF& r) { return cut(r.y()) + cut(r.height()); },
        isSlideOrGalleryPicture);
}

QSize maxEdges(const GraphicList& graphics, int whenNone)
{
    std::optional<int> right;
    std::optional<int> bottom;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!graphic || isSlideOrGalleryPicture(*graphic))
            continue;
        const QRectF r = graphic->bounds();
        // The lowest int stands in for "nothing yet", so the first graphic wins even with a
        // negative edge.
        bottom = std::max(bottom.value_or(std::numeric_limits<int>::min()), cut(r.y()) + cut(r.height()));
        if (!isFullWidthText(*graphic))
            right = std::max(right.value_or(std::numeric_limits<int>::min()), cut(r.x()) + cut(r.width()));
    }
    // The two fall back separately: a page holding only full-width texts gets whenNone as its
    // width but a measured height.
    return {right.value_or(whenNone), bottom.value_or(whenNone)};
}

int minLeftEdge(const GraphicList& graphics, int whenNone)
{
    return extreme(
        graphics, whenNone, false, [](const QRectF& r) { return cut(r.x()); }, isSlideOrGalleryPicture);
}

bool hasLeftEdge(const GraphicList& graphics)
{
    // Uses the filter of minLeftEdge and shiftLeft, so true means there is a real left edge and
    // something to shift.
    return anyMeasured(graphics, isSlideOrGalleryPicture);
}

bool hasRightEdge(const GraphicList& graphics)
{
    return anyMeasured(graphics, skippedByRightEdge);
}

void shiftLeft(int offset, const GraphicList& graphics)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!graphic || isSlideOrGalleryPicture(*graphic))
            continue;
        const QRectF r = graphic->bounds();
        // The offset comes off before the cut: x 10.6 shifted by 3 lands on 7. A negative offset
        // moves right.
        graphic->setBounds(QRectF(cut(r.x() - offset), cut(r.y()), cut(r.width()), cut(r.height())));
    }
}

// What an empty page measures: room for a small page picture.
constexpr int kEmptyPageWidth = 200;
constexpr int kEmptyPageHeight = 50;

int pageWidth(const GraphicList& graphics)
{
    return maxRightEdge(graphics, kEmptyPageWidth);
}

int pageHeight(const GraphicList& graphics)
{
    return maxBottomEdge(graphics, kEmptyPageHeight);
}

int arrayWidth(const GraphicList& graphics)
{
    const int width = maxRightEdge(graphics, 0);
    // A measured right edge of exactly 0 also becomes 1, but a negative one is returned as it is.
    return width == 0 ? 1 : width;
}

} // namespace PageGeometry
