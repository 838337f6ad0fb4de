#pragma once

#include <QByteArray>
#include <QString>

// Header texts of a mail message: what may go into a header at all, and how text that is not plain ASCII
// travels (encoded words of UTF-8 in base64).
namespace MailHeaders {

// A line break would end the header and start another one of the sender's choosing.
bool hasLineBreak(const QString& text);
// One bare address "local@domain": no display name, no list, no spaces, no angle brackets.
bool isOneAddress(const QString& address);

// The text as a header value: unchanged when it is printable ASCII, else encoded words, each short enough
// for a header line, joined by folding.
QByteArray encodedText(const QString& text);
// "address", or the display name and the address in angle brackets; the name quoted or encoded as needed.
QByteArray mailbox(const QString& displayName, const QString& address);

} // namespace MailHeaders
