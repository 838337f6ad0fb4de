/*
 * Fits the main menu to product configurations 1 to 36 and checks which items show, what they are
 * titled and which actions they send. A configuration number becomes a display name in the bundle,
 * the profile is set up from there, and the menu is then built and fitted to that profile. Tests
 * read the outcome as the live menu or as a map of plain values keyed by outlet. The bundle and
 * the profile are shared by the whole process, so each fitting replaces what the one before left
 * there. Later tests put the menu through a strings table, a walk of its submenus and the
 * validation a window does.
 */
#include "AppTestSupport.h"

#include "app/menus/MenuLayout.h"
#include "app/menus/MenuMnemonics.h"
#include "app/menus/MenuSetup.h"
#include "app/menus/ProductMenuTable.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "window/SKTWindowController.h"
#include "window/menu/WindowMenuValidation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// The main menu fitted to each of the 36 product configurations.

namespace {

// A copy of what the tests compare about one item, which stays usable after its menu is gone. The
// defaulted comparison takes in all three members, so two whole maps differ as soon as a single
// title, action or visibility does.
struct ItemState {
    bool visible;
    QString title;
    QString action;
    bool operator==(const ItemState&) const = default;
};
using MenuState = QMap<QString, ItemState>;

// The main menu after the set-up for that product ran.
std::unique_ptr<MainMenu>
fittedMainMenu(int configuration, const QString& videoTutorialsURL = QStringLiteral("https://tutorials"))
{
    const QStringList& products = Configurations::productChain();
    // Configurations count from 1 and the list from 0, so configuration 1 takes products[0]. A
    // number past the end of the list gets a name of its own instead of an index out of range; the
    // number must be at least 1.
    const QString name =
        configuration <= products.size() ? products[configuration - 1] : QStringLiteral("Some Other App");
    // The set-ups below are not told the configuration number, so the name has to be in the bundle
    // before they run.
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), name);
    // Many tests fit product after product in one process; without the reset, settings of the
    // previous product could remain in the next one's profile.
    DataCentre::resetProfile();
    DataCentre::runAppSpecificSetups();
    ProductProfile& profile = DataCentre::mutableProfile();
    // Set after the product's set-up, which could otherwise replace it, and before the menu is
    // fitted, since the fitting hides the video item when the address is empty.
    profile.videoTutorialsURL = videoTutorialsURL;
    auto menu = std::make_unique<MainMenu>(name);
    MenuSetup::runAppSpecificMenuSetups(*menu, profile);
    return menu;
}

// Every item named by the set-up, after the set-up for that product ran.
MenuState fittedMenu(int configuration,
                     const QString& videoTutorialsURL = QStringLiteral("https://tutorials"))
{
    // The menu lives only until this function returns, so the loop copies texts and flags and
    // keeps no pointer to an item.
    const std::unique_ptr<MainMenu> menu = fittedMainMenu(configuration, videoTutorialsURL);
    MenuState state;
    for (auto it = menu->outlets().constBegin(); it != menu->outlets().constEnd(); ++it)
        state.insert(it.key(),
                     {it.value()->isVisible(), it.value()->text(), MainMenu::actionName(it.value())});
    return state;
}

// Walks the map in key order, so the names come out sorted; a test that compares the whole list
// has to sort its expected names too.
QStringList hiddenIn(const MenuState& state)
{
    QStringList hidden;
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        if (!it->visible)
            hidden << it.key();
    }
    return hidden;
}

// Fits all 36 products anew on each call and lists the numbers in rising order, which is the order
// expected lists must be written in. An outlet the map lacks reads as hidden, because value() then
// answers an ItemState whose flag is false, so the outlet's spelling matters.
QList<int> configurationsShowing(const QString& outlet)
{
    QList<int> showing;
    for (int configuration = 1; configuration <= 36; ++configuration) {
        if (fittedMenu(configuration).value(outlet).visible)
            showing << configuration;
    }
    return showing;
}

class ProductMenusTest : public AppTest {};

} // namespace

