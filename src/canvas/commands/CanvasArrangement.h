#pragma once

#include <set>

class CanvasContext;
using IndexSet = std::set<int>;

// The z-order of the selection (index 0 is the front of the page), and selecting everything and nothing.
// Each move is one named undo step, after which the window lists the layers again.
class CanvasArrangement {
public:
    explicit CanvasArrangement(CanvasContext& canvas);

    // Z-order: the whole selection to the front or the back (never behind graphics that cannot be
    // selected), or the first selected graphic one step past the nearest graphic it overlaps.
    void bringToFront();
    void sendToBack();
    void bringForward();
    void sendBackward();
    // Selects the selectable graphics, or nothing.
    void selectAll();
    void deselectAll();

private:
    void moveSelectionTo(const IndexSet& newIndexes, const char* undoKey);
    void moveGraphic(int from, int to);

    CanvasContext& m_canvas;
};
