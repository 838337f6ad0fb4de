#include "app/menus/MenuSetup.h"

#include "app/launch/DefaultStrings.h"
#include "app/menus/MainMenu.h"
#include "app/menus/MenuLayout.h"
#include "app/menus/MenuMnemonics.h"
#include "app/menus/ProductMenuTable.h"
#include "app/websites/WebsiteLauncher.h"
#include "app/welcome/WelcomeProductTable.h"
#include "platform/Bundle.h"
#include "profile/ProductProfile.h"
#include "profile/print/PrintCanvas.h"
#include "publish/share/ShareWindowController.h"
#include "window/menu/WindowMenuValidation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace MenuSetup {

namespace {

struct MenuTitle {
    const char* menu;
    const char* key;
};

const MenuTitle kMenuTitles[] = {
    {"fileMenu", "File"},         {"publishMenu", "Publish"}, {"photoMenu", "Photos"},
    {"settingsMenu", "Settings"}, {"helpMenu", "Help"},       {"viewMenu", "View"},
    {"formatMenu", "Format"},     {"insertMenu", "Add New"},  {"printMenu", "Print"},
    {"windowsMenu", "Windows"},   {"editMenu", "Edit"},       {"exportPDFMenu", "Export"},
};

// An item and the item of the window it leads the user to: where the product offers no way to that window,
// the item would send the user looking for one.
struct NeededItem {
    const char* item;
    const char* needs;
};

const NeededItem kNeededItems[] = {
    // A failed upload asks the user to check the FTP settings.
    {"uploadDocumentMenuItem", "ftpSettingsMenuItem"},
};

// Items nothing in the application answers: they would stay greyed wherever the user looked. The page list
// shows wherever the product has one; a mail's width is its canvas size; no other product is launched from
// here; pages are imported one address at a time; a label sheet turns with the print sheet chosen for it.
const char* const kUnansweredItems[] = {"displayListingPanelMenuItem", "mailCanvasSizeMenuItem",
                                        "tazmirLabelMakerMenuItem", "importMultiplePagesMenuItem",
                                        "rotateCanvasMenuItem"};

// Items that write a new or changed profile into a page: a product whose pages hold no profile offers none
// of them.
const char* const kProfileWritingItems[] = {"addNewPatientMenuItem", "updateProfileMenuItem"};

// Items that compose labels on a sheet of labels or cards: the Print menu, whose every item does, and the
// label sheet exports. A product whose pages lie on no such sheet offers none of them: each would only say
// there is nothing to print.
const char* const kLabelSheetItems[] = {"printMenuItem", "exportSingleLabelMenuItem",
                                        "exportSingleLabelRepeatMenuItem", "exportDifferentLabelMenuItem"};

// The actions of the Print... item that print on such a sheet; a page on none prints as the page it is.
const char* const kSheetPrintActions[] = {"printCard", "printSheetWithSameLabels"};

// Hides every item whose submenu is left with nothing to show, deepest first; answers whether the menu
// still shows an item. The recent documents are listed only as their menu opens.
bool hideEmptySubmenus(QMenu* menu)
{
    bool showsItems = false;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        QMenu* submenu = item->menu();
        if (submenu && submenu->objectName() != QLatin1String(MenuLayout::kRecentDocumentsMenu) &&
            !hideEmptySubmenus(submenu))
            item->setVisible(false);
        else
            showsItems = true;
    }
    return showsItems;
}

// What the welcome window's first button does in the products that only read documents: Ctrl+O does that.
const char* const kOpeningActions[] = {"openDocument", "openSample"};

// Ctrl+N starts something new as the welcome window's New does, from every window with the menus: the item of
// File > New that sends the same shows the key; where none does, the key sends it alone.
void giveNewKeyTheWelcomeAction(MainMenu& menu, const QString& productName)
{
    const QString action = WelcomeProductTable::newAction(productName);
    for (const char* opening : kOpeningActions) {
        if (action == QLatin1String(opening))
            return;
    }
    for (QAction* item : menu.menu(QStringLiteral("newMenu"))->actions()) {
        if (!item->isSeparator() && !item->menu() && menu.isReachable(item) &&
            MainMenu::actionName(item) == action) {
            item->setShortcut(QKeySequence::New);
            return;
        }
    }
    menu.setKeyWithoutItem(QKeySequence::New, action);
}

void localizeItems(QMenu* menu, int levelsLeft)
{
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        item->setText(localizedDefaultString(item->text()));
        if (levelsLeft > 1 && item->menu())
            localizeItems(item->menu(), levelsLeft - 1);
    }
}

} // namespace

