#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// A message for the user's mail program to finish and send.
struct MailDraft {
    QStringList to;
    QString subject;
    QString body;            // plain text
    QStringList attachments; // files
};

// Hands a message to the user's mail program: through the desktop's "xdg-email" (subject, body and
// attachments) when it is on the path, else as a mailto: address (attachments cannot travel there). The
// user sends it from the mail program. When no mail program takes the message the user is told so, over the
// window given; the desktop's composer may tell that only once it ends, so that alert can come later. Tests
// install a responder that records the draft instead.
namespace MailComposer {

// Answers false when no mail program could be asked (the user has been told).
bool compose(const MailDraft& draft, QWidget* parent = nullptr);
// "mailto:" with the addresses, subject and body, every reserved character percent-encoded.
QUrl mailtoAddress(const MailDraft& draft);

using Responder = std::function<bool(const MailDraft&)>;
// Replaces the desktop by the responder; an empty responder restores the desktop.
void setResponder(Responder responder);

} // namespace MailComposer
