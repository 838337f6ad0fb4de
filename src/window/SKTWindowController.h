#pragma once

#include "document/core/DocumentResult.h"
#include "document/core/DocumentWindow.h"
#include "window/canvas/CanvasColours.h"
#include "window/canvas/CanvasSizing.h"
#include "window/menu/ApplicationActions.h"
#include "window/menu/FurtherWindows.h"
#include "window/menu/WindowMenuValidation.h"
#include "window/pagelist/GroupFormCheck.h"
#include "window/pagelist/PageFiles.h"
#include "window/pagelist/PageList.h"
#include "window/pagelist/SourceFileExport.h"
#include "window/pages/NewPageChoice.h"
#include "window/pages/NewPages.h"
#include "window/sheets/AddNewPageSheet.h"
#include "window/sheets/CanvasSheets.h"
#include "window/sheets/WebsitePreferences.h"
#include "window/toolbar/PrintTemplates.h"
#include "window/toolbar/WindowToolbar.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class CustomSplitView;
class FlippedNSView;
class LabelHelper;
class LabelTemplateHelper;
class QComboBox;
class QToolBar;
class ListingIconView;
class QLabel;
class QMenu;
class VelkNSButton;
class WebsiteSettingsWindowController;
class GraphicSelection;
class QAbstractButton;
class QAction;
class QLineEdit;
class QScrollArea;
class QSplitter;
class QTemporaryDir;
class QTimer;
class QToolButton;
class SegmentedControl;
class SKTDocument;
class SKTGraphicView;
class SKTGrid;
class SKTZoomingScrollView;
struct SourceExportJob;

// The window of one page document: from left to right in one split view the page-list pane of the website
// folder, the canvas in its zooming scroll view, and the inspector. It owns the canvas, the selection the
// canvas and the inspector share, the grid and the zoom, and one part per group of its operations (the page
// list, new pages, page files, the sheets, the toolbar, ...), each given only what it works on; the
// operations here forward to them. The document reaches it through DocumentWindow. The panes of the page
// list and the inspector are containers that those panes fill; the window tells them through its signals
// what the notifications and its own operations ask of them. Everything the window observes is let go when
// it closes.
class SKTWindowController : public QMainWindow, public DocumentWindow {
    Q_OBJECT

public:
    static constexpr int inspectorPanelWidth = 270;
    static constexpr int inspectorPanelHeight = 540;
    static constexpr int topSidebarHeight = PageList::topSidebarHeight;

    // The window of the document, loaded and bound to it; shown by whoever made it.
    explicit SKTWindowController(SKTDocument& document, QWidget* parent = nullptr);
    ~SKTWindowController() override;

    // Every document made from now on gets a window of this class.
    static void installAsWindowMaker();
    // What fills the inspector pane of every window made from now on; it runs while the window loads, before
    // the window decides whether its inspector starts collapsed. None leaves the pane empty.
    using InspectorMaker = std::function<void(SKTWindowController&)>;
    static void setInspectorMaker(InspectorMaker maker);

    // ---- Life cycle
    SKTDocument* document() const { return m_document; }
    // None detaches the window from its document: bindings, observations and notifications end.
    void setDocument(SKTDocument* document);

    // ---- Canvas core
    SKTGraphicView* graphicView() const { return m_graphicView; }
    SKTZoomingScrollView* zoomingScrollView() const { return m_zoomingScrollView; }
    GraphicSelection* graphicsController() const { return m_graphicsController; }
    SKTGrid* grid() const { return m_grid; }
    double zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(double factor);

