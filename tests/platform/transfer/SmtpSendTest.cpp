/*
 * Sends pages through the engine to a local SMTP server and compares the message the server
 * recorded with the stored account and the files on disk. Each sending test starts a server,
 * stores an account with its port, sends, then reads the envelope, headers and MIME parts back as
 * JSON, with part contents fetched by file name. Defaults that differ from the standard account
 * are overwritten after storeMailAccount and before send. The last test needs no server: it calls
 * populateMail directly and inspects the settings and flags it leaves in the engine.
 */
#include "SmtpTestSupport.h"

#include <QImage>
#include <QStringDecoder>

// Sends that reach a real SMTP server: envelope, headers, the page with its images, every kind of
// connection security.
namespace {

class SmtpSendTest : public SmtpTest {};

TEST_F(SmtpSendTest, EmptyToReachesOnlyTheSenderNamedInTheToHeader)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening()) << server.output().toStdString();
    storeMailAccount(server.port(), QStringLiteral("None"));
    EXPECT_TRUE(send(simplePage()));
    ASSERT_EQ(delegate.mailReports.size(), 1);
    EXPECT_TRUE(delegate.mailReports[0].result);
    // Compared as a whole, so a trouble-free send may add no other text to its log.
    EXPECT_EQ(delegate.mailReports[0].details, QStringLiteral("HTML Email Sent!\n"));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][u"mail_from"].toString(), kSender);
    // The sender, who is otherwise added to the envelope after the named recipients, is here the
    // only recipient and appears once.
    EXPECT_EQ(strings(messages[0][u"rcpt_tos"]), QStringList{kSender});
    const QJsonObject headers = messages[0][u"headers"].toObject();
    EXPECT_EQ(headers[u"To"].toString(), QStringLiteral("\"Velk Sender\" <sender@velk.test>"));
    EXPECT_EQ(headers[u"From"].toString(), QStringLiteral("\"Velk Sender\" <sender@velk.test>"));
    EXPECT_EQ(headers[u"Subject"].toString(), QStringLiteral("Summer news"));
    EXPECT_FALSE(messages[0][u"has_bcc"].toBool());
}

TEST_F(SmtpSendTest, EnvelopeHoldsEveryRecipientAndTheSenderWithoutBccHeader)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    EXPECT_TRUE(send(simplePage(), {QStringLiteral("a@x"), QStringLiteral("b@x")}));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(strings(messages[0][u"rcpt_tos"]),
              (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x"), kSender}));
    // simplified() turns any folding of the header line into single spaces, so the check does not
    // depend on where the line was broken.
    EXPECT_EQ(messages[0][u"headers"].toObject()[u"To"].toString().simplified(), QStringLiteral("a@x, b@x"));
    EXPECT_FALSE(messages[0][u"has_bcc"].toBool());

    delegate.mailReports.clear();
    // "A@x" differs from "a@x" only in case and counts as a duplicate: five candidates, with the
    // sender, give the four envelope entries a@x, c@x, d@x and the sender. The first spelling is
    // the one kept.
    EXPECT_TRUE(send(simplePage(), {QStringLiteral("a@x")}, {QStringLiteral("c@x")},
                     {QStringLiteral("d@x"), QStringLiteral("A@x")}));
    // The same server took both sends, so it holds two messages and the new one is at index 1.
    const QList<QJsonObject> both = server.messages(2);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(strings(both[1][u"rcpt_tos"]),
              (QStringList{QStringLiteral("a@x"), QStringLiteral("c@x"), QStringLiteral("d@x"), kSender}));
    EXPECT_EQ(both[1][u"headers"].toObject()[u"Cc"].toString(), QStringLiteral("c@x"));
    // Only this send has blind recipients, so here the check carries weight: d@x is in the
    // envelope but no header may reveal it.
    EXPECT_FALSE(both[1][u"has_bcc"].toBool());
}

TEST_F(SmtpSendTest, EmptyUserNameLogsInAsTheSenderAddress)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    // storeMailAccount writes an empty mailSMTPUsername unless given one, so the login recorded
    // below has to come from another stored value.
    EXPECT_TRUE(send(simplePage()));
    EXPECT_EQ(server.logins(), QStringList{SmtpTestServer::kUser});
}

