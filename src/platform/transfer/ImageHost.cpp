/*
 * Sends one picture to the user's image host and reads the public link from the answer. upload()
 * checks the address and the token before it sets up a CurlTransfer, then sends the file and
 * accepts the answer only with a 2xx status and a web address on its first line. Every failure
 * returns at once with an empty link and its error text.
 */
#include "platform/transfer/ImageHost.h"

#include "platform/transfer/CurlTransfer.h"
#include "platform/transfer/TransferTrust.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>

namespace ImageHost {

namespace {

const QString kNotAnAddress = QStringLiteral("The image host address %1 is not an http or https address.");
const QString kRefused = QStringLiteral("The image host answered %1.");
const QString kNoLink = QStringLiteral("The image host answered no link to the picture.");
const QString kBadToken = QStringLiteral("The image host token holds characters a request header cannot carry.");

// Used for the upload address and for the answered link alike. A relative link such as "/p/1.png"
// has no scheme and no host, so it is turned down.
bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// Frees the request's header list when the request is done.
struct Headers {
    curl_slist* list = nullptr;
    ~Headers() { curl_slist_free_all(list); }
    void add(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

} // namespace

QString uploadAddress(const QString& uploadURL, const QString& remoteName)
{
    QString address = uploadURL.trimmed();
    while (address.endsWith(u'/'))
        address.chop(1);
    return address + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(remoteName));
}

Result upload(const Account& account, const QString& localPath, const QString& remoteName,
              const TransferTimeouts& timeouts, const std::atomic_bool* stopRequested)
{
    const QString address = uploadAddress(account.uploadURL, remoteName);
    if (!isWebAddress(address))
        return {{}, kNotAnAddress.arg(account.uploadURL)};
    // A carriage return or line feed in the token would end the Authorization line and start
    // another header.
    if (std::any_of(account.token.cbegin(), account.token.cend(), [](QChar c) { return c.unicode() < 0x20; }))
        return {{}, kBadToken};
    CurlTransfer transfer(account.token, timeouts, stopRequested);
    // The token travels in a header of the request.
    transfer.addSecret(account.token.toUtf8());
    transfer.prepare(QUrl(address).toEncoded());
    QFile source(localPath);
    if (!transfer.setUploadFile(&source))
        return {{}, transfer.lastErrorText()};
    TransferTrust::applyCertificateTrust(transfer.handle(), TransferTrust::trustedCAFile());
    Headers headers;
    headers.add("Authorization: Bearer " + account.token.toUtf8());
    headers.add("Content-Type: image/png");
    // Some servers wait for a go-ahead before a body; the picture is small enough to send at once.
    headers.add("Expect:");
    curl_easy_setopt(transfer.handle(), CURLOPT_HTTPHEADER, headers.list);
    QByteArray answer;
    transfer.setDownloadSink(&answer);
    const bool sent = transfer.perform();
    // The handle holds only a pointer to the list, and headers is destroyed before transfer, so
    // the list is taken off the handle before any return frees it.
    curl_easy_setopt(transfer.handle(), CURLOPT_HTTPHEADER, nullptr);
    if (!sent)
        return {{}, transfer.lastErrorText()};
    long status = 0;
    curl_easy_getinfo(transfer.handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        return {{}, kRefused.arg(status)};
    // Trimming also removes the "\r" of a CRLF line end. An empty answer gives an empty link,
    // which fails the check below even after a 2xx status.
    const QString link = QString::fromUtf8(answer).section(u'\n', 0, 0).trimmed();
    if (!isWebAddress(link))
        return {{}, kNoLink};
    return {link, {}};
}

} // namespace ImageHost