    // ---- Panes
    QSplitter* splitView() const;
    QSplitter* sidebarSplitView() const { return m_sidebarSplitView; }
    QWidget* topSidebarView() const { return m_topSidebarView; }
    QScrollArea* pageListingView() const { return m_pageListingView; }
    FlippedNSView* pageListingClipView() const { return m_pageListingClipView; }
    QWidget* mainCanvasView() const { return m_mainCanvasView; }
    // The inspector pane, 270 wide, whose column layout the inspector and the object library fill.
    // The inspector's pane: a column that the inspector, once made for the window, fills.
    QWidget* inspectorView() const { return m_inspectorView; }
    QLineEdit* searchField() const { return m_searchField; }
    QToolButton* refreshButton() const { return m_refreshButton; }
    SegmentedControl* canvasSizeToolbarItem() const { return m_canvasSizing->canvasSizeToolbarItem(); }
    SegmentedControl* paperSizeSegmentedControl() const
    {
        return m_canvasSizing->paperSizeSegmentedControl();
    }
    SegmentedControl* numOfCardsPerSheetSegmentedControl() const
    {
        return m_canvasSizing->numOfCardsPerSheetSegmentedControl();
    }

    // ---- The website folder shown in the page list
    PageList& pageList() const { return *m_pageList; }
    QString openWebsiteFolderPath() const { return m_pageList->openWebsiteFolderPath(); }
    DocumentResult openWebsitePage(const QString& documentPath)
    {
        return m_pageList->openWebsitePage(documentPath);
    }
    bool saveOpenPage() { return m_pageList->saveOpenPage(); }
    void setOpenWebsiteFolderPath(const QString& path) { m_pageList->setOpenWebsiteFolderPath(path); }
    QString openWebsiteFolder() const { return m_pageList->openWebsiteFolder(); }
    QString openWebsiteFolderTempPath() const override { return m_pageList->openWebsiteFolderTempPath(); }
    QString websitePageFileName(const QString& documentFileName) const override
    {
        return m_pageList->websitePageFileName(documentFileName);
    }
    QList<VelkNSButton*> siteIconArray() const { return m_pageList->siteIconArray(); }
    void setSiteIconArray(const QList<VelkNSButton*>& tiles) { m_pageList->setSiteIconArray(tiles); }
    QList<VelkNSButton*> siteIconArrayLocal() const { return m_pageList->siteIconArrayLocal(); }
    QStringList pageNameArray() const { return m_pageList->pageNameArray(); }
    QList<ListingIconView*> pageListingIconViews() const { return m_pageList->pageListingIconViews(); }
    QLabel* websiteSummaryLabel() const { return m_pageList->websiteSummaryLabel(); }
    QMenu* pageListingMenu() const { return m_pageListingMenu; }
    QString sortListingBy() const { return m_pageList->sortListingBy(); }
    VelkNSButton* selectedVelkPageButton() const { return m_pageList->selectedVelkPageButton(); }
    QString selectedPageName() const { return m_pageList->selectedPageName(); }
    bool loopThroughFlag() const { return m_pageList->loopThroughFlag(); }
    VelkNSButton* findCurrentlySelectedVelkButton(const QString& pageFileName) const
    {
        return m_pageList->findCurrentlySelectedVelkButton(pageFileName);
    }
    VelkNSButton* grabVelkButtonWithPageName(const QString& documentName) const
    {
        return m_pageList->grabVelkButtonWithPageName(documentName);
    }
    bool existInSiteIconArray(const QString& pageName) const
    {
        return m_pageList->existInSiteIconArray(pageName);
    }
    bool baseTemplateExists() const override { return m_pageList->baseTemplateExists(); }
    void updateCurrentPageTitle(const QString& documentFileName, const QString& title) override
    {
        m_pageList->updateCurrentPageTitle(documentFileName, title);
    }
    void pageDocumentRenamed(const QString& oldDocumentName, const QString& newDocumentName) override
    {
        m_pageList->pageDocumentRenamed(oldDocumentName, newDocumentName);
    }
    QString generateDefaultPageName() const { return m_pageList->generateDefaultPageName(); }

