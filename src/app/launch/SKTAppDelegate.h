#pragma once

#include "app/launch/Autosave.h"
#include "app/launch/MissingFonts.h"
#include "app/welcome/WelcomeWindowKeeper.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class AdHocViewController;
class CatalogueRoad;
class ConnectionLogWindowController;
class ContactStore;
class ContactViewController;
class CustomizeCategoriesWindowController;
class DocumentController;
class FeedbackSheet;
class ImageSettingsSheet;
class FTPSettings;
class GridPanel;
class MailSettings;
class MainMenu;
class PageImport;
struct PageListing;
class SKTWindowController;
class TemplateChooser;
class WebsiteLauncher;
class QAction;
class QWidget;

// The application's delegate: it takes the application from start-up to its first window, fits the menus
// to the product, answers activation, refuses untitled documents and holds the application-level windows
// and actions that belong to no open page.
class SKTAppDelegate : public QObject {
    Q_OBJECT

public:
    explicit SKTAppDelegate(QObject* parent = nullptr);
    ~SKTAppDelegate() override;

    // The welcome window, which the delegate shows and owns until the next showing replaces it.
    WelcomeWindowKeeper& welcomeWindowKeeper() const { return *m_welcomeWindow; }

    MainMenu& mainMenu() const { return *m_mainMenu; }
    DocumentController& documentController() const { return *m_documentController; }
    QWidget* welcomeWindow() const { return m_welcomeWindow->window(); }
    AdHocViewController* adHocViewController() const { return m_adHocViewController.get(); }
    TemplateChooser& templateChooser() const { return *m_templateChooser; }
    WebsiteLauncher& websiteLauncher() const { return *m_websiteLauncher; }
    CustomizeCategoriesWindowController* customizeCategoriesWindowController() const
    {
        return m_customizeCategoriesWindowController.get();
    }
    GridPanel* gridPanel() const { return m_gridInspectorController.get(); }
    PageImport& pageImport() const { return *m_pageImport; }
    // The catalogue products' road from the folder to scan to the written catalogue or photo pages.
    CatalogueRoad& catalogueRoad() const { return *m_catalogueRoad; }
    // The settings window of a new catalogue folder, for products with the simplified window.
    void launchSimplifiedWindowController(const QString& folderPath);
    // The FTP settings sheet and the test of the account.
    FTPSettings& ftpSettings() const { return *m_ftpSettings; }
    // The outgoing-mail account sheet, its test e-mail and error log.
    MailSettings& mailSettings() const { return *m_mailSettings; }
    // The feedback sheet and its message to the support address.
    FeedbackSheet& feedbackSheet() const { return *m_feedbackSheet; }
    ImageSettingsSheet& imageSettingsSheet() const { return *m_imageSettingsSheet; }
    // The log window of transfers and mail, made on first use; null before.
    ConnectionLogWindowController* connectionLogController() const { return m_connectionLogController.get(); }
    // Shows the text in the log window under the title.
    void showConnectionLog(const QString& title, const QString& text);
    // The contacts sheet, made on first use; null before. It reads the people of the contact store, which
    // keeps the files added in the sheet for the run.
    ContactViewController* contactViewController() const;
    ContactStore& contactStore() const { return *m_contactStore; }
    // The page lists the choosers and the website listing fill.
    PageListing& pageListing() const { return *m_pageListing; }
    // The document window in front, or the one whose sheet or window is in front, else the one opened last;
    // null without one.
    SKTWindowController* mainDocumentWindow() const;

    // ---- Start-up, in the order the application calls them
    // Builds the product profile, then fits the menus to the product.
    void applicationWillFinishLaunching();
    // Turns autosave off, empties the received-pages folder, adds the update item, shows the welcome window
    // and observes the template notifications.
    void applicationDidFinishLaunching();
    // The application came to the front: with no window visible, the welcome window shows again.
    void applicationDidBecomeActive();
    // No untitled document is ever opened, at start-up or on reactivation.
    bool applicationShouldOpenUntitledFile() const { return false; }
    bool applicationOpenUntitledFile() { return false; }

    // ---- Menus
    void runAppSpecificMenuSetups();
    void prepareToLocalizeMenuItems();
    // Sets the tick of the two insert-position items; every item of the delegate stays enabled.
    Q_INVOKABLE bool validateMenuItem(QAction* item);
    // The objects a menu action travels along: the focused control of the active window and its parents, the
    // window's printing, the document of that window, the document controller, the delegate.
    QList<QObject*> responderChain() const;
    // The window the responder chain starts from: the active one, or the window under a sheet just closed.
    QWidget* keyWindow() const;
    // Sends the item's action along the responder chain.
    void sendAction(QAction* item);
    // Sends the named action along the responder chain, as a button of a window without a target does.
    void sendActionNamed(const QString& action);
    // Validates every item of every menu against the responder chain.
    void validateAllMenuItems();

