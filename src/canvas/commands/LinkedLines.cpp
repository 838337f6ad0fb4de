#include "canvas/commands/LinkedLines.h"

#include "model/SKTLine.h"

#include <algorithm>

namespace {

// The frontmost of the objects (not lines) that holds the point; the page lists its frontmost object first.
std::shared_ptr<SKTGraphic> objectAt(const GraphicList& graphics, const QPointF& point)
{
    const auto found = std::find_if(graphics.cbegin(), graphics.cend(), [&point](const auto& graphic) {
        return !std::dynamic_pointer_cast<SKTLine>(graphic) && graphic->bounds().contains(point);
    });
    return found != graphics.cend() ? *found : nullptr;
}

} // namespace

LinkedLines::LinkedLines(const GraphicList& page, const GraphicList& moving)
{
    GraphicList movingObjects;
    for (const std::shared_ptr<SKTGraphic>& graphic : moving) {
        if (!std::dynamic_pointer_cast<SKTLine>(graphic))
            movingObjects << graphic;
    }
    if (movingObjects.isEmpty())
        return;
    for (const std::shared_ptr<SKTGraphic>& graphic : page) {
        const auto line = std::dynamic_pointer_cast<SKTLine>(graphic);
        // A line moved with the objects goes along whole already.
        if (!line || moving.contains(graphic))
            continue;
        const QPointF begin = line->beginPoint();
        const QPointF end = line->endPoint();
        // Only a line between two objects joins them; one drawn inside an object (a divider in a section)
        // is that object's own.
        const std::shared_ptr<SKTGraphic> from = objectAt(page, begin);
        const std::shared_ptr<SKTGraphic> to = objectAt(page, end);
        if (!from || !to || from == to || from->isSectionContainer() || to->isSectionContainer())
            continue;
        for (const auto& [point, isBegin] : {std::pair{begin, true}, std::pair{end, false}}) {
            if (const std::shared_ptr<SKTGraphic> object = objectAt(movingObjects, point))
                m_ends.append({line, line->bounds(), isBegin, object, object->bounds()});
        }
    }
}

void LinkedLines::follow() const
{
    // A line the move took along itself (as a member of a moved section) is where it belongs; this is read
    // before any end follows, as a line between two moved objects has both ends moved here.
    QList<const End*> following;
    for (const End& end : m_ends) {
        if (end.line->bounds() == end.lineBounds)
            following << &end;
    }
    for (const End* end : std::as_const(following)) {
        const QPointF moved = end->object->bounds().topLeft() - end->objectBounds.topLeft();
        if (moved.isNull())
            continue;
        if (end->begin)
            end->line->setBeginPoint(end->line->beginPoint() + moved);
        else
            end->line->setEndPoint(end->line->endPoint() + moved);
    }
}
