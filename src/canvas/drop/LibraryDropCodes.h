#pragma once

#include "canvas/drop/DropDispatch.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class CanvasContext;

// The codes that have an action, in the order a dropped name is compared with them.
QStringList libraryDropCodes();
// Runs the action of an object-library code at the drop point (canvas points, fractions kept; the codes
// that place by whole points truncate it) on the canvas, at the canvas's zoom, for the library item of the
// title (empty when the drop names no item); answers the flow, or nothing when the canvas has no action for
// the code.
std::optional<DropFlow> runLibraryDropCode(CanvasContext& canvas, const QString& code, const QPointF& point,
                                           const QString& itemTitle = {});
