#pragma once

#include "platform/transfer/CurlTransfer.h"

#include <QString>
#include <QStringList>

// An FTP conversation over one control connection, plain or with explicit TLS (AUTH TLS, then every
// command and file protected; never clear text). The operations are those of a classic FTP client:
// connect, change, create and remove folders, put and delete files. Relative paths are taken from the
// folder changed to last, or from the log-in folder.
class FtpSession {
public:
    struct Account {
        QString host;
        int port = 21;
        QString userName;
        QString password;
        bool passive = true;
        bool explicitTls = false;
        QString trustedCAFile;
    };

    FtpSession(const Account& account, TransferTimeouts timeouts, const std::atomic_bool* stopRequested);

    // Connects and logs in.
    bool connect();
    // Changes to the folder, removing on the way the partial files that an earlier upload into it could
    // not remove.
    bool changeRemoteDir(const QString& path);
    // Makes the folder and the missing folders above it, parents first, on one request; existing ones cost
    // no error. False only when the connection failed: changing to the folder tells whether it is there.
    bool createRemoteDir(const QString& path);
    // Sends the local file into the current folder under a partial name and renames it to
    // `remoteFileName` once whole, so a file there is replaced only by a whole one. After a failure the
    // partial file is removed while the connection allows, and otherwise on the next change into its
    // folder (UnfinishedUploads).
    bool putFile(const QString& localPath, const QString& remoteFileName);
    // Deletes every file and folder below the current folder.
    bool deleteTree();
    bool removeRemoteDir(const QString& path);
    bool deleteRemoteFile(const QString& path);
    void disconnect();

    QString lastErrorText() const { return m_transfer.lastErrorText(); }
    bool stopped() const { return m_transfer.stopped(); }

private:
    QString absolutePath(const QString& path) const;
    QString unfinishedUploadsAccount() const;
    QByteArray folderUrl(const QString& folder) const;
    // Runs one command (MKD, RMD, DELE) without a transfer.
    bool command(const QByteArray& verb, const QString& path);
    // Runs the commands in order, stopping at the first refused; `aside` keeps the last failure's error.
    bool commands(const QList<QByteArray>& lines, bool aside = false);
    // Renames the whole partial file over `remoteFileName`.
    bool moveIntoPlace(const QString& partial, const QString& remoteFileName);
    bool listNames(const QString& folder, QStringList* names);
    bool deleteTreeBelow(const QString& folder);
    bool refuseLineBreaks(const QString& path);

    Account m_account;
    CurlTransfer m_transfer;
    QString m_entryPath = QStringLiteral("/");
    QString m_currentFolder;
};
