#pragma once

#include "print/MergeRecords.h"

#include <QString>
#include <QStringList>

namespace PersonalizedTags {

// The text with the tags of the list filled from the record, in one pass: a value put in is never read for
// further tags, and a tag without a value (or with an empty one) is left out. A line that held text and
// keeps none once its unfilled tags are left out goes; an empty line stays, and so does everything around an
// unfilled tag. Tags not in the list stay as written.
QString fill(const QString& text, const MergeRecord& record, const QStringList& tags);

} // namespace PersonalizedTags
