#pragma once

#include "platform/transfer/CurlTransfer.h"
#include "platform/transfer/TransferTrust.h"

#include <QString>

// An SFTP conversation over one SSH connection with password log-in. Paths are below the log-in folder.
// The host's key is checked against our own known-hosts file.
class SftpSession {
public:
    struct Account {
        QString host;
        int port = 22;
        QString userName;
        QString password;
        QString knownHostsFile;
    };
    // How far a connection came before it failed.
    enum class Failure { None, Connect, LogIn, Initialize };

    SftpSession(const Account& account, TransferTimeouts timeouts, const std::atomic_bool* stopRequested);

    // Connects, logs in and opens the SFTP channel; the failed step when it did not.
    Failure connect();
    // Makes the folder and the missing folders above it, parents first; existing ones cost no error. The
    // partial files that an earlier upload into the folder could not remove go too.
    bool createDir(const QString& path);
    // Sends the local file under a partial name beside the remote path and renames it there once whole, so
    // a file there is replaced only by a whole one. After a failure the partial file is removed while the
    // connection allows, and otherwise when the folder is next made (UnfinishedUploads).
    bool uploadFileByName(const QString& remotePath, const QString& localPath);
    void disconnect();

    QString lastErrorText() const { return m_transfer.lastErrorText(); }
    bool stopped() const { return m_transfer.stopped(); }

private:
    QByteArray url(const QString& path) const;
    QString unfinishedUploadsAccount() const;
    // Runs the commands in order, stopping at the first refused; `aside` keeps the last failure's error.
    bool commands(const QList<QByteArray>& lines, bool aside = false);
    bool moveIntoPlace(const QString& partial, const QString& remotePath);

    Account m_account;
    CurlTransfer m_transfer;
    TransferTrust::HostKeyCheck m_hostKeyCheck;
};
