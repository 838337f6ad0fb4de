#pragma once

#include <functional>
#include <memory>

class PageBackgroundPicture;
class PageContent;
class PageOpening;
class PageSaving;
class PageSettings;
class PageSettingsPanel;
class QObject;
struct PageSettingsValues;

// The page settings of a page document: what its settings window shows, and what saving the window does to
// the page, the shared image settings and the user defaults; and the switch of the page's use of the
// website's base template. A new window comes from the maker for every showing (none headless); the part
// keeps the last one shown.
class PageSettingsWindow {
public:
    using PanelMaker = std::function<std::unique_ptr<PageSettingsPanel>()>;
    // What the settings window asks of the rest of the document.
    struct Hooks {
        // The window's title follows the page's title.
        std::function<void()> updateWindowTitle;
    };
    // `poster` is the object the window's notifications come from.
    PageSettingsWindow(PageContent& content, PageSaving& saving, PageOpening& opening,
                       PageBackgroundPicture& backgroundPicture, QObject& poster, PanelMaker makePanel,
                       Hooks hooks);
    ~PageSettingsWindow();

    PageSettingsPanel* pageSettingsWindowController() const { return m_panel.get(); }
    // What the settings window shows of the page, the user defaults and the website.
    PageSettingsValues pagePreferencesValues();
    void showPagePreferences();
    // Pending edits end; the width keeps only its digits, the file name is cleaned.
    void runValueVerifications();
    // The save button: the window's values into the page and the defaults, a rename when the file name
    // changed, then the page is saved (and reloaded when its base-template use changed). A manual page width
    // that is no whole number the page can be drawn at is refused with an alert; the window stays open.
    void savePagePreferences();
    void hidePagePreferencesPanel();
    void showFileNameHelp();
    // Every image, slideshow picture and gallery picture of the page takes the retina flag.
    void setRetinaFlagOfAllPictures(bool retina);
    // The page list's tile of the page shows the page's title.
    void updateCurrentPageTitle();
    // Switches the page's use of the website's base template: the page is saved with the marker written or
    // dropped and read back, with or without the base template's objects behind its own.
    void switchBaseTemplate();

private:
    PageContent& m_content;
    PageSettings& m_settings;
    PageSaving& m_saving;
    PageOpening& m_opening;
    PageBackgroundPicture& m_backgroundPicture;
    QObject& m_poster;
    PanelMaker m_makePanel;
    Hooks m_hooks;
    std::unique_ptr<PageSettingsPanel> m_panel;
};
