#include "TransferTestSupport.h"

#include "support/FtpTestServer.h"
#include "support/SftpTestServer.h"
#include "support/TestCertificates.h"
#include "support/WaitUntil.h"

#include <QDirIterator>
#include <QFileInfo>

#include <thread>

// A file on the server is replaced only by a whole one, and a publish makes its missing folders, over FTP,
// FTPS and SFTP.
namespace {

constexpr qint64 kLargeFile = 4 * 1024 * 1024;
constexpr qint64 kStallAt = 1024 * 1024;
const QByteArray kOldPage = QByteArrayLiteral("<html>the page as it was</html>");

enum class Protocol { Ftp, Ftps, Sftp };

struct ProtocolRoad {
    const char* name;
    Protocol protocol;
};

const ProtocolRoad kProtocolRoads[] = {{"Ftp", Protocol::Ftp}, {"Ftps", Protocol::Ftps}, {"Sftp", Protocol::Sftp}};

// One server of the road's protocol; the remote path below the log-in folder is `remotePath()`.
class WholeFileUploadTest : public TransferTest, public ::testing::WithParamInterface<ProtocolRoad> {
protected:
    struct Misbehaviour {
        qint64 refuseAfter = -1;
        qint64 stallAfter = -1;
        bool noReplacingRename = false;
        // The connection falls silent once the file is on its way (a relay in front of the server) and
        // stays silent for every later connection.
        bool silentConnection = false;
    };

    bool sftp() const { return GetParam().protocol == Protocol::Sftp; }
    const QString& remotePath() const { return m_remotePath; }

    void SetUp() override
    {
        TransferTest::SetUp();
        if (sftp()) {
            const QString reason = SftpTestServer::unavailableReason();
            if (!reason.isEmpty())
                GTEST_SKIP() << reason.toStdString();
        }
        if (GetParam().protocol == Protocol::Ftps) {
            ASSERT_TRUE(TestCertificates::files().error.isEmpty());
            UserDefaults::standard().setObject(TestCertificates::files().authority,
                                               QStringLiteral("trustedCAFile"));
        }
    }

    // Starts the server and stores its account with the remote path `below` (below the server's own base).
    void startServer(const Misbehaviour& misbehaviour, const QString& below = QStringLiteral("www"),
                     const QString& password = QString())
    {
        if (sftp()) {
            SftpTestServer::Options options;
            options.stallAfter = misbehaviour.silentConnection ? kStallAt : misbehaviour.stallAfter;
            // The server refuses a store as a full disk does: no write past the size.
            options.fileSizeLimit = misbehaviour.refuseAfter;
            sftpServer = std::make_unique<SftpTestServer>(options);
            ASSERT_TRUE(sftpServer->listening()) << sftpServer->output().toStdString();
            m_remotePath = sftpServer->remoteBase() + u'/' + below;
            store({QStringLiteral("SFTP"), sftpServer->port(), SftpTestServer::kUser,
                   password.isEmpty() ? SftpTestServer::kPassword : password, m_remotePath});
            return;
        }
        FtpTestServer::Options options;
        options.tls = GetParam().protocol == Protocol::Ftps;
        options.refuseAfter = misbehaviour.refuseAfter;
        options.stallAfter = misbehaviour.stallAfter;
        options.noReplacingRename = misbehaviour.noReplacingRename;
        if (!password.isEmpty())
            options.password = password;
        // The file goes on a data connection of its own, straight to the server: the control connection
        // falls silent when the whole file is to be renamed into place.
        if (misbehaviour.silentConnection)
            options.silentFrom = QStringLiteral("RNFR");
        ftpServer = std::make_unique<FtpTestServer>(options);
        ASSERT_TRUE(ftpServer->listening()) << ftpServer->output().toStdString();
        m_remotePath = below;
        store({options.tls ? QStringLiteral("FTPS") : QStringLiteral("FTP"), ftpServer->port(),
               FtpTestServer::kUser, options.password, m_remotePath});
    }

    // The relay of a silent connection hands everything on again.
    void restoreConnection()
    {
        if (sftp())
            sftpServer->restoreConnection();
        else
            ftpServer->restoreConnection();
    }

