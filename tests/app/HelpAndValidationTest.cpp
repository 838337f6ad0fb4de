/*
 * Drives the application delegate through its menu items and checks what comes out: check marks,
 * enabled states, alerts, mail drafts and opened addresses. Each test starts from a fixture that
 * fixes the product's name, version and addresses before building a fresh delegate, so the
 * expected strings below follow from those values. Alerts and opened addresses are read back from
 * recorders shared with the base fixture, which is why an alert's answer has to be given before
 * the item that raises it is triggered. The last tests go past the delegate to the update menu's
 * highlight handling and to the toggling of a panel.
 */
#include "AppTestSupport.h"

#include "app/launch/HelpMail.h"
#include "app/launch/WindowConvenience.h"
#include "app/menus/AdHocMenuDelegate.h"
#include "app/menus/AdHocViewController.h"
#include "app/menus/ResponderChain.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrlQuery>

// The delegate's menu validation, help and information actions, and the update menu.

namespace {

class HelpAndValidationTest : public AppTest {
protected:
    // The profile is overwritten after the product is chosen and before the delegate is built, so
    // anything the delegate reads while being constructed is already the fixed text the tests
    // compare with.
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("HTML Velk Pro");
        profile.appVersion = QStringLiteral("1.0");
        profile.supportEmail = QStringLiteral("support@velk.app");
        profile.productWebsiteURL = QStringLiteral("https://www.velk.app/html-velk-pro");
        delegate = std::make_unique<SKTAppDelegate>();
    }
    // The delegate goes first, while what the base fixture set up for it still stands.
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    // The outlet name must be that of an item in the main menu, as the tests dereference the
    // result directly.
    QAction* item(const char* outlet) const { return delegate->mainMenu().item(QString::fromLatin1(outlet)); }

    std::unique_ptr<SKTAppDelegate> delegate;
};

} // namespace

TEST_F(HelpAndValidationTest, WithNothingStoredNewObjectsGoAtTheCurrentView)
{
    // The menu validates its items as it opens.
    QMenu* menu = delegate->mainMenu().menu(QStringLiteral("placementMenu"));
    // The signal is emitted by hand in place of opening the menu. The marks are brought up to date
    // then, so it is sent again after the choice changes and before they are read.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(item("insertNewAtCurrentViewMenuItem")->isChecked());
    EXPECT_FALSE(item("insertNewAtEndMenuItem")->isChecked());
    EXPECT_TRUE(item("insertNewAtEndMenuItem")->isEnabled());

    item("insertNewAtEndMenuItem")->trigger();
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("InsertNewAtEndFlag")));
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(item("insertNewAtCurrentViewMenuItem")->isChecked());
    EXPECT_TRUE(item("insertNewAtEndMenuItem")->isChecked());

    item("insertNewAtCurrentViewMenuItem")->trigger();
    // Only the stored flag is looked at here; the marks would need another opening of the menu.
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("InsertNewAtEndFlag")));
}

TEST_F(HelpAndValidationTest, AnItemIsEnabledOnlyWhenSomethingAlongTheChainTakesItsAction)
{
    delegate->validateAllMenuItems();
    EXPECT_TRUE(item("helpMenuItem")->isEnabled());             // the delegate's
    EXPECT_TRUE(item("openPageMenuItem")->isEnabled());         // the document controller's
    EXPECT_FALSE(item("saveMenuItem")->isEnabled());            // no document window is active
    EXPECT_FALSE(item("publishThisPageMenuItem")->isEnabled()); // nothing open takes it
    EXPECT_EQ(ResponderChain::targetForAction(delegate->responderChain(), QStringLiteral("showHelpAlert")),
              delegate.get());
}

TEST_F(HelpAndValidationTest, TheHelpMailNamesProductAndVersion)
{
    const MailDraft draft = helpMailDraft(DataCentre::profile());
    EXPECT_EQ(draft.to, QStringList{QStringLiteral("support@velk.app")});
    EXPECT_EQ(draft.subject, QStringLiteral("Help with HTML Velk Pro 1.0"));
    EXPECT_EQ(draft.body,
              QStringLiteral("Hello!  I'm using HTML Velk Pro, version 1.0.  Please help me with the "
                             "following questions / feedback:"));
    // Blanks must be encoded as %20, and the closing & shows that the subject ends there and
    // another field follows.
    EXPECT_TRUE(MailComposer::mailtoAddress(draft)
                    .toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("subject=Help%20with%20HTML%20Velk%20Pro%201.0&")));

    // A version holding a character of the address's own is kept whole, not cut at it.
    ProductProfile other = DataCentre::profile();
    // This changes a copy, so the shared profile keeps version 1.0.
    other.appVersion = QStringLiteral("2.0&beta#1");
    const QUrl address = MailComposer::mailtoAddress(helpMailDraft(other));
    // Left raw, the & would end the subject and the # would start a fragment, and the subject
    // would read back as "Help with HTML Velk Pro 2.0".
    EXPECT_EQ(QUrlQuery(address).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Help with HTML Velk Pro 2.0&beta#1"));
}

