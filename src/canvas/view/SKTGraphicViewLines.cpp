/*
 * Adds lines and multiplied shapes, and switches arrowheads on and off, through the one
 * CanvasLines object the view holds. Commands that put new objects on the canvas without being
 * given a point open a placement scope first; addTrueLine() is given both ends and opens none. The
 * Show questions are what the menu asks before offering the arrow commands.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/CanvasLines.h"
#include "canvas/factories/NewObjectPlacement.h"

// ---- Lines, arrows and branches

CanvasLines& SKTGraphicView::canvasLines()
{
    return *m_lines;
}

void SKTGraphicView::addTrueLine(const QPointF& begin, const QPointF& end, const QString& colorString,
                                 const QString& style, int width, const QString& beginArrow,
                                 const QString& endArrow, int groupNumber)
{
    // Begin comes before end for the points as well as for the arrows, and each pair shares a
    // type, so an exchanged pair would compile and turn the line round.
    m_lines->addTrueLine(begin, end, colorString, style, width, beginArrow, endArrow, groupNumber);
}

void SKTGraphicView::addLine()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_lines->addLine();
}

void SKTGraphicView::addLineDashed()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_lines->addLineDashed();
}

void SKTGraphicView::addLineDotted()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_lines->addLineDotted();
}

bool SKTGraphicView::showDrawStartArrow() const
{
    // menuState() calls this and the next four questions through the view, so a change here does
    // reach the menu.
    return m_lines->showDrawStartArrow();
}

bool SKTGraphicView::showHideStartArrow() const
{
    return m_lines->showHideStartArrow();
}

bool SKTGraphicView::showDrawEndArrow() const
{
    return m_lines->showDrawEndArrow();
}

bool SKTGraphicView::showHideEndArrow() const
{
    return m_lines->showHideEndArrow();
}

bool SKTGraphicView::arrowOptionsShown() const
{
    return m_lines->arrowOptionsShown();
}

void SKTGraphicView::drawStartArrow()
{
    m_lines->drawStartArrow();
}

void SKTGraphicView::hideStartArrow()
{
    m_lines->hideStartArrow();
}

void SKTGraphicView::drawEndArrow()
{
    m_lines->drawEndArrow();
}

void SKTGraphicView::hideEndArrow()
{
    m_lines->hideEndArrow();
}

QRectF SKTGraphicView::generateNewRect(const QRectF& rect)
{
    // Works on the class, without m_lines, so the result cannot depend on the lines object of this
    // view.
    return CanvasLines::generateNewRect(rect);
}

void SKTGraphicView::multiplyNewShapes()
{
    m_lines->multiplyNewShapes();
}

void SKTGraphicView::showMultipleNewShapeWindow()
{
    m_lines->showMultipleNewShapeWindow();
}

void SKTGraphicView::addMultipleShapesSelected()
{
    // Only this step of the multiplying opens a scope; the two methods above go straight to
    // m_lines.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_lines->addMultipleShapesSelected();
}

MultiplyViewController* SKTGraphicView::multiplyViewController() const
{
    return m_lines->multiplyViewController();
}
