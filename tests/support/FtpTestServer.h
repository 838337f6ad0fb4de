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
    };

    FtpTestServer();
    explicit FtpTestServer(const Options& options);

    bool listening() const { return m_server && m_server->listening(); }
    quint16 port() const { return m_port; }
    // The folder the account sees as "/".
    QString home() const { return m_home.path(); }
    // A path below the home given as the server shows it ("/www/pg/x").
    QString local(const QString& remotePath) const { return m_home.path() + remotePath; }
    void stop() { m_server->stop(); }
    QString output() { return m_server->output(); }

private:
    QTemporaryDir m_home;
    quint16 m_port = 0;
    std::unique_ptr<LocalServers::Server> m_server;
};
