#pragma once

#include "model/SKTGraphic.h"

#include <QSizeF>

#include <memory>
#include <vector>

class QWidget;

// Where a page keeps the edge of its stock (a label, a card), the canvas shows that edge and every output
// cuts what lies beyond it. A text that comes to run past the edge is told of once, when it does: not again
// while it stays there, nor for a text that was past it when the page was opened.
class PageEdgeNotice {
public:
    // The page shown is another one: what is past its edge now was not made so here.
    void startOver();
    // Tells over the window of `canvas` of the texts that run past the edge of a page of that size now and
    // did not at the last look. A canvas not shown tells nothing.
    void look(const GraphicList& graphics, const QSizeF& pageSize, QWidget& canvas);

private:
    std::vector<std::weak_ptr<SKTGraphic>> m_pastEdge;
    bool m_seeded = false;
};
