#pragma once

#include "support/LocalServers.h"

#include <QTemporaryDir>

#include <memory>

// pyftpdlib on a free loopback port serving one account over a fresh home folder: plain FTP or explicit TLS
// with the test certificate, and stores that misbehave on purpose.
class FtpTestServer {
public:
    static inline const QString kUser = QStringLiteral("velk");
    static inline const QString kPassword = QStringLiteral("Pw-7hZq-secret");

    struct Options {
        bool tls = false;
        qint64 refuseAfter = -1; // answer 452 once a store has received this many bytes
        qint64 stallAfter = -1;  // stop reading a store after this many bytes and never answer
        qint64 readLimit = -1;   // read stores at this many bytes a second (plain FTP only)
        bool printLogins = false; // a line "logged in: <user>" in the output for every log-in
        bool noReplacingRename = false; // refuse to rename onto an existing file, as some servers do
        QString password = kPassword;
        // Clients reach the server through a relay that hands on nothing of what they send from this text
        // on, on any connection, and prints "stalled" in output(): a control connection of plain FTP falls
        // silent at that command (data connections go straight to the server).
        QString silentFrom{};
    };

    FtpTestServer();
    explicit FtpTestServer(const Options& options);

    bool listening() const { return m_server && m_server->listening() && (!m_relay || m_relay->listening()); }
    // The port clients connect to.
    quint16 port() const { return m_relay ? m_relayPort : m_port; }
    // A relay in front of the server hands everything on again, on the same port.
    void restoreConnection();
    // The folder the account sees as "/".
    QString home() const { return m_home.path(); }
    // A path below the home given as the server shows it ("/www/pg/x").
    QString local(const QString& remotePath) const { return m_home.path() + remotePath; }
    void stop()
    {
        if (m_relay)
            m_relay->stop();
        m_server->stop();
    }
    QString output() { return (m_relay ? m_relay->output() : QString()) + m_server->output(); }

private:
    QTemporaryDir m_home;
    quint16 m_port = 0;
    std::unique_ptr<LocalServers::Server> m_server;
    quint16 m_relayPort = 0;
    std::unique_ptr<LocalServers::Server> m_relay;
};
