#include "app/launch/SKTAppDelegate.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoPages.h"
#include "app/documents/DocumentController.h"
#include "app/documents/RecentDocuments.h"
#include "app/import/PageImport.h"
#include "app/menus/AdHocViewController.h"
#include "app/menus/MainMenu.h"
#include "app/menus/MenuLayout.h"
#include "app/menus/MenuSetup.h"
#include "app/menus/MenuStepNames.h"
#include "app/menus/ResponderChain.h"
#include "app/settings/CustomizeCategoriesWindowController.h"
#include "app/settings/GridPanel.h"
#include "app/templates/PageListing.h"
#include "app/templates/TemplateChooser.h"
#include "app/websites/WebsiteLauncher.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "platform/Bundle.h"
#include "platform/FolderEmptying.h"
#include "platform/HandedCall.h"
#include "platform/NotificationCenter.h"
#include "platform/QuitKey.h"
#include "platform/RunningCopies.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"
#include "platform/contacts/ContactStore.h"
#include "print/ContactViewController.h"
#include "print/PersonalizedCopies.h"
#include "print/ProfilePopover.h"
#include "print/ProfileRecords.h"
#include "print/WindowPrinting.h"
#include "profile/DataCentre.h"
#include "profile/LaunchInitialisation.h"
#include "publish/PagePublishing.h"
#include "publish/feedback/FeedbackSheet.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/mail/ImageSettingsSheet.h"
#include "publish/mail/MailListWindowController.h"
#include "publish/mail/MailSettings.h"
#include "window/SKTWindowController.h"
#include "window/menu/FurtherWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFutureWatcher>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr int kWindowIconSide = 256;
const QString kInsertNewAtEndFlagKey = QStringLiteral("InsertNewAtEndFlag");

// How many of the windows active last are remembered.
constexpr qsizetype kActiveWindowsKept = 8;

} // namespace

SKTAppDelegate::SKTAppDelegate(QObject* parent)
    : QObject(parent)
    , m_mainMenu(std::make_unique<MainMenu>(Bundle::main().infoValue(QStringLiteral("CFBundleDisplayName"))))
    , m_documentController(std::make_unique<DocumentController>())
    , m_welcomeWindow(std::make_unique<WelcomeWindowKeeper>(*this))
    , m_pageListing(std::make_unique<PageListing>())
    , m_templateChooser(std::make_unique<TemplateChooser>(*this))
    , m_websiteLauncher(std::make_unique<WebsiteLauncher>(*this, *m_templateChooser))
    , m_pageImport(std::make_unique<PageImport>(*this))
    , m_catalogueRoad(std::make_unique<CatalogueRoad>(*this))
    // The connection log of the account test and the error log of the test e-mail share one window.
    , m_ftpSettings(std::make_unique<FTPSettings>(
          [this](const QString& title, const QString& text) { showConnectionLog(title, text); }))
    , m_mailSettings(std::make_unique<MailSettings>(
          [this](const QString& title, const QString& text) { showConnectionLog(title, text); }))
    , m_contactStore(std::make_unique<ContactStore>())
    , m_feedbackSheet(std::make_unique<FeedbackSheet>())
    , m_imageSettingsSheet(std::make_unique<ImageSettingsSheet>([this] { showFTPSettings(); }))
    , m_missingFonts(std::make_unique<MissingFonts>())
{
    // A page the user names by its file opens as the website its folder is.
    m_documentController->setNamedDocumentOpener([this](const QString& path) {
        return m_websiteLauncher ? m_websiteLauncher->openPageDocument(path)
                                 : m_documentController->openDocumentWithContentsOfURL(path);
    });
    // The document commands are for the window the menus follow, also while no window is active yet.
    m_documentController->setKeyWindowSource([this] { return keyWindow(); });
    // The mail's contact picker lists the same contact files as the contacts sheet, added ones included.
    MailListWindowController::setSharedAddressBook(m_contactStore.get());
    connect(m_mainMenu.get(), &MainMenu::itemTriggered, this, &SKTAppDelegate::sendAction);
    connect(m_mainMenu.get(), &MainMenu::aboutToShowMenu, this,
            [this](QMenu* menu) { ResponderChain::validateMenu(responderChain(), menu); });
    QMenu* recent = m_mainMenu->menu(QString::fromLatin1(MenuLayout::kRecentDocumentsMenu));
    connect(recent, &QMenu::aboutToShow, this,
            [this, recent] { m_documentController->fillRecentDocumentsMenu(recent); });
    // With no document to list, the item that opens the list is greyed: it would offer nothing to choose.
    connect(m_mainMenu->menu(QStringLiteral("fileMenu")), &QMenu::aboutToShow, this,
            [recent] { recent->menuAction()->setEnabled(!RecentDocuments::paths().isEmpty()); });
    // Shortcuts act without their menu opening: the items follow the window that has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this] { validateAllMenuItems(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QWidget* active = QApplication::activeWindow();
        if (!active)
            return;
        m_activeWindows.removeIf(
            [active](const QPointer<QWidget>& window) { return !window || window == active; });
        m_activeWindows.prepend(active);
        m_activeWindows.resize(std::min<qsizetype>(m_activeWindows.size(), kActiveWindowsKept));
    });
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
}

