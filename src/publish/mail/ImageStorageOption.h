#pragma once

#include "platform/UserDefaults.h"

#include <QString>

// Where the picture of an HTML e-mail is hosted, kept under "uploadOption"; a missing or unknown value is the
// attachment. The image host keeps the stored value "dropbox", which older settings already hold.
namespace ImageStorageOption {

inline const QString kKey = QStringLiteral("uploadOption");
inline const QString kFTP = QStringLiteral("ftp");
inline const QString kImageHost = QStringLiteral("dropbox");
inline const QString kAttachment = QStringLiteral("attachment");

inline QString current()
{
    const QString stored = UserDefaults::standard().stringForKey(kKey);
    return stored == kFTP || stored == kImageHost ? stored : kAttachment;
}

inline void store(const QString& option)
{
    UserDefaults::standard().setObject(option, kKey);
}

} // namespace ImageStorageOption
