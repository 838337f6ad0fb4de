#pragma once

#include "model/SKTGraphic.h"

#include <functional>

class SKTDocument;
class SKTGraphicView;

// Most canvas commands set properties the document does not watch for undo (flags, picture and cell
// records). An undo step of such a command keeps every property of the graphics it touches as they were
// before and after, with copies of the records their lists hold, so undo and redo give back exactly the
// values the page saves and no record is shared between the page and the step.
namespace PropertyUndo {

// Runs the edit of the graphics as one undo step named with the key of the strings table "UndoStrings"; an
// edit that changes nothing records no step. Answers whether a step was recorded.
bool recordEdit(SKTGraphicView& canvas, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit);
// The same on the page's own undo, for windows that edit graphics without a canvas of their own.
bool recordEdit(SKTDocument& page, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit);

} // namespace PropertyUndo
