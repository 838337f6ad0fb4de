#pragma once

#include "support/LocalServers.h"

#include <QTemporaryDir>

#include <memory>

// OpenSSH's sshd on a free loopback port with a configuration of its own and a host key made per run,
// letting one test account log in with its password (SFTP only). scripts/test makes the account when it
// runs as root; elsewhere unavailableReason() says why the SFTP tests cannot run.
class SftpTestServer {
public:
    static inline const QString kUser = QStringLiteral("velksftp");
    static inline const QString kPassword = QStringLiteral("Velk-sftp-9Qx");

    // Stores that misbehave on purpose.
    struct Options {
        // Clients reach the server through a relay that stops passing on what they send after this many
        // bytes and prints "stalled" in output().
        qint64 stallAfter = -1;
        // The server writes no file past this size: a store that goes further is refused.
        qint64 fileSizeLimit = -1;
    };

    // Empty when the server can run here.
    static QString unavailableReason();

    SftpTestServer();
    explicit SftpTestServer(const Options& options);
    ~SftpTestServer();

    bool listening() const { return m_server && m_server->listening() && (!m_relay || m_relay->listening()); }
    // The port clients connect to.
    quint16 port() const { return m_relay ? m_relayPort : m_port; }
    // A relay in front of the server hands everything on again, on the same port.
    void restoreConnection();
    // A fresh folder in the account's home for this server's files, as a path below the log-in folder;
    // it is removed with the server.
    QString remoteBase() const { return m_remoteBase; }
    // The local path of a path below the log-in folder.
    QString local(const QString& remotePath) const;
    // Makes a folder (and its parents) below the log-in folder, owned by the account.
    void makeFolder(const QString& remotePath) const;
    void stop()
    {
        if (m_relay)
            m_relay->stop();
        if (m_server)
            m_server->stop();
    }
    // Starts again on the same port with a new host key.
    void restartWithNewHostKey();
    QString output()
    {
        return (m_relay ? m_relay->output() : QString()) + (m_server ? m_server->output() : QString());
    }

private:
    void start();

    const Options m_options;
    QTemporaryDir m_folder;
    quint16 m_port = 0;
    quint16 m_relayPort = 0;
    std::unique_ptr<LocalServers::Server> m_relay;
    int m_keys = 0;
    QString m_remoteBase;
    std::unique_ptr<LocalServers::Server> m_server;
};
