/*
 * Remembers which two objects each line joins, so that asking again need not search the page.
 * joinOf returns the kept answer while holds confirms it, and otherwise takes a fresh one from the
 * page. The owner reports changes: followed after a line moves with its objects, graphicsInserted
 * and graphicsRemoved when the page changes. Objects are held weakly, so an entry keeps none
 * alive.
 */
#include "canvas/commands/LineJoins.h"

#include "model/SKTLine.h"

#include <QSet>

#include <algorithm>

namespace {

bool isLine(const std::shared_ptr<SKTGraphic>& graphic)
{
    return std::dynamic_pointer_cast<SKTLine>(graphic) != nullptr;
}

// The frontmost of the objects (not lines) that holds the point; the page lists its frontmost object first.
std::shared_ptr<SKTGraphic> objectAt(const GraphicList& page, const QPointF& point)
{
    const auto found = std::find_if(page.cbegin(), page.cend(), [&point](const auto& graphic) {
        return !isLine(graphic) && graphic->bounds().contains(point);
    });
    return found != page.cend() ? *found : nullptr;
}

} // namespace

LineJoins::Join LineJoins::take(const GraphicList& page, const SKTLine& line)
{
    Join join{objectAt(page, line.beginPoint()), objectAt(page, line.endPoint())};
    // Only a line between two objects joins them; one drawn inside an object (a divider in a section) is
    // that object's own.
    if (!join.joinsTwo() || join.atBegin == join.atEnd || join.atBegin->isSectionContainer() ||
        join.atEnd->isSectionContainer())
        return {};
    return join;
}

bool LineJoins::holds(const Kept& kept, const SKTLine& line, Join& join)
{
    if (kept.begin != line.beginPoint() || kept.end != line.endPoint())
        return false;
    // Joining nothing is a kept answer too. The flag tells it apart from a join whose objects have
    // since been destroyed.
    if (!kept.joinsTwo) {
        join = {};
        return true;
    }
    // A destroyed object locks to null, and one moved off its end fails the bounds check; both
    // lead to a fresh search.
    join = {kept.atBegin.lock(), kept.atEnd.lock()};
    return join.joinsTwo() && join.atBegin->bounds().contains(kept.begin) &&
           join.atEnd->bounds().contains(kept.end);
}

LineJoins::Join LineJoins::joinOf(const GraphicList& page, const std::shared_ptr<SKTLine>& line)
{
    Join join;
    const auto kept = m_kept.constFind(line.get());
    if (kept != m_kept.constEnd() && holds(*kept, *line, join))
        return join;
    join = take(page, *line);
    m_kept.insert(line.get(),
                  {join.atBegin, join.atEnd, join.joinsTwo(), line->beginPoint(), line->endPoint()});
    return join;
}

void LineJoins::followed(const SKTLine& line)
{
    const auto kept = m_kept.find(&line);
    if (kept == m_kept.end())
        return;
    // Without the new ends, holds would reject the entry, and a fresh search could pick another
    // object lying in front.
    kept->begin = line.beginPoint();
    kept->end = line.endPoint();
}

void LineJoins::graphicsInserted(const GraphicList& page, const GraphicList& inserted)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : inserted) {
        if (const auto line = std::dynamic_pointer_cast<SKTLine>(graphic))
            m_kept.remove(line.get());
    }
    // A new object may lie under an end that had none, so these lines are searched again below;
    // existing joins stay.
    m_kept.removeIf([](const auto& kept) { return !kept.value().joinsTwo; });
    for (const std::shared_ptr<SKTGraphic>& graphic : page) {
        const auto line = std::dynamic_pointer_cast<SKTLine>(graphic);
        if (line && !m_kept.contains(line.get()))
            joinOf(page, line);
    }
}

void LineJoins::graphicsRemoved(const GraphicList& removed)
{
    QSet<const SKTGraphic*> gone;
    for (const std::shared_ptr<SKTGraphic>& graphic : removed)
        gone.insert(graphic.get());
    // Entries are keyed by address, so a removed line's entry must go before another line can
    // reuse it.
    m_kept.removeIf([&gone](const auto& kept) {
        return gone.contains(kept.key()) || gone.contains(kept.value().atBegin.lock().get()) ||
               gone.contains(kept.value().atEnd.lock().get());
    });
}
