/*
 * Runs whole uploads from a document to a local FTP server and checks what the user sees on the
 * way and at the end. A test starts the server, stores an account with its port, gives the
 * document a list of files and starts the job, which then proceeds while the test waits in
 * waitUntil. The ending depends on the product name, the base URL and the document's flag for
 * chosen files: a share window, the mail step, or an alert. Answers to alerts must be set before
 * the job reaches them.
 */
#include "PublishTestSupport.h"
#include "support/FileBytes.h"

#include "model/SKTText.h"
#include "platform/UserDefaults.h"
#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/share/DocumentSharing.h"
#include "publish/share/ShareWindowController.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FtpTestServer.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

// The document's upload against pyftpdlib on 127.0.0.1: progress, the results and the connection log.
namespace {

// Used to build the links the tests compare, while the files themselves go to the local server.
const QString kSiteBaseURL = QStringLiteral("http://example.test/site");
const QString kFailed = QStringLiteral("Uhoh!  We have a problem");
const QString kFailedText = QStringLiteral("The upload was not successful.  Please check FTP Settings.");
constexpr int kFileSize = 2000;
// A third file the server stops reading part way.
constexpr int kBigFileSize = 300 * 1024;
// Lies between the two file sizes: files of 2000 bytes pass whole, while the one of 307200 bytes
// stops after 65536.
constexpr int kStallAfter = 64 * 1024;
// Far above what any machine takes for a few small files over the loopback.
constexpr int kUploadEndsWithinMs = 10 * 60 * 1000;
// The limits of the jobs that are to fail: a server that stalls or is gone fails them within seconds.
const TransferTimeouts kFailingSoon{std::chrono::milliseconds(5000), std::chrono::milliseconds(3000)};

// Each file is filled with its own letter, so a mixed-up file shows in the comparison. The calls
// that take a path instead of a letter read a file from disk.
QByteArray fileBytes(char fill, int size = kFileSize)
{
    return QByteArray(size, fill);
}

// What the progress window showed when its level moved.
struct ProgressSnapshot {
    // Counted in finished files, not as a fraction: 1.0 after the first of four.
    double level;
    QString status;
    QString file;
};

// Holds what the upload tests share: the account, a page with four files, a run that records the
// progress window, and a description of the job for failed waits.
class DocumentUploadTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        // The product name decides how a successful upload ends. This one leads to the share
        // window, and a test that wants the mail step sets another name before it starts the job.
        DataCentre::mutableProfile().productDisplayName = QStringLiteral("HTML Velk Pro");
    }
    void TearDown() override
    {
        // The mail step is static and its lambda refers to a local list of the test that set it,
        // so it must be gone before another test uploads.
        DocumentUpload::setMailStep({});
        PublishTest::TearDown();
    }

    // The port comes from the running server, so the account can only be stored once that server
    // is listening. The defaults describe an account that works, and a test overrides the one part
    // it wants different.
    static void storeAccount(quint16 port, const QString& password = FtpTestServer::kPassword,
                             const QString& baseURL = kSiteBaseURL)
    {
        storeFtpAccount(port, FtpTestServer::kUser, password, baseURL);
    }

    // The page "P" with four files: three into "/P", the page file last into the remote path.
    SKTDocument& pageWithFourItems(int thirdFileSize = kFileSize)
    {
        SKTDocument& document = newDocument();
        document.setPageName(QStringLiteral("P"));
        QList<UploadItem> items;
        const QStringList names{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png"),
                                QStringLiteral("P.html")};
        for (int i = 0; i < names.size(); ++i) {
            UploadItem item;
            item.localPath = pathInHome(QStringLiteral("files/") + names.at(i));
            QFile file(item.localPath);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The letter follows the index, so b.png holds 2000 times 'b'. Only the third file can
            // be made larger. The QFile goes out of scope with each turn of the loop, which writes
            // its data out before the upload reads it.
            file.write(fileBytes(char('a' + i), i == 2 ? thirdFileSize : kFileSize));
            item.remoteFileName = names.at(i);
            // An empty folder means the remote path itself, so P.html lands beside the folder P
            // and not in it.
            item.remoteFolder = i < 3 ? QStringLiteral("/P") : QString();
            items << item;
        }
        upload(document).setUploadItemArray(items);
        return document;
    }

    static DocumentUpload& upload(SKTDocument& document) { return publishing(document).upload(); }

    // Starts the upload and records the progress window at every move of its level, until the job ends.
    QList<ProgressSnapshot> runUpload(SKTDocument& document)
    {
        QList<ProgressSnapshot> snapshots;
        DocumentUpload& job = upload(document);
        EXPECT_TRUE(job.startUpload());
        // Fetched only after the start, because a document whose job has not started has no
        // progress window yet.
        ProgressIndicatorWindowController* window = job.progressIndicatorWindowController();
        EXPECT_TRUE(window && window->isVisible());
        // Connected before the wait below runs the event loop, so that the first move is recorded
        // too. The texts are read inside the signal, so the window has to update its labels before
        // it moves the level.
        QObject::connect(window->levelIndicator(), &LevelIndicator::valueChanged, window,
                         [window, &snapshots](double level) {
                             snapshots.append({level, window->progressStatusTextfield()->text(),
                                               window->progressFileTextField()->text()});
                         });
        // The lambda above writes to a local list, so the job's end is awaited before the list is
        // returned.
        EXPECT_TRUE(waitForTheEnd(document)) << whereTheJobStands(document);
        EXPECT_FALSE(window->isVisible());
        return snapshots;
    }

    // The job's own end, however slow the machine: the bound only keeps a job that never ends from hanging
    // the run.
    static bool waitForTheEnd(SKTDocument& document)
    {
        return waitUntil([&document] { return !upload(document).isUploading(); }, kUploadEndsWithinMs);
    }

    // Whether the job still runs, how far it came and what it showed: what a failed wait is told.
    std::string whereTheJobStands(SKTDocument& document) const
    {
        // The messages of the alerts so far are gathered because an unexpected alert often tells
        // why a job stopped.
        QStringList shown;
        for (const auto& record : alerts.records())
            shown << record.message;
        ProgressIndicatorWindowController* window = upload(document).progressIndicatorWindowController();
        // The last arg call fills in alerts and log in one pass, so a percent sign in an alert's
        // text is not taken for the log's place. The window may be null when no job has started,
        // and then its text stays empty.
        return QStringLiteral("the upload %1 after %2 of %3 files, the progress window reading \"%4\"; "
                              "alerts: [%5]; connection log: %6")
            .arg(upload(document).isUploading() ? QStringLiteral("still runs") : QStringLiteral("ended"))
            .arg(document.uploadCounter())
            .arg(upload(document).uploadItemArray().size())
            .arg(window ? window->progressStatusTextfield()->text() : QString())
            .arg(shown.join(QStringLiteral(", ")), document.connectionLog())
            .toStdString();
    }

    // The assertion on the count returns from this helper only, before first() would read an empty
    // list. The test that called it goes on.
    void expectFailureAlert()
    {
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, kFailed);
        EXPECT_EQ(alerts.records().first().informative, kFailedText);
        EXPECT_EQ(alerts.records().first().buttons,
                  (QStringList{QStringLiteral("View Connection Log"), QStringLiteral("OK")}));
    }
};

