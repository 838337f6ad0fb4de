#pragma once

#include "model/SKTGraphic.h"

#include <QList>
#include <QRectF>

// Where a page taller than one sheet is cut into sheets: each band as tall as a sheet allows, ending where
// no object is cut through when the band holds such a place, so that a photo or a text lies whole on one
// sheet. Geometry in canvas points, y growing downward.
namespace PageBreaks {

// The bands, top to bottom, that cover a page of `height`, none taller than `bandHeight`; the frames are
// the objects' frames on the page. An object taller than a band is cut where the band ends.
QList<QRectF> bands(double width, double height, double bandHeight, const QList<QRectF>& frames);

// The frames of the graphics on the page, each turned with its graphic.
QList<QRectF> framesOf(const GraphicList& graphics);

} // namespace PageBreaks
