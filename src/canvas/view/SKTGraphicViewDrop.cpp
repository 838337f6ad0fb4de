#include "canvas/view/SKTGraphicView.h"

#include "canvas/drop/CanvasDrop.h"
#include "canvas/drop/LibraryDropCodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// ---- Drag events

void SKTGraphicView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void SKTGraphicView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPointF point = canvasPointAt(event->position());
    const Qt::DropAction action = dragOperationForDraggingInfo(*event->mimeData(), point);
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // The generic operation takes what the source proposes.
    if (action == Qt::LinkAction)
        event->acceptProposedAction();
    else {
        event->setDropAction(action);
        event->accept();
    }
}

void SKTGraphicView::dropEvent(QDropEvent* event)
{
    const QPointF point = canvasPointAt(event->position());
    const Qt::DropAction action = dragOperationForDraggingInfo(*event->mimeData(), point);
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    if (action == Qt::LinkAction)
        event->acceptProposedAction();
    else {
        event->setDropAction(action);
        event->accept();
    }
    concludeDragOperation(*event);
}

// ---- What a drag is offered and where it lands (see CanvasDrop)

CanvasDrop::Makers canvasDropMakers(SKTGraphicView& view)
{
    return {
        [&view](const QString& code, const QPointF& point) { return runLibraryDropCode(view, code, point); },
        [&view](const QPointF& point) { view.addVelkLink_drag(point); }};
}

Qt::DropAction SKTGraphicView::dragOperationForDraggingInfo(const QMimeData& data, const QPointF& point) const
{
    return m_drop->dragOperationForDraggingInfo(data, point);
}

void SKTGraphicView::concludeDragOperation(const QDropEvent& drop)
{
    m_drop->concludeDragOperation(*drop.mimeData(), canvasPointAt(drop.position()));
}

void SKTGraphicView::concludeDragOperation(const QStringList& names, const QPointF& point)
{
    m_drop->concludeDragOperation(names, point);
}
