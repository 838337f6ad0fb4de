/*
 * Runs the account's connection test from the settings sheet, against local FTP and web servers.
 * enterAccount fills the sheet, then a click on Test asks a question and starts a job that uploads
 * a small file and reads it back over HTTP. The result is read from the scripted alerts, the
 * progress window, the connection log and the files on disk. Answers to alerts must be queued
 * before the click that raises them, and the end of a run is seen when testFTPFlag turns false.
 */
#include "publish/ftp/FTPConnectionTest.h"
#include "support/FileBytes.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/log/ConnectionLogWindowController.h"

#include "platform/Pasteboard.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "support/FtpTestServer.h"
#include "support/HttpTestServer.h"
#include "support/SilentServer.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The test of the account against real servers on 127.0.0.1: pyftpdlib takes the upload, Python's
// http.server serves the FTP root (or another folder) back.
namespace {

// Compared with the alert character by character, including the two spaces after the first colon
// and the space before the line break.
const QString kBothSucceeded = QStringLiteral("File Upload Test:  Success \nWeb Access Test: Success");
const QString kWebAccessFailed = QStringLiteral("File Upload Test:  Success \nWeb Access Test: Failed");

// Builds the whole text of the web failure alert around the address that was tried, so that a test
// can compare it in one piece.
QString webAccessExplanation(const QString& address)
{
    return QStringLiteral(
               "This means the App is able to connect successfully and it was able to successfully upload a "
               "test "
               "file named \"app_ftp_test.html\" \n\nThe reason it returned failed status for Web Access is "
               "because the App was not able to access the uploaded file at URL:\n\"") +
           address +
           QStringLiteral(
               "\" \n\n Common causes:\n\n 1. Incomplete or incorrect Website Base URL. This is your domain "
               "name, "
               "and you should enter it starting with the http:// prefix. \n\n 2. Incorrect Server Remote "
               "Path. "
               "This setting may not be required if your FTP account logs you directly into the folder for "
               "publishing files to the web.\n\nIf your account logs into a parent folder, you will need to "
               "enter "
               "in the remote path in order to point this App to the web publishing folder.  The most common "
               "web "
               "publishing folder name is \"public_html\", this may vary depending on your web server "
               "settings, "
               "you should contact your web host provider to verify the exact path.");
}

class FTPConnectionTestTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // chopped(2) takes the "/x" off again, which leaves the work folder itself as the working
        // folder. The test file's local copy is looked for there.
        DataCentre::mutableProfile().workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        mainWindow.show();
        // The connection test object belongs to settings, so these limits hold for each run within
        // one test.
        settings.connectionTest().setTransferTimeouts(
            {std::chrono::milliseconds(5000), std::chrono::milliseconds(3000)});
    }

    // The account as the user types it into the sheet, with the password the server knows unless another
    // is given.
    void enterAccount(quint16 ftpPort, const QString& baseURL, const QString& type = QStringLiteral("FTP"),
                      const QString& password = FtpTestServer::kPassword)
    {
        // The type and password are stored before the panel is shown, because the sheet fills its
        // controls from the stored account when it opens. The other values are set in the open
        // sheet afterwards.
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(type, QStringLiteral("connectiontype"));
        defaults.setObject(password, QStringLiteral("password"));
        m_password = password;
        settings.showPreferencesPanel(&mainWindow);
        sheet = settings.preferenceWindowController();
        sheet->FTPServer()->setText(QStringLiteral("127.0.0.1"));
        sheet->FTPUsername()->setText(FtpTestServer::kUser);
        sheet->FTPServerPortNumber()->setText(QString::number(ftpPort));
        // With no remote path the file lands in the folder the login starts in, which the success
        // test also serves over HTTP.
        sheet->FTPRemotePath()->setText(QString());
        sheet->FTPWebsiteBaseURL()->setText(baseURL);
    }

    // Clicks Test, answers "Yes", and waits for the test to end; the sheet stays open and the GUI thread free
    // while the test runs.
    void runTest()
    {
        // Queued first, since the question comes up while the click is still being handled.
        alerts.answer(QStringLiteral("Yes"));
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
        FTPConnectionTest& test = settings.connectionTest();
        // The click returned while the test goes on: the job runs off the GUI thread.
        EXPECT_TRUE(test.testFTPFlag());
        EXPECT_FALSE(sheet->testButton()->isEnabled());
        EXPECT_TRUE(DataCentre::sharedProgressWindow() && DataCentre::sharedProgressWindow()->isVisible());
        // The timer fires on the GUI thread, so a tick counted during the wait shows that its
        // event loop kept running while the job worked.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(5);
        ASSERT_TRUE(waitUntil([&test] { return !test.testFTPFlag(); }));
        EXPECT_GT(ticks, 0);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(sheet->testButton()->isEnabled());
        // After the run the shared progress window may be gone or just hidden; both count as
        // closed.
        EXPECT_TRUE(!DataCentre::sharedProgressWindow() || !DataCentre::sharedProgressWindow()->isVisible());
    }

    const ScriptedAlerts::Record& lastAlert() const { return alerts.records().last(); }

    // Declared before settings and so destroyed after it, which keeps the sheet's parent alive for
    // as long as settings exists.
    QWidget mainWindow;
    // The application's log window, which the test's connection log shows in.
    ConnectionLogWindowController logWindow;
    // The callback reaches logWindow through this, so logWindow has to be declared above settings
    // to outlive it.
    FTPSettings settings{
        [this](const QString& title, const QString& text) { logWindow.showLog(title, text); }};
    // Null until enterAccount has opened the panel, so runTest needs enterAccount to be called
    // first.
    PreferenceWindowController* sheet = nullptr;
    QString m_password;
};

