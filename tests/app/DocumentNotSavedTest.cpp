#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "platform/Alert.h"
#include "support/ScriptedAlerts.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

// The commands that need a saved page, chosen on a page never saved: "Document Not Saved" asks first, its
// Save opens the save panel, and once the page is saved the command goes ahead when chosen again.

namespace {

struct UnsavedCase {
    const char* product;
    const char* opening; // how the untitled page comes: "template" or the Help item's action
    QStringList menus;   // the menus opened on the way to the item
    const char* action;  // the item's action
    const char* goesOn; // once the page is saved, the first alert the command shows, or "panel" for its panel
};

void PrintTo(const UnsavedCase& unsaved, std::ostream* out)
{
    *out << unsaved.product << ", " << unsaved.action;
}

class DocumentNotSavedTest : public TemplateAppTest, public testing::WithParamInterface<UnsavedCase> {
protected:
    // The item of the last menu sending the action, the menus opened on the way as the user does; null when
    // the user cannot see or choose it.
    QAction* offeredItemSending(const QStringList& menus, const QString& action) const
    {
        const MainMenu& menu = delegate->mainMenu();
        for (const QString& name : menus)
            Q_EMIT menu.menu(name)->aboutToShow();
        for (QAction* item : menu.menu(menus.last())->actions()) {
            if (MainMenu::actionName(item) == action)
                return menu.isReachable(item) && item->isEnabled() ? item : nullptr;
        }
        return nullptr;
    }

    // Clicks the button of the alert box the user sees, once it shows.
    static void clickInAlertWhenShown(const QString& title)
    {
        QTimer::singleShot(0, [title] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == title)
                    button->click();
            }
        });
    }
};

} // namespace

TEST_P(DocumentNotSavedTest, SaveOpensTheSavePanelAndTheSavedPageGoesOn)
{
    const UnsavedCase& unsaved = GetParam();
    launchAs(QString::fromLatin1(unsaved.product));
    SKTWindowController* window = nullptr;
    if (QLatin1String(unsaved.opening) == QLatin1String("template")) {
        window = openNewPageFromChooser();
    } else {
        delegate->sendActionNamed(QString::fromLatin1(unsaved.opening));
        window = delegate->documentController().windowForDocument(
            delegate->documentController().documents().value(0));
    }
    ASSERT_NE(window, nullptr);
    SKTDocument* document = window->document();
    ASSERT_TRUE(document->fileLocation().isEmpty());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    delegate->validateAllMenuItems();
    QAction* item = offeredItemSending(unsaved.menus, QString::fromLatin1(unsaved.action));
    ASSERT_NE(item, nullptr);

    // The alert as the user meets it: a box whose Save is clicked.
    Alert::setResponder({});
    clickInAlertWhenShown(QStringLiteral("Save"));
    const QString saved =
        pathInHome(QStringLiteral("saved/Unsaved.") + DataCentre::profile().documentExtension);
    QDir().mkpath(QFileInfo(saved).path());
    panels.choose({saved});
    item->trigger();
    EXPECT_EQ(panels.requestCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return !document->fileLocation().isEmpty(); }, 20000)) << "nothing was saved";
    EXPECT_TRUE(QFileInfo(document->fileLocation()).isFile());

    // Chosen again, the command goes on; its next question is cancelled.
    const ScriptedAlerts afterwards;
    delegate->validateAllMenuItems();
    item = offeredItemSending(unsaved.menus, QString::fromLatin1(unsaved.action));
    ASSERT_NE(item, nullptr);
    panels.cancel();
    item->trigger();
    if (QLatin1String(unsaved.goesOn) == QLatin1String("panel")) {
        EXPECT_EQ(panels.requestCount(), 2);
        EXPECT_TRUE(afterwards.records().isEmpty()) << afterwards.messages().join(u'|').toStdString();
    } else {
        EXPECT_EQ(afterwards.messages(), QStringList{QString::fromLatin1(unsaved.goesOn)});
    }
}

// Every command that asks for a saved page first.
INSTANTIATE_TEST_SUITE_P(Commands, DocumentNotSavedTest,
                         testing::Values(UnsavedCase{"Brevold Responsive Email Designer",
                                                     "template",
                                                     {"publishMenuMail"},
                                                     "exportZip",
                                                     "panel"},
                                         UnsavedCase{"HTML Velk Pro",
                                                     "launchGettingStartedGuide",
                                                     {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
                                                     "exportFileTo",
                                                     "panel"},
                                         UnsavedCase{"HTML Velk Pro",
                                                     "launchGettingStartedGuide",
                                                     {"publishMenu"},
                                                     "publishSinglePageWithImages",
                                                     "Confirm Upload"}),
                         [](const testing::TestParamInfo<UnsavedCase>& info) {
                             return std::string(info.param.action);
                         });
