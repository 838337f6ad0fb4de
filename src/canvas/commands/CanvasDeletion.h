#pragma once

class CanvasContext;

// The delete command and the selection it widens first: option labels take their buttons along, and on
// responsive pages the user chooses whether a section's objects go with it.
class CanvasDeletion {
public:
    explicit CanvasDeletion(CanvasContext& canvas);

    // The selection with the partner buttons of its option labels (and, on responsive pages, as the user
    // answers, the objects of its sections) leaves the page in one undo step "Delete".
    void delete_();
    // Asks for each selected section that holds objects whether they go too ("Delete All": they join the
    // selection) or the section stays ("Skip Sections": it leaves the selection).
    void checkForSelectedSections();
    // Adds the graphic at the index (a row of the layer list) to the selection; nothing leaves it.
    void manuallySelectObject(int objectIndex);
    // Adds to the selection the option button of every selected option label.
    void fetchAllPartnerViews();

private:
    CanvasContext& m_canvas;
};