TEST_F(DocumentUploadTest, FourFilesShowTheirProgressAndEndInTheShareWindow)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    storeAccount(ftp.port());
    SKTDocument& document = pageWithFourItems();
    const QList<ProgressSnapshot> snapshots = runUpload(document);

    // One move of the level per file, and none at the start.
    ASSERT_EQ(snapshots.size(), 4) << whereTheJobStands(document);
    EXPECT_EQ(snapshots.at(0).level, 1.0);
    EXPECT_EQ(snapshots.at(0).status, QStringLiteral("Please wait: 1/4 completed"));
    // When the level reaches 1, a.png is done and the label already names the next file, so
    // snapshot 0 shows b.png and snapshot 1 shows c.png.
    EXPECT_EQ(snapshots.at(0).file, QStringLiteral("Uploading: /P/b.png"));
    EXPECT_EQ(snapshots.at(1).file, QStringLiteral("Uploading: /P/c.png"));
    EXPECT_EQ(snapshots.at(3).status, QStringLiteral("Please wait: 4/4 completed"));
    EXPECT_EQ(document.uploadCounter(), 4);

    EXPECT_TRUE(alerts.records().isEmpty());
    ShareWindowController* share = publishing(document).sharing().shareWindowController();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    EXPECT_EQ(share->labelTextField()->text(),
              QStringLiteral("Successfully published!\n\n") + kSiteBaseURL + QStringLiteral("/P.html"));
    // The link leads to the page file, which lies in the remote path itself, so it has no "/P"
    // folder in it.
    EXPECT_EQ(document.shareLink(), kSiteBaseURL + QStringLiteral("/P.html"));
    // The page took its extension for publishing.
    EXPECT_EQ(document.publishExt(), QStringLiteral("html"));
    // ftp.local gives the place on disk of a remote path, so these lines look at what arrived and
    // not at what the job reported.
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/P"))).isDir());
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/P/b.png"))), fileBytes('b'));
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/P.html"))), fileBytes('d'));
}

