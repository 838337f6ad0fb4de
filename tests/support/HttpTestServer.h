/*
 * Chooses a port, then gives that same number to the child's command line and to the wait for it
 * to listen, so url() addresses work once listening() is true.
 */
#pragma once

#include "support/LocalServers.h"

#include <memory>

// Python's http.server on a free loopback port, serving a folder.
class HttpTestServer {
public:
    explicit HttpTestServer(const QString& folder)
        : m_port(LocalServers::freePort())
        , m_server(std::make_unique<LocalServers::Server>(
              LocalServers::kPython,
              QStringList{QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder,
                          QString::number(m_port)},
              m_port))
    {}

    bool listening() const { return m_server->listening(); }
    quint16 port() const { return m_port; }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }

private:
    // Must stay declared before m_server, since members are initialised in declaration order and
    // the server's arguments read m_port.
    quint16 m_port;
    std::unique_ptr<LocalServers::Server> m_server;
};
