/*
 * Hands the code editor's show and save commands, and the HTML snippet formatting options, to
 * m_codeEditor, which must exist first. The controller is returned as a raw pointer.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasCodeEditor.h"

void SKTGraphicView::showCodeEditor()
{
    m_codeEditor->showCodeEditor();
}

void SKTGraphicView::saveCodeEditor()
{
    m_codeEditor->saveCodeEditor();
}

void SKTGraphicView::applyHTMLSnippetFormattingOption()
{
    m_codeEditor->applyHTMLSnippetFormattingOption();
}

void SKTGraphicView::removeHTMLSnippetFormattingOption()
{
    m_codeEditor->removeHTMLSnippetFormattingOption();
}

CodeEditorWindowController* SKTGraphicView::codeEditorWindowController() const
{
    return m_codeEditor->codeEditorWindowController();
}
