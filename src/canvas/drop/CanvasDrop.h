#pragma once

#include "canvas/drop/DropDispatch.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <optional>

class CanvasClipboard;
class CanvasContext;
class QMimeData;

// Drag and drop on the canvas: colours recolour the graphic under the pointer, names are object-library
// codes or image files, file promises become badge links, and any other picture becomes an image (see
// DropDispatch).
class CanvasDrop {
public:
    // What a drop makes through the canvas's object factories.
    struct Makers {
        // The action of an object-library code at the point, for the library item of the title (empty when
        // the drop names no item); nothing when the name is no code.
        std::function<std::optional<DropFlow>(const QString& code, const QPointF& point,
                                              const QString& itemTitle)>
            runLibraryCode;
        // A badge link at the point.
        std::function<void(const QPointF& point)> addVelkLink_drag;
    };

    // Image files and pictures become images as the clipboard makes them.
    CanvasDrop(CanvasContext& canvas, CanvasClipboard& clipboard, Makers makers);

    // The operation offered at the canvas point: copy, none (IgnoreAction), or the generic one (LinkAction)
    // for a colour over a graphic.
    Qt::DropAction dragOperationForDraggingInfo(const QMimeData& data, const QPointF& point) const;
    // The operation offered to a drag entering the canvas: not none when some point of the page could take
    // it.
    Qt::DropAction dragOperationOnEntering(const QMimeData& data) const;
    // Carries out a drop of the data at the canvas point.
    void concludeDragOperation(const QMimeData& data, const QPointF& point);
    // Handles dropped names in turn at the drop point (snapped to the text-box lattice where the product asks
    // for it): a code runs its action, for the library item of the title when the drag names one, until an
    // action ends the drop; another name is added as an image file, each 50 points right of the one before.
    void concludeDragOperation(const QStringList& names, const QPointF& point, const QString& itemTitle = {});

private:
    CanvasContext& m_canvas;
    CanvasClipboard& m_clipboard;
    Makers m_makers;
};
