/*
 * Stretches the blank, filled text boxes of a group downwards after a text of that group has
 * grown, provided they held its old box and now end above its new bottom edge.
 */
#include "canvas/view/GroupBackdrops.h"

#include "model/SKTText.h"

namespace {

constexpr int kNoGroup = -99;
// Boxes are laid out in whole points; a held text may lie a rounding over its box's edge.
constexpr double kRounding = 1;

bool isBackdrop(const SKTGraphic& graphic)
{
    return dynamic_cast<const SKTText*>(&graphic) && graphic.textString().trimmed().isEmpty() &&
           graphic.isDrawingFill() && graphic.fillColor().alpha() > 0;
}

} // namespace

namespace GroupBackdrops {

void followGrownText(const GraphicList& graphics, const SKTGraphic& text, const QRectF& before)
{
    const double grown = text.bounds().bottom() - before.bottom();
    if (grown <= 0 || text.groupNumber() == kNoGroup)
        return;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!graphic || graphic.get() == &text || graphic->groupNumber() != text.groupNumber() ||
            !isBackdrop(*graphic))
            continue;
        const QRectF box = graphic->bounds();
        if (!box.adjusted(-kRounding, -kRounding, kRounding, kRounding).contains(before) ||
            box.bottom() >= text.bounds().bottom())
            continue;
        // A text whose bottom went from 100 to 130 gives grown = 30: a box that ended at 110 now
        // ends at 140 and keeps its 10 points below the text.
        graphic->setBounds(box.adjusted(0, 0, 0, grown));
    }
}

} // namespace GroupBackdrops
