#include "platform/transfer/SftpSession.h"

#include "platform/transfer/RemotePaths.h"
#include "platform/transfer/UnfinishedUploads.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

// libcurl's note once the password was accepted.
const QByteArray kAuthenticated = QByteArrayLiteral("Authentication complete");

// A path of a command, quoted so it keeps its blanks, and relative, so it starts at the log-in folder as
// the transfers' paths do.
QByteArray quoted(QString path)
{
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    path.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return '"' + path.toUtf8() + '"';
}

} // namespace

SftpSession::SftpSession(const Account& account, TransferTimeouts timeouts,
                         const std::atomic_bool* stopRequested)
    : m_account(account)
    , m_transfer(account.password, timeouts, stopRequested)
{}

QByteArray SftpSession::url(const QString& path) const
{
    // "~" is the log-in folder.
    return CurlTransfer::serverUrl("sftp", m_account.host, m_account.port) + "~/" +
           QUrl::toPercentEncoding(path, QByteArrayLiteral("/"));
}

SftpSession::Failure SftpSession::connect()
{
    CURL* curl = m_transfer.handle();
    m_transfer.prepare(url(QString()));
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_account.userName.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
    m_hostKeyCheck = {m_account.knownHostsFile, m_account.host, m_account.port};
    TransferTrust::applyHostKeyTrust(curl, &m_hostKeyCheck);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (m_transfer.perform())
        return Failure::None;
    if (m_transfer.lastResult() == CURLE_LOGIN_DENIED)
        return Failure::LogIn;
    if (m_hostKeyCheck.changedKey || m_transfer.stopped() || !m_transfer.exchange().contains(kAuthenticated))
        return Failure::Connect;
    return Failure::Initialize;
}

bool SftpSession::commands(const QList<QByteArray>& lines, bool aside)
{
    m_transfer.prepare(url(QString()));
    m_transfer.setQuote(lines);
    curl_easy_setopt(m_transfer.handle(), CURLOPT_NOBODY, 1L);
    return aside ? m_transfer.performAside() : m_transfer.perform();
}

QString SftpSession::unfinishedUploadsAccount() const
{
    return UnfinishedUploads::account("sftp", m_account.userName, m_account.host, m_account.port);
}

bool SftpSession::createDir(const QString& path)
{
    QList<QByteArray> lines;
    // "*": a folder that exists already refuses, which is no failure; so does a partial file that is gone.
    for (const QString& folder : RemotePaths::folderChain(path))
        lines.append("*mkdir " + quoted(folder));
    const QStringList leftovers = UnfinishedUploads::inFolder(unfinishedUploadsAccount(), path);
    for (const QString& leftover : leftovers)
        lines.append("*rm " + quoted(leftover));
    if (!commands(lines))
        return false;
    UnfinishedUploads::forget(unfinishedUploadsAccount(), leftovers);
    return true;
}

bool SftpSession::moveIntoPlace(const QString& partial, const QString& remotePath)
{
    const QByteArray rename = "rename " + quoted(partial) + ' ' + quoted(remotePath);
    if (commands({rename}))
        return true;
    // Servers of the common SFTP version rename onto no existing file: the old one goes right before the
    // whole one takes its place. Where there was none, the removal fails and so does the move.
    return !m_transfer.stopped() && commands({"rm " + quoted(remotePath), rename});
}

bool SftpSession::uploadFileByName(const QString& remotePath, const QString& localPath)
{
    const qsizetype slash = remotePath.lastIndexOf(u'/') + 1;
    const QString partial = remotePath.left(slash) + RemotePaths::partialName(remotePath.mid(slash));
    QFile source(localPath);
    m_transfer.prepare(url(partial));
    if (!m_transfer.setUploadFile(&source))
        return false;
    if (m_transfer.perform() && moveIntoPlace(partial, remotePath))
        return true;
    if (m_transfer.stopped() || !commands({"rm " + quoted(partial)}, true))
        UnfinishedUploads::remember(unfinishedUploadsAccount(), partial);
    return false;
}

void SftpSession::disconnect()
{
    m_transfer.disconnect();
}
