/*
 * Opens the text of one box in a separate editor window and writes the edited text back, and
 * switches the snippet formatting of selected boxes. showCodeEditor takes the box from the
 * canvas's working state, remembers it through a weak pointer and fills the window. A click on the
 * window's save button runs saveCodeEditor, which writes to the remembered box and not to whatever
 * is selected by then. The two formatting commands work on the selection and leave the editor
 * alone.
 */
#include "canvas/commands/CanvasCodeEditor.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/dialogs/CodeEditorWindowController.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/core/GraphicClasses.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kSnippetTextType = QStringLiteral("HTMLSnippet");

bool isSnippetBox(const SKTGraphic& graphic)
{
    return GraphicClasses::isKindOfClass(graphic, GraphicClasses::text) &&
           graphic.textType() == kSnippetTextType;
}

} // namespace

CanvasCodeEditor::CanvasCodeEditor(CanvasContext& canvas)
    : m_canvas(canvas)
{}

CodeEditorWindowController* CanvasCodeEditor::codeEditorWindowController() const
{
    return m_codeEditorWindowController;
}

std::shared_ptr<SKTGraphic> CanvasCodeEditor::codeEditorBox() const
{
    // The box the last menu validation chose for the editor.
    return DataCentre::profile().codeEditorForAllTextBoxes ? m_canvas.workingState().selectedTextbox
                                                           : m_canvas.workingState().selectedSnippet;
}

void CanvasCodeEditor::showCodeEditor()
{
    const std::shared_ptr<SKTGraphic> box = codeEditorBox();
    auto* text = dynamic_cast<SKTText*>(box.get());
    // Casting a null box gives null as well, so this test covers an absent choice, a graphic of
    // another class and a box that is no longer on the page.
    if (!text || !m_canvas.graphics().contains(box))
        return;
    if (!m_codeEditorWindowController) {
        m_codeEditorWindowController = new CodeEditorWindowController(&m_canvas.canvasWidget());
        // Connected only when the window is made; connecting at each opening would run the save
        // several times for one click. The lambda holds this object, which must still exist
        // whenever the button can be clicked.
        QObject::connect(m_codeEditorWindowController->saveButton(), &QPushButton::clicked,
                         m_codeEditorWindowController, [this] { saveCodeEditor(); });
    }
    // The editor stays with this box until it is opened again, whatever the menu picks meanwhile.
    m_codeEditorBox = box;
    CodeEditorWindowController& editor = *m_codeEditorWindowController;
    editor.setWindowTitle(QObject::tr("Code Editor"));
    editor.codeEditorTextView()->setPlainText(text->contents().string());
    WindowFront::bringToFront(editor);
}

void CanvasCodeEditor::saveCodeEditor()
{
    if (!m_codeEditorWindowController)
        return;
    CodeEditorWindowController& editor = *m_codeEditorWindowController;
    // Hidden before the box is checked, so the window closes even when there is nothing left to
    // write to.
    editor.hide();
    const std::shared_ptr<SKTGraphic> box = m_codeEditorBox.lock();
    // A box that has left the page meanwhile keeps its text: nothing on the page changes.
    auto* text = dynamic_cast<SKTText*>(box.get());
    // A box can leave the page and still be alive because something else owns it, so locking the
    // weak pointer is not enough.
    if (!text || !m_canvas.graphics().contains(box))
        return;
    // The new text takes the attributes the old one had at its start.
    text->contents().setString(editor.codeEditorTextView()->toPlainText());
}

// ---- Snippet formatting

void CanvasCodeEditor::applyHTMLSnippetFormattingOption()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas, selection, "Apply Snippet Formatting", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
            // Boxes that already have the flag are not written again.
            if (isSnippetBox(*graphic) && !graphic->snippetFormatFlag())
                graphic->setSnippetFormatFlag(true);
        }
    });
}

void CanvasCodeEditor::removeHTMLSnippetFormattingOption()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas, selection, "Remove Snippet Formatting", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
            if (isSnippetBox(*graphic) && graphic->snippetFormatFlag())
                graphic->setSnippetFormatFlag(false);
        }
    });
}
