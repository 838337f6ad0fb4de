/*
 * Accepts connections on one thread and reads from them without answering. The constructor starts
 * the thread last; the destructor wakes it through a pipe, joins it and then closes the
 * descriptors, so serve() never polls a closed one. The counters are atomic because a test reads
 * them while the thread runs.
 */
#include "support/SilentServer.h"

#include "support/LocalServers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

SilentServer::SilentServer()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose a free port, which getsockname then reports.
    const sockaddr_in address = LocalServers::loopback(0);
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    if (m_socket < 0 || ::pipe2(m_wake, O_CLOEXEC) != 0 ||
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_socket, 16) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        return;
    // Set after the steps above have succeeded, so a port of 0 means that no thread was started.
    m_port = ntohs(bound.sin_port);
    m_thread = std::thread([this] { serve(); });
}

SilentServer::~SilentServer()
{
    if (m_thread.joinable()) {
        const char wake = 0;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
        m_thread.join();
    }
    for (const int descriptor : {m_socket, m_wake[0], m_wake[1]}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

void SilentServer::serve()
{
    // Entries 0 and 1 stay the pipe and the listening socket; clients start at index 2.
    std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_socket, POLLIN, 0}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents)
            break;
        if (watched[1].revents & POLLIN) {
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                watched.push_back({connection, POLLIN, 0});
                ++m_accepted;
            }
        }
        // What a client sends is read and left unanswered; its end of the connection closing reads as 0.
        for (auto connection = watched.begin() + 2; connection != watched.end();) {
            char discarded[4096];
            // A connection accepted in this pass still has revents 0 and is skipped, since recv
            // could block the thread. An error such as a reset counts as closed too.
            if (connection->revents && ::recv(connection->fd, discarded, sizeof(discarded), 0) <= 0) {
                ::close(connection->fd);
                connection = watched.erase(connection);
                ++m_closed;
            } else {
                ++connection;
            }
        }
    }
    // Closed from this side, so these are not added to m_closed.
    for (auto connection = watched.begin() + 2; connection != watched.end(); ++connection)
        ::close(connection->fd);
}
