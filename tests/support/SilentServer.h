#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

// A server on a free loopback port that takes every connection and never says a word, as a server that
// hangs: a client waits for its greeting or its answer until it gives up or is stopped. It counts the
// connections it took and those their clients have closed since, so that a test sees a stopped client let
// go of the server.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    int accepted() const { return m_accepted; }
    int closedByClients() const { return m_closed; }

private:
    void serve();

    int m_socket = -1;
    // Written to end the serving thread.
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::atomic_int m_accepted = 0;
    std::atomic_int m_closed = 0;
    std::thread m_thread;
};