TEST_F(DocumentUploadTest, TheEmailDesignerGoesOnToTheMailStepWithoutAlertOrShareWindow)
{
    // Set after SetUp has stored the other name and before the job starts.
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Plimsy Mails Pro 2");
    QList<SKTDocument*> mailed;
    DocumentUpload::setMailStep([&mailed](SKTDocument& document) { mailed << &document; });
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    storeAccount(ftp.port());
    SKTDocument& document = pageWithFourItems();
    const QList<ProgressSnapshot> snapshots = runUpload(document);

    ASSERT_EQ(snapshots.size(), 4) << whereTheJobStands(document);
    // With this product the status carries no count, although the level still moves once per file.
    for (const ProgressSnapshot& snapshot : snapshots)
        EXPECT_EQ(snapshot.status, QStringLiteral("Please wait..."));
    EXPECT_EQ(mailed, QList<SKTDocument*>{&document});
    EXPECT_TRUE(alerts.records().isEmpty());
    // Null and not merely hidden: on this path the share window is not even created.
    EXPECT_EQ(publishing(document).sharing().shareWindowController(), nullptr);
}

TEST_F(DocumentUploadTest, EveryFailureEndsInTheAlertWithTheJobsLog)
{
    // Each case brings its own way to fail: nobody listening, a refused login, a server lost part
    // way, or a refused store. logHolds is a piece of text that tells from the log how far that
    // job came.
    struct Case {
        const char* name;
        FtpTestServer::Options options;
        bool stopServerFirst;
        const char* password;
        int stopAfterFiles; // the server goes once this many files were reported (the third one stalls); -1
                            // never
        const char* logHolds;
    };
    const Case cases[] = {
        {"no server", {}, true, "Pw-7hZq-secret", -1, "Not able to connect"},
        {"wrong password", {}, false, "not-the-password", -1, "Not able to connect"},
        {"server stopped after two files",
         {.stallAfter = kStallAfter},
         false,
         "Pw-7hZq-secret",
         2,
         "Raw Log"},
        {"452 store", {.refuseAfter = 1000}, false, "Pw-7hZq-secret", -1, "Not able to upload file a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, and expectFailureAlert wants exactly one alert, so the
        // last case's must go.
        alerts.clear();
        FtpTestServer ftp(c.options);
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        // The server is started and then stopped, so the account names a port on which nobody
        // answers any more.
        if (c.stopServerFirst)
            ftp.stop();
        storeAccount(ftp.port(), QString::fromLatin1(c.password));
        // Only the case that loses its server needs the large third file. With 2000 bytes it would
        // stay below the stall limit and the job could finish before the stop.
        SKTDocument& document = pageWithFourItems(c.stopAfterFiles > 0 ? kBigFileSize : kFileSize);
        DocumentUpload& job = upload(document);
        // Must come before the start, so that the job runs with the short limits.
        job.setTransferTimeouts(kFailingSoon);
        // The alert comes up during the wait below, so its answer has to be ready by now. It is
        // also what opens the log window checked further down.
        alerts.answer(QStringLiteral("View Connection Log"));
        ASSERT_TRUE(job.startUpload());
        if (c.stopAfterFiles > 0) {
            // Waits until two files are reported. The third is stuck after 65536 of its 307200
            // bytes, so the server is stopped in the middle of a transfer and not between two.
            ASSERT_TRUE(waitUntil([&document, &c] { return document.uploadCounter() >= c.stopAfterFiles; },
                                  kUploadEndsWithinMs))
                << whereTheJobStands(document);
            ftp.stop();
        }
        ASSERT_TRUE(waitForTheEnd(document)) << whereTheJobStands(document);
        EXPECT_FALSE(job.progressIndicatorWindowController()->isVisible());
        expectFailureAlert();
        EXPECT_EQ(publishing(document).sharing().shareWindowController(), nullptr);

        ConnectionLogWindowController* log = job.connectionLogController();
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->isVisible());
        EXPECT_EQ(log->windowTitle(), QStringLiteral("Connection log"));
        // The window shows the server's line ends as plain line breaks.
        QString shown = document.connectionLog();
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(log->textView()->toPlainText(), shown);
        EXPECT_TRUE(document.connectionLog().contains(QString::fromLatin1(c.logHolds)))
            << document.connectionLog().toStdString();
        // The user can read and copy this log, so the password the job used must not appear in it,
        // whatever the way it failed.
        EXPECT_FALSE(document.connectionLog().contains(QString::fromLatin1(c.password)));
        if (c.stopAfterFiles > 0) {
            // Files finished before the failure stay on the server whole. The job does not take
            // them back.
            EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/P/b.png"))), fileBytes('b'));
        }
    }
}

