/*
 * Lets several windows show one document and moves ownership when they part. A further window is
 * deleted on close and goes with its document; the document's own window is owned by the document
 * instead. becomeFurtherWindowOf and becomeDocumentsOwnWindow switch a window between these two
 * states. The dresser and the document keeper are process-wide and are set from outside before
 * they have any effect.
 */
#include "window/menu/FurtherWindows.h"

#include "document/facade/SKTDocument.h"
#include "platform/WindowFront.h"
#include "window/SKTWindowController.h"

#include <QApplication>

namespace {

FurtherWindows::Dresser& dresser()
{
    static FurtherWindows::Dresser installed;
    return installed;
}

FurtherWindows::DocumentKeeper& documentKeeper()
{
    static FurtherWindows::DocumentKeeper installed;
    return installed;
}

// The other windows on the document.
QList<SKTWindowController*> otherWindowsOn(const SKTDocument& document, const SKTWindowController& window)
{
    QList<SKTWindowController*> others;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<SKTWindowController*>(widget);
        if (other && other != &window && other->document() == &document)
            others.append(other);
    }
    return others;
}

} // namespace

void FurtherWindows::setDresser(Dresser installed)
{
    dresser() = std::move(installed);
}

void FurtherWindows::setDocumentKeeper(DocumentKeeper keeper)
{
    documentKeeper() = std::move(keeper);
}

// The document is held as a reference to a pointer, so once that pointer changes elsewhere, the
// methods here work on the new document. The pointer must outlive this object.
FurtherWindows::FurtherWindows(SKTWindowController& window, SKTDocument* const& document)
    : m_window(window)
    , m_document(document)
{}

FurtherWindows::~FurtherWindows()
{
    QObject::disconnect(m_goesWithDocument);
}

void FurtherWindows::newDocumentWindow()
{
    if (!m_document)
        return;
    auto* further = new SKTWindowController(*m_document);
    further->furtherWindows().becomeFurtherWindowOf(m_window);
    WindowFront::bringToFront(*further);
}

void FurtherWindows::becomeFurtherWindowOf(SKTWindowController& first)
{
    m_further = true;
    m_window.setAttribute(Qt::WA_DeleteOnClose);
    // deleteLater lets the window go from the event loop, not in the middle of the document's
    // destruction.
    m_goesWithDocument = QObject::connect(m_document, &QObject::destroyed, &m_window, &QObject::deleteLater);
    if (dresser())
        dresser()(m_window);
    m_window.pageList().followWebsiteOf(first.pageList());
}

void FurtherWindows::willTurnToAnotherPage()
{
    // Without a keeper for their documents (the window alone, as in its tests) the windows turn together.
    if (!m_document || !documentKeeper())
        return;
    // A further window leaves alone, and the document stays with the windows that remain on it.
    if (m_further) {
        takeOwnDocument();
        return;
    }
    // The first window takes the document along; each further window stays on the page, read again from
    // what was just saved.
    const QString page = m_document->fileLocation();
    // The list and the page's path are taken before the loop, so windows changing documents inside
    // it do not disturb the walk.
    for (SKTWindowController* other : otherWindowsOn(*m_document, m_window)) {
        other->furtherWindows().takeOwnDocument();
        other->pageList().openWebsitePage(page);
    }
}

// Needs an installed keeper, which willTurnToAnotherPage checks beforehand; calling an empty
// std::function throws.
void FurtherWindows::takeOwnDocument()
{
    auto document = std::make_unique<SKTDocument>();
    // The window must show the new document before the next call, which adopts the window into
    // whatever document it shows then.
    m_window.setDocument(document.get());
    becomeDocumentsOwnWindow();
    documentKeeper()(std::move(document));
}

void FurtherWindows::becomeDocumentsOwnWindow()
{
    // The document owns the window through a unique_ptr from here on, so the two other ways of
    // deleting it, with the document's destroyed signal and on close, are switched off first;
    // otherwise it could be deleted twice.
    QObject::disconnect(m_goesWithDocument);
    m_further = false;
    m_window.setAttribute(Qt::WA_DeleteOnClose, false);
    m_document->adoptWindowController(std::unique_ptr<DocumentWindow>(&m_window));
}

bool FurtherWindows::othersShowThePage() const
{
    return m_document && !otherWindowsOn(*m_document, m_window).isEmpty();
}

void FurtherWindows::closeOtherWindows()
{
    if (!m_document)
        return;
    for (SKTWindowController* other : otherWindowsOn(*m_document, m_window))
        other->close();
}

SKTWindowController* FurtherWindows::handOverDocument()
{
    if (!m_document || m_document->windowController() != static_cast<DocumentWindow*>(&m_window))
        return nullptr;
    const QList<SKTWindowController*> others = otherWindowsOn(*m_document, m_window);
    if (others.isEmpty())
        return nullptr;
    // The closing window is nobody's now: it goes once its close has returned.
    m_document->releaseWindowController().release();
    m_window.setAttribute(Qt::WA_DeleteOnClose);
    SKTWindowController* heir = others.first();
    // The document has already released the closing window, so adopting the heir cannot delete a
    // window that is still in its close.
    heir->furtherWindows().becomeDocumentsOwnWindow();
    return heir;
}
