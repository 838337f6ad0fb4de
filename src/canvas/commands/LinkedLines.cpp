#include "canvas/commands/LinkedLines.h"

#include "canvas/commands/LineJoins.h"
#include "model/SKTLine.h"

#include <QSet>

LinkedLines::LinkedLines(LineJoins& joins, const GraphicList& page, const GraphicList& moving)
    : m_joins(joins)
{
    QSet<const SKTGraphic*> movingObjects;
    for (const std::shared_ptr<SKTGraphic>& graphic : moving) {
        if (!std::dynamic_pointer_cast<SKTLine>(graphic))
            movingObjects.insert(graphic.get());
    }
    if (movingObjects.isEmpty())
        return;
    QSet<const SKTGraphic*> movingGraphics;
    for (const std::shared_ptr<SKTGraphic>& graphic : moving)
        movingGraphics.insert(graphic.get());
    for (const std::shared_ptr<SKTGraphic>& graphic : page) {
        const auto line = std::dynamic_pointer_cast<SKTLine>(graphic);
        // A line moved with the objects goes along whole already.
        if (!line || movingGraphics.contains(graphic.get()))
            continue;
        const LineJoins::Join join = joins.joinOf(page, line);
        for (const auto& [object, isBegin] : {std::pair{join.atBegin, true}, std::pair{join.atEnd, false}}) {
            if (object && movingObjects.contains(object.get()))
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
        m_joins.followed(*end->line);
    }
}
