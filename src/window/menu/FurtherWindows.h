#pragma once

#include <QMetaObject>

#include <functional>
#include <memory>

class SKTDocument;
class SKTWindowController;

// Further windows of a page (Windows > "New window for 'PAGE'"): whole document windows on the same page
// document, with the application's menus, the website's page list and saves of their own. Each window of a
// page closes alone; only the last one asks about the page. When the document's own window closes first, a
// further window becomes the document's own window. The windows of one document show one page: when one of
// them turns to another page, the page it leaves stays in the others, and the further window among them
// goes on with a document of its own.
class FurtherWindows {
public:
    // What the application gives every document window (its menus, ...), for further windows too.
    using Dresser = std::function<void(SKTWindowController&)>;
    static void setDresser(Dresser dresser);
    // Who keeps a document that a further window goes on with: the application's documents.
    using DocumentKeeper = std::function<void(std::unique_ptr<SKTDocument>)>;
    static void setDocumentKeeper(DocumentKeeper keeper);

    FurtherWindows(SKTWindowController& window, SKTDocument* const& document);
    ~FurtherWindows();

    bool isFurther() const { return m_further; }
    // Whether another window shows the window's page.
    bool othersShowThePage() const;
    // Closes the other windows that show the window's page, each as its own close does.
    void closeOtherWindows();
    // Run as the document's own window closes while other windows show its page: one of them becomes the
    // document's own window and is answered; none when the window is not the document's own.
    SKTWindowController* handOverDocument();
    // Opens a further window on the window's document, in front.
    void newDocumentWindow();
    // Run as the window turns from the page it shows to another page of its website, once the page it
    // leaves is saved.
    void willTurnToAnotherPage();

private:
    void becomeFurtherWindowOf(SKTWindowController& first);
    // The window leaves its document for a new one of its own, which it shows from now on.
    void takeOwnDocument();
    // The window is its document's own window from now on, kept by the document and no longer going with it.
    void becomeDocumentsOwnWindow();

    SKTWindowController& m_window;
    SKTDocument* const& m_document;
    bool m_further = false;
    // A further window goes with its document; once it has one of its own, with that one.
    QMetaObject::Connection m_goesWithDocument;
};
