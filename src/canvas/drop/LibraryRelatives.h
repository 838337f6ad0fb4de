#pragma once

#include <QString>

class CanvasContext;
struct DropSpot;

namespace LibraryRelatives {

// The family tree's relation items: a new individual's card at the drop point, headed by the relation's
// title, and, when an individual is selected, an arrow from the selection's centre to the new card's centre.
// One undo step; the selection stays on the individual the relation was added to.
void addRelative(CanvasContext& canvas, const DropSpot& at, const QString& relationTitle);

} // namespace LibraryRelatives
