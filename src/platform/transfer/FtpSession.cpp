#include "platform/transfer/FtpSession.h"

#include "platform/transfer/RemotePaths.h"
#include "platform/transfer/TransferTrust.h"
#include "platform/transfer/UnfinishedUploads.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

const QString kLineBreakInPath = QStringLiteral("The path %1 holds a line break, which FTP cannot send.");

// libcurl before 8.0 leaves the data connection of an active-mode FTPS transfer without TLS: the file
// would travel in clear text and arrive empty, reported as sent.
bool activeModeKeepsTls()
{
    return curl_version_info(CURLVERSION_NOW)->version_num >= 0x080000;
}

QByteArray encodedPath(const QString& path)
{
    return QUrl::toPercentEncoding(path, QByteArrayLiteral("/"));
}

} // namespace

FtpSession::FtpSession(const Account& account, TransferTimeouts timeouts,
                       const std::atomic_bool* stopRequested)
    : m_account(account)
    , m_transfer(account.password, timeouts, stopRequested)
{}

QByteArray FtpSession::folderUrl(const QString& folder) const
{
    QByteArray url = CurlTransfer::serverUrl("ftp", m_account.host, m_account.port);
    if (folder.isEmpty())
        return url;
    // A leading "/" encoded makes the folder absolute rather than relative to the log-in folder.
    url += folder.startsWith(u'/') ? "%2F" + encodedPath(folder.mid(1)) : encodedPath(folder);
    return url.endsWith('/') ? url : url + '/';
}

bool FtpSession::connect()
{
    CURL* curl = m_transfer.handle();
    m_transfer.prepare(folderUrl(QString()));
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_account.userName.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    // One CWD per folder rather than one per path component.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    const bool passive = m_account.passive || (m_account.explicitTls && !activeModeKeepsTls());
    curl_easy_setopt(curl, CURLOPT_FTPPORT, passive ? nullptr : "-");
    if (m_account.explicitTls) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        TransferTrust::applyCertificateTrust(curl, m_account.trustedCAFile);
    }
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (!m_transfer.perform())
        return false;
    // Commands go before libcurl's change of folder, so every path they name is made absolute.
    char* entryPath = nullptr;
    curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entryPath);
    m_entryPath = entryPath && entryPath[0] == '/' ? QString::fromUtf8(entryPath) : QStringLiteral("/");
    return true;
}

QString FtpSession::absolutePath(const QString& path) const
{
    if (path.startsWith(u'/'))
        return path;
    const QString base = m_currentFolder.isEmpty() ? m_entryPath : m_currentFolder;
    if (path == QLatin1String("..")) {
        const qsizetype slash = base.lastIndexOf(u'/');
        return slash <= 0 ? QStringLiteral("/") : base.left(slash);
    }
    return base.endsWith(u'/') ? base + path : base + u'/' + path;
}

bool FtpSession::refuseLineBreaks(const QString& path)
{
    if (!path.contains(u'\r') && !path.contains(u'\n'))
        return false;
    m_transfer.setLocalError(kLineBreakInPath.arg(path));
    return true;
}

QString FtpSession::unfinishedUploadsAccount() const
{
    return UnfinishedUploads::account("ftp", m_account.userName, m_account.host, m_account.port);
}

bool FtpSession::changeRemoteDir(const QString& path)
{
    if (refuseLineBreaks(path))
        return false;
    m_currentFolder = absolutePath(path);
    // libcurl changes to the request's folder, and not at all when it is already there.
    m_transfer.prepare(folderUrl(m_currentFolder));
    // Partial files an earlier upload into this folder could not remove go on the way in; "*": one that is
    // gone already refuses, which is no failure.
    const QStringList leftovers = UnfinishedUploads::inFolder(unfinishedUploadsAccount(), m_currentFolder);
    QList<QByteArray> removals;
    for (const QString& leftover : leftovers)
        removals << "*DELE " + leftover.toUtf8();
    m_transfer.setQuote(removals);
    curl_easy_setopt(m_transfer.handle(), CURLOPT_NOBODY, 1L);
    if (!m_transfer.perform())
        return false;
    UnfinishedUploads::forget(unfinishedUploadsAccount(), leftovers);
    return true;
}

