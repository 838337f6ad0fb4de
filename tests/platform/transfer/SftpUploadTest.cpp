/*
 * Runs SFTP jobs against a local sshd and checks the reports, the log text and the files that
 * arrive. SetUp starts the server and stores an account for it, or skips the test where sshd
 * cannot be used; a test then builds an engine, which works from the stored account. The host key
 * test depends on its order, since the first job stores the key that the second must find changed.
 * Deletion is refused for this protocol, and a last test covers a port with no server.
 */
#include "TransferTestSupport.h"

#include "platform/transfer/TransferTrust.h"
#include "support/SftpTestServer.h"

#include <QFileInfo>

// Uploads, log-in failures and host keys against a real sshd.
namespace {

class SftpUploadTest : public TransferTest {
protected:
    // A skip or a failed ASSERT keeps googletest from running the test body, so the bodies never
    // meet a null server.
    void SetUp() override
    {
        TransferTest::SetUp();
        const QString reason = SftpTestServer::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        server = std::make_unique<SftpTestServer>();
        ASSERT_TRUE(server->listening()) << server->output().toStdString();
        storeWith(SftpTestServer::kPassword);
    }

    // A null remote path, the default, means the "www" folder below the server's base. The test is
    // isNull and not isEmpty, so an empty but non-null string is stored as it is.
    void storeWith(const QString& password, const QString& remotePath = {})
    {
        store({QStringLiteral("SFTP"), server->port(), SftpTestServer::kUser, password,
               remotePath.isNull() ? server->remoteBase() + QStringLiteral("/www") : remotePath});
    }

    QString connectedLine() const
    {
        return QStringLiteral(
                   "Connection Log\n\n**Connected successfully to 127.0.0.1 on port %1 using protocol SFTP.")
            .arg(server->port());
    }

