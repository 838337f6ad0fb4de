#pragma once

#include <QString>

// How a mail connection is secured, decided by the stored connection type ("STARTTLS", "SSL", "None") and
// the port together: ports 25 and 587 never speak TLS from the first byte, port 465 always does. A log-in
// never goes out before the TLS that was asked for.
namespace MailSecurity {

enum class Mode {
    Plain,       // no TLS at all ("None")
    StartTls,    // STARTTLS required: a server that does not offer it is refused
    ImplicitTls, // TLS from the first byte
};

Mode forConnection(const QString& connectionType, int port);

} // namespace MailSecurity
