#include "platform/transfer/SmtpSession.h"

#include "platform/transfer/TransferTrust.h"

#include <curl/curl.h>

namespace {

const QString kGoodbyeUnconfirmed =
    QStringLiteral("The server did not confirm the end of the connection; the message had been accepted.");
// The replies to the end of DATA and to QUIT, as the exchange records them.
const QByteArray kDataAccepted = QByteArrayLiteral("< 250");
const QByteArray kGoodbyeReply = QByteArrayLiteral("< 221");
const QString kStoppedBeforeMessage = QStringLiteral(
    "Sending stopped. The message was not sent: the server had accepted %1 of %2 recipients, and none of "
    "them receives it.");
const QString kStoppedAfterMessage = QStringLiteral(
    "Sending stopped after the whole message had gone to the server, before it answered: the message may "
    "have been delivered to its %1 recipients.");

struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

QByteArray angleAddress(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

// The log is read as text: the protocol's CRLF line ends become plain line ends.
QString readable(QString exchange)
{
    return exchange.remove(u'\r');
}

} // namespace

SmtpSession::SmtpSession(const Account& account, TransferTimeouts timeouts,
                         const std::atomic_bool* stopRequested)
    : m_account(account)
    , m_transfer(account.password, timeouts, stopRequested)
{
    // A log-in sends the password in base64: alone (LOGIN) or after the user name (PLAIN).
    m_transfer.addSecret(account.password.toUtf8().toBase64());
    m_transfer.addSecret(('\0' + account.userName.toUtf8() + '\0' + account.password.toUtf8()).toBase64());
    m_transfer.setExchangeObserver(
        [this](bool fromServer, const QByteArray& line) { follow(fromServer, line); });
}

void SmtpSession::follow(bool fromServer, const QByteArray& line)
{
    if (!fromServer) {
        m_awaitingRecipientAnswer = line.startsWith("RCPT TO:");
        m_awaitingDataAnswer = line.startsWith("DATA");
        return;
    }
    // A reply of several lines goes on while its code is followed by "-".
    if (line.size() > 3 && line[3] == '-')
        return;
    if (m_awaitingRecipientAnswer && line.startsWith('2')) {
        ++m_recipientsAccepted;
        if (m_progress)
            m_progress(m_recipientsAccepted, m_recipientsTotal);
    }
    if (m_awaitingDataAnswer && line.startsWith("354"))
        m_messageUnderWay = true;
    m_awaitingRecipientAnswer = false;
    m_awaitingDataAnswer = false;
}

QString SmtpSession::stoppedText() const
{
    // The message counts only once its end has gone out, which follows the last byte taken from it.
    if (m_messageUnderWay && m_transfer.uploadTakenWhole())
        return kStoppedAfterMessage.arg(m_recipientsAccepted);
    return kStoppedBeforeMessage.arg(m_recipientsAccepted).arg(m_recipientsTotal);
}

bool SmtpSession::sendEmail(const QString& from, const QStringList& recipients, const QByteArray& message)
{
    const bool implicitTls = m_account.security == MailSecurity::Mode::ImplicitTls;
    m_transfer.prepare(
        CurlTransfer::serverUrl(implicitTls ? "smtps" : "smtp", m_account.host, m_account.port));
    CURL* curl = m_transfer.handle();
    TransferTrust::applyCertificateTrust(curl, m_account.trustedCAFile);
    // Required, not attempted: without STARTTLS from the server the send ends before any log-in.
    curl_easy_setopt(
        curl, CURLOPT_USE_SSL,
        long(m_account.security == MailSecurity::Mode::StartTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!m_account.userName.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_account.userName.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    }
    // The connection ends with the request, so the goodbye is part of the exchange kept for the log.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, angleAddress(from).constData());
    std::unique_ptr<curl_slist, SlistFree> recipientList;
    for (const QString& recipient : recipients)
        recipientList.reset(curl_slist_append(recipientList.release(), angleAddress(recipient).constData()));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipientList.get());
    m_transfer.setUploadBytes(message);
    m_recipientsTotal = int(recipients.size());
    m_recipientsAccepted = 0;
    m_messageUnderWay = false;
    if (m_progress)
        m_progress(0, m_recipientsTotal);
    const bool sent = m_transfer.perform();
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    if (sent)
        m_goodbyeFrom = m_transfer.exchange().lastIndexOf(kDataAccepted);
    else if (m_transfer.stopped())
        m_lastErrorText =
            stoppedText() + QStringLiteral("\n\n") + readable(QString::fromUtf8(m_transfer.exchange()));
    else
        m_lastErrorText = readable(m_transfer.lastErrorText());
    return sent;
}

bool SmtpSession::closeSmtpConnection()
{
    if (m_goodbyeFrom >= 0 && m_transfer.exchange().indexOf(kGoodbyeReply, m_goodbyeFrom) >= 0)
        return true;
    m_lastErrorText =
        kGoodbyeUnconfirmed + QStringLiteral("\n\n") + readable(QString::fromUtf8(m_transfer.exchange()));
    return false;
}