    // ---- Autosave: documents are never autosaved on a timer
    void setAutosaves(bool flag) { m_autosave.setAutosaves(flag); }
    void setAutosavingDelay(double seconds) { m_autosave.setAutosavingDelay(seconds); }
    bool autosaves() const { return m_autosave.autosaves(); }
    double autosavingDelay() const { return m_autosave.autosavingDelay(); }
    // The fonts the windows miss are substituted once; the welcome window sees to its title's family itself.
    MissingFonts& missingFonts() const { return *m_missingFonts; }

    // Rebuilds an open template chooser; with the chooser closed only its thumbnails are dropped.
    void reloadTemplates();

public Q_SLOTS:
    void showWelcomeWindow() { m_welcomeWindow->show(); }
    void hideWelcomeWindow() { m_welcomeWindow->hide(); }

    // ---- Templates and websites (the chooser and the website launcher do the work)
    void showTemplateWebsite();
    void showTemplate();
    void startNewPage();
    void startNewTemplate();
    void cancelTemplateView();
    void selectedATemplate();
    void launchTemplate();
    void launchSingleDocTemplate();
    void directlyLaunchSingleDocBlank();
    void openSample();
    void showSiteLevelTemplate();
    void addNewWebsite();
    void saveNewWebsite();
    void launchGettingStartedGuide();
    void openNewDoc();
    void openWebsite();
    void launchUsingBaseTemplate();

    // ---- Page import from a web address (the page import does the work)
    void showPageImport();
    void syncPage();
    void cancelImportView();

    // ---- Catalogues (the catalogue road does the work)
    void selectInputPhotoFolder();
    void generateGallery();
    // The main document window's own photo catalogue settings.
    void showPhotoCatalogSettings();
    // The Add button of the add-photo settings: the photo pages on the main document window.
    void generatePhotoPages();

    // ---- FTP settings (the FTP settings do the work): the sheet over the main window
    void showFTPSettings();
    // The contacts sheet over the main window.
    void launchContactList();

    void launchAppURL();
    void showHelpAlert();
    void showiPhoneAlert();
    void launchUserGuide();
    void launchVideoTutorials();
    void launchAllMyWendrilsVet();
    void launchAllMyWendrils2();
    void switchAddNewLayout_Current();
    void switchAddNewLayout_End();
    // The window of text category names, made on first use and kept.
    void showCustomizeCategoriesWindowController();
    void saveCategories();
    void resetCategories();
    // Shows the grid panel of the window in front, or hides it when it shows.
    void showOrHideGridInspector();
    // The outgoing-mail account sheet, on the window in front.
    void showMailSettings();
    // ---- Image storage of HTML e-mails (the image settings sheet does the work): over the main window
    void showImageSettings();
    // ---- Feedback (the feedback sheet does the work): the sheet over the main window
    void launchFeedbackModalSheet();
    void cancelFeedbackModalSheet();
    void sendFeedback();
    void orderFrontStandardAboutPanel();
    void performMiniaturize();
    void terminate();

protected:
    // A key combination about to act as a shortcut revalidates the menu items first, so a shortcut follows
    // what the window holds now (a selection made without moving the focus enables its commands).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The windows' icon, drawn on a worker: drawing it cost the launch milliseconds before the first window,
    // and windows take the icon whenever it arrives.
    void drawWindowIcon();
    void emptyReceivedPagesFolder();
    void insertUpdateMenuItem();
    void observeTemplateNotifications();

    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<DocumentController> m_documentController;
    std::unique_ptr<AdHocViewController> m_adHocViewController;
    std::unique_ptr<WelcomeWindowKeeper> m_welcomeWindow;
    std::unique_ptr<PageListing> m_pageListing;
    std::unique_ptr<TemplateChooser> m_templateChooser;
    std::unique_ptr<WebsiteLauncher> m_websiteLauncher;
    std::unique_ptr<CustomizeCategoriesWindowController> m_customizeCategoriesWindowController;
    std::unique_ptr<GridPanel> m_gridInspectorController;
    std::unique_ptr<PageImport> m_pageImport;
    std::unique_ptr<CatalogueRoad> m_catalogueRoad;
    std::unique_ptr<FTPSettings> m_ftpSettings;
    std::unique_ptr<ConnectionLogWindowController> m_connectionLogController;
    std::unique_ptr<MailSettings> m_mailSettings;
    std::unique_ptr<ContactStore> m_contactStore;
    QPointer<ContactViewController> m_contactViewController;
    // The windows active last, the latest first.
    QList<QPointer<QWidget>> m_activeWindows;
    std::unique_ptr<FeedbackSheet> m_feedbackSheet;
    std::unique_ptr<ImageSettingsSheet> m_imageSettingsSheet;
    std::unique_ptr<MissingFonts> m_missingFonts;
    Autosave m_autosave;
};