TEST_F(SmtpSendTest, NonAsciiHeadersArriveDecoded)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    UserDefaults::standard().setObject(QStringLiteral("Zoë Åberg"), QStringLiteral("mailName"));
    // Thirty times é is 60 bytes in UTF-8, or 80 characters in Base64. That exceeds the 75
    // characters allowed for one encoded word, so such an encoding has to be split and must join
    // up again without loss.
    const QString subject = QStringLiteral("Grüße aus Köln – ") + QString(30, QChar(0x00e9));
    EXPECT_TRUE(send(simplePage(), {}, {}, {}, subject));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject headers = messages[0][u"headers"].toObject();
    EXPECT_EQ(headers[u"Subject"].toString(), subject);
    // No quotes are expected around this name, unlike the ASCII name in the first test: an encoded
    // word may not stand inside a quoted string.
    EXPECT_EQ(headers[u"From"].toString(), QStringLiteral("Zoë Åberg <sender@velk.test>"));
}

TEST_F(SmtpSendTest, LocalImagesTravelAsRelatedPartsAndWebImagesStayLinks)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = pathInHome(QStringLiteral("mail/plimsymails.png"));
    ASSERT_TRUE(picture.save(picturePath));
    // page() writes to mail/imagemap.html by default, so both relative names point to files beside
    // it in mail/. The web image has an absolute address and must stay as it is.
    const QString html = page("<html><head><link rel=\"stylesheet\" href=\"look.css\"></head><body>"
                              "<img src=\"plimsymails.png\" usemap=\"#m\">"
                              "<img src=\"http://example.org/web.png\"></body></html>");
    QFile sheet(pathInHome(QStringLiteral("mail/look.css")));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("p { color: teal }");
    // The sheet object lives until the end of the test, so closing it is what flushes the text to
    // disk before the send reads the file.
    sheet.close();
    EXPECT_TRUE(send(html));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][u"type"].toString(), QStringLiteral("multipart/related"));
    const QJsonArray parts = messages[0][u"parts"].toArray();
    // One part for the page and one for the local image; neither the web image nor the stylesheet
    // may add another.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0][u"type"].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(parts[1][u"type"].toString(), QStringLiteral("image/png"));
    const QString cid = parts[1][u"cid"].toString();
    ASSERT_TRUE(cid.startsWith(u'<') && cid.endsWith(u'>'));
    const QString sentHtml = QString::fromUtf8(server.partContent(parts[0][u"file"].toString()));
    // The Content-ID header has angle brackets but the cid: link does not, so the first and last
    // characters are cut: "<abc>" has size 5, mid(1, 3) gives "abc", and the page must hold
    // src="cid:abc".
    EXPECT_TRUE(sentHtml.contains(QStringLiteral("src=\"cid:") + cid.mid(1, cid.size() - 2) + u'"'))
        << sentHtml.toStdString();
    EXPECT_TRUE(sentHtml.contains(QStringLiteral("src=\"http://example.org/web.png\"")));
    // The style rules must have moved into the page itself and the link to the file must be gone,
    // since the recipient has no look.css.
    EXPECT_TRUE(sentHtml.contains(QStringLiteral("p { color: teal }")));
    EXPECT_FALSE(sentHtml.contains(QStringLiteral("look.css")));
    // Equal bytes show that the image travels as stored, without being encoded anew.
    EXPECT_EQ(server.partContent(parts[1][u"file"].toString()), content(picturePath));
}

TEST_F(SmtpSendTest, PageArrivesInUtf8WhateverItsFileEncoding)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeMailAccount(server.port(), QStringLiteral("None"));
    const QString text = QStringLiteral("Grüße – 日本語 😀");
    // The page declares utf-16 in its own meta tag. Once the text is sent as UTF-8 that would be
    // false, so a check below requires the word to be gone.
    const QString source = QStringLiteral("<html><head><meta charset=\"utf-16\"></head><body><p>") + text +
                           QStringLiteral("</p></body></html>");
    QByteArray utf16("\xff\xfe");
    // The bytes FF FE mark little-endian UTF-16, and utf16() yields the machine's own order, so
    // the two agree on a little-endian host. size() counts 16-bit units, not characters: the emoji
    // is two units and therefore four bytes.
    utf16 += QByteArray(reinterpret_cast<const char*>(source.utf16()), source.size() * 2);
    // Both files are written before the first send, so they need different names; with the default
    // name the second page would replace the first.
    const QString pages[] = {
        page(utf16, QStringLiteral("mail/utf16.html")),
        page("<html><body><p>Plain ASCII page</p></body></html>", QStringLiteral("mail/ascii.html"))};
    for (const QString& path : pages)
        EXPECT_TRUE(send(path));
    const QList<QJsonObject> messages = server.messages(2);
    ASSERT_EQ(messages.size(), 2);
    const QJsonObject part = messages[0][u"parts"].toArray()[0].toObject();
    EXPECT_EQ(part[u"charset"].toString(), QStringLiteral("utf-8"));
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result as a QString makes the decoding happen here, before hasError() is asked.
    // QString::fromUtf8 would replace bad bytes without reporting them.
    const QString sent = decoder(server.partContent(part[u"file"].toString()));
    EXPECT_FALSE(decoder.hasError());
    EXPECT_TRUE(sent.contains(QStringLiteral("<p>") + text + QStringLiteral("</p>"))) << sent.toStdString();
    EXPECT_FALSE(sent.contains(QStringLiteral("utf-16"), Qt::CaseInsensitive));
    const QString ascii = QString::fromUtf8(
        server.partContent(messages[1][u"parts"].toArray()[0].toObject()[u"file"].toString()));
    EXPECT_TRUE(ascii.contains(QStringLiteral("Plain ASCII page")));
}

