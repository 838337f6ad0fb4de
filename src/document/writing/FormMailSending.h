#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How a form page's PHP hands its mail on: the PHP functions the handler calls (reading a posted value,
// speaking SMTP to a server with PHP's sockets alone), where the SMTP server of the form settings is, and the
// header texts of the mail, which must be ASCII whatever the user typed.
namespace FormMailSending {

// The SMTP server of the form settings: the server field ("host", "host:port", "[v6]:port", with an
// optional "smtp://", "ssl://", "tls://" or "smtps://" in front) and the port field, which wins when it
// holds a port. Port 465 and the TLS schemes speak TLS from the first byte; without a port the server is
// asked on 25. None when the server field is empty or the port is no port.
struct SmtpServer {
    QString host;
    int port = 25;
    bool implicitTls = false;
};
std::optional<SmtpServer> smtpServer(const QString& server, const QString& port);

// The mail addresses of a comma-separated list of the settings, each as the bare address (what stands
// between "<" and ">" when the entry has a name), without blanks or line ends.
QStringList addresses(const QString& list);

// Whether the comma-separated list names at least one mail address and every entry is one (the bare
// address, or a name with the address between "<" and ">"): a list the answers of a form can be mailed to.
bool isAddressList(const QString& list);

// `text` as the value of a Subject header: RFC 2047 encoded words of UTF-8 (base64), each at most 75
// characters, folded onto continuation lines with "\r\n ".
QString encodedHeaderText(const QString& text);

// Markup whose characters beyond ASCII are numeric character references, so a mail body written into a
// page of any charset reads the same in a UTF-8 mail.
QString asciiMarkup(const QString& markup);

// The PHP functions the handler of a form page defines before it reads the post: formMailText(name) (the
// posted value as typed, a list joined with ", "), formMailValue(name) (the same, HTML-escaped) and
// formMailSmtp(host, port, tls, user, password, from, to, cc, message), which answers true only when the
// server accepted the message for every address of `to`; STARTTLS is used when a user name is given and the
// server offers it. Every refusal is written to the web server's error log, never to the visitor.
const char* phpFunctions();

} // namespace FormMailSending
