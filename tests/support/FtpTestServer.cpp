/*
 * Starts a Python FTP server on a free port and, when a text to fall silent at is given, puts a
 * relay in front of it on a second port. Options become command-line switches once, in the
 * constructor. Restoring the connection swaps only the relay, so the server and its home folder
 * stay.
 */
#include "support/FtpTestServer.h"

#include "support/TestCertificates.h"
#include "support/TestPaths.h"

FtpTestServer::FtpTestServer()
    : FtpTestServer(Options{})
{}

FtpTestServer::FtpTestServer(const Options& options)
    : m_port(LocalServers::freePort())
{
    QStringList arguments{TestPaths::server(QStringLiteral("ftp_server.py")),
                          QStringLiteral("--port"),
                          QString::number(m_port),
                          QStringLiteral("--home"),
                          m_home.path(),
                          QStringLiteral("--user"),
                          kUser,
                          QStringLiteral("--password"),
                          options.password};
    if (options.tls)
        arguments << QStringLiteral("--certfile") << TestCertificates::files().server;
    if (options.printLogins)
        arguments << QStringLiteral("--print-logins");
    if (options.noReplacingRename)
        arguments << QStringLiteral("--no-replacing-rename");
    const std::pair<const char*, qint64> limits[] = {{"--refuse-after", options.refuseAfter},
                                                     {"--stall-after", options.stallAfter},
                                                     {"--read-limit", options.readLimit}};
    // A negative limit means none and adds no switch. Zero counts as a limit: refuseAfter = 0
    // passes "--refuse-after 0".
    for (const auto& [option, value] : limits) {
        if (value >= 0)
            arguments << QString::fromLatin1(option) << QString::number(value);
    }
    m_server = std::make_unique<LocalServers::Server>(LocalServers::kPython, arguments, m_port);
    if (!options.silentFrom.isEmpty()) {
        m_relayPort = LocalServers::freePort();
        m_relay =
            LocalServers::relay(m_relayPort, m_port, {QStringLiteral("--stall-at"), options.silentFrom});
    }
}

void FtpTestServer::restoreConnection()
{
    if (!m_relay)
        return;
    // The old relay must go before the new one starts, since both use m_relayPort, the port
    // clients already know.
    m_relay.reset();
    m_relay = LocalServers::relay(m_relayPort, m_port);
}
