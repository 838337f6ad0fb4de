#pragma once

#include "profile/DataCentre.h"

namespace ViewerCanvas {

// Whether objects stay where the page has them, whatever the user drags or nudges: so in a viewer of web
// pages, which keeps no change. The record viewer lets its user arrange the notes while a profile is open,
// as its welcome note tells, and keeps nothing of it either.
inline bool objectsStayInPlace()
{
    const ProductProfile& profile = DataCentre::profile();
    return profile.neverEdited && profile.profileFieldKeys.isEmpty();
}

} // namespace ViewerCanvas
