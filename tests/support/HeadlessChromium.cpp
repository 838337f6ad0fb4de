/*
 * Loads pages in a headless Chromium and evaluates a script in them, speaking the DevTools
 * protocol over a hand-written WebSocket client. An evaluation connects to the run's shared
 * browser, or starts one of its own, then opens a fresh browser context and tab, navigates, waits
 * for the load event, evaluates and closes both again. Commands and events share one socket:
 * answers are matched by id, and events that arrive meanwhile are kept for a later wait. One lock
 * covers a whole evaluation, because socket, ids and events are shared by the process.
 */
#include "support/HeadlessChromium.h"

#include "support/TestPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>

namespace HeadlessChromium {

namespace {

// Where a browser of the test program's own keeps its profile: the temporary folder the program started
// with, since each test points TMPDIR into a home that goes with it.
const QString kStartTemporaryFolder = QDir::tempPath();

// One connection to the browser's DevTools socket: WebSocket text messages, masked as a client's must be.
class DevToolsSocket {
public:
    ~DevToolsSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Connects to the loopback port and does the WebSocket handshake, an HTTP request answered
    // with status 101. On failure the reason is in problem and the descriptor is left to the
    // destructor.
    bool open(quint16 port, const QByteArray& path, QString* problem)
    {
        // Close-on-exec keeps a browser forked later from inheriting this connection.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            *problem = QStringLiteral("no browser listens on port %1").arg(port);
            return false;
        }
        const QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                                   "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Key: dmVsay10ZXN0LWJyb3dzZXI=\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (!writeAll(request)) {
            *problem = QStringLiteral("the browser closed its socket");
            return false;
        }
        QByteArray answer;
        // One deadline covers the whole answer, however many pieces it arrives in.
        const QDeadlineTimer deadline(30000);
        while (!answer.contains("\r\n\r\n")) {
            const QByteArray more = readSome(deadline);
            if (more.isEmpty()) {
                *problem = QStringLiteral("the browser did not answer the socket's opening");
                return false;
            }
            answer += more;
        }
        if (!answer.startsWith("HTTP/1.1 101")) {
            *problem = QStringLiteral("the browser refused the socket: ") + QString::fromLatin1(answer.left(200));
            return false;
        }
        // The last read may have taken in the first frames along with the HTTP header; they are
        // kept for receive().
        m_buffer = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        return true;
    }

