#include "window/SKTWindowController.h"

#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "canvas/view/ViewerCanvas.h"
#include "document/core/DocumentAlerts.h"
#include "document/facade/GraphicSelection.h"
#include "document/facade/SKTDocument.h"
#include "document/reading/WebsitePage.h"
#include "model/SKTGrid.h"
#include "model/geometry/Handles.h"
#include "platform/Bundle.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "platform/ScreenPlacement.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "window/canvas/CanvasColours.h"
#include "window/canvas/CanvasSizing.h"
#include "window/canvas/DefaultTextBox.h"
#include "window/menu/WindowTitles.h"
#include "window/pagelist/PageList.h"
#include "window/pages/PageListDrop.h"
#include "window/views/CustomSplitView.h"
#include "window/views/FlippedNSView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The notifications every window observes, in the order they are registered. A row for this document
// only reaches the window of the document the notification names; a row with a handler for the others runs
// that one when another document or the application posted it.
struct ObservedNotification {
    const char* name;
    bool thisDocumentOnly;
    void (SKTWindowController::*handler)();
    void (SKTWindowController::*handlerForOthers)() = nullptr;
};

const ObservedNotification kObservedNotifications[] = {
    {"refreshDocIcon", true, &SKTWindowController::updateCurrentlySelectedVelkButton},
    {"updateCurrentButtonColor", true, &SKTWindowController::updateCurrentButtonColor},
    // Another window's change of its website, or a website opened, changes nothing of this window's page:
    // its list is rescanned, and the page stays as the user left it, unsaved changes and undo included.
    {"websiteUpdated", false, &SKTWindowController::refreshWebsite,
     &SKTWindowController::refreshWebsiteKeepingOpenPage},
    {"totalWebsiteUpdated", true, &SKTWindowController::totalRefreshWebsite},
    {"displayProfilePopover", true, &SKTWindowController::displayProfilePopover},
    {"hideProfilePopover", true, &SKTWindowController::hideProfilePopover},
    {"displayToolbars", false, &SKTWindowController::setFormButtons},
    {"clearDragAndDropIcons", false, &SKTWindowController::clearDragAndDropIcons},
    {"clearLayerListingIcons", false, &SKTWindowController::clearLayerListingIcons},
    {"callRefreshTabs", true, &SKTWindowController::callRefreshTabs},
    {"refreshInspectorPanel", false, &SKTWindowController::switchSideBarView},
    {"unbindEverything", false, &SKTWindowController::unbindEverything},
};

// The actions of the page list's context menu: title and action name.
struct ListingMenuItem {
    const char* title;
    const char* action;
    void (SKTWindowController::*slot)();
};

const ListingMenuItem kListingMenuItems[] = {
    {"New Page...", "showAddNewPageWindow", &SKTWindowController::showAddNewPageWindow},
    {"Insert Blank Page", "insertBlankPage", &SKTWindowController::insertBlankPage},
    {"Add Blank Page", "directlyAddBlankPage", &SKTWindowController::directlyAddBlankPage},
    {nullptr, nullptr, nullptr},
    {"Duplicate", "duplicatePage", &SKTWindowController::duplicatePage},
    {"Delete", "deletePage", &SKTWindowController::deletePage},
    {"Copy Link", "grabPageLink", &SKTWindowController::grabPageLink},
    {nullptr, nullptr, nullptr},
    {"Sort By Name", "sortByFileName", &SKTWindowController::sortByFileName},
    {"Sort By Date", "sortByDate", &SKTWindowController::sortByDate},
    {nullptr, nullptr, nullptr},
    {"Refresh", "refreshWebsite", &SKTWindowController::refreshWebsite},
    {"Rebuild All Pages", "totalRefreshWebsite", &SKTWindowController::totalRefreshWebsite},
    {nullptr, nullptr, nullptr},
    {"Export Source Files...", "exportAllFileTo", &SKTWindowController::exportAllFileTo},
};

const QString kUntitled = QStringLiteral("Untitled");

SKTWindowController::InspectorMaker& inspectorMaker()
{
    static SKTWindowController::InspectorMaker maker;
    return maker;
}
constexpr int kPageIconRebuildDelayMs = 100;
constexpr int kRefreshButtonSide = 28;
const QRect kSearchFieldFrame(0, 0, 300, 30);
// A new window opens this large, or as large as the screen allows with the window's frame.
constexpr QSize kInitialWindowSize(1400, 900);

} // namespace

