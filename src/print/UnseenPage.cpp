/*
 * Points a fresh document at a page in the given window's project folders and reads it once, while
 * constructing; both accessors answer from that one result.
 */
#include "print/UnseenPage.h"

#include "document/facade/SKTDocument.h"
#include "window/SKTWindowController.h"

#include <QDir>

UnseenPage::UnseenPage(const SKTWindowController& window, const QString& pageName)
    : m_document(std::make_unique<SKTDocument>())
{
    m_document->makeWindowControllers();
    m_document->setOpeningFromWebsiteFlag(true);
    m_document->setOpeningWebsiteFolderPath(window.openWebsiteFolderTempPath());
    m_document->setFileLocation(QDir(window.openWebsiteFolderPath()).filePath(pageName));
    m_open = m_document->opening().refreshDocument().ok();
}

// Defined here because deleting through the unique_ptr needs the complete SKTDocument, which the
// header only declares.
UnseenPage::~UnseenPage() = default;

SKTWindowController* UnseenPage::window() const
{
    return m_open ? dynamic_cast<SKTWindowController*>(m_document->windowController()) : nullptr;
}