// Looks at the menu as constructed, with no product set-up run. Going from each item back to its
// outlet name must give the key it is stored under, which later tests rely on to name an item in
// their messages.
TEST_F(ProductMenusTest, TheMenuHoldsTheNinetyNineItemsOfTheSetUpEachFoundByItsOutlet)
{
    const MainMenu menu(QStringLiteral("HTML Velk Pro"));
    EXPECT_EQ(menu.outlets().size(), 99);
    for (auto it = menu.outlets().constBegin(); it != menu.outlets().constEnd(); ++it)
        EXPECT_EQ(MainMenu::outletName(it.value()), it.key());
    // An item that sends an action is found by the action's name.
    EXPECT_EQ(menu.item(QStringLiteral("saveMenuItem"))->objectName(), QStringLiteral("saveDocument"));
}

// The total is 60 + 1 + 1 = 62, and an empty tutorials address hides one more, 63. A change to the
// tables that hides or shows an item for configuration 11 has to change both numbers.
TEST_F(ProductMenusTest, FolderSizeOmbrelHidesSixtyTwoItemsAndRetitlesNew)
{
    const MenuState state = fittedMenu(11);
    const QStringList hidden = hiddenIn(state);
    // The sixty of the tables, Share..., whose window would have no button, and the page list's item, which
    // nothing answers.
    EXPECT_EQ(hidden.size(), 62);
    // The count would still hold if one item were hidden in place of another, so six are also
    // checked by name.
    for (const char* outlet : {"saveMenuItem", "saveAsMenuItem", "openMenuItem", "formatMenuItem",
                               "printPageMenuItem", "shareMenuItem"})
        EXPECT_TRUE(hidden.contains(QString::fromLatin1(outlet))) << outlet;
    EXPECT_EQ(state.value(QStringLiteral("addNewBlankGroupMenuItem")).title, QStringLiteral("New"));
    // Without tutorials the video item goes too.
    EXPECT_EQ(hiddenIn(fittedMenu(11, QString())).size(), 63);
}

// Compares every member of a group with the group's first, over visibility, title and action of
// each item. Share... is left out there and checked by itself below, because it can differ within
// a group: configuration 5 shows it and 6 does not.
TEST_F(ProductMenusTest, ProductsOfOneSharedCaseGetIdenticalMenus)
{
    const QList<QList<int>> sharedCases = {{9, 10, 11}, {5, 6}, {27, 28}};
    // Share... goes with the share window's buttons, which the second chart designer has none of.
    const auto withoutShare = [](MenuState state) {
        // The map came in by value, so removing the entry leaves the caller's map whole.
        state.remove(QStringLiteral("shareMenuItem"));
        return state;
    };
    for (const QList<int>& sharedCase : sharedCases) {
        const MenuState first = withoutShare(fittedMenu(sharedCase.first()));
        for (int configuration : sharedCase)
            EXPECT_EQ(withoutShare(fittedMenu(configuration)), first) << configuration;
    }
    EXPECT_TRUE(fittedMenu(5).value(QStringLiteral("shareMenuItem")).visible);
    EXPECT_FALSE(fittedMenu(6).value(QStringLiteral("shareMenuItem")).visible);
    // A counterexample: were the comparison blind to differences, or the fitting the same for all
    // products, this would fail.
    EXPECT_NE(fittedMenu(27), fittedMenu(29));
}

