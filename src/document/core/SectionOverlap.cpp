/*
 * Tells whether a page object is a section and whether one overlaps a section, testing an object's
 * class before its grid type.
 */
#include "document/core/SectionOverlap.h"

#include "document/core/PageContent.h"
#include "model/SKTTable.h"

bool isSection(const SKTGraphic& graphic)
{
    if (!qobject_cast<const SKTTable*>(&graphic))
        return false;
    const QString type = graphic.gridType();
    return type == QLatin1String("section") || type == QLatin1String("sectionTemplate");
}

bool isGraphicInASection(const PageContent& document, const SKTGraphic* graphic)
{
    const QRectF bounds = graphic ? graphic->bounds() : QRectF();
    // Touching edges are no overlap: QRectF::intersects needs a shared area.
    for (const std::shared_ptr<SKTGraphic>& other : document.graphics()) {
        if (other.get() != graphic && isSection(*other) && other->bounds().intersects(bounds))
            return true;
    }
    return false;
}
