#pragma once

#include "model/SKTGraphic.h"

#include <QList>
#include <QPointF>
#include <QRectF>

class LineJoins;
class SKTLine;

// A line whose two ends lie on two objects joins them, as the branches between the cards of a family tree do.
// When some of the objects move, the ends on them go along, so the line keeps joining what it joined; a line
// with an end in free space is a drawing of its own and stays where it is, and so does the end of a line
// that a moved object only passes over. Made before the move, applied after it: each end follows the object
// it joins, when that object moved, by as much as it actually moved (locks and the page's rules may keep an
// object from moving), so the line's change joins the move's undo step.
class LinkedLines {
public:
    LinkedLines(LineJoins& joins, const GraphicList& page, const GraphicList& moving);

    // Moves the ends of the joining lines with the objects they join.
    void follow() const;

private:
    struct End {
        std::shared_ptr<SKTLine> line;
        QRectF lineBounds; // before the move
        bool begin = true;
        std::shared_ptr<SKTGraphic> object;
        QRectF objectBounds; // before the move
    };
    LineJoins& m_joins;
    QList<End> m_ends;
};
