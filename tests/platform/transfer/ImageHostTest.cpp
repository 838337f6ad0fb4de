/*
 * Sends a small file to a local image host through ImageHost::upload and checks the link that
 * comes back, or the error when the host refuses, drops the connection or cannot be reached. The
 * host records the requests it received, which shows how the address and token were sent. In the
 * failures that concern a usable token, the error text must not contain it.
 */
#include "platform/transfer/ImageHost.h"
#include "platform/transfer/HttpGet.h"
#include "support/ImageHostTestServer.h"
#include "support/LocalServers.h"
#include "support/VelkTest.h"

#include <QFile>

// A picture PUT to the image host of tests/support, and the ways that fails.
namespace {

// Three seconds for each limit keeps a case that hangs from holding up the test run.
constexpr TransferTimeouts kShort{std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)};

} // namespace

class ImageHostTest : public VelkTest {
protected:
    // Writes the test bytes under the test's home and returns the path. The file is closed on
    // return, so its content is complete before the upload reads it.
    QString picture()
    {
        const QString path = pathInHome(QStringLiteral("plimsymails.png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    const QByteArray bytes = QByteArray(40000, 'p');
};

TEST_F(ImageHostTest, TheAnswersFirstLineIsTheLinkAsItStands)
{
    ImageHostTestServer host;
    ASSERT_TRUE(host.listening());
    const ImageHost::Result result = ImageHost::upload({host.url(QStringLiteral("up/")), ImageHostTestServer::kToken},
                                                       picture(), QStringLiteral("Dec1 2024_plimsymails.png"), kShort);
    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.link, host.url(QStringLiteral("p/x.png?v=2")));
    // The space in the name is sent as %20, and "up/" does not lead to a double slash. Comparing
    // the whole record also proves that there was just one request.
    EXPECT_EQ(host.requests(),
              QStringLiteral("/up/Dec1%202024_plimsymails.png Bearer ") + ImageHostTestServer::kToken + u'\n');
    // Fetching the returned link gives back the same 40000 bytes, so the picture arrived whole.
    EXPECT_EQ(HttpGet::get(result.link, {}).body, bytes);
}

TEST_F(ImageHostTest, EveryRefusalFailsWithoutShowingTheToken)
{
    const struct {
        const char* mode;
        const char* token;
    } cases[] = {{"ok", "wrong-token"}, {"401", nullptr}, {"500", nullptr}, {"drop", nullptr}};
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.mode);
        ImageHostTestServer host(QString::fromLatin1(refusal.mode));
        ASSERT_TRUE(host.listening());
        // A null token in the table stands for the right one, so the last three cases fail because
        // of the host's mode and not the log-in.
        const QString token = refusal.token ? QString::fromLatin1(refusal.token) : ImageHostTestServer::kToken;
        const ImageHost::Result result =
            ImageHost::upload({host.url(QStringLiteral("up")), token}, picture(), QStringLiteral("x.png"), kShort);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.link.isEmpty());
        EXPECT_FALSE(result.errorText.contains(token)) << result.errorText.toStdString();
    }
}

TEST_F(ImageHostTest, NoServerOrNoWebAddressFails)
{
    const QString unused = QStringLiteral("http://127.0.0.1:%1/up").arg(LocalServers::freePort());
    // Three ways to have no usable host: a web address where nothing listens, a scheme that is not
    // for the web, and a bare word without a scheme.
    for (const QString& address : {unused, QStringLiteral("ftp://127.0.0.1/up"), QStringLiteral("up")}) {
        SCOPED_TRACE(address.toStdString());
        const ImageHost::Result result = ImageHost::upload({address, ImageHostTestServer::kToken}, picture(),
                                                           QStringLiteral("x.png"), kShort);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.errorText.contains(ImageHostTestServer::kToken));
    }
}

TEST_F(ImageHostTest, ATokenThatWouldBreakTheHeaderIsRefused)
{
    ImageHostTestServer host;
    const ImageHost::Result result = ImageHost::upload(
        {host.url(QStringLiteral("up")), QStringLiteral("abc\r\nX-Evil: 1")}, picture(), QStringLiteral("x.png"), kShort);
    EXPECT_FALSE(result.ok());
    // A line break in the token would begin a second header line, so the upload is refused before
    // any request reaches the host.
    EXPECT_TRUE(host.requests().isEmpty());
}
