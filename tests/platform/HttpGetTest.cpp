/*
 * Fetches addresses from a local web server that each test starts for itself, and compares the
 * result's status, body and error text with what was served. Paths below `hostile/` get answers
 * that run on, stall or redirect, which exercise the limits and the stop token passed to
 * `HttpGet::get`. The call blocks, so time bounds are measured around it and a stop has to come
 * from a second thread.
 */
#include "support/LocalWebServer.h"
#include "support/VelkTest.h"

#include "platform/transfer/HttpGet.h"

#include <QElapsedTimer>
#include <QUrl>

#include <thread>

// One GET against a real server: the body and status, and every bound a hostile server could push.

namespace {

class HttpGetTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // Chopping "/x" leaves the `served` folder of the test home, which the redirect test also
        // names by its path on the disk.
        server = std::make_unique<LocalWebServer>(pathInHome(QStringLiteral("served/x")).chopped(2));
        ASSERT_TRUE(server->listening()) << server->output().toStdString();
    }
    void TearDown() override
    {
        // Undoes `SetUp` in reverse: the server goes before the home whose folder it was given.
        server.reset();
        VelkTest::TearDown();
    }

    void serve(const QString& path, const QByteArray& bytes) { server->serve(path, bytes); }
    QString address(const QString& path) const { return server->address(path); }

    std::unique_ptr<LocalWebServer> server;
};

TEST_F(HttpGetTest, AFileComesBackWithItsBytesAndStatus)
{
    serve(QStringLiteral("site/a.html"), "<html>hello</html>");
    const HttpGet::Result result = HttpGet::get(address(QStringLiteral("site/a.html")), {});
    EXPECT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, QByteArray("<html>hello</html>"));
}

TEST_F(HttpGetTest, AMissingFileFailsWithItsStatusAndNoBody)
{
    const HttpGet::Result result = HttpGet::get(address(QStringLiteral("site/none.html")), {});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.status, 404);
    EXPECT_TRUE(result.body.isEmpty());
    EXPECT_TRUE(result.errorText.contains(QStringLiteral("404"))) << result.errorText.toStdString();
}

TEST_F(HttpGetTest, AnswersPastTheByteLimitFailWhetherAnnouncedOrNot)
{
    serve(QStringLiteral("big.bin"), QByteArray(5000, 'x'));
    HttpGet::Limits limits;
    // One byte less than `big.bin` holds. The limit is inclusive, as the same file passes below
    // with exactly 5000, and a body cut short is not handed back on failure.
    limits.maxBytes = 4999;
    for (const QString& path : {QStringLiteral("big.bin"), QStringLiteral("hostile/endless")}) {
        const HttpGet::Result result = HttpGet::get(address(path), limits);
        EXPECT_FALSE(result.ok()) << path.toStdString();
        EXPECT_TRUE(result.body.isEmpty());
    }
    limits.maxBytes = 5000;
    EXPECT_TRUE(HttpGet::get(address(QStringLiteral("big.bin")), limits).ok());
}

TEST_F(HttpGetTest, ASlowAnswerEndsAtTheTimeLimit)
{
    HttpGet::Limits limits;
    limits.timeoutMs = 1500;
    QElapsedTimer clock;
    clock.start();
    const HttpGet::Result result = HttpGet::get(address(QStringLiteral("hostile/slow")), limits);
    EXPECT_FALSE(result.ok());
    // Leaves room for a busy machine above the 1500 ms asked for, while still telling a timed-out
    // transfer from one that waited on.
    EXPECT_LT(clock.elapsed(), 5000);
    // Zero must not mean "no limit": the slow answer still has to fail.
    limits.timeoutMs = 0;
    EXPECT_FALSE(HttpGet::get(address(QStringLiteral("hostile/slow")), limits).ok());
}

TEST_F(HttpGetTest, RedirectsAreFollowedOnlyToHttp)
{
    serve(QStringLiteral("site/a.html"), "page");
    serve(QStringLiteral("local.html"), "local file");
    // The file really exists, so a refusal cannot be put down to a missing target, and its text
    // would show in the body if it were read.
    const QString local = QDir(homePath()).filePath(QStringLiteral("served/local.html"));
    const struct {
        QString to;
        bool followed;
    } cases[] = {
        {address(QStringLiteral("site/a.html")), true},
        {QStringLiteral("file://") + local, false},
        {QStringLiteral("ftp://127.0.0.1:1/a.html"), false},
    };
    for (const auto& c : cases) {
        // Percent-encoding keeps the target's own colons and slashes out of the outer address.
        const HttpGet::Result result =
            HttpGet::get(address(QStringLiteral("hostile/redirect?to=") + QUrl::toPercentEncoding(c.to)), {});
        EXPECT_EQ(result.ok(), c.followed) << c.to.toStdString();
        EXPECT_EQ(result.body, c.followed ? QByteArray("page") : QByteArray()) << c.to.toStdString();
    }
    // Nor is another protocol taken on the first request.
    EXPECT_FALSE(HttpGet::get(QStringLiteral("file://") + local, {}).ok());
}

TEST_F(HttpGetTest, AStopRequestEndsTheTransfer)
{
    std::stop_source stop;
    QElapsedTimer clock;
    clock.start();
    // Asks for the stop 300 ms in, while the main thread is blocked in `get`. No time limit is set
    // here, so the default ones apply.
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop.request_stop();
    });
    const HttpGet::Result result =
        HttpGet::get(address(QStringLiteral("hostile/slow")), {}, stop.get_token());
    // Joined before any check, since destroying a thread that is still joinable ends the program.
    stopper.join();
    EXPECT_FALSE(result.ok());
    EXPECT_LT(clock.elapsed(), 3000);
}

} // namespace
