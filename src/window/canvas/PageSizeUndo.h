#pragma once

#include "document/core/PageCanvasState.h"

#include <functional>
#include <memory>

class LabelTemplateHelper;
class QObject;
class SKTDocument;

// A change of a page's size (another sheet or template, a turned print canvas) as one undo step like any
// other edit: Undo gives the page back its template, canvas and size of its own as they were, Redo the
// changed ones, and the page file written next holds the size the page then has.
class PageSizeUndo {
public:
    // The page's size as it is before the change.
    explicit PageSizeUndo(const SKTDocument& document);

    // Records the step from the state taken at construction to the page's state now, a step of its own;
    // nothing when the two are alike. After each undo and redo, once the stack stands on the step it moved
    // to, `shown` brings the window in line with the page (and stores it where the change was stored when
    // made), as long as `window` lives.
    void record(SKTDocument& document, QObject* window, const std::function<void()>& shown) const;

private:
    struct State {
        PageCanvasState canvas;
        std::shared_ptr<LabelTemplateHelper> entry;
        int fixedCanvasFlag = 0;
        int pageWidth = 0;
        int pageHeight = 0;

        static State of(const SKTDocument& document);
        void restore(SKTDocument& document) const;
        bool operator==(const State& other) const;
    };

    State m_before;
};
