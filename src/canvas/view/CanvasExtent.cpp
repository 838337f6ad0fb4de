#include "canvas/view/CanvasExtent.h"

#include <QTimer>

#include <algorithm>

CanvasExtent::CanvasExtent(std::function<double()> reach, std::function<void()> changed,
                           std::function<void()> followed)
    : m_reach(std::move(reach))
    , m_changed(std::move(changed))
    , m_followed(std::move(followed))
{}

double CanvasExtent::heightHolding(double pageHeight) const
{
    return std::max(pageHeight, m_lowest);
}

void CanvasExtent::graphicsChanged()
{
    if (std::exchange(m_following, true))
        return;
    QTimer::singleShot(0, this, &CanvasExtent::follow);
}

void CanvasExtent::follow()
{
    m_following = false;
    const double lowest = m_reach();
    if (lowest != m_lowest) {
        m_lowest = lowest;
        m_changed();
    }
    m_followed();
}
