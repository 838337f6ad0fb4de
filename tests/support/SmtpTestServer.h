#pragma once

#include "support/LocalServers.h"

#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

#include <memory>

// aiosmtpd on a free loopback port with one account: plain with AUTH, STARTTLS required, or implicit TLS
// with the test certificate, and replies that misbehave on purpose. Every accepted message is kept, taken
// apart by Python's e-mail parser.
class SmtpTestServer {
public:
    enum class Security { Plain, StartTls, ImplicitTls };
    struct Options {
        Security security = Security::Plain;
        bool offerStartTls = true; // STARTTLS security: the server offers it
        QString refuse = {};       // answer 550 to this recipient
        QString dataReply = {};    // answer the end of DATA with this instead of 250
        bool stallData = false;    // never answer the end of DATA
        bool dropQuit = false;     // close at QUIT without a reply
        int recipientDelayMs = 0;  // wait this long before answering each RCPT TO
    };
    static inline const QString kUser = QStringLiteral("sender@velk.test");
    static inline const QString kPassword = QStringLiteral("Mq-4rTz-secret");

    SmtpTestServer();
    explicit SmtpTestServer(const Options& options);

    bool listening() const { return m_server && m_server->listening(); }
    quint16 port() const { return m_port; }
    QString output() { return m_server->output(); }

    // The messages accepted so far (envelope "mail_from" and "rcpt_tos", decoded "headers", "has_bcc",
    // "type" and "parts" with "type", "charset", "cid" and "file"), waiting up to five seconds for `count`.
    QList<QJsonObject> messages(int count = 1) const;
    // The decoded content of a part named by its "file".
    QByteArray partContent(const QString& file) const;
    // The user names of every log-in attempt, in order.
    QStringList logins() const;
    // How many whole messages the server has taken without answering (`stallData`).
    qsizetype stalledMessages() const;

private:
    QTemporaryDir m_out;
    quint16 m_port = 0;
    std::unique_ptr<LocalServers::Server> m_server;
};
