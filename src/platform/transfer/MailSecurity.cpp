/*
 * Chooses the TLS mode of a mail connection from its type and port. Types are compared exactly,
 * case included, and any type but "None" and "SSL" is decided by the port alone.
 */
#include "platform/transfer/MailSecurity.h"

#include <algorithm>
#include <iterator>

namespace MailSecurity {

namespace {

constexpr int kImplicitTlsPort = 465;
constexpr int kSubmissionPorts[] = {25, 587};

} // namespace

Mode forConnection(const QString& connectionType, int port)
{
    if (connectionType == QStringLiteral("None"))
        return Mode::Plain;
    // "SSL" gives StartTls on port 587, but ImplicitTls on 465 or 2525.
    if (connectionType == QStringLiteral("SSL"))
        return std::find(std::begin(kSubmissionPorts), std::end(kSubmissionPorts), port) !=
                       std::end(kSubmissionPorts)
                   ? Mode::StartTls
                   : Mode::ImplicitTls;
    return port == kImplicitTlsPort ? Mode::ImplicitTls : Mode::StartTls;
}

} // namespace MailSecurity
