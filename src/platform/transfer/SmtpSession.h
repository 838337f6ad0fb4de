#pragma once

#include "platform/transfer/CurlTransfer.h"
#include "platform/transfer/MailSecurity.h"

#include <QString>
#include <QStringList>

#include <functional>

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

    // Hears how many of the envelope's recipients the server has accepted: 0 at the start, then once per
    // accepted recipient.
    using RecipientProgress = std::function<void(int accepted, int total)>;
    void setRecipientProgress(RecipientProgress progress) { m_progress = std::move(progress); }

    // Sends the message (header lines, a blank line, the body; lines ending in CRLF). True once the server
    // has accepted it for delivery; a refused recipient fails the whole send. A stop request ends it with
    // an error text that says whether the message can have reached anyone.
    bool sendEmail(const QString& from, const QStringList& recipients, const QByteArray& message);
    // Whether the server confirmed the goodbye that ended the send (the connection is never reused).
    bool closeSmtpConnection();

    QString lastErrorText() const { return m_lastErrorText; }

private:
    // Follows the exchange: which answer belongs to a recipient, and whether the message is under way.
    void follow(bool fromServer, const QByteArray& line);
    QString stoppedText() const;

    Account m_account;
    CurlTransfer m_transfer;
    QString m_lastErrorText;
    qsizetype m_goodbyeFrom = -1; // where the exchange after the accepted message begins
    RecipientProgress m_progress;
    int m_recipientsTotal = 0;
    int m_recipientsAccepted = 0;
    bool m_awaitingRecipientAnswer = false;
    bool m_awaitingDataAnswer = false;
    bool m_messageUnderWay = false; // the server asked for the message
};
