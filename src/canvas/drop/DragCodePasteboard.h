#pragma once

#include <QLatin1StringView>
#include <QString>

class QMimeData;

// What a drag from the object library carries: one string, the item's drag code, under a MIME type of
// our own (and as plain text). The canvas reads the code on a drop and creates the object it names.
inline constexpr QLatin1StringView kDragCodeMimeType{"application/x-velk-drag-code"};
// Beside the code, the title of the item dragged: several items share one code (the family tree's
// relations), and what the drop makes names the one the user chose.
inline constexpr QLatin1StringView kDragItemTitleMimeType{"application/x-velk-drag-item-title"};

// New drag data holding the code, and the item's title when one is given; an empty code is written as an
// empty payload.
QMimeData* newDragCodeMimeData(const QString& code, const QString& itemTitle = {});
// The code the data carries, or a null string when it is not a library drag.
QString dragCodeFromMimeData(const QMimeData& data);
// The title of the item dragged, or a null string when the data names none.
QString dragItemTitleFromMimeData(const QMimeData& data);
