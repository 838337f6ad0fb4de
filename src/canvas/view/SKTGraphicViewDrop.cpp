#include "canvas/view/SKTGraphicView.h"

#include "canvas/drop/CanvasDrop.h"
#include "canvas/drop/LibraryDropCodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// ---- Drag events

namespace {

// Takes the drag with the operation the canvas offers it, the generic operation taking what the source
// proposes; answers whether the canvas takes it at all.
bool acceptOffered(QDropEvent& event, Qt::DropAction action)
{
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return false;
    }
    if (action == Qt::LinkAction)
        event.acceptProposedAction();
    else {
        event.setDropAction(action);
        event.accept();
    }
    return true;
}

} // namespace

// The drag is taken on entering when some point of the page could take it, wherever it enters: a widget
// that refuses the entering drag hears nothing more of it, and the edge a drag crosses into the canvas is
// seldom where it is dropped. The move that follows every entering says what the point itself takes.
void SKTGraphicView::dragEnterEvent(QDragEnterEvent* event)
{
    acceptOffered(*event, m_drop->dragOperationOnEntering(*event->mimeData()));
}

void SKTGraphicView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptOffered(*event, dragOperationForDraggingInfo(*event->mimeData(), canvasPointAt(event->position())));
}

void SKTGraphicView::dropEvent(QDropEvent* event)
{
    if (acceptOffered(*event,
                      dragOperationForDraggingInfo(*event->mimeData(), canvasPointAt(event->position()))))
        concludeDragOperation(*event);
}

// ---- What a drag is offered and where it lands (see CanvasDrop)

CanvasDrop::Makers canvasDropMakers(SKTGraphicView& view)
{
    return {[&view](const QString& code, const QPointF& point, const QString& itemTitle) {
                return runLibraryDropCode(view, code, point, itemTitle);
            },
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
