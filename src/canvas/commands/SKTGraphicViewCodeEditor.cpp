/*
 * Opens the plain text of a text box in an editor window, writes it back on saving, and switches
 * the snippet formatting flag of the selected boxes. Opening remembers the box, and saving goes to
 * that box whatever is selected by then. The flag commands run as recorded edits, so one that
 * finds no flag to change leaves no undo step.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/dialogs/CodeEditorWindowController.h"
#include "document/core/GraphicClasses.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kSnippetTextType = QStringLiteral("HTMLSnippet");

// Both must hold: the kind is text and the type is exactly the snippet one. Other graphics in a
// selection are passed over by the formatting commands.
bool isSnippetBox(const SKTGraphic& graphic)
{
    return GraphicClasses::isKindOfClass(graphic, GraphicClasses::text) &&
           graphic.textType() == kSnippetTextType;
}

} // namespace

CodeEditorWindowController* SKTGraphicView::codeEditorWindowController() const
{
    return m_codeEditorWindowController;
}

std::shared_ptr<SKTGraphic> SKTGraphicView::codeEditorBox() const
{
    // The box the last menu validation chose for the editor.
    return DataCentre::profile().codeEditorForAllTextBoxes ? m_workingState.selectedTextbox
                                                           : m_workingState.selectedSnippet;
}

void SKTGraphicView::showCodeEditor()
{
    const std::shared_ptr<SKTGraphic> box = codeEditorBox();
    auto* text = dynamic_cast<SKTText*>(box.get());
    // The chosen box may be null or may have left the page since it was chosen; a null pointer
    // also fails the cast.
    if (!text || !graphics().contains(box))
        return;
    // The window is made once and reused. Connecting the button here, and not at each opening,
    // keeps one click from saving several times.
    if (!m_codeEditorWindowController) {
        m_codeEditorWindowController = new CodeEditorWindowController(this);
        connect(m_codeEditorWindowController->saveButton(), &QPushButton::clicked, this,
                &SKTGraphicView::saveCodeEditor);
    }
    // The editor stays with this box until it is opened again, whatever the menu picks meanwhile.
    m_codeEditorBox = box;
    CodeEditorWindowController& editor = *m_codeEditorWindowController;
    editor.setWindowTitle(tr("Code Editor"));
    // Replaces whatever the editor still held, including text typed for an earlier box and not
    // saved.
    editor.codeEditorTextView()->setPlainText(text->contents().string());
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void SKTGraphicView::saveCodeEditor()
{
    if (!m_codeEditorWindowController)
        return;
    CodeEditorWindowController& editor = *m_codeEditorWindowController;
    // Hidden before the box is looked up, so the window closes even when there is nothing left to
    // write to.
    editor.hide();
    // The box is remembered weakly, so the editor does not keep it alive; once it is destroyed
    // this gives null and the text is dropped.
    const std::shared_ptr<SKTGraphic> box = m_codeEditorBox.lock();
    // A box that has left the page meanwhile keeps its text: nothing on the page changes.
    auto* text = dynamic_cast<SKTText*>(box.get());
    if (!text || !graphics().contains(box))
        return;
    // The new text takes the attributes the old one had at its start.
    text->contents().setString(editor.codeEditorTextView()->toPlainText());
}

// ---- Snippet formatting

void SKTGraphicView::applyHTMLSnippetFormattingOption()
{
    // The same list is recorded and edited, so every graphic the edit touches has its state in the
    // undo step.
    const GraphicList selection = selectedGraphics();
    PropertyUndo::recordEdit(*this, selection, "Apply Snippet Formatting", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
            if (isSnippetBox(*graphic) && !graphic->snippetFormatFlag())
                graphic->setSnippetFormatFlag(true);
        }
    });
}

void SKTGraphicView::removeHTMLSnippetFormattingOption()
{
    const GraphicList selection = selectedGraphics();
    PropertyUndo::recordEdit(*this, selection, "Remove Snippet Formatting", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
            if (isSnippetBox(*graphic) && graphic->snippetFormatFlag())
                graphic->setSnippetFormatFlag(false);
        }
    });
}
