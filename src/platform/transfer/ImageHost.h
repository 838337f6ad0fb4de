#pragma once

#include "platform/transfer/TransferTimeouts.h"

#include <QString>

#include <atomic>

// An image host of the user's own: a picture is PUT under its name below the host's upload address with the
// token as a bearer authorisation, and the host answers the picture's public link as the first line of its
// answer. Runs synchronously on the calling thread, with the transfer engine's time-outs and trust.
namespace ImageHost {

struct Account {
    QString uploadURL; // http or https
    QString token;     // never logged: masked in every text this gives back
};

struct Result {
    QString link;
    // Empty on success; otherwise why the upload failed.
    QString errorText;
    bool ok() const { return errorText.isEmpty(); }
};

// "<uploadURL>/<remoteName>", the name percent-encoded as one path segment.
QString uploadAddress(const QString& uploadURL, const QString& remoteName);

// Sends the local file; a 2xx answer whose first line is an http or https address gives the link as it
// stands, anything else fails. A stop request ends the transfer within a second.
Result upload(const Account& account, const QString& localPath, const QString& remoteName,
              const TransferTimeouts& timeouts, const std::atomic_bool* stopRequested = nullptr);

} // namespace ImageHost
