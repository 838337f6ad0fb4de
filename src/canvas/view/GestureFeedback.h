#pragma once

#include <QRectF>

#include <set>

using IndexSet = std::set<int>;

// What a mouse gesture shows on the canvas while it runs (hidden handles, the marquee, the rulers' echo of a
// moving rectangle) and the hit test a marquee selects by. The canvas implements it for its gestures.
class GestureFeedback {
public:
    virtual void setHidingHandles(bool hiding) = 0;
    virtual QRectF marqueeSelectionBounds() const = 0;
    virtual void setMarqueeSelectionBounds(const QRectF& bounds) = 0;
    virtual void beginEchoingMoveToRulers(const QRectF& rect) = 0;
    virtual void continueEchoingMoveToRulers(const QRectF& rect) = 0;
    virtual void stopEchoingMoveToRulers() = 0;
    // Selectable graphics other than radio and checkbox options whose drawing bounds meet the rectangle.
    virtual IndexSet indexesOfGraphicsIntersectingRect(const QRectF& rect) const = 0;

protected:
    ~GestureFeedback() = default;
};
