/*
 * Brackets a mouse gesture in an undo group of the bound document: starting opens the group,
 * tracking feeds points to the gesture, and ending finishes it before the group closes.
 */
#include "canvas/view/GestureRun.h"

#include "canvas/input/CanvasGesture.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"

GestureRun::GestureRun(CanvasContext& canvas)
    : m_canvas(canvas)
{}

GestureRun::~GestureRun() = default;

void GestureRun::startGesture(std::unique_ptr<CanvasGesture> gesture)
{
    // Everything the gesture changes, over however many events, is one undo step.
    if (SKTDocument* document = m_canvas.boundDocument())
        document->undoManager().beginUndoGrouping();
    m_gesture = std::move(gesture);
}

void GestureRun::track(const QPointF& point)
{
    m_gesture->track(point);
}

void GestureRun::endGesture()
{
    if (!m_gesture)
        return;
    // Moved out first, so isRunning() is already false while finish() runs and a nested
    // endGesture() returns at once.
    const std::unique_ptr<CanvasGesture> gesture = std::move(m_gesture);
    gesture->finish();
    if (SKTDocument* document = m_canvas.boundDocument())
        document->undoManager().endUndoGrouping();
}
