/*
 * Connects the application's parts and then runs start-up. Application-wide pieces are installed
 * first, then the callbacks through which windows and actions reach the delegate, and only after
 * that does launching begin and are the given documents opened. The callbacks keep references to
 * the delegate and its main menu, so both must outlive any later call of them.
 */
#include "app/launch/ApplicationLaunch.h"

#include "app/documents/DocumentController.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/menus/MainMenu.h"
#include "app/welcome/WelcomeWindowController.h"
#include "canvas/TextEditingView.h"
#include "document/facade/SKTDocument.h"
#include "inspector/panel/InspectorPanel.h"
#include "platform/ApplicationStyle.h"
#include "platform/KeyboardReturn.h"
#include "platform/KeysForNewWindow.h"
#include "platform/QuitKey.h"
#include "print/ProfilePopover.h"
#include "publish/PagePublishing.h"
#include "window/SKTWindowController.h"
#include "window/menu/ApplicationActions.h"

#include "window/sheets/FormSettingsWindowController.h"
#include "window/sheets/PageSettingsWindowController.h"
#include "window/source/SourceCodeWindowController.h"
#include <QMenuBar>

void launchApplication(SKTAppDelegate& delegate, const QStringList& documents)
{
    // Before the first window's menu bar.
    ApplicationStyle::install();
    KeyboardReturn::install();
    KeysForNewWindow::install();
    SourceCodeWindowController::install();
    PagePublishing::install();
    PageSettingsWindowController::install();
    FormSettingsWindowController::install();
    // A double click on a text box edits its text in place.
    TextEditingViewFactory::install();
    delegate.welcomeWindowKeeper().setMaker(
        [](SKTAppDelegate& owner) { return new WelcomeWindowController(owner); });
    SKTWindowController::installAsWindowMaker();
    SKTWindowController::setDocumentOpener([&delegate](const QString& path) {
        return delegate.documentController().openDocumentWithContentsOfURL(path);
    });
    ApplicationActions::setSender([&delegate](const QString& action) { delegate.sendActionNamed(action); });
    QuitKey::setQuitter([] { ApplicationActions::send(QStringLiteral("terminate")); });
    InspectorPanel::installInDocumentWindows();
    const MainMenu& menu = delegate.mainMenu();
    // Given to both the document window maker and FurtherWindows, so windows from either route get
    // the same menu bar and profile summary. Each gets its own copy, but the captured menu stays a
    // reference.
    const auto dress = [&menu](SKTWindowController& window) {
        menu.installInto(window.menuBar());
        // The profile summary answers the window's notifications from the first page the window shows.
        ProfilePopover::of(window);
    };
    delegate.documentController().setWindowMaker([dress, &delegate](SKTDocument& document) {
        // A page draws its text in the families its product names, the window's own in those it names.
        delegate.missingFonts().substituteMissingFonts();
        document.makeWindowControllers();
        // Asked for only after the controllers are made. If the controller is missing or of
        // another type, the cast gives null, nothing is dressed and the maker returns null.
        auto* window = dynamic_cast<SKTWindowController*>(document.windowController());
        if (window)
            dress(*window);
        return window;
    });
    FurtherWindows::setDresser(dress);
    FurtherWindows::setDocumentKeeper([&delegate](std::unique_ptr<SKTDocument> document) {
        delegate.documentController().keepDocument(std::move(document));
    });
    // The makers, openers and dressers above must be set by now, since the steps from here on may
    // need them.
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    for (const QString& path : documents)
        delegate.documentController().openNamedDocument(path);
}
