#pragma once

#include "app/websites/WebsiteObject.h"

#include <QObject>

class SKTAppDelegate;
class SKTDocument;
class SKTWindowController;
class TemplateChooser;

// New websites, ready-made websites of the bundle and opening website folders: everything between the
// user's choice of a folder and the document window that shows the website's first page. The application
// delegate owns it and answers these actions through it.
class WebsiteLauncher : public QObject {
    Q_OBJECT

public:
    WebsiteLauncher(SKTAppDelegate& delegate, TemplateChooser& chooser);

    // {resources}/templates/websiteLevel: one folder per ready-made website.
    static QString websiteLevelFolder();
    // Whether the ready-made websites hold pages of the running product's document type; a product whose
    // pages are of another type would get a folder of pages it cannot open.
    static bool websiteLevelCollectionFitsProduct();

    const QList<WebsiteObject>& templateSiteArray() const { return m_templateSiteArray; }

    // ---- Ready-made websites
    WebsiteObject openTemplateSite(const QString& sitePath);
    void showSiteLevelTemplate();
    void launchSelectedTemplateWebsite(int tag);
    void proceedToLaunchSelectedTemplateWebsite(int tag, const QString& path);

    // ---- New websites
    void addNewWebsite();
    // The product's first pages in the new project's folder; answers the page made from the chosen template,
    // or none.
    QString addStarterBlankPage(const QString& folder);
    // Copies the getting-started page into the folder; answers the copy's path.
    QString addGettingStartedPage(const QString& folder);
    void launchGettingStartedGuide();
    void presentAddStarterPageAlert();

    // ---- Opening
    void openNewDoc();
    void openWebsite();
    // Opens the website folder in a document window that lists its pages, showing `pagePath` when given
    // (a page document of the folder), else the page made from the chosen template, else the folder's
    // first page. Answers the document shown; none when the folder holds no page or the page cannot be read.
    SKTDocument* launchSelectedWebsite(const QString& websitePath, bool addStarterPages,
                                       const QString& pagePath = {});
    // Opens a page document named by the user (the command line, Open Page, Open Recent): a page of a website
    // folder opens as that website showing that page, in the window that shows the website already when
    // there is one; a page of the program's own folders, or of a product that keeps no websites, opens
    // alone.
    SKTDocument* openPageDocument(const QString& path);
    // Whether a page document in the folder belongs to a website the product opens with its page list.
    static bool isWebsiteFolder(const QString& folder);
    // The website's page names, titles and times, newest first, in the delegate's page listing.
    void pickUpFileList(const QString& websitePath);
    void launchUsingBaseTemplate();

private:
    // The save panel for a new website's folder, and the question before an existing folder is replaced;
    // a null string when the user cancelled.
    QString chooseNewWebsiteFolder();
    // The document window that lists the website folder's pages; none when no window does.
    SKTWindowController* windowShowingWebsite(const QString& websitePath) const;
    // The chooser a new website was made from goes as the website's window comes in its place.
    void hideChooser();

    SKTAppDelegate& m_delegate;
    TemplateChooser& m_chooser;
    QList<WebsiteObject> m_templateSiteArray;
};
