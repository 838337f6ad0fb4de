/*
 * Runs requests one after another on a libcurl easy handle driven by a private multi handle.
 * Callers go through prepare, then set the source, sink, quote or further options, then call
 * perform; prepare drops the source, sink and quote of the request before. perform resets the
 * progress state and lets run drive the transfer in the calling thread. During run libcurl calls
 * back into the static functions, which move bytes, record the exchange and end the transfer on a
 * stop or a stall. perform then turns their flags and libcurl's result into the error text.
 */
#include "platform/transfer/CurlTransfer.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

const QByteArray kMask = QByteArrayLiteral("****");
const QByteArray kPassCommand = QByteArrayLiteral("PASS ");
// The exchange of a long job stays readable: the newest part is kept.
constexpr qsizetype kExchangeLimit = 256 * 1024;
const QString kStoppedText = QStringLiteral("Upload stopped.");
const QString kLocalFileUnreadable = QStringLiteral("Not able to read the local file %1: %2");

// libcurl may leave a step pending with neither a socket nor a timer to wait on (the data connection of a
// passive FTP transfer is one): it then waits a whole second before going on. Waking every few milliseconds
// while nothing can be waited on keeps each file from paying that second.
constexpr int kWaitWithoutSocketsMs = 2;
// Bounds one wait while sockets are open. The progress callback, which notices stops and stalls,
// runs from curl_multi_perform, so run must get back there at least this often.
constexpr int kLongestWaitMs = 1000;

// Fractions survive: 1500 ms reads as "1.5", 30000 ms as "30".
QString noProgressText(std::chrono::milliseconds limit)
{
    return QStringLiteral("No data moved for %1 seconds.").arg(double(limit.count()) / 1000.0);
}

} // namespace

// The stop flag is borrowed and may be null; otherwise it must outlive this object, since perform
// and onProgress read it.
CurlTransfer::CurlTransfer(const QString& password, TransferTimeouts timeouts,
                           const std::atomic_bool* stopRequested)
    : m_password(password.toUtf8())
    , m_timeouts(timeouts)
    , m_stopRequested(stopRequested)
{
    static std::once_flag initialised;
    // The once flag is shared by all instances: libcurl's process-wide setup runs once, and a
    // second thread constructing meanwhile waits for it.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    openHandle();
}

CurlTransfer::~CurlTransfer()
{
    // The easy handle still points at the quote list, so it goes first and the list after it.
    disconnect();
    curl_slist_free_all(m_quote);
}

// Hands libcurl the addresses of this object and its error buffer, so the object must not move
// while the handle lives.
void CurlTransfer::openHandle()
{
    m_multi = curl_multi_init();
    m_curl = curl_easy_init();
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    // The response time-out that follows takes whole seconds: 2500 ms becomes 2, and 400 ms is
    // raised to 1 because the division alone gives 0.
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_timeouts.connect.count()));
    // A server that stops answering its control connection counts as no progress, too.
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     long(std::max<long long>(1, m_timeouts.noProgress.count() / 1000)));
    // libcurl calls the progress function only with NOPROGRESS off, and the debug function further
    // down only with VERBOSE on.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &CurlTransfer::onDebug);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &CurlTransfer::onRead);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &CurlTransfer::onWrite);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
}

void CurlTransfer::disconnect()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    // Closes the cached connection, saying goodbye to the server.
    if (m_multi)
        curl_multi_cleanup(m_multi);
    // Null handles make a second call harmless, such as the destructor's after an explicit
    // disconnect, and tell prepare to open new ones.
    m_curl = nullptr;
    m_multi = nullptr;
}

void CurlTransfer::prepare(const QByteArray& url)
{
    if (!m_curl)
        openHandle();
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_curl, CURLOPT_DIRLISTONLY, 0L);
    // -1 means the size is unknown, so the size of an earlier upload does not carry over.
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
    // libcurl does not copy the quote list. It may be freed here because the handle was pointed
    // away from it just before.
    curl_slist_free_all(m_quote);
    m_quote = nullptr;
    m_source = nullptr;
    m_sink = nullptr;
}

void CurlTransfer::setQuote(const QList<QByteArray>& commands)
{
    for (const QByteArray& command : commands)
        m_quote = curl_slist_append(m_quote, command.constData());
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, m_quote);
}

