#pragma once

#include <QString>

#include <functional>
#include <memory>

class PageContent;
class PageGeneration;
class SourceCodeViewer;

// Viewing the generated code: one viewer per document, made at first use by the maker it is given (which
// makes none headless) and kept for the document's life.
class SourceCodeViewing {
public:
    using ViewerMaker = std::function<std::unique_ptr<SourceCodeViewer>()>;
    SourceCodeViewing(PageContent& content, PageGeneration& generation, ViewerMaker makeViewer);
    ~SourceCodeViewing();

    SourceCodeViewer* sourceCodeController() const { return m_sourceCodeController.get(); }
    // Generates the page as for publishing (FTPUploadFlag 999 meanwhile), on the responsive path when asked
    // and the product is responsive, under the page name (taken from the file name, else "untitled", when
    // the page has none), and shows the code in the viewer. Answers the code.
    QString showSourceCode(bool responsiveOutput);
    // Shows the code under the title in the viewer, made at first use; nothing without a maker.
    void presentCode(const QString& title, const QString& code);
    // The viewer's copy button: its whole text to the clipboard as plain text, confirmed by an alert.
    void grabSourceCode();

private:
    PageContent& m_content;
    PageGeneration& m_generation;
    ViewerMaker m_makeViewer;
    std::unique_ptr<SourceCodeViewer> m_sourceCodeController;
};