// Each row gives the complete list of configurations that show the item, so a product that gains
// it fails the test just as one that loses it does. An empty list means hidden in all 36.
TEST_F(ProductMenusTest, ItemsKeptByOneProductAreHiddenInEveryOther)
{
    const struct {
        const char* outlet;
        QList<int> showing;
    } cases[] = {
        {"exportAllToPDFMenuItem", {12, 36}},
        {"publishMailMenuItem", {12, 24, 36}},
        // Nothing answers these: no product offers them.
        {"importMultiplePagesMenuItem", {}},
        {"tazmirLabelMakerMenuItem", {}},
        {"rotateCanvasMenuItem", {}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(configurationsShowing(QString::fromLatin1(expected.outlet)), expected.showing)
            << expected.outlet;
}

// Checks both directions for every outlet: the thirteen listed items must be hidden and each of
// the others must show. A new item that these two products do not offer has to be added to the
// list.
TEST_F(ProductMenusTest, ProductsWithoutACaseKeepTheMenuAsBuiltButForTheProfileLabelSheetAndShareCommands)
{
    // Never fitted, so it holds the titles as built, against which the fitted ones are compared.
    const MainMenu plain(QStringLiteral("Water Snibbet"));
    // Their pages hold no profile and lie on no sheet of labels: the Profile menu's commands would have
    // nothing to write, the label sheet commands nothing to print; their share window would have no button.
    // Nothing in the application answers the page list, e-mail width, import, rotation and label maker items.
    QStringList unoffered = {QStringLiteral("addNewPatientMenuItem"),
                             QStringLiteral("displayListingPanelMenuItem"),
                             QStringLiteral("importMultiplePagesMenuItem"),
                             QStringLiteral("mailCanvasSizeMenuItem"),
                             QStringLiteral("rotateCanvasMenuItem"),
                             QStringLiteral("tazmirLabelMakerMenuItem"),
                             QStringLiteral("exportDifferentLabelMenuItem"),
                             QStringLiteral("exportSingleLabelMenuItem"),
                             QStringLiteral("exportSingleLabelRepeatMenuItem"),
                             QStringLiteral("printMenuItem"),
                             QStringLiteral("profileMenuItem"),
                             QStringLiteral("shareMenuItem"),
                             QStringLiteral("updateProfileMenuItem")};
    for (int configuration : {12, 36}) {
        const MenuState state = fittedMenu(configuration);
        for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
            EXPECT_EQ(it->visible, !unoffered.contains(it.key())) << it.key().toStdString();
            // As built but for the letters that open the menu bar's menus from the keyboard.
            EXPECT_EQ(MenuMnemonics::plainTitle(it->title), plain.item(it.key())->text())
                << it.key().toStdString();
        }
        // With no tutorials address the video item joins the thirteen. The list above is not in
        // alphabetical order while hiddenIn() answers in key order, hence the sort before the two
        // are compared.
        QStringList hidden = unoffered + QStringList{QStringLiteral("videoTutorialMenuItem")};
        hidden.sort();
        EXPECT_EQ(hiddenIn(fittedMenu(configuration, QString())), hidden);
    }
}

// Only products whose pages lie on a sheet of labels or cards offer the commands that compose one.
TEST_F(ProductMenusTest, LabelSheetCommandsAreOfferedWherePagesLieOnASheet)
{
    // printMenuItem has to stay first: it is offered by one product more than the other three,
    // which are taken together below with mid(1).
    const QStringList labelSheetItems = {
        QStringLiteral("printMenuItem"), QStringLiteral("exportSingleLabelMenuItem"),
        QStringLiteral("exportSingleLabelRepeatMenuItem"), QStringLiteral("exportDifferentLabelMenuItem")};
    QMap<QString, QList<int>> showing;
    for (const QString& outlet : labelSheetItems)
        showing.insert(outlet, configurationsShowing(outlet));
    // Configuration 16 can print its sheet but has none of the export commands. The parentheses
    // keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(showing.value(QStringLiteral("printMenuItem")), (QList<int>{14, 15, 16}));
    for (const QString& outlet : labelSheetItems.mid(1))
        EXPECT_EQ(showing.value(outlet), (QList<int>{14, 15})) << outlet.toStdString();
    // Print... prints a card's sheet where the pages are cards, and the page itself where they lie on none.
    const QString print = QStringLiteral("printPageMenuItem");
    // One item serves both kinds of page, so only its action tells them apart; its visibility
    // would not.
    EXPECT_EQ(fittedMenu(18).value(print).action, QStringLiteral("printCard"));
    EXPECT_EQ(fittedMenu(21).value(print).action, QStringLiteral("printPage"));
}

// The outlet names are fixed while title and action vary by product: in configuration 31
// addNewPatientMenuItem reads "Add New Student". Each row fits its product afresh, and titles are
// compared exactly, dots included.
TEST_F(ProductMenusTest, TitlesAndActionsFollowTheProduct)
{
    const struct {
        int configuration;
        const char* outlet;
        const char* title;
        const char* action;
    } cases[] = {
        {24, "openPageMenuItem", "Open...", "openDocument"},
        {1, "openGroupMenuItem", "Open Website", "openWebsite"},
        {16, "addInNewBlankPage", "New Blank Label", "directlyAddBlankPage"},
        {20, "addNewBlankGroupMenuItem", "New Design", "directlyLaunchSingleDocBlank"},
        {22, "printPageMenuItem", "Print...", "printManual"},
        {35, "printPageMenuItem", "Print...", "printSheetWithSameLabels"},
        {3, "sourcecodeMenuItem", "Source Code", "showMailSourceCode"},
        {31, "addNewPatientMenuItem", "Add New Student", "showAddNewHumanPatientWindow"},
        {30, "updateProfileMenuItem", "Update Profile", "showUpdatePatientProfileWindow"},
        {13, "publishAllPagesNoImagesMenuItem", "Quick Refresh All Forms (No Images)",
         "publishWebsiteNoImages"},
    };
    for (const auto& expected : cases) {
        const ItemState item = fittedMenu(expected.configuration).value(QString::fromLatin1(expected.outlet));
        EXPECT_EQ(item.title, QString::fromUtf8(expected.title)) << expected.configuration << expected.outlet;
        EXPECT_EQ(item.action, QString::fromLatin1(expected.action))
            << expected.configuration << expected.outlet;
    }
}

// Actions are plain names, so a misspelt one would still compile. Each is therefore compared with
// the expected name and then looked up among the window controller's methods.
TEST_F(ProductMenusTest, TheAddPageAndFormSettingsItemsReachTheDocumentWindow)
{
    const MenuState menu = fittedMenu(1);
    const struct {
        const char* outlet;
        const char* action;
    } cases[] = {
        {"addInNewBlankPage", "showAddNewPageWindow"},
        {"addInNewFromTemplate", "showAddNewFromTemplateWindow"},
        {"addInBaseTemplate", "showAddBaseTemplateWindow"},
        {"addInNewBlankForm", "showAddNewFormWindow"},
        {"addNewDirectlyFromTemplateMenuItem", "addNewDirectlyFromTemplate"},
        // The same name the window's menu validation answers for.
        {"formPreferencesMenuItem", "showFormPreferences"},
    };
    for (const auto& expected : cases) {
        const QString action = menu.value(QString::fromLatin1(expected.outlet)).action;
        EXPECT_EQ(action, QString::fromLatin1(expected.action)) << expected.outlet;
        // indexOfMethod() wants the full signature, such as "showAddNewPageWindow()", and answers
        // -1 when there is none. It finds only methods known to Qt's meta-object system, so a slot
        // turned into an ordinary member function would fail here.
        EXPECT_GE(SKTWindowController::staticMetaObject.indexOfMethod(action.toLatin1() + "()"), 0)
            << expected.outlet;
    }
}

// Takes configuration 36 as the reference and compares the other 35 with it. The same does not
// mean shown: displayListingPanelMenuItem is hidden in 36, so it must be hidden in all of them.
TEST_F(ProductMenusTest, SeventeenItemsAreTheSameInEveryProduct)
{
    const QStringList unchanged = {"addNewTextboxMenuItem",
                                   "displayListingPanelMenuItem",
                                   "editMenuItem",
                                   "feedbackMenuItem",
                                   "helpMenuItem",
                                   "insertNewAtCurrentViewMenuItem",
                                   "insertNewAtEndMenuItem",
                                   "personalizationFirstNameMenuItem",
                                   "personalizationLastNameMenuItem",
                                   "personalizationTitleMenuItem",
                                   "personalizationEmailMenuItem",
                                   "personalizationAddressMenuItem",
                                   "personalizationAddressStreetMenuItem",
                                   "personalizationAddressCityMenuItem",
                                   "personalizationAddressStateMenuItem",
                                   "personalizationAddressZipCodeMenuItem",
                                   "personalizationAddressCountryMenuItem"};
    ASSERT_EQ(unchanged.size(), 17);
    const MenuState plain = fittedMenu(36);
    for (int configuration = 1; configuration <= 35; ++configuration) {
        const MenuState state = fittedMenu(configuration);
        for (const QString& outlet : unchanged)
            EXPECT_EQ(state.value(outlet), plain.value(outlet)) << configuration << outlet.toStdString();
    }
}

// A name that matches no product gets 36, the number of the general case. A different letter case
// or one trailing space is enough for that, so "HTML Velk Pro" is 1 and "HTML Velk Pro " is 36.
TEST_F(ProductMenusTest, ConfigurationsAreNumberedByExactDisplayName)
{
    EXPECT_EQ(ProductMenuTable::configurationNumber(QStringLiteral("HTML Velk Pro")), 1);
    EXPECT_EQ(ProductMenuTable::configurationNumber(QStringLiteral("Blue Skellow Envelope Designer")), 35);
    EXPECT_EQ(ProductMenuTable::configurationNumber(QStringLiteral("html velk pro")), 36);
    EXPECT_EQ(ProductMenuTable::configurationNumber(QStringLiteral("HTML Velk Pro ")), 36);
}

TEST_F(ProductMenusTest, TheLocalisationPassLooksUpEveryTitleIncludingTheProductsOwn)
{
    // A bundle whose default strings table translates a menu title, an item title and a product title.
    const QString resources = Bundle::main().resourcesPath();
    QTemporaryDir bundle;
    ASSERT_TRUE(QFile::copy(QDir(resources).filePath(QStringLiteral("Info.json")),
                            bundle.filePath(QStringLiteral("Info.json"))));
    QDir(bundle.path()).mkdir(QStringLiteral("strings"));
    QFile table(bundle.filePath(QStringLiteral("strings/Localizable.json")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(
        R"({"File": "Fichier", "Select All": "Tout sélectionner", "Open Website": "Ouvrir le site"})");
    // Closing writes out what is still buffered, which must happen before the bundle reads the
    // table.
    table.close();
    // Has to come before the menu is set up, since titles are looked up during the set-up and not
    // when they are read.
    Bundle::main().load(bundle.path());

    runAs(QStringLiteral("HTML Velk Pro"));
    MainMenu menu(QStringLiteral("HTML Velk Pro"));
    MenuSetup::runAppSpecificMenuSetups(menu, DataCentre::mutableProfile());
    // The titles are already in the menu, so the usual resources can return before the checks; the
    // bundle must not be left pointing at a folder about to vanish.
    Bundle::main().load(resources);

    // Menu bar titles carry a keyboard letter after the set-up, so the mark is taken out before
    // comparing.
    EXPECT_EQ(MenuMnemonics::plainTitle(menu.menu(QStringLiteral("fileMenu"))->title()),
              QStringLiteral("Fichier"));
    EXPECT_EQ(menu.item(QStringLiteral("selectAllMenuItem"))->text(), QStringLiteral("Tout sélectionner"));
    // "Open Website" is the title the product gives this item, so finding it translated shows that
    // the lookup runs after the product's own titles are set.
    EXPECT_EQ(menu.item(QStringLiteral("openGroupMenuItem"))->text(), QStringLiteral("Ouvrir le site"));
    // Titles without an entry stay as set.
    EXPECT_EQ(menu.item(QStringLiteral("openPageMenuItem"))->text(), QStringLiteral("Open Single Page"));
    EXPECT_EQ(MenuMnemonics::plainTitle(menu.menu(QStringLiteral("publishMenu"))->title()),
              QStringLiteral("Publish"));
}

namespace {

// The items with a submenu the user can get to that show nothing inside; the recent documents are listed as
// their menu opens.
QStringList emptySubmenusShown(const MainMenu& menu, const QMenu* current)
{
    QStringList empty;
    for (const QAction* item : current->actions()) {
        const QMenu* submenu = item->menu();
        // Skipping an unreachable item also skips everything beneath it, so an empty submenu
        // inside a hidden one is not reported.
        if (!submenu || !menu.isReachable(item) ||
            submenu->objectName() == QLatin1String(MenuLayout::kRecentDocumentsMenu))
            continue;
        const QList<QAction*> inside = submenu->actions();
        // Separators do not count as content. A visible item that opens a further submenu does,
        // and that submenu is then judged by the recursive call below.
        if (std::none_of(inside.begin(), inside.end(),
                         [](const QAction* each) { return !each->isSeparator() && each->isVisible(); }))
            empty << submenu->objectName();
        empty << emptySubmenusShown(menu, submenu);
    }
    return empty;
}

} // namespace

// Needs the live menu, because the map of item states does not tell which item lies in which
// submenu. Comparing with an empty list makes a failure print the names of the submenus at fault.
TEST_F(ProductMenusTest, NoProductShowsASubmenuWithNothingInside)
{
    for (int configuration = 1; configuration <= 36; ++configuration) {
        const std::unique_ptr<MainMenu> menu = fittedMainMenu(configuration);
        EXPECT_EQ(emptySubmenusShown(*menu, menu->overAllTopMenu()), QStringList()) << configuration;
    }
    // The form designer's Export Source Files had neither of its two items.
    EXPECT_FALSE(fittedMenu(25).value(QStringLiteral("exportSourceFilesParentMenuItem")).visible);
    // The same item must show where it has something inside, or hiding it in every product would
    // pass.
    EXPECT_TRUE(fittedMenu(1).value(QStringLiteral("exportSourceFilesParentMenuItem")).visible);
}

// The rule runs one way: where either settings item is hidden, uploading must be hidden too, but a
// product showing both may still leave uploading out. Configurations 25 and 1 then pin down one
// case of each kind.
TEST_F(ProductMenusTest, UploadFilesIsOfferedOnlyWhereTheFtpSettingsItLeadsToAre)
{
    for (int configuration = 1; configuration <= 36; ++configuration) {
        const MenuState state = fittedMenu(configuration);
        if (!state.value(QStringLiteral("ftpSettingsMenuItem")).visible ||
            !state.value(QStringLiteral("settingsMenuItem")).visible) {
            EXPECT_FALSE(state.value(QStringLiteral("uploadDocumentMenuItem")).visible) << configuration;
        }
    }
    EXPECT_FALSE(fittedMenu(25).value(QStringLiteral("uploadDocumentMenuItem")).visible);
    EXPECT_TRUE(fittedMenu(1).value(QStringLiteral("uploadDocumentMenuItem")).visible);
}

// Configuration 29 is set against its neighbours 27, 28, 30 and 31, so hiding the three commands
// from all of them would fail as well.
TEST_F(ProductMenusTest, AViewerOffersNoCommandThatWritesAProfile)
{
    const MenuState viewer = fittedMenu(29);
    for (const char* outlet : {"addNewPatientMenuItem", "updateProfileMenuItem", "profileMenuItem"})
        EXPECT_FALSE(viewer.value(QString::fromLatin1(outlet)).visible) << outlet;
    // The products that save their profiles keep them.
    for (int configuration : {27, 28, 30, 31}) {
        const MenuState state = fittedMenu(configuration);
        for (const char* outlet : {"addNewPatientMenuItem", "updateProfileMenuItem", "profileMenuItem"})
            EXPECT_TRUE(state.value(QString::fromLatin1(outlet)).visible) << configuration << outlet;
    }
}

// A window validates the items it answers: those it hides while it lists no page show again once it lists
// pages, but an item the product does not offer stays hidden, in every product.
TEST_F(ProductMenusTest, AWindowShowsAgainOnlyTheItemsItHid)
{
    // The two windows differ in their page count: one keeps the defaults, the other lists two
    // pages.
    WindowMenuState empty;
    WindowMenuState listing;
    listing.pageTileCount = 2;
    for (int configuration = 1; configuration <= 36; ++configuration) {
        const std::unique_ptr<MainMenu> menu = fittedMainMenu(configuration);
        // Read only after the fitting, which is what puts this product's profile in place; both
        // windows must agree on it.
        listing.readOnly = empty.readOnly = DataCentre::profile().neverEdited;
        // A range loop over the map gives its values, the items, without their keys.
        for (QAction* item : menu->outlets()) {
            const QString action = MainMenu::actionName(item);
            // Validation goes by action name, so an item that sends none has nothing to be asked
            // about.
            if (action.isEmpty())
                continue;
            // Noted before validation, which changes the item's visibility; afterwards the
            // product's own choice could no longer be told from the window's.
            const bool offered = item->isVisible();
            // The empty window goes first so that it can hide items, and the listing one second so
            // that it has something to bring back.
            WindowMenuValidation::apply(WindowMenuValidation::validate(action, empty), *item);
            WindowMenuValidation::apply(WindowMenuValidation::validate(action, listing), *item);
            const bool shown = item->isVisible();
            const std::string where =
                std::to_string(configuration) + ' ' + MainMenu::outletName(item).toStdString();
            // An item the product leaves out must be hidden at the end whatever its action. Among
            // the offered ones only two actions are required to show again, and only when the
            // window may edit; the rest may rightly stay hidden for other reasons.
            if (!offered) {
                EXPECT_FALSE(shown) << where << " is not offered by the product";
            } else if ((action == u"showWebsitePreferences" || action == u"addIntoGroup") &&
                       !listing.readOnly) {
                EXPECT_TRUE(shown) << where << " shows again once pages are listed";
            }
        }
    }
}
