/*
 * Launches a product's app delegate inside the test process, then works its category window, grid
 * panel and FTP sheet through menu items and widget clicks. Results are read back from the three
 * places the settings reach: the shared product profile, the user defaults and the grid of a
 * document window. A test that needs a second session destroys the delegate and launches again, so
 * only what was stored can carry over. The profile and the defaults are shared state, which makes
 * the order of launch, save, reset and relaunch matter.
 */
#include "AppTestSupport.h"

#include "app/settings/CustomizeCategoriesWindowController.h"
#include "app/settings/GridPanel.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGrid.h"
#include "platform/UserDefaults.h"
#include "profile/ShapeSelectionView.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "window/SKTWindowController.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The delegate's text-category window and grid panel, reached from the menus.

namespace {

class AppSettingsWindowsTest : public AppTest {
protected:
    // Sets the product name in the bundle before the delegate is made, so that the launch runs as
    // that product. When called a second time, reset `delegate` first: the assignment builds the
    // new delegate before it destroys the old one, and the two would briefly exist together.
    void launch(const QString& product)
    {
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        delegate->applicationWillFinishLaunching();
    }
    // The delegate goes first, while the profile and the display name it was launched with are
    // still in place; the base class then resets both.
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }
    // Searches by action name rather than by title, and only the direct entries of each menu, not
    // their submenus. Gives null when nothing matches, so callers check before triggering.
    QAction* item(const QString& action) const
    {
        for (QMenu* menu : delegate->mainMenu().menus()) {
            for (QAction* candidate : menu->actions()) {
                if (MainMenu::actionName(candidate) == action)
                    return candidate;
            }
        }
        return nullptr;
    }
    // Goes through the menu item, so the window exists only once the trigger has run. The
    // expectation does not stop the test: a missing item would be dereferenced on the next line.
    CustomizeCategoriesWindowController& openCategories()
    {
        QAction* customize = delegate->mainMenu().item(QStringLiteral("customizeCategoriesMenuItem"));
        EXPECT_TRUE(customize && customize->isVisible());
        customize->trigger();
        return *delegate->customizeCategoriesWindowController();
    }
    static QStringList presetNames()
    {
        QStringList names;
        for (const auto& preset : DataCentre::profile().defaultTextViewPresets)
            names << preset->textString();
        return names;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
};

TEST_F(AppSettingsWindowsTest, SavingTheCategoriesUneditedStoresTheCurrentNames)
{
    launch(QStringLiteral("All My Wendrils"));
    // A copy, so the later comparison is with the names as they stood before the save.
    const QStringList names = DataCentre::profile().textCategoryNames;
    CustomizeCategoriesWindowController& window = openCategories();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Customize Category Title"));
    QTableWidget& table = *window.tableView();
    ASSERT_EQ(table.rowCount(), names.size());
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QStringLiteral("Category"));
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("Description"));
    EXPECT_EQ(table.columnWidth(0), 100);
    EXPECT_EQ(table.columnWidth(1), 250);
    EXPECT_EQ(table.rowHeight(0), 40);
    EXPECT_EQ(qobject_cast<QLabel*>(table.cellWidget(0, 0))->text(), QStringLiteral("Category 0"));
    // Each name shows in its own style's colours.
    const ShapeSelectionView& first = *DataCentre::profile().defaultTextViewPresets.first();
    const auto* field = qobject_cast<QLineEdit*>(table.cellWidget(0, 1));
    EXPECT_EQ(field->text(), names.first());
    EXPECT_EQ(field->palette().color(QPalette::Base), first.fillColor());

    window.saveButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("TextCategoryOverRide")));
    // Saving writes two keys, the flag that turns the override on and the list itself, even when
    // no name was edited.
    EXPECT_EQ(UserDefaults::standard().stringArrayForKey(QStringLiteral("CustomTextCategoryDescriptions")), names);
}

TEST_F(AppSettingsWindowsTest, SavedNamesNameTheStylesNowAndAfterTheNextLaunchAndAResetGoesBack)
{
    launch(QStringLiteral("Water Snibbet"));
    const QStringList atLaunch = DataCentre::profile().textCategoryNames;
    CustomizeCategoriesWindowController& window = openCategories();
    QLineEdit* first = window.categoryTextFieldMutableArray().first();
    first->setText(QStringLiteral("Headline"));
    window.saveButton()->click();
    // The presets take the new name at once, without a relaunch.
    EXPECT_EQ(presetNames().first(), QStringLiteral("Headline"));

    // The next launch of the product takes the saved names.
    delegate.reset();
    launch(QStringLiteral("Water Snibbet"));
    EXPECT_EQ(presetNames().first(), QStringLiteral("Headline"));
    EXPECT_EQ(DataCentre::profile().textCategoryNames.first(), QStringLiteral("Headline"));

    // A reset shows the names in force since this launch and stops them for the next.
    CustomizeCategoriesWindowController& again = openCategories();
    again.findChild<QPushButton*>(QStringLiteral("resetButton"))->click();
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("TextCategoryOverRide")));
    // "Headline" remains because this second launch started with it; the names from before the
    // override come back only at the third launch.
    EXPECT_EQ(again.categoryTextFieldMutableArray().first()->text(), QStringLiteral("Headline"));
    delegate.reset();
    launch(QStringLiteral("Water Snibbet"));
    EXPECT_EQ(DataCentre::profile().textCategoryNames, atLaunch);
}