    // ---- Page list: scan, order file, layout, opening a page
    QString resetAndGrabCurrentWebsiteFolderPath()
    {
        return m_pageList->resetAndGrabCurrentWebsiteFolderPath();
    }
    void pickUpFileList(const QString& projectPath) { m_pageList->pickUpFileList(projectPath); }
    QString migratePage(const QString& documentPath) const { return m_pageList->migratePage(documentPath); }
    static QString grabPageWidth(const QString& text) { return PageList::grabPageWidth(text); }
    void grabPageOrderIndexFile() { m_pageList->grabPageOrderIndexFile(); }
    void writePageOrderIndexFile() const { m_pageList->writePageOrderIndexFile(); }
    void refreshPageListingDisplay() { m_pageList->refreshPageListingDisplay(); }
    void refreshPageIcons(const QString& searchText) { m_pageList->refreshPageIcons(searchText); }
    void launchSelected(VelkNSButton* tile) { m_pageList->launchSelected(tile); }
    void resetAllButtons() { m_pageList->resetAllButtons(); }
    bool determinePageClicked() { return m_pageList->determinePageClicked(); }
    ListingIconView* grabPageClicked(const QPointF& point) const
    {
        return m_pageList->grabPageClicked(point);
    }

    // ---- New pages and the page loop
    using NewPageChoice = ::NewPageChoice;
    NewPages& newPages() const { return *m_newPages; }
    using DocumentOpener = NewPages::DocumentOpener;
    static void setDocumentOpener(DocumentOpener opener) { NewPages::setDocumentOpener(std::move(opener)); }
    bool addBlankPage(const QString& fileName) { return m_newPages->addBlankPage(fileName); }
    void launchUsingBaseTemplate(const NewPageChoice& choice) { m_newPages->launchUsingBaseTemplate(choice); }
    QString prepAndRenameDoc(const QString& sourcePath, const QString& newFileName) const
    {
        return m_newPages->prepAndRenameDoc(sourcePath, newFileName);
    }
    QString prepTempDocPath(const QString& documentPath, const QString& sourceExtension) const
    {
        return m_newPages->prepTempDocPath(documentPath, sourceExtension);
    }
    bool zipDoc(const QString& documentPath, const QString& sourcePath) const
    {
        return m_newPages->zipDoc(documentPath, sourcePath);
    }
    using PublishVersionWritten = NewPages::PublishVersionWritten;
    void loopThroughPages(bool force, const PublishVersionWritten& written = {})
    {
        m_newPages->loopThroughPages(force, written);
    }
    bool needToForceRefresh() const { return m_newPages->needToForceRefresh(); }
    static bool isFirstFileNewer(const QString& a, const QString& b)
    {
        return NewPages::isFirstFileNewer(a, b);
    }

    // ---- Page file operations and new pages
    void deletePageArray(const QList<VelkNSButton*>& tiles) { m_pageFiles->deletePageArray(tiles); }
    void rearrangePageOrder(const QPointF& dropPoint, const QString& draggedPageName)
    {
        m_pageFiles->rearrangePageOrder(dropPoint, draggedPageName);
    }
    void movePage(const QStringList& pageNames, const QString& targetPageName)
    {
        m_pageFiles->movePage(pageNames, targetPageName);
    }
    void grabDraggedInPage(bool saveFlag, const QString& path)
    {
        m_pageFiles->grabDraggedInPage(saveFlag, path);
    }
    bool copyPageDocument(const QString& documentName, const QString& copyName)
    {
        return m_pageFiles->copyPageDocument(documentName, copyName);
    }
    void moveFilesToExportedLocation(const SourceExportJob& job,
                                     const std::shared_ptr<QTemporaryDir>& versions)
    {
        m_sourceFileExport->moveFilesToExportedLocation(job, versions);
    }
    void showExportCompleteAlert(const QString& destination, const QStringList& problems)
    {
        m_sourceFileExport->showExportCompleteAlert(destination, problems);
    }
    bool isExporting() const { return m_sourceFileExport->isExporting(); }
    // The forms of the website without a response address, asked about before its pages go out together.
    GroupFormCheck& groupFormCheck() const { return *m_groupFormCheck; }
    AddNewPageSheet& addNewPageSheet() const { return *m_addNewPageSheet; }
    AddNewPageViewController* addNewPageViewController() const
    {
        return m_addNewPageSheet->addNewPageViewController();
    }
    void prepareDirectAddNewPage(const QString& fileName)
    {
        m_addNewPageSheet->prepareDirectAddNewPage(fileName);
    }
    void saveNewPageAndChooseTemplate(const QString& templateFileName, const QString& categoryFolder)
    {
        m_addNewPageSheet->saveNewPageAndChooseTemplate(templateFileName, categoryFolder);
    }
    bool runNewFileCreationChecks(const QString& fileName, QWidget* field = nullptr)
    {
        return m_addNewPageSheet->runNewFileCreationChecks(fileName, field);
    }
    // Sends an action along the application's responder chain; the application installs it.
    using ActionSender = ApplicationActions::Sender;
    static void setActionSender(ActionSender sender) { ApplicationActions::setSender(std::move(sender)); }
    // Sends the action when a sender is installed; answers whether one was.
    static bool sendAction(const QString& action) { return ApplicationActions::send(action); }
    // The window's document: its page file path without extension, main template name and page name.
    QString grabCurrentDocPath() const;
    void defineMainTemplateName(const QString& name);
    void definePageName(const QString& name);
    QString getDocumentPageName() const;

