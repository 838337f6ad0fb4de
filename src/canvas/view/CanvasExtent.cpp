/*
 * Gathers bursts of graphics changes into one deferred measurement, reporting a changed reach
 * before the finished look.
 */
#include "canvas/view/CanvasExtent.h"

#include <QTimer>

#include <utility>

CanvasExtent::CanvasExtent(std::function<QSizeF()> reach, std::function<void()> changed,
                           std::function<void()> followed)
    : m_reach(std::move(reach))
    , m_changed(std::move(changed))
    , m_followed(std::move(followed))
{}

QSizeF CanvasExtent::sizeHolding(const QSizeF& pageSize) const
{
    // A canvas not given a page yet shows none.
    return pageSize.isEmpty() ? pageSize : pageSize.expandedTo(m_reached);
}

void CanvasExtent::graphicsChanged()
{
    if (std::exchange(m_following, true))
        return;
    QTimer::singleShot(0, this, &CanvasExtent::follow);
}

void CanvasExtent::follow()
{
    // Cleared before the callbacks, so a change they cause schedules another look.
    m_following = false;
    const QSizeF reached = m_reach();
    if (reached != m_reached) {
        // Stored first, so sizeHolding() already answers with the new reach inside the callback.
        m_reached = reached;
        m_changed();
    }
    m_followed();
}
