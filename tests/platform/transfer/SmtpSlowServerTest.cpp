#include "SmtpTestSupport.h"

#include <QRegularExpression>

#include <atomic>
#include <thread>

// A server that takes its time over every recipient: the send goes on while the server answers, counts the
// recipients it accepts, and a stop says truly whether anyone gets the message.
namespace {

class SmtpSlowServerTest : public SmtpTest {
protected:
    static QStringList addresses(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(QStringLiteral("reader%1@velk.test").arg(i));
        return list;
    }
};

// Counts the accepted recipients on the worker, for the test thread to read.
struct CountingDelegate : RecordingDelegate {
    std::atomic_int accepted{0};
    std::atomic_int total{-1};
    void sendMailProgress(UploadFTPS*, int done, int all) override
    {
        accepted = done;
        total = all;
    }
};

TEST_F(SmtpSlowServerTest, AnEnvelopeLongerThanTheSilenceLimitIsSentWhileTheServerAnswers)
{
    SmtpTestServer::Options options;
    options.recipientDelayMs = 20;
    SmtpTestServer server(options);
    ASSERT_TRUE(server.listening()) << server.output().toStdString();
    storeMailAccount(server.port(), QStringLiteral("None"));
    // Three hundred answers take three times as long as the limit of silence.
    mailTimeouts = shortTimeouts();
    const QStringList bcc = addresses(300);
    EXPECT_TRUE(send(simplePage(), {QStringLiteral("first@velk.test")}, {}, bcc));
    ASSERT_EQ(delegate.mailReports.size(), 1);
    EXPECT_TRUE(delegate.mailReports[0].result) << delegate.mailReports[0].details.left(400).toStdString();
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(strings(messages[0][u"rcpt_tos"]),
              QStringList{QStringLiteral("first@velk.test")} + bcc + QStringList{kSender});

    // 0 of 302 at the start, then one report per accepted recipient.
    ASSERT_EQ(delegate.mailProgress.size(), 303);
    for (int i = 0; i <= 302; ++i)
        EXPECT_EQ(delegate.mailProgress[i], std::make_pair(i, 302));
}

TEST_F(SmtpSlowServerTest, AStopSaysWhetherTheMessageCanHaveReachedAnyone)
{
    const struct {
        const char* name;
        int recipients;
        bool stallData;
        int stopAfterAccepted;
        int waitBeforeStopMs;
        const char* expected; // the log begins with it
    } cases[] = {
        {"while the server takes the recipients", 200, false, 5, 0,
         "Sending stopped. The message was not sent: the server had accepted (\\d+) of 201 recipients, and "
         "none "
         "of them receives it.\n\n"},
        {"after the message went, before the server answered", 3, true, 4, 500,
         "Sending stopped after the whole message had gone to the server, before it answered: the message "
         "may "
         "have been delivered to its 4 recipients.\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer::Options options;
        options.recipientDelayMs = 50;
        options.stallData = c.stallData;
        SmtpTestServer server(options);
        ASSERT_TRUE(server.listening());
        storeMailAccount(server.port(), QStringLiteral("None"));
        CountingDelegate counting;
        UploadFTPS engine;
        engine.setDelegate(&counting);
        engine.setTransferTimeouts(patientTimeouts());
        std::atomic_bool result{true};
        std::thread worker([&] {
            result = engine.sendMail(simplePage(), QStringLiteral("Hi"), {}, {}, addresses(c.recipients));
        });
        QElapsedTimer clock;
        clock.start();
        while (counting.accepted < c.stopAfterAccepted && clock.elapsed() < 30000)
            QThread::msleep(5);
        QThread::msleep(c.waitBeforeStopMs);
        clock.restart();
        engine.requestStop();
        worker.join();
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_FALSE(result);
        ASSERT_EQ(counting.mailReports.size(), 1);
        EXPECT_FALSE(counting.mailReports[0].result);
        const QString details = counting.mailReports[0].details;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^") + QString::fromUtf8(c.expected)).match(details);
        EXPECT_TRUE(match.hasMatch()) << details.left(400).toStdString();
        if (match.lastCapturedIndex() == 1) {
            // The count is the one the progress reached, no fewer than when the stop was asked.
            EXPECT_GE(match.captured(1).toInt(), c.stopAfterAccepted);
            EXPECT_EQ(match.captured(1).toInt(), counting.accepted.load());
        }
        EXPECT_TRUE(server.messages(0).isEmpty());
    }
}

} // namespace
