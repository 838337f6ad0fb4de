#pragma once

#include "platform/CurrentInstance.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class SKTDocument;
class SKTWindowController;

// Opens, saves, reverts and closes page documents, one window per document, and keeps the list of recent
// documents. Its actions (openDocument, saveDocument, ...) are reached through the responder chain; they work
// on the document of the active window.
class DocumentController : public QObject, public CurrentInstance<DocumentController> {
    Q_OBJECT

public:
    // Makes the window that shows a document; the document owns it. The controller shows it, raises it
    // when the document is opened again, and lets the document (and with it the window) go once the
    // window has closed, which asks the document first.
    using WindowMaker = std::function<SKTWindowController*(SKTDocument&)>;

    explicit DocumentController(QObject* parent = nullptr);
    ~DocumentController() override;

    void setWindowMaker(WindowMaker maker) { m_windowMaker = std::move(maker); }

    // The extensions the open panel offers: those of the documents a website folder lists as its pages, the
    // product's document extension and form documents.
    QStringList documentExtensions() const;

    // Opens the page document in its window, or brings its window forward when it is open already. A file
    // that cannot be read is told to the user in the loader's words and opens no window: answers null.
    SKTDocument* openDocumentWithContentsOfURL(const QString& path);

    // Opens a page document the user named (the open panel, Open Recent, the command line) through the
    // opener the application sets, which opens a website's page as its website; without one as
    // openDocumentWithContentsOfURL does.
    using NamedDocumentOpener = std::function<SKTDocument*(const QString& path)>;
    void setNamedDocumentOpener(NamedDocumentOpener opener) { m_namedDocumentOpener = std::move(opener); }
    SKTDocument* openNamedDocument(const QString& path);
    // Keeps a document that came with its window (a further window going on with a page of its own) as it
    // keeps the documents it opens.
    void keepDocument(std::unique_ptr<SKTDocument> document);

    QList<SKTDocument*> documents() const;
    // The document the window shows: the document's own window or a further window on it.
    SKTDocument* documentForWindow(const QWidget* window) const;
    SKTWindowController* windowForDocument(const SKTDocument* document) const;
    // The window the user's commands are for, as the application tells it; without a source, the active
    // window. Right after an alert closed no window is active yet, though its Save is for the window under
    // it.
    using KeyWindowSource = std::function<QWidget*()>;
    void setKeyWindowSource(KeyWindowSource source) { m_keyWindowSource = std::move(source); }
    // The document of the key window; null when that window shows none.
    SKTDocument* currentDocument() const;

    // Closes the further windows on the document, then asks the document whether it may close and, when it
    // may, closes its window and the document.
    bool closeDocument(SKTDocument* document);

    // Lists the recent documents in the menu, with an item that clears the list.
    void fillRecentDocumentsMenu(QMenu* menu);
    // Opens a document of the recent list; one no longer there is reported missing and leaves the list.
    void openRecentDocument(const QString& path);

    // Enables the actions only when they have something to work on.
    Q_INVOKABLE bool validateMenuItem(QAction* item) const;

public Q_SLOTS:
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    void revertDocumentToSaved();
    void performClose();
    void clearRecentDocuments();

Q_SIGNALS:
    void documentOpened(SKTDocument* document);
    void documentClosed();

private:
    struct Entry;
    Entry* entryForDocument(const SKTDocument* document) const;
    // Keeps the document and its window, shows the window and tells that the document opened.
    SKTDocument* keep(std::unique_ptr<Entry> entry);
    // Follows the window showing the document: the document goes as its last window closes.
    void watchWindow(SKTDocument* document, SKTWindowController* window);
    void showWindow(QWidget* window);
    void discard(SKTDocument* document);
    // What follows the Save and Save As commands' save: the recent list, and the form's response address.
    static void saved(SKTDocument& document);

    WindowMaker m_windowMaker;
    NamedDocumentOpener m_namedDocumentOpener;
    KeyWindowSource m_keyWindowSource;
    std::vector<std::unique_ptr<Entry>> m_entries;
};
