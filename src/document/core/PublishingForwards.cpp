/*
 * Passes preview, export and image requests from the document to its publishing helper. One maker
 * serves all documents, while each document builds its helper at the first request and keeps it.
 * Without a helper the commands do nothing and the two queries answer a null string or image.
 */
#include "document/core/SKTDocument.h"

namespace {

SKTDocument::DocumentPublishingFactory& publishingFactory()
{
    static SKTDocument::DocumentPublishingFactory factory;
    return factory;
}

} // namespace

// A new maker affects only documents that have no helper yet.
void SKTDocument::setDocumentPublishingFactory(DocumentPublishingFactory factory)
{
    publishingFactory() = std::move(factory);
}

DocumentPublishing* SKTDocument::publishing()
{
    // If the maker answers null, nothing is kept and the next request tries again.
    if (!m_publishing && publishingFactory())
        m_publishing = publishingFactory()(*this);
    return m_publishing.get();
}

QString SKTDocument::prepForPresentation(bool flag)
{
    DocumentPublishing* helper = publishing();
    return helper ? helper->prepForPresentation(flag) : QString();
}

QImage SKTDocument::generatePNG(bool clearBackground)
{
    DocumentPublishing* helper = publishing();
    return helper ? helper->generatePNG(clearBackground) : QImage();
}

// Each operation listed below must be a void member without arguments in both SKTDocument and
// DocumentPublishing.
#define VELK_PUBLISHING_FORWARD(operation)                                                                   \
    void SKTDocument::operation()                                                                            \
    {                                                                                                        \
        if (DocumentPublishing* helper = publishing())                                                       \
            helper->operation();                                                                             \
    }
VELK_PUBLISHING_FORWARD(showWebPreview)
VELK_PUBLISHING_FORWARD(showMobileWebPreview)
VELK_PUBLISHING_FORWARD(exportFileTo)
VELK_PUBLISHING_FORWARD(exportZip)
VELK_PUBLISHING_FORWARD(exportPNGPage)
VELK_PUBLISHING_FORWARD(exportJPEGPage)
VELK_PUBLISHING_FORWARD(exportPDFPage)
#undef VELK_PUBLISHING_FORWARD
