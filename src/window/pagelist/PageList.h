#pragma once

#include "document/core/DocumentResult.h"
#include "document/core/SitePage.h"
#include "platform/RunningCopies.h"
#include "window/pages/ProjectFolder.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FillingKeys;
class FlippedNSView;
class ListingIconView;
class PageSaving;
class QLabel;
class QLineEdit;
class QPointF;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWidget;
class SKTDocument;
class VelkNSButton;
class WebsiteFolderWatch;

// The panes of the window that the page list fills and lays out.
struct PageListPanes {
    // The window's split view of page list, canvas and inspector.
    QSplitter* splitView;
    QSplitter* sidebarSplitView;
    QWidget* topSidebarView;
    QScrollArea* pageListingView;
    FlippedNSView* pageListingClipView;
    QLineEdit* searchField;
    QToolButton* refreshButton;
    // Takes the focus when a tile opens its page.
    QWidget* canvas;
};

// What the page list asks of its window.
struct PageListWindow {
    // The toolbar follows the page now open.
    std::function<void()> setFormButtons;
    // The canvas pane is fitted again.
    std::function<void()> resetZoomScrollViewSize;
    // The page list was rebuilt from the folder.
    std::function<void()> websiteRefreshed;
    // The tiles were placed again, filtered by the search text.
    std::function<void(const QString& searchText)> pageIconsPlaced;
    // Another page opened: its list of objects is another.
    std::function<void()> refreshLayerListing;
    // A tile turns the window to another page, the page it shows being saved.
    std::function<void()> willTurnToAnotherPage;
};

// The page list: the tiles of the website folder's pages, rebuilt from a full rescan of the folder after
// every change of the website, this window's or another program's, and the opening of a page from its
// tile. It owns the website folder's paths, the tiles and their cells, the sort order and the selected page.
class PageList : public QObject {
public:
    static constexpr int topSidebarHeight = 80;

    // `document` is the window's document, none while the window has none.
    PageList(SKTDocument* const& document, const PageListPanes& panes, PageListWindow window);

    // The button of the top bar that opens the website settings.
    QToolButton* settingsButton() const { return m_settingsButton; }

    // The window's document; none while the window has none.
    SKTDocument* document() const { return m_document; }

    // ---- The website folder shown in the page list
    QString openWebsiteFolderPath() const { return m_openWebsiteFolderPath; }
    // Points the document at the page document and reads it from the project's working folder.
    DocumentResult openWebsitePage(const QString& documentPath);
    // Writes the page shown, edited or not, as a rebuild of the website's pages does; false when it could not
    // be saved (the user was told).
    bool saveOpenPage();
    // Saves the page shown, only when it has an edit, as another page is opened in its place or before a
    // command works on the website's pages; false as above.
    bool leaveOpenPage();
    // Set by the application shell when it opens a website; the canvas pane is fitted from then on. The
    // page list follows with refreshWebsite.
    void setOpenWebsiteFolderPath(const QString& path);
    // Shows the website of another window's page list (a further window of its page): its folder, working
    // folder and order, the page shown kept as it is.
    void followWebsiteOf(const PageList& other);
    // The folder's name without blanks.
    QString openWebsiteFolder() const { return m_openWebsiteFolder; }
    QString openWebsiteFolderTempPath() const { return m_openWebsiteFolderTempPath; }
    QString websitePageFileName(const QString& documentFileName) const;
    // The page tiles in page order; rebuilt by every rescan.
    QList<VelkNSButton*> siteIconArray() const;
    void setSiteIconArray(const QList<VelkNSButton*>& tiles);
    // The tiles that pass the search filter, in page order.
    QList<VelkNSButton*> siteIconArrayLocal() const;
    QStringList pageNameArray() const { return m_pageNameArray; }
    QList<ListingIconView*> pageListingIconViews() const;
    QLabel* websiteSummaryLabel() const { return m_websiteSummaryLabel; }
    QString sortListingBy() const { return m_sortListingBy; }
    VelkNSButton* selectedVelkPageButton() const;
    QString selectedPageName() const { return m_selectedPageName; }
    bool loopThroughFlag() const { return m_loopThroughFlag; }
    // Set while the page loop runs; the pages it opens are told.
    void setLoopThroughFlag(bool flag) { m_loopThroughFlag = flag; }
    // Where the pages opened from now on write their publish versions; empty for none.
    void setPublishVersionFolder(const QString& folder) { m_publishVersionFolder = folder; }
    // The first tile whose "pageName" is the page file name, else the first tile, else none.
    VelkNSButton* findCurrentlySelectedVelkButton(const QString& pageFileName) const;
    QImage findCurrentlySelectedVelkButtonImage(const QString& pageFileName) const;
    int currentlySelectedVelkButtonIndex(const QString& pageFileName) const;
    // The last tile whose document name is the name.
    VelkNSButton* grabVelkButtonWithPageName(const QString& documentName) const;
    bool existInSiteIconArray(const QString& pageName) const;
    bool baseTemplateExists() const;
    // The tiles as the canvas's page links read them.
    SitePageList sitePages() const;
    // The tile of the page document takes the title; the order file keeps a renamed page's place.
    void updateCurrentPageTitle(const QString& documentFileName, const QString& title);
    void pageDocumentRenamed(const QString& oldDocumentName, const QString& newDocumentName);
    QString generateDefaultPageName() const;

