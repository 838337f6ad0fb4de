/*
 * Drives sends against a local SMTP server set to fail in one chosen way, or against a port with
 * no server, and compares what the delegate was told with what the server recorded. The server
 * starts first, because the stored account needs its port; send then builds a fresh engine that
 * reports to the fixture's delegate. Reports pile up there, so a test that sends repeatedly clears
 * mailReports in between. The recorded logins and messages show how far a send got. One test
 * covers the opposite edge: an accepted message whose session ends badly.
 */
#include "SmtpTestSupport.h"

#include <QElapsedTimer>

// Each failure of a send is one NO report carrying the server's or the library's text, soon, without the
// password; nothing the server did not accept is reported as sent.
namespace {

class SmtpFailureTest : public SmtpTest {};

TEST_F(SmtpFailureTest, ServerAndSecurityFailures)
{
    using Security = SmtpTestServer::Security;
    // A null type leaves connectionType unset, and a null password stands for the one the server
    // accepts. Options are filled by position, so those left out keep their defaults.
    const struct {
        const char* name;
        SmtpTestServer::Options options;
        const char* type;
        const char* password;
        const char* expected; // a text the log holds
        bool loginTried;
    } cases[] = {
        {"wrong password", {Security::Plain}, "None", "wrong", "535", true},
        {"STARTTLS missing", {Security::StartTls, false}, "STARTTLS", nullptr, "STARTTLS", false},
        {"plain server asked for STARTTLS", {Security::Plain}, nullptr, nullptr, "STARTTLS", false},
        {"untrusted certificate", {Security::ImplicitTls}, "SSL", nullptr, "certificate", false},
        {"refused recipient", {Security::Plain, true, QStringLiteral("a@x")}, "None", nullptr, "550", true},
        {"452 at DATA",
         {Security::Plain, true, {}, QStringLiteral("452 4.3.1 Insufficient system storage")},
         "None",
         nullptr,
         "452",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.mailReports.clear();
        // storeMailAccount skips a null type, so without this the type stored by the previous case
        // would still apply.
        UserDefaults::standard().removeObject(QStringLiteral("connectionType"));
        SmtpTestServer server(c.options);
        ASSERT_TRUE(server.listening()) << server.output().toStdString();
        storeMailAccount(server.port(), c.type ? QString::fromLatin1(c.type) : QString(),
                         c.password ? QString::fromLatin1(c.password) : SmtpTestServer::kPassword);
        // This must follow storeMailAccount, which stores the test authority again in each round.
        if (QByteArray(c.name) == "untrusted certificate")
            UserDefaults::standard().removeObject(QStringLiteral("trustedCAFile"));
        expectOneMailFailure(send(simplePage(), {QStringLiteral("a@x")}));
        // The ASSERT inside expectOneMailFailure leaves only that helper, so the list is checked
        // again here before it is indexed.
        ASSERT_FALSE(delegate.mailReports.isEmpty());
        EXPECT_TRUE(
            delegate.mailReports[0].details.contains(QString::fromLatin1(c.expected), Qt::CaseInsensitive))
            << delegate.mailReports[0].details.toStdString();
        EXPECT_FALSE(delegate.mailReports[0].details.contains(QStringLiteral("HTML Email Sent!")));
        // A rejected login is recorded too, so "wrong password" expects an entry. The three
        // security cases expect none, which proves that the send ended before any credentials were
        // offered.
        EXPECT_EQ(server.logins().isEmpty(), !c.loginTried) << server.logins().join(u',').toStdString();
        EXPECT_TRUE(server.messages(0).isEmpty());
    }
}

TEST_F(SmtpFailureTest, NoServer)
{
    storeMailAccount(LocalServers::freePort(), QStringLiteral("None"));
    QElapsedTimer started;
    started.start();
    expectOneMailFailure(send(simplePage()));
    // The patient limits in force here are 15 seconds, so passing under 10 means the failure came
    // from the connection itself and not from waiting for a limit.
    EXPECT_LT(started.elapsed(), 10000);
    // The comparison is case-sensitive; leaving out the first letter accepts both "Connect" and
    // "connect".
    EXPECT_TRUE(delegate.mailReports[0].details.contains(QStringLiteral("onnect")))
        << delegate.mailReports[0].details.toStdString();
}

TEST_F(SmtpFailureTest, ServerThatStopsAnswering)
{
    SmtpTestServer server({SmtpTestServer::Security::Plain, true, {}, {}, true});
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    // Has to be set before send, which hands the limits to the engine it makes. With the patient
    // 15 seconds, the bound below could not hold.
    mailTimeouts = shortTimeouts();
    QElapsedTimer started;
    started.start();
    expectOneMailFailure(send(simplePage()));
    EXPECT_LT(started.elapsed(), 15000);
}

TEST_F(SmtpFailureTest, AcceptedMessageCountsAsSentWhenTheGoodbyeFails)
{
    SmtpTestServer server({SmtpTestServer::Security::Plain, true, {}, {}, false, true});
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    EXPECT_TRUE(send(simplePage()));
    ASSERT_EQ(delegate.mailReports.size(), 1);
    EXPECT_TRUE(delegate.mailReports[0].result);
    // The note about the goodbye comes before the success line, so the details end with that line
    // instead of being equal to it.
    EXPECT_TRUE(delegate.mailReports[0].details.endsWith(QStringLiteral("\nHTML Email Sent!\n")));
    EXPECT_TRUE(delegate.mailReports[0].details.contains(QStringLiteral("did not confirm")));
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(SmtpFailureTest, HeaderInjectionAndAddressListsAreRefusedBeforeSending)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    // The recipient cases put two addresses, or a line break, into a single list entry. An empty
    // list is valid and means the sender alone, so the first three cases can fail only by their
    // subject or sender.
    const struct {
        const char* name;
        const char* subject;
        const char* senderName;
        const char* senderAddress;
        QStringList to;
        const char* expected;
    } cases[] = {
        {"subject", "Hi\r\nBcc: victim@x", "Velk Sender", "sender@velk.test", {}, "one line"},
        {"name", "Hi", "Velk\nSender", "sender@velk.test", {}, "one line"},
        {"sender list", "Hi", "Velk Sender", "sender@velk.test, other@x", {}, "sender address"},
        {"recipient list",
         "Hi",
         "Velk Sender",
         "sender@velk.test",
         {QStringLiteral("a@x, b@x")},
         "recipient"},
        {"recipient break",
         "Hi",
         "Velk Sender",
         "sender@velk.test",
         {QStringLiteral("a@x\r\nRCPT TO:<c@x>")},
         "recipient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.mailReports.clear();
        storeMailAccount(server.port(), QStringLiteral("None"));
        // Both overrides come after storeMailAccount, which resets the name and address to valid
        // values in each round.
        UserDefaults::standard().setObject(QString::fromLatin1(c.senderName), QStringLiteral("mailName"));
        UserDefaults::standard().setObject(QString::fromLatin1(c.senderAddress),
                                           QStringLiteral("mailAddress"));
        expectOneMailFailure(send(simplePage(), c.to, {}, {}, QString::fromLatin1(c.subject)));
        ASSERT_FALSE(delegate.mailReports.isEmpty());
        EXPECT_TRUE(delegate.mailReports[0].details.contains(QString::fromLatin1(c.expected)))
            << delegate.mailReports[0].details.toStdString();
    }
    // One server serves all five cases, so these two checks show that none of them got as far as a
    // login.
    EXPECT_TRUE(server.logins().isEmpty());
    EXPECT_TRUE(server.messages(0).isEmpty());
}

TEST_F(SmtpFailureTest, MissingLocalImageFailsNamingTheFile)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    // The reference is percent-decoded and resolved against the page's folder: "gone%20away.png"
    // in mail/ is reported as "mail/gone away.png".
    expectOneMailFailure(send(page("<html><body><img src=\"gone%20away.png\"></body></html>")));
    ASSERT_FALSE(delegate.mailReports.isEmpty());
    EXPECT_TRUE(delegate.mailReports[0].details.contains(pathInHome(QStringLiteral("mail")) +
                                                         QStringLiteral("/gone away.png")))
        << delegate.mailReports[0].details.toStdString();
    // The helper demands exactly one report, so the first failure has to go before the second
    // send, whose page file does not exist.
    delegate.mailReports.clear();
    expectOneMailFailure(send(pathInHome(QStringLiteral("mail/none.html"))));
    EXPECT_TRUE(server.logins().isEmpty());
}

} // namespace
