#include "platform/MailComposer.h"

#include "platform/Workspace.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kComposer = QStringLiteral("xdg-email");

MailComposer::Responder& responder()
{
    static MailComposer::Responder installed;
    return installed;
}

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

bool composeWithDesktop(const MailDraft& draft)
{
    const QString program = QStandardPaths::findExecutable(kComposer);
    if (program.isEmpty())
        return false;
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"), draft.body};
    for (const QString& file : draft.attachments)
        arguments << QStringLiteral("--attach") << file;
    arguments << draft.to;
    return QProcess::startDetached(program, arguments);
}

} // namespace

namespace MailComposer {

QUrl mailtoAddress(const MailDraft& draft)
{
    QByteArrayList recipients;
    for (const QString& address : draft.to)
        recipients << encoded(address);
    const QByteArray address = "mailto:" + recipients.join(',') + "?subject=" + encoded(draft.subject) +
                               "&body=" + encoded(draft.body);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool compose(const MailDraft& draft)
{
    if (responder())
        return responder()(draft);
    return composeWithDesktop(draft) || Workspace::openURL(mailtoAddress(draft));
}

void setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

} // namespace MailComposer