    // The local path of a path below the remote path.
    QString onServer(const QString& path = QString()) const
    {
        const QString remote = path.isEmpty() ? m_remotePath : m_remotePath + u'/' + path;
        return sftp() ? sftpServer->local(remote) : ftpServer->local(u'/' + remote);
    }

    // Puts a file on the server as an earlier publish left it, its folders made as the account's own.
    void putOnServer(const QString& path, const QByteArray& bytes)
    {
        const QString folder = QFileInfo(m_remotePath + u'/' + path).path();
        if (sftp())
            sftpServer->makeFolder(folder);
        else
            QDir().mkpath(ftpServer->local(u'/' + folder));
        QFile file(onServer(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void stopServer()
    {
        if (sftp())
            sftpServer->stop();
        else
            ftpServer->stop();
    }

    // Every file below the remote path, relative to it.
    QStringList filesOnServer() const
    {
        QStringList files;
        QDirIterator walk(onServer(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext())
            files << QDir(onServer()).relativeFilePath(walk.next());
        files.sort();
        return files;
    }

    // Runs the engine on a thread of its own; `during` runs here meanwhile.
    void uploadWhile(const QList<UploadItem>& items, const std::function<void()>& during = {})
    {
        auto job = engine(items);
        // These servers fall silent only when told to.
        job->setTransferTimeouts(patientTimeouts());
        std::thread worker([&job] { job->uploadSingleFile(); });
        if (during)
            during();
        worker.join();
    }

    std::unique_ptr<FtpTestServer> ftpServer;
    std::unique_ptr<SftpTestServer> sftpServer;

private:
    QString m_remotePath;
};

// A store that breaks off leaves the earlier version whole under its name; the job reports one NO.
TEST_P(WholeFileUploadTest, AnInterruptedStoreLeavesTheEarlierFile)
{
    const QByteArray oldBig = QByteArray(300 * 1024, 'o');
    const struct {
        const char* name;
        Misbehaviour misbehaviour;
        bool stop;
    } cases[] = {
        {"store refused", {.refuseAfter = 512 * 1024}, false},
        {"server stopped", {.stallAfter = kStallAt}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.reports.clear();
        startServer(c.misbehaviour);
        putOnServer(QStringLiteral("P.html"), kOldPage);
        putOnServer(QStringLiteral("P/big.bin"), oldBig);
        const QString partial = onServer(QStringLiteral("P/.big.bin.uploading"));
        const QList<UploadItem> items{
            item(localFile(QStringLiteral("P.html"), 100), QString(), QStringLiteral("P.html")),
            item(localFile(QStringLiteral("big.bin"), kLargeFile), QStringLiteral("P"),
                 QStringLiteral("big.bin")),
            item(localFile(QStringLiteral("after.html"), 10), QString(), QStringLiteral("after.html"))};
        uploadWhile(items, [&] {
            if (!c.stop)
                return;
            // The server stops once it holds a good part of the file.
            if (sftp()) {
                QString seen;
                ASSERT_TRUE(waitUntil([&] { return (seen += sftpServer->output()).contains("stalled"); }));
            } else {
                ASSERT_TRUE(waitUntil([&] { return QFileInfo(partial).size() >= kStallAt / 2; }));
            }
            stopServer();
        });

        ASSERT_EQ(delegate.reports.size(), 2)
            << (delegate.reports.isEmpty() ? std::string() : delegate.reports.last().details.toStdString());
        EXPECT_TRUE(delegate.reports[0].result);
        EXPECT_FALSE(delegate.reports[1].result);
        EXPECT_EQ(delegate.reports[1].counter, 1);
        EXPECT_TRUE(delegate.reports[1].details.contains(
            sftp() ? QStringLiteral("\n\nNot able to upload file %1.\n\nIncorrect remote path")
                         .arg(remotePath() + QStringLiteral("/P/big.bin"))
                   : QStringLiteral("\n\nNot able to upload file big.bin.\n\nPlease try again.")))
            << delegate.reports[1].details.toStdString();
        // Sent whole, kept whole, never sent.
        EXPECT_EQ(content(onServer(QStringLiteral("P.html"))), QByteArray(100, 'v'));
        EXPECT_EQ(content(onServer(QStringLiteral("P/big.bin"))), oldBig);
        EXPECT_FALSE(QFileInfo::exists(onServer(QStringLiteral("after.html"))));
        // The partial file goes while the connection allows it: not from a server that stopped.
        QStringList expected{QStringLiteral("P.html"), QStringLiteral("P/big.bin")};
        if (c.stop && QFileInfo::exists(partial))
            expected << QStringLiteral("P/.big.bin.uploading");
        expected.sort();
        EXPECT_EQ(filesOnServer(), expected);
        expectNoPassword();
    }
}

// A partial file that a connection fallen silent kept the job from removing goes at the next upload into its
// folder, whatever that upload sends.
TEST_P(WholeFileUploadTest, APartialFileLeftByASilentConnectionGoesAtTheNextUploadIntoItsFolder)
{
    if (GetParam().protocol == Protocol::Ftps)
        GTEST_SKIP() << "the relay cannot tell one command from another inside TLS";
    startServer({.silentConnection = true});
    const QString partial = onServer(QStringLiteral("P/.big.bin.uploading"));
    engine({item(localFile(QStringLiteral("big.bin"), kLargeFile), QStringLiteral("P"),
                 QStringLiteral("big.bin"))})
        ->uploadSingleFile();
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_FALSE(delegate.reports[0].result);
    ASSERT_TRUE(QFileInfo::exists(partial)) << "the silent connection left no partial file";

    restoreConnection();
    delegate.reports.clear();
    uploadWhile(
        {item(localFile(QStringLiteral("small.png"), 70), QStringLiteral("P"), QStringLiteral("small.png"))});
    ASSERT_EQ(delegate.reports.size(), 1);
    EXPECT_TRUE(delegate.reports[0].result) << delegate.reports[0].details.toStdString();
    EXPECT_EQ(filesOnServer(), QStringList{QStringLiteral("P/small.png")});
}

TEST_P(WholeFileUploadTest, AWholeFileReplacesTheEarlierOne)
{
    for (bool noReplacingRename : {false, true}) {
        if (sftp() && noReplacingRename)
            continue; // the common SFTP server is one of those already
        SCOPED_TRACE(noReplacingRename ? "server renames onto no file" : "server replaces on rename");
        delegate.reports.clear();
        startServer({.noReplacingRename = noReplacingRename});
        putOnServer(QStringLiteral("P.html"), kOldPage);
        uploadWhile(
            {item(localFile(QStringLiteral("P.html"), 5000), QString(), QStringLiteral("P.html")),
             item(localFile(QStringLiteral("new.png"), 70), QStringLiteral("P"), QStringLiteral("new.png"))});
        ASSERT_EQ(delegate.reports.size(), 2) << delegate.reports.last().details.toStdString();
        EXPECT_TRUE(delegate.reports[1].result) << delegate.reports[1].details.toStdString();
        EXPECT_EQ(content(onServer(QStringLiteral("P.html"))), QByteArray(5000, 'v'));
        EXPECT_EQ(filesOnServer(), (QStringList{QStringLiteral("P.html"), QStringLiteral("P/new.png")}));
    }
}

// The remote path and the page folder, two levels that are not there yet, are made parents first.
TEST_P(WholeFileUploadTest, MissingFoldersAreMadeParentsFirst)
{
    startServer({}, QStringLiteral("brevold/site"));
    ASSERT_FALSE(QFileInfo::exists(onServer()));
    engine()->createNewFolder(QStringLiteral("P"));
    EXPECT_TRUE(QFileInfo(onServer(QStringLiteral("P"))).isDir());
    EXPECT_TRUE(delegate.reports.isEmpty());

    startServer({}, QStringLiteral("brevold/other"));
    uploadWhile(
        {item(localFile(QStringLiteral("a.png")), QStringLiteral("P/images"), QStringLiteral("a.png")),
         item(localFile(QStringLiteral("P.html")), QString(), QStringLiteral("P.html"))});
    ASSERT_EQ(delegate.reports.size(), 2) << delegate.reports.last().details.toStdString();
    EXPECT_TRUE(delegate.reports[0].result) << delegate.reports[0].details.toStdString();
    EXPECT_TRUE(delegate.reports[1].result) << delegate.reports[1].details.toStdString();
    EXPECT_EQ(filesOnServer(), (QStringList{QStringLiteral("P.html"), QStringLiteral("P/images/a.png")}));
}

INSTANTIATE_TEST_SUITE_P(Roads, WholeFileUploadTest, ::testing::ValuesIn(kProtocolRoads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
