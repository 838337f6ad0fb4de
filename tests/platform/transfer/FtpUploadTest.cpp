/*
 * Uploads, creates and deletes files on a local FTP server, with each test run once for each row
 * of kRoads. SetUp starts a server that fits the row and stores a matching account, after which a
 * test builds an engine, lets it work, and compares the delegate's reports with the files in the
 * server's home folder. The server must be running before the account is stored, because its port
 * goes into the account. Log-ins are counted from the server's own output to show that a job
 * connects once.
 */
#include "TransferTestSupport.h"

#include "support/FtpTestServer.h"
#include "support/TestCertificates.h"

#include <QFileInfo>

// Uploads, folders and deletions against a real FTP server, in passive and active mode and with explicit
// TLS.
namespace {

// One way of connecting. The type and mode go into the stored account, while protocolWord is what
// the log calls the protocol: "FTPS" is stored but shows up as "FTP/SSL".
struct Road {
    const char* name;
    const char* type;
    const char* mode;
    const char* protocolWord;
};

const Road kRoads[] = {
    {"FtpPassive", "FTP", "Passive", "FTP"},
    {"FtpActive", "FTP", "Active", "FTP"},
    {"Ftps", "FTPS", "Passive", "FTP/SSL"},
    {"FtpsActive", "FTPS", "Active", "FTP/SSL"},
};

class FtpUploadTest : public TransferTest, public ::testing::WithParamInterface<Road> {
protected:
    // Prepares the row's server and account. A failed ASSERT here leaves SetUp early and
    // googletest then skips the test body, so the bodies can use server without checking it.
    void SetUp() override
    {
        TransferTest::SetUp();
        const bool tls = QByteArray(GetParam().type) == "FTPS";
        if (tls) {
            ASSERT_TRUE(TestCertificates::files().error.isEmpty())
                << TestCertificates::files().error.toStdString();
            // The server's certificate comes from the test authority; storing that authority as
            // trusted is what lets the FTPS rows connect.
            UserDefaults::standard().setObject(TestCertificates::files().authority,
                                               QStringLiteral("trustedCAFile"));
        }
        FtpTestServer::Options options;
        options.tls = tls;
        // logins() counts lines of the server's output, so the server has to print them.
        options.printLogins = true;
        server = std::make_unique<FtpTestServer>(options);
        ASSERT_TRUE(server->listening()) << server->output().toStdString();
        useRemotePath(QStringLiteral("www"));
    }

    // Stores the whole account again with another remote path, so a test can call it after SetUp
    // to replace "www". It reads server->port() and thus needs the server to exist.
    void useRemotePath(const QString& remotePath)
    {
        store({QString::fromUtf8(GetParam().type), server->port(), FtpTestServer::kUser,
               FtpTestServer::kPassword, remotePath, QString::fromUtf8(GetParam().mode)});
    }

    QString connectedLine() const
    {
        return QStringLiteral(
                   "Connection Log\n\n**Connected successfully to 127.0.0.1 on port %1 using protocol %2.")
            .arg(server->port())
            .arg(QString::fromUtf8(GetParam().protocolWord));
    }

    // The log-ins the server has seen so far.
    int logins()
    {
        // The output is gathered across calls so that the count covers the server's whole run: a
        // test that checks after each of three jobs expects 1, 2 and 3.
        m_serverOutput += server->output();
        return int(m_serverOutput.count(QStringLiteral("logged in:")));
    }