SKTWindowController::SKTWindowController(SKTDocument& document, QWidget* parent)
    : QMainWindow(parent)
    , m_grid(new SKTGrid(this))
    , m_zoomFactor(Handles::canvasZoomFactor())
{
    setObjectName(QStringLiteral("documentWindow"));
    resize(kInitialWindowSize);
    ScreenPlacement::keepOnScreen(*this);
    buildPanes();
    setDocument(&document);
    windowDidLoad();
}

SKTWindowController::~SKTWindowController()
{
    release();
    // A large page freed with its window would otherwise stay with the process as the allocator's free
    // blocks; once the page that goes with the window is gone too, what the process holds is what it uses.
    QTimer::singleShot(0, qApp, [] { FreedMemory::giveBack(); });
}

void SKTWindowController::installAsWindowMaker()
{
    SKTDocument::setWindowControllerFactory([](SKTDocument& document) -> std::unique_ptr<DocumentWindow> {
        return std::make_unique<SKTWindowController>(document);
    });
}

// ---- Building the window

void SKTWindowController::buildPanes()
{
    m_splitView = new CustomSplitView(Qt::Horizontal, this);
    m_splitView->setObjectName(QStringLiteral("splitView"));
    m_splitView->setChildrenCollapsible(false);
    setCentralWidget(m_splitView);

    // The page-list pane: the top bar of search and summary over the page tiles.
    m_sidebarSplitView = new QSplitter(Qt::Vertical);
    m_splitView->addWidget(m_sidebarSplitView);
    m_sidebarSplitView->setObjectName(QStringLiteral("sidebarSplitView"));
    m_sidebarSplitView->setChildrenCollapsible(false);
    m_sidebarSplitView->setHandleWidth(0);
    m_topSidebarView = new QWidget;
    m_sidebarSplitView->addWidget(m_topSidebarView);
    m_topSidebarView->setObjectName(QStringLiteral("topSidebarView"));
    m_topSidebarView->setFixedHeight(topSidebarHeight);
    m_pageListingView = new QScrollArea;
    m_sidebarSplitView->addWidget(m_pageListingView);
    m_pageListingView->setObjectName(QStringLiteral("pageListingView"));
    m_pageListingView->setWidgetResizable(true);
    m_pageListingClipView = new FlippedNSView;
    m_pageListingClipView->setObjectName(QStringLiteral("pageListingClipView"));
    m_pageListingView->setWidget(m_pageListingClipView);
    m_pageListingClipView->installEventFilter(this);
    auto* drops = new PageListDropTarget(
        *m_pageListingClipView,
        [this](const QPointF& point, const QString& pageName) {
            m_pageFiles->rearrangePageOrder(point, pageName);
        },
        [this](const QString& path) { m_pageFiles->grabDraggedInPage(true, path); }, this);
    drops->watch(*m_pageListingClipView);
    drops->watch(*m_pageListingView->viewport());
    // Resizing the window resizes the tiles, never the top bar; the pane's divider stays put.
    m_sidebarSplitView->setStretchFactor(0, 0);
    m_sidebarSplitView->setStretchFactor(1, 1);
    m_sidebarSplitView->handle(1)->setEnabled(false);
    m_sidebarSplitView->installEventFilter(this);

    // The canvas pane: the scroll view stands at its left edge, as wide as fitting makes it.
    m_mainCanvasView = new QWidget;
    m_splitView->addWidget(m_mainCanvasView);
    m_mainCanvasView->setObjectName(QStringLiteral("mainCanvasView"));
    m_mainCanvasView->setMinimumWidth(1);
    m_zoomingScrollView = new SKTZoomingScrollView(m_mainCanvasView);
    m_graphicView = new SKTGraphicView;
    m_zoomingScrollView->setGraphicView(m_graphicView);
    m_colours = std::make_unique<CanvasColours>(*m_graphicView);
    m_canvasSizing = std::make_unique<CanvasSizing>(m_document, *m_graphicView, *m_zoomingScrollView, *this);
    m_canvasSheets = std::make_unique<CanvasSheets>(m_document, *m_canvasSizing, *this);
    m_mainCanvasView->installEventFilter(this);

    buildInspectorPane();

    // Only the canvas pane takes up what the window gains or loses; only the divider between the page
    // list and the canvas can be dragged.
    m_splitView->setCollapsible(0, true);
    m_splitView->setStretchFactor(0, 0);
    m_splitView->setStretchFactor(1, 1);
    m_splitView->setStretchFactor(2, 0);
    m_splitView->handle(2)->setEnabled(false);

    m_pageIconRebuild = new QTimer(this);
    m_pageIconRebuild->setSingleShot(true);
    m_pageIconRebuild->setInterval(kPageIconRebuildDelayMs);
    connect(m_pageIconRebuild, &QTimer::timeout, this, &SKTWindowController::respondToSubviewChange);

    // Controls the page list and the toolbar place.
    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setGeometry(kSearchFieldFrame);
    m_searchField->setPlaceholderText(tr("Search"));
    m_searchField->hide();
    m_refreshButton = new QToolButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setFixedSize(kRefreshButtonSide, kRefreshButtonSide);
    m_refreshButton->setAutoRaise(true);
    const QString menuBars =
        Bundle::main().pathForResource(QStringLiteral("menu_bars"), QStringLiteral("png"));
    if (!menuBars.isEmpty())
        m_refreshButton->setIcon(QIcon(menuBars));
    m_refreshButton->hide();

    m_furtherWindows = std::make_unique<FurtherWindows>(*this, m_document);
    m_pageList = std::make_unique<PageList>(
        m_document,
        PageListPanes{m_splitView, m_sidebarSplitView, m_topSidebarView, m_pageListingView,
                      m_pageListingClipView, m_searchField, m_refreshButton, m_graphicView},
        PageListWindow{[this] { m_toolbar->setFormButtons(); }, [this] { resetZoomScrollViewSize(); },
                       [this] { Q_EMIT websiteRefreshed(); },
                       [this](const QString& searchText) { Q_EMIT pageIconsPlaced(searchText); },
                       [this] { Q_EMIT refreshLayerListing(); },
                       [this] { m_furtherWindows->willTurnToAnotherPage(); }});
    connect(m_searchField, &QLineEdit::textChanged, m_pageList.get(), &PageList::refreshPageIcons);
    buildPageListingMenu();
    m_toolbar = std::make_unique<WindowToolbar>(*this, m_document, *m_graphicView, *m_pageListingMenu);
    m_printTemplates = std::make_unique<PrintTemplates>(*this, m_document, *m_canvasSizing,
                                                        *m_zoomingScrollView, *m_pageList);
    m_newPages = std::make_unique<NewPages>(
        *this, m_document, *m_pageList, *m_canvasSizing,
        NewPagesWindow{[this] { addPlaceHolder(); }, [this] { return isInspectorShown(); },
                       [this] { toggleSidebarDrawer(); }, m_searchField, m_graphicView});
    m_pageFiles = std::make_unique<PageFiles>(*this, m_document, *m_pageList, *m_newPages);
    m_groupFormCheck = std::make_unique<GroupFormCheck>(*this, m_document, *m_pageList);
    m_sourceFileExport = std::make_unique<SourceFileExport>(*this, *m_pageList, *m_groupFormCheck,
                                                            [this] { m_newPages->loopThroughPages(false); });
    m_addNewPageSheet =
        std::make_unique<AddNewPageSheet>(*this, *m_pageList, [this](const NewPageChoice& choice) {
            m_newPages->launchUsingBaseTemplate(choice);
        });
    m_websitePreferences = std::make_unique<WebsitePreferences>(*this, m_document, *m_pageList, *m_pageFiles,
                                                                *m_newPages, *m_addNewPageSheet);
    connect(m_pageList->settingsButton(), &QToolButton::clicked, m_websitePreferences.get(),
            &WebsitePreferences::showWebsitePreferences);
}

