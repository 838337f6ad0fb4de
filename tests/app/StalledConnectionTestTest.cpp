/*
 * Runs one scenario in a product against a server that stays silent, once per way of stopping the
 * connection test. The program is launched and the server started only once, so the server's
 * connection counts add up over the rounds, while the alert records are cleared as each round
 * begins. A round opens the sheet from the menu, fills it in, starts the test, waits for a new
 * connection, applies the way and then checks connections, alerts and windows. The way that quits
 * has to come last, because no round can follow it.
 */
#include "TemplateTestSupport.h"

#include "app/menus/ProductMenuTable.h"
#include "profile/services/ProgressWindow.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "support/FtpTestServer.h"
#include "support/ProgressStops.h"
#include "support/SilentServer.h"
#include "support/WaitUntil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

// The test of the FTP account against a server that takes the connection and never answers, in every
// product whose settings offer the account: a progress window with Cancel says what goes on while the sheet
// answers; Cancel, Escape and the close box of the progress window, and the sheet's Cancel and close box,
// stop the test, which lets go of the server, and nothing is said of it after (no failed upload). Ctrl+Q in
// the progress window stops it too, says so, and then the program quits.

namespace {

const QString kFtpSettingsItem = QStringLiteral("ftpSettingsMenuItem");
const QString kAskToTest = QStringLiteral("Would you like to test connection?");

// Called while the parameterised tests are registered, before any fixture exists, so it asks the
// product tables and not a launched program's menu.
QStringList productsWithFtpSettings()
{
    QStringList products;
    for (const QString& product : everyProductName()) {
        if (!ProductMenuTable::hiddenItems(ProductMenuTable::configurationNumber(product))
                 .contains(kFtpSettingsItem))
            products << product;
    }
    return products;
}

void type(QLineEdit* field, const QString& text)
{
    // Key clicks insert at the cursor, so text left in the field would mix with the new text.
    field->clear();
    QTest::keyClicks(field, text);
}

using Way = std::pair<const char*,
                      std::function<void(ProgressIndicatorWindowController&, PreferenceWindowController&)>>;

std::vector<Way> waysOfStopping()
{
    std::vector<Way> ways;
    // Each lambda keeps a reference to its table entry, so the table must outlive the returned
    // vector.
    for (const ProgressStop& stop : kProgressStops)
        ways.emplace_back(stop.how, [&stop](auto& progress, auto&) { stop.stop(progress); });
    ways.emplace_back("the sheet's Cancel", [](auto&, PreferenceWindowController& sheet) {
        QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    });
    ways.emplace_back("the sheet's close box",
                      [](auto&, PreferenceWindowController& sheet) { sheet.close(); });
    // Last: the program goes.
    ways.emplace_back(kQuitFromProgress.how, [](auto& progress, auto&) { kQuitFromProgress.stop(progress); });
    return ways;
}

class StalledConnectionTestTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    // ASSERT macros return void and cannot be used in a function with a result. A failure is
    // therefore recorded with EXPECT, and the caller has to check the pointer and the visibility
    // again before using the sheet.
    PreferenceWindowController* openSheetFromMenu()
    {
        QAction* item = delegate->mainMenu().item(kFtpSettingsItem);
        EXPECT_TRUE(item && item->isVisible());
        if (!item)
            return nullptr;
        item->trigger();
        PreferenceWindowController* sheet = delegate->ftpSettings().preferenceWindowController();
        EXPECT_TRUE(sheet && sheet->isVisible());
        return sheet;
    }
};

} // namespace

