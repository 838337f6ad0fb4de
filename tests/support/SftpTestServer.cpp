/*
 * Runs sshd on a loopback port, with served files under the test account's home and keys and
 * configuration in a temporary folder. start() does the whole launch for both the constructor and
 * restartWithNewHostKey(), so it has to work again with the same port, remote folder and relay.
 * With the stall option clients go through a relay, which stays in place when the server behind it
 * restarts.
 */
#include "support/SftpTestServer.h"
#include "support/ProcessStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <csignal>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kSshd = QStringLiteral("/usr/sbin/sshd");

QString accountHome()
{
    const passwd* account = ::getpwnam(SftpTestServer::kUser.toUtf8().constData());
    return account ? QString::fromLocal8Bit(account->pw_dir) : QString();
}

} // namespace

// Tests the conditions in turn and names the first that fails.
QString SftpTestServer::unavailableReason()
{
    if (::geteuid() != 0)
        return QStringLiteral(
            "sshd can check an account's password only when the tests run as root (scripts/test "
            "as root makes the SFTP test account)");
    if (!QFileInfo::exists(kSshd))
        return QStringLiteral("%1 is missing (scripts/install-deps installs openssh-server)").arg(kSshd);
    if (accountHome().isEmpty() || !QFileInfo(accountHome()).isDir())
        return QStringLiteral("the SFTP test account %1 is missing; scripts/test makes it when run as root")
            .arg(kUser);
    return QString();
}

SftpTestServer::SftpTestServer()
    : SftpTestServer(Options{})
{}

SftpTestServer::SftpTestServer(const Options& options)
    : m_options(options)
    , m_port(LocalServers::freePort())
{
    static std::atomic_int servers = 0;
    // Process id and counter keep servers apart in the shared home: process 4321 makes
    // velk-test-4321-1, then velk-test-4321-2.
    m_remoteBase = QStringLiteral("velk-test-%1-%2").arg(::getpid()).arg(++servers);
    start();
}

SftpTestServer::~SftpTestServer()
{
    // The relay goes before the server it connects to, and the files go last.
    m_relay.reset();
    m_server.reset();
    QDir(local(m_remoteBase)).removeRecursively();
}

QString SftpTestServer::local(const QString& remotePath) const
{
    return QDir(accountHome()).filePath(remotePath);
}

void SftpTestServer::makeFolder(const QString& remotePath) const
{
    const passwd* account = ::getpwnam(kUser.toUtf8().constData());
    QString path;
    for (const QString& part : remotePath.split(u'/', Qt::SkipEmptyParts)) {
        path = path.isEmpty() ? part : path + u'/' + part;
        QDir().mkpath(local(path));
        // The tests run as root, so a folder made here would be closed to the account's writes.
        // The levels are handed over one by one: for a/b first a, then a/b.
        if (account &&
            ::chown(QFile::encodeName(local(path)).constData(), account->pw_uid, account->pw_gid) != 0)
            return;
    }
}

void SftpTestServer::restartWithNewHostKey()
{
    // The old server has to let go of the port before start() uses it again.
    m_server.reset();
    start();
}

void SftpTestServer::start()
{
    const QDir folder(m_folder.path());
    // A new name per start, host_key_1 then host_key_2, since ssh-keygen asks before it overwrites
    // an existing key.
    const QString key = folder.filePath(QStringLiteral("host_key_%1").arg(++m_keys));
    QProcess keygen;
    startOffThisThread(keygen, QStringLiteral("ssh-keygen"),
                       {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                        QStringLiteral("-N"), QString(), QStringLiteral("-f"), key});
    keygen.waitForFinished(30000);
    const QString config = folder.filePath(QStringLiteral("sshd_config"));
    QFile file(config);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nPidFile none\nUsePAM no\n"
                              "PasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                              "PubkeyAuthentication no\nPermitRootLogin no\nAllowUsers %3\nStrictModes no\n"
                              "Subsystem sftp internal-sftp\nMaxStartups 50\nLogLevel ERROR\n")
                   .arg(m_port)
                   .arg(key, kUser)
                   .toUtf8());
    file.close();
    // sshd insists on its privilege separation folder.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    makeFolder(m_remoteBase);
    std::function<void()> limitFiles;
    // Zero is a real limit here; a negative value sets none.
    if (m_options.fileSizeLimit >= 0) {
        limitFiles = [limit = rlim_t(m_options.fileSizeLimit)] {
            const rlimit sizes{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &sizes);
            // A write past the limit then fails instead of ending the server.
            ::signal(SIGXFSZ, SIG_IGN);
        };
    }
    // -D keeps sshd in the foreground, so the process started here stays the server; -e sends its
    // log to standard error.
    m_server = std::make_unique<LocalServers::Server>(
        kSshd, QStringList{QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config}, m_port,
        limitFiles);
    // On a restart the relay is still there, so it is kept and port() answers the same.
    if (m_options.stallAfter >= 0 && !m_relay) {
        m_relayPort = LocalServers::freePort();
        m_relay = LocalServers::relay(
            m_relayPort, m_port, {QStringLiteral("--stall-after"), QString::number(m_options.stallAfter)});
    }
}

void SftpTestServer::restoreConnection()
{
    if (!m_relay)
        return;
    // The stalling relay has to free its port before the new one, started without a stall, takes
    // it.
    m_relay.reset();
    m_relay = LocalServers::relay(m_relayPort, m_port);
}