TEST_F(HelpAndValidationTest, TheHelpAlertOpensTheWebsiteTheMailOrNothing)
{
    QList<MailDraft> drafts;
    MailComposer::setResponder([&drafts](const MailDraft& draft) {
        drafts << draft;
        return true;
    });
    // The responder holds a reference to the local list. The guard is declared after the list and
    // so runs before it is destroyed, also when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { MailComposer::setResponder({}); });
    // A null string means that nothing of that kind is expected, so "Cancel" expects neither an
    // address nor a mail.
    const struct {
        const char* answer;
        QString opened;
        QString mailedTo;
    } cases[] = {
        {"Support Website", QStringLiteral("https://www.velk.app/html-velk-pro"), QString()},
        {"Email", QString(), QStringLiteral("support@velk.app")},
        {"Cancel", QString(), QString()},
    };
    for (const auto& expected : cases) {
        // What the previous answer left is cleared, so the counts below belong to this pass alone.
        openedURLs.clear();
        drafts.clear();
        alerts.clear();
        alerts.answer(QString::fromLatin1(expected.answer));
        item("helpMenuItem")->trigger();
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("Need help with this App?"));
        EXPECT_EQ(
            alerts.records().first().informative,
            QStringLiteral("Have questions with a feature?  Have suggestions for this App? We would love to "
                           "hear from you!"));
        EXPECT_EQ(alerts.records().first().buttons,
                  (QStringList{QStringLiteral("Support Website"), QStringLiteral("Email"),
                               QStringLiteral("Cancel")}));
        EXPECT_EQ(openedURLs, expected.opened.isNull() ? QList<QUrl>{} : QList<QUrl>{QUrl(expected.opened)});
        // One draft for "Email" and none for the other two answers; the address and subject are
        // compared only when there is a draft.
        ASSERT_EQ(drafts.size(), expected.mailedTo.isNull() ? 0 : 1);
        if (!drafts.isEmpty()) {
            EXPECT_EQ(drafts.first().to, QStringList{expected.mailedTo});
            EXPECT_EQ(drafts.first().subject, QStringLiteral("Help with HTML Velk Pro 1.0"));
        }
    }
}

TEST_F(HelpAndValidationTest, TheMobileEditionAlertLeadsToTheProductWebsite)
{
    // This is the label of the button to press; the alert's message happens to be the same text.
    alerts.answer(QStringLiteral("iOS Edition"));
    item("iOSEditionMenuItem")->trigger();
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("iOS Edition")});
    EXPECT_EQ(openedURLs, QList<QUrl>{QUrl(QStringLiteral("https://www.velk.app/html-velk-pro"))});
}

TEST_F(HelpAndValidationTest, TheUserGuideOpensFromTheResourcesAndAMissingOneOpensNothing)
{
    QTemporaryDir bundle;
    // Kept before the bundle is pointed elsewhere, so that it can be loaded back afterwards.
    const QString resources = Bundle::main().resourcesPath();
    ASSERT_TRUE(QFile::copy(QDir(resources).filePath(QStringLiteral("Info.json")),
                            bundle.filePath(QStringLiteral("Info.json"))));
    QFile guide(bundle.filePath(QStringLiteral("Guide-Mac.PDF")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write("%PDF-1.4\n");
    guide.close();
    Bundle::main().load(bundle.path());

    DataCentre::mutableProfile().userGuideFile = QStringLiteral("Guide-Mac.PDF");
    delegate->launchUserGuide();
    DataCentre::mutableProfile().userGuideFile = QStringLiteral("Missing.PDF");
    delegate->launchUserGuide();
    // The real resources come back before the ASSERT below, which could otherwise return with the
    // bundle still pointing at a temporary folder that is about to be deleted.
    Bundle::main().load(resources);

    // Two launches were made, one with a guide that exists and one without, so a single address
    // shows that the missing guide opened nothing.
    ASSERT_EQ(openedURLs.size(), 1);
    EXPECT_EQ(openedURLs.first(), QUrl::fromLocalFile(bundle.filePath(QStringLiteral("Guide-Mac.PDF"))));
}

TEST_F(HelpAndValidationTest, HighlightingExactlyUpdatePostsUnbindEverything)
{
    const auto controller = AdHocViewController::initWithNibName(QStringLiteral("AdHoc"));
    ASSERT_TRUE(controller);
    QObject observer;
    QList<QObject*> senders;
    // The sender is recorded rather than a mere count, so the test also shows that the menu's
    // delegate is the one posting.
    NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("unbindEverything"),
        [&](const Notification& note) { senders << note.object; });
    QMenu* menu = controller->updateMenu();
    QAction* update = menu->actions().first();
    ASSERT_EQ(update->text(), QStringLiteral("Update"));
    update->hover(); // the menu highlights it
    EXPECT_EQ(senders, QList<QObject*>{controller->menuDelegate()});

    // Near misses of the title, and no item at all, are handed straight to the handler. The list
    // must stay at the one entry left by the hover above.
    QAction trailingBlank(QStringLiteral("Update "));
    QAction lowerCase(QStringLiteral("update"));
    controller->menuDelegate()->menuWillHighlightItem(menu, &trailingBlank);
    controller->menuDelegate()->menuWillHighlightItem(menu, &lowerCase);
    controller->menuDelegate()->menuWillHighlightItem(menu, nullptr);
    EXPECT_EQ(senders.size(), 1);

    EXPECT_FALSE(AdHocViewController::initWithNibName(QStringLiteral("AppStore")));
}

TEST_F(HelpAndValidationTest, ShowOrHideWindowTwiceReturnsAPanelToItsFirstState)
{
    QWidget panel;
    // Both starting states are tried on the same panel: starting hidden, the first call shows it
    // and the second hides it again.
    for (bool shownFirst : {false, true}) {
        panel.setVisible(shownFirst);
        WindowConvenience::showOrHideWindow(&panel);
        EXPECT_EQ(WindowConvenience::isWindowShown(&panel), !shownFirst);
        WindowConvenience::showOrHideWindow(&panel);
        EXPECT_EQ(WindowConvenience::isWindowShown(&panel), shownFirst);
    }
}
