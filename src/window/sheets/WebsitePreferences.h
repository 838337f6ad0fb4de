#pragma once

#include <QObject>
#include <QPointer>

class AddNewPageSheet;
class NewPages;
class PageFiles;
class PageList;
class QWidget;
class SKTDocument;
class StepRun;
class WebsiteSettingsWindowController;
struct WebsiteSettingsRow;

// The website settings sheet: the site's title, description and favicon, and one row per page whose changes
// a save writes into the pages: copies, deletions, renames, switches and titles. The copies are made one
// page document at a time, counted in the progress window; a stop there keeps the copies made, each whole
// and listed, and saves none of the rows' other changes.
class WebsitePreferences : public QObject {
public:
    // `document` is the window's document, none while the window has none; the sheet opens over `window`.
    // The pages are copied, checked, deleted and packed by the window's page parts.
    WebsitePreferences(QWidget& window, SKTDocument* const& document, PageList& pages, PageFiles& pageFiles,
                       NewPages& newPages, AddNewPageSheet& addNewPage);

    // The sheet, made on the first showing; none before.
    WebsiteSettingsWindowController* websiteSettingsWindowController() const;
    // Saves the open page, rescans the website and opens the sheet over the window.
    void showWebsitePreferences();
    void saveWebsitePreferences();
    void cancelWebsiteSettingsWindowControllerSheet();
    // Whether a save still makes its copies.
    bool isSaving() const;

private:
    struct RowsSave;
    // Makes the row's page document from the page it copies, with the row's values.
    void makeCopy(RowsSave& save, const WebsiteSettingsRow& row);
    // The rest of the save, once every copy is made: deletions, renames, switches, titles and the order.
    void applyRows(const RowsSave& save);
    // The copies made before the user stopped are listed after their pages, and the stop is told.
    void keepCopiesMade(const RowsSave& save);
    // The names the rows ask for, new pages' and renamed ones', checked before the sheet closes: a refused
    // one keeps the sheet open with all its rows, the keyboard in the row's file name.
    bool rowNamesAccepted(WebsiteSettingsWindowController& sheet) const;

    QWidget& m_window;
    SKTDocument* const& m_document;
    PageList& m_pageList;
    PageFiles& m_pageFiles;
    NewPages& m_newPages;
    AddNewPageSheet& m_addNewPageSheet;
    QPointer<WebsiteSettingsWindowController> m_websiteSettingsSheet;
    QPointer<StepRun> m_saving;
};