    // ---- Scan, order file, layout, opening a page
    // Makes the project's working folder afresh, but for the kept page's working copy; answers the project
    // folder.
    QString resetAndGrabCurrentWebsiteFolderPath(const QString& keptPageFileName = {});
    void pickUpFileList(const QString& projectPath, const ProjectFolder::KeptPage& kept = {});
    QString migratePage(const QString& documentPath) const;
    // The tile's page as files in the working folder, for the window or a command that reads them: unpacked
    // from its document the first time, found there afterwards. The page file's path; empty when the
    // document cannot be unpacked.
    QString unpackPage(const VelkNSButton& tile) const;
    // The tile's working copy unpacked again when another program stored its document since it was made, the
    // tile showing that version; false when the changed document could not be unpacked.
    bool takeStoredVersion(VelkNSButton& tile);
    static QString grabPageWidth(const QString& text);
    void grabPageOrderIndexFile();
    void writePageOrderIndexFile() const;
    // What a rescan does with the page the window shows while that page is still in the folder: read it
    // again from its file (after a change this window made to it), or keep it as it is in the window.
    // With Keep, a page whose document is gone from the folder stays open as it is, unlisted. A page the
    // window holds an edit of is always kept.
    enum class OpenPage { Reload, Keep };
    void refreshWebsite(OpenPage openPage = OpenPage::Reload);
    // Destroys the tiles and their cells now, leaving the list empty until the next rescan, which then builds
    // its tiles where the old ones were rather than beside them: a rescan otherwise lets its old tiles go
    // once the event loop is back, as one of them may be what led to it. Only for a caller that holds no
    // tile and runs under no tile's event, such as a merge that has made its copies.
    void dropTiles();
    // The list follows what other programs added, renamed or removed in the folder, at once rather than when
    // the folder's watch next looks: rebuilt, the page shown kept as it is, when the folder's page documents
    // are not the ones listed. True when it was rebuilt.
    bool followFolder();
    // While the returned hold lives, the list does not follow the folder by itself (its rebuild makes the
    // working copies anew): an upload reads them.
    std::shared_ptr<void> holdFolderFollowing();
    void sortByDate();
    void sortByFileName();
    void packageAllWebsiteDocuments();
    void refreshPageListingDisplay();
    void refreshPageIcons(const QString& searchText);
    // The page list shows the tiles in that many columns, in this window and the next.
    void adjustViewColumn(int columns);
    // Saves the open page and opens the tile's page in its place; a page that cannot be opened leaves the
    // previous one open.
    void launchSelected(VelkNSButton* tile);
    // A responsive product's page shown writes its publish version, as it does when another page is opened in
    // its place.
    void writePublishVersion();
    void resetAllButtons();
    void updateCurrentButtonColor();
    // The open page's tile takes the page's title, the time of now and its page image again.
    void updateCurrentlySelectedVelkButton();
    // The tile of a page whose working copy was unpacked again from its document, stored anew by another
    // program, takes that version's title, time and page image.
    void pageReadAgain(VelkNSButton& tile);
    // The tile under the page list's last context click becomes the selected page; false when none lies
    // there, which leaves the selected page as it was.
    bool determinePageClicked();
    ListingIconView* grabPageClicked(const QPointF& point) const;

private:
    void buildTopBar();
    // The list pane and its top bar as they stand for a website with pages, or without.
    void showListPanes(bool listed);
    // The search field and the summary across the top bar, as wide as the list.
    void placeTopBar();
    VelkNSButton* makeTile(const PageTileRecord& record);
    // Where a shown tile's cell stands in the list and where its picture and labels stand in the cell. The
    // cell and the tile's labels are made only while it is near sight: a project of a thousand pages would
    // otherwise hold a thousand cells of three labels each.
    static constexpr int kTileLabels = 3;
    struct CellPlace {
        QPointer<VelkNSButton> tile;
        QRect cell;
        QRect picture;
        // The top in the cell of the title, the name and the time; -1 for one the product leaves out.
        int labelTops[kTileLabels] = {};
        int labelHeights[kTileLabels] = {};
        // Of the tile among those shown, which some products name it by.
        int position = 0;
        QPointer<ListingIconView> widget;
    };
    // Makes the cells of the places near the part of the list in sight, and takes away the others.
    void placeCellsInSight();
    void makeCell(CellPlace& place);
    void takeCellAway(CellPlace& place);
    // The tile clicked, in its cell, opens its page.
    void tileClicked();
    void refreshWebsiteNow(OpenPage openPage);
    // Saves the page shown with the saving's step; false when it may not be left.
    bool saveOpenPageBy(DocumentResult (PageSaving::*save)());

