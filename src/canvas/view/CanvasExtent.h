#pragma once

#include <QObject>

#include <functional>

// How far the canvas reaches down: the page, and below it whatever of the page's graphics runs past the
// page's bottom (a text grown longer than the page is high), as the page made of them shows it too. The page
// keeps its size; only the working height the canvas shows grows. It follows the graphics once the event
// loop is back, however many of them changed meanwhile (a nudge of a whole form is one look at them).
class CanvasExtent : public QObject {
public:
    // `lowestGraphic` answers the bottom of the lowest of the graphics shown (0 for none);
    // `changed` is told when the canvas's reach changed.
    CanvasExtent(std::function<double()> lowestGraphic, std::function<void()> changed);

    // The height the canvas shows for a page of that height.
    double heightHolding(double pageHeight) const;
    // Graphics were added or removed, or moved or grew.
    void graphicsChanged();

private:
    void follow();

    std::function<double()> m_lowestGraphic;
    std::function<void()> m_changed;
    double m_lowest = 0;
    bool m_following = false;
};