QByteArray CurlTransfer::serverUrl(const QByteArray& scheme, const QString& host, int port)
{
    const QString bracketed = host.contains(u':') ? u'[' + host + u']' : host;
    return scheme + "://" + QUrl::toPercentEncoding(bracketed, "[]:") + ':' + QByteArray::number(port) + '/';
}

bool CurlTransfer::setUploadFile(QFile* source)
{
    if (!source->open(QIODevice::ReadOnly)) {
        setLocalError(kLocalFileUnreadable.arg(source->fileName(), source->errorString()));
        return false;
    }
    // The file is only borrowed: it must live through perform, and for as long as uploadTakenWhole
    // may be asked before the next prepare.
    m_source = source;
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source->size()));
    return true;
}

void CurlTransfer::setUploadBytes(const QByteArray& bytes)
{
    // QBuffer ignores setData while it is open, so without the close a second message would send
    // the bytes of the first.
    m_bytesSource.close();
    m_bytesSource.setData(bytes);
    m_bytesSource.open(QIODevice::ReadOnly);
    m_source = &m_bytesSource;
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
}

void CurlTransfer::addSecret(const QByteArray& secret)
{
    if (!secret.isEmpty())
        m_encodedSecrets.append(secret);
}

void CurlTransfer::setDownloadSink(QByteArray* sink)
{
    m_sink = sink;
}

// Each run starts with fresh flags, but the error text and exchange of earlier requests stay, so
// the error text means something only after a failure.
bool CurlTransfer::perform()
{
    m_errorBuffer[0] = '\0';
    m_stalled = false;
    m_stopped = false;
    // No byte count equals -1, so the first progress call counts as movement and restarts the
    // clock.
    m_lastMoved = -1;
    m_lastProgress = std::chrono::steady_clock::now();
    // A stop that is already pending ends the request before any connection is tried; m_lastResult
    // keeps its earlier value.
    if (m_stopRequested && m_stopRequested->load()) {
        m_stopped = true;
        m_errorText = kStoppedText;
        return false;
    }
    const auto result = CURLcode(run());
    m_lastResult = result;
    if (result == CURLE_OK)
        return true;
    // The result alone does not tell why a callback aborted, hence the flags. A failed read in
    // onRead aborts with neither flag set and takes libcurl's own text below.
    if (result == CURLE_ABORTED_BY_CALLBACK && m_stopped)
        m_errorText = kStoppedText;
    else if (result == CURLE_ABORTED_BY_CALLBACK && m_stalled)
        m_errorText = noProgressText(m_timeouts.noProgress);
    else
        m_errorText = QString::fromUtf8(m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(result));
    return false;
}

// Saves and restores what describes the last failure around an ordinary perform. The exchange
// still grows, and a pending stop request makes this return false without running anything.
bool CurlTransfer::performAside()
{
    const QString errorText = m_errorText;
    const int lastResult = m_lastResult;
    const bool stopped = m_stopped;
    const bool done = perform();
    m_errorText = errorText;
    m_lastResult = lastResult;
    m_stopped = stopped;
    return done;
}

// Drives the transfer to its end and returns a CURLcode. Each round lets libcurl do what it can,
// then sleeps until a socket is ready or the wait is over.
int CurlTransfer::run()
{
    if (curl_multi_add_handle(m_multi, m_curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    CURLMcode status = CURLM_OK;
    while (status == CURLM_OK) {
        status = curl_multi_perform(m_multi, &running);
        if (status != CURLM_OK || running == 0)
            break;
        long timeout = -1;
        int highestSocket = -1;
        fd_set readable;
        fd_set writable;
        fd_set failed;
        FD_ZERO(&readable);
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        curl_multi_timeout(m_multi, &timeout);
        curl_multi_fdset(m_multi, &readable, &writable, &failed, &highestSocket);
        // libcurl's own timer is kept but capped. With sockets, a timer of 5000 ms waits 1000 and
        // one of 30 ms waits 30; with no socket and no timer (-1) the wait is 2 ms.
        const long longest = highestSocket < 0 ? kWaitWithoutSocketsMs : kLongestWaitMs;
        const int wait = int(timeout < 0 ? longest : std::min(timeout, longest));
        status = curl_multi_poll(m_multi, nullptr, 0, wait, nullptr);
    }
    // Stands in for a result when the multi handle itself failed; a completion message for this
    // handle overrides it.
    CURLcode result = status == CURLM_OK ? CURLE_OK : CURLE_SEND_ERROR;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl)
            result = message->data.result;
    }
    // The handle must leave the multi handle before the next run can add it again. The connection
    // stays in the multi handle's cache.
    curl_multi_remove_handle(m_multi, m_curl);
    return result;
}

