#include "canvas/commands/CanvasStyle.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/commands/StylePaste.h"
#include "canvas/view/CanvasContext.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"

// Style copy and paste: a text box or a table is remembered as the style source of its kind, and its look
// is carried onto the selected objects of that kind. The sources are the live objects, so a paste carries
// the look they have at that moment.

namespace {

template <class Kind> bool holds(const GraphicList& graphics)
{
    return std::any_of(graphics.cbegin(), graphics.cend(),
                       [](const std::shared_ptr<SKTGraphic>& g) { return dynamic_cast<Kind*>(g.get()); });
}

} // namespace

CanvasStyle::CanvasStyle(CanvasContext& canvas)
    : m_canvas(canvas)
{}

bool CanvasStyle::grabCopyStyleShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    return selection.size() == 1 && (dynamic_cast<SKTText*>(selection.first().get()) ||
                                     dynamic_cast<SKTTable*>(selection.first().get()));
}

bool CanvasStyle::applyPasteStyleShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    return !selection.isEmpty() &&
           ((m_styleTextbox && holds<SKTText>(selection)) || (m_styleTable && holds<SKTTable>(selection)));
}

void CanvasStyle::grabCopyStyle()
{
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics()) {
        if (dynamic_cast<SKTText*>(graphic.get()))
            m_styleTextbox = graphic;
        else if (dynamic_cast<SKTTable*>(graphic.get()))
            m_styleTable = graphic;
    }
}

void CanvasStyle::applyPasteStyle()
{
    const auto* textSource = dynamic_cast<const SKTText*>(m_styleTextbox.get());
    const auto* tableSource = dynamic_cast<const SKTTable*>(m_styleTable.get());
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas, selection, "Paste Style", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
            // A source pasted onto itself already has its style; re-applying it would only flatten its text.
            if (auto* text = dynamic_cast<SKTText*>(graphic.get());
                text && textSource && text != textSource) {
                StylePaste::copyTextBoxStyle(*text, *textSource);
                text->refreshStyle();
            } else if (auto* table = dynamic_cast<SKTTable*>(graphic.get());
                       table && tableSource && table != tableSource) {
                StylePaste::copyTableStyle(*table, *tableSource);
                table->refreshLayout();
            }
        }
    });
}
