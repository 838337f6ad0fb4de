/*
 * Supplies the page lists, document path and edited mark that depend on the bound document, and
 * shows content in the view's single popover. The lookups accept a view with no document and
 * return an empty value, so callers need no check of their own.
 */
#include "canvas/view/SKTGraphicView.h"

#include "document/core/DocumentWindow.h"
#include "platform/DialogKeys.h"
#include "platform/Popover.h"

// What the canvas gives its parts and callers: its bound page's lists and path, and its popover.

QString SKTGraphicView::getCurrentDocPath() const
{
    return m_document ? m_document->grabCurrentDocPath() : QString();
}

SitePageList SKTGraphicView::sitePages() const
{
    // The window the canvas sits in, else the one its document answers to.
    const DocumentWindow* window = dynamic_cast<const DocumentWindow*>(this->window());
    if (!window && m_document)
        window = m_document->windowController();
    // The list is empty when neither the view's top-level widget nor its document leads to a
    // document window.
    return window ? window->sitePages() : SitePageList();
}

void SKTGraphicView::noteInPlaceChange()
{
    SKTDocument& page = mutableGraphics();
    // Sets the mark only if it is not yet set, so a run of changes does not announce it again.
    if (!page.isDocumentEdited())
        page.setDocumentEdited(true);
}

GraphicList SKTGraphicView::graphicsWithClass(const QString& className) const
{
    return m_document ? m_document->graphicsWithClass(className) : GraphicList();
}

GraphicList SKTGraphicView::textAreas() const
{
    return m_document ? m_document->textAreas() : GraphicList();
}

GraphicList SKTGraphicView::images() const
{
    return m_document ? m_document->images() : GraphicList();
}

GraphicList SKTGraphicView::slideshows() const
{
    return m_document ? m_document->slideshows() : GraphicList();
}

GraphicList SKTGraphicView::galleries() const
{
    return m_document ? m_document->galleries() : GraphicList();
}

void SKTGraphicView::showInVelkPopOver(QWidget* content, const QRectF& anchor)
{
    if (m_velkPopOver)
        m_velkPopOver->close();
    // One popover exists at a time: the old one goes before its pointer is overwritten. Deleting a
    // null pointer does nothing, which covers the first use.
    delete m_velkPopOver;
    m_velkPopOver = new Popover(this);
    m_velkPopOver->setObjectName(QStringLiteral("velkPopOver"));
    // Dereferences content, so it must not be null.
    DialogKeys::ofDrawnDefault(*content).install(*m_velkPopOver);
    // The anchor is given in canvas coordinates and mapped to the view's. Rounding goes outwards:
    // edges at 10.4 and 15.6 become 10 and 16, so the anchor is never cut short.
    m_velkPopOver->showContent(content, *this, canvasTransform().mapRect(anchor).toAlignedRect());
}