TEST_F(AppSettingsWindowsTest, NamesAndStylesOfDifferentLengthShowTheRowsBothHave)
{
    launch(QStringLiteral("All My Wendrils"));
    // Changes only the names and leaves the presets alone, so the two lists differ in length; the
    // table and the saved list both stop at two.
    DataCentre::mutableProfile().textCategoryNames = QStringList{"One", "Two"};
    CustomizeCategoriesWindowController& window = openCategories();
    EXPECT_EQ(window.tableView()->rowCount(), 2);
    window.saveButton()->click();
    EXPECT_EQ(UserDefaults::standard().stringArrayForKey(QStringLiteral("CustomTextCategoryDescriptions")).size(), 2);
    window.findChild<QPushButton*>(QStringLiteral("resetButton"))->click();
}

TEST_F(AppSettingsWindowsTest, TheGridPanelSetsTheGridOfTheWindowInFrontOnly)
{
    launch(QStringLiteral("HTML Velk Pro"));
    SKTDocument back;
    SKTDocument front;
    SKTWindowController backWindow(back);
    SKTWindowController frontWindow(front);
    backWindow.show();
    frontWindow.show();
    frontWindow.activateWindow();
    // Activation arrives through the event loop, and the panel takes its grid from the active
    // window, so the menu item must not be triggered before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frontWindow));
    const double backSpacing = backWindow.grid()->spacing();

    QAction* gridItem = item(QStringLiteral("showOrHideGridInspector"));
    ASSERT_TRUE(gridItem);
    gridItem->trigger();
    GridPanel& panel = *delegate->gridPanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.grid(), frontWindow.grid());

    panel.alwaysShownCheckbox()->click();
    EXPECT_TRUE(panel.spacingField()->isEnabled());
    EXPECT_TRUE(panel.snapToGridCheckbox()->isEnabled());
    panel.spacingField()->setValue(20);
    panel.snapToGridCheckbox()->click();
    SKTGrid& grid = *frontWindow.grid();
    EXPECT_EQ(grid.spacing(), 20);
    EXPECT_TRUE(grid.isAlwaysShown());
    EXPECT_TRUE(panel.colorButton()->isEnabled());
    // Snapping goes to the nearest multiple of the spacing, not downwards: 29 / 20 = 1.45 gives
    // 20, and 51 / 20 = 2.55 gives 60.
    EXPECT_EQ(grid.constrainedPoint(QPointF(29, 51)), QPointF(20, 60));
    EXPECT_EQ(backWindow.grid()->spacing(), backSpacing);
    EXPECT_FALSE(backWindow.grid()->isAlwaysShown());

    // Turned off, the grid can no longer take a colour or a spacing.
    panel.alwaysShownCheckbox()->click();
    // Each click toggles, and both boxes were on; the controls are checked once both are off.
    panel.snapToGridCheckbox()->click();
    EXPECT_FALSE(panel.colorButton()->isEnabled());
    EXPECT_FALSE(panel.spacingField()->isEnabled());

    gridItem->trigger();
    EXPECT_FALSE(panel.isVisible());
}

// "FTP Settings..." opens the FTP settings sheet, kept by the delegate and shown again on the next choice.
TEST_F(AppSettingsWindowsTest, TheFTPSettingsItemOpensTheSheet)
{
    launch(QStringLiteral("HTML Velk Pro"));
    QAction* ftpItem = delegate->mainMenu().item(QStringLiteral("ftpSettingsMenuItem"));
    ASSERT_TRUE(ftpItem);
    EXPECT_EQ(MainMenu::actionName(ftpItem), QStringLiteral("showFTPSettings"));
    // Validation sets the enabled state, so it runs before that state is read.
    delegate->validateAllMenuItems();
    EXPECT_TRUE(ftpItem->isEnabled());
    ftpItem->trigger();
    PreferenceWindowController* sheet = delegate->ftpSettings().preferenceWindowController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    sheet->cancelButton()->click();
    EXPECT_FALSE(sheet->isVisible());
    ftpItem->trigger();
    // Cancel only hides the sheet. The same pointer shows that the second choice reuses it instead
    // of building another.
    EXPECT_EQ(delegate->ftpSettings().preferenceWindowController(), sheet);
    EXPECT_TRUE(sheet->isVisible());
}

} // namespace
