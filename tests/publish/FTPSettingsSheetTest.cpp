/*
 * Drives the FTP settings sheet through its widgets, with typed keys and clicks, and compares the
 * outcome with UserDefaults and the saved account list. Typed values stay in the sheet until Save
 * and Close checks them, stores them as the current account and adds them to the list; Cancel
 * leaves the stored account as it was. A saved account can be chosen from the drawer, which stores
 * it and shows it in the fields. SetUp opens the sheet, so a test that stores values itself calls
 * showPreferencesPanel again to have them shown.
 */
#include "publish/ftp/FTPAccount.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/ftp/SavedMailingListViewController.h"

#include "platform/NotificationCenter.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "support/VelkTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace FTPAccount;

// Keeps one settings object and its sheet open over a main window, and offers helpers that find
// widgets by object name.
class FTPSettingsSheetTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        mainWindow.resize(800, 600);
        mainWindow.show();
        settings.showPreferencesPanel(&mainWindow);
        sheet = settings.preferenceWindowController();
        // Stops here if there is no sheet, as the helpers below use the pointer without checking
        // it.
        ASSERT_NE(sheet, nullptr);
    }

    // Finds a widget by both type and object name. If either does not match, a failure with the
    // name is recorded and null is returned, so the names used here must stay equal to those set
    // in the sheet.
    template <typename T> T* child(const char* name) const
    {
        T* found = sheet->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Types into the field as the user does, replacing what it shows.
    void type(const char* name, const QString& text) const
    {
        QLineEdit* edit = field(name);
        // The first key replaces the selection. An empty text presses no key, so it would leave
        // the old text in the field instead of clearing it.
        edit->selectAll();
        for (const QChar c : text) {
            // A letter beyond ASCII arrives as a key the keyboard layout names only by its text.
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void fillAccount(const QString& port = QStringLiteral("21")) const
    {
        type("FTPServer", QStringLiteral("/ftp.example.com/"));
        type("FTPUsername", QStringLiteral("me"));
        type("FTPPassword", QStringLiteral("secret"));
        type("FTPWebsiteBaseURL", QStringLiteral("example.com/"));
        type("FTPServerPortNumber", port);
        type("FTPRemotePath", QStringLiteral("//www//"));
    }
    // Gives a null string for a key that was not stored, which the tests use to tell "not stored"
    // from a stored value.
    static QString stored(const QString& key) { return UserDefaults::standard().stringForKey(key); }

    QWidget mainWindow;
    // The sheet shows no log here.
    FTPSettings settings{LogShower()};
    // Fetched once in SetUp and used again after the sheet was closed and reopened, so
    // showPreferencesPanel has to reuse the same window.
    PreferenceWindowController* sheet = nullptr;
};

TEST_F(FTPSettingsSheetTest, IsAWindowModalSheetOverTheMainWindow)
{
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), &mainWindow);
    // Window modality blocks just the main window under the sheet, not the other windows of the
    // application.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
}

TEST_F(FTPSettingsSheetTest, NothingIsStoredUntilSaveAndCloseThenAllEightKeys)
{
    fillAccount(QStringLiteral("2121"));
    // The segments' buttons are found in segment order, so index 2 is FTPS.
    sheet->FTPTypeSegmentedControl()->findChildren<QAbstractButton*>().at(2)->click();
    // The box starts checked because no mode is stored, so one click turns passive mode off and
    // "Active" is what gets saved.
    child<QCheckBox>("FTPPassiveModeCheckbox")->click();
    // The type and mode were changed by clicks and the rest by typing, and none of it may reach
    // UserDefaults before the save.
    for (const QString& key : keys())
        EXPECT_FALSE(UserDefaults::standard().objectForKey(key).isValid()) << key.toStdString();
    click("saveAndCloseButton");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(stored(kPassword), "secret");
    EXPECT_EQ(stored(kPortNumber), "2121");
    EXPECT_EQ(stored(kConnectionType), "FTPS");
    EXPECT_EQ(stored(kConnectionMode), "Active");
}

