/*
 * Moves and resizes the selected graphics relative to one another or to the grid. The edge, size,
 * centre and spacing commands pass a change function to runSelectionChange, which runs it on the
 * current selection inside one undo group and then lets the document realign its option buttons.
 * Edge and size commands get there through alignOnLastSelected, which takes its reference from the
 * last touch point; centres use the first selected graphic, and spacing works from sorted
 * positions. Grid and natural size open their own undo group, while changeColor just sets the
 * colour on each selected graphic. The selection, the touch point and the document all come from
 * the shared canvas context.
 */
#include "canvas/commands/CanvasAlignment.h"

#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGrid.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

const char* const kAlignLeftEdges = "Align Left Edges";
const char* const kAlignRightEdges = "Align Right Edges";
const char* const kAlignTopEdges = "Align Top Edges";
const char* const kAlignBottomEdges = "Align Bottom Edges";
const char* const kAlignHorizontalCenters = "Align Horizontal Centers";
const char* const kAlignVerticalCenters = "Align Vertical Centers";
const char* const kGridSelectedGraphics = "Grid Selected Graphics";
const char* const kMakeSameWidth = "Make Same Width";
const char* const kMakeSameHeight = "Make Same Height";
const char* const kMakeNaturalSize = "Make Natural Size";

// Lets one routine serve both directions: origin, extent and withOrigin pick x and width or y and
// height by this value.
enum class Axis { Horizontal, Vertical };

// Whole points, truncated toward zero, as the spacing measures them.
qint64 whole(double value)
{
    return qint64(std::trunc(value));
}

double origin(const QRectF& r, Axis axis)
{
    return axis == Axis::Horizontal ? r.x() : r.y();
}

double extent(const QRectF& r, Axis axis)
{
    return axis == Axis::Horizontal ? r.width() : r.height();
}

// Moves the rectangle without resizing it; moveLeft and moveTop keep the width and height, whereas
// setLeft and setTop would stretch it. The parameter is a copy, so the caller's rectangle stays as
// it was.
QRectF withOrigin(QRectF r, Axis axis, double value)
{
    if (axis == Axis::Horizontal)
        r.moveLeft(value);
    else
        r.moveTop(value);
    return r;
}

// Graphics that are already in place get no setBounds call. This matters for the edge and size
// commands, whose selection includes the reference graphic itself.
void setBoundsIfChanged(SKTGraphic& graphic, const QRectF& bounds)
{
    if (graphic.bounds() != bounds)
        graphic.setBounds(bounds);
}

using Placement = CanvasAlignment::BoundsPlacement;

} // namespace

CanvasAlignment::CanvasAlignment(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// ---- Reference and selectable graphics

std::shared_ptr<SKTGraphic> CanvasAlignment::lastSelectedGraphic() const
{
    // Left and top edges inside, right and bottom edges outside.
    const QPointF point = m_canvas.lastTouchPoint();
    // With the far edges excluded, a point on the border shared by two touching graphics belongs
    // to just one: for spans 0 to 100 and 100 to 200, x = 100 hits the second. Where graphics
    // overlap, the first in selection order wins.
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics()) {
        const QRectF b = graphic->bounds();
        if (point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() && point.y() < b.bottom())
            return graphic;
    }
    return nullptr;
}

// Keeps the order of the input. It is static so that CanvasArrangement can count selectable
// graphics without an alignment object.
GraphicList CanvasAlignment::grabSelectableArray(const GraphicList& graphics)
{
    GraphicList selectable;
    std::copy_if(graphics.cbegin(), graphics.cend(), std::back_inserter(selectable),
                 [](const std::shared_ptr<SKTGraphic>& graphic) { return graphic->selectable(); });
    return selectable;
}

GraphicList CanvasAlignment::selectableGraphics() const
{
    return grabSelectableArray(m_canvas.graphics());
}

void CanvasAlignment::runSelectionChange(const char* undoKey,
                                         const std::function<void(const GraphicList&)>& change)
{
    // The list holds shared pointers, so the graphics stay alive while the change runs, and the
    // change works on this one list throughout.
    const GraphicList selection = m_canvas.selectedGraphics();
    SKTDocument* document = m_canvas.boundDocument();
    // The undo manager belongs to the document, so without one the change is not run at all.
    if (!document)
        return;
    DocumentUndoManager& undoManager = document->undoManager();
    undoManager.beginUndoGrouping();
    change(selection);
    // Option buttons follow their labels, whatever the command did, in the command's own undo step: one
    // undo puts labels and buttons back together.
    document->reAlignFormOptions();
    // A null key skips the naming. The name is set while the group is still open, so that it goes
    // to this step.
    if (undoKey)
        m_canvas.nameUndoStep(undoKey);
    undoManager.endUndoGrouping();
}

