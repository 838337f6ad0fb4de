#pragma once

#include "document/core/DocumentResult.h"
#include "document/core/PageContent.h"
#include "document/files/StoredPageSignature.h"

#include <QString>

#include <functional>

class DocumentUndoManager;
class PageReading;
class QObject;
struct PageRecords;

// Opening a page document: the package is unpacked into a folder of its own (a website's page is read where
// it lies), the page file is found, and its text is read back into the document's settings and graphics.
// It remembers what the last open came to, which every save asks before it writes over the file.
class PageOpening {
public:
    // What the opening asks of the rest of the document.
    struct Hooks {
        std::function<void()> hideAllDocPanels;
        // The window's title follows the opened file and page.
        std::function<void()> updateWindowTitle;
        // An opened page has no print layout chosen yet.
        std::function<void()> forgetPrintInfo;
    };
    // `poster` is the object the opening's notifications come from.
    PageOpening(PageContent& content, DocumentUndoManager& undoManager, PageReading& reading,
                PageRecords& records, QObject& poster, Hooks hooks);

    // Opens or reloads the page from the document's file and answers what it came to; it shows no alert.
    // A page that cannot be read leaves the document empty, with the reader's words in the result.
    DocumentResult refreshDocument();
    // Reads the page again from its stored document, in place of what the window holds and of the working
    // copy.
    DocumentResult reopenStoredPage();
    DocumentResult updateMobileView(int selectedSegment);
    // A website page that uses the base template takes the base template's graphics first.
    void applyAutoBaseTemplate();
    // The last open or reload failed: the document holds no page, and saving must not write over the file. A
    // reload of the page in hand (a revert) whose document holds no readable page file leaves the page as it
    // was instead.
    bool pageLoadFailed() const { return m_pageLoadFailed; }
    // Every save asks first: why it must not write over the page, which failed to load or holds elements
    // of kinds this version cannot edit that a save would drop (a form page is one of those until form pages
    // are written); empty when it may.
    QString savingRefusal() const;
    // The stored document as the page last read it, or as the last save wrote it; none while neither is
    // known (a page never read, or one a packing line writes, whose working copy is signed instead).
    const std::optional<StoredPageRecord>& storedPage() const { return m_storedPage; }
    void setStoredPage(std::optional<StoredPageRecord> record) { m_storedPage = std::move(record); }

private:
    PageSettings& settings() const { return m_content.settings(); }

    PageContent& m_content;
    DocumentUndoManager& m_undoManager;
    PageReading& m_reading;
    PageRecords& m_records;
    QObject& m_poster;
    Hooks m_hooks;
    bool m_pageLoadFailed = false;
    // The document file whose page the graphics show: a reload of it that cannot find its page keeps it.
    QString m_readLocation;
    bool m_pageHoldsUneditableElements = false;
    std::optional<StoredPageRecord> m_storedPage;
};
