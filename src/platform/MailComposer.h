#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// A message for the user's mail program to finish and send.
struct MailDraft {
    QStringList to;
    QString subject;
    QString body; // plain text
    QStringList attachments; // files
};

// Hands a message to the user's mail program: through the desktop's "xdg-email" (subject, body and
// attachments) when it is on the path, else as a mailto: address (attachments cannot travel there). The
// user sends it from the mail program; nothing reports back. Tests install a responder that records the
// draft instead.
namespace MailComposer {

// Answers whether a mail program took the message.
bool compose(const MailDraft& draft);
// "mailto:" with the addresses, subject and body, every reserved character percent-encoded.
QUrl mailtoAddress(const MailDraft& draft);

using Responder = std::function<bool(const MailDraft&)>;
// Replaces the desktop by the responder; an empty responder restores the desktop.
void setResponder(Responder responder);

} // namespace MailComposer
