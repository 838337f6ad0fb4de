#pragma once

#include "canvas/view/SKTGraphicView.h"
#include "model/SKTText.h"

#include <QTest>

#include <memory>
#include <optional>

// Typing into a text box of the page as the user does: a double click at its middle edits it in place, Ctrl+A
// and the words typed over it, and a click beside it ends the editing.
namespace TextBoxTyping {

inline QPoint pixel(const SKTGraphicView& canvas, const QPointF& point)
{
    return canvas.canvasTransform().map(point).toPoint();
}

// The first text box of the page a double click at its middle edits: frontmost there, and edited in place.
inline std::shared_ptr<SKTText> textBoxToType(const SKTGraphicView& canvas)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : canvas.graphics()) {
        auto text = std::dynamic_pointer_cast<SKTText>(graphic);
        if (text && text->isEditableInPlace() && canvas.graphicUnderPoint(text->bounds().center()) == text)
            return text;
    }
    return nullptr;
}

// Where a click ends the editing: a spot of the page no object covers, else any spot off the text box.
inline QPointF spotBeside(const SKTGraphicView& canvas, const QRectF& box)
{
    const QSizeF page = canvas.canvasSize();
    std::optional<QPointF> offTheBox;
    for (double y = 5; y < page.height(); y += 10) {
        for (double x = 5; x < page.width(); x += 10) {
            const QPointF spot(x, y);
            if (box.contains(spot))
                continue;
            if (!canvas.graphicUnderPoint(spot))
                return spot;
            if (!offTheBox)
                offTheBox = spot;
        }
    }
    return offTheBox.value_or(QPointF(page.width() - 1, page.height() - 1));
}

// Double-clicks the box to edit it; answers the editor, or null when the box is not edited in place.
inline QWidget* startEditing(SKTGraphicView& canvas, const SKTText& box)
{
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, pixel(canvas, box.bounds().center()));
    return canvas.editingView();
}

// Selects all the editor holds and types the text over it.
inline void typeOver(QWidget* editor, const QString& text)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

// A click beside the box, which ends its editing.
inline void clickBeside(SKTGraphicView& canvas, SKTText& box)
{
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, pixel(canvas, spotBeside(canvas, box.drawingBounds())));
}

} // namespace TextBoxTyping
