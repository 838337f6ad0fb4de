/*
 * Runs the application inside the test, with a delegate built fresh for each test and alerts and
 * file panels answered by the test itself. Most tests launch with or without a page, make a
 * document window active, validate the menus and trigger an item, then look at the open documents,
 * the windows, the recorded alerts and the recent list. The order matters: panel choices and alert
 * answers are set before the action that asks for them, and menus are validated after the window
 * is active, because their state follows it.
 */
#include "AppTestSupport.h"

#include "app/documents/RecentDocuments.h"
#include "app/launch/ApplicationLaunch.h"
#include "app/menus/MenuLayout.h"
#include "canvas/drop/DragCodePasteboard.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/PageSettingsPanel.h"
#include "document/facade/SKTDocument.h"
#include "inspector/library/DragIconView.h"
#include "inspector/library/ObjectLibraryView.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "profile/LaunchInitialisation.h"
#include "window/SKTWindowController.h"
#include "window/source/SourceCodeWindowController.h"

#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

// Page documents opened through the application: from the command line, the File menu and the recent list.

namespace {

// Prepares a product, a saved page and a delegate that is not launched yet. Each test calls
// launchApplication() itself, so it can first change the profile or add files.
class DocumentControllerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        DataCentre::initializeData();
        pagePath = savedPage(QStringLiteral("home"), QStringLiteral("Hello from the page"));
        delegate = std::make_unique<SKTAppDelegate>();
    }
    void TearDown() override
    {
        // The delegate goes first, while what the base class set up for it is still there.
        delegate.reset();
        AppTest::TearDown();
    }

    // A file of the product's extension that is no page document.
    QString damagedPage()
    {
        // The path is fixed, so a second call writes the same file again and returns the same
        // name; a test can call this once to open the file and again to name it.
        const QString path = pathInHome(QStringLiteral("documents/damaged.velkpage"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The first four bytes are the signature of a ZIP archive, but no archive follows. The
        // file looks right at its start and fails when its contents are read.
        file.write("PK\x03\x04 this archive breaks off here");
        return path;
    }

    // Counts only windows on screen: a document window that was closed is not in the list, nor is
    // the welcome window or a panel.
    QList<SKTWindowController*> documentWindows() const
    {
        QList<SKTWindowController*> windows;
        for (QWidget* window : visibleWindows()) {
            if (auto* documentWindow = qobject_cast<SKTWindowController*>(window))
                windows << documentWindow;
        }
        return windows;
    }

    // Makes the window the active one and chooses View > Style Editor.
    void openInspector(SKTWindowController& window)
    {
        // Activation comes before validation, since the item's state depends on the active window.
        // A disabled QAction ignores trigger(), so skipping either step would leave the inspector
        // closed.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        delegate->validateAllMenuItems();
        QAction* styleEditor = delegate->mainMenu().item(QStringLiteral("styleEditorMenuItem"));
        ASSERT_TRUE(styleEditor->isEnabled());
        styleEditor->trigger();
        ASSERT_TRUE(window.isInspectorShown());
    }

    // A page with a single text object, which is why the tests expect one graphic after opening
    // it.
    QString pagePath;
    std::unique_ptr<SKTAppDelegate> delegate;
};

} // namespace

TEST_F(DocumentControllerTest, APageGivenAtStartUpOpensInADocumentWindowShowingItsCanvas)
{
    // Set ahead of the launch, which already opens the page's window, so that the window is built
    // with the flag in place.
    DataCentre::mutableProfile().dragInspector = true;
    launchApplication(*delegate, {pagePath});

    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    SKTDocument* document = delegate->documentController().documents().first();
    ASSERT_EQ(document->graphics().size(), 1);
    const QList<SKTWindowController*> windows = documentWindows();
    ASSERT_EQ(windows.size(), 1);
    // The link is checked in both directions: from the document to its window through the
    // controller, and then from the document itself.
    EXPECT_EQ(delegate->documentController().windowForDocument(document), windows.first());
    // The document reaches its window, and the window shows the page with the menus and the library.
    EXPECT_EQ(document->windowController(), static_cast<DocumentWindow*>(windows.first()));
    // Visibility of the canvas means something only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.first()));
    auto* canvas = windows.first()->findChild<SKTGraphicView*>(QStringLiteral("graphicView"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->graphics().size(), 1);
    EXPECT_TRUE(canvas->isVisible());
    // The window has a menu bar of its own, which must carry as many top menus as the delegate's
    // main menu.
    EXPECT_EQ(windows.first()->menuBar()->actions().size(),
              delegate->mainMenu().overAllTopMenu()->actions().size());
    // The product starts with the inspector closed; View > Style Editor opens it on the object library.
    auto* library = windows.first()->findChild<ObjectLibraryView*>();
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->isVisible());
    openInspector(*windows.first());
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(library->objectCatalogue().size(), 17);
    EXPECT_TRUE(alerts.records().isEmpty());
    // Opening a page from the command line also notes it, under its absolute path.
    EXPECT_EQ(RecentDocuments::paths(), QStringList{QFileInfo(pagePath).absoluteFilePath()});
}