    // Sends the text as one unfragmented frame. The length takes one byte below 126; otherwise the
    // marker 126 or 127 is followed by 2 or 8 bytes, highest first. A text of 300 bytes gives FE
    // 01 2C: the mask bit with 126, then 300.
    bool send(const QByteArray& text)
    {
        QByteArray frame;
        frame.append(char(0x81)); // a whole text message
        const quint64 size = quint64(text.size());
        if (size < 126) {
            frame.append(char(0x80 | size));
        } else if (size < 65536) {
            frame.append(char(0x80 | 126));
            for (int shift = 8; shift >= 0; shift -= 8)
                frame.append(char((size >> shift) & 0xff));
        } else {
            frame.append(char(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                frame.append(char((size >> shift) & 0xff));
        }
        // The key travels in the frame ahead of the text, and the receiver undoes the masking by
        // applying the same XOR with key[i % 4].
        const quint32 mask = QRandomGenerator::global()->generate();
        const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
        frame.append(key, 4);
        for (qsizetype i = 0; i < text.size(); ++i)
            frame.append(char(text.at(i) ^ key[i % 4]));
        return writeAll(frame);
    }

    // The next whole text message; empty when the deadline passed or the browser went away first.
    QByteArray receive(const QDeadlineTimer& deadline)
    {
        // Gathers the pieces of a fragmented message: the first has opcode 1, those after it
        // opcode 0. Control frames may come between them and must not end up in the text.
        QByteArray message;
        for (;;) {
            if (!fill(2, deadline))
                return {};
            const quint8 first = quint8(m_buffer.at(0));
            // The top bit of the second byte is the mask flag, so only the lower seven bits tell
            // the length.
            quint64 size = quint8(m_buffer.at(1)) & 0x7f;
            qsizetype header = 2;
            // 126 and 127 are not lengths but say that the real one follows in 2 or 8 bytes, which
            // also moves the payload's start from 2 to 4 or 10.
            if (size >= 126) {
                const int bytes = size == 126 ? 2 : 8;
                if (!fill(2 + bytes, deadline))
                    return {};
                size = 0;
                for (int i = 0; i < bytes; ++i)
                    size = (size << 8) | quint8(m_buffer.at(2 + i));
                header += bytes;
            }
            // Nothing is taken from the buffer until the whole frame is there, so after a timeout
            // the next call still starts at a frame's first byte.
            if (!fill(header + qsizetype(size), deadline))
                return {};
            const QByteArray payload = m_buffer.mid(header, qsizetype(size));
            // Removed before the opcode is looked at, so that each way on from here finds the
            // buffer at the next frame.
            m_buffer.remove(0, header + qsizetype(size));
            const int opcode = first & 0x0f;
            // A close frame reads as an empty message; callers tell it from a timeout by their
            // deadline.
            if (opcode == 0x8)
                return {};
            // A ping is answered with a pong (0x8a: final bit and opcode 10) that carries the same
            // payload back, then reading goes on.
            if (opcode == 0x9) {
                sendControl(0x8a, payload);
                continue;
            }
            if (opcode == 0x1 || opcode == 0x0)
                message += payload;
            // The high bit marks the last fragment. A message sent whole has it on its only frame.
            if ((first & 0x80) && (opcode == 0x1 || opcode == 0x0))
                return message;
        }
    }

private:
    bool writeAll(const QByteArray& bytes)
    {
        for (qsizetype written = 0; written < bytes.size();) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error return instead of a SIGPIPE that would end the test
            // program.
            const ssize_t sent = ::send(m_fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            written += sent;
        }
        return true;
    }

    // Control payloads are at most 125 bytes by the protocol, so the length fits the single byte.
    // The mask key is four zeros, and XOR with zero changes nothing, so the payload can be
    // appended as it is.
    void sendControl(char opcode, const QByteArray& payload)
    {
        QByteArray frame;
        frame.append(opcode);
        frame.append(char(0x80 | payload.size()));
        frame.append(QByteArray(4, '\0'));
        writeAll(frame + payload);
    }

    // Returns what one recv yields, up to 64 KiB. Empty stands for a passed deadline, an error and
    // a closed connection alike.
    QByteArray readSome(const QDeadlineTimer& deadline)
    {
        pollfd wanted{m_fd, POLLIN, 0};
        // The remaining time is capped at 1 << 30 milliseconds to fit poll's int. Once the
        // deadline has passed it is 0, so poll only looks at what is already there.
        if (::poll(&wanted, 1, int(std::min<qint64>(deadline.remainingTime(), 1 << 30))) <= 0)
            return {};
        char chunk[65536];
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
        return got > 0 ? QByteArray(chunk, got) : QByteArray();
    }

    // Reads until the buffer holds at least size bytes, counted from its start and not in addition
    // to what is there. It may end up holding more, such as the start of the next frame.
    bool fill(qsizetype size, const QDeadlineTimer& deadline)
    {
        while (m_buffer.size() < size) {
            const QByteArray more = readSome(deadline);
            if (more.isEmpty())
                return false;
            m_buffer += more;
        }
        return true;
    }

    int m_fd = -1;
    // Bytes received but not yet consumed; between calls of receive() it starts at a frame's
    // beginning.
    QByteArray m_buffer;
};

// The browser a test program talks to: the run's shared one, or its own.
class Browser {
public:
    ~Browser()
    {
        // The connection is closed first. Only a browser started here is ended, and waiting for it
        // leaves no zombie and lets it finish before its profile folder is removed with the
        // members.
        m_socket.reset();
        if (m_ownPid > 0) {
            ::kill(m_ownPid, SIGTERM);
            ::waitpid(m_ownPid, nullptr, 0);
        }
    }

    // The run's shared browser when it listens, else one of the program's own.
    bool connect(QString* problem)
    {
        // An open connection is reused by later evaluations; after lose() the socket is null and
        // the search starts over.
        if (m_socket)
            return true;
        if (open(TestPaths::sharedBrowser(), problem))
            return true;
        // The folder also marks that a start was tried, so at most one browser is started. After a
        // failed start m_ownPid stays 0 and later calls do not try again.
        if (!m_ownFolder) {
            m_ownFolder = std::make_unique<QTemporaryDir>(kStartTemporaryFolder + QStringLiteral("/velk-browser-XXXXXX"));
            m_ownPid = start(m_ownFolder->path(), false, problem);
        }
        return m_ownPid > 0 && open(m_ownFolder->path(), problem);
    }

    // Sends a command and answers its result; nothing, with the reason, when it failed.
    std::optional<QJsonObject> call(const QString& method, const QJsonObject& parameters, const QString& session,
                                    const QDeadlineTimer& deadline, QString* problem)
    {
        if (!m_socket) {
            *problem = QStringLiteral("the browser went away");
            return {};
        }
        // Ids rise with each command and are not reused, so a late answer to a command that timed
        // out cannot be taken for this one's.
        const int id = ++m_lastId;
        QJsonObject command{{QStringLiteral("id"), id},
                            {QStringLiteral("method"), method},
                            {QStringLiteral("params"), parameters}};
        // Commands for the browser itself, such as creating a context, carry no session; those for
        // a page name the tab they are meant for.
        if (!session.isEmpty())
            command.insert(QStringLiteral("sessionId"), session);
        if (!m_socket->send(QJsonDocument(command).toJson(QJsonDocument::Compact))) {
            lose(problem, method);
            return {};
        }
        for (;;) {
            const QByteArray text = m_socket->receive(deadline);
            // A timeout keeps the connection for further commands, while a lost browser drops it
            // so that the next connect() opens a new one.
            if (text.isEmpty()) {
                if (deadline.hasExpired())
                    *problem = QStringLiteral("%1 got no answer in time").arg(method);
                else
                    lose(problem, method);
                return {};
            }
            const QJsonObject message = QJsonDocument::fromJson(text).object();
            // A message without an id is an event. It is kept because the load event may arrive
            // before the answer to the navigation that caused it, and waitFor() would otherwise
            // miss it.
            if (!message.contains(QStringLiteral("id"))) {
                m_events << message;
                continue;
            }
            // An answer to an earlier command that was given up on.
            if (message.value(QStringLiteral("id")).toInt() != id)
                continue;
            if (message.contains(QStringLiteral("error"))) {
                *problem = method + QStringLiteral(" failed: ") +
                           message.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
                return {};
            }
            return message.value(QStringLiteral("result")).toObject();
        }
    }

    // Waits for the event of the session; false with the reason when it did not come.
    bool waitFor(const QString& event, const QString& session, const QDeadlineTimer& deadline, QString* problem)
    {
        if (!m_socket) {
            *problem = QStringLiteral("the browser went away");
            return false;
        }
        const auto matches = [&](const QJsonObject& message) {
            return message.value(QStringLiteral("method")).toString() == event &&
                   message.value(QStringLiteral("sessionId")).toString() == session;
        };
        // Looks first at events that came in during earlier calls. The match and all before it are
        // dropped, so the same event does not satisfy a second wait.
        for (qsizetype i = 0; i < m_events.size(); ++i) {
            if (matches(m_events.at(i))) {
                m_events.remove(0, i + 1);
                return true;
            }
        }
        // None of the kept events matched, so only new messages matter from here on.
        m_events.clear();
        for (;;) {
            const QByteArray text = m_socket->receive(deadline);
            if (text.isEmpty()) {
                if (deadline.hasExpired())
                    *problem = QStringLiteral("the page did not finish loading in time");
                else
                    lose(problem, event);
                return false;
            }
            // Other messages read while waiting are discarded, answers and events alike; no
            // command is pending at this point.
            if (matches(QJsonDocument::fromJson(text).object()))
                return true;
        }
    }

    // Events of sessions that are gone are of no use.
    void forgetEvents() { m_events.clear(); }

private:
    // Chromium writes two lines into this file of its profile folder: the port, then the path of
    // its browser-wide socket. Fewer than two lines count as a failure.
    bool open(const QString& profileFolder, QString* problem)
    {
        QFile active(QDir(profileFolder).filePath(kActivePortFile));
        if (!active.open(QIODevice::ReadOnly)) {
            *problem = QStringLiteral("no browser listens for %1").arg(profileFolder);
            return false;
        }
        const QList<QByteArray> lines = active.readAll().split('\n');
        auto socket = std::make_unique<DevToolsSocket>();
        if (lines.size() < 2 || !socket->open(quint16(lines.at(0).toUInt()), lines.at(1).trimmed(), problem))
            return false;
        // Stored only after the handshake has succeeded, so a non-null m_socket means the
        // connection was opened.
        m_socket = std::move(socket);
        return true;
    }

    // Sets the reason and drops the socket, which makes later commands fail at once and the next
    // connect() look for a browser again.
    void lose(QString* problem, const QString& what)
    {
        *problem = QStringLiteral("the browser went away during %1").arg(what);
        m_socket.reset();
    }

    std::unique_ptr<DevToolsSocket> m_socket;
    std::unique_ptr<QTemporaryDir> m_ownFolder;
    pid_t m_ownPid = 0;
    int m_lastId = 0;
    // Events read while a command waited for its answer, oldest first.
    QList<QJsonObject> m_events;
};

// Held for a whole evaluation, since two threads reading the one socket would take each other's
// answers.
std::mutex browserLock;

Browser& browser()
{
    // Created at the first evaluation and destroyed at the program's normal end, which also ends a
    // browser of its own.
    static Browser theBrowser;
    return theBrowser;
}

} // namespace

QStringList switches(const QString& profileFolder)
{
    // The resolver rule makes host names resolve to nothing, so a page under test cannot reach
    // outside hosts by name. The separate user data folder keeps this browser apart from others on
    // the machine.
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-quic"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
            QStringLiteral("--user-data-dir=") + profileFolder};
}

