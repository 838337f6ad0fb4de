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

int onHostKey(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch match, void* changedKey)
{
    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
        return CURLKHSTAT_FINE_ADD_TO_FILE;
    default:
        *static_cast<bool*>(changedKey) = true;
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

void applyHostKeyTrust(CURL* curl, const QString& knownHostsFile, bool* changedKey)
{
    QDir().mkpath(QFileInfo(knownHostsFile).absolutePath());
    if (!QFileInfo::exists(knownHostsFile)) {
        // libcurl reads the file before it may add to it.
        QFile file(knownHostsFile);
        file.open(QIODevice::WriteOnly);
    }
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(knownHostsFile).constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &onHostKey);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, changedKey);
}

} // namespace TransferTrust
