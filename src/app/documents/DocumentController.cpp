#include "app/documents/DocumentController.h"

#include "app/documents/RecentDocuments.h"
#include "document/core/DocumentAlerts.h"
#include "document/core/DocumentResult.h"
#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/Questions.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"
#include "window/SKTWindowController.h"
#include "window/menu/FurtherWindows.h"
#include "window/menu/RuleHiddenItem.h"
#include "window/pages/ProjectFolder.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>

struct DocumentController::Entry {
    std::unique_ptr<SKTDocument> document;
    QPointer<SKTWindowController> window;
};

namespace {

const QString kClearMenuTitle = QStringLiteral("Clear Menu");

// Two names of one file are the same document.
bool sameFile(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

// Going back to the stored page drops every change since; the user says so first.
bool confirmRevert()
{
    const Alert alert(Question::RevertToSaved, QStringLiteral("Your current changes will be lost."));
    return alert.runModal() == Alert::FirstButton;
}

} // namespace

DocumentController::DocumentController(QObject* parent)
    : QObject(parent)
{
    setCurrent(this);
}

DocumentController::~DocumentController()
{
    while (!m_entries.empty())
        discard(m_entries.back()->document.get());
}

QStringList DocumentController::documentExtensions() const
{
    const QString extension = DataCentre::profile().documentExtension;
    if (extension.isEmpty())
        return {};
    // A form kept as a document of its own is saved as a form document, whatever the product's extension.
    QStringList extensions{extension, QString(ProjectFolder::kFormDocumentExtension)};
    extensions.removeDuplicates();
    return extensions;
}

SKTDocument* DocumentController::openDocumentWithContentsOfURL(const QString& path)
{
    for (const auto& entry : m_entries) {
        if (sameFile(entry->document->fileLocation(), path)) {
            showWindow(entry->window);
            return entry->document.get();
        }
    }
    auto document = std::make_unique<SKTDocument>();
    document->setFileLocation(QFileInfo(path).absoluteFilePath());
    const DocumentResult result = document->opening().refreshDocument();
    DocumentAlerts::showOpenResult(result);
    if (!result.ok())
        return nullptr;
    RecentDocuments::noteDocument(document->fileLocation());

    auto entry = std::make_unique<Entry>();
    entry->document = std::move(document);
    if (m_windowMaker)
        entry->window = m_windowMaker(*entry->document);
    return keep(std::move(entry));
}

void DocumentController::keepDocument(std::unique_ptr<SKTDocument> document)
{
    auto entry = std::make_unique<Entry>();
    entry->window = dynamic_cast<SKTWindowController*>(document->windowController());
    entry->document = std::move(document);
    keep(std::move(entry));
}

SKTDocument* DocumentController::keep(std::unique_ptr<Entry> entry)
{
    SKTDocument* kept = entry->document.get();
    SKTWindowController* window = entry->window;
    m_entries.push_back(std::move(entry));
    if (window) {
        watchWindow(kept, window);
        showWindow(window);
    }
    Q_EMIT documentOpened(kept);
    return kept;
}

void DocumentController::watchWindow(SKTDocument* document, SKTWindowController* window)
{
    // The window is still inside its close; the document and the window go once that has returned.
    connect(window, &SKTWindowController::documentWindowClosed, this,
            [this, document] { QTimer::singleShot(0, this, [this, document] { discard(document); }); });
    // Closed while another window shows the page, it leaves the document to that window.
    connect(window, &SKTWindowController::documentHandedOver, this, [this, document](SKTWindowController* heir) {
        if (Entry* entry = entryForDocument(document)) {
            entry->window = heir;
            watchWindow(document, heir);
        }
    });
}

SKTDocument* DocumentController::openNamedDocument(const QString& path)
{
    return m_namedDocumentOpener ? m_namedDocumentOpener(path) : openDocumentWithContentsOfURL(path);
}

void DocumentController::showWindow(QWidget* window)
{
    if (!window)
        return;
    WindowFront::bringToFront(*window);
}

QList<SKTDocument*> DocumentController::documents() const
{
    QList<SKTDocument*> all;
    for (const auto& entry : m_entries)
        all.append(entry->document.get());
    return all;
}

DocumentController::Entry* DocumentController::entryForDocument(const SKTDocument* document) const
{
    for (const auto& entry : m_entries) {
        if (entry->document.get() == document)
            return entry.get();
    }
    return nullptr;
}

SKTDocument* DocumentController::documentForWindow(const QWidget* window) const
{
    if (!window)
        return nullptr;
    for (const auto& entry : m_entries) {
        if (entry->window == window)
            return entry->document.get();
    }
    // A further window on a document saves, reverts and closes that document.
    const auto* shown = qobject_cast<const SKTWindowController*>(window);
    return shown && entryForDocument(shown->document()) ? shown->document() : nullptr;
}

SKTWindowController* DocumentController::windowForDocument(const SKTDocument* document) const
{
    const Entry* entry = entryForDocument(document);
    return entry ? entry->window.data() : nullptr;
}

SKTDocument* DocumentController::currentDocument() const
{
    return documentForWindow(m_keyWindowSource ? m_keyWindowSource() : QApplication::activeWindow());
}

bool DocumentController::closeDocument(SKTDocument* document)
{
    const Entry* entry = entryForDocument(document);
    if (!entry)
        return false;
    // The window's close asks the document, once the further windows on it have closed.
    if (entry->window) {
        entry->window->furtherWindows().closeOtherWindows();
        return entry->window->close();
    }
    if (!document->canCloseDocumentWithDelegate())
        return false;
    discard(document);
    return true;
}

void DocumentController::discard(SKTDocument* document)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [document](const auto& entry) {
        return entry->document.get() == document;
    });
    if (found == m_entries.end())
        return;
    std::unique_ptr<Entry> entry = std::move(*found);
    m_entries.erase(found);
    // The window lets go of the document before the document takes the window with it.
    if (entry->window) {
        entry->window->setDocument(nullptr);
        if (entry->document->windowController() != static_cast<DocumentWindow*>(entry->window.data()))
            delete entry->window.data();
    }
    entry->document.reset();
    Q_EMIT documentClosed();
}