// ---- Edges and sizes on the graphic under the last click

namespace {

// The placement receives the reference first and the graphic's own bounds second, and returns the
// new bounds. It is a plain function pointer, so the lambdas passed in cannot capture anything and
// must work from these two rectangles alone.
void placeOnReference(const GraphicList& selection, const QRectF& reference, Placement place)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : selection)
        setBoundsIfChanged(*graphic, place(reference, graphic->bounds()));
}

} // namespace

void CanvasAlignment::alignOnLastSelected(const char* undoKey, Placement place)
{
    runSelectionChange(undoKey, [this, place](const GraphicList& selection) {
        if (selection.size() < 2)
            return;
        // Looked up once, before anything moves; looking it up again in the loop could find
        // another graphic under the point after the first ones have moved.
        const std::shared_ptr<SKTGraphic> reference = lastSelectedGraphic();
        placeOnReference(selection, reference ? reference->bounds() : QRectF(), place);
    });
}

void CanvasAlignment::alignLeftEdges()
{
    alignOnLastSelected(kAlignLeftEdges, [](const QRectF& r, const QRectF& b) {
        return QRectF(r.x(), b.y(), b.width(), b.height());
    });
}

void CanvasAlignment::alignRightEdges()
{
    alignOnLastSelected(kAlignRightEdges, [](const QRectF& r, const QRectF& b) {
        // The right edges meet and the width stays. With a reference at x = 100 of width 50 and a
        // graphic of width 30, the new x is 100 + 50 - 30 = 120, so both end at 150.
        return QRectF(r.x() + r.width() - b.width(), b.y(), b.width(), b.height());
    });
}

void CanvasAlignment::alignTopEdges()
{
    alignOnLastSelected(kAlignTopEdges, [](const QRectF& r, const QRectF& b) {
        return QRectF(b.x(), r.y(), b.width(), b.height());
    });
}

void CanvasAlignment::alignBottomEdges()
{
    alignOnLastSelected(kAlignBottomEdges, [](const QRectF& r, const QRectF& b) {
        // The same sum as for right edges, with y and height.
        return QRectF(b.x(), r.y() + r.height() - b.height(), b.width(), b.height());
    });
}

void CanvasAlignment::makeSameWidth()
{
    alignOnLastSelected(kMakeSameWidth, [](const QRectF& r, const QRectF& b) {
        // The left edge stays put, so the graphic grows or shrinks on its right side.
        return QRectF(b.x(), b.y(), r.width(), b.height());
    });
}

void CanvasAlignment::makeSameHeight()
{
    alignOnLastSelected(kMakeSameHeight, [](const QRectF& r, const QRectF& b) {
        return QRectF(b.x(), b.y(), b.width(), r.height());
    });
}

void CanvasAlignment::makeSameSize()
{
    SKTDocument* document = m_canvas.boundDocument();
    if (!document)
        return;
    // One undo step for both.
    DocumentUndoManager& undoManager = document->undoManager();
    // The width and height commands each open a group of their own inside this one. The name is
    // set after both have run, because each of them names the step as well.
    undoManager.beginUndoGrouping();
    makeSameWidth();
    makeSameHeight();
    m_canvas.nameUndoStep("Make Same Size");
    undoManager.endUndoGrouping();
}

// ---- Centres on the first selected graphic

void CanvasAlignment::alignHorizontalCenters()
{
    runSelectionChange(kAlignHorizontalCenters, [](const GraphicList& selection) {
        if (selection.size() < 2)
            return;
        // The first graphic is the reference and is left out by mid(1). With a reference at x =
        // 100 of width 50 and a graphic of width 30, the new x is 100 + 25 - 15 = 110, and both
        // centres lie at 125.
        placeOnReference(selection.mid(1), selection.first()->bounds(), [](const QRectF& r, const QRectF& b) {
            return withOrigin(b, Axis::Horizontal, r.x() + r.width() * 0.5 - b.width() * 0.5);
        });
    });
}

