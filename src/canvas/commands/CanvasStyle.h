#pragma once

#include <memory>

class CanvasContext;
class SKTGraphic;

// Style copy and paste between the selected text boxes and tables.
class CanvasStyle {
public:
    explicit CanvasStyle(CanvasContext& canvas);

    // Style sources: one selected text box or table can be the source; pasting needs a source for a kind in
    // the selection.
    bool grabCopyStyleShown() const;
    bool applyPasteStyleShown() const;
    // The selected text box and table become the style sources (kept as the live objects); pasting copies
    // their font, colours, border and spacing onto the selected text boxes and tables, cell by cell for a
    // table.
    void grabCopyStyle();
    void applyPasteStyle();

private:
    CanvasContext& m_canvas;
    // The objects whose style was copied, held for the canvas's life.
    std::shared_ptr<SKTGraphic> m_styleTextbox;
    std::shared_ptr<SKTGraphic> m_styleTable;
};
