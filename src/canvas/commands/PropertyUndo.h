#pragma once

#include "model/SKTGraphic.h"

#include <QMetaObject>

#include <functional>
#include <memory>

class SKTDocument;
class CanvasContext;

// Most canvas commands set properties the document does not watch for undo (flags, picture and cell
// records). An undo step of such a command keeps every property of the graphics it touches as they were
// before and after, with copies of the records their lists hold, so undo and redo give back exactly the
// values the page saves and no record is shared between the page and the step.
namespace PropertyUndo {

// Runs the edit of the graphics as one undo step named with the key of the strings table "UndoStrings"; an
// edit that changes nothing records no step. Answers whether a step was recorded.
bool recordEdit(CanvasContext& canvas, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit);
// The same on the page's own undo, for windows that edit graphics without a canvas of their own.
bool recordEdit(SKTDocument& page, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit);

// Where the page's undo stands now.
int undoPlace(SKTDocument& page);
// Takes back the steps named with the key that were recorded on the page since its undo stood at the place,
// as long as they are its newest: what a window that edits as the user types changed before it was cancelled.
void takeBack(SKTDocument& page, const char* undoKey, int place);

struct Step;

// A change made over many events, such as a size typed key by key: its first edit records a step, and the
// later edits of the same graphics join that step while it is still the page's newest, so one undo takes
// the whole change back. Another step, an undo or a redo ends the run.
class EditRun {
public:
    EditRun() = default;
    ~EditRun();
    EditRun(const EditRun&) = delete;
    EditRun& operator=(const EditRun&) = delete;

    // Runs the edit as part of the run, or as a new step named as recordEdit names it that starts a run.
    void recordEdit(CanvasContext& canvas, const GraphicList& graphics, const char* undoKey,
                    const std::function<void()>& edit);
    // The next edit starts a step of its own.
    void end();

private:
    std::shared_ptr<Step> m_step;
    GraphicList m_graphics;
    QMetaObject::Connection m_stackWatch;
};

} // namespace PropertyUndo
