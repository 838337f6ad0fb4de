#pragma once

#include "profile/DataCentre.h"

class QString;

namespace ViewerCanvas {

// Whether the page stays as it stands, whatever the user tries: so in a viewer of web pages, which keeps no
// change and so offers none (no object dragged, nudged, added, pasted, cut, deleted or typed into, no style
// inspector). The record viewer lets its user arrange the notes while a profile is open, as its welcome note
// tells, and keeps nothing of it either.
inline bool pageStaysAsItIs()
{
    const ProductProfile& profile = DataCentre::profile();
    return profile.neverEdited && profile.profileFieldKeys.isEmpty();
}

// Whether the command (its action name) adds, removes, moves or restyles objects of the page.
bool changesPage(const QString& action);

// Whether the command is withheld: it would change a page that stays as it stands.
bool withholds(const QString& action);

} // namespace ViewerCanvas