    // ---- Layout
    void resetZoomScrollViewSize();
    bool isInspectorShown() const;
    Q_INVOKABLE void toggleInspector();
    void toggleSidebarDrawer() { toggleInspector(); }
    void collapseInspector();
    void reopenInspector();
    // A page opened on its own shows no page list.
    void prepSingleDocWindow();

    // ---- Menu validation
    WindowMenuState menuState() const;
    // Validates the item by its object name (the action's name) and answers whether it is enabled.
    bool validateMenuItem(QAction& item) const;
    // The same, for the responder chain of the menus.
    Q_INVOKABLE bool validateMenuItem(QAction* item) { return item && validateMenuItem(*item); }
    // What the canvas answers: whether its selected table has a background pattern.
    bool doesSelectedTableContainBackgroundPattern() const;
    // The address placeholder block at the point; and, on an empty page of the label maker, at (10, 10).
    void addPlaceHolderAddress(const QPointF& point);
    void addPlaceHolder();
    // Form items are offered on form pages.
    bool showAddFormObjects() const;
    // The document's name for windows and menus: its file name without extension, else "Untitled".
    QString documentDisplayName() const;

    // ---- Grid
    void toggleGridConstraining();
    void toggleGridShowing();

    // ---- Canvas presets and size
    void setCanvasSize() { m_canvasSizing->setCanvasSize(); }
    void setMobileCanvasSize() { m_canvasSizing->setMobileCanvasSize(); }
    void setFullCanvasSize() { m_canvasSizing->setFullCanvasSize(); }
    void setWideCanvasSize() { m_canvasSizing->setWideCanvasSize(); }
    void setMailCanvasSize(const SegmentedControl& sender) { m_canvasSizing->setMailCanvasSize(sender); }
    void setStandardMailCanvasSize() { m_canvasSizing->setStandardMailCanvasSize(); }
    void setExtraWideMailCanvasSize() { m_canvasSizing->setExtraWideMailCanvasSize(); }
    void setFlexMailCanvasSize() { m_canvasSizing->setFlexMailCanvasSize(); }
    void adjustCanvasSizeType() override { m_canvasSizing->adjustCanvasSizeType(); }
    void setConfirmedCanvasSize(int width, int height) override
    {
        m_canvasSizing->setConfirmedCanvasSize(width, height);
    }
    void resetCanvasSize() { m_canvasSizing->resetCanvasSize(); }

    // ---- Print canvases
    void adjustPageSize() { m_canvasSizing->adjustPageSize(); }
    void applyPrintSheet(const std::shared_ptr<const LabelHelper>& sheet)
    {
        m_canvasSizing->applyPrintSheet(sheet);
    }
    void rotateCanvas90Right() { m_canvasSizing->rotateCanvas90Right(); }
    void rotateCanvas0() { m_canvasSizing->rotateCanvas0(); }

