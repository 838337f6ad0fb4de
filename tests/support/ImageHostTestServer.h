#pragma once

#include "support/LocalServers.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The image host of tests/support/servers/image_host_server.py on a free loopback port: PUTs with the
// right bearer token are stored and answered with "http://127.0.0.1:<port>/p/x.png?v=2", which it then
// serves. `mode` "401", "500" or "drop" makes every PUT fail that way.
class ImageHostTestServer {
public:
    static inline const QString kToken = QStringLiteral("Tk-93hf-secret");

    explicit ImageHostTestServer(const QString& mode = QStringLiteral("ok"))
        : m_port(LocalServers::freePort())
        , m_server(std::make_unique<LocalServers::Server>(
              LocalServers::kPython,
              QStringList{TestPaths::server(QStringLiteral("image_host_server.py")), QStringLiteral("--port"),
                          QString::number(m_port), QStringLiteral("--root"), m_root.path(),
                          QStringLiteral("--token"), kToken, QStringLiteral("--mode"), mode},
              m_port))
    {}

    bool listening() const { return m_server->listening(); }
    quint16 port() const { return m_port; }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    // The PUTs received, one "<path> <Authorization>" line each.
    QString requests() const
    {
        QFile log(m_root.filePath(QStringLiteral("requests.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QTemporaryDir m_root;
    quint16 m_port;
    std::unique_ptr<LocalServers::Server> m_server;
};