    std::unique_ptr<SftpTestServer> server;
};

TEST_F(SftpUploadTest, StopsAtTheFirstItemThatCannotBeSent)
{
    const QString www = server->remoteBase() + QStringLiteral("/www");
    // Only "www" is made here; "pg" has to be created by the job before a.html can be stored.
    server->makeFolder(www);
    engine({item(localFile(QStringLiteral("a.html")), QStringLiteral("pg"), QStringLiteral("a.html")),
            item(pathInHome(QStringLiteral("files/missing")), QStringLiteral("pg"), QStringLiteral("b.html")),
            item(localFile(QStringLiteral("c.html")), QStringLiteral("pg"), QStringLiteral("c.html"))})
        ->uploadSingleFile();
    ASSERT_EQ(delegate.reports.size(), 2);
    EXPECT_TRUE(delegate.reports[0].result) << delegate.reports[0].details.toStdString();
    // A success is reported with the single word "Success" and not with the growing log that FTP
    // jobs send.
    EXPECT_EQ(delegate.reports[0].details, "Success");
    EXPECT_EQ(delegate.reports[0].counter, 0);
    EXPECT_FALSE(delegate.reports[1].result);
    EXPECT_EQ(delegate.reports[1].counter, 1);
    // The failure report carries the whole log, including the earlier upload of a.html. The full
    // text is compared, so any change of wording breaks this check.
    EXPECT_EQ(
        delegate.reports[1].details,
        connectedLine() +
            QStringLiteral("\n\n**Logged in successfully using username %1 and the specified password"
                           "\n\n**Successfully initialized connection"
                           "\n\nSuccessfully uploaded file %2/pg/a.html"
                           "\n\nNot able to upload file %2/pg/b.html.\n\nIncorrect remote path is a common "
                           "cause for this error. The remote path should be the path to a folder available "
                           "on the FTP server.  Please contact your web host provider to ensure your FTP "
                           "account has the appropriate permission to upload to this folder, please also "
                           "verify your account has sufficient free disk space.")
                .arg(SftpTestServer::kUser, www));
    EXPECT_EQ(content(server->local(www + "/pg/a.html")), QByteArray(64, 'v'));
    EXPECT_FALSE(QFileInfo::exists(server->local(www + "/pg/b.html")));
    EXPECT_FALSE(QFileInfo::exists(server->local(www + "/pg/c.html")));
    expectNoPassword();
}

TEST_F(SftpUploadTest, CreatesAFolderBelowTheRemotePath)
{
    server->makeFolder(server->remoteBase() + "/www");
    engine()->createNewFolder(QStringLiteral("Test"));
    EXPECT_TRUE(QFileInfo(server->local(server->remoteBase() + "/www/Test")).isDir());
    // Asking again for a folder that exists is not an error, so the list of reports stays empty.
    engine()->createNewFolder(QStringLiteral("Test"));
    EXPECT_TRUE(delegate.reports.isEmpty());
}

TEST_F(SftpUploadTest, WrongPasswordIsALogInFailure)
{
    // Replaces the account that SetUp stored. The engine is built afterwards, so it logs in with
    // the wrong password.
    storeWith(QStringLiteral("Wrong-pass-3x"));
    QElapsedTimer started;
    started.start();
    engine({item(localFile(QStringLiteral("x")), QString(), QStringLiteral("x"))})->uploadSingleFile();
    expectOneFailure(started);
    // The log opens with a successful connection, which sets a log-in failure apart from a host
    // that was not reached.
    EXPECT_TRUE(delegate.reports[0].details.startsWith(
        connectedLine() +
        QStringLiteral("\n\n**Not able to log in using username %1 and the specified password.")
            .arg(SftpTestServer::kUser)));
}

TEST_F(SftpUploadTest, AChangedHostKeyIsRefused)
{
    const QList<UploadItem> items{item(localFile(QStringLiteral("x")), QString(), QStringLiteral("x"))};
    engine(items)->uploadSingleFile();
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_TRUE(delegate.reports[0].result);
    // The key was stored on first use, in our own file.
    EXPECT_TRUE(content(TransferTrust::knownHostsFile()).contains(QByteArray::number(server->port())));

    // The port has to stay the same for this test to work, since the stored key is looked up by
    // host and port; only the key differs now.
    server->restartWithNewHostKey();
    ASSERT_TRUE(server->listening());
    delegate.reports.clear();
    QElapsedTimer started;
    started.start();
    engine(items)->uploadSingleFile();
    expectOneFailure(started);
    // A changed key is reported as a failed connection, so the job ends before any log-in.
    EXPECT_TRUE(delegate.reports[0].details.startsWith(
        QStringLiteral("Connection Log\n\n**Not able to connect to 127.0.0.1 on port %1 using protocol SFTP.")
            .arg(server->port())));
}

// Each of the two calls gives one NO report, and the message is the same for a file and a folder.
TEST_F(SftpUploadTest, DeletingIsNotAvailable)
{
    auto job = engine();
    job->setFileArray({QStringLiteral("x")});
    job->deleteSingleFile();
    job->deleteFolder(QStringLiteral("pg"));
    ASSERT_EQ(delegate.reports.size(), 2);
    for (const auto& report : delegate.reports) {
        EXPECT_FALSE(report.result);
        EXPECT_EQ(report.details, "Deleting is not available for SFTP.");
    }
}

// Uses TransferTest and not the SFTP fixture, so it runs even on a machine without a usable sshd.
TEST_F(TransferTest, SftpWithoutServer)
{
    const quint16 port = LocalServers::freePort();
    store({QStringLiteral("SFTP"), port, QStringLiteral("someone"), QStringLiteral("Secret-9z"), QString()});
    QElapsedTimer started;
    started.start();
    engine({item(localFile(QStringLiteral("x")), QString(), QStringLiteral("x"))})->uploadSingleFile();
    expectOneFailure(started);
    EXPECT_TRUE(delegate.reports[0].details.startsWith(
        QStringLiteral("Connection Log\n\n**Not able to connect to 127.0.0.1 on port %1 using protocol SFTP.")
            .arg(port)));
}

} // namespace