// Starts Chromium on the profile folder and returns its process id once it listens, or 0 with the
// reason. A detached browser outlives the caller, who then has to end it.
pid_t start(const QString& profileFolder, bool detached, QString* problem)
{
    QDir().mkpath(profileFolder);
    // A port file left by an earlier run would end the wait below at once and lead to a port
    // nobody listens on.
    QFile::remove(QDir(profileFolder).filePath(kActivePortFile));
    // Port 0 lets the browser choose a free one, which is why the port has to be read from its
    // file.
    QStringList arguments = QStringList{kPath} + switches(profileFolder) +
                            QStringList{QStringLiteral("--remote-debugging-port=0"),
                                        QStringLiteral("--allow-file-access-from-files"), QStringLiteral("about:blank")};
    // The strings own the bytes that argv points into, so they must live until execv. All this is
    // built before the fork, so the child needs only system calls before it becomes the browser.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray log = QDir(profileFolder).filePath(QStringLiteral("chromium.log")).toLocal8Bit();

    // Taken before the fork, for the child to compare with.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (detached) {
            ::setsid();
        } else {
            // A browser of the test program's own goes with it, however the program ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The death signal is sent only for a parent that ends after the prctl call. If it
            // ended earlier the child already has another parent, and must leave by itself.
            if (::getppid() != parent)
                ::_exit(1);
        }
        const int quiet = ::open("/dev/null", O_RDONLY);
        const int messages = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet >= 0)
            ::dup2(quiet, 0);
        if (messages >= 0) {
            ::dup2(messages, 1);
            ::dup2(messages, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Only the parent gets here, since the child either becomes the browser or exits.
    if (pid < 0) {
        *problem = QStringLiteral("the browser could not be started");
        return 0;
    }
    // The browser writes its port once it listens; a loaded machine may take long to get it there.
    const QString active = QDir(profileFolder).filePath(kActivePortFile);
    const QDeadlineTimer deadline(120000);
    while (!QFile::exists(active)) {
        int status = 0;
        // With WNOHANG this returns 0 while the browser runs and its pid once it has ended, so a
        // crash or a failed execv (status 127) is reported at once instead of after two minutes.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            *problem = QStringLiteral("the browser ended before it listened (see %1)").arg(QString::fromLocal8Bit(log));
            return 0;
        }
        if (deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            *problem = QStringLiteral("the browser did not listen within two minutes");
            return 0;
        }
        QThread::msleep(20);
    }
    return pid;
}

