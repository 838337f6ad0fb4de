#pragma once

#include "model/SKTGraphic.h"

#include <QHash>
#include <QPointF>

#include <memory>

class SKTLine;

// Which two objects each line of a page joins, as the branches of a family tree join two cards and the lines
// of a chart join two nodes. A line joins the objects its two ends lie on (the frontmost at each end, two
// different ones, neither a section). The join is taken when the line comes onto the page, when objects come
// onto it while the line joins none, and when the line's own ends have changed; from then on it is kept, so
// that a box moved over a line's end and on does not become what the line joins, though for a while the end
// lies on it, in front of the object the line was drawn to. A kept join gives way when an object it names
// has left the page or no longer holds its end (a node made smaller).
class LineJoins {
public:
    struct Join {
        std::shared_ptr<SKTGraphic> atBegin;
        std::shared_ptr<SKTGraphic> atEnd;
        bool joinsTwo() const { return atBegin && atEnd; }
    };

    // What the line joins on the page as it stands: the join kept, or the one taken now.
    Join joinOf(const GraphicList& page, const std::shared_ptr<SKTLine>& line);
    // The ends of the line went along with the objects it joins: the join holds at their new place.
    void followed(const SKTLine& line);

    // Objects came onto the page: the lines among them, and those that joined nothing (the cards a branch
    // was drawn between may come after it, or back with an undo), take their joins now.
    void graphicsInserted(const GraphicList& page, const GraphicList& inserted);
    // Objects left the page: the joins of the lines among them and of the lines joining them are dropped.
    void graphicsRemoved(const GraphicList& removed);
    void clear() { m_kept.clear(); }

private:
    // Where the line's ends were when its join was taken or last followed; a line that joins nothing keeps
    // no objects.
    struct Kept {
        std::weak_ptr<SKTGraphic> atBegin;
        std::weak_ptr<SKTGraphic> atEnd;
        bool joinsTwo = false;
        QPointF begin;
        QPointF end;
    };

    static Join take(const GraphicList& page, const SKTLine& line);
    static bool holds(const Kept& kept, const SKTLine& line, Join& join);

    QHash<const SKTLine*, Kept> m_kept;
};
