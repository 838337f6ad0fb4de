#include "support/LocalServers.h"

#include <QFile>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalServers {

namespace {

// A port the system hands out as unbound now; 0 when it hands out none.
quint16 unboundPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// Claims the port for this process: a lock on the port's byte of a file all test processes share (at a
// fixed place: each test points TMPDIR into a home of its own). The lock belongs to the open file, which
// stays open, so it ends only with the process.
bool reserve(quint16 port)
{
    static const int file = ::open("/tmp/velk-test-ports.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        return true;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = port;
    lock.l_len = 1;
    return ::fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// The inodes of the sockets listening on the port, from the kernel's table of TCP sockets.
QList<QByteArray> listeningInodes(quint16 port)
{
    QList<QByteArray> inodes;
    const QByteArray localPort = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd()) {
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            constexpr qsizetype kListen = 3, kInode = 9;
            if (fields.size() > kInode && fields.at(1).endsWith(':' + localPort) &&
                fields.at(kListen) == "0A")
                inodes << fields.at(kInode);
        }
    }
    return inodes;
}

} // namespace

quint16 freePort()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint16 port = unboundPort();
        if (port == 0 || reserve(port))
            return port;
    }
    return 0;
}

bool accepts(quint16 port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(s);
    return connected;
}

bool listensOn(qint64 pid, quint16 port)
{
    QSet<QByteArray> sockets;
    for (const QByteArray& inode : listeningInodes(port))
        sockets.insert("socket:[" + inode + ']');
    const QByteArray folder = "/proc/" + QByteArray::number(pid) + "/fd/";
    DIR* descriptors = sockets.isEmpty() ? nullptr : ::opendir(folder.constData());
    if (!descriptors)
        return false;
    bool found = false;
    while (const dirent* entry = found ? nullptr : ::readdir(descriptors)) {
        char target[64];
        const ssize_t length = ::readlink((folder + entry->d_name).constData(), target, sizeof(target));
        found = length > 0 && sockets.contains(QByteArray(target, int(length)));
    }
    ::closedir(descriptors);
    return found;
}

} // namespace LocalServers
