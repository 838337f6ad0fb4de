/*
 * Takes snapshots of a page's template entry, canvas state and own size, and turns the difference
 * between two of them into one undo step. The object is built before the change and takes the
 * first snapshot then; record runs after the change, takes the second, and registers two closures
 * that each write one snapshot back into the document. The closures hold the document by
 * reference, so the undo steps must not outlive it.
 */
#include "window/canvas/PageSizeUndo.h"

#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "profile/LabelTemplateHelper.h"

#include <QPointer>

#include <tuple>

namespace {

const QString kStepName = QStringLiteral("Change of Page Size");

// The page's own copy: pop-ups and later changes alter the record the page holds, never the one kept here.
std::shared_ptr<LabelTemplateHelper> copyOf(const std::shared_ptr<LabelTemplateHelper>& entry)
{
    return entry ? std::make_shared<LabelTemplateHelper>(*entry) : nullptr;
}

// Compares by value, since a snapshot's entry is a separate object from the page's. Two missing
// entries are alike; a missing one differs from a present one.
bool sameEntry(const std::shared_ptr<LabelTemplateHelper>& a, const std::shared_ptr<LabelTemplateHelper>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->brand() == b->brand() && a->templateNumber() == b->templateNumber() &&
           a->templateDescription() == b->templateDescription() && a->paperSize() == b->paperSize();
}

} // namespace

PageSizeUndo::State PageSizeUndo::State::of(const SKTDocument& document)
{
    const PageSettings& settings = document.settings();
    return {document.canvasState(), copyOf(settings.labelTemplateHelper()),
            settings.docSpecificFixedCanvasFlag(), settings.docSpecificPageWidth(),
            settings.docSpecificPageHeight()};
}

void PageSizeUndo::State::restore(SKTDocument& document) const
{
    document.canvasState() = canvas;
    PageSettings& settings = document.settings();
    // Copied again on the way back: the same snapshot serves each further undo or redo, so the
    // page must not get the stored record itself.
    settings.setLabelTemplateHelper(copyOf(entry));
    settings.setDocSpecificFixedCanvasFlag(fixedCanvasFlag);
    settings.setDocSpecificPageWidth(pageWidth);
    settings.setDocSpecificPageHeight(pageHeight);
}

bool PageSizeUndo::State::operator==(const State& other) const
{
    // Only these four values of the canvas state decide whether a step is recorded, while restore
    // writes the whole canvas state back.
    const auto sizeOf = [](const PageCanvasState& c) {
        return std::tuple(c.canvasWidth, c.canvasHeight, c.canvasRotation, c.selectedPrintSheet);
    };
    return sizeOf(canvas) == sizeOf(other.canvas) && sameEntry(entry, other.entry) &&
           fixedCanvasFlag == other.fixedCanvasFlag && pageWidth == other.pageWidth &&
           pageHeight == other.pageHeight;
}

PageSizeUndo::PageSizeUndo(const SKTDocument& document)
    : m_before(State::of(document))
{}

void PageSizeUndo::record(SKTDocument& document, QObject* window, const std::function<void()>& shown) const
{
    const State after = State::of(document);
    if (after == m_before)
        return;
    // The step can outlive the window; the QPointer turns null then and the callback is skipped.
    const QPointer<QObject> watched(window);
    DocumentUndoManager& undo = document.undoManager();
    const auto apply = [&document, &undo, watched, shown](const State& state) {
        state.restore(document);
        if (shown)
            undo.afterStep([watched, shown] {
                if (watched)
                    shown();
            });
    };
    // Whatever was done before is a step of its own, and so is this change.
    undo.checkpoint();
    // The first snapshot is captured by value, because this object may be gone when the step is
    // undone.
    undo.registerUndo([apply, before = m_before] { apply(before); }, [apply, after] { apply(after); });
    undo.setActionName(kStepName);
    undo.checkpoint();
}