void runAppSpecificMenuSetups(MainMenu& menu, ProductProfile& profile)
{
    const Bundle& bundle = Bundle::main();
    profile.appVersion = bundle.infoValue(QStringLiteral("CFBundleVersion"));
    profile.productDisplayName = bundle.infoValue(QStringLiteral("CFBundleDisplayName"));
    profile.bundleIdentifier = bundle.infoValue(QStringLiteral("CFBundleIdentifier"));

    const int configuration = ProductMenuTable::configurationNumber(profile.productDisplayName);
    for (const QString& outlet : ProductMenuTable::hiddenItems(configuration))
        menu.item(outlet)->setVisible(false);
    for (const ProductMenuTable::Change& change : ProductMenuTable::changes(configuration)) {
        QAction* item = menu.item(change.outlet);
        if (change.kind == ProductMenuTable::Change::Title)
            item->setText(change.value);
        else
            MainMenu::setActionName(item, change.value);
    }
    // "New From Template" offers the ready-made websites only to products that can open their pages; every
    // other product starts from its own templates, as its welcome window does.
    QAction* newFromTemplate = menu.item(QStringLiteral("addNewTemplateGroupMenuItem"));
    if (MainMenu::actionName(newFromTemplate) == QLatin1String("showSiteLevelTemplate") &&
        !WebsiteLauncher::websiteLevelCollectionFitsProduct())
        MainMenu::setActionName(newFromTemplate, QStringLiteral("showTemplateWebsite"));
    // The code of the page as placed, beside the responsive code, only where the page has both.
    if (auto* staticSource = menu.menu(QStringLiteral("viewMenu"))
                                 ->findChild<QAction*>(QStringLiteral("showOrHideSourceCodeStatic")))
        staticSource->setVisible(profile.responsiveDesign &&
                                 menu.item(QStringLiteral("sourcecodeMenuItem"))->isVisible());
    if (profile.videoTutorialsURL.isEmpty())
        menu.item(QStringLiteral("videoTutorialMenuItem"))->setVisible(false);
    // A product that names no guide of its own has none to open.
    if (profile.userGuideFile.isEmpty())
        menu.menu(QStringLiteral("helpMenu"))
            ->findChild<QAction*>(QStringLiteral("launchUserGuide"))
            ->setVisible(false);
    // Beyond the tables only items the user could reach are hidden; the rest stay as the tables leave them.
    const auto hideShownItem = [&menu](const char* outlet) {
        QAction* item = menu.item(QString::fromLatin1(outlet));
        if (menu.isReachable(item))
            item->setVisible(false);
    };
    for (const char* outlet : kUnansweredItems)
        menu.item(QString::fromLatin1(outlet))->setVisible(false);
    if (profile.profileFieldKeys.isEmpty()) {
        for (const char* outlet : kProfileWritingItems)
            hideShownItem(outlet);
    }
    // A share window without a button would offer nothing to share.
    if (ShareWindowController::shareButtonNames(profile.productDisplayName).isEmpty())
        hideShownItem("shareMenuItem");
    if (!DataCentre::pagesLieOnASheet(profile)) {
        for (const char* outlet : kLabelSheetItems)
            hideShownItem(outlet);
        QAction* print = menu.item(QStringLiteral("printPageMenuItem"));
        for (const char* action : kSheetPrintActions) {
            if (MainMenu::actionName(print) == QLatin1String(action))
                MainMenu::setActionName(print, QStringLiteral("printPage"));
        }
    }
    // A product that only reads its documents offers no command that writes into their folder.
    if (profile.neverEdited) {
        for (const QMenu* holder : menu.menus()) {
            for (QAction* item : holder->actions()) {
                if (WindowMenuValidation::writesIntoFolder(MainMenu::actionName(item)) &&
                    menu.isReachable(item))
                    item->setVisible(false);
            }
        }
    }
    for (const NeededItem& needed : kNeededItems) {
        if (!menu.isReachable(menu.item(QString::fromLatin1(needed.needs))))
            hideShownItem(needed.item);
    }
    hideEmptySubmenus(menu.overAllTopMenu());
    giveNewKeyTheWelcomeAction(menu, profile.productDisplayName);
    prepareToLocalizeMenuItems(menu);
}

void prepareToLocalizeMenuItems(MainMenu& menu)
{
    // The titles are looked up as the user reads them; their letters are marked again afterwards.
    MenuMnemonics::clear(menu.overAllTopMenu()->actions());
    for (const MenuTitle& title : kMenuTitles)
        menu.menu(QString::fromLatin1(title.menu))
            ->setTitle(localizedDefaultString(QString::fromLatin1(title.key)));
    menu.item(QStringLiteral("publishMenuItem"))->setText(localizedDefaultString(QStringLiteral("Publish")));
    // The menu bar, its menus and their submenus.
    localizeItems(menu.overAllTopMenu(), 3);
    MenuMnemonics::assign(menu.overAllTopMenu()->actions());
}

} // namespace MenuSetup
