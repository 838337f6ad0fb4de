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
    // Creates one folder; with `ignoreFailure` an existing folder costs no error.
    bool createDir(const QString& path, bool ignoreFailure = false);
    bool uploadFileByName(const QString& remotePath, const QString& localPath);
    void disconnect();

    QString lastErrorText() const { return m_transfer.lastErrorText(); }
    bool stopped() const { return m_transfer.stopped(); }

private:
    QByteArray url(const QString& path) const;

    Account m_account;
    CurlTransfer m_transfer;
    TransferTrust::HostKeyCheck m_hostKeyCheck;
};
