/*
 * Links drag and drop on the canvas to the rules in DropDispatch. While a drag moves, it gathers
 * what lies under the pointer and asks which operation to offer; on a drop it sorts the data into
 * the same kinds and hands the work to the clipboard, the graphic or the makers. Dropped names go
 * through a second overload, which supplies the callbacks that dispatchNames() runs for them.
 */
#include "canvas/drop/CanvasDrop.h"

#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/commands/CanvasSections.h"
#include "canvas/drop/DragCodePasteboard.h"
#include "canvas/drop/DropDispatch.h"
#include "canvas/view/CanvasContext.h"
#include "model/SKTGraphic.h"
#include "profile/DataCentre.h"

#include <QColor>
#include <QMimeData>

CanvasDrop::CanvasDrop(CanvasContext& canvas, CanvasClipboard& clipboard, Makers makers)
    : m_canvas(canvas)
    , m_clipboard(clipboard)
    , m_makers(std::move(makers))
{}

// ---- What a drag is offered and where it lands

Qt::DropAction CanvasDrop::dragOperationForDraggingInfo(const QMimeData& data, const QPointF& point) const
{
    DropDispatch::PageAtPoint page;
    page.graphicUnderPoint = m_canvas.graphicUnderPoint(point) != nullptr;
    // The section lookup takes a rectangle, so a one-by-one square at the pointer stands for the
    // point. With no section found, insideSectionContent is not set.
    if (const std::shared_ptr<SKTGraphic> section =
            m_canvas.sections().grabOverLappingSection(QRectF(point, QSizeF(1, 1)))) {
        section->drawBoxModel();
        page.insideSectionContent = section->contentRect().contains(point);
    }
    page.graphicAtPoint = m_canvas.sections().isThereGraphicAtPoint(point);
    return DropDispatch::dragOperation(data, page, DataCentre::profile());
}

Qt::DropAction CanvasDrop::dragOperationOnEntering(const QMimeData& data) const
{
    return DropDispatch::dragOperationSomewhere(data, DataCentre::profile());
}

void CanvasDrop::concludeDragOperation(const QMimeData& data, const QPointF& point)
{
    const ProductProfile& profile = DataCentre::profile();
    switch (DropDispatch::dragKindOf(data, profile)) {
    case DropDispatch::DragKind::Other:
        // The drag carries no picture position of its own here: the picture goes where the drop is.
        m_clipboard.makeNewImageFromPasteboard(data, point);
        return;
    case DropDispatch::DragKind::Colour:
        // The graphic is looked up again at the drop; over bare canvas the colour is ignored.
        if (const std::shared_ptr<SKTGraphic> graphic = m_canvas.graphicUnderPoint(point)) {
            QColor color = qvariant_cast<QColor>(data.colorData());
            // Any transparency in the dropped colour is discarded, so the graphic becomes opaque.
            color.setAlphaF(1.0f);
            graphic->setColor(color);
        }
        return;
    case DropDispatch::DragKind::FilePromises:
        // One link for each promised file, all at the same point.
        for (int entry = DropDispatch::filePromiseCount(data); entry > 0; --entry)
            m_makers.addVelkLink_drag(point);
        return;
    case DropDispatch::DragKind::FileNames:
        // The title travels beside the code in the drag data, so it is read here, while the data
        // is at hand.
        concludeDragOperation(DropDispatch::droppedNames(data), point, dragItemTitleFromMimeData(data));
        return;
    }
}

void CanvasDrop::concludeDragOperation(const QStringList& names, const QPointF& point,
                                       const QString& itemTitle)
{
    DropDispatch::NameActions actions;
    actions.runLibraryCode = [this, itemTitle](const QString& name, const QPointF& at) {
        return m_makers.runLibraryCode(name, at, itemTitle);
    };
    actions.addImageFile = [this](const QString& path, const QPointF& at) {
        return m_clipboard.makeNewImageFromContentsOfFile(path, at);
    };
    DropDispatch::dispatchNames(names, point, DataCentre::profile(), actions);
}
