#pragma once

#include <QString>

#include <memory>

class SKTDocument;
class SKTWindowController;

// A page of a window's project read into a document of its own, in a window that is never shown: drawn for
// a print, a label or an export while the window keeps showing its own page.
class UnseenPage {
public:
    UnseenPage(const SKTWindowController& window, const QString& pageName);
    ~UnseenPage();
    UnseenPage(const UnseenPage&) = delete;
    UnseenPage& operator=(const UnseenPage&) = delete;

    // Null when the page could not be read.
    SKTDocument* document() const { return m_open ? m_document.get() : nullptr; }
    SKTWindowController* window() const;

private:
    std::unique_ptr<SKTDocument> m_document;
    bool m_open = false;
};