TEST_F(FTPSettingsSheetTest, SaveChecksTheValuesStoresThemAndSavesTheAccount)
{
    // Spaces around the number are accepted and dropped, unlike letters in it, which make the port
    // invalid.
    fillAccount(QStringLiteral(" 21 "));
    click("saveAndCloseButton");
    // A complete account is saved without a question.
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(stored(kServer), "ftp.example.com");
    EXPECT_EQ(stored(kRemotePath), "/www/");
    EXPECT_EQ(stored(kBaseURL), "http://example.com");
    EXPECT_EQ(stored(kPortNumber), "21");
    // The cleaned value goes back into the field as well, so the sheet shows what was stored.
    EXPECT_EQ(field("FTPServerPortNumber")->text(), "21");
    ASSERT_EQ(savedAccounts().size(), 1);
    const QVariantMap saved = savedAccounts().at(0).toMap();
    EXPECT_EQ(saved.value(kPassword).toString(), "secret");
    EXPECT_EQ(saved.value(kConnectionMode).toString(), "Passive");
    EXPECT_EQ(saved.value(kConnectionType).toString(), "FTP");
}

TEST_F(FTPSettingsSheetTest, FolderAndAddressKeepTheirNamesAsTyped)
{
    fillAccount();
    // Typed as the user types: one key at a time, letters beyond ASCII included.
    type("FTPRemotePath", QStringLiteral("/café site/"));
    // The outer space and the last slash go, a scheme is added, and the space inside the folder
    // name stays. Cleaning this field as a plain path would join the name to "cafésite".
    type("FTPWebsiteBaseURL", QStringLiteral(" example.test/café site/"));
    click("saveAndCloseButton");
    EXPECT_EQ(stored(kRemotePath), QStringLiteral("café site"));
    EXPECT_EQ(stored(kBaseURL), QStringLiteral("http://example.test/café site"));
    EXPECT_EQ(field("FTPRemotePath")->text(), QStringLiteral("café site"));
    EXPECT_EQ(stored(kServer), "ftp.example.com");
}

TEST_F(FTPSettingsSheetTest, APortThatIsNoPortIsRefusedAndTheSheetStaysOpen)
{
    // The three ports fail in different ways: no digits, digits mixed with letters, and a number
    // above 65535. For "2a1 b" the digits alone would make 21, so the typed text must be judged
    // before it is filtered.
    for (const char* port : {"abc", "2a1 b", "99999"}) {
        SCOPED_TRACE(port);
        fillAccount(QString::fromLatin1(port));
        alerts.clear();
        click("saveAndCloseButton");
        ASSERT_EQ(alerts.messages(), QStringList{"Invalid Port"});
        EXPECT_EQ(alerts.records()[0].informative,
                  "Port must be a whole number from 1 to 65535, or empty for the usual one.");
        EXPECT_TRUE(sheet->isVisible());
        // A refused save does not write cleaned values back, so the server field still has both
        // its slashes.
        EXPECT_EQ(field("FTPServer")->text(), "/ftp.example.com/");
        EXPECT_TRUE(savedAccounts().isEmpty());
        // Nor is a test run with it.
        alerts.clear();
        // The port is checked before the test's own question, so "Invalid Port" is the only alert.
        click("testButton");
        EXPECT_EQ(alerts.messages(), QStringList{"Invalid Port"});
    }
}

TEST_F(FTPSettingsSheetTest, SavingOneAccountTwiceKeepsOneRecordAnotherPortASecond)
{
    // Counts how often the saved list is announced as changed.
    int posted = 0;
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("mailingListUpdated"),
                                                    [&posted](const Notification&) { ++posted; });
    for (const QString& port : {QStringLiteral("21"), QStringLiteral("21"), QStringLiteral("2121")}) {
        // Each save closes the sheet, so it has to be shown again before the next round.
        settings.showPreferencesPanel(&mainWindow);
        fillAccount(port);
        click("saveAndCloseButton");
    }
    EXPECT_EQ(savedAccounts().size(), 2);
    // Three saves give two notices: the second one repeats the first account and changes nothing,
    // so it stays silent.
    EXPECT_EQ(posted, 2);
    // The panel follows the saved list.
    EXPECT_EQ(child<QTableWidget>("tableView")->rowCount(), 2);
}

