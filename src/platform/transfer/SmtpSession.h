#pragma once

#include "platform/transfer/CurlTransfer.h"
#include "platform/transfer/MailSecurity.h"

#include <QString>
#include <QStringList>

// One SMTP conversation: connect (securing it as asked), log in when a user name is given, hand over one
// message to its envelope recipients, and say goodbye.
class SmtpSession {
public:
    struct Account {
        QString host;
        int port = 25;
        QString userName;
        QString password;
        MailSecurity::Mode security = MailSecurity::Mode::StartTls;
        QString trustedCAFile;
    };

    SmtpSession(const Account& account, TransferTimeouts timeouts, const std::atomic_bool* stopRequested);

    // Sends the message (header lines, a blank line, the body; lines ending in CRLF). True once the server
    // has accepted it for delivery; a refused recipient fails the whole send.
    bool sendEmail(const QString& from, const QStringList& recipients, const QByteArray& message);
    // Whether the server confirmed the goodbye that ended the send (the connection is never reused).
    bool closeSmtpConnection();

    QString lastErrorText() const { return m_lastErrorText; }

private:
    Account m_account;
    CurlTransfer m_transfer;
    QString m_lastErrorText;
    qsizetype m_goodbyeFrom = -1; // where the exchange after the accepted message begins
};
