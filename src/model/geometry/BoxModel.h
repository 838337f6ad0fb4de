#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class SKTGraphic;

// The CSS box of a graphic: padding and margin levels and the units they stand for.
namespace BoxModel {

inline const QString kPixelUnit = QStringLiteral("pixel");
inline const QString kPercentUnit = QStringLiteral("%");

// The level names the inspector offers, smallest first: "None" ... "XXL".
const QStringList& levelNames();
// What a level gives: points for the top and bottom sides, percent of the width for the left and right
// sides; none for a name that is not a level.
std::optional<int> levelValue(const QString& level, bool topOrBottomSide);
// Stores the eight padding and margin values in points for a box of the size: a percentage is of the
// height for the top and bottom, of the width for the sides.
void storePointValues(SKTGraphic& graphic, const QSizeF& size);

} // namespace BoxModel
