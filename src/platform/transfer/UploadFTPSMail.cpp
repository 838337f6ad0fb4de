/*
 * Sends a page as one HTML message over SMTP. sendMail loads the account anew on each call, checks
 * the header values and loads the page before it creates a session, so a bad address or an
 * unreadable page fails without one. It then sends to the envelope, closes the connection and ends
 * in finishMail, which tells the delegate and hands the same result back.
 */
#include "platform/transfer/UploadFTPS.h"

#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "platform/transfer/HtmlMailBody.h"
#include "platform/transfer/MailHeaders.h"
#include "platform/transfer/MailSecurity.h"
#include "platform/transfer/SmtpSession.h"
#include "platform/transfer/TransferTrust.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>

namespace {

const QString kMailSent = QStringLiteral("HTML Email Sent!");
const QString kLineBreak = QStringLiteral("The subject and the sender's name must each be one line.");
const QString kNotOneSenderAddress = QStringLiteral("The sender address \"%1\" is not one e-mail address.");
const QString kNotOneRecipientAddress =
    QStringLiteral("The recipient address \"%1\" is not one e-mail address.");
const QByteArray kCrlf = QByteArrayLiteral("\r\n");

// Pairs a stored key with the settings field it fills. Reading the defaults and filling the
// settings walk the same table, so a further text key needs one new row.
struct MailKey {
    const char* key;
    QString SmtpSettings::*field;
};
const MailKey kTextKeys[] = {
    {"mailAddress", &SmtpSettings::smtpFromAddress}, {"mailName", &SmtpSettings::smtpFromName},
    {"mailSMTPServer", &SmtpSettings::smtpServer},   {"mailSMTPUsername", &SmtpSettings::smtpUsername},
    {"mailPassword", &SmtpSettings::smtpPassword},
};
const QString kPortKey = QStringLiteral("mailPortnumber");
const QString kConnectionTypeKey = QStringLiteral("connectionType");

// Each address once, in the order first named.
QStringList envelopeOf(const QList<QStringList>& lists)
{
    QStringList envelope;
    QSet<QString> seen;
    for (const QStringList& list : lists) {
        for (const QString& address : list) {
            if (!seen.contains(address.toLower())) {
                seen.insert(address.toLower());
                envelope.append(address);
            }
        }
    }
    return envelope;
}

QByteArray addressList(const QStringList& addresses)
{
    QList<QByteArray> mailboxes;
    for (const QString& address : addresses)
        mailboxes.append(MailHeaders::mailbox({}, address));
    // A header line that begins with a space continues the line before it, so each address gets a
    // line of its own and still belongs to the same header.
    return mailboxes.join(",\r\n ");
}

} // namespace

void UploadFTPS::populateMail()
{
    const UserDefaults& defaults = UserDefaults::standard();
    QVariantMap account;
    for (const MailKey& entry : kTextKeys)
        account.insert(QString::fromLatin1(entry.key), defaults.stringForKey(QString::fromLatin1(entry.key)));
    account.insert(kPortKey, defaults.integerForKey(kPortKey));
    account.insert(kConnectionTypeKey, defaults.stringForKey(kConnectionTypeKey));
    populateMail(account);
}

void UploadFTPS::populateMail(const QVariantMap& account)
{
    // Starting from fresh settings means that a key missing from the account leaves an empty text,
    // not the value of an earlier load.
    SmtpSettings settings;
    for (const MailKey& entry : kTextKeys)
        settings.*entry.field = account.value(QString::fromLatin1(entry.key)).toString();
    // Must come after the loop, since the sender address stands in for a missing user name.
    if (settings.smtpUsername.isEmpty())
        settings.smtpUsername = settings.smtpFromAddress;
    settings.smtpPort = int(Format::longLongValue(account.value(kPortKey).toString()));
    m_smtpSettings = settings;
    // The text is kept beside the flags because sendMail chooses the security from it and from the
    // port, and does not read the flags.
    m_smtpConnectionType = account.value(kConnectionTypeKey).toString();
    m_smtpSSLFlag = m_smtpConnectionType == QStringLiteral("SSL");
    m_smtpTLSFlag = !m_smtpSSLFlag && m_smtpConnectionType != QStringLiteral("None");
    m_trustedCAFile = TransferTrust::trustedCAFile();
}

