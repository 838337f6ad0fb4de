/*
 * Writes a page into a temporary folder, serves that folder with HttpTestServer and fetches the
 * page with libcurl, comparing the body byte for byte.
 */
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <curl/curl.h>

// The local web server the transfer checks fetch from.
TEST(HttpTestServer, ServesItsFolder)
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>published</p>");
    page.close();
    HttpTestServer server(folder.path());
    ASSERT_TRUE(server.listening());

    QByteArray body;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, server.url(QStringLiteral("page.html")).toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // The unary plus turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* sink) {
            static_cast<QByteArray*>(sink)->append(data, qsizetype(size * count));
            // Returning the full byte count tells curl that everything was taken; any other number
            // would abort the transfer.
            return size * count;
        });
    EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
    curl_easy_cleanup(curl);
    EXPECT_EQ(body, "<p>published</p>");
}
