#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include "support/ProcessStart.h"
#include "support/TestPaths.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <functional>
#include <memory>

// Real servers on 127.0.0.1 for tests: a free port, and a server process that lives as long as its object.
namespace LocalServers {

// Debian's Python, which has the test servers' modules.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

inline sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port no one listens on now that no other test process on this machine is handed while this one runs;
// 0 when none could be had. Tests run side by side, and a port picked here is only bound once its server
// has started, so without the reservation two processes could pick the same one.
quint16 freePort();

// Whether a connection to the port on 127.0.0.1 is accepted.
bool accepts(quint16 port);

// Whether the process listens on the port on 127.0.0.1 itself, rather than some other process.
bool listensOn(qint64 pid, quint16 port);

class Server {
public:
    // Starts the program and waits up to 20 seconds for it to listen on the port. `prepareChild` runs in
    // the new process before the program starts (limits it inherits).
    Server(const QString& program, const QStringList& arguments, quint16 port,
           const std::function<void()>& prepareChild = {})
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        if (prepareChild)
            m_process.setChildProcessModifier(prepareChild);
        startOffThisThread(m_process, program, arguments);
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            // A port taken by another program would accept too, while this server fails to bind.
            if (accepts(port) && listensOn(m_process.processId(), port)) {
                m_listening = true;
                break;
            }
            m_process.waitForFinished(50);
        }
    }
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool listening() const { return m_listening; }
    // Ends the server process (by its own process id) and waits for it.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // What the server printed so far, for a failing test's message.
    QString output()
    {
        m_process.waitForReadyRead(100);
        return QString::fromUtf8(m_process.readAll());
    }

private:
    QProcess m_process;
    bool m_listening = false;
};

// The loopback relay (servers/tcp_relay.py) on `port` in front of the server on `target`; `stall` holds its
// "--stall-after" or "--stall-at" option, and nothing for a relay that hands everything on.
inline std::unique_ptr<Server> relay(quint16 port, quint16 target, const QStringList& stall = {})
{
    return std::make_unique<Server>(kPython,
                                    QStringList{TestPaths::server(QStringLiteral("tcp_relay.py")),
                                                QStringLiteral("--port"), QString::number(port),
                                                QStringLiteral("--target"), QString::number(target)} +
                                        stall,
                                    port);
}

} // namespace LocalServers