TEST_F(DocumentUploadTest, ClosingTheDocumentStopsItsJobQuietly)
{
    // Half of a 2000 byte file, so the job hangs in its very first file and is certainly running
    // when the document closes.
    FtpTestServer ftp(FtpTestServer::Options{.stallAfter = 1000});
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    storeAccount(ftp.port());
    SKTDocument& document = pageWithFourItems();
    // Both limits lie beyond the time this test takes, about 300 ms, less than 2 s and 100 ms, so
    // no time-out can raise an alert meanwhile.
    upload(document).setTransferTimeouts({std::chrono::milliseconds(5000), std::chrono::milliseconds(60000)});
    ASSERT_TRUE(upload(document).startUpload());
    // A second job of the same document waits for the first to end.
    EXPECT_FALSE(upload(document).startUpload());
    // Lets the event loop run, so that the job is under way and not merely started.
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    // This closes the document, so the reference above must not be used from here on.
    documents.clear();
    // Closing has to break off the transfer, not wait for it: sitting out even the shorter limit
    // would take 5 seconds.
    EXPECT_LT(clock.elapsed(), 2000);
    // One more turn of the event loop, so that an alert queued by the ending job would show up
    // before the check.
    QTest::qWait(100);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(DocumentUploadTest, WithoutABaseURLTheUploadIsConfirmedByAnAlert)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    // An upload works without a base URL, but no link can be built from it. The job therefore ends
    // in a plain alert instead of the share window.
    storeAccount(ftp.port(), FtpTestServer::kPassword, QString());
    SKTDocument& document = pageWithFourItems();
    runUpload(document);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Upload Complete!"));
    EXPECT_EQ(alerts.records().first().informative, QStringLiteral("Upload has been successful completed!"));
    EXPECT_EQ(publishing(document).sharing().shareWindowController(), nullptr);
}

