/*
 * Tests a publishing account by uploading a small page and fetching it again through its web
 * address. testFTPServer prepares everything on the calling thread and starts a worker, which does
 * the blocking upload and web request. The worker touches no window: it posts uploadReported and
 * then testEnded to this object, and these update the progress and show the outcome. The running
 * flag spans the whole test and lets only one run at a time, while a stop request travels through
 * the worker's stop token.
 */
#include "publish/ftp/FTPConnectionTest.h"

#include "platform/Alert.h"
#include "platform/Questions.h"
#include "platform/transfer/HttpGet.h"
#include "platform/transfer/UploadFTPS.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"
#include "profile/DataCentre.h"
#include "publish/ftp/FTPAccount.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <memory>

namespace {

const QString kTestFolder = QStringLiteral("Test");
const QString kConnectionLogTitle = QStringLiteral("Connection log");
const QString kBothSucceeded = QStringLiteral("File Upload Test:  Success \nWeb Access Test: Success");
const QString kWebAccessFailed = QStringLiteral("File Upload Test:  Success \nWeb Access Test: Failed");
const QString kWebAccessFailedExplanation = QStringLiteral(
    "This means the App is able to connect successfully and it was able to successfully upload a test file "
    "named \"app_ftp_test.html\" \n\nThe reason it returned failed status for Web Access is because the App "
    "was not able to access the uploaded file at URL:\n\"%1\" \n\n Common causes:\n\n 1. Incomplete or "
    "incorrect Website Base URL. This is your domain name, and you should enter it starting with the http:// "
    "prefix. \n\n 2. Incorrect Server Remote Path. This setting may not be required if your FTP account logs "
    "you directly into the folder for publishing files to the web.\n\nIf your account logs into a parent "
    "folder, you will need to enter in the remote path in order to point this App to the web publishing "
    "folder.  The most common web publishing folder name is \"public_html\", this may vary depending on your "
    "web server settings, you should contact your web host provider to verify the exact path.");
const QString kUploading = QStringLiteral("Uploading app_ftp_test.html to %1");
const QString kCheckingOnTheWeb = QStringLiteral("Opening %1");
const QString kTestStopped = QStringLiteral("Connection Test Stopped");
const QString kStoppedInUpload = QStringLiteral(
    "The test was stopped while uploading the test file app_ftp_test.html to %1: the file may not be on the "
    "server.");
const QString kStoppedInWebCheck = QStringLiteral(
    "The test file app_ftp_test.html went up to %1; the test was stopped before its check on the web at %2 "
    "had an answer.");
// The upload, then the check on the web.
constexpr int kSteps = 2;
// The answer is the test file or it is wrong; anything much longer need not be read to the end.
constexpr qint64 kWebCheckMaxBytes = 64 * 1024;

// The engine's one report of the one-file job, kept on the worker until it is handed over.
struct LastReport : UploadFTPSViewDelegate {
    void UploadUpdate(UploadFTPS*, bool result, const QString& details, int) override
    {
        uploaded = result;
        log = details;
    }
    // Stays false when the engine makes no report, which then counts as a failed upload.
    bool uploaded = false;
    QString log;
};

// Replaces any file at the path.
void savePage(const QByteArray& data, const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

} // namespace

FTPConnectionTest::FTPConnectionTest(LogShower showLog, QObject* parent)
    : QObject(parent)
    , m_showLog(std::move(showLog))
{}

FTPConnectionTest::~FTPConnectionTest()
{
    // Asks for the stop early; the thread's own destructor then waits for the worker to end, so
    // the worker can use this object until it returns. Calls still queued for the object are
    // dropped with it.
    m_job.request_stop();
}

void FTPConnectionTest::setTestFTPFlag(bool running)
{
    m_testFTPFlag = running;
    Q_EMIT testFTPFlagChanged(running);
}

void FTPConnectionTest::testFTPServer(const QVariantMap& account)
{
    // A second call during a test does nothing. Without this, assigning a new thread to m_job
    // would stop the running one and block here until it had ended.
    if (m_testFTPFlag)
        return;
    setTestFTPFlag(true);
    const QString server = account.value(FTPAccount::kServer).toString();
    // Stopping only sets the token. The worker still runs to its end and posts testEnded, so a
    // stopped test finishes by the same path as any other.
    m_progress.begin(kSteps, kUploading.arg(server), [this] { m_job.request_stop(); });
    const QString localPath = QDir(DataCentre::profile().workingFolderPath).filePath(kTestFileName);
    const QString address =
        FTPAccount::webAddress(account.value(FTPAccount::kBaseURL).toString(), {kTestFileName});
    // The body limit is 64 x 1024 = 65536 bytes, and the redirect limit keeps the default of
    // HttpGet.
    const HttpGet::Limits webLimits{kWebCheckMaxBytes, m_webCheckTimeoutMs, HttpGet::Limits().maxRedirects};
    // Shared ownership lets the worker's lambda keep the engine alive after this function has
    // returned.
    auto engine = std::make_shared<UploadFTPS>();
    engine->grabSettings(account);
    engine->setTransferTimeouts(m_transferTimeouts);
    m_job = std::jthread([this, engine, localPath, server, address, webLimits](std::stop_token stop) {
        savePage(kTestFileContent, localPath);
        UploadItem item;
        item.localPath = localPath;
        item.remoteFileName = kTestFileName;
        LastReport report;
        // The callback runs on the thread that asks for the stop, so it reaches the engine while
        // the upload blocks this worker; if the stop came earlier, it runs right here. It is
        // declared after the report and so is gone before the report is destroyed.
        std::stop_callback stopEngine(stop, [&engine] { engine->requestStop(); });
        // The delegate must be set before the upload starts, as the result is read from the report
        // right after uploadSingleFile returns.
        engine->setDelegate(&report);
        engine->setUploadItemArray({item});
        engine->createNewFolder(kTestFolder);
        engine->uploadSingleFile();
        const bool uploaded = report.uploaded;
        // The result and log are captured by value, since the report dies with the worker. Queued
        // calls to one object arrive in the order posted, so the log is stored before testEnded
        // can offer to show it.
        QMetaObject::invokeMethod(
            this, [this, uploaded, log = report.log, address] { uploadReported(uploaded, log, address); },
            Qt::QueuedConnection);
        bool reachable = false;
        // After a failed or stopped upload there is nothing to fetch, and reachable stays false.
        if (uploaded && !stop.stop_requested()) {
            const HttpGet::Result answer = HttpGet::get(address, webLimits, stop);
            // A successful answer is not enough: a host may send a page of its own for an address
            // it does not know, so the body must equal the test page byte for byte.
            reachable = answer.ok() && answer.body == kTestFileContent;
        }
        QMetaObject::invokeMethod(
            this,
            [this, uploaded, reachable, server, address] { testEnded(uploaded, reachable, server, address); },
            Qt::QueuedConnection);
    });
}

void FTPConnectionTest::uploadReported(bool uploaded, const QString& log, const QString& address)
{
    // The log is kept for failed uploads too, because the failure alert offers to show it. Only a
    // successful upload moves the progress to step 1 of 2.
    m_connectionLog = log;
    if (uploaded)
        m_progress.reached(1, kCheckingOnTheWeb.arg(address));
}

void FTPConnectionTest::testEnded(bool uploaded, bool reachable, const QString& server,
                                  const QString& address)
{
    // Passes on three actions: the alert with the result, the notice of a stopped test, and the
    // clearing of the flag, without which testFTPServer would refuse every later test.
    m_progress.end(
        this,
        [this, uploaded, reachable, address] {
            if (uploaded)
                showFTPConnectionAlerts(reachable, address);
            else
                showFailedUploadAlert();
        },
        [this, uploaded, server, address] { testStopped(uploaded, server, address); },
        [this] { setTestFTPFlag(false); });
}

void FTPConnectionTest::showFTPConnectionAlerts(bool reachable, const QString& address)
{
    // With both checks passed, the address comes first and the results second. Otherwise the
    // results come first, followed by the explanation with the address filled in.
    Alert alert = reachable ? Alert(address, kBothSucceeded)
                            : Alert(kWebAccessFailed, kWebAccessFailedExplanation.arg(address));
    alert.runModal(m_alertParent);
}

void FTPConnectionTest::showFailedUploadAlert()
{
    Alert alert(Question::ViewFTPTestLog);
    alert.style = Alert::Informational;
    // Only the first button leads to the log; any other answer just ends the alert.
    if (alert.runModal(m_alertParent) == Alert::FirstButton)
        showConnectionLog();
}

void FTPConnectionTest::testStopped(bool uploaded, const QString& server, const QString& address)
{
    // The upload result tells how far the test came: true means the file is on the server and only
    // the web check was cut short, so that text also names the address.
    Alert(kTestStopped, uploaded ? kStoppedInWebCheck.arg(server, address) : kStoppedInUpload.arg(server))
        .runModal();
}

void FTPConnectionTest::showConnectionLog()
{
    // The callback given to the constructor may be empty, and then no log is shown.
    if (m_showLog)
        m_showLog(kConnectionLogTitle, m_connectionLog);
}