    // ---- Rulers and page-list columns
    Q_INVOKABLE void updateRulers_points() { m_canvasSizing->updateRulers_points(); }
    Q_INVOKABLE void updateRulers_centimeters() { m_canvasSizing->updateRulers_centimeters(); }
    Q_INVOKABLE void updateRulers_inches() { m_canvasSizing->updateRulers_inches(); }
    Q_INVOKABLE void view1Column() { adjustViewColumn(1); }
    Q_INVOKABLE void view2Column() { adjustViewColumn(2); }
    Q_INVOKABLE void view3Column() { adjustViewColumn(3); }
    void adjustViewColumn(int columns) { m_pageList->adjustViewColumn(columns); }

    // ---- Sheets (window-modal; each opening makes a new sheet, kept until the next opening)
    Q_INVOKABLE void showAdjustCanvasSheet() { m_canvasSheets->showAdjustCanvasSheet(); }
    void saveAdjustCanvasWindowControllerSheet() { m_canvasSheets->saveAdjustCanvasWindowControllerSheet(); }
    void cancelAdjustCanvasWindowControllerSheet()
    {
        m_canvasSheets->cancelAdjustCanvasWindowControllerSheet();
    }
    AdjustCanvasSizeWindowController* adjustCanvasSizeWindowController() const
    {
        return m_canvasSheets->adjustCanvasSizeWindowController();
    }
    Q_INVOKABLE void showAdjustPageNumberSheet() { m_canvasSheets->showAdjustPageNumberSheet(); }
    // The page settings window of the window's page.
    Q_INVOKABLE void showPagePreferences();
    // The form settings window of the window's form page.
    Q_INVOKABLE void showFormPreferences();
    // The page's use of the website's base template goes on or off (the page is saved and read back).
    Q_INVOKABLE void switchBaseTemplate();
    // The website settings sheet: site title, description, favicon and one row per page.
    WebsiteSettingsWindowController* websiteSettingsWindowController() const
    {
        return m_websitePreferences->websiteSettingsWindowController();
    }
    void saveWebsitePreferences() { m_websitePreferences->saveWebsitePreferences(); }
    // Whether a save of the sheet still makes its copies.
    bool isSavingWebsitePreferences() const { return m_websitePreferences->isSaving(); }
    void cancelWebsiteSettingsWindowControllerSheet()
    {
        m_websitePreferences->cancelWebsiteSettingsWindowControllerSheet();
    }
    void saveAdjustPageNumberWindowControllerSheet()
    {
        m_canvasSheets->saveAdjustPageNumberWindowControllerSheet();
    }
    void cancelAdjustPageNumberWindowControllerSheet()
    {
        m_canvasSheets->cancelAdjustPageNumberWindowControllerSheet();
    }
    PageNumberWindowController* pageNumberWindowController() const
    {
        return m_canvasSheets->pageNumberWindowController();
    }

    // ---- Colour
    void updateDocumentColor(const QBrush& color, const QString& hexString) override
    {
        m_colours->updateDocumentColor(color, hexString);
    }
    QString getDocumentColorHexString() const override { return m_colours->getDocumentColorHexString(); }
    void setClearFlag(bool flag) override { m_colours->setClearFlag(flag); }
    bool clearFlag() const override { return m_colours->clearFlag(); }
    void refreshPageBackgroundColor() override;
    QColor selectedColor(int target) const { return m_colours->selectedColor(target); }
    void setSelectedColor(int target, const QColor& color) override
    {
        m_colours->setSelectedColor(target, color);
    }
    void refreshColorButtons() override { Q_EMIT colorButtonsRefreshed(); }
    void refreshInspectorPanel() override { Q_EMIT inspectorPanelRefreshed(); }