TEST_F(SmtpSendTest, EverySecurityReachesItsServer)
{
    using Security = SmtpTestServer::Security;
    // The second case stores no type and still has to reach a STARTTLS server, which fixes
    // STARTTLS as the default.
    const struct {
        Security security;
        const char* type; // null: none stored
    } cases[] = {
        {Security::Plain, "None"},
        {Security::StartTls, nullptr},
        {Security::StartTls, "STARTTLS"},
        {Security::ImplicitTls, "SSL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "none stored");
        delegate.mailReports.clear();
        // The first case stores "None"; left in place, it would apply to the second case, which
        // stores nothing.
        UserDefaults::standard().removeObject(QStringLiteral("connectionType"));
        SmtpTestServer server({c.security});
        ASSERT_TRUE(server.listening()) << server.output().toStdString();
        storeMailAccount(server.port(), c.type ? QString::fromLatin1(c.type) : QString());
        EXPECT_TRUE(send(simplePage(), {QStringLiteral("a@x")}));
        ASSERT_EQ(delegate.mailReports.size(), 1);
        EXPECT_EQ(delegate.mailReports[0].details, QStringLiteral("HTML Email Sent!\n"));
        EXPECT_EQ(server.messages().size(), 1);
        EXPECT_EQ(server.logins(), QStringList{SmtpTestServer::kUser});
    }
}

TEST_F(SmtpSendTest, PopulateMailReadsTheStoredAccount)
{
    // Nothing connects to this port. The explicit user name must be taken as it is, in contrast to
    // the empty one that is replaced at login.
    storeMailAccount(2525, QStringLiteral("SSL"), QStringLiteral("pw"), QStringLiteral("login@x"));
    UploadFTPS engine;
    engine.populateMail();
    EXPECT_EQ(engine.smtpSettings().smtpFromAddress, kSender);
    EXPECT_EQ(engine.smtpSettings().smtpFromName, QStringLiteral("Velk Sender"));
    EXPECT_EQ(engine.smtpSettings().smtpServer, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(engine.smtpSettings().smtpUsername, QStringLiteral("login@x"));
    EXPECT_EQ(engine.smtpSettings().smtpPassword, QStringLiteral("pw"));
    EXPECT_EQ(engine.smtpSettings().smtpPort, 2525);
    // An empty type gives the same flags as "STARTTLS". The order matters too: "None" straight
    // after "SSL" shows that populateMail clears a flag set by an earlier call on the same engine.
    const struct {
        const char* type;
        bool ssl;
        bool tls;
    } flags[] = {{"SSL", true, false}, {"None", false, false}, {"STARTTLS", false, true}, {"", false, true}};
    for (const auto& f : flags) {
        UserDefaults::standard().setObject(QString::fromLatin1(f.type), QStringLiteral("connectionType"));
        engine.populateMail();
        EXPECT_EQ(engine.smtpSSLFlag(), f.ssl) << f.type;
        EXPECT_EQ(engine.smtpTLSFlag(), f.tls) << f.type;
    }
    // With the key gone the port must become 0 and not stay at the 2525 read before, so a repeated
    // call keeps no old value.
    UserDefaults::standard().removeObject(QStringLiteral("mailPortnumber"));
    engine.populateMail();
    EXPECT_EQ(engine.smtpSettings().smtpPort, 0);
}

} // namespace