SKTAppDelegate::~SKTAppDelegate()
{
    // Closing windows moves the focus; nothing of the delegate answers that any more.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    m_documentController->setKeyWindowSource({});
    // Further windows opened from now on get neither the delegate's menus nor its documents.
    FurtherWindows::setDresser({});
    FurtherWindows::setDocumentKeeper({});
    m_gridInspectorController.reset();
    m_customizeCategoriesWindowController.reset();
    m_welcomeWindow.reset();
    // The sheet reads the delegate's contact store: it goes first, and the mail's pickers read their own.
    delete m_contactViewController.data();
    MailListWindowController::setSharedAddressBook(nullptr);
    // A running import stops and is waited for before the windows it would report to go.
    m_pageImport.reset();
    // Likewise a catalogue job or a run of photo pages.
    m_catalogueRoad.reset();
    m_websiteLauncher.reset();
    m_templateChooser.reset();
    m_pageListing->clear();
    // Document windows hold the menus in their menu bars; they go first.
    m_documentController.reset();
}

void SKTAppDelegate::applicationWillFinishLaunching()
{
    DataCentre::initializeData();
    drawWindowIcon();
    runAppSpecificMenuSetups();
}

void SKTAppDelegate::drawWindowIcon()
{
    auto* drawing = new QFutureWatcher<QImage>(this);
    connect(drawing, &QFutureWatcherBase::finished, this, [drawing] {
        const QImage icon = drawing->result();
        if (!icon.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        drawing->deleteLater();
    });
    // At the largest size desktops show a window's icon, not at logo size.
    const ProductImage picture = DataCentre::profile().productIcon;
    drawing->setFuture(
        QtConcurrent::run(HandedCall([picture] { return picture.imageWithin(kWindowIconSide); })));
}

void SKTAppDelegate::applicationDidFinishLaunching()
{
    m_autosave.turnOff();
    emptyReceivedPagesFolder();
    insertUpdateMenuItem();
    showWelcomeWindow();
    observeTemplateNotifications();
}

void SKTAppDelegate::emptyReceivedPagesFolder()
{
    const ProductProfile& profile = DataCentre::profile();
    // Whatever an earlier run left there goes; failures show in the Parts that write into the folder.
    FolderEmptying::makeEmptyFolder(profile.workingFolderPath + u'/' + profile.receivedPagesFolderName);
    // Copies of the product that ended without clearing up, crashed ones included, leave their folders to the
    // next launch; those of copies still running stay.
    RunningCopies::removeEndedCopies();
}

void SKTAppDelegate::insertUpdateMenuItem()
{
    m_adHocViewController = AdHocViewController::initWithNibName(DataCentre::profile().distributionChannel);
    if (!m_adHocViewController)
        return;
    QMenu* appMenu = m_mainMenu->mainAppMenu();
    const QList<QAction*> items = appMenu->actions();
    appMenu->insertAction(items.at(items.size() - 2), m_adHocViewController->updateMenuItem());
}

void SKTAppDelegate::observeTemplateNotifications()
{
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(this, QStringLiteral("clearTemplateSelection"),
                       [this](const Notification&) { m_templateChooser->clearTemplateSelection(); });
    center.addObserver(this, QStringLiteral("refreshTemplateCollection"),
                       [this](const Notification&) { reloadTemplates(); });
}

void SKTAppDelegate::applicationDidBecomeActive()
{
    m_welcomeWindow->showWhenNoWindowIsVisible();
}

void SKTAppDelegate::runAppSpecificMenuSetups()
{
    MenuSetup::runAppSpecificMenuSetups(*m_mainMenu, DataCentre::mutableProfile());
}

void SKTAppDelegate::prepareToLocalizeMenuItems()
{
    MenuSetup::prepareToLocalizeMenuItems(*m_mainMenu);
}

bool SKTAppDelegate::validateMenuItem(QAction* item)
{
    const QString action = MainMenu::actionName(item);
    const bool atEnd = UserDefaults::standard().boolForKey(kInsertNewAtEndFlagKey);
    if (action == QLatin1String("switchAddNewLayout_Current")) {
        item->setCheckable(true);
        item->setChecked(!atEnd);
    } else if (action == QLatin1String("switchAddNewLayout_End")) {
        item->setCheckable(true);
        item->setChecked(atEnd);
    }
    return true;
}

QWidget* SKTAppDelegate::keyWindow() const
{
    // A sheet that has just closed leaves no window active, or stays the active one, until the platform
    // gives the focus back, which comes later: the window it was on is the one its button's action is for.
    // An alert that asked something on the way has gone altogether: the windows active before it are looked
    // at in turn.
    QList<QPointer<QWidget>> candidates = m_activeWindows;
    if (QWidget* active = QApplication::activeWindow())
        candidates.prepend(active);
    for (QWidget* window : candidates) {
        while (window && !window->isVisible())
            window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (window)
            return window;
    }
    return nullptr;
}

QList<QObject*> SKTAppDelegate::responderChain() const
{
    QList<QObject*> chain;
    QWidget* window = keyWindow();
    // The focus of a closed sheet is no longer the user's.
    QWidget* focus = window == QApplication::activeWindow() ? QApplication::focusWidget() : nullptr;
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        chain.append(widget);
        if (widget->isWindow())
            break;
    }
    if (window && !chain.contains(window))
        chain.append(window);
    if (auto* documentWindow = qobject_cast<SKTWindowController*>(window)) {
        // The page's commands reach its canvas wherever the window's focus is (the page list, a pane), as the
        // window's own forwards do; a focused control that takes the command keeps it.
        if (QObject* canvas = documentWindow->graphicView(); canvas && !chain.contains(canvas))
            chain.append(canvas);
        // Printing is the window's, in a library the window cannot see.
        chain.append(&WindowPrinting::of(*documentWindow));
        chain.append(&PersonalizedCopies::of(*documentWindow));
        chain.append(&ProfilePopover::of(*documentWindow));
        chain.append(&ProfileRecords::of(*documentWindow));
    }
    if (SKTDocument* document = m_documentController->documentForWindow(window)) {
        chain.append(document);
        // Publishing is the document's, in a library the document cannot see.
        if (PagePublishing* publishing = PagePublishing::of(*document))
            chain.append(publishing->responders());
    }
    chain.append(m_documentController.get());
    chain.append(const_cast<SKTAppDelegate*>(this));
    return chain;
}