TEST_F(FTPConnectionTestTest, TheWebCheckWaitsAMinute)
{
    // Reads the default from a fresh object, as other tests shorten the limit on their own. The
    // empty LogShower is enough because no test is run with it.
    EXPECT_EQ(FTPConnectionTest(LogShower()).webCheckTimeoutMs(), 60000);
}

TEST_F(FTPConnectionTestTest, UploadAndWebAccessSucceed)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    // Serves the FTP server's own root, so a file uploaded there can be fetched at once under the
    // same name.
    HttpTestServer web(ftp.home());
    ASSERT_TRUE(web.listening());
    // Typed as users type it: no scheme, a trailing slash.
    enterAccount(ftp.port(), QStringLiteral("127.0.0.1:%1/").arg(web.port()));
    runTest();
    // The first record is the question and the second the result.
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(lastAlert().message, web.url(QStringLiteral("app_ftp_test.html")));
    EXPECT_EQ(lastAlert().informative, kBothSucceeded);
    EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/app_ftp_test.html"))), QByteArray("Test file"));
    // Besides the file, a folder named Test has to be on the server after the run.
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/Test"))).isDir());
    // The local copy stays in the working folder after the upload.
    EXPECT_EQ(
        fileBytes(QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("app_ftp_test.html"))),
        QByteArray("Test file"));
    EXPECT_TRUE(
        settings.connectionTest().connectionLog().contains(QStringLiteral("Successfully uploaded file "
                                                                          "app_ftp_test.html")));

    // A second run replaces the file on both sides.
    QFile::remove(ftp.local(QStringLiteral("/app_ftp_test.html")));
    // The uploaded copy was removed just before, so finding it again proves that this run sent it.
    // It also shows that the open sheet can start a second test.
    runTest();
    EXPECT_EQ(lastAlert().informative, kBothSucceeded);
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/app_ftp_test.html"))), QByteArray("Test file"));
}