    std::unique_ptr<FtpTestServer> server;

private:
    QString m_serverOutput;
};

TEST_P(FtpUploadTest, StopsAtTheFirstItemThatCannotBeSent)
{
    // Only "www" is made beforehand, so the first item also makes the job create "pg".
    QDir(server->home()).mkpath(QStringLiteral("www"));
    // The path is named but no file is written there, so the second item fails on the local side
    // while the server is in order.
    const QString missing = pathInHome(QStringLiteral("files/missing.html"));
    engine({item(localFile(QStringLiteral("a.html")), QStringLiteral("pg"), QStringLiteral("a.html")),
            item(missing, QStringLiteral("pg"), QStringLiteral("b.html")),
            item(localFile(QStringLiteral("c.html")), QStringLiteral("pg"), QStringLiteral("c.html"))})
        ->uploadSingleFile();

    // Three items give two reports: the failure of the second ends the job, and c.html is neither
    // sent nor reported.
    ASSERT_EQ(delegate.reports.size(), 2);
    EXPECT_TRUE(delegate.reports[0].result);
    EXPECT_EQ(delegate.reports[0].counter, 0);
    EXPECT_FALSE(delegate.reports[1].result);
    EXPECT_EQ(delegate.reports[1].counter, 1);
    // The success report carries the growing log.
    EXPECT_EQ(delegate.reports[0].details, connectedLine() +
                                               "\n\nSuccessfully changed to remote directory /www/pg"
                                               "\n\nSuccessfully uploaded file a.html");
    // The failure report repeats the log so far, so the folder change appears twice, once for each
    // item tried. A raw log of varying content follows, hence startsWith.
    EXPECT_TRUE(delegate.reports[1].details.startsWith(
        connectedLine() + "\n\nSuccessfully changed to remote directory /www/pg"
                          "\n\nSuccessfully uploaded file a.html"
                          "\n\nSuccessfully changed to remote directory /www/pg"
                          "\n\nNot able to upload file b.html.\n\nPlease try again."));
    EXPECT_TRUE(delegate.reports[1].details.contains("\n\nRaw Log:\n\n"));
    EXPECT_EQ(content(server->local("/www/pg/a.html")), QByteArray(64, 'v'));
    EXPECT_FALSE(QFileInfo::exists(server->local("/www/pg/b.html")));
    EXPECT_FALSE(QFileInfo::exists(server->local("/www/pg/c.html")));
    expectNoPassword();
}

TEST_P(FtpUploadTest, EmptyPathsPutTheFileIntoTheRoot)
{
    useRemotePath(QString());
    engine({item(localFile(QStringLiteral("x")), QString(), QStringLiteral("x"))})->uploadSingleFile();
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_TRUE(delegate.reports[0].result) << delegate.reports[0].details.toStdString();
    // The line break after "/" matters: without it the check would also accept "/www".
    EXPECT_TRUE(delegate.reports[0].details.contains("Successfully changed to remote directory /\n"));
    EXPECT_EQ(content(server->local("/x")), QByteArray(64, 'v'));
}

TEST_P(FtpUploadTest, ManyFilesInSeveralFoldersGoOverOneLogIn)
{
    QList<UploadItem> items;
    // The sizes differ so that a mixed-up file would show: for i = 7 the file f7 has 1007 bytes
    // and goes to pg/1, since 7 % 3 is 1.
    for (int i = 0; i < 12; ++i)
        items.append(item(localFile(QStringLiteral("f%1").arg(i), 1000 + i),
                          QStringLiteral("pg/%1").arg(i % 3), QStringLiteral("f%1").arg(i)));
    QDir(server->home()).mkpath(QStringLiteral("www/pg"));
    engine(items)->uploadSingleFile();
    // The message checks for an empty list first, because calling last() on one is not allowed.
    ASSERT_EQ(delegate.reports.size(), 12)
        << (delegate.reports.isEmpty() ? std::string() : delegate.reports.last().details.toStdString());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(delegate.reports[i].result) << delegate.reports[i].details.toStdString();
        EXPECT_EQ(delegate.reports[i].counter, i);
        EXPECT_EQ(content(server->local(QStringLiteral("/www/pg/%1/f%2").arg(i % 3).arg(i))).size(),
                  1000 + i);
    }
    // The log grows from report to report, so the last one would show a second connection if there
    // had been one.
    EXPECT_EQ(delegate.reports.last().details.count("**Connected successfully"), 1);
    // The folders above the missing ones exist: making them costs no new log-in.
    EXPECT_EQ(logins(), 1);
}

// One log-in per job, whether the folders are there already or not.
TEST_P(FtpUploadTest, CreatesAFolderAndReportsNothing)
{
    QDir(server->home()).mkpath(QStringLiteral("www"));
    engine()->createNewFolder(QStringLiteral("Test"));
    EXPECT_TRUE(QFileInfo(server->local("/www/Test")).isDir());
    EXPECT_EQ(logins(), 1);
    // Creating a folder that is already there is no failure: it stays in place and no report is
    // made.
    engine()->createNewFolder(QStringLiteral("Test"));
    EXPECT_TRUE(QFileInfo(server->local("/www/Test")).isDir());
    EXPECT_EQ(logins(), 2);
    // Two missing levels are made in one job, still over a single log-in.
    engine()->createNewFolder(QStringLiteral("Test/a/b"));
    EXPECT_TRUE(QFileInfo(server->local("/www/Test/a/b")).isDir());
    EXPECT_EQ(logins(), 3);
    EXPECT_TRUE(delegate.reports.isEmpty());
}

TEST_P(FtpUploadTest, DeletesFilesAndFolders)
{
    const QDir home(server->home());
    home.mkpath(QStringLiteral("www/pg/images/small"));
    for (const char* name : {"www/one.html", "www/two.html", "www/keep.html", "www/pg/index.html",
                             "www/pg/images/a.png", "www/pg/images/small/b.png"}) {
        // The QFile is closed at the end of each round, which writes its byte to disk before the
        // server is asked to delete anything.
        QFile file(home.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::WriteOnly);
        file.write("x");
    }
    auto deleting = engine();
    // The names are relative to the stored remote path, so "one.html" means /www/one.html on the
    // server.
    deleting->setFileArray({QStringLiteral("one.html"), QStringLiteral("two.html")});
    deleting->deleteSingleFile();
    ASSERT_EQ(delegate.reports.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(delegate.reports[i].result) << delegate.reports[i].details.toStdString();
        EXPECT_EQ(delegate.reports[i].details, "Success");
        EXPECT_EQ(delegate.reports[i].counter, i);
    }
    EXPECT_FALSE(home.exists(QStringLiteral("www/one.html")));
    EXPECT_FALSE(home.exists(QStringLiteral("www/two.html")));

    delegate.reports.clear();
    // The folder still holds files and a nested folder, so they have to be removed before "pg"
    // itself can go. Unlike file deletion, success is not reported.
    engine()->deleteFolder(QStringLiteral("pg"));
    EXPECT_FALSE(home.exists(QStringLiteral("www/pg")));
    EXPECT_TRUE(home.exists(QStringLiteral("www/keep.html")));
    EXPECT_TRUE(delegate.reports.isEmpty());

    // A file that is not there ends the deletion with one NO report.
    auto missing = engine();
    // The absent file comes first, so keep.html surviving proves that the rest of the list was not
    // worked on.
    missing->setFileArray({QStringLiteral("none.html"), QStringLiteral("keep.html")});
    missing->deleteSingleFile();
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_FALSE(delegate.reports[0].result);
    EXPECT_TRUE(home.exists(QStringLiteral("www/keep.html")));
    expectNoPassword();
}

// Runs the five tests over the four roads, 20 in all. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roads, FtpUploadTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
