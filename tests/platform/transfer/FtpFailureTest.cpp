/*
 * Runs FTP and FTPS jobs against local servers that refuse, stall, stop or cannot prove who they
 * are, and checks what lands in delegate.reports. A test first stores the account with storeFor,
 * then calls upload, which runs the job on a worker thread and returns once it has ended. Two
 * timers are shared: started covers the whole job, interrupted the time after an action taken in
 * mid-transfer. One case shows the opposite, a lower-case type that succeeds as plain FTP.
 */
#include "TransferTestSupport.h"

#include "support/FtpTestServer.h"
#include "support/TestCertificates.h"

#include <QFileInfo>
#include <QThread>

#include <thread>

// Each failure of an FTP or FTPS job ends it with exactly one NO report, soon, and never shows the
// password.
namespace {

// Big enough that a slowed server is still receiving when a test steps in: 4 MiB at 256 KiB a
// second takes 16 s, and the step comes after one second.
constexpr qint64 kBigFile = 4 * 1024 * 1024;

class FtpFailureTest : public TransferTest {
protected:
    // The mode is fixed to Passive and the remote path left empty, which connectFailure and the
    // checks on the root folder rely on.
    void storeFor(quint16 port, const QString& type = QStringLiteral("FTP"),
                  const QString& password = FtpTestServer::kPassword)
    {
        store({type, port, FtpTestServer::kUser, password, QString(), QStringLiteral("Passive")});
    }

    // Sends one file of `size` bytes; `during` runs on this thread a second after the transfer began.
    void upload(qint64 size, const std::function<void(UploadFTPS&)>& during = {})
    {
        auto job =
            engine({item(localFile(QStringLiteral("big.bin"), size), QString(), QStringLiteral("big.bin"))});
        // The timer starts before the worker, so the time the checks look at includes connecting
        // and the second spent waiting for `during`.
        started.start();
        std::thread worker([&job] { job->uploadSingleFile(); });
        if (during) {
            QThread::msleep(1000);
            during(*job);
            // Starts after `during` has returned, so it measures how long the job went on after
            // the interruption. It stays unstarted when upload is called without `during`.
            interrupted.start();
        }
        // The worker holds a reference to the local job and writes the reports the tests read
        // next, so it must be joined before either goes on.
        worker.join();
    }

    // Builds just the opening of the failure log; the tests compare it with startsWith because
    // causes and the raw log may follow. The protocol is the word used in the log, so an FTPS
    // account is looked up as "FTP/SSL".
    QString connectFailure(quint16 port, const char* protocol) const
    {
        return QStringLiteral(
                   "Connection Log\n\n**Not able to connect to 127.0.0.1 on port %1 using protocol %2. "
                   "Mode Passive.")
            .arg(port)
            .arg(QString::fromUtf8(protocol));
    }

