#pragma once

#include <QPointer>

#include <memory>

class CanvasContext;
class CodeEditorWindowController;
class SKTGraphic;

// The code editor of snippet boxes, and the snippet formatting of the generated page. The editor window is
// made on first use and kept for the canvas's life.
class CanvasCodeEditor {
public:
    explicit CanvasCodeEditor(CanvasContext& canvas);

    // The code editor of the snippet box (any text box where the product edits all as code) that the last
    // menu validation chose; saving replaces the whole text of the box it was opened for, while that box
    // is on the page.
    void showCodeEditor();
    void saveCodeEditor();
    // Selected HTML snippet boxes get, or lose, the snippet formatting of the generated page.
    void applyHTMLSnippetFormattingOption();
    void removeHTMLSnippetFormattingOption();
    CodeEditorWindowController* codeEditorWindowController() const;

private:
    std::shared_ptr<SKTGraphic> codeEditorBox() const;

    CanvasContext& m_canvas;
    QPointer<CodeEditorWindowController> m_codeEditorWindowController;
    std::weak_ptr<SKTGraphic> m_codeEditorBox;
};
