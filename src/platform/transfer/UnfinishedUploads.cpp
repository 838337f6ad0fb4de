#include "platform/transfer/UnfinishedUploads.h"

#include "platform/UserDefaults.h"
#include "platform/transfer/CurlTransfer.h"

#include <QMutex>

namespace UnfinishedUploads {

namespace {

const QString kKey = QStringLiteral("unfinishedUploads");
// Between the account and the path of an entry: neither holds it (a path with a line break is refused).
constexpr QChar kSeparator = u'\n';
// Jobs on other threads may change the list at the same time.
QMutex listLock;

QString entry(const QString& account, const QString& path)
{
    return account + kSeparator + path;
}

QString withoutTrailingSlash(QString folder)
{
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

QString account(const QByteArray& scheme, const QString& userName, const QString& host, int port)
{
    return userName + u'@' + QString::fromUtf8(CurlTransfer::serverUrl(scheme, host, port));
}

void remember(const QString& account, const QString& path)
{
    const QMutexLocker locked(&listLock);
    QStringList entries = UserDefaults::standard().stringArrayForKey(kKey);
    if (entries.contains(entry(account, path)))
        return;
    entries << entry(account, path);
    UserDefaults::standard().setObject(entries, kKey);
}

QStringList inFolder(const QString& account, const QString& folder)
{
    const QMutexLocker locked(&listLock);
    // "" is the log-in folder of SFTP, whose paths are relative; "/" the root of FTP.
    const QString prefix = entry(account, folder.isEmpty() ? QString() : withoutTrailingSlash(folder) + u'/');
    QStringList paths;
    for (const QString& each : UserDefaults::standard().stringArrayForKey(kKey)) {
        // Directly in the folder: no further "/" after it.
        if (each.startsWith(prefix) && !each.mid(prefix.size()).contains(u'/'))
            paths << each.section(kSeparator, 1);
    }
    return paths;
}

void forget(const QString& account, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QMutexLocker locked(&listLock);
    QStringList entries = UserDefaults::standard().stringArrayForKey(kKey);
    for (const QString& path : paths)
        entries.removeAll(entry(account, path));
    if (entries.isEmpty())
        UserDefaults::standard().removeObject(kKey);
    else
        UserDefaults::standard().setObject(entries, kKey);
}

} // namespace UnfinishedUploads
