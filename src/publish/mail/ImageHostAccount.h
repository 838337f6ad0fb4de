#pragma once

#include "platform/UserDefaults.h"

#include <QString>

// The image host an HTML e-mail's picture may be put on: the address pictures are uploaded below and the
// token that authorises it (kept like a password: never shown in the clear or written to a log).
namespace ImageHostAccount {

inline const QString kUploadURL = QStringLiteral("imageHostUploadURL");
inline const QString kToken = QStringLiteral("imageHostToken");

inline QString uploadURL()
{
    return UserDefaults::standard().stringForKey(kUploadURL).trimmed();
}

inline QString token()
{
    return UserDefaults::standard().stringForKey(kToken);
}

// The host is usable once an address is set.
inline bool isLinked()
{
    return !uploadURL().isEmpty();
}

} // namespace ImageHostAccount
