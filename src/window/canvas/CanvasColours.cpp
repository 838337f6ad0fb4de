/*
 * Passes page colour and clear-background changes to the canvas view and asks it to repaint, while
 * the hex string and the selection's colours are also held here, keyed by target.
 */
#include "window/canvas/CanvasColours.h"

#include "canvas/view/SKTGraphicView.h"

CanvasColours::CanvasColours(SKTGraphicView& canvas)
    : m_graphicView(canvas)
{}

void CanvasColours::updateDocumentColor(const QBrush& color, const QString& hexString)
{
    m_pageColorHexString = hexString;
    m_graphicView.setPageColor(color);
    m_graphicView.setPageColorHexString(hexString);
    m_graphicView.update();
}

QBrush CanvasColours::getDocumentColor() const
{
    return m_graphicView.pageColor();
}

void CanvasColours::setClearFlag(bool flag)
{
    m_graphicView.setClearBackground(flag);
    m_graphicView.update();
}

bool CanvasColours::clearFlag() const
{
    return m_graphicView.clearBackground();
}

QColor CanvasColours::selectedColor(int target) const
{
    // A target that has no colour stored yet gives an invalid QColor.
    return m_selectedColors.value(target);
}

void CanvasColours::setSelectedColor(int target, const QColor& color)
{
    m_selectedColors.insert(target, color);
}
