#include "platform/transfer/TransferTrust.h"

#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

namespace TransferTrust {

namespace {

const QString kTrustedCAFileKey = QStringLiteral("trustedCAFile");
const QString kKnownHostsName = QStringLiteral("sftp_known_hosts");

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the host's key in the known-hosts format. libcurl's own adding leaves out the port, so a server
// on another port than 22 would never be found again.
bool storeHostKey(const HostKeyCheck& check, const curl_khkey& key)
{
    // The key in SSH wire format starts with its type name.
    const QByteArray blob(key.key, qsizetype(key.len));
    if (blob.size() < 4)
        return false;
    const quint32 nameLength =
        (quint8(blob[0]) << 24) | (quint8(blob[1]) << 16) | (quint8(blob[2]) << 8) | quint8(blob[3]);
    if (nameLength == 0 || nameLength > quint32(blob.size() - 4))
        return false;
    const QByteArray host = check.port == 22
                                ? check.host.toUtf8()
                                : '[' + check.host.toUtf8() + "]:" + QByteArray::number(check.port);
    QFile file(check.knownHostsFile);
    if (!file.open(QIODevice::Append))
        return false;
    return file.write(host + ' ' + blob.mid(4, nameLength) + ' ' + blob.toBase64() + '\n') > 0;
}

int onHostKey(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* context)
{
    auto* check = static_cast<HostKeyCheck*>(context);
    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
        // Trusted on first use; a key that cannot be kept is not trusted at all.
        return found && found->len > 0 && storeHostKey(*check, *found) ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
    default:
        check->changedKey = true;
        return CURLKHSTAT_REJECT;
    }
}

} // namespace

QString trustedCAFile()
{
    return UserDefaults::standard().stringForKey(kTrustedCAFileKey);
}

void applyCertificateTrust(CURL* curl, const QString& trustedCAFile)
{
    if (trustedCAFile.isEmpty())
        return;
    // libcurl takes one bundle: the system's, followed by the extra authorities.
    char* systemBundle = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemBundle);
    QByteArray bundle = systemBundle ? fileContent(QString::fromLocal8Bit(systemBundle)) : QByteArray();
    bundle += '\n' + fileContent(trustedCAFile);
    curl_blob blob{bundle.data(), size_t(bundle.size()), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
}

QString knownHostsFile()
{
    return QFileInfo(UserDefaults::standard().storageFile()).dir().filePath(kKnownHostsName);
}

void applyHostKeyTrust(CURL* curl, HostKeyCheck* check)
{
    QDir().mkpath(QFileInfo(check->knownHostsFile).absolutePath());
    if (!QFileInfo::exists(check->knownHostsFile)) {
        // libcurl reads the file before it checks a key.
        QFile file(check->knownHostsFile);
        file.open(QIODevice::WriteOnly);
    }
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(check->knownHostsFile).constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &onHostKey);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, check);
}

} // namespace TransferTrust
