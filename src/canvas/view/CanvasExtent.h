#pragma once

#include <QObject>
#include <QSizeF>

#include <functional>

// How far the canvas reaches: the page as every picture and print of it shows it (PageExtent), beside and
// below its stored size whatever of its graphics runs past the page's edge there (a text grown longer than
// the page is high, a field dragged past the page's right edge where the pictures grow to hold it). The page
// keeps its size; only the working area the canvas shows grows. It follows the graphics once the event loop
// is back, however many of them changed meanwhile (a nudge of a whole form is one look at them).
class CanvasExtent : public QObject {
public:
    // `reach` answers how large the pictures of the page shown are (empty for none); `followed` is told
    // after every look at the graphics, `changed` when the canvas's reach changed.
    CanvasExtent(std::function<QSizeF()> reach, std::function<void()> changed,
                 std::function<void()> followed);

    // The size the canvas shows for a page of that size.
    QSizeF sizeHolding(const QSizeF& pageSize) const;
    // Graphics were added or removed, or moved or grew, or the page took another size.
    void graphicsChanged();

private:
    void follow();

    std::function<QSizeF()> m_reach;
    std::function<void()> m_changed;
    std::function<void()> m_followed;
    QSizeF m_reached;
    bool m_following = false;
};