TEST_F(DocumentUploadTest, ChosenFilesOfferLinksThatLandOnThePage)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
    storeAccount(ftp.port());
    SKTDocument& document = newDocument();
    document.setPageName(QStringLiteral("P"));
    // This flag marks the files as chosen by the user and not made from the page. The ending then
    // offers links to them, although a base URL is stored and a page would get the share window.
    document.setUploadDocumentsFlag(true);
    QList<UploadItem> items;
    for (const QString& name : {QStringLiteral("first.pdf"), QStringLiteral("my file.pdf")}) {
        UploadItem item;
        item.localPath = pathInHome(QStringLiteral("chosen/") + name);
        QFile file(item.localPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pdf");
        item.remoteFileName = name;
        // Written without the leading slash that the page's files have, and the files still land
        // in the folder P of the remote path.
        item.remoteFolder = QStringLiteral("P");
        items << item;
    }
    upload(document).setUploadItemArray(items);
    // Choosing this button is what puts the text boxes on the page, and the choice must be known
    // before the job ends.
    alerts.answer(QStringLiteral("Generate Links to Uploaded Files"));
    runUpload(document);

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Upload Complete!"));
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("Files have been uploaded to the following folder:\n\n") + kSiteBaseURL +
                  QStringLiteral("/P"));
    EXPECT_EQ(alerts.records().first().buttons,
              (QStringList{QStringLiteral("Generate Links to Uploaded Files"), QStringLiteral("Cancel")}));
    // The file keeps the space in its name on the server, and only the link below has it encoded.
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/P/my file.pdf"))), QByteArray("pdf"));
    ASSERT_EQ(document.graphics().size(), 2);
    // Each box goes in front, so the second file's box stands first.
    auto* second = dynamic_cast<SKTText*>(document.graphics().first().get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->textString(), QStringLiteral("my file.pdf"));
    EXPECT_EQ(second->link(), kSiteBaseURL + QStringLiteral("/P/my%20file.pdf"));
    // The boxes are stacked downwards in the order of the files: the first at y 100, the second 50
    // lower. With a height of 40 that leaves a gap of 10.
    EXPECT_EQ(second->bounds(), QRectF(100, 150, 300, 40));
    EXPECT_EQ(second->groupNumber(), -99);
    EXPECT_EQ(document.graphics().last()->bounds(), QRectF(100, 100, 300, 40));
    EXPECT_EQ(publishing(document).sharing().shareWindowController(), nullptr);
}

TEST_F(DocumentUploadTest, LinksAreTheBaseURLAsTypedAndTheNamesAsPathSegmentsPercentEncoded)
{
    // Needs neither server nor document, as webAddress only joins text. A slash at the end of the
    // base is not doubled. In a name, # and ? are encoded, as they would otherwise begin a
    // fragment or a query, and é becomes its two UTF-8 bytes, %C3%A9. A percent sign in a name
    // turns into %25, while an escape already typed in the base, as in a%20b, stays as it is.
    const struct {
        const char* base;
        const char* name;
        const char* address;
    } cases[] = {
        {"http://b.test", "my file.pdf", "http://b.test/P/my%20file.pdf"},
        {"http://b.test/", "a#1?.pdf", "http://b.test/P/a%231%3F.pdf"},
        {"https://b.test/x", "100%.txt", "https://b.test/x/P/100%25.txt"},
        {"http://b.test", "plain-name_1.txt", "http://b.test/P/plain-name_1.txt"},
        {"http://b.test/café site/", "é.pdf", "http://b.test/caf%C3%A9%20site/P/%C3%A9.pdf"},
        {"http://b.test/a%20b", "c.pdf", "http://b.test/a%20b/P/c.pdf"},
    };
    // The base and the name may hold accented letters and are read as UTF-8. The expected address
    // is plain ASCII once encoded, so Latin-1 is enough for it.
    for (const auto& c : cases)
        EXPECT_EQ(FTPAccount::webAddress(QString::fromUtf8(c.base),
                                         {QStringLiteral("P"), QString::fromUtf8(c.name)}),
                  QString::fromLatin1(c.address))
            << c.base;
}

TEST_F(DocumentUploadTest, AnEmptyListStartsNoJob)
{
    // A new document has no files to upload. The start must then answer false and leave no
    // progress window behind, since no job would ever hide it.
    SKTDocument& document = newDocument();
    EXPECT_FALSE(upload(document).startUpload());
    EXPECT_EQ(upload(document).progressIndicatorWindowController(), nullptr);
}

} // namespace