void CurlTransfer::setLocalError(const QString& text)
{
    m_errorText = text;
    // stopped() has to speak of this failure, not of an earlier stop.
    m_stopped = false;
}

QString CurlTransfer::lastErrorText() const
{
    return m_errorText + QStringLiteral("\n\n") + QString::fromUtf8(m_exchange);
}

// Works line by line and keeps line ends: "pass a b\r\n" becomes "PASS ****\r\n". With an empty
// password, PASS lines are left as they are.
QByteArray CurlTransfer::maskedCommands(const QByteArray& text) const
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        // The whole argument: a password may hold blanks.
        if (line.left(kPassCommand.size()).toUpper() == kPassCommand && !m_password.isEmpty())
            line = kPassCommand + kMask + (line.endsWith('\r') ? "\r" : "");
        for (const QByteArray& secret : m_encodedSecrets)
            line.replace(secret, kMask);
    }
    return lines.join('\n');
}

void CurlTransfer::appendExchange(const QByteArray& text)
{
    m_exchange += text;
    // Cuts by bytes from the front, so the kept text may begin in the middle of a line: 100 bytes
    // over the limit drop the oldest 100.
    if (m_exchange.size() > kExchangeLimit)
        m_exchange.remove(0, m_exchange.size() - kExchangeLimit);
}

int CurlTransfer::onProgress(void* self, long long, long long downloaded, long long, long long uploaded)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    // Checked before the stall, so a stop is reported as a stop even when nothing moves. Any
    // non-zero return makes libcurl abort the transfer.
    if (transfer->m_stopRequested && transfer->m_stopRequested->load()) {
        transfer->m_stopped = true;
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    const long long moved = downloaded + uploaded;
    // Compares the sum of both directions, so a byte either way restarts the clock.
    if (moved != transfer->m_lastMoved) {
        transfer->m_lastMoved = moved;
        transfer->m_lastProgress = now;
    } else if (now - transfer->m_lastProgress > transfer->m_timeouts.noProgress) {
        transfer->m_stalled = true;
        return 1;
    }
    return 0;
}

int CurlTransfer::onDebug(CURL*, int type, char* data, size_t size, void* self)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    // Indexed by libcurl's type: 0 for its notes, 1 for received and 2 for sent header lines.
    // Other types, such as file data, are not recorded.
    static constexpr const char* kPrefixes[] = {"* ", "< ", "> "};
    const QByteArray text(data, qsizetype(size));
    if (type == CURLINFO_TEXT) {
        transfer->appendExchange(kPrefixes[type] + text);
    } else if (type == CURLINFO_HEADER_IN) {
        // An answer is progress, though the byte counts do not see it: an SMTP envelope of many recipients
        // moves no counted byte for as long as the server takes to answer each of them.
        transfer->m_lastProgress = std::chrono::steady_clock::now();
        transfer->appendExchange(kPrefixes[type] + text);
        if (transfer->m_observer)
            transfer->m_observer(true, text);
    } else if (type == CURLINFO_HEADER_OUT) {
        const QByteArray masked = transfer->maskedCommands(text);
        transfer->appendExchange(kPrefixes[type] + masked);
        if (transfer->m_observer)
            transfer->m_observer(false, masked);
    }
    return 0;
}

size_t CurlTransfer::onRead(char* buffer, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    // Returning 0 tells libcurl that the upload is at its end.
    if (!transfer->m_source)
        return 0;
    const qint64 read = transfer->m_source->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

size_t CurlTransfer::onWrite(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (transfer->m_sink)
        transfer->m_sink->append(data, qsizetype(size * count));
    // Anything less than the full count would make libcurl fail the transfer, so a body without a
    // sink is reported as taken and dropped.
    return size * count;
}
