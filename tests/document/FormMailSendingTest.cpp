/*
 * Checks the pure string helpers of FormMailSending, with no server or network involved. Server
 * and port texts go in as typed and come out as host, port and TLS choice, or as nothing; the
 * other tests cover recipient lists, folded header text and markup reduced to ASCII.
 */
#include "document/writing/FormMailSending.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

// Where a form's SMTP server is, as the user may type it, and the header text of its mail.

namespace {

// When host is nullptr the test stops at the missing result, so expectedPort and tls are not
// compared in such a row.
struct ServerCase {
    const char* server;
    const char* port;
    const char* host; // nullptr: no server
    int expectedPort;
    bool tls;
};

} // namespace

TEST(FormMailSendingTest, TheServerIsFoundHoweverItsPortIsGiven)
{
    // A usable port field wins over a port in the server text: "smtp.example.com:587" with "2525"
    // gives 2525. Unusable ports such as "no port" or 70000 fall back to 25.
    const ServerCase cases[] = {
        {"smtp.example.com", "", "smtp.example.com", 25, false},
        {"smtp.example.com:587", "", "smtp.example.com", 587, false},
        {" smtp.example.com : 587 ", "", "smtp.example.com", 587, false},
        {"smtp.example.com", "2525", "smtp.example.com", 2525, false},
        {"smtp.example.com:587", "2525", "smtp.example.com", 2525, false},
        {"smtp.example.com", "465", "smtp.example.com", 465, true},
        {"ssl://smtp.example.com", "", "smtp.example.com", 465, true},
        {"smtps://smtp.example.com:1465", "", "smtp.example.com", 1465, true},
        {"smtp://smtp.example.com:587/", "", "smtp.example.com", 587, false},
        {"[::1]:2525", "", "[::1]", 2525, false},
        {"::1", "", "[::1]", 25, false},
        {"smtp.example.com", "no port", "smtp.example.com", 25, false},
        {"smtp.example.com:70000", "", "smtp.example.com", 25, false},
        {"", "587", nullptr, 0, false},
        {"smtp://", "", nullptr, 0, false},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " / " + c.port);
        const auto server =
            FormMailSending::smtpServer(QString::fromLatin1(c.server), QString::fromLatin1(c.port));
        // Ends the whole test on a mismatch, so the fields below are not read from an empty
        // result.
        ASSERT_EQ(server.has_value(), c.host != nullptr);
        if (!server)
            continue;
        EXPECT_EQ(server->host, QString::fromLatin1(c.host));
        EXPECT_EQ(server->port, c.expectedPort);
        EXPECT_EQ(server->implicitTls, c.tls);
    }
}

TEST(FormMailSendingTest, AddressListsGiveTheBareAddresses)
{
    // The line break and the trailing comma must not yield an empty third address.
    EXPECT_EQ(FormMailSending::addresses(QStringLiteral("Owner <owner@example.com>, copy@example.com\r\n,")),
              (QStringList{"owner@example.com", "copy@example.com"}));
    EXPECT_TRUE(FormMailSending::addresses(QString()).isEmpty());
}

TEST(FormMailSendingTest, AHeaderTextIsEncodedWordsOfAtMost75Characters)
{
    const QString subject =
        QStringLiteral("Feedback from Gästebuch für Zoë, 北京 and a title long enough to fold 😀");
    const QString encoded = FormMailSending::encodedHeaderText(subject);
    QByteArray decoded;
    static const QRegularExpression word(QStringLiteral("^=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=$"));
    const QStringList words = encoded.split(QStringLiteral("\r\n "));
    EXPECT_GT(words.size(), 1);
    for (const QString& w : words) {
        // The limit counts the frame too: "=?UTF-8?B?" and "?=" take 12 characters, leaving 63, so
        // at most 60 of Base64, or 45 bytes of text.
        EXPECT_LE(w.size(), 75) << w.toStdString();
        const QRegularExpressionMatch match = word.match(w);
        ASSERT_TRUE(match.hasMatch()) << w.toStdString();
        // Each word is whole UTF-8 by itself.
        const QByteArray bytes = QByteArray::fromBase64(match.captured(1).toLatin1());
        // A character cut between two words would decode to U+FFFD here, and its bytes would
        // differ.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
        decoded += bytes;
    }
    EXPECT_EQ(QString::fromUtf8(decoded), subject);
}

TEST(FormMailSendingTest, MarkupBeyondAsciiBecomesCharacterReferences)
{
    // The emoji is two UTF-16 units in a QString but must become one reference, 128512, not one
    // per surrogate.
    EXPECT_EQ(FormMailSending::asciiMarkup(QStringLiteral("<b>Grüße 😀</b>")),
              QStringLiteral("<b>Gr&#252;&#223;e &#128512;</b>"));
}
