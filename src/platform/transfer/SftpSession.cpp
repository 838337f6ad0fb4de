#include "platform/transfer/SftpSession.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

// libcurl's note once the password was accepted.
const QByteArray kAuthenticated = QByteArrayLiteral("Authentication complete");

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

bool SftpSession::createDir(const QString& path, bool ignoreFailure)
{
    m_transfer.prepare(url(QString()));
    // A quoted path keeps its spaces; a relative one starts at the log-in folder.
    QString quoted = path;
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    m_transfer.setQuote({(ignoreFailure ? "*mkdir \"" : "mkdir \"") + quoted.toUtf8() + '"'});
    curl_easy_setopt(m_transfer.handle(), CURLOPT_NOBODY, 1L);
    return m_transfer.perform();
}

bool SftpSession::uploadFileByName(const QString& remotePath, const QString& localPath)
{
    QFile source(localPath);
    m_transfer.prepare(url(remotePath));
    return m_transfer.setUploadFile(&source) && m_transfer.perform();
}

void SftpSession::disconnect()
{
    m_transfer.disconnect();
}