// Runs each step only if the one before gave its id or answer, so the first failure falls through
// to the clean-up with its reason kept in problem. Whether it worked is told by ok.
Evaluation evaluateAfterLoad(const QUrl& url, const QSize& viewport, const QString& expression, int seconds,
                             bool screenshot)
{
    const std::lock_guard<std::mutex> locked(browserLock);
    Browser& chromium = browser();
    Evaluation evaluation;
    QString& problem = evaluation.problem;
    if (!chromium.connect(&problem))
        return evaluation;
    // Shared by all steps from opening the tab to the screenshot. It starts after connecting, so a
    // slow browser start does not use up the page's time.
    const QDeadlineTimer deadline(seconds * 1000);
    const auto field = [](const std::optional<QJsonObject>& answer, const char* name) {
        return answer ? answer->value(QLatin1String(name)).toString() : QString();
    };
    // A context is a profile of its own, so cookies and storage of one evaluation do not reach the
    // next.
    const QString contextId =
        field(chromium.call(QStringLiteral("Target.createBrowserContext"), {}, {}, deadline, &problem),
              "browserContextId");
    QString targetId;
    if (!contextId.isEmpty())
        targetId = field(chromium.call(QStringLiteral("Target.createTarget"),
                                       {{QStringLiteral("url"), QStringLiteral("about:blank")},
                                        {QStringLiteral("browserContextId"), contextId},
                                        {QStringLiteral("width"), viewport.width()},
                                        {QStringLiteral("height"), viewport.height()}},
                                       {}, deadline, &problem),
                         "targetId");
    QString session;
    // With flatten, the tab's messages travel over the same socket and are told apart by their
    // sessionId.
    if (!targetId.isEmpty())
        session = field(chromium.call(QStringLiteral("Target.attachToTarget"),
                                      {{QStringLiteral("targetId"), targetId}, {QStringLiteral("flatten"), true}}, {},
                                      deadline, &problem),
                        "sessionId");
    std::optional<QJsonObject> navigated;
    // Page events are sent only once enabled, so this must come before navigating or the load
    // event would not arrive.
    if (!session.isEmpty() && chromium.call(QStringLiteral("Page.enable"), {}, session, deadline, &problem))
        navigated = chromium.call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url.toString()}},
                                  session, deadline, &problem);
    // A failed load is still a successful command: the reason stands in errorText of its result,
    // and no wait for the load event is begun.
    if (navigated && !field(navigated, "errorText").isEmpty()) {
        problem = QStringLiteral("the page did not load: ") + field(navigated, "errorText");
    } else if (navigated && chromium.waitFor(QStringLiteral("Page.loadEventFired"), session, deadline, &problem)) {
        // A promise is awaited, and its outcome comes back as plain JSON instead of a reference to
        // an object in the page.
        const std::optional<QJsonObject> result =
            chromium.call(QStringLiteral("Runtime.evaluate"),
                          {{QStringLiteral("expression"), expression},
                           {QStringLiteral("awaitPromise"), true},
                           {QStringLiteral("returnByValue"), true}},
                          session, deadline, &problem);
        // A script that throws, or whose promise is rejected, also answers without a protocol
        // error.
        if (result && result->contains(QStringLiteral("exceptionDetails"))) {
            problem = QStringLiteral("the page's script failed: ") +
                      QString::fromUtf8(QJsonDocument(result->value(QStringLiteral("exceptionDetails")).toObject())
                                            .toJson(QJsonDocument::Compact));
        } else if (result) {
            // Only a string is taken over. An expression that gives a number or an object leaves
            // value empty with ok true, so it should turn its result into text itself.
            evaluation.value =
                result->value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toString();
            evaluation.ok = true;
        }
        if (evaluation.ok && screenshot) {
            const QString data = field(chromium.call(QStringLiteral("Page.captureScreenshot"),
                                                     {{QStringLiteral("format"), QStringLiteral("png")}}, session,
                                                     deadline, &problem),
                                       "data");
            // A failed command leaves data empty, which decodes to a null image and takes ok back,
            // although value stays filled.
            evaluation.screenshot = QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "PNG");
            evaluation.ok = !evaluation.screenshot.isNull();
            if (!evaluation.ok && problem.isEmpty())
                problem = QStringLiteral("the browser gave no screenshot");
        }
    }
    // The tab and its profile go, whatever became of the page.
    const QDeadlineTimer closing(30000);
    // Closing has its own 30 seconds, as the page may have used up the main deadline, and its own
    // text, so that a failure here does not replace the reason found above.
    QString ignored;
    if (!targetId.isEmpty())
        chromium.call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), targetId}}, {}, closing,
                      &ignored);
    if (!contextId.isEmpty())
        chromium.call(QStringLiteral("Target.disposeBrowserContext"),
                      {{QStringLiteral("browserContextId"), contextId}}, {}, closing, &ignored);
    // The next evaluation has a new session, so what is kept from this one could never match and
    // would only pile up.
    chromium.forgetEvents();
    return evaluation;
}

} // namespace HeadlessChromium