    // ---- Canvas forwarders
    // Adds a text box in the inspector's default style ("Actor" 15, text "555555", no fill, no border) at
    // the front of the page, as one undo step; the group number -99 is none.
    void addGraphicViewTextBox(const QString& text, const QString& link, int groupNumber,
                               const QRectF& frame);
    void deSelectAllObjects() override;
    void stopEditingInGraphicView();
    // The Edit menu's commands on the canvas.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void deleteSelection();
    // The Add New menu's image command, whichever control has the focus.
    Q_INVOKABLE void addNewImage();

    // ---- Per-product toolbar and print templates
    QToolBar* productToolbar() const { return m_toolbar->productToolbar(); }
    void selectWhichToolBarToUse() { m_toolbar->selectWhichToolBarToUse(); }
    void setFormButtons() { m_toolbar->setFormButtons(); }
    void prepareToLocalizeToolbarAndStuff() { m_toolbar->prepareToLocalizeToolbarAndStuff(); }
    bool isHiddenByProduct(const QString& controlName) const
    {
        return m_toolbar->isHiddenByProduct(controlName);
    }
    bool pageLinkItemHidden() const { return m_toolbar->pageLinkItemHidden(); }
    bool sendToolbarAction(const QString& action) { return m_toolbar->sendToolbarAction(action); }
    static QString templateTitle(const LabelTemplateHelper& entry)
    {
        return PrintTemplates::templateTitle(entry);
    }
    QList<QComboBox*> templatePopups() const { return m_printTemplates->templatePopups(); }
    void setCurrentTemplateSelectionValue() override { m_printTemplates->setCurrentTemplateSelectionValue(); }
    void templateSelectionUpdated() { m_printTemplates->templateSelectionUpdated(); }
    void flyerTemplateSelectionUpdated() { m_printTemplates->flyerTemplateSelectionUpdated(); }
    void manualTemplateSelectionUpdated() { m_printTemplates->manualTemplateSelectionUpdated(); }
    void foldingCardTemplateSelectionUpdated() { m_printTemplates->foldingCardTemplateSelectionUpdated(); }
    void quorvikCardTemplateSelectionUpdated() { m_printTemplates->quorvikCardTemplateSelectionUpdated(); }
    void quorvikEcardTemplateSelectionUpdated() { m_printTemplates->quorvikEcardTemplateSelectionUpdated(); }
    void blueSkellowEnvelopeTemplateSelectionUpdated()
    {
        m_printTemplates->blueSkellowEnvelopeTemplateSelectionUpdated();
    }
    void refreshTabs(const std::shared_ptr<LabelTemplateHelper>& entry,
                     const std::shared_ptr<const LabelHelper>& sheet)
    {
        m_printTemplates->refreshTabs(entry, sheet);
    }
    void callRefreshTabs() { m_printTemplates->callRefreshTabs(); }

    // ---- What the document asks of its window
    void hideAllDocPanels() override;
    // Panels of the document (page and form settings) that hideAllDocPanels orders out.
    void addDocPanel(QWidget* panel);
    QBrush getDocumentColor() const override { return m_colours->getDocumentColor(); }
    QImage renderCanvas(const QRectF& rect) override;
    QImage renderCanvasAtSize(const QRectF& rect, const QSize& pixels) override;
    RecordedPicture recordCanvasAtSize(const QRectF& rect, const QSize& pixels) override;
    QImage findCurrentlySelectedVelkButtonImage(const QString& pageFileName) override
    {
        return m_pageList->findCurrentlySelectedVelkButtonImage(pageFileName);
    }
    int currentlySelectedVelkButtonIndex(const QString& pageFileName) const override
    {
        return m_pageList->currentlySelectedVelkButtonIndex(pageFileName);
    }
    QString grabNextImageName() const override;
    // The canvas point of the last press, context click or move's end on the canvas.
    QPointF grabLastTouchPoint() const override;
    bool isGraphicSelected(const SKTGraphic& graphic) const override;
    bool menusOfferFormSettings() const override;
    // Whether the window's menus let the user reach an item of the action (a window without the application's
    // menus, or whose menus do not carry it, answers true).
    bool menusOffer(const QString& action) const;
    void reAlignFormOptions() override;
    // The tiles of the page list as the canvas's page links read them.
    SitePageList sitePages() const override { return m_pageList->sitePages(); }