void SKTAppDelegate::sendAction(QAction* item)
{
    SKTDocument* document = m_documentController->documentForWindow(keyWindow());
    MenuStepNames::send(responderChain(), *item, document ? &document->undoManager() : nullptr);
}

void SKTAppDelegate::sendActionNamed(const QString& action)
{
    ResponderChain::sendAction(responderChain(), action);
}

bool SKTAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    m_missingFonts->noticeEvent(*event);
    m_welcomeWindow->noticeEvent(*watched, *event);
    // Plain typing never needs it; only combinations with a command key can be menu shortcuts.
    constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & commandKeys) && watched == QApplication::focusObject())
        validateAllMenuItems();
    return QObject::eventFilter(watched, event);
}

void SKTAppDelegate::validateAllMenuItems()
{
    const QList<QObject*> chain = responderChain();
    for (const QMenu* menu : m_mainMenu->menus()) {
        for (QAction* item : menu->actions())
            ResponderChain::validateItem(chain, item);
    }
}

void SKTAppDelegate::reloadTemplates()
{
    m_pageListing->clear();
    QWidget* chooser = m_templateChooser->window();
    if (!chooser || !chooser->isVisible()) {
        qInfo("templates not showing...");
        return;
    }
    qInfo("templates showing, need to reload");
    chooser->hide();
    m_templateChooser->launchTemplatePreparation();
}

