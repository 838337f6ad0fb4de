#pragma once

#include <QString>

#include <optional>

// The sides of a folded greeting card. Each side is a page of the card's project, known by its page file's
// name: "1" the front, "2" the back, "3" and "4" the two inside pages. The page list labels a side's tile
// and the card printing puts it on its panel by this one rule, so what the list calls the back is what
// prints on the back.
namespace CardSides {

enum class Side { Front, Inside1, Inside2, Back };

// The label the page list shows under the side's tile.
QString label(Side side);
// The side a page document (or page file) of that name is, if it is one.
std::optional<Side> sideOfPage(const QString& documentName);
// Where a page goes in the card's page list: the sides from the front round to the back, then every other
// page.
int listPosition(const QString& documentName);

} // namespace CardSides
