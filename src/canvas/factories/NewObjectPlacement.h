#pragma once

#include <set>

class CanvasContext;
class SKTGraphic;

// Where the objects that one command of the user adds end up: on the page, and not exactly over an object
// that was there before (the same place and size). A command that adds objects from a menu, a toolbar, a
// palette or the object library runs inside a Scope; when the outermost scope ends, each object the command
// added, or each group of them together, is moved onto the page, shrunk to the page's size first where it is
// larger (pictures in proportion); then, while one of them lies exactly over an older object, all are stepped
// 10 points right and down, as pastes cascade, or, where the page leaves no room right and below, left and up
// or along one side. Sections and the objects in their cells keep the places the section rules gave them. The
// moves belong to the command's own undo step. A page of no width or height sets no bound on that side.
class NewObjectPlacement {
public:
    explicit NewObjectPlacement(CanvasContext& canvas);

    class Scope {
    public:
        explicit Scope(NewObjectPlacement& placement);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NewObjectPlacement& m_placement;
    };

private:
    void placeAddedGraphics();

    CanvasContext& m_canvas;
    int m_depth = 0;
    std::set<const SKTGraphic*> m_before;
};
