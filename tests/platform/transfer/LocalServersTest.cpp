#include "support/LocalServers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// The test servers' ports: tests run side by side, each starting servers on ports it picked itself.

// A port this process was handed stays its own: another process asking for it is refused.
TEST(LocalServers, APortHandedOutIsRefusedToOtherProcesses)
{
    const quint16 port = LocalServers::freePort();
    ASSERT_NE(port, 0);
    QProcess other;
    other.start(LocalServers::kPython,
                {QStringLiteral("-c"),
                 QStringLiteral("import fcntl, sys\n"
                                "f = open('/tmp/velk-test-ports.lock', 'r+')\n"
                                "try:\n"
                                "    fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, int(sys.argv[1]))\n"
                                "    print('granted')\n"
                                "except OSError:\n"
                                "    print('refused')\n"),
                 QString::number(port)});
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.readAllStandardOutput().trimmed(), "refused")
        << other.readAllStandardError().toStdString();
}

// A server that cannot bind its port because another program listens there is not taken for listening,
// though the port accepts connections.
TEST(LocalServers, AServerWhosePortAnotherProgramHoldsIsNotListening)
{
    QTemporaryDir folder;
    const quint16 port = LocalServers::freePort();
    const auto webServer = [&] {
        return std::make_unique<LocalServers::Server>(
            LocalServers::kPython,
            QStringList{QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("-d"),
                        folder.path()},
            port);
    };
    auto first = webServer();
    ASSERT_TRUE(first->listening()) << first->output().toStdString();
    const auto second = webServer();
    EXPECT_TRUE(LocalServers::accepts(port));
    EXPECT_FALSE(second->listening()) << second->output().toStdString();
}