SKTWindowController* SKTAppDelegate::mainDocumentWindow() const
{
    // A sheet or a window a document window owns is in front for that document window.
    for (const QWidget* window = keyWindow(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (SKTDocument* current = m_documentController->documentForWindow(window))
            return m_documentController->windowForDocument(current);
    }
    const QList<SKTDocument*> open = m_documentController->documents();
    return open.isEmpty() ? nullptr : m_documentController->windowForDocument(open.last());
}

// clang-format off
void SKTAppDelegate::showTemplateWebsite() { m_templateChooser->showTemplateWebsite(); }
void SKTAppDelegate::showTemplate() { m_templateChooser->showTemplate(); }
void SKTAppDelegate::startNewPage() { m_templateChooser->startNewPage(); }
void SKTAppDelegate::startNewTemplate() { m_templateChooser->startNewTemplate(); }
void SKTAppDelegate::cancelTemplateView() { m_templateChooser->cancelTemplateView(); }
void SKTAppDelegate::selectedATemplate() { m_templateChooser->selectedATemplate(); }
void SKTAppDelegate::launchTemplate() { m_templateChooser->launchTemplate(); }
void SKTAppDelegate::launchSingleDocTemplate() { m_templateChooser->launchSingleDocTemplate(); }
void SKTAppDelegate::directlyLaunchSingleDocBlank() { m_templateChooser->directlyLaunchSingleDocBlank(); }
void SKTAppDelegate::openSample() { m_templateChooser->openSample(); }
void SKTAppDelegate::showSiteLevelTemplate() { m_websiteLauncher->showSiteLevelTemplate(); }
void SKTAppDelegate::addNewWebsite() { m_websiteLauncher->addNewWebsite(); }
void SKTAppDelegate::saveNewWebsite() { m_websiteLauncher->addNewWebsite(); }
void SKTAppDelegate::launchGettingStartedGuide() { m_websiteLauncher->launchGettingStartedGuide(); }
void SKTAppDelegate::openNewDoc() { m_websiteLauncher->openNewDoc(); }
void SKTAppDelegate::openWebsite() { m_websiteLauncher->openWebsite(); }
void SKTAppDelegate::launchUsingBaseTemplate() { m_websiteLauncher->launchUsingBaseTemplate(); }
void SKTAppDelegate::launchSimplifiedWindowController(const QString& folderPath)
{
    m_catalogueRoad->launchSimplifiedWindowController(folderPath);
}

void SKTAppDelegate::selectInputPhotoFolder() { m_catalogueRoad->selectInputPhotoFolder(); }
void SKTAppDelegate::generateGallery() { m_catalogueRoad->generateGallery(); }
void SKTAppDelegate::showPhotoCatalogSettings() { m_catalogueRoad->showPhotoCatalogSettings(mainDocumentWindow()); }

void SKTAppDelegate::generatePhotoPages()
{
    const AddPhotoSettingsWindowController* settings = m_catalogueRoad->sharedAddPhotoSettingsWindowController();
    PhotoPages::Choices choices;
    if (settings) {
        choices.thumbnail = settings->thumbnailCheckbox()->isChecked();
        choices.filePath = settings->filepathCheckbox()->isChecked();
        choices.timestamp = settings->timestampCheckbox()->isChecked();
    }
    m_catalogueRoad->photoPages().generatePhotoPages(m_catalogueRoad->photoPagesWindow(), choices);
}

void SKTAppDelegate::showPageImport() { m_pageImport->showPageImport(); }
void SKTAppDelegate::syncPage() { m_pageImport->syncPage(); }
void SKTAppDelegate::cancelImportView() { m_pageImport->cancelImportView(); }
// clang-format on

void SKTAppDelegate::showFTPSettings()
{
    QWidget* mainWindow = mainDocumentWindow();
    m_ftpSettings->showPreferencesPanel(mainWindow ? mainWindow : welcomeWindow());
}

ContactViewController* SKTAppDelegate::contactViewController() const
{
    return m_contactViewController;
}

void SKTAppDelegate::launchContactList()
{
    QWidget* mainWindow = mainDocumentWindow();
    if (!mainWindow)
        mainWindow = welcomeWindow();
    if (!m_contactViewController)
        m_contactViewController = new ContactViewController(*m_contactStore, mainWindow);
    else if (m_contactViewController->parentWidget() != mainWindow)
        m_contactViewController->setParent(mainWindow, m_contactViewController->windowFlags());
    m_contactViewController->showSheet();
}

void SKTAppDelegate::switchAddNewLayout_Current()
{
    UserDefaults::standard().setBool(false, kInsertNewAtEndFlagKey);
}

void SKTAppDelegate::switchAddNewLayout_End()
{
    UserDefaults::standard().setBool(true, kInsertNewAtEndFlagKey);
}

void SKTAppDelegate::showCustomizeCategoriesWindowController()
{
    if (!m_customizeCategoriesWindowController)
        m_customizeCategoriesWindowController = std::make_unique<CustomizeCategoriesWindowController>();
    WindowFront::bringToFront(*m_customizeCategoriesWindowController);
}

void SKTAppDelegate::saveCategories()
{
    if (m_customizeCategoriesWindowController)
        m_customizeCategoriesWindowController->saveCategories();
}

void SKTAppDelegate::resetCategories()
{
    if (m_customizeCategoriesWindowController)
        m_customizeCategoriesWindowController->resetCategories();
}

void SKTAppDelegate::showOrHideGridInspector()
{
    if (!m_gridInspectorController) {
        m_gridInspectorController = std::make_unique<GridPanel>();
        // The panel acts on the grid of whichever document window comes to the front.
        connect(qApp, &QApplication::focusWindowChanged, m_gridInspectorController.get(), [this] {
            if (auto* window = qobject_cast<SKTWindowController*>(QApplication::activeWindow()))
                m_gridInspectorController->setGrid(window->grid());
        });
    }
    if (m_gridInspectorController->isVisible()) {
        m_gridInspectorController->hide();
        return;
    }
    const SKTWindowController* front = qobject_cast<SKTWindowController*>(QApplication::activeWindow());
    if (!front)
        front = mainDocumentWindow();
    m_gridInspectorController->setGrid(front ? front->grid() : nullptr);
    m_gridInspectorController->show();
    m_gridInspectorController->raise();
}

void SKTAppDelegate::showMailSettings()
{
    // The window the user works in; a sheet just closed (this one, closed by Escape) may still be named
    // the active window, and a sheet cannot stand over itself.
    QWidget* front = QApplication::activeWindow();
    if (!front || !front->isVisible())
        front = mainDocumentWindow();
    m_mailSettings->showMailSettings(front ? front : welcomeWindow());
}

void SKTAppDelegate::showImageSettings()
{
    QWidget* mainWindow = mainDocumentWindow();
    m_imageSettingsSheet->launchImageSettingsModalSheet(mainWindow ? mainWindow : welcomeWindow());
}

void SKTAppDelegate::launchFeedbackModalSheet()
{
    QWidget* mainWindow = mainDocumentWindow();
    m_feedbackSheet->launchFeedbackModalSheet(mainWindow ? mainWindow : welcomeWindow());
}

void SKTAppDelegate::cancelFeedbackModalSheet()
{
    m_feedbackSheet->cancelFeedbackModalSheet();
}

void SKTAppDelegate::sendFeedback()
{
    m_feedbackSheet->sendFeedback();
}

void SKTAppDelegate::showConnectionLog(const QString& title, const QString& text)
{
    if (!m_connectionLogController)
        m_connectionLogController = std::make_unique<ConnectionLogWindowController>();
    m_connectionLogController->showLog(title, text);
}

void SKTAppDelegate::performMiniaturize()
{
    if (QWidget* window = QApplication::activeWindow())
        window->showMinimized();
}

void SKTAppDelegate::terminate()
{
    // Every window asks before it closes; one that stays open keeps the application running. One that work
    // still goes on under stops the work and asks for the quit again once the work has told its end.
    m_welcomeWindow->setComesBack(false);
    {
        const QuitKey::Underway quitting;
        QApplication::closeAllWindows();
    }
    // A quit held back until work has told its end is asked again then: the windows it closed stay closed.
    if (WelcomeWindowKeeper::visibleWindowCount() == 0)
        QApplication::quit();
    else if (!QuitKey::heldBack())
        m_welcomeWindow->setComesBack(true);
}
