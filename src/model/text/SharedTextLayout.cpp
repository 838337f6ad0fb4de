/*
 * Passes sizing and drawing on to the one laid-out copy held between attach and detach; with none
 * held, drawing does nothing.
 */
#include "model/text/SharedTextLayout.h"

SharedTextLayout::SharedTextLayout() = default;

SharedTextLayout::~SharedTextLayout() = default;

void SharedTextLayout::setContainerSize(const QSizeF& size)
{
    // Kept even with nothing attached, as the next attach lays its text out in this size.
    m_containerSize = size;
    if (m_text)
        m_text->setContainerSize(size);
}

void SharedTextLayout::attach(const QTextDocument& text)
{
    m_text = std::make_unique<LaidOutText>(text, m_containerSize);
}

void SharedTextLayout::detach()
{
    m_text.reset();
}

void SharedTextLayout::draw(ShadowPainter& painter, const QPointF& origin) const
{
    if (m_text)
        m_text->draw(painter, origin);
}