TEST_F(FTPSettingsSheetTest, IncompleteValuesAskBeforeSaving)
{
    // The server alone is filled in, which is enough to make the account incomplete.
    type("FTPServer", QStringLiteral("ftp.example.com"));
    alerts.answer(QStringLiteral("Check Settings Again"));
    click("saveAndCloseButton");
    ASSERT_EQ(alerts.records().size(), 1);
    const auto& asked = alerts.records().at(0);
    EXPECT_EQ(asked.message, "Required Values Incomplete");
    EXPECT_EQ(asked.informative,
              "Some of the required FTP settings appears to be incomplete.  We recommend double "
              "checking to make sure all fields are completed as required by your web host.");
    EXPECT_EQ(asked.buttons, (QStringList{"Check Settings Again", "Save Anyways"}));
    // Going back to check must not store anything, neither as the current account nor in the list.
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(savedAccounts().isEmpty());
    EXPECT_TRUE(stored(kServer).isNull());

    // The same incomplete values are saved on the second try, since the sheet kept them and the
    // user now insists.
    alerts.answer(QStringLiteral("Save Anyways"));
    click("saveAndCloseButton");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(savedAccounts().size(), 1);
}

TEST_F(FTPSettingsSheetTest, CancelPutsTheAccountBackAsTheSheetFoundIt)
{
    // Closes the sheet that SetUp opened, so that the next call opens it anew and takes the two
    // values stored below as the state to return to.
    click("cancelButton");
    UserDefaults::standard().setObject(QStringLiteral("stored.example.com"), kServer);
    UserDefaults::standard().setObject(QStringLiteral("FTPS"), kConnectionType);
    settings.showPreferencesPanel(&mainWindow);
    type("FTPRemotePath", QStringLiteral("/a b/"));
    type("FTPServer", QStringLiteral("tried.example.com"));
    // Moves from the stored FTPS to FTP, so the check below would notice if the click had reached
    // the stored type.
    sheet->FTPTypeSegmentedControl()->findChildren<QAbstractButton*>().at(0)->click();
    child<QCheckBox>("FTPPassiveModeCheckbox")->click();
    click("cancelButton");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(stored(kServer), "stored.example.com");
    EXPECT_EQ(stored(kConnectionType), "FTPS");
    // Keys that had no value before must still have none. An empty string or a default mode stored
    // in their place would fail here.
    for (const QString& key : {kRemotePath, kConnectionMode, kBaseURL})
        EXPECT_FALSE(UserDefaults::standard().objectForKey(key).isValid()) << key.toStdString();
    EXPECT_TRUE(savedAccounts().isEmpty());

    // Escape cancels too.
    settings.showPreferencesPanel(&mainWindow);
    type("FTPServer", QStringLiteral("tried.example.com"));
    // The key goes to the sheet itself and not to a field, and must end the same way as the Cancel
    // button.
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(stored(kServer), "stored.example.com");
}

TEST_F(FTPSettingsSheetTest, ShowsTheStoredAccountPassiveWhenNoModeIsStored)
{
    UserDefaults::standard().setObject(QStringLiteral("SFTP"), kConnectionType);
    UserDefaults::standard().setObject(QStringLiteral("shown.example.com"), kServer);
    // The sheet is still open from SetUp; showing it again makes it read the stored values anew.
    settings.showPreferencesPanel(&mainWindow);
    EXPECT_EQ(sheet->FTPTypeSegmentedControl()->selectedSegment(), 1);
    // No mode was stored, and a missing mode counts as passive.
    EXPECT_TRUE(child<QCheckBox>("FTPPassiveModeCheckbox")->isChecked());
    EXPECT_EQ(field("FTPServer")->text(), "shown.example.com");
}

