/*
 * Works the outgoing-mail account sheet through its widgets and compares the fields shown, the
 * values in UserDefaults and what a local SMTP server received. The helpers find fields by object
 * name and type into them, and testWith takes a test e-mail from typing the account to the
 * finished signal. Typed values must reach UserDefaults through Save and Close alone, so many
 * tests ask isStored after using the sheet. Alert answers are queued before the click that raises
 * the alerts, in the order they are asked. StalledTestMailTest runs the same sheet in two products
 * against a server that stalls.
 */
#include "MailProductTestSupport.h"
#include "TemplateTestSupport.h"

#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "profile/LaunchInitialisation.h"
#include "profile/configurations/Configurations.h"
#include "profile/services/ProgressWindow.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/mail/MailProviderPresets.h"
#include "publish/mail/MailSettingWindowController.h"
#include "publish/mail/MailSettings.h"
#include "support/LocalServers.h"
#include "support/ProgressStops.h"
#include "support/SmtpTestServer.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

// The outgoing-mail account sheet from the Settings menu: its fields, presets and security, and the test
// e-mail with its alerts and error log.

namespace {

// Finds a line edit by its object name. The callers use the result at once, so the name must
// belong to a line edit of the sheet; for another name findChild gives null.
QLineEdit* field(MailSettingWindowController& sheet, const char* name)
{
    return sheet.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Replaces the text with key presses, so that the field reacts as it does to a user's typing. An
// empty text leaves the field cleared.
void type(MailSettingWindowController& sheet, const char* name, const QString& text)
{
    QLineEdit* edit = field(sheet, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Clicks a segment by its place among the control's buttons: 0 is STARTTLS, 1 is SSL and 2 is
// None, the same numbers that the stored connection types map to.
void chooseSegment(MailSettingWindowController& sheet, int segment)
{
    auto* control = sheet.findChild<SegmentedControl*>(QStringLiteral("connectionSegmentedControl"));
    QTest::mouseClick(control->findChildren<QAbstractButton*>().at(segment), Qt::LeftButton);
}

// The account of the test server typed into the sheet, with no security.
void typeAccount(MailSettingWindowController& sheet, quint16 port, const QString& password)
{
    type(sheet, "mailName", QStringLiteral("Velk Sender"));
    // The user name field is left alone, which is why the confirming alert shows nothing after
    // "Username:" in the test of a successful send.
    type(sheet, "mailAddress", SmtpTestServer::kUser);
    type(sheet, "mailServer", QStringLiteral("127.0.0.1"));
    type(sheet, "mailPassword", password);
    type(sheet, "mailServerPortNumber", QString::number(port));
    chooseSegment(sheet, 2);
}

// Triggers the Settings item and returns the sheet that the delegate's mail settings own. Opening
// again gives the same object, and tests that keep an earlier reference rely on that.
MailSettingWindowController& openSheetFromMenu(SKTAppDelegate& delegate)
{
    QAction* item = delegate.mainMenu().item(QStringLiteral("senderSMTPSettingsMenuItem"));
    EXPECT_TRUE(item);
    item->trigger();
    MailSettingWindowController* sheet = delegate.mailSettings().mailSettingsWindowController();
    EXPECT_TRUE(sheet && sheet->isVisible());
    return *sheet;
}

// Adds the steps that the tests share to the launched e-mail product: opening the sheet, choosing
// a preset, reading the stored account and sending a test e-mail.
class MailSettingsSheetTest : public MailProductTest {
protected:
    MailSettingWindowController& openSheet() { return openSheetFromMenu(*delegate); }

    // Goes through the buttons of the preset matrix and clicks the first whose title matches
    // exactly. Without a match the test is marked as failed but runs on.
    static void choosePreset(MailSettingWindowController& sheet, const QString& title)
    {
        for (QPushButton* cell :
             sheet.findChild<QWidget*>(QStringLiteral("autoConfigureMatrix"))->findChildren<QPushButton*>()) {
            if (MailSettingWindowController::cellTitle(cell) == title) {
                QTest::mouseClick(cell, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no preset " << title.toStdString();
    }
    static QString stored(const char* key)
    {
        return UserDefaults::standard().stringForKey(QString::fromLatin1(key));
    }
    // An invalid value means that nothing was stored under the key. The text from stored() would
    // not tell that clearly from an entry stored empty.
    static bool isStored(const char* key)
    {
        return UserDefaults::standard().objectForKey(QString::fromLatin1(key)).isValid();
    }

    // Fills the sheet for the test server and presses the test button.
    void testWith(MailSettingWindowController& sheet, quint16 port, const QString& password)
    {
        typeAccount(sheet, port, password);
        // Connected before the click, so that the finish falls into the wait below. The caller
        // must have queued its alert answers by now, because the confirming alert is asked during
        // the click.
        QSignalSpy finished(&delegate->mailSettings(), &MailSettings::testEmailFinished);
        QTest::mouseClick(sheet.testButton(), Qt::LeftButton);
        // The send runs on a worker: the sheet answers meanwhile, its test button waits.
        EXPECT_FALSE(sheet.testButton()->isEnabled());
        EXPECT_TRUE(finished.wait(20000));
        EXPECT_TRUE(sheet.testButton()->isEnabled());
    }

};

TEST_F(MailSettingsSheetTest, OpeningShowsTheStoredAccountAndStoresNothing)
{
    // Each pair holds the object name of a field and the key its value is stored under. Three of
    // the six differ: the field mailServer, for example, is stored as mailSMTPServer.
    const char* const keys[][2] = {
        {"mailName", "mailName"},         {"mailAddress", "mailAddress"},
        {"mailServer", "mailSMTPServer"}, {"mailUsername", "mailSMTPUsername"},
        {"mailPassword", "mailPassword"}, {"mailServerPortNumber", "mailPortnumber"}};
    // The port is a port, as saving asks.
    const auto storedValue = [](const char* key) {
        // Every key gets a value of its own, so a field filled from the wrong key shows. mailName
        // holds "stored mailName", for example, while the port holds 2525.
        return qstrcmp(key, "mailPortnumber") == 0
                   ? QStringLiteral("2525")
                   : QStringLiteral("stored %1").arg(QString::fromLatin1(key));
    };
    for (const auto& [outlet, key] : keys)
        UserDefaults::standard().setObject(storedValue(key), QString::fromLatin1(key));
    MailSettingWindowController& sheet = openSheet();
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    for (const auto& [outlet, key] : keys)
        EXPECT_EQ(field(sheet, outlet)->text(), storedValue(key)) << outlet;
    // No connection type is stored yet, so the sheet shows the first segment, and showing that
    // default must not store it.
    EXPECT_EQ(sheet.connectionSegmentedControl()->selectedSegment(), 0);
    EXPECT_FALSE(isStored("connectionType"));

    // Saving what was shown keeps the account as it was.
    QTest::mouseClick(sheet.saveAndCloseButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    for (const auto& [outlet, key] : keys)
        EXPECT_EQ(stored(key), storedValue(key));

    // The stored text must match in case: "SSL" gives segment 1, but "ssl" is not recognised and
    // gives segment 0, as a missing value does.
    const struct {
        const char* type;
        int segment;
    } segments[] = {{"SSL", 1}, {"None", 2}, {"STARTTLS", 0}, {"ssl", 0}};
    for (const auto& s : segments) {
        UserDefaults::standard().setObject(QString::fromLatin1(s.type), QStringLiteral("connectionType"));
        // The sheet is opened anew in each round, because it takes up the stored type when it
        // opens. Cancel then closes it without storing anything.
        EXPECT_EQ(openSheet().connectionSegmentedControl()->selectedSegment(), s.segment) << s.type;
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    }
}

TEST_F(MailSettingsSheetTest, EmptyPortSavesTwentyFive)
{
    MailSettingWindowController& sheet = openSheet();
    type(sheet, "mailAddress", QStringLiteral("me@example.org"));
    QTest::mouseClick(sheet.saveAndCloseButton(), Qt::LeftButton);
    // The default is written into the field as well as the store, so the sheet and the stored
    // account agree.
    EXPECT_EQ(sheet.mailServerPortNumber()->text(), QStringLiteral("25"));
    EXPECT_EQ(stored("mailPortnumber"), QStringLiteral("25"));
    EXPECT_EQ(stored("mailAddress"), QStringLiteral("me@example.org"));
}

TEST_F(MailSettingsSheetTest, PresetsFillServerPortAndUserName)
{
    MailSettingWindowController& sheet = openSheet();
    ASSERT_EQ(sheet.autoConfigureCells().size(), 15);
    // Hotmail and Yahoo end on segment 1, SSL. The other three end on segment 2, where each round
    // starts. The port alone does not tell which: 587 and 465 both occur with either result.
    const struct {
        const char* title;
        const char* port;
        int segment; // after starting from None
    } cases[] = {{"Hotmail", "587", 1},
                 {"Yahoo", "465", 1},
                 {"GMX", "465", 2},
                 {"AT&T", "465", 2},
                 {"Mail.com", "587", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        chooseSegment(sheet, 2);
        type(sheet, "mailAddress", QStringLiteral("me@example.org"));
        type(sheet, "mailUsername", QStringLiteral("other login"));
        choosePreset(sheet, QString::fromUtf8(c.title));
        // The host is read from the preset itself, so this checks that the field is filled from
        // it; the ports are written out in the table above.
        EXPECT_EQ(sheet.mailServer()->text(),
                  MailProviderPresets::presetTitled(QString::fromUtf8(c.title))->host);
        EXPECT_EQ(sheet.mailServerPortNumber()->text(), QString::fromLatin1(c.port));
        EXPECT_EQ(sheet.mailUsername()->text(), QStringLiteral("me@example.org"));
        EXPECT_EQ(sheet.connectionSegmentedControl()->selectedSegment(), c.segment);
    }
    // Nothing is stored before Save and Close.
    EXPECT_FALSE(isStored("connectionType"));
    EXPECT_FALSE(isStored("mailSMTPServer"));
    EXPECT_FALSE(isStored("mailPortnumber"));
    // An empty address gives an empty user name.
    type(sheet, "mailAddress", QString());
    choosePreset(sheet, QStringLiteral("Comcast"));
    EXPECT_TRUE(sheet.mailUsername()->text().isEmpty());
    // Titles are looked up with exact case: "Comcast" names a preset, "comcast" finds none and
    // gives null.
    EXPECT_EQ(MailProviderPresets::presetTitled(QStringLiteral("comcast")), nullptr);
}

TEST_F(MailSettingsSheetTest, TheSecurityChangeIsStoredWithSaveAndCloseOnly)
{
    MailSettingWindowController& sheet = openSheet();
    chooseSegment(sheet, 2);
    EXPECT_FALSE(isStored("connectionType"));
    type(sheet, "mailServer", QStringLiteral("smtp.example.org"));
    // Cancel must drop both changes, the segment clicked and the server typed.
    QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(isStored("connectionType"));
    EXPECT_FALSE(isStored("mailSMTPServer"));
    // The reference from the first opening stays good, so the buttons of `sheet` serve the later
    // openings too.
    chooseSegment(openSheet(), 1);
    EXPECT_FALSE(isStored("connectionType"));
    QTest::mouseClick(sheet.saveAndCloseButton(), Qt::LeftButton);
    EXPECT_EQ(stored("connectionType"), QStringLiteral("SSL"));
    chooseSegment(openSheet(), 2);
    // Escape acts as Cancel: the None chosen just before is dropped and the stored type stays SSL.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(stored("connectionType"), QStringLiteral("SSL"));
}

TEST_F(MailSettingsSheetTest, TestMailReachesTheTypedAddress)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening()) << server.output().toStdString();
    MailSettingWindowController& sheet = openSheet();
    // Two alerts follow but one answer is queued: only the first offers a choice that the test
    // depends on, while the second is a notice.
    alerts.answer(QStringLiteral("Proceed"));
    testWith(sheet, server.port(), SmtpTestServer::kPassword);
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Test Settings"));
    EXPECT_EQ(
        alerts.records()[0].informative,
        QStringLiteral("This App will send a test email to %1 using the mail settings entered here.\nSMTP "
                       "Server: 127.0.0.1\nUsername: ")
            .arg(SmtpTestServer::kUser));
    EXPECT_EQ(alerts.records()[0].buttons,
              (QStringList{QStringLiteral("Proceed"), QStringLiteral("Cancel")}));
    EXPECT_EQ(alerts.records()[1].message, QStringLiteral("Mail Sent"));
    EXPECT_EQ(alerts.records()[1].style, Alert::Informational);
    EXPECT_TRUE(alerts.records()[1].informative.startsWith(
        QStringLiteral("The test email has been sent to %1, you should receive it")
            .arg(SmtpTestServer::kUser)));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][u"headers"].toObject()[u"Subject"].toString(),
              QStringLiteral("Test email from ") + kProduct);
    // SMTP carries the envelope recipient apart from the To header, so a message can be right in
    // one and wrong in the other; both are checked.
    EXPECT_EQ(messages[0][u"rcpt_tos"].toArray().first().toString(), SmtpTestServer::kUser);
    EXPECT_EQ(messages[0][u"headers"].toObject()[u"To"].toString(), SmtpTestServer::kUser);
    // The test used the sheet's values and stored none of them.
    EXPECT_FALSE(isStored("mailAddress"));
    // On success the results are this one line. After a failure the same results hold the text
    // that the error log shows.
    EXPECT_EQ(delegate->mailSettings().sendMailResults(), QStringLiteral("HTML Email Sent!\n"));
}

TEST_F(MailSettingsSheetTest, FailedTestMailOffersTheErrorLog)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    MailSettingWindowController& sheet = openSheet();
    // The answers are used in order: the first confirms the send, the second opens the log from
    // the failure alert.
    alerts.answer(QStringLiteral("Proceed"));
    alerts.answer(QStringLiteral("View Error Log"));
    testWith(sheet, server.port(), QStringLiteral("wrong-password"));
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[1].message, QStringLiteral("Oops, we seem to have run into an error"));
    EXPECT_EQ(alerts.records()[1].informative,
              QStringLiteral("Please double check Sender Settings and check Error Log for more details."));
    EXPECT_EQ(alerts.records()[1].buttons,
              (QStringList{QStringLiteral("View Error Log"), QStringLiteral("Cancel")}));
    ConnectionLogWindowController* log = delegate->connectionLogController();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Error log"));
    const QString text = log->textView()->toPlainText();
    EXPECT_EQ(text, delegate->mailSettings().sendMailResults());
    // 535 is the SMTP reply to a failed login. The log must carry the server's reply but not the
    // password that was tried.
    EXPECT_TRUE(text.contains(QStringLiteral("535"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("wrong-password")));
    EXPECT_TRUE(server.messages(0).isEmpty());
}

TEST_F(MailSettingsSheetTest, TheConnectionLogAndTheErrorLogShowInOneWindow)
{
    // The account test of a server that is not there fails at once, and its log is shown.
    delegate->showFTPSettings();
    PreferenceWindowController* ftpSheet = delegate->ftpSettings().preferenceWindowController();
    ASSERT_TRUE(ftpSheet);
    ftpSheet->FTPServer()->setText(QStringLiteral("127.0.0.1"));
    ftpSheet->FTPUsername()->setText(QStringLiteral("me"));
    ftpSheet->FTPServerPortNumber()->setText(QString::number(LocalServers::freePort()));
    FTPConnectionTest& ftpTest = delegate->ftpSettings().connectionTest();
    alerts.answer(QStringLiteral("Yes"));
    alerts.answer(QStringLiteral("View Connection Log"));
    QTest::mouseClick(ftpSheet->testButton(), Qt::LeftButton);
    // The flag stays set while the account test runs, so its clearing marks the end. The log is
    // read only after that.
    ASSERT_TRUE(waitUntil([&ftpTest] { return !ftpTest.testFTPFlag(); }));
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[1].message, QStringLiteral("Upload Failed - Please Check Settings"));
    ConnectionLogWindowController* log = delegate->connectionLogController();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Connection log"));
    EXPECT_FALSE(ftpTest.connectionLog().isEmpty());
    // The kept log has the protocol's \r\n line ends, while the text view gives back \n. replace()
    // changes the string in place, so it works on a copy of the log.
    EXPECT_EQ(log->textView()->toPlainText(),
              QString(ftpTest.connectionLog()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The FTP sheet is closed before the mail sheet is opened from the menu.
    ftpSheet->done(QDialog::Accepted);

    // The failed test e-mail shows its error log in the same window.
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    MailSettingWindowController& sheet = openSheet();
    // Drops the two records of the FTP test, so that the count of 2 below is that of the e-mail
    // test alone.
    alerts.clear();
    alerts.answer(QStringLiteral("Proceed"));
    alerts.answer(QStringLiteral("View Error Log"));
    testWith(sheet, server.port(), QStringLiteral("wrong-password"));
    ASSERT_EQ(alerts.records().size(), 2);
    // The controller must be the one from the FTP test, with a new title and new text, and not a
    // second one.
    EXPECT_EQ(delegate->connectionLogController(), log);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Error log"));
    EXPECT_EQ(log->textView()->toPlainText(), delegate->mailSettings().sendMailResults());
    // No second log window of the account test is left open beside it.
    int shown = 0;
    // Goes through all top-level windows and not just the delegate's controller, so a log window
    // that the delegate no longer points to would be counted as well.
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<ConnectionLogWindowController*>(window) && window->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(MailSettingsSheetTest, CancelledTestSendsAndSavesNothing)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    MailSettingWindowController& sheet = openSheet();
    // testWith does not fit here: it expects the test button to be disabled after the click,
    // whereas after a cancelled test the button must be enabled at once.
    type(sheet, "mailAddress", SmtpTestServer::kUser);
    type(sheet, "mailServer", QStringLiteral("127.0.0.1"));
    type(sheet, "mailServerPortNumber", QString::number(server.port()));
    alerts.answer(QStringLiteral("Cancel"));
    QTest::mouseClick(sheet.testButton(), Qt::LeftButton);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Test Settings")});
    EXPECT_TRUE(sheet.testButton()->isEnabled());
    EXPECT_FALSE(isStored("mailAddress"));
    EXPECT_FALSE(isStored("mailPortnumber"));
    // Gives a send started in spite of Cancel 300 ms to reach the server. Logins are checked along
    // with messages, so a connection that got no further than signing in fails the test too.
    QTest::qWait(300);
    EXPECT_TRUE(server.messages(0).isEmpty());
    EXPECT_TRUE(server.logins().isEmpty());
}

// The test e-mail to a server that stalls at the end of the message, in the launched products that offer
// it: a progress window with Cancel says what goes on while the sheet answers; Cancel, Escape and the close
// box of the progress window, and Escape in the sheet, stop the test, and nothing is said of it after (no
// "Mail Sent", no error). Ctrl+Q in the progress window stops it too, says so, and then the program quits.
class StalledTestMailTest : public TemplateAppTest, public testing::WithParamInterface<const char*> {};

TEST_P(StalledTestMailTest, EveryWayOfStoppingItStopsItAndNothingIsToldAfter)
{
    SmtpTestServer::Options stalling;
    stalling.stallData = true;
    SmtpTestServer server(stalling);
    ASSERT_TRUE(server.listening());
    using Way =
        std::pair<const char*,
                  std::function<void(ProgressIndicatorWindowController&, MailSettingWindowController&)>>;
    // Each entry pairs a name for the failure trace with an action on the progress window or the
    // sheet. The way that quits must come last, because the program's windows are gone after it.
    std::vector<Way> ways;
    for (const ProgressStop& stop : kProgressStops)
        ways.emplace_back(stop.how, [&stop](auto& progress, auto&) { stop.stop(progress); });
    ways.emplace_back("Escape in the sheet", [](auto&, MailSettingWindowController& sheet) {
        QTest::keyClick(&sheet, Qt::Key_Escape);
    });
    ways.emplace_back(kQuitFromProgress.how, [](auto& progress, auto&) { kQuitFromProgress.stop(progress); });
    launchAs(QString::fromLatin1(GetParam()));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.first);
        // The last entry is known by its address, so the loop has to go over references; a copy
        // would never compare equal.
        const bool quit = &way == &ways.back();
        alerts.clear();
        MailSettingWindowController& sheet = openSheetFromMenu(*delegate);
        typeAccount(sheet, server.port(), SmtpTestServer::kPassword);
        alerts.answer(QStringLiteral("Proceed"));
        QSignalSpy finished(&delegate->mailSettings(), &MailSettings::testEmailFinished);
        // All rounds share one server and its count keeps growing, so the wait below is for more
        // than this round began with. If two messages have stalled so far, it ends at three.
        const qsizetype stalled = server.stalledMessages();
        QTest::mouseClick(sheet.testButton(), Qt::LeftButton);

        // Looked up right after the click, with no wait: the progress window must be up when the
        // click returns, while the send is still under way.
        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        ASSERT_TRUE(progress && progress->isVisible());
        EXPECT_TRUE(progress->cancelButton()->isVisible() && progress->cancelButton()->isEnabled());
        EXPECT_EQ(progress->progressStatusTextfield()->text(), QStringLiteral("Please wait: 0/1 completed"));
        EXPECT_EQ(progress->progressFileTextField()->text(),
                  QStringLiteral("Sending a test email to ") + SmtpTestServer::kUser);
        // The whole message reaches the server, which answers nothing; the sheet answers meanwhile.
        ASSERT_TRUE(waitUntil([&] { return server.stalledMessages() > stalled; }, 10000));
        // The keys go after the name typed earlier, so "Velk Sender" becomes "Velk Sender Jr".
        // That can happen only if the stalled send does not hold up the thread of the windows.
        QTest::keyClicks(field(sheet, "mailName"), QStringLiteral(" Jr"));
        EXPECT_EQ(field(sheet, "mailName")->text(), QStringLiteral("Velk Sender Jr"));
        // Key presses and shortcuts are meant for the active window, so the stop is not sent
        // before the progress window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
        way.second(*progress, sheet);
        if (quit) {
            // Quitting is the one way that must raise a second alert. The round ends here, since
            // no sheet is left to close or to open again.
            EXPECT_TRUE(runUntilTheProgramQuits());
            ASSERT_EQ(alerts.messages(),
                      QStringList({QStringLiteral("Test Settings"), QStringLiteral("Test Email Stopped")}));
            EXPECT_TRUE(alerts.records().last().informative.startsWith(QStringLiteral("Sending stopped")))
                << alerts.records().last().informative.toStdString();
            EXPECT_TRUE(visibleWindows().isEmpty()) << visibleWindows().size() << " windows still shown";
            break;
        }
        EXPECT_TRUE(finished.wait(5000));
        // The shared progress window may be deleted or merely hidden after a stop; either counts
        // as taken away.
        EXPECT_TRUE(DataCentre::sharedProgressWindow() == nullptr ||
                    !DataCentre::sharedProgressWindow()->isVisible());
        // The end was told as the finish came: nothing comes after the stop.
        QTest::qWait(100);
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Test Settings")});
        // Some ways of stopping can leave the sheet open. Cancel closes it without storing the
        // typed account, so the next round opens it afresh.
        if (sheet.isVisible())
            sheet.cancelButton()->click();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, StalledTestMailTest,
                         testing::Values("Plimsy Mails Pro 2", "Plimsy Mails Express"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows no spaces in a parameter's name, so they are
                             // taken out: "Plimsy Mails Pro 2" becomes PlimsyMailsPro2.
                             return QString::fromLatin1(info.param).remove(u' ').toStdString();
                         });

// Every product whose templates are bundled has the test page beside them.
TEST_F(MailSettingsSheetTest, EveryTemplateFolderHasTheTestPage)
{
    int checked = 0;
    for (const QString& product : Configurations::productChain()) {
        runAs(product);
        // The profile is kept between calls, so the previous product's is reset before
        // initializeData sets up the one for this product.
        DataCentre::resetProfile();
        DataCentre::initializeData();
        ASSERT_FALSE(DataCentre::profile().templateFolder.isEmpty()) << product.toStdString();
        const QDir folder(
            QDir(Bundle::main().resourcesPath()).filePath(DataCentre::profile().templateFolder));
        // A product whose template folder is not bundled is passed over and not counted.
        if (!folder.exists())
            continue;
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("test/testemail.html"))).isFile())
            << product.toStdString();
        ++checked;
    }
    // Skipped products raise no failure, so without this floor the test would pass even if no
    // folder had been found. The count is of products and not of folders, so a folder that two
    // products name counts twice.
    EXPECT_GT(checked, 30);
}

} // namespace