    SKTDocument* const& m_document;
    const PageListPanes m_panes;
    const PageListWindow m_window;
    QToolButton* m_settingsButton = nullptr;
    QString m_openWebsiteFolderPath;
    QString m_openWebsiteFolder;
    QString m_openWebsiteFolderTempPath;
    // Tells the other running copies that this one has the website open.
    std::unique_ptr<RunningCopies::OpenFolderMark> m_openWebsiteMark;
    QStringList m_pageNameArray;
    QList<QPointer<VelkNSButton>> m_siteIconArray;
    QList<QPointer<VelkNSButton>> m_siteIconArrayLocal;
    QList<CellPlace> m_cellPlaces;
    // The cells made, in page order.
    QList<QPointer<ListingIconView>> m_pageListingIconViews;
    QLabel* m_websiteSummaryLabel = nullptr;
    QString m_sortListingBy;
    QPointer<VelkNSButton> m_selectedVelkPageButton;
    QString m_selectedPageName;
    bool m_loopThroughFlag = false;
    bool m_refreshing = false;
    // The keys held while a rescan reads the pages; none outside one.
    FillingKeys* m_fillingKeys = nullptr;
    bool m_readingPages = false;
    // A rescan asked for while one ran.
    std::optional<OpenPage> m_rescanAfterwards;
    bool m_baseTemplateExistFlag = false;
    // Where the pages visited for a site export write their publish versions; empty outside an export.
    QString m_publishVersionFolder;
    // Rebuilds the list when other programs change the folder's pages.
    WebsiteFolderWatch* m_folderWatch;
};