    // ---- Further windows on the window's document (see FurtherWindows)
    FurtherWindows& furtherWindows() { return *m_furtherWindows; }

public Q_SLOTS:
    // ---- Window menu: a further window on the same document, shown at once. Closing a further window
    // leaves the document open without asking to save it; the document's first window decides that.
    void newDocumentWindow() { m_furtherWindows->newDocumentWindow(); }
    // The Add Page and page-list view items only open their submenus; they answer so that the items' rule
    // hides them without tiles.
    void addIntoGroup() {}
    void showViewOptions() {}

    // ---- Page-list actions (menus and the page list's context menu)
    void refreshWebsite() { m_pageList->refreshWebsite(); }
    void refreshWebsiteKeepingOpenPage() { m_pageList->refreshWebsite(PageList::OpenPage::Keep); }
    void sortByDate() { m_pageList->sortByDate(); }
    void sortByFileName() { m_pageList->sortByFileName(); }
    void directlyAddBlankPage() { m_newPages->directlyAddBlankPage(); }
    void insertBlankPage() { m_newPages->insertBlankPage(); }
    void totalRefreshWebsite() { m_newPages->totalRefreshWebsite(); }
    void forceRefreshWebsite() { m_newPages->forceRefreshWebsite(); }
    void packageAllWebsiteDocuments() { m_pageList->packageAllWebsiteDocuments(); }
    void updateCurrentButtonColor() { m_pageList->updateCurrentButtonColor(); }
    void updateCurrentlySelectedVelkButton() { m_pageList->updateCurrentlySelectedVelkButton(); }
    // Saves the open page, rescans the website and opens the website settings sheet over the window.
    void showWebsitePreferences() { m_websitePreferences->showWebsitePreferences(); }
    // ---- Page file operations and new pages (the page list's context menu and the menus)
    void deletePage() { m_pageFiles->deletePage(); }
    void duplicatePage() { m_pageFiles->duplicatePage(); }
    void grabPageLink() { m_pageFiles->grabPageLink(); }
    void exportAllFileTo() { m_sourceFileExport->exportAllFileTo(); }
    void showAddNewPageWindow() { m_addNewPageSheet->showAddNewPageWindow(); }
    void showAddNewFromTemplateWindow() { m_addNewPageSheet->showAddNewFromTemplateWindow(); }
    void showAddNewFormWindow() { m_addNewPageSheet->showAddNewFormWindow(); }
    void showAddBaseTemplateWindow() { m_addNewPageSheet->showAddBaseTemplateWindow(); }
    void addNewDirectlyFromTemplate() { m_addNewPageSheet->addNewDirectlyFromTemplate(); }
    void saveNewPage() { m_addNewPageSheet->saveNewPage(); }
    void cancelAddNewPageWindowControllerSheet()
    {
        m_addNewPageSheet->cancelAddNewPageWindowControllerSheet();
    }
    // The canvas's print settings sheet, for the menu bar wherever the window's focus is.
    void launchPrintSettings();
    // ---- Web-form builder: the Add New menu's form fields go on the canvas wherever the window's focus is.
    void addTextField();
    void addEmailTextField();
    void addParagraph();
    void addMultipleChoice();
    void addCheckboxes();
    void addBotCheckerTextField();
    void addSubmitButton();

    // ---- Tables of the Add New menu, on the window's canvas: a default table at the insertion point, and
    // site maps of the website's pages in a column or in a row.
    void addNewTable();
    void addNewTableSiteMap();
    void addNewTableSiteMapH();

