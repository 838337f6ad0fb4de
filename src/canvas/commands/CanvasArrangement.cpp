/*
 * Changes which graphics lie in front of others, and selects all or none. Each move command works
 * out target indexes from the current selection and the page's list, then hands them to
 * moveSelectionTo for the whole selection or to moveGraphic for a single one. Both make the move
 * inside a named undo group and then have the layers listed again. An empty selection ends a move
 * command before any undo group is opened.
 */
#include "canvas/commands/CanvasArrangement.h"

#include "canvas/commands/CanvasAlignment.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"

namespace {

const char* const kBringToFront = "Bring To Front";
const char* const kSendToBack = "Send To Back";

// Builds consecutive indexes: first 2 and count 3 give 2, 3 and 4. The moved graphics thus end up
// as one unbroken block.
IndexSet run(int first, int count)
{
    IndexSet indexes;
    for (int i = 0; i < count; ++i)
        indexes.insert(first + i);
    return indexes;
}

} // namespace

CanvasArrangement::CanvasArrangement(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// ---- Z-order: index 0 is the front of the page

void CanvasArrangement::moveSelectionTo(const IndexSet& newIndexes, const char* undoKey)
{
    SKTDocument& document = m_canvas.mutableGraphics();
    DocumentUndoManager& undoManager = document.undoManager();
    undoManager.beginUndoGrouping();
    // The old indexes are read from the selection here, so the selection may change only after the
    // move. Afterwards it is set to the new indexes, because the same graphics now lie there.
    document.moveGraphicsAtIndexes(m_canvas.selectionIndexes(), newIndexes);
    if (undoKey)
        m_canvas.nameUndoStep(undoKey);
    undoManager.endUndoGrouping();
    m_canvas.changeSelectionIndexes(newIndexes);
    m_canvas.layerListingChanged();
}

void CanvasArrangement::bringToFront()
{
    const IndexSet selected = m_canvas.selectionIndexes();
    if (!selected.empty())
        moveSelectionTo(run(0, int(selected.size())), kBringToFront);
}

void CanvasArrangement::sendToBack()
{
    const IndexSet selected = m_canvas.selectionIndexes();
    if (selected.empty())
        return;
    // The selection goes just in front of the graphics that cannot be selected, which stay at the very back.
    int place = 0;
    const GraphicList all = m_canvas.graphics();
    // Counts the unselected graphics that will stay in front of the block, up to the first
    // unselectable one. With A, B, C, D and an unselectable E, and A and C selected, B and D are
    // counted. The block goes to 2 and 3, giving B, D, A, C, E.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (selected.count(int(i)))
            continue;
        if (!all.at(i)->selectable())
            break;
        ++place;
    }
    moveSelectionTo(run(place, int(selected.size())), kSendToBack);
}

void CanvasArrangement::bringForward()
{
    const IndexSet selected = m_canvas.selectionIndexes();
    if (selected.empty())
        return;
    // The set is sorted, so this is the front-most selected graphic; any others stay out of the
    // move.
    const int index = *selected.begin();
    const GraphicList all = m_canvas.graphics();
    const QRectF bounds = all.at(index)->bounds();
    for (int j = 0; j < index; ++j) {
        if (all.at(j)->bounds().intersects(bounds)) {
            moveGraphic(index, j);
            return;
        }
    }
}

void CanvasArrangement::sendBackward()
{
    const IndexSet selected = m_canvas.selectionIndexes();
    if (selected.empty())
        return;
    const int index = *selected.begin();
    const GraphicList all = m_canvas.graphics();
    const QRectF bounds = all.at(index)->bounds();
    // Searching backward from the next index finds the nearest overlapping graphic first: from
    // index 1, with overlaps at 3 and 5, the target is 3. Unselectable graphics are passed over,
    // so they are never the target.
    for (int k = index + 1; k < all.size(); ++k) {
        const SKTGraphic& other = *all.at(k);
        if (other.selectable() && other.bounds().intersects(bounds)) {
            moveGraphic(index, k);
            return;
        }
    }
}

void CanvasArrangement::moveGraphic(int from, int to)
{
    SKTDocument& document = m_canvas.mutableGraphics();
    DocumentUndoManager& undoManager = document.undoManager();
    undoManager.beginUndoGrouping();
    document.moveGraphicsAtIndexes({from}, {to});
    // A graphic moves to a lower index when it comes forward.
    m_canvas.nameUndoStep(to < from ? "Bring Forward" : "Send Backward");
    undoManager.endUndoGrouping();
    m_canvas.layerListingChanged();
}

// ---- Selecting everything and nothing

void CanvasArrangement::selectAll()
{
    // The selectable graphics lie at the front of the list.
    const int count = int(CanvasAlignment::grabSelectableArray(m_canvas.graphics()).size());
    // With nothing selectable the present selection is left as it is.
    if (count > 0)
        m_canvas.changeSelectionIndexes(run(0, count));
}

void CanvasArrangement::deselectAll()
{
    m_canvas.changeSelectionIndexes({});
}