QString UploadFTPS::mailHeaderFault(const QString& subject, const QStringList& recipients) const
{
    // A line break inside a header value would end that header early and turn the rest into a line
    // of its own.
    if (MailHeaders::hasLineBreak(subject) || MailHeaders::hasLineBreak(m_smtpSettings.smtpFromName))
        return kLineBreak;
    if (!MailHeaders::isOneAddress(m_smtpSettings.smtpFromAddress))
        return kNotOneSenderAddress.arg(m_smtpSettings.smtpFromAddress);
    // The recipients include the blind copies: they appear in no header, but they still go into
    // the envelope.
    for (const QString& recipient : recipients) {
        if (!MailHeaders::isOneAddress(recipient))
            return kNotOneRecipientAddress.arg(recipient);
    }
    return {};
}

QByteArray UploadFTPS::mailMessage(const QString& subject, const QStringList& to, const QStringList& cc,
                                   const QByteArray& body) const
{
    const QByteArray sender =
        MailHeaders::mailbox(m_smtpSettings.smtpFromName, m_smtpSettings.smtpFromAddress);
    // Nothing is checked here, so mailHeaderFault must have passed the values first. The random
    // number keeps the Message-ID of two mails written in the same millisecond apart. The body
    // follows the last header without a blank line, so it has to bring its own content headers and
    // the blank line after them.
    QByteArray headers =
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + kCrlf +
        "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '.' +
        QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "@velk>" + kCrlf + "From: " + sender +
        kCrlf + "To: " + (to.isEmpty() ? sender : addressList(to)) + kCrlf;
    if (!cc.isEmpty())
        headers += "Cc: " + addressList(cc) + kCrlf;
    // The blind copies are in the envelope only.
    return headers + "Subject: " + MailHeaders::encodedText(subject) + kCrlf + "MIME-Version: 1.0" + kCrlf +
           body;
}

bool UploadFTPS::finishMail(bool result, const QString& log)
{
    // Without a delegate the caller still learns the result from the return value.
    if (m_delegate)
        m_delegate->sendMailUpdate(this, result, log);
    return result;
}

bool UploadFTPS::sendMail(const QString& htmlPath, const QString& subject, const QStringList& to,
                          const QStringList& cc, const QStringList& bcc)
{
    // An account set for a test stays in force for later sends of this engine too.
    if (m_mailAccount)
        populateMail(*m_mailAccount);
    else
        populateMail();
    const QString fault = mailHeaderFault(subject, to + cc + bcc);
    if (!fault.isEmpty())
        return finishMail(false, fault + u'\n');
    HtmlMailBody body;
    if (!body.load(htmlPath))
        return finishMail(false, body.errorText() + u'\n');

    // The values are matched to the members of Account by position, so this order must follow its
    // declaration.
    const SmtpSession::Account account{
        m_smtpSettings.smtpServer,
        m_smtpSettings.smtpPort,
        m_smtpSettings.smtpUsername,
        m_smtpSettings.smtpPassword,
        MailSecurity::forConnection(m_smtpConnectionType, m_smtpSettings.smtpPort),
        m_trustedCAFile};
    SmtpSession session(account, m_transferTimeouts, &m_stopRequested);
    session.setRecipientProgress([this](int accepted, int total) {
        if (m_delegate)
            m_delegate->sendMailProgress(this, accepted, total);
    });
    // The sender comes last and in no copy header, which makes it a blind copy; a sender already
    // named in To is not added twice. With all three lists empty the envelope still holds the
    // sender, as the To header does.
    const QStringList envelope = envelopeOf({to, cc, bcc, {m_smtpSettings.smtpFromAddress}});
    if (!session.sendEmail(m_smtpSettings.smtpFromAddress, envelope,
                           mailMessage(subject, to, cc, body.mimeEntity())))
        return finishMail(false, session.lastErrorText() + u'\n');
    // A send that succeeded can still have two lines here: the error of the closing and then the
    // success text.
    QString log;
    // The server has the message: a goodbye that goes wrong is worth a line, not a second send.
    if (!session.closeSmtpConnection())
        log += session.lastErrorText() + u'\n';
    return finishMail(true, log + kMailSent + u'\n');
}