// The upload succeeds in each case and only the web side differs: a file with one extra byte, a
// missing file, and a server that takes the connection but stays silent.
TEST_F(FTPConnectionTestTest, AWrongAnswerAnErrorOrNoAnswerFailTheWebCheck)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening());
    QTemporaryDir otherSite;
    QFile served(QDir(otherSite.path()).filePath(QStringLiteral("app_ftp_test.html")));
    ASSERT_TRUE(served.open(QIODevice::WriteOnly));
    // The line break at the end makes ten bytes instead of the nine in "Test file", so the check
    // must compare the exact content and not just look for the text.
    served.write("Test file\n");
    served.close();
    HttpTestServer lineBreak(otherSite.path());
    QTemporaryDir emptySite;
    HttpTestServer notFound(emptySite.path());
    SilentServer silent;
    ASSERT_TRUE(lineBreak.listening() && notFound.listening() && silent.listening());
    // Limits the wait on the silent server to 1.5 seconds in place of the default minute.
    settings.connectionTest().setWebCheckTimeoutMs(1500);

    const quint16 ports[] = {lineBreak.port(), notFound.port(), silent.port()};
    for (const quint16 port : ports) {
        const QString address = QStringLiteral("http://127.0.0.1:%1/app_ftp_test.html").arg(port);
        enterAccount(ftp.port(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        runTest();
        // On failure the alert's parts swap roles: the result becomes the message and the
        // informative text explains it. The alerts pile up over the loop, so the last one is read.
        EXPECT_EQ(lastAlert().message, kWebAccessFailed) << port;
        EXPECT_EQ(lastAlert().informative, webAccessExplanation(address));
    }
}

// Where the test waits on a server that takes the connection and never answers.
struct StalledStep {
    const char* name;
    // Stored as the account's connection type, so it picks the protocol of the upload.
    QString type;
    // The upload goes through and the check on the web waits; otherwise the upload waits.
    bool webCheck;
};

// Cancel stops the test at either step and over each protocol: the progress window counts the step it waits
// on, the test lets go of the server, nothing is told after, and the sheet answers and can test again.
TEST_F(FTPConnectionTestTest, CancelStopsTheTestWhereverItWaitsAndNothingIsToldAfter)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    const StalledStep steps[] = {
        {"FTP upload", QStringLiteral("FTP"), false},
        {"FTPS upload", QStringLiteral("FTPS"), false},
        {"SFTP upload", QStringLiteral("SFTP"), false},
        {"check on the web", QStringLiteral("FTP"), true},
    };
    for (const StalledStep& step : steps) {
        SCOPED_TRACE(step.name);
        alerts.clear();
        // A new server for each step starts its connection counts at zero, so accepted() and
        // closedByClients() speak of this step alone.
        SilentServer silent;
        ASSERT_TRUE(silent.listening());
        const QString address = QStringLiteral("http://127.0.0.1:%1/app_ftp_test.html").arg(silent.port());
        // The silent server stands in for whichever side should stall. For an upload it takes the
        // FTP port, and the web address gets port 1, which the test is not meant to reach. For the
        // web check the real FTP server takes the upload and the silent one gets the web request.
        enterAccount(step.webCheck ? ftp.port() : silent.port(),
                     QStringLiteral("http://127.0.0.1:%1").arg(step.webCheck ? silent.port() : 1), step.type);
        alerts.answer(QStringLiteral("Yes"));
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        ASSERT_TRUE(progress && progress->isVisible());
        EXPECT_TRUE(progress->cancelButton()->isVisible() && progress->cancelButton()->isEnabled());
        // The count is of finished steps out of two, the upload and the web check, so a stalled
        // web check shows 1/2.
        const QString status = step.webCheck ? QStringLiteral("Please wait: 1/2 completed")
                                             : QStringLiteral("Please wait: 0/2 completed");
        const QString waitingFor = step.webCheck ? QStringLiteral("Opening ") + address
                                                 : QStringLiteral("Uploading app_ftp_test.html to 127.0.0.1");
        // Waits until the server has accepted a connection and the window names the step.
        // Cancelling sooner could stop the test before it reaches the step under trial.
        ASSERT_TRUE(waitUntil([&] {
            return silent.accepted() > 0 && progress->progressStatusTextfield()->text() == status &&
                   progress->progressFileTextField()->text() == waitingFor;
        })) << progress->progressFileTextField()->text().toStdString();

        QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return !settings.connectionTest().testFTPFlag(); }, 10000));
        // Equal counts mean that each connection the server accepted was closed from the client's
        // side, so no job is left holding one.
        EXPECT_TRUE(waitUntil([&] { return silent.closedByClients() == silent.accepted(); }, 10000));
        EXPECT_TRUE(!DataCentre::sharedProgressWindow() || !DataCentre::sharedProgressWindow()->isVisible());
        // Gives an alert that comes late time to appear before the messages are compared.
        QTest::qWait(200);
        // The question asked at the start is the only alert; a cancelled run reports neither
        // success nor failure.
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Would you like to test connection?")});
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(sheet->testButton()->isEnabled());
    }
}