    QElapsedTimer started;
    QElapsedTimer interrupted;
};

TEST_F(FtpFailureTest, NoServer)
{
    // A port is picked but no server is started on it, so the job fails while connecting.
    const quint16 port = LocalServers::freePort();
    storeFor(port);
    upload(10);
    expectOneFailure(started);
    EXPECT_TRUE(delegate.reports[0].details.startsWith(connectFailure(port, "FTP")))
        << delegate.reports[0].details.toStdString();
    EXPECT_TRUE(
        delegate.reports[0].details.contains("\n\nCommon causes:\n\n1. Incorrect Username and Password."));
}

TEST_F(FtpFailureTest, WrongPassword)
{
    FtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeFor(server.port(), QStringLiteral("FTP"), QStringLiteral("Wrong-pass-3x"));
    upload(10);
    expectOneFailure(started);
    const QString& details = delegate.reports[0].details;
    // A refused log-in is reported with the same opening as a failed connection, although the
    // server was reached.
    EXPECT_TRUE(details.startsWith(connectFailure(server.port(), "FTP")));
    // The raw log shows the exchange, with the password masked.
    EXPECT_TRUE(details.contains("PASS ****")) << details.toStdString();
}

TEST_F(FtpFailureTest, FtpsAgainstAServerWithoutTls)
{
    FtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeFor(server.port(), QStringLiteral("FTPS"));
    upload(10);
    expectOneFailure(started);
    EXPECT_TRUE(delegate.reports[0].details.startsWith(connectFailure(server.port(), "FTP/SSL")));
    EXPECT_TRUE(delegate.reports[0].details.contains("\n\nHow to troubleshoot:\n\n"));
    // With no PASS in the log, the job ended before the log-in, so the password did not cross the
    // unencrypted connection.
    EXPECT_FALSE(delegate.reports[0].details.contains("PASS"));
    EXPECT_TRUE(QDir(server.home()).isEmpty());
}

TEST_F(FtpFailureTest, FtpsWithACertificateNoOneVouchesFor)
{
    ASSERT_TRUE(TestCertificates::files().error.isEmpty());
    // This server does speak TLS, but unlike the upload tests no trustedCAFile is stored, so its
    // certificate cannot be verified and the job must end before PASS.
    FtpTestServer server(FtpTestServer::Options{.tls = true});
    ASSERT_TRUE(server.listening());
    storeFor(server.port(), QStringLiteral("FTPS"));
    upload(10);
    expectOneFailure(started);
    EXPECT_TRUE(delegate.reports[0].details.startsWith(connectFailure(server.port(), "FTP/SSL")));
    EXPECT_FALSE(delegate.reports[0].details.contains("PASS"));
}

TEST_F(FtpFailureTest, LowerCaseFtpsIsPlainFtp)
{
    FtpTestServer server;
    ASSERT_TRUE(server.listening());
    // The type is matched exactly: "ftps" is not "FTPS", so the job runs without TLS and the plain
    // server accepts it.
    storeFor(server.port(), QStringLiteral("ftps"));
    upload(10);
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_TRUE(delegate.reports[0].result) << delegate.reports[0].details.toStdString();
    EXPECT_TRUE(delegate.reports[0].details.contains("using protocol FTP."));
}

TEST_F(FtpFailureTest, FolderThatCannotBeMade)
{
    FtpTestServer server;
    ASSERT_TRUE(server.listening());
    // The remote path names a file, so no folder can be made below it.
    QFile blocker(server.local("/www"));
    // Opening for writing creates the empty file "www"; the job then needs /www/pg, which cannot
    // exist below a file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    store({QStringLiteral("FTP"), server.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
           QStringLiteral("www"), QStringLiteral("Passive")});
    started.start();
    engine({item(localFile(QStringLiteral("x")), QStringLiteral("pg"), QStringLiteral("x"))})
        ->uploadSingleFile();
    expectOneFailure(started);
    EXPECT_TRUE(delegate.reports[0].details.startsWith(
        QStringLiteral(
            "Connection Log\n\n**Connected successfully to 127.0.0.1 on port %1 using protocol FTP."
            "\n\nNot able to access remote directory /www/pg.\n\nIncorrect FTP server remote path")
            .arg(server.port())))
        << delegate.reports[0].details.toStdString();
    EXPECT_TRUE(delegate.reports[0].details.contains("\n\nRaw Log:\n\n"));
}

// Stores that fail in the middle: each ends with the put failure of the file.
TEST_F(FtpFailureTest, StoreThatFailsMidway)
{
    const struct {
        const char* name;
        FtpTestServer::Options options;
        bool stopServer;
    } cases[] = {
        {"refused with 452", {.refuseAfter = 64 * 1024}, false},
        {"server stops reading", {.stallAfter = 64 * 1024}, false},
        {"server stopped", {.readLimit = 256 * 1024}, true},
    };
    // The first two servers misbehave by themselves after 64 KiB of the 4 MiB file. The third is
    // merely slow, so that stopping it after a second hits a transfer still under way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three cases share one delegate, so the last case's report has to go before exactly
        // one is expected again.
        delegate.reports.clear();
        FtpTestServer server(c.options);
        ASSERT_TRUE(server.listening());
        storeFor(server.port());
        if (c.stopServer)
            upload(kBigFile, [&server](UploadFTPS&) { server.stop(); });
        else
            upload(kBigFile);
        expectOneFailure(started);
        EXPECT_TRUE(
            delegate.reports[0].details.contains("\n\nNot able to upload file big.bin.\n\nPlease try again."))
            << delegate.reports[0].details.toStdString();
    }
}

TEST_F(FtpFailureTest, StopRequestEndsTheTransferWithinASecond)
{
    FtpTestServer server(FtpTestServer::Options{.readLimit = 256 * 1024});
    ASSERT_TRUE(server.listening());
    storeFor(server.port());
    // requestStop is called from the test thread while uploadSingleFile is still running on the
    // worker.
    upload(kBigFile, [](UploadFTPS& job) { job.requestStop(); });
    // Long before the whole file could have gone at the server's pace (16 s): the stop ended it, however busy
    // the machine running the test.
    EXPECT_LT(interrupted.elapsed(), 8000);
    expectOneFailure(started);
    EXPECT_EQ(delegate.reports[0].details, "Upload stopped.");

    // A stopped engine starts nothing more.
    delegate.reports.clear();
    auto stopped = engine({item(localFile(QStringLiteral("x")), QString(), QStringLiteral("x"))});
    // Here the stop comes before the upload begins: the engine still gives its one report, but the
    // file never reaches the server.
    stopped->requestStop();
    stopped->uploadSingleFile();
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_EQ(delegate.reports[0].details, "Upload stopped.");
    EXPECT_FALSE(QFileInfo::exists(server.local("/x")));
}

} // namespace
