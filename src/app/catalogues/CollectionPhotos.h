#pragma once

#include "profile/VelkFileHelper.h"

#include <QSet>
#include <QStringList>

class JobProgress;

// The photos a collection already holds. A day page keeps each photo placed on it whole, as the photo file
// itself (a GIF photo as its PNG form), in its page folder, where the website's pages lie unpacked while it
// is open; a scanned photo of the same bytes is already in the collection.
namespace CollectionPhotos {

// The positions in `records` of the photos that one of the page folders keeps already. Looks at every
// record once, telling `progress`; stopped through it, answers what it found so far.
QSet<int> alreadyIn(const VelkFileHelperList& records, const QStringList& pageFolders, JobProgress& progress);

} // namespace CollectionPhotos
