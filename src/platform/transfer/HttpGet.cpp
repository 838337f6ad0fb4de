/*
 * Runs one GET through libcurl's easy interface. The two callbacks share a Transfer on get()'s
 * stack: receive() gathers the answer there within the byte limit, and progress() looks at its
 * stop token. When the transfer has ended, get() turns libcurl's code and the HTTP status into a
 * single error text, and the body is handed over only if that text stayed empty.
 */
#include "platform/transfer/HttpGet.h"

#include <curl/curl.h>

#include <QUrl>

#include <memory>
#include <mutex>

namespace HttpGet {

namespace {

const char* const kAllowedProtocols = "http,https";

struct Transfer {
    QByteArray body;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

size_t receive(char* data, size_t size, size_t count, void* context)
{
    auto* transfer = static_cast<Transfer*>(context);
    const qint64 length = qint64(size * count);
    // The check comes before the append, so the body never grows past maxBytes. With a limit of 10
    // and 8 bytes held, a piece of 2 still fits, while a piece of 3 sets tooLarge and ends the
    // transfer.
    if (transfer->body.size() + length > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // anything short of the length makes the library end the transfer
    }
    transfer->body.append(data, length);
    return size * count;
}

// The library calls this again and again during the transfer, also while no data arrives, so a
// silent server does not hold up a stop. An answer other than 0 makes curl_easy_perform() return
// CURLE_ABORTED_BY_CALLBACK.
int progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(context)->stop.stop_requested() ? 1 : 0;
}

void initialiseLibraryOnce()
{
    // Transfers may start on several threads at once; the flag lets one of them initialise the
    // library while the others wait until that is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

Result get(const QString& url, const Limits& limits, std::stop_token stop)
{
    initialiseLibraryOnce();
    Result result;
    // The library reads a time-out of 0 as none at all.
    if (limits.timeoutMs <= 0) {
        result.errorText = QStringLiteral("No time was left for the transfer.");
        return result;
    }
    const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        result.errorText = QStringLiteral("The transfer could not be set up.");
        return result;
    }
    Transfer transfer{{}, limits.maxBytes, false, stop};
    // Ask every cache on the way for a fresh copy.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    const std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
    // The library sends the address as it is given: a name with a blank, a letter beyond ASCII or a "%" of
    // its own is written as the web's addresses want it ("%20", "%C3%BC", "%25"); what is written so already
    // stays.
    const QByteArray address = QUrl(url, QUrl::TolerantMode).toEncoded();

    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(limits.timeoutMs));
    // Refuses an answer whose announced length is over the limit before its body is read;
    // receive() covers answers that announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    // The library keeps the pointer and copies nothing, so headerList has to live until the
    // transfer is over.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line progress() would never run and a stop
    // request would go unseen.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    // Tested first, because a transfer cut short by receive() comes back as a plain write error,
    // which would hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.errorText = QStringLiteral("The answer is larger than %1 bytes.").arg(limits.maxBytes);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.errorText = QStringLiteral("The transfer was stopped.");
    } else if (code != CURLE_OK) {
        const QString detail = QString::fromUtf8(errorBuffer);
        result.errorText = detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
    } else if (result.status < 200 || result.status > 299) {
        result.errorText = QStringLiteral("The server answered with status %1.").arg(result.status);
    }
    if (result.ok())
        result.body = std::move(transfer.body);
    return result;
}

} // namespace HttpGet