void CanvasAlignment::alignVerticalCenters()
{
    runSelectionChange(kAlignVerticalCenters, [](const GraphicList& selection) {
        if (selection.size() < 2)
            return;
        placeOnReference(selection.mid(1), selection.first()->bounds(), [](const QRectF& r, const QRectF& b) {
            return withOrigin(b, Axis::Vertical, r.y() + r.height() * 0.5 - b.height() * 0.5);
        });
    });
}

// ---- Even spacing

namespace {

// The first two graphics in order stay; each further one follows the one before at the gap the first two
// leave between them.
void spaceEvenly(GraphicList graphics, Axis axis)
{
    // Positions are compared in whole points, so 10.2 and 10.9 count as equal, and the stable sort
    // then keeps their selection order. The list is a copy; the selection itself is not reordered.
    std::stable_sort(graphics.begin(), graphics.end(),
                     [axis](const std::shared_ptr<SKTGraphic>& a, const std::shared_ptr<SKTGraphic>& b) {
                         return whole(origin(a->bounds(), axis)) < whole(origin(b->bounds(), axis));
                     });
    // A gap takes two graphics to measure. With exactly two the loop below has nothing to do, so a
    // third is needed before anything moves.
    if (graphics.size() < 2)
        return;
    const QRectF a = graphics.at(0)->bounds();
    const QRectF b = graphics.at(1)->bounds();
    const qint64 endA = whole(origin(a, axis) + extent(a, axis));
    const qint64 endB = whole(origin(b, axis) + extent(b, axis));
    qint64 gap;
    qint64 current;
    // The row continues from whichever of the two ends further along, so a long first graphic that
    // reaches past the second is not covered by the third.
    if (endB > endA) {
        gap = std::abs(whole(origin(b, axis)) - endA);
        current = endB;
    } else {
        gap = std::abs(whole(origin(a, axis)) - endB);
        current = endA;
    }
    // With the first two at 0 to 10 and 15 to 25, the gap is 5 and the row continues from 25. A
    // third of width 20 goes to 30 and ends at 50, so a fourth starts at 55.
    for (qsizetype i = 2; i < graphics.size(); ++i) {
        SKTGraphic& graphic = *graphics.at(i);
        const QRectF placed = withOrigin(graphic.bounds(), axis, double(current + gap));
        graphic.setBounds(placed);
        // The end is truncated again, so each following position is a whole number even when
        // widths have fractions.
        current = whole(origin(placed, axis) + extent(placed, axis));
    }
}

} // namespace

void CanvasAlignment::alignHorizontalSpacing()
{
    runSelectionChange("Space Horizontally",
                       [](const GraphicList& selection) { spaceEvenly(selection, Axis::Horizontal); });
}

void CanvasAlignment::alignVerticalSpacing()
{
    runSelectionChange("Space Vertically",
                       [](const GraphicList& selection) { spaceEvenly(selection, Axis::Vertical); });
}

// ---- Grid, natural size and colour

void CanvasAlignment::alignWithGrid()
{
    const SKTGrid* windowGrid = m_canvas.grid();
    SKTDocument* document = m_canvas.boundDocument();
    // All conditions are checked before the undo group opens, so an early return leaves no group
    // open.
    if (!windowGrid || !windowGrid->canAlign() || !document)
        return;
    const SKTGrid& grid = *windowGrid;
    DocumentUndoManager& undoManager = document->undoManager();
    undoManager.beginUndoGrouping();
    // Each graphic is aligned by its own bounds, so distances between the selected graphics can
    // change.
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics())
        setBoundsIfChanged(*graphic, grid.alignedRect(graphic->bounds()));
    m_canvas.nameUndoStep(kGridSelectedGraphics);
    undoManager.endUndoGrouping();
}

void CanvasAlignment::makeNaturalSize()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    SKTDocument* document = m_canvas.boundDocument();
    if (selection.isEmpty() || !document)
        return;
    DocumentUndoManager& undoManager = document->undoManager();
    undoManager.beginUndoGrouping();
    for (const std::shared_ptr<SKTGraphic>& graphic : selection)
        graphic->makeNaturalSize();
    m_canvas.nameUndoStep(kMakeNaturalSize);
    undoManager.endUndoGrouping();
}

void CanvasAlignment::changeColor(const QColor& color)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics())
        graphic->setColor(color);
}
