#pragma once

#include <QString>

#include <functional>
#include <memory>

class DocumentWindow;
class FormSettingsPanel;
class PageContent;
class PageSettings;
struct FormSettingsValues;

// The form settings of a form page: what its settings window shows, what saving the window does to the
// page, and the check of the response address before the page is published. A new window comes from the
// maker for every showing (none headless); the part keeps the last one shown.
class FormSettingsWindow {
public:
    using PanelMaker = std::function<std::unique_ptr<FormSettingsPanel>()>;
    FormSettingsWindow(PageContent& content, PanelMaker makePanel);
    ~FormSettingsWindow();

    FormSettingsPanel* formSettingsWindowController() const { return m_formSettingsWindowController.get(); }
    FormSettingsValues formPreferencesValues() const;
    void showFormPreferences();
    // The save button: the window's texts, submitter-IP box and display option into the page (not its
    // file: the next save writes them); a change marks the page edited. A response address that is no
    // address, or an SMTP port that is no port, is refused with an alert and the window stays open.
    void saveFormPreferences();
    void hideFormPreferencesPanel();
    // Asked before a page is published or exported: a form page without a response address is not sent
    // out; the alert offers its form settings. Answers whether the page may go out.
    bool prepforUpload();
    // Said after a save of a form page without a response address (the page is saved all the same); the
    // alert offers its form settings.
    void remindOfResponseAddress();
    // Whether the page is a form page whose answers have no address to be mailed to.
    bool lacksResponseAddress() const;
    // Where the user finds the form settings, as the response address alerts name it: under the Settings
    // menu, or, where the window's menus have no such item, the Form Settings button of the alert.
    static QString whereFormSettingsAre(const DocumentWindow* window);

private:
    QString checkResponseEmailText() const;

    PageContent& m_content;
    PageSettings& m_settings;
    PanelMaker m_makePanel;
    std::unique_ptr<FormSettingsPanel> m_formSettingsWindowController;
};