    // ---- Galleries of the Add New menu: a new gallery at the canvas's insertion point.
    void addNewGallery();

Q_SIGNALS:
    // The window closed and let its document go; the document's owner may now release it.
    void documentWindowClosed(SKTDocument* document);
    // The window closed while another window went on with its document, which that window is now.
    void documentHandedOver(SKTWindowController* heir);
    void zoomFactorChanged(double factor);
    // The selection changed on the canvas; the inspector follows.
    void graphicTouched();
    // The page's list of objects changed (the canvas's commands, another page opened): the inspector's
    // layer list follows.
    void refreshLayerListing();

    // What notifications and the window's own operations ask of the page list, the inspector and the
    // toolbar, which connect to them.
    // The page list was rebuilt from the folder.
    void websiteRefreshed();
    // The tiles were placed again, filtered by the search text.
    void pageIconsPlaced(const QString& searchText);
    void displayProfilePopover();
    void hideProfilePopover();
    void resetProfilePopoverPosition();
    void clearDragAndDropIcons();
    void clearLayerListingIcons();
    void switchSideBarView();
    void unbindEverything();
    void createInspectorPanel();
    // The selection's colours changed: the inspector restyles its colour buttons, and its classic pages
    // redraw.
    void colorButtonsRefreshed();
    void inspectorPanelRefreshed();
    // The preset pickers of the inspector: shapes, text boxes, and the print layout of the card and envelope
    // products.
    void showShapePopOver();
    void showTextViewPopOver();
    void setupPrintLayoutView();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanes();
    void buildInspectorPane();
    void windowDidLoad();
    void observeNotifications();
    // Lets go of the document: bindings, observations, notifications.
    void release();
    void observeDocumentCanvasSize();
    void windowDidResignMain();
    bool activationWentToOwnAlertOrSheet() const;
    void respondToSubviewChange();
    void buildPageListingMenu();

    SKTDocument* m_document = nullptr;
    QList<QMetaObject::Connection> m_documentConnections;
    SKTGraphicView* m_graphicView = nullptr;
    SKTZoomingScrollView* m_zoomingScrollView = nullptr;
    GraphicSelection* m_graphicsController = nullptr;
    SKTGrid* m_grid = nullptr;
    double m_zoomFactor = 1;
    // The parts, one per group of operations; each is given the document pointer, the panes or the other
    // parts it works on.
    std::unique_ptr<PageList> m_pageList;
    std::unique_ptr<CanvasColours> m_colours;
    std::unique_ptr<CanvasSizing> m_canvasSizing;
    std::unique_ptr<CanvasSheets> m_canvasSheets;
    std::unique_ptr<WindowToolbar> m_toolbar;
    std::unique_ptr<PrintTemplates> m_printTemplates;
    std::unique_ptr<GroupFormCheck> m_groupFormCheck;
    std::unique_ptr<SourceFileExport> m_sourceFileExport;
    std::unique_ptr<NewPages> m_newPages;
    std::unique_ptr<PageFiles> m_pageFiles;
    std::unique_ptr<AddNewPageSheet> m_addNewPageSheet;
    std::unique_ptr<WebsitePreferences> m_websitePreferences;
    std::unique_ptr<FurtherWindows> m_furtherWindows;

    CustomSplitView* m_splitView = nullptr;
    QSplitter* m_sidebarSplitView = nullptr;
    QWidget* m_topSidebarView = nullptr;
    QScrollArea* m_pageListingView = nullptr;
    FlippedNSView* m_pageListingClipView = nullptr;
    QWidget* m_mainCanvasView = nullptr;
    QWidget* m_inspectorView = nullptr;
    QLineEdit* m_searchField = nullptr;
    QToolButton* m_refreshButton = nullptr;
    // Rapid resizes of the page-list pane rebuild the page icons once.
    QTimer* m_pageIconRebuild = nullptr;

    // The page list's context menu, which the window validates and the toolbar localizes.
    QMenu* m_pageListingMenu = nullptr;
    QList<QPointer<QWidget>> m_docPanels;
    bool m_savingOnResign = false;
    bool m_released = false;
};
