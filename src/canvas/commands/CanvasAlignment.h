#pragma once

#include <QList>
#include <QRectF>

#include <functional>
#include <memory>

class CanvasContext;
class QColor;
class SKTGraphic;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// Alignment of the selected graphics: edges, centres, sizes, even spacing, the grid and natural size. Each
// command is one named undo step of the page, after which option buttons follow their labels again.
class CanvasAlignment {
public:
    explicit CanvasAlignment(CanvasContext& canvas);

    // The selected graphic under the last touch point (left and top edges inside); null for none.
    std::shared_ptr<SKTGraphic> lastSelectedGraphic() const;
    GraphicList selectableGraphics() const;
    static GraphicList grabSelectableArray(const GraphicList& graphics);

    // Edges and sizes follow the selected graphic under the last click (the zero rectangle when none is),
    // centres the first selected graphic; each needs two selected graphics and is one named undo step.
    void alignLeftEdges();
    void alignRightEdges();
    void alignTopEdges();
    void alignBottomEdges();
    void alignHorizontalCenters();
    void alignVerticalCenters();
    void makeSameWidth();
    void makeSameHeight();
    void makeSameSize();
    // The first two graphics in order of position keep their places and their gap; the others follow at
    // that gap.
    void alignHorizontalSpacing();
    void alignVerticalSpacing();
    void alignWithGrid();
    void makeNaturalSize();
    // Every selected graphic takes the colour.
    void changeColor(const QColor& color);

    using BoundsPlacement = QRectF (*)(const QRectF& reference, const QRectF& bounds);

private:
    void runSelectionChange(const char* undoKey, const std::function<void(const GraphicList&)>& change);
    void alignOnLastSelected(const char* undoKey, BoundsPlacement place);

    CanvasContext& m_canvas;
};
