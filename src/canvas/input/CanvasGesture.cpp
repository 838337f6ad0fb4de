/*
 * Turns mouse drags into moves, resizes and marquee selections. A gesture takes its starting state
 * in the constructor, changes the canvas in track while the mouse is still dragging, and uses
 * finish to clear the feedback; move and resize also name the undo step there. Positions for
 * moving and resizing go through placed, while the marquee uses the raw mouse point. Whether the
 * rulers are shown is read once at the press, so the begin, continue and stop calls to them stay
 * matched for the whole gesture.
 */
#include "canvas/input/CanvasGesture.h"

#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/CanvasGroups.h"
#include "canvas/commands/LinkedLines.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/GestureFeedback.h"
#include "model/SKTGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const char* const kMoveUndoKey = "Move";
const char* const kResizeUndoKey = "Resize";

// Where a gesture puts a box: on the grid where one is shown, and on whole points. The page file keeps whole
// points, and a pixel of a zoom such as 75% is a fraction of one, which the file would cut: the page saved
// and opened again is then the page the canvas showed.
QPointF placed(const CanvasContext& canvas, const QPointF& point)
{
    // Without a grid the point is just rounded. The rounding comes last, so it also applies to
    // what the grid returns.
    const SKTGrid* grid = canvas.grid();
    const QPointF onGrid = grid ? grid->constrainedPoint(point) : point;
    return {std::round(onGrid.x()), std::round(onGrid.y())};
}

} // namespace

// ---- Move

MoveGesture::MoveGesture(CanvasContext& canvas, GestureFeedback& feedback, CanvasClipboard& clipboard,
                         const QPointF& pressPoint)
    : m_canvas(canvas)
    , m_feedback(feedback)
    , m_clipboard(clipboard)
    , m_selection(canvas.selectedGraphics())
    , m_bounds(SKTGraphic::boundsOfGraphics(m_selection))
    , m_pressPoint(pressPoint)
    , m_offset(pressPoint - m_bounds.topLeft())
    , m_last(pressPoint)
    , m_rulers(canvas.rulersShown())
{
    if (m_rulers)
        m_feedback.beginEchoingMoveToRulers(m_bounds);
}

void MoveGesture::track(const QPointF& location)
{
    // With a press at (100, 100), a drag to (101, 101) does nothing and one to (102, 100) starts
    // the move. Once started, the threshold no longer counts, so the selection can be dragged back
    // to where it was.
    if (!m_started) {
        const QPointF distance = location - m_pressPoint;
        if (std::abs(distance.x()) < kStartDistance && std::abs(distance.y()) < kStartDistance)
            return;
        m_started = true;
        m_feedback.setHidingHandles(true);
    }
    // The origin of the selection's bounds is placed, not the mouse.
    const QPointF point = placed(m_canvas, location - m_offset) + m_offset;
    if (point == m_last)
        return;
    // The step is relative to the last placed point. Without a grid, an origin at x 10.4 pressed
    // at 15.4 and dragged to 18.1 gives 13 + 5 = 18, a step of 2.6, which brings the origin to
    // exactly 13.
    const QPointF step = point - m_last;
    const GraphicList moving = m_canvas.groups().graphicsWithGroupMembers(m_selection);
    // The links are built before the graphics are translated and followed afterwards. The inner
    // block ends the realignment before the lines follow.
    const LinkedLines links(m_canvas.lineJoins(), m_canvas.graphics(), moving);
    {
        const CanvasFormOptions::Realignment realignment(m_canvas.formOptions());
        SKTGraphic::translateGraphics(moving, step.x(), step.y());
    }
    links.follow();
    if (m_rulers)
        m_feedback.continueEchoingMoveToRulers(QRectF(point - m_offset, m_bounds.size()));
    // The steps add up, so after the release the delta has grown by the whole distance moved.
    m_clipboard.setPasteCascadeDelta(m_clipboard.pasteCascadeDelta() + step);
    m_last = point;
    m_moved = true;
}

void MoveGesture::finish()
{
    // This also runs for a plain click, where m_last is still the press point.
    // CanvasZoomBubble::grabImageUnderneath reads it to find the gallery picture.
    m_canvas.setLastTouchPoint(m_last);
    if (m_rulers)
        m_feedback.stopEchoingMoveToRulers();
    if (!m_started)
        return;
    m_feedback.setHidingHandles(false);
    m_canvas.setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(m_selection));
    if (m_moved)
        m_canvas.nameUndoStep(kMoveUndoKey);
}

// ---- Resize

ResizeGesture::ResizeGesture(CanvasContext& canvas, GestureFeedback& feedback,
                             std::shared_ptr<SKTGraphic> graphic, int handle)
    : m_canvas(canvas)
    , m_feedback(feedback)
    , m_graphic(std::move(graphic))
    , m_handle(handle)
    , m_rulers(canvas.rulersShown())
{
    if (m_rulers)
        m_feedback.beginEchoingMoveToRulers(m_graphic->bounds());
}

void ResizeGesture::track(const QPointF& location)
{
    // The returned handle replaces the old one, because the next location must move the handle the
    // graphic now reports.
    m_handle = m_graphic->resizeByMovingHandle(m_handle, placed(m_canvas, location));
    if (m_rulers)
        m_feedback.continueEchoingMoveToRulers(m_graphic->bounds());
}

void ResizeGesture::finish()
{
    if (m_rulers)
        m_feedback.stopEchoingMoveToRulers();
    m_canvas.nameUndoStep(kResizeUndoKey);
}

// ---- Marquee

MarqueeGesture::MarqueeGesture(CanvasContext& canvas, GestureFeedback& feedback, const QPointF& pressPoint)
    : m_canvas(canvas)
    , m_feedback(feedback)
    , m_initialSelection(canvas.selectionIndexes())
    , m_pressPoint(pressPoint)
{}

void MarqueeGesture::track(const QPointF& point)
{
    // Minimum and absolute difference keep the size from being negative in whatever direction the
    // mouse goes: from (50, 50) to (20, 80) gives origin (20, 50) and size 30 by 30.
    const QRectF marquee(
        QPointF(std::min(m_pressPoint.x(), point.x()), std::min(m_pressPoint.y(), point.y())),
        QSizeF(std::abs(point.x() - m_pressPoint.x()), std::abs(point.y() - m_pressPoint.y())));
    if (marquee == m_feedback.marqueeSelectionBounds())
        return;
    m_feedback.setMarqueeSelectionBounds(marquee);
    // Starting from the selection at the press lets graphics the marquee has left return to their
    // first state. With {1, 3} selected and hits 3 and 4, the result is {1, 4}.
    IndexSet selection = m_initialSelection;
    for (int hit : m_feedback.indexesOfGraphicsIntersectingRect(marquee)) {
        if (!selection.erase(hit))
            selection.insert(hit);
    }
    m_canvas.changeSelectionIndexes(selection);
}

void MarqueeGesture::finish()
{
    m_feedback.setMarqueeSelectionBounds(QRectF());
}