void SKTWindowController::buildPageListingMenu()
{
    m_pageListingMenu = new QMenu(this);
    m_pageListingMenu->setObjectName(QStringLiteral("pageListingMenu"));
    for (const ListingMenuItem& entry : kListingMenuItems) {
        if (!entry.title) {
            m_pageListingMenu->addSeparator();
            continue;
        }
        QAction* item = m_pageListingMenu->addAction(tr(entry.title));
        item->setObjectName(QString::fromLatin1(entry.action));
        connect(item, &QAction::triggered, this, entry.slot);
    }
}

void SKTWindowController::buildInspectorPane()
{
    m_inspectorView = new QWidget;
    m_splitView->addWidget(m_inspectorView);
    m_inspectorView->setObjectName(QStringLiteral("inspectorView"));
    m_inspectorView->setFixedWidth(inspectorPanelWidth);
    m_inspectorView->setMinimumHeight(inspectorPanelHeight);
    auto* column = new QVBoxLayout(m_inspectorView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void SKTWindowController::setInspectorMaker(InspectorMaker maker)
{
    inspectorMaker() = std::move(maker);
}

void SKTWindowController::windowDidLoad()
{
    const ProductProfile& profile = DataCentre::profile();
    m_graphicView->setGrid(m_grid);
    m_zoomingScrollView->setFactor(m_zoomFactor);
    connect(m_zoomingScrollView, &SKTZoomingScrollView::factorChanged, this,
            &SKTWindowController::setZoomFactor);
    connect(m_zoomingScrollView, &SKTZoomingScrollView::clickedOutsideCanvas, this, [this] {
        stopEditingInGraphicView();
        deSelectAllObjects();
        Q_EMIT graphicTouched();
    });
    connect(m_graphicView, &SKTGraphicView::graphicTouched, this, &SKTWindowController::graphicTouched);
    connect(m_graphicView, &SKTGraphicView::refreshLayerListing, this,
            &SKTWindowController::refreshLayerListing);
    m_zoomingScrollView->viewport()->setCursor(Qt::ArrowCursor);

    if (inspectorMaker())
        inspectorMaker()(*this);
    m_printTemplates->buildTemplatePopups();
    m_toolbar->selectWhichToolBarToUse();
    m_toolbar->setFormButtons();
    m_toolbar->prepareToLocalizeToolbarAndStuff();
    m_printTemplates->fillTemplatePopups();
    // A page read before its window was made shows its own template and sheet from the start.
    m_printTemplates->setCurrentTemplateSelectionValue();
    // A page that stays as it stands has no style to inspect.
    if (!profile.inspectorInitiallyOpen || ViewerCanvas::pageStaysAsItIs())
        collapseInspector();
    observeNotifications();
    m_splitView->setSizes({profile.pageListMinWidth, width(), inspectorPanelWidth});
    refreshPageBackgroundColor();
}

void SKTWindowController::observeNotifications()
{
    NotificationCenter& center = NotificationCenter::defaultCenter();
    for (const ObservedNotification& row : kObservedNotifications) {
        center.addObserver(
            this, QString::fromLatin1(row.name), [this, row](const Notification& notification) {
                const bool ours = m_document && notification.object == m_document;
                if (row.thisDocumentOnly && !ours)
                    return;
                (this->*(!ours && row.handlerForOthers ? row.handlerForOthers : row.handler))();
            });
    }
}

// ---- Document

void SKTWindowController::setDocument(SKTDocument* document)
{
    if (m_document) {
        m_graphicView->stopEditing();
        m_graphicView->unbindGraphics();
        m_graphicView->unbindSelectionIndexes();
        for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
            disconnect(connection);
        m_documentConnections.clear();
        delete m_graphicsController;
        m_graphicsController = nullptr;
    }
    m_document = document;
    if (!document) {
        // The windows left may no longer read alike; once the event is over, as a document that goes takes
        // its windows along and none of them may be asked about it meanwhile.
        QTimer::singleShot(0, qApp, [] { WindowTitles::refresh(); });
        return;
    }
    m_graphicsController = new GraphicSelection(*document, this);
    m_graphicView->bindSelectionIndexes(m_graphicsController);
    m_graphicView->bindGraphics(document);
    m_documentConnections = {
        connect(document, &SKTDocument::canvasSizeChanged, this,
                &SKTWindowController::observeDocumentCanvasSize),
        // Another document's new name may make two windows read alike, or no longer.
        connect(document, &SKTDocument::windowTitleChanged, this, [] { WindowTitles::refresh(); }),
        // A document that goes before its window leaves the window with nothing to show.
        connect(document, &QObject::destroyed, this, [this] { release(); }),
    };
    WindowTitles::refresh();
    observeDocumentCanvasSize();
}

void SKTWindowController::observeDocumentCanvasSize()
{
    if (m_document)
        m_canvasSizing->showCanvasSize(m_document->canvasSize());
}

void SKTWindowController::release()
{
    if (m_released)
        return;
    m_released = true;
    // An export still copying finishes first; its end is not shown any more.
    m_sourceFileExport->endSourceExport();
    NotificationCenter::defaultCenter().removeObserver(this);
    m_pageIconRebuild->stop();
    setDocument(nullptr);
    m_graphicView->setGrid(nullptr);
    disconnect(m_zoomingScrollView, nullptr, this, nullptr);
    disconnect(m_graphicView, nullptr, this, nullptr);
}

QString SKTWindowController::documentDisplayName() const
{
    if (!m_document || m_document->fileLocation().isEmpty())
        return kUntitled;
    return QFileInfo(m_document->fileLocation()).completeBaseName();
}

void SKTWindowController::closeEvent(QCloseEvent* event)
{
    if (m_released) {
        event->accept();
        return;
    }
    SKTDocument* document = m_document;
    // Each window of a page closes alone: the page is asked about as its last window closes, and goes then.
    if (m_furtherWindows->othersShowThePage()) {
        SKTWindowController* heir = m_furtherWindows->handOverDocument();
        release();
        event->accept();
        if (heir)
            Q_EMIT documentHandedOver(heir);
        return;
    }
    if (document && !document->canCloseDocumentWithDelegate()) {
        event->ignore();
        return;
    }
    const bool further = m_furtherWindows->isFurther();
    release();
    event->accept();
    if (!further)
        Q_EMIT documentWindowClosed(document);
}

void SKTWindowController::resizeEvent(QResizeEvent* event)
{
    // The panes follow through the split view; the canvas pane refits as it resizes.
    QMainWindow::resizeEvent(event);
    Q_EMIT resetProfilePopoverPosition();
}

void SKTWindowController::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        windowDidResignMain();
}

void SKTWindowController::windowDidResignMain()
{
    // A page that was never saved has no file to save into; an alert about a failed save takes the
    // window's activation too, which must not save again.
    // Nor does an alert or sheet of the program's own: the failed save an alert reports would be tried
    // again and reported a second time, and the question an alert asks about the page asked twice.
    if (DataCentre::profile().singleDocumentMode || m_released || m_savingOnResign || !m_document ||
        m_document->fileLocation().isEmpty() || activationWentToOwnAlertOrSheet())
        return;
    m_savingOnResign = true;
    const DocumentResult result = m_document->saving().leavePage();
    DocumentAlerts::showSaveResult(*m_document, result);
    m_savingOnResign = false;
}

// The window the activation went to tells, not whether a box is up now: on a busy machine the platform may
// report an alert's activation only once the alert has been answered and has closed.
bool SKTWindowController::activationWentToOwnAlertOrSheet() const
{
    const QWidget* active = QApplication::activeWindow();
    // The progress window of work the user started here takes the keyboard for its Cancel: the user has not
    // left the page.
    return QApplication::activeModalWidget() || (active && active->isModal()) ||
           qobject_cast<const ProgressIndicatorWindowController*>(active);
}

bool SKTWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainCanvasView && event->type() == QEvent::Resize) {
        resetZoomScrollViewSize();
    } else if (watched == m_sidebarSplitView && event->type() == QEvent::Resize) {
        m_pageIconRebuild->start();
    } else if (watched == m_pageListingClipView && event->type() == QEvent::ContextMenu) {
        // Clicks on a tile reach the list too; the point in the list finds the tile.
        const auto* click = static_cast<QContextMenuEvent*>(event);
        m_pageListingClipView->setLastTouchPoint(click->pos());
        m_pageList->determinePageClicked();
        for (QAction* item : m_pageListingMenu->actions())
            validateMenuItem(*item);
        m_pageListingMenu->popup(click->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The canvas's own: a window copy taken at presses missed the end of a move, where a moved object's section
// is looked up.
QPointF SKTWindowController::grabLastTouchPoint() const
{
    return m_graphicView ? m_graphicView->lastTouchPoint() : QPointF();
}

void SKTWindowController::respondToSubviewChange()
{
    m_pageList->refreshPageIcons(m_searchField->text());
}

// ---- Zoom

void SKTWindowController::setZoomFactor(double factor)
{
    if (factor <= 0 || factor == m_zoomFactor)
        return;
    m_zoomFactor = factor;
    m_zoomingScrollView->setFactor(factor);
    resetZoomScrollViewSize();
    Q_EMIT zoomFactorChanged(factor);
}

// ---- Colour

void SKTWindowController::refreshPageBackgroundColor()
{
    // A page with a background picture shows it: the canvas's brush is what the next save writes the
    // background from, so a plain colour here would drop the picture from the page.
    if (m_document && m_document->backgroundImageFlag() > 0 && !m_document->backgroundImage().isNull())
        m_colours->updateDocumentColor(QBrush(m_document->backgroundImage()), QString());
    else if (m_document)
        m_colours->updateDocumentColor(m_document->pageColor(), m_document->pageColorHexString());
    resetZoomScrollViewSize();
    // A page of the website: read in place, or about to be (the opening flag is spent by the open).
    if (!m_document || !(m_document->openingFromWebsiteFlag() || WebsitePage::isReadInPlace(*m_document)))
        prepSingleDocWindow();
}

// ---- Canvas forwarders and what the document asks

void SKTWindowController::deSelectAllObjects()
{
    if (m_graphicsController)
        m_graphicsController->changeSelectionIndexes({});
}

void SKTWindowController::stopEditingInGraphicView()
{
    m_graphicView->stopEditing();
}

void SKTWindowController::undo()
{
    if (m_document)
        m_graphicView->undo();
}

void SKTWindowController::redo()
{
    if (m_document)
        m_graphicView->redo();
}

void SKTWindowController::deleteSelection()
{
    if (m_document)
        m_graphicView->delete_();
}

void SKTWindowController::addNewImage()
{
    if (m_document)
        m_graphicView->addNewImage();
}

void SKTWindowController::launchPrintSettings()
{
    m_graphicView->launchPrintSettings();
}

void SKTWindowController::addGraphicViewTextBox(const QString& text, const QString& link, int groupNumber,
                                                const QRectF& frame)
{
    if (m_document)
        DefaultTextBox::add(*m_document, text, link, groupNumber, frame);
}

// The Add New menu's form fields, tables and galleries, on the window's canvas wherever the window's focus
// is; and the realignment the graphics ask for after a move.

void SKTWindowController::reAlignFormOptions()
{
    m_graphicView->reAlignFormOptions();
}

void SKTWindowController::addTextField()
{
    m_graphicView->addTextField();
}

void SKTWindowController::addEmailTextField()
{
    m_graphicView->addEmailTextField();
}

void SKTWindowController::addParagraph()
{
    m_graphicView->addParagraph();
}

void SKTWindowController::addMultipleChoice()
{
    m_graphicView->addMultipleChoice();
}

void SKTWindowController::addCheckboxes()
{
    m_graphicView->addCheckboxes();
}

void SKTWindowController::addBotCheckerTextField()
{
    m_graphicView->addBotCheckerTextField();
}

void SKTWindowController::addSubmitButton()
{
    m_graphicView->addSubmitButton();
}

void SKTWindowController::addNewTable()
{
    m_graphicView->addTable();
}

void SKTWindowController::addNewTableSiteMap()
{
    m_graphicView->addTableOfSitemapVertical();
}

void SKTWindowController::addNewTableSiteMapH()
{
    m_graphicView->addTableOfSitemapHorizontal();
}

void SKTWindowController::addNewGallery()
{
    m_graphicView->addImageGallery();
}

// ---- Forwarders to the window's document

QString SKTWindowController::grabCurrentDocPath() const
{
    return m_document ? m_document->grabCurrentDocPath() : QString();
}

void SKTWindowController::defineMainTemplateName(const QString& name)
{
    if (m_document)
        m_document->setMainTemplateName(name);
}

void SKTWindowController::definePageName(const QString& name)
{
    if (m_document)
        m_document->setPageName(name);
}

QString SKTWindowController::getDocumentPageName() const
{
    return m_document ? m_document->pageName() : QString();
}

// ---- The page and form settings of the window's page, and its base-template switch

void SKTWindowController::showPagePreferences()
{
    if (m_document)
        m_document->pageSettingsWindow().showPagePreferences();
}

void SKTWindowController::showFormPreferences()
{
    if (m_document)
        m_document->showFormPreferences();
}

void SKTWindowController::switchBaseTemplate()
{
    if (m_document)
        m_document->pageSettingsWindow().switchBaseTemplate();
}

void SKTWindowController::hideAllDocPanels()
{
    for (const QPointer<QWidget>& panel : std::as_const(m_docPanels)) {
        if (panel)
            panel->hide();
    }
}

void SKTWindowController::addDocPanel(QWidget* panel)
{
    m_docPanels.append(panel);
}

namespace {

// The canvas rectangle drawn by a painter on `device`, the canvas points scaled by `scale`. Answers whether
// the canvas covers the rectangle whole: it puts its page colour down over every pixel it draws, see-through
// ones included, so a picture it covers needs no clearing first, which at a page picture's size costs as much
// as the drawing.
bool drawCanvas(SKTGraphicView& view, const QRectF& rect, QPaintDevice& device, QSizeF scale,
                const std::function<void(bool covered)>& beforeDrawing = {})
{
    const QTransform toWidget = view.canvasTransform();
    const QRect source = toWidget.mapRect(rect).toAlignedRect();
    const bool covered = view.rect().contains(source);
    if (beforeDrawing)
        beforeDrawing(covered);
    QPainter painter(&device);
    // The canvas draws at its zoom; the picture is in canvas points.
    painter.scale(scale.width() / toWidget.m11(), scale.height() / toWidget.m22());
    // The widget draws from whole pixels: the rectangle's own corner goes to the picture's origin, so
    // pictures of neighbouring rectangles meet without a seam.
    painter.translate(QPointF(source.topLeft()) - toWidget.map(rect.topLeft()));
    view.renderPageArea(painter, source);
    return covered;
}

// The canvas rectangle drawn into a picture of `pixels`, the canvas points scaled by `scale`.
QImage drawnCanvas(SKTGraphicView& view, const QRectF& rect, const QSize& pixels, QSizeF scale)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    drawCanvas(view, rect, picture, scale, [&picture](bool covered) {
        if (!covered)
            picture.fill(Qt::transparent);
    });
    return picture;
}

} // namespace

QImage SKTWindowController::renderCanvas(const QRectF& rect)
{
    return drawnCanvas(*m_graphicView, rect, rect.size().toSize(), QSizeF(1, 1));
}

QImage SKTWindowController::renderCanvasAtSize(const QRectF& rect, const QSize& pixels)
{
    if (rect.isEmpty())
        return {};
    return drawnCanvas(*m_graphicView, rect, pixels,
                       QSizeF(pixels.width() / rect.width(), pixels.height() / rect.height()));
}

RecordedPicture SKTWindowController::recordCanvasAtSize(const QRectF& rect, const QSize& pixels)
{
    if (rect.isEmpty() || pixels.isEmpty())
        return {};
    QPicture drawing;
    const bool covered = drawCanvas(*m_graphicView, rect, drawing,
                                    QSizeF(pixels.width() / rect.width(), pixels.height() / rect.height()));
    return RecordedPicture(drawing, pixels, !covered);
}

QString SKTWindowController::grabNextImageName() const
{
    return m_document ? m_document->getNextImageName({}) : QString();
}

bool SKTWindowController::doesSelectedTableContainBackgroundPattern() const
{
    return m_graphicView && m_graphicView->doesSelectedTableContainBackgroundPattern();
}

void SKTWindowController::addPlaceHolderAddress(const QPointF& point)
{
    if (m_graphicView)
        m_graphicView->addFullAddress_drag(point);
}

void SKTWindowController::addPlaceHolder()
{
    // A new label sheet starts with the address block the mail-merge fills in.
    if (DataCentre::profile().productDisplayName == QLatin1String("Tazmir Label Maker") && m_document &&
        m_document->graphics().isEmpty())
        addPlaceHolderAddress(QPointF(10, 10));
}

bool SKTWindowController::isGraphicSelected(const SKTGraphic& graphic) const
{
    return m_graphicsController && m_graphicsController->isSelected(graphic);
}