TEST_F(DocumentControllerTest, ABaseTemplateSavedOnItsOwnOpensWithItsObjects)
{
    // Apart from its text, this page differs from the one in SetUp() only in its name.
    const QString base = savedPage(QStringLiteral("basetemplate"), QStringLiteral("On every page"));
    launchApplication(*delegate, {base});
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_EQ(delegate->documentController().documents().first()->graphics().size(), 1);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(DocumentControllerTest, OpeningAnOpenDocumentAgainBringsItsWindowForward)
{
    launchApplication(*delegate, {pagePath});
    SKTDocument* first = delegate->documentController().documents().first();
    // The choice is laid down first, because the triggered item asks the panel for it at once.
    panels.choose({pagePath});
    delegate->mainMenu().item(QStringLiteral("openPageMenuItem"))->trigger();
    // Comparing the pointer, and not just the count, shows that the document was kept and not
    // closed and loaded anew.
    EXPECT_EQ(delegate->documentController().documents(), QList<SKTDocument*>{first});
    EXPECT_EQ(documentWindows().size(), 1);
}

TEST_F(DocumentControllerTest, FileOpenOfADamagedFileShowsTheLoadersAlertAndOpensNoWindow)
{
    launchApplication(*delegate, {});
    // The launch opens no page, so any document, window or recent entry found below would come
    // from the failed opening.
    panels.choose({damagedPage()});
    delegate->mainMenu().item(QStringLiteral("openPageMenuItem"))->trigger();

    // The product's pages and forms kept as documents of their own.
    EXPECT_EQ(panels.lastAllowedTypes(), (QStringList{QStringLiteral("velkpage"), QStringLiteral("quarnel")}));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Not able to open"));
    // The file's name and the reason follow the sentence, in the reader's words.
    EXPECT_TRUE(alerts.records().first().informative.startsWith(
        QStringLiteral("This file can not be opened. \"%1\": ").arg(QFileInfo(damagedPage()).fileName())))
        << alerts.records().first().informative.toStdString();
    // A failed opening leaves no trace: no document, no window and no entry in the recent list.
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
    EXPECT_TRUE(documentWindows().isEmpty());
    EXPECT_TRUE(RecentDocuments::paths().isEmpty());
}

TEST_F(DocumentControllerTest, ClosingAnEditedDocumentAsksAndCancelKeepsItOpen)
{
    launchApplication(*delegate, {pagePath});
    SKTDocument* document = delegate->documentController().documents().first();
    // The page itself is not changed; the mark alone is enough to make closing ask.
    document->setDocumentEdited(true);

    // The answer has to be ready before closeDocument(), which puts the question and returns only
    // after it is answered: false for "Cancel", true for "No".
    alerts.answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(delegate->documentController().closeDocument(document));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This file has changed")});
    EXPECT_EQ(documentWindows().size(), 1);

    alerts.answer(QStringLiteral("No"));
    EXPECT_TRUE(delegate->documentController().closeDocument(document));
    // The document may leave the list only after closeDocument() has returned, so events are
    // processed until it is gone.
    EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
    EXPECT_TRUE(documentWindows().isEmpty());
}

TEST_F(DocumentControllerTest, AnOpenDocumentWindowKeepsTheWelcomeWindowAwayOnReactivation)
{
    launchApplication(*delegate, {pagePath});
    delegate->welcomeWindow()->close();
    // A QPointer turns null if the window is deleted, so the comparison below never uses a
    // dangling pointer.
    QPointer<QWidget> closedWelcome = delegate->welcomeWindow();
    delegate->applicationDidBecomeActive();
    // The same pointer shows that no new welcome window was made, and its visibility that the old
    // one was not brought back.
    EXPECT_EQ(delegate->welcomeWindow(), closedWelcome.data());
    EXPECT_FALSE(closedWelcome->isVisible());
}

TEST_F(DocumentControllerTest, SaveAsWritesTheDocumentToTheChosenFile)
{
    // A page on its own, as a template's copy opens: a website's page lists its pages and hides the item.
    launchApplication(*delegate, {});
    delegate->documentController().openDocumentWithContentsOfURL(pagePath);
    QWidget* window = documentWindows().first();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    const QString copy = pathInHome(QStringLiteral("documents/copy.velkpage"));
    panels.choose({copy});
    // Run after the window became active; the item's enabled and visible states are read right
    // afterwards.
    delegate->validateAllMenuItems();
    QAction* saveAs = delegate->mainMenu().item(QStringLiteral("saveAsMenuItem"));
    ASSERT_TRUE(saveAs->isEnabled());
    EXPECT_TRUE(saveAs->isVisible());
    saveAs->trigger();

    EXPECT_TRUE(QFileInfo(copy).isFile());
    // The newest entry stands first, so the copy comes ahead of the page opened before it.
    EXPECT_EQ(RecentDocuments::paths().first(), QFileInfo(copy).absoluteFilePath());
    SKTDocument* document = delegate->documentController().documents().first();
    // After saving, the open document belongs to the copy and no longer to the file it was read
    // from.
    EXPECT_EQ(document->fileLocation(), QFileInfo(copy).absoluteFilePath());
    // The copy reads back as the page.
    SKTDocument copyRead;
    // The location must be set before refreshDocument(), which reads the file found there. This
    // document has no window and shares nothing with the open one, so its single graphic can only
    // come from the file.
    copyRead.setFileLocation(copy);
    ASSERT_TRUE(copyRead.refreshDocument());
    EXPECT_EQ(copyRead.graphics().size(), 1);
}

namespace {

// Drops the drag data on the canvas at the widget point, as the platform delivers a drop.
bool dropOn(SKTGraphicView& canvas, const QMimeData& data, const QPoint& at)
{
    // Both events start out ignored, so acceptance can only come from the canvas. sendEvent()
    // delivers at once, and the answer can be read on the next line. As on a real platform, a
    // canvas that refuses the enter event is sent no drop. The data is only pointed to and must
    // outlive both events.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &drop);
    return drop.isAccepted();
}

} // namespace

TEST_F(DocumentControllerTest, AnItemDraggedFromTheLibraryOntoTheCanvasBecomesItsObjectAndUndoTakesItBack)
{
    DataCentre::mutableProfile().dragInspector = true;
    launchApplication(*delegate, {pagePath});
    SKTWindowController* window = documentWindows().first();
    openInspector(*window);
    SKTGraphicView* canvas = window->graphicView();
    auto* library = window->findChild<ObjectLibraryView*>();
    DragIconView* textBoxItem = nullptr;
    // The item is found by its drag code, so its place in the library does not matter.
    for (DragIconView* item : library->objectCatalogue()) {
        if (item->dragAndDropCodeName() == QLatin1String("velk_textbox"))
            textBoxItem = item;
    }
    ASSERT_NE(textBoxItem, nullptr);

    // The caller owns the new data; it is held here until the drop is over.
    const std::unique_ptr<QMimeData> data(newDragCodeMimeData(textBoxItem->dragAndDropCodeName()));
    // The point is given in page coordinates and mapped to the widget, so the result does not
    // depend on scrolling or zoom. The dropped object must then start at the same 120, 300.
    const QPoint at = canvas->canvasTransform().map(QPointF(120, 300)).toPoint();
    ASSERT_TRUE(dropOn(*canvas, *data, at));
    // The page's own text and the dropped box make two; the new object is the first in the list.
    ASSERT_EQ(canvas->graphics().size(), 2);
    const std::shared_ptr<SKTGraphic> dropped = canvas->graphics().first();
    EXPECT_EQ(dropped->className(), QStringLiteral("SKTText"));
    EXPECT_EQ(dropped->textString(), QStringLiteral("New text box"));
    EXPECT_EQ(dropped->bounds(), QRectF(120, 300, 300, 150));

    // Edit > Undo reaches the window along the responder chain.
    QAction* undo = nullptr;
    // Looked up by action name, which does not change with the wording of the item.
    for (QAction* item : delegate->mainMenu().menu(QStringLiteral("editMenu"))->actions()) {
        if (MainMenu::actionName(item) == QLatin1String("undo"))
            undo = item;
    }
    ASSERT_NE(undo, nullptr);
    // Validated again after the drop, because only now is there something to undo.
    delegate->validateAllMenuItems();
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(canvas->graphics().size(), 1);

    // Anything that is no library item is refused.
    QMimeData other;
    // The text is the code of a real library item, but as plain text it lacks the form
    // newDragCodeMimeData() gives it, so the canvas must refuse it.
    other.setText(QStringLiteral("velk_textbox"));
    EXPECT_FALSE(dropOn(*canvas, other, at));
    EXPECT_EQ(canvas->graphics().size(), 1);
}

TEST_F(DocumentControllerTest, AShortcutActsOnASelectionMadeWithoutMovingTheFocus)
{
    launchApplication(*delegate, {pagePath});
    SKTWindowController* window = documentWindows().first();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    SKTGraphicView* canvas = window->graphicView();
    // The canvas gets the focus before anything is selected, and the events are processed, so the
    // later selection comes without a change of focus.
    canvas->setFocus();
    QApplication::processEvents();
    QAction* duplicate = nullptr;
    for (QAction* item : delegate->mainMenu().menu(QStringLiteral("editMenu"))->actions()) {
        if (MainMenu::actionName(item) == QLatin1String("duplicate"))
            duplicate = item;
    }
    ASSERT_NE(duplicate, nullptr);
    // Hidden or disabled is enough here: either way the item cannot be used while nothing is
    // selected.
    ASSERT_FALSE(duplicate->isEnabled() && duplicate->isVisible()) << "nothing selected yet";

    canvas->selectAll();
    // The menus are deliberately not validated by hand after selectAll(). If the item kept its
    // earlier state, the shortcut would do nothing and the count would stay at 1.
    QTest::keyClick(canvas, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(canvas->graphics().size(), 2);
}

TEST_F(DocumentControllerTest, TheCanvasSizeItemOpensTheWindowsSheet)
{
    launchApplication(*delegate, {pagePath});
    SKTWindowController* window = documentWindows().first();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAction* canvasSize = delegate->mainMenu().item(QStringLiteral("canvasSizeMenuItem"));
    delegate->validateAllMenuItems();
    ASSERT_TRUE(canvasSize->isEnabled());
    canvasSize->trigger();
    ASSERT_NE(window->adjustCanvasSizeWindowController(), nullptr);
    EXPECT_TRUE(window->adjustCanvasSizeWindowController()->isVisible());
    // The sheet is taken down again so that the window is not torn down with it still open.
    window->cancelAdjustCanvasWindowControllerSheet();
}

TEST_F(DocumentControllerTest, ThePagePreferencesItemOpensThePageSettingsWindow)
{
    launchApplication(*delegate, {pagePath});
    SKTWindowController* window = documentWindows().first();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAction* item = delegate->mainMenu().item(QStringLiteral("pagePreferencesMenuItem"));
    ASSERT_NE(item, nullptr);
    // Confirms that the item is tied to the right action before it is triggered.
    EXPECT_EQ(MainMenu::actionName(item), QStringLiteral("showPagePreferences"));
    delegate->validateAllMenuItems();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    // The document hands out the panel under a type that is not a QWidget, so a run-time cast is
    // needed; it gives null if the object is no widget.
    auto* settings = dynamic_cast<QWidget*>(window->document()->pageSettingsWindowController());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Page Preferences"));
    // Not modal: the page can still be edited while its settings are open.
    EXPECT_EQ(settings->windowModality(), Qt::NonModal);
    window->document()->hidePagePreferencesPanel();
}

TEST_F(DocumentControllerTest, TheSourceCodeItemShowsTheCodeOfTheActiveDocument)
{
    launchApplication(*delegate, {pagePath});
    QWidget* window = documentWindows().first();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    delegate->validateAllMenuItems();
    QAction* source = delegate->mainMenu().item(QStringLiteral("sourcecodeMenuItem"));
    ASSERT_TRUE(source->isEnabled());
    source->trigger();

    SourceCodeWindowController* viewer = nullptr;
    // Keeps the first source window found; the cast gives null for the document window and others,
    // and the search goes on.
    for (QWidget* shown : visibleWindows())
        viewer = viewer ? viewer : qobject_cast<SourceCodeWindowController*>(shown);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Source Code"));
    // The text was put on the page in SetUp(), so finding it shows that the code belongs to this
    // document and is not an empty frame.
    EXPECT_TRUE(viewer->code().contains(QStringLiteral("Hello from the page")));
}

TEST_F(DocumentControllerTest, AWorkingCopyNeverEntersTheRecentDocumentsAndItsSavedCopyDoes)
{
    launchApplication(*delegate, {});
    // The starter page is copied into the working folder and opened from there, untitled.
    delegate->directlyLaunchSingleDocBlank();
    ASSERT_EQ(documentWindows().size(), 1);
    EXPECT_TRUE(RecentDocuments::paths().isEmpty());

    QWidget* window = documentWindows().first();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString note = pathInHome(QStringLiteral("documents/note1.velkpage"));
    panels.choose({note});
    // Called directly and not through the menu; the panel answers with the path chosen above.
    delegate->documentController().saveDocumentAs();
    ASSERT_TRUE(QFileInfo(note).isFile());
    // The whole list is compared, so the saved copy must be its only entry and the working copy
    // may not have slipped in with it.
    EXPECT_EQ(RecentDocuments::paths(), QStringList{QFileInfo(note).absoluteFilePath()});
}

TEST_F(DocumentControllerTest, ARecentDocumentIsListedByItsNameAsTyped)
{
    const QString named = savedPage(QStringLiteral("Fish & <b>Chips"), QStringLiteral("Menu"));
    // No launch is needed: the entry is noted by hand, and the menu is filled straight from the
    // recent list.
    RecentDocuments::noteDocument(named);
    QMenu recent;
    delegate->documentController().fillRecentDocumentsMenu(&recent);
    QStringList shown;
    for (const QAction* item : recent.actions()) {
        // What the menu shows: "&&" is one "&", a single "&" marks the shortcut and is not shown.
        QString text = item->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\u0001")).remove(u'&').replace(u'\u0001', u'&');
        shown << text;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Fish & <b>Chips.velkpage"))) << shown.join(u'|').toStdString();
}

TEST_F(DocumentControllerTest, ARecentDocumentThatIsGoneIsReportedMissingAndLeavesTheList)
{
    const QString moved = savedPage(QStringLiteral("moved"), QStringLiteral("Soon elsewhere"));
    RecentDocuments::noteDocument(moved);
    launchApplication(*delegate, {pagePath});
    // Removed only after the launch, so the entry was in the list while its file still existed.
    ASSERT_TRUE(QFile::remove(moved));

    QMenu* recent = delegate->mainMenu().menu(QString::fromLatin1(MenuLayout::kRecentDocumentsMenu));
    // The menu is never opened on screen, so the signal that comes before showing is sent by hand
    // to have it filled.
    Q_EMIT recent->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* item : recent->actions()) {
        if (item->text() == QLatin1String("moved.velkpage"))
            entry = item;
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();

    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Not able to open")});
    // The alert names the full path, since the name alone would not tell where the file used to
    // be.
    EXPECT_TRUE(alerts.records().first().informative.contains(QFileInfo(moved).absoluteFilePath()));
    EXPECT_TRUE(alerts.records().first().informative.contains(QStringLiteral("no longer")));
    // Choosing the missing file drops its entry and leaves that of the open page alone.
    EXPECT_EQ(RecentDocuments::paths(), QStringList{QFileInfo(pagePath).absoluteFilePath()});
    EXPECT_EQ(delegate->documentController().documents().size(), 1);
}
