#include "canvas/view/CanvasExtent.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

CanvasExtent::CanvasExtent(std::function<double()> lowestGraphic, std::function<void()> changed)
    : m_lowestGraphic(std::move(lowestGraphic))
    , m_changed(std::move(changed))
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
    const double lowest = std::ceil(m_lowestGraphic());
    if (lowest == m_lowest)
        return;
    m_lowest = lowest;
    m_changed();
}
