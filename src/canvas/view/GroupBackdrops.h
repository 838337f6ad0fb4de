#pragma once

#include "model/SKTGraphic.h"

#include <QRectF>

// A card is a filled box without text behind the texts of its group (the family tree's individual card): a
// text of the group that grows below the box grows every such box that held it by as much, so that the card
// still holds its whole text on the canvas and in every picture and print of the page.
namespace GroupBackdrops {

// The text's box was `before` and is now as the text has it.
void followGrownText(const GraphicList& graphics, const SKTGraphic& text, const QRectF& before);

} // namespace GroupBackdrops
