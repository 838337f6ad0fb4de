#pragma once

#include "platform/transfer/TransferTimeouts.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

typedef void CURL;
typedef void CURLM;
struct curl_slist;
class QFile;
class QIODevice;

// One libcurl handle: one connection that the requests of an operation reuse, so an operation logs in
// once. Every request fails after the connect time-out, after the no-progress time-out (a time in which
// no byte moved and the server said nothing), or within a second of a stop request. The handle keeps
// libcurl's exchange (commands, replies, its own notes) for the error text, the password masked where it is
// sent ("PASS ****") and nowhere else: masking its letters wherever they occur would show them in the
// server's words.
class CurlTransfer {
public:
    CurlTransfer(const QString& password, TransferTimeouts timeouts, const std::atomic_bool* stopRequested);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return m_curl; }

    // "scheme://host:port/", an IPv6 address in brackets.
    static QByteArray serverUrl(const QByteArray& scheme, const QString& host, int port);

    // Starts a request on the URL with every request option back at its default.
    void prepare(const QByteArray& url);
    // Commands sent before the request (FTP and SFTP "quote" commands); kept until the next prepare.
    void setQuote(const QList<QByteArray>& commands);
    // The request sends the local file, opened here; false with the error set when it cannot be read.
    bool setUploadFile(QFile* source);
    // The request sends these bytes (a mail message).
    void setUploadBytes(const QByteArray& bytes);
    // Another form of the password (as a log-in sends it encoded), masked wherever a command sends it.
    void addSecret(const QByteArray& secret);
    // The request's answer body collects here (a listing).
    void setDownloadSink(QByteArray* sink);
    // Hears each command sent (password masked) and each line the server answers, as they happen.
    using ExchangeObserver = std::function<void(bool fromServer, const QByteArray& line)>;
    void setExchangeObserver(ExchangeObserver observer) { m_observer = std::move(observer); }
    // The request has taken every byte it sends from its source.
    bool uploadTakenWhole() const { return m_source && m_source->atEnd(); }
    // Runs the request; false with lastErrorText() set when it failed.
    bool perform();
    // Runs a request that tidies up after a failure: the failure's error stays the last one, whatever it
    // does.
    bool performAside();
    // Closes the connection (FTP says goodbye); the next request would open a new one.
    void disconnect();

    // The last failure was a stop request.
    bool stopped() const { return m_stopped; }
    int lastResult() const { return m_lastResult; }
    // libcurl's text of the last failure and the exchange so far, the password masked.
    QString lastErrorText() const;
    // The exchange so far (for telling how far a failed connection came).
    const QByteArray& exchange() const { return m_exchange; }
    // Records a failure found before any request ran (a local file that cannot be read).
    void setLocalError(const QString& text);

private:
    static int onProgress(void* self, long long downloadTotal, long long downloaded, long long uploadTotal,
                          long long uploaded);
    static int onDebug(CURL* curl, int type, char* data, size_t size, void* self);
    static size_t onRead(char* buffer, size_t size, size_t count, void* self);
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    // The commands sent, the password masked in them.
    QByteArray maskedCommands(const QByteArray& text) const;
    void appendExchange(const QByteArray& text);
    void openHandle();
    int run();

    CURL* m_curl = nullptr;
    // The connection lives in the multi handle's cache between requests.
    CURLM* m_multi = nullptr;
    QByteArray m_password;
    QList<QByteArray> m_encodedSecrets;
    TransferTimeouts m_timeouts;
    const std::atomic_bool* m_stopRequested;
    curl_slist* m_quote = nullptr;
    QIODevice* m_source = nullptr;
    QBuffer m_bytesSource;
    QByteArray* m_sink = nullptr;
    ExchangeObserver m_observer;
    char m_errorBuffer[256] = {};
    QString m_errorText;
    QByteArray m_exchange;
    long long m_lastMoved = -1;
    std::chrono::steady_clock::time_point m_lastProgress;
    bool m_stalled = false;
    bool m_stopped = false;
    int m_lastResult = 0;
};