TEST_P(StalledConnectionTestTest, EveryWayOfStoppingItLetsGoOfTheServerAndNothingIsToldAfter)
{
    SilentServer server;
    ASSERT_TRUE(server.listening());
    launchAs(GetParam());
    const FTPConnectionTest& connectionTest = delegate->ftpSettings().connectionTest();
    const std::vector<Way> ways = waysOfStopping();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.first);
        // Compares addresses, which works only because the loop takes its elements by reference; a
        // copy would never match.
        const bool quit = &way == &ways.back();
        alerts.clear();
        PreferenceWindowController* sheet = openSheetFromMenu();
        ASSERT_TRUE(sheet && sheet->isVisible());
        type(sheet->FTPServer(), QStringLiteral("127.0.0.1"));
        type(sheet->FTPUsername(), FtpTestServer::kUser);
        type(sheet->FTPPassword(), FtpTestServer::kPassword);
        type(sheet->FTPServerPortNumber(), QString::number(server.port()));
        type(sheet->FTPWebsiteBaseURL(), QStringLiteral("http://127.0.0.1:1"));
        // Queued before the click, since the question is asked while the click is handled.
        alerts.answer(QStringLiteral("Yes"));
        // If the first round made one connection, this is 1 in the second, and the wait below ends
        // at 2. Waiting for more than 0 would end at once on the old connection.
        const int accepted = server.accepted();
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);

        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        ASSERT_TRUE(progress && progress->isVisible());
        EXPECT_TRUE(progress->cancelButton()->isVisible() && progress->cancelButton()->isEnabled());
        EXPECT_EQ(progress->progressStatusTextfield()->text(), QStringLiteral("Please wait: 0/2 completed"));
        EXPECT_EQ(progress->progressFileTextField()->text(),
                  QStringLiteral("Uploading app_ftp_test.html to 127.0.0.1"));
        // The test has reached the server, which says nothing; the sheet answers meanwhile.
        ASSERT_TRUE(waitUntil([&] { return server.accepted() > accepted; }, 20000));
        type(sheet->FTPRemotePath(), QStringLiteral("www"));
        EXPECT_EQ(sheet->FTPRemotePath()->text(), QStringLiteral("www"));
        EXPECT_FALSE(sheet->testButton()->isEnabled());
        // Qt matches window shortcuts in the active window only, and the typing above went to the
        // sheet.
        ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
        way.second(*progress, *sheet);
        if (quit) {
            EXPECT_TRUE(runUntilTheProgramQuits());
            EXPECT_TRUE(waitUntil([&] { return server.closedByClients() == server.accepted(); }, 10000));
            // ASSERT, because last() below needs a record to exist.
            ASSERT_EQ(alerts.messages(),
                      QStringList({kAskToTest, QStringLiteral("Connection Test Stopped")}));
            EXPECT_EQ(alerts.records().last().informative,
                      toldAsTheProgramQuits(
                          QStringLiteral("The test was stopped while uploading the test file app_ftp_test.html "
                                         "to 127.0.0.1: the file may not be on the server."),
                          GetParam()));
            EXPECT_TRUE(visibleWindows().isEmpty()) << visibleWindows().size() << " windows still shown";
            break;
        }
        // The test ends and lets go of the server; its end tells nothing.
        ASSERT_TRUE(waitUntil([&] { return !connectionTest.testFTPFlag(); }, 10000));
        // Both are totals, so a connection left open by an earlier round fails here too.
        EXPECT_TRUE(waitUntil([&] { return server.closedByClients() == server.accepted(); }, 10000));
        EXPECT_TRUE(DataCentre::sharedProgressWindow() == nullptr ||
                    !DataCentre::sharedProgressWindow()->isVisible());
        // Keeps the event loop running so that a late alert has time to appear before the messages
        // are compared.
        QTest::qWait(200);
        EXPECT_EQ(alerts.messages(), QStringList{kAskToTest});
        // Some ways close the sheet themselves. If it is still up, it must be usable again, and is
        // closed for the next round.
        if (sheet->isVisible()) {
            EXPECT_TRUE(sheet->testButton()->isEnabled());
            type(sheet->FTPRemotePath(), QStringLiteral("public_html"));
            EXPECT_EQ(sheet->FTPRemotePath()->text(), QStringLiteral("public_html"));
            QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
        }
        // Reads the sheet after it has closed, so closing must not delete it.
        EXPECT_FALSE(sheet->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(ProductsWithFtpSettings, StalledConnectionTestTest,
                         testing::ValuesIn(productsWithFtpSettings()), productTestName);
