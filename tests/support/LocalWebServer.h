#pragma once

#include "support/LocalServers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

// A web server on 127.0.0.1 for as long as the object lives: the files of a folder, and under /hostile/
// the answers of a server that means harm (tests/fixtures/hostile-http-server.py).
class LocalWebServer {
public:
    explicit LocalWebServer(const QString& root)
        : m_root(root)
        , m_port(LocalServers::freePort())
        , m_server(std::make_unique<LocalServers::Server>(
              LocalServers::kPython,
              QStringList{TestPaths::fixture(QStringLiteral("hostile-http-server.py")),
                          QString::number(m_port), root},
              m_port))
    {}

    bool listening() const { return m_server->listening(); }
    QString output() { return m_server->output(); }

    // Writes the bytes at the path below the served folder.
    void serve(const QString& path, const QByteArray& bytes) const
    {
        const QString file = QDir(m_root).filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString address(const QString& path) const
    {
        return QStringLiteral("http://") + hostAndPort() + u'/' + path;
    }

private:
    QString m_root;
    quint16 m_port;
    std::unique_ptr<LocalServers::Server> m_server;
};
