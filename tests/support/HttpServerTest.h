#pragma once

#include "document/LocalServers.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>

#include <memory>

// Needs VELK_TEST_FIXTURES, the folder of the test fixtures, from the test executable.
// The test's web server on 127.0.0.1: the files of a folder in the test's home, and the hostile answers
// of tests/fixtures/hostile-http-server.py under /hostile/.
class HttpServerTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        m_root = pathInHome(QStringLiteral("served/x")).chopped(2);
        m_port = LocalServers::freePort();
        m_server = std::make_unique<LocalServers::Server>(
            LocalServers::kPython,
            QStringList{QStringLiteral(VELK_TEST_FIXTURES "/hostile-http-server.py"), QString::number(m_port),
                        m_root},
            m_port);
        ASSERT_TRUE(m_server->listening()) << m_server->output().toStdString();
    }
    void TearDown() override
    {
        m_server.reset();
        VelkTest::TearDown();
    }

    // Writes the bytes at the path below the served folder.
    void serve(const QString& path, const QByteArray& bytes)
    {
        const QString file = QDir(m_root).filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QString m_root;
    quint16 m_port = 0;
    std::unique_ptr<LocalServers::Server> m_server;
};