struct UploadFailure {
    const char* name;
    // Makes the server when the case's turn comes, not while the table is built. A null result
    // stands for no server at all.
    std::function<std::unique_ptr<FtpTestServer>()> server;
    QString type;
    QString password;
};

TEST_F(FTPConnectionTestTest, AFailedUploadOffersItsConnectionLog)
{
    const UploadFailure failures[] = {
        {"wrong password", [] { return std::make_unique<FtpTestServer>(); }, QStringLiteral("FTP"),
         QStringLiteral("Wrong-pass-3x")},
        {"no server", [] { return std::unique_ptr<FtpTestServer>(); }, QStringLiteral("FTP"),
         FtpTestServer::kPassword},
        {"untrusted certificate",
         [] { return std::make_unique<FtpTestServer>(FtpTestServer::Options{true}); }, QStringLiteral("FTPS"),
         FtpTestServer::kPassword},
    };
    for (const UploadFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        alerts.clear();
        const std::unique_ptr<FtpTestServer> ftp = failure.server();
        ASSERT_TRUE(!ftp || ftp->listening());
        // Without a server the account gets a free port, where the connection attempt should find
        // nobody. The web address is only a filler, since the upload fails before the web check.
        enterAccount(ftp ? ftp->port() : LocalServers::freePort(), QStringLiteral("http://127.0.0.1:1"),
                     failure.type, failure.password);
        // Three answers are queued in the order of use: the question, the failure alert, and the
        // "Copied to Clipboard" alert raised later by the log window's button.
        alerts.answer(QStringLiteral("Yes"));
        alerts.answer(QStringLiteral("View Connection Log"));
        alerts.answer(QStringLiteral("OK"));
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return !settings.connectionTest().testFTPFlag(); }));
        // The third answer is still waiting here, so just the question and the failure have been
        // recorded.
        ASSERT_EQ(alerts.records().size(), 2);
        EXPECT_EQ(lastAlert().message, QStringLiteral("Upload Failed - Please Check Settings"));
        EXPECT_EQ(lastAlert().informative, QString());
        EXPECT_EQ(lastAlert().buttons,
                  (QStringList{QStringLiteral("View Connection Log"), QStringLiteral("OK")}));
        EXPECT_TRUE(!DataCentre::sharedProgressWindow() || !DataCentre::sharedProgressWindow()->isVisible());

        const QString log = settings.connectionTest().connectionLog();
        // The log opens with the same words for each failure, even for a wrong password, where the
        // server itself could be reached.
        EXPECT_TRUE(log.startsWith(QStringLiteral("Connection Log\n\n**Not able to connect to 127.0.0.1")))
            << log.toStdString();
        // The log can be copied and passed on, so the password that was entered must not appear in
        // it.
        EXPECT_FALSE(log.contains(failure.password));
        ConnectionLogWindowController* window = &logWindow;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Connection log"));
        // The view shows the server's CR LF line ends as line breaks; the copy keeps them.
        EXPECT_EQ(window->textView()->toPlainText(),
                  QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QTest::mouseClick(window->button(), Qt::LeftButton);
        // The clipboard gets the log with its CR LF ends intact, not the text as the view shows
        // it.
        EXPECT_EQ(Pasteboard::general().text(), log);
        EXPECT_EQ(lastAlert().message, QStringLiteral("Copied to Clipboard"));
        EXPECT_TRUE(sheet->isVisible());
    }
}

} // namespace