TEST_F(FTPSettingsSheetTest, ChoosingASavedFTPSAccountMakesItCurrentAndShowsIt)
{
    const QVariantMap ftps = {{kServer, "secure.example.com"},
                              {kRemotePath, "public_html"},
                              {kUsername, "sec"},
                              {kBaseURL, "https://secure.example.com"},
                              {kPortNumber, "990"},
                              {kPassword, "pw-ftps"},
                              {kConnectionMode, kActive},
                              {kConnectionType, "FTPS"}};
    // This adds the account to the list without making it current, so the stored server is still
    // null further down.
    saveAccount(ftps);
    settings.showPreferencesPanel(&mainWindow);
    // The button toggles the drawer: this click opens it and the one at the end closes it.
    click("FTPBookmarkButton");
    EXPECT_TRUE(child<QWidget>("saveMailingListDrawer")->isVisible());
    auto* table = child<QTableWidget>("tableView");
    ASSERT_EQ(table->rowCount(), 1);
    // A row has the type, user and server on its first line, then the base URL and the remote
    // path, each with a line break after it. Neither the port nor the password is shown.
    EXPECT_EQ(table->item(0, 0)->text(),
              "FTPS sec secure.example.com\nhttps://secure.example.com\npublic_html\n");
    EXPECT_EQ(table->rowHeight(0), SavedMailingListViewController::kRowHeight);

    click("chooseRecordButton"); // no selection: nothing
    EXPECT_TRUE(stored(kServer).isNull());
    table->selectRow(0);
    click("chooseRecordButton");
    // Choosing stores the account at once, without Save and Close.
    for (const QString& key : keys())
        EXPECT_EQ(stored(key), ftps.value(key).toString()) << key.toStdString();
    // The open sheet has to follow the new account too. Otherwise a later save would write the old
    // field values over the one just chosen.
    EXPECT_EQ(sheet->FTPTypeSegmentedControl()->selectedSegment(), 2);
    EXPECT_FALSE(child<QCheckBox>("FTPPassiveModeCheckbox")->isChecked());
    EXPECT_EQ(field("FTPServer")->text(), "secure.example.com");
    EXPECT_EQ(field("FTPPassword")->text(), "pw-ftps");
    EXPECT_EQ(field("FTPServerPortNumber")->text(), "990");

    click("FTPBookmarkButton");
    EXPECT_FALSE(child<QWidget>("saveMailingListDrawer")->isVisible());
}

TEST_F(FTPSettingsSheetTest, DeleteRemovesTheSelectedAccountOnly)
{
    // Two keys are enough for a record, and the different servers and users keep the two from
    // being taken for one account.
    saveAccount({{kServer, "a"}, {kUsername, "first"}});
    saveAccount({{kServer, "b"}, {kUsername, "second"}});
    settings.showPreferencesPanel(&mainWindow);
    click("FTPBookmarkButton");
    auto* table = child<QTableWidget>("tableView");
    click("deleteRecordButton"); // no selection: nothing
    EXPECT_EQ(savedAccounts().size(), 2);
    // Rows follow the order of the saved list, so row 0 is the account saved first.
    table->selectRow(0);
    click("deleteRecordButton");
    ASSERT_EQ(savedAccounts().size(), 1);
    EXPECT_EQ(savedAccounts().at(0).toMap().value(kUsername).toString(), "second");
    // The table drops the row at once, so its row numbers keep matching the list.
    EXPECT_EQ(table->rowCount(), 1);
}

TEST_F(FTPSettingsSheetTest, TheShowPasswordBoxRevealsThePassword)
{
    // The password is hidden when the sheet opens, and the box switches the display both ways.
    EXPECT_EQ(field("FTPPassword")->echoMode(), QLineEdit::Password);
    child<QCheckBox>("showPasswordCheckbox")->click();
    EXPECT_EQ(field("FTPPassword")->echoMode(), QLineEdit::Normal);
    child<QCheckBox>("showPasswordCheckbox")->click();
    EXPECT_EQ(field("FTPPassword")->echoMode(), QLineEdit::Password);
}

TEST_F(FTPSettingsSheetTest, TheTestAsksFirstAndCancelDoesNothing)
{
    type("FTPServer", QStringLiteral("/x/"));
    // Answers the question with Cancel; it is the only alert, although most of the account is
    // still empty.
    alerts.answer(QStringLiteral("Cancel"));
    click("testButton");
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().at(0).message, "Would you like to test connection?");
    EXPECT_EQ(alerts.records().at(0).informative, "This App will try to upload a test file named "
                                                  "app_ftp_test.html to the FTP server to test connection");
    EXPECT_EQ(alerts.records().at(0).buttons, (QStringList{"Yes", "Cancel"}));
    EXPECT_FALSE(settings.connectionTest().testFTPFlag());
    // Declining stores nothing and leaves the field as typed, slashes included, so the question
    // has to come before the values are cleaned.
    EXPECT_TRUE(stored(kServer).isNull());
    EXPECT_EQ(field("FTPServer")->text(), "/x/");
    EXPECT_TRUE(sheet->isVisible());
}

} // namespace
