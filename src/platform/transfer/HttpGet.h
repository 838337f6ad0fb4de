#pragma once

#include <QByteArray>
#include <QString>

#include <stop_token>

// One HTTP or HTTPS GET, run synchronously on the calling thread. Only http and https are spoken, on the
// first request and on every redirect; nothing is taken from or left in a cache. The answer is bounded in
// bytes and in time, and a stop request ends the transfer at once.
namespace HttpGet {

struct Limits {
    qint64 maxBytes = 16 * 1024 * 1024;
    // The whole transfer, from resolving the host to the last byte.
    int timeoutMs = 10000;
    int maxRedirects = 5;
};

struct Result {
    QByteArray body;
    // The last answer's HTTP status; 0 when none came.
    long status = 0;
    // Empty on success; otherwise why the transfer failed, in words a log or an alert can show.
    QString errorText;

    // A transfer that completed with a 2xx answer.
    bool ok() const { return errorText.isEmpty(); }
};

Result get(const QString& url, const Limits& limits, std::stop_token stop = {});

} // namespace HttpGet