bool FtpSession::command(const QByteArray& verb, const QString& path)
{
    if (refuseLineBreaks(path))
        return false;
    return commands({verb + ' ' + absolutePath(path).toUtf8()});
}

bool FtpSession::commands(const QList<QByteArray>& lines, bool aside)
{
    m_transfer.prepare(folderUrl(m_currentFolder));
    m_transfer.setQuote(lines);
    curl_easy_setopt(m_transfer.handle(), CURLOPT_NOBODY, 1L);
    return aside ? m_transfer.performAside() : m_transfer.perform();
}

bool FtpSession::moveIntoPlace(const QString& partial, const QString& remoteFileName)
{
    const QByteArray from = "RNFR " + absolutePath(partial).toUtf8();
    const QByteArray to = "RNTO " + absolutePath(remoteFileName).toUtf8();
    if (commands({from, to}))
        return true;
    // Some servers rename onto no existing file: the old one goes right before the whole one takes its
    // place. Where there was none, the deletion fails and so does the move.
    return !m_transfer.stopped() && commands({"DELE " + absolutePath(remoteFileName).toUtf8(), from, to});
}

bool FtpSession::createRemoteDir(const QString& path)
{
    if (refuseLineBreaks(path))
        return false;
    // "*": a folder that exists already refuses, which is no failure; a refused command would also end
    // the connection, and the next request would log in again.
    QList<QByteArray> lines;
    for (const QString& folder : RemotePaths::folderChain(absolutePath(path)))
        lines << "*MKD " + folder.toUtf8();
    return commands(lines);
}

bool FtpSession::removeRemoteDir(const QString& path)
{
    return command("RMD", path);
}

bool FtpSession::deleteRemoteFile(const QString& path)
{
    return command("DELE", path);
}

bool FtpSession::putFile(const QString& localPath, const QString& remoteFileName)
{
    if (refuseLineBreaks(remoteFileName))
        return false;
    const QString partial = RemotePaths::partialName(remoteFileName);
    QFile source(localPath);
    m_transfer.prepare(folderUrl(m_currentFolder) + QUrl::toPercentEncoding(partial));
    if (!m_transfer.setUploadFile(&source))
        return false;
    if (m_transfer.perform() && moveIntoPlace(partial, remoteFileName))
        return true;
    const QString partialPath = absolutePath(partial);
    if (m_transfer.stopped() || !commands({"DELE " + partialPath.toUtf8()}, true))
        UnfinishedUploads::remember(unfinishedUploadsAccount(), partialPath);
    return false;
}

bool FtpSession::listNames(const QString& folder, QStringList* names)
{
    QByteArray listing;
    m_transfer.prepare(folderUrl(folder));
    curl_easy_setopt(m_transfer.handle(), CURLOPT_DIRLISTONLY, 1L);
    m_transfer.setDownloadSink(&listing);
    if (!m_transfer.perform())
        return false;
    for (const QByteArray& line : listing.split('\n')) {
        // Some servers list whole paths.
        const QString name = QString::fromUtf8(line.trimmed()).section(u'/', -1);
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
            names->append(name);
    }
    return true;
}

bool FtpSession::deleteTreeBelow(const QString& folder)
{
    QStringList names;
    if (!listNames(folder, &names))
        return false;
    for (const QString& name : names) {
        const QString path = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
        // FTP has no portable way to tell a folder in a name listing: what cannot be deleted as a file
        // is emptied and removed as a folder.
        if (command("DELE", path))
            continue;
        if (m_transfer.stopped() || !deleteTreeBelow(path) || !command("RMD", path))
            return false;
    }
    return true;
}

bool FtpSession::deleteTree()
{
    return deleteTreeBelow(m_currentFolder.isEmpty() ? QStringLiteral("/") : m_currentFolder);
}

void FtpSession::disconnect()
{
    m_transfer.disconnect();
}
