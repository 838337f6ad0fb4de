#pragma once

#include <QObject>

#include <functional>

class CanvasSizing;
class PageList;
class QLineEdit;
class QWidget;
class SKTDocument;
struct NewPageChoice;

// What new pages and the page loop ask of the window.
struct NewPagesWindow {
    // The address placeholder of an empty label page.
    std::function<void()> addPlaceHolder;
    std::function<bool()> isInspectorShown;
    std::function<void()> toggleSidebarDrawer;
    // The search field gives up the focus to the canvas when a template becomes a page.
    QLineEdit* searchField;
    QWidget* canvas;
};

// New pages of a website from the pages shipped with the product, and the loop that reopens the pages that
// must follow a changed base template. A new page is packed into the project and opened in the window.
class NewPages : public QObject {
public:
    // Opens a page file as a document of its own and shows it; the application installs it.
    using DocumentOpener = std::function<SKTDocument*(const QString& path)>;
    static void setDocumentOpener(DocumentOpener opener);
    // Told of each page whose publish version the page loop wrote, with its document as it was written.
    using PublishVersionWritten = std::function<void(const SKTDocument& page, const QString& pageName)>;

    // `document` is the window's document, none while the window has none; alerts and the page loop show
    // on `window`.
    NewPages(QWidget& window, SKTDocument* const& document, PageList& pages, CanvasSizing& sizing,
             NewPagesWindow asks);

    // Answers whether the page was added.
    bool addBlankPage(const QString& fileName);
    // Adds a blank page at the end of the list; answers whether it was added.
    bool appendBlankPage();
    void launchUsingBaseTemplate(const NewPageChoice& choice);
    QString prepAndRenameDoc(const QString& sourcePath, const QString& newFileName) const;
    // Unpacks the page document into the temporary folder; answers its page file path with the extension.
    QString prepTempDocPath(const QString& documentPath, const QString& sourceExtension) const;
    // Packs the page file's page into the document; false, with the document as it was, on failure.
    bool zipDoc(const QString& documentPath, const QString& sourcePath) const;
    void loopThroughPages(bool force, const PublishVersionWritten& written = {});
    bool needToForceRefresh() const;
    static bool isFirstFileNewer(const QString& a, const QString& b);
    void directlyAddBlankPage();
    void insertBlankPage();
    void totalRefreshWebsite();
    void forceRefreshWebsite();
    // Moves the page's tile to the place, writes the order and rescans.
    void moveTile(const QString& documentName, qsizetype position);
    // Tells the user that a new page name is refused or a new page could not be written.
    void alertNewPageFailure(const QString& message, const QString& informative);

private:
    // Packs the prepared page into the project and opens it: the common end of every way of adding one.
    bool finishNewPage(const QString& sourcePath, const QString& target);
    // Saves, rescans and runs the page loop.
    void rebuildWebsite(bool force);

    QWidget& m_window;
    SKTDocument* const& m_document;
    PageList& m_pageList;
    CanvasSizing& m_canvasSizing;
    const NewPagesWindow m_asks;
};