void DocumentController::openDocument()
{
    FilePanelRequest request;
    request.kind = FilePanelRequest::Open;
    request.allowedFileTypes = documentExtensions();
    request.allowsMultipleSelection = true;
    for (const QString& path : FilePanel::runOpen(request, QApplication::activeWindow()))
        openNamedDocument(path);
}

void DocumentController::saveDocument()
{
    SKTDocument* document = currentDocument();
    if (document && document->saveDocumentWithDelegate())
        saved(*document);
}

void DocumentController::saved(SKTDocument& document)
{
    RecentDocuments::noteDocument(document.fileLocation());
    // A form without a response address is kept as it is, and the user hears that its answers would go
    // nowhere before the form goes out.
    document.formSettingsWindow().remindOfResponseAddress();
}

void DocumentController::saveDocumentAs()
{
    SKTDocument* document = currentDocument();
    if (!document)
        return;
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    const QString extension = document->settings().documentExtension();
    if (!extension.isEmpty())
        request.allowedFileTypes = {extension};
    request.nameFieldValue = document->createFileName();
    if (!request.allowedFileTypes.isEmpty())
        request.nameFieldValue += u'.' + request.allowedFileTypes.first();
    const QString path = FilePanel::runSave(request, windowForDocument(document));
    if (path.isNull())
        return;
    const DocumentResult result = document->saving().saveToURL(path);
    DocumentAlerts::showSaveResult(*document, result);
    if (result.ok())
        saved(*document);
}

void DocumentController::revertDocumentToSaved()
{
    SKTDocument* document = currentDocument();
    if (!document || document->fileLocation().isEmpty() || !confirmRevert())
        return;
    const DocumentResult result = document->opening().refreshDocument();
    DocumentAlerts::showOpenResult(result);
    if (result.ok())
        document->setDocumentEdited(false);
}

void DocumentController::performClose()
{
    // Each window closes alone; the last one of a page asks about it.
    if (QWidget* window = QApplication::activeWindow())
        window->close();
}

void DocumentController::openRecentDocument(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        openNamedDocument(path);
        return;
    }
    // Moved, renamed or deleted since: the entry would fail again at every choice.
    RecentDocuments::forgetDocument(path);
    DocumentResult missing = DocumentResult::failed(
        DocumentResult::NotOpened,
        QStringLiteral("It is no longer at %1 and has been taken off the list of recent documents.")
            .arg(path));
    missing.fileName = QFileInfo(path).fileName();
    DocumentAlerts::showOpenResult(missing);
}

void DocumentController::clearRecentDocuments()
{
    RecentDocuments::clear();
}

void DocumentController::fillRecentDocumentsMenu(QMenu* menu)
{
    menu->clear();
    for (const QString& path : RecentDocuments::paths()) {
        // A file name is shown as named: an "&" in it is no shortcut mark.
        QAction* item = menu->addAction(QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&")));
        item->setToolTip(path);
        connect(item, &QAction::triggered, this, [this, path] { openRecentDocument(path); });
    }
    menu->addSeparator();
    QAction* clearItem = menu->addAction(kClearMenuTitle);
    clearItem->setObjectName(QStringLiteral("clearRecentDocuments"));
    clearItem->setEnabled(!RecentDocuments::paths().isEmpty());
    connect(clearItem, &QAction::triggered, this, &DocumentController::clearRecentDocuments);
}

bool DocumentController::validateMenuItem(QAction* item) const
{
    const QString action = item->objectName();
    const SKTDocument* document = currentDocument();
    if (action == QLatin1String("saveDocumentAs")) {
        // A website's pages are saved into its folder as they are edited; the item is for a lone page. Only
        // an item hidden here is shown again: the product's menu may hide it for good.
        const SKTWindowController* window = windowForDocument(document);
        const bool listing = window && !window->pageList().siteIconArray().isEmpty();
        RuleHiddenItem::showOnlyWhen(*item, !listing);
        return document != nullptr;
    }
    if (action == QLatin1String("saveDocument"))
        return document != nullptr;
    if (action == QLatin1String("revertDocumentToSaved"))
        return document && !document->fileLocation().isEmpty();
    if (action == QLatin1String("performClose"))
        return QApplication::activeWindow() != nullptr;
    return true;
}
