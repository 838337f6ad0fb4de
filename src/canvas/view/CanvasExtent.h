#pragma once

#include <QObject>

#include <functional>

// How far the canvas reaches down: the page as shown (PageExtent), below its stored size whatever of its
// graphics runs past the page's bottom (a text grown longer than the page is high), as every picture and
// print of the page shows it too. The page keeps its size; only the working height the canvas shows grows.
// It follows the graphics once the event loop is back, however many of them changed meanwhile (a nudge of a
// whole form is one look at them).
class CanvasExtent : public QObject {
public:
    // `reach` answers how far down the graphics shown take the page (0 for none); `followed` is told after
    // every look at the graphics, `changed` when the canvas's reach changed.
    CanvasExtent(std::function<double()> reach, std::function<void()> changed,
                 std::function<void()> followed);

    // The height the canvas shows for a page of that height.
    double heightHolding(double pageHeight) const;
    // Graphics were added or removed, or moved or grew.
    void graphicsChanged();

private:
    void follow();

    std::function<double()> m_reach;
    std::function<void()> m_changed;
    std::function<void()> m_followed;
    double m_lowest = 0;
    bool m_following = false;
};
