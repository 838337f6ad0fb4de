#include "FormMailServers.h"
#include "FormPageTestSupport.h"

#include "support/HeadlessChromium.h"
#include "support/SmtpTestServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

// A saved form page served by PHP's own web server on 127.0.0.1: what a visitor posts arrives as one UTF-8
// HTML mail, by mail() (handed to a local SMTP server, aiosmtpd) or through the SMTP server of the form
// settings on a host without any mail program, and the visitor is thanked only once the mail was accepted.

namespace {

using Mail = FormMailServers::Mail;

const QString kTitle = QStringLiteral("Kontakt für Zoë – 北京");
const QString kThanks = QStringLiteral("<script>alert('Thank you.');</script>");
const QString kNotSent = QStringLiteral("Your form was not sent.");
const QString kWrongAnswer = QStringLiteral("<script>alert('Wrong answer.');</script>");

class FormMailTest : public AssembledFormTest {
protected:
    void SetUp() override
    {
        AssembledFormTest::SetUp();
        field(QStringLiteral("textLabel"), 10, -99, QStringLiteral("Reach me by"), QRectF(20, 460, 100, 20));
        field(QStringLiteral("radio"), 10, 1, QStringLiteral("Phone"), QRectF(20, 485, 15, 15));
        field(QStringLiteral("radio"), 10, 2, QStringLiteral("Mail"), QRectF(20, 510, 15, 15));
        field(QStringLiteral("textLabel"), 11, -99, QStringLiteral("Password"), QRectF(20, 540, 100, 20));
        field(QStringLiteral("password"), 11, -99, QString(), QRectF(20, 565, 200, 25));
        document.setPageOfficialName(kTitle);
        mailbox = pathInHome(QStringLiteral("maildir"));
        siteFolder = pathInHome(QStringLiteral("site"));
        QDir().mkpath(siteFolder);
    }

    static QStringList headerLines(const Mail& mail, const QString& name)
    {
        return FormMailServers::headerLines(mail, name);
    }
    static QByteArray formBody(const QList<QPair<QString, QString>>& fields)
    {
        return FormMailServers::formBody(fields);
    }

    // The saved form page, put on the site as "contact.php".
    bool published()
    {
        const QString page = savedPage();
        QFile file(QDir(siteFolder).filePath(QStringLiteral("contact.php")));
        if (page.isEmpty() || !file.open(QIODevice::WriteOnly))
            return false;
        return file.write(page.toUtf8()) == page.toUtf8().size();
    }

    // The form's SMTP account: the server's address as typed into the server field, and a log-in or none.
    void sendThrough(const QString& server, bool login)
    {
        document.setFormEmailServer(server);
        document.setFormEmailUsername(login ? SmtpTestServer::kUser : QString());
        document.setFormEmailPassword(login ? SmtpTestServer::kPassword : QString());
    }

    // A short post of the form with a name as the visitor typed it.
    static QByteArray shortPost(const QString& name)
    {
        return formBody(
            {{"form3", name}, {"form5", "ann@example.com"}, {"form6", "Hallo"}, {"email", "email"}});
    }

    // The bot-check question and the field that takes its answer ("form8").
    void askTheBotQuestion()
    {
        field(QStringLiteral("textLabel"), 8, -22, QStringLiteral("1+2="), QRectF(300, 20, 60, 20));
        field(QStringLiteral("text"), 8, -22, QStringLiteral("3"), QRectF(300, 45, 60, 25));
    }

    // What a browser shows in alerts for the page `page` (a page served to a visitor) once it has loaded, and
    // after running `then` (JavaScript); the texts as one JSON list.
    QString alertsShown(const QString& page, const QString& then = QString())
    {
        const QString path = pathInHome(QStringLiteral("shown/%1.html").arg(++m_shownPages));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + path;
        file.write(
            "<script>var shownAlerts=[];window.alert=function(t){shownAlerts.push(String(t));};</script>");
        file.write(page.toUtf8());
        file.close();
        const HeadlessChromium::Evaluation shown = HeadlessChromium::evaluateAfterLoad(
            QUrl::fromLocalFile(path), QSize(800, 600),
            QStringLiteral("Promise.resolve((function(){%1;return JSON.stringify(shownAlerts);})())")
                .arg(then),
            60);
        return shown.ok ? shown.value : shown.problem;
    }

    static QString jsonList(const QStringList& texts)
    {
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    }

    QString mailbox;
    QString siteFolder;

private:
    int m_shownPages = 0;
};

} // namespace

TEST_F(FormMailTest, APostedFormArrivesAsOneMailWithEveryValueAsTyped)
{
    ASSERT_TRUE(published());

    FormMailServers servers(siteFolder, mailbox);
    ASSERT_TRUE(servers.smtp().listening()) << servers.smtp().output().toStdString();
    ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();

    // Every field filled, with markup, a header injection, quotes and words beyond ASCII among the values.
    const QString answer = servers.post(formBody({
        {"form3", "Ann \"Annie\" O'Neil <script>alert(1)</script> & <b>fett</b> Grüße"},
        {"form5", "ann@example.com"},
        {"form6", "Hello\r\nBcc: x@example.com"},
        {"form4[]", "Apple"},
        {"form4[]", "Plum"},
        {"form10", "Mail"},
        {"form11", "s3cret'pw"},
        {"form7", "Send"},
        {"email", "email"},
    }));
    // Thanked, once the mail went, on the form page again.
    EXPECT_TRUE(answer.contains(kThanks)) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("validateForm()"))) << answer.toStdString();
    EXPECT_FALSE(answer.contains(QStringLiteral("Warning"))) << answer.toStdString();
    EXPECT_FALSE(answer.contains(QStringLiteral("Deprecated"))) << answer.toStdString();

    const QList<Mail> mails = servers.delivered(1);
    ASSERT_EQ(mails.size(), 1) << servers.smtp().output().toStdString()
                               << servers.web().output().toStdString();
    const Mail& mail = mails.first();
    EXPECT_EQ(headerLines(mail, QStringLiteral("Subject")), QStringList{"Feedback from " + kTitle});
    EXPECT_EQ(headerLines(mail, QStringLiteral("MIME-Version")), QStringList{"1.0"});
    EXPECT_EQ(headerLines(mail, QStringLiteral("Content-Type")), QStringList{"text/html; charset=UTF-8"});
    EXPECT_EQ(headerLines(mail, QStringLiteral("X-RcptTo")), QStringList{"owner@example.com"});
    EXPECT_EQ(headerLines(mail, QStringLiteral("Reply-To")), QStringList{"ann@example.com"});
    EXPECT_TRUE(headerLines(mail, QStringLiteral("Bcc")).isEmpty()) << mail.headers.toStdString();
    // Every header line as sent is ASCII.
    for (const QChar c : mail.rawHeaders)
        EXPECT_LT(c.unicode(), 0x80) << mail.rawHeaders.toStdString();
    for (const char* value :
         {"<b>Name</b><p>Ann &quot;Annie&quot; O&#039;Neil &lt;script&gt;alert(1)&lt;/script&gt; &amp; "
          "&lt;b&gt;fett&lt;/b&gt; Grüße<p>",
          "<b>E-mail</b><p>ann@example.com<p>", "<b>Message</b><p>Hello<br />\nBcc: x@example.com<p>",
          "<b>Fruit</b><p>Apple, Plum<p>", "<b>Reach me by</b><p>Mail<p>",
          "<b>Password</b><p>s3cret&#039;pw<p>"})
        EXPECT_TRUE(mail.body.contains(QString::fromUtf8(value))) << value << "\n" << mail.body.toStdString();
    EXPECT_FALSE(mail.body.contains(QStringLiteral("<script")));

    // A reply address that carries a header of its own is no address: the mail goes without a Reply-To.
    servers.post(formBody({{"form3", "Bob"},
                           {"form5", "bob@example.com\r\nBcc: x@example.com"},
                           {"form6", "Hi"},
                           {"form11", ""},
                           {"email", "email"}}));
    const QList<Mail> both = servers.delivered(2);
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(headerLines(both.last(), QStringLiteral("Reply-To")).isEmpty())
        << both.last().headers.toStdString();
    EXPECT_TRUE(headerLines(both.last(), QStringLiteral("Bcc")).isEmpty());
    EXPECT_EQ(headerLines(both.last(), QStringLiteral("X-RcptTo")), QStringList{"owner@example.com"});
}

TEST_F(FormMailTest, AFormWithoutTitleOrNameStillMailsWithASubject)
{
    document.setPageOfficialName(QString());
    ASSERT_TRUE(published());
    FormMailServers servers(siteFolder, mailbox);
    ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
    EXPECT_TRUE(servers.post(shortPost(QStringLiteral("Ann"))).contains(kThanks));
    const QList<Mail> mails = servers.delivered(1);
    ASSERT_EQ(mails.size(), 1) << servers.web().output().toStdString();
    // The form's name stands in for its title.
    EXPECT_EQ(headerLines(mails.first(), QStringLiteral("Subject")), QStringList{"Feedback from contact"});
}

// The SMTP account of the form settings, on a host with PHP alone: no mail program, no mail add-on.
struct SmtpCase {
    const char* name;
    SmtpTestServer::Security security;
    const char* server; // "%1" stands for the port
    const char* port;   // the port field, "%1" standing for the port
    bool login;
};

TEST_F(FormMailTest, AFormWithAnSmtpServerMailsThroughItOnAHostWithPhpAlone)
{
    using S = SmtpTestServer::Security;
    const SmtpCase cases[] = {
        {"log-in after STARTTLS, port with the server", S::StartTls, "127.0.0.1:%1", "", true},
        {"log-in on a plain connection, port in its field", S::Plain, "127.0.0.1", "%1", true},
        {"no log-in", S::Plain, " 127.0.0.1:%1 ", "", false},
        {"TLS from the start", S::ImplicitTls, "ssl://127.0.0.1", " %1 ", true},
    };
    for (const SmtpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer smtp({c.security});
        ASSERT_TRUE(smtp.listening()) << smtp.output().toStdString();
        sendThrough(QString::fromLatin1(c.server).arg(smtp.port()), c.login);
        document.setFormEmailPort(*c.port ? QString::fromLatin1(c.port).arg(smtp.port()) : QString());
        document.setSiteCCFeedbackEmail(QStringLiteral("copy@example.com"));
        ASSERT_TRUE(published());
        FormMailServers servers(siteFolder, mailbox, FormMailServers::MailProgram::Absent);
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();

        const QString answer = servers.post(shortPost(QStringLiteral("Zoë <i>Ångström</i> & 北京")));
        EXPECT_TRUE(answer.contains(kThanks)) << answer.toStdString() << servers.web().output().toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("Warning"))) << answer.toStdString();

        const QList<QJsonObject> messages = smtp.messages(1);
        ASSERT_EQ(messages.size(), 1) << servers.web().output().toStdString() << smtp.output().toStdString();
        const QJsonObject& message = messages.first();
        EXPECT_EQ(smtp.logins(), c.login ? QStringList{SmtpTestServer::kUser} : QStringList());
        EXPECT_EQ(message["mail_from"].toString(), QStringLiteral("owner@example.com"));
        EXPECT_EQ(message["rcpt_tos"].toArray(), QJsonArray({"owner@example.com", "copy@example.com"}));
        const QJsonObject headers = message["headers"].toObject();
        EXPECT_EQ(headers["Subject"].toString(), "Feedback from " + kTitle);
        EXPECT_EQ(headers["To"].toString(), QStringLiteral("owner@example.com"));
        EXPECT_EQ(headers["Cc"].toString(), QStringLiteral("copy@example.com"));
        EXPECT_EQ(headers["Reply-To"].toString(), QStringLiteral("ann@example.com"));
        EXPECT_EQ(headers["MIME-Version"].toString(), QStringLiteral("1.0"));
        EXPECT_FALSE(message["raw_headers"].toString().contains(QStringLiteral("北京")));
        const QJsonObject part = message["parts"].toArray().first().toObject();
        EXPECT_EQ(part["type"].toString(), QStringLiteral("text/html"));
        EXPECT_EQ(part["charset"].toString(), QStringLiteral("utf-8"));
        const QString body = QString::fromUtf8(smtp.partContent(part["file"].toString()));
        EXPECT_TRUE(body.contains(QStringLiteral(
            "<b>Name</b><p>Zoë &lt;i&gt;Ångström&lt;/i&gt; &amp; 北京<p><b>E-mail</b><p>ann@example.com<p>")))
            << body.toStdString();
    }
}

// Where the mail does not go, the visitor is told so in plain words, and the reason is in the server's log.
// A form without a response address (none, or one that is no address, as a page saved before the form
// settings checked it may hold) hands its mail to no one, even where a mail program or server would take it.
struct NotSentCase {
    const char* name;
    enum { MailProgramAbsent, Refused, NoServer, WrongPassword, NoAddress, NoAddressBySmtp } fault;
    const char* address;
};

TEST_F(FormMailTest, AVisitorIsToldPlainlyWhenTheMailWasNotSent)
{
    const NotSentCase cases[] = {
        {"mail() without a mail program", NotSentCase::MailProgramAbsent, "owner@example.com"},
        {"the server refuses the owner's address", NotSentCase::Refused, "owner@example.com"},
        {"no server at the address", NotSentCase::NoServer, "owner@example.com"},
        {"the password is wrong", NotSentCase::WrongPassword, "owner@example.com"},
        {"no response address, mail() with a mail program", NotSentCase::NoAddress, ""},
        {"a response address that is none, mail() with a mail program", NotSentCase::NoAddress,
         "not an email"},
        {"a response address that is none, through a server taking any", NotSentCase::NoAddressBySmtp,
         "not an email"},
        {"no response address, through a server", NotSentCase::NoAddressBySmtp, ""},
    };
    for (const NotSentCase& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer::Options options;
        if (c.fault == NotSentCase::Refused)
            options.refuse = QStringLiteral("owner@example.com");
        SmtpTestServer smtp(options);
        ASSERT_TRUE(smtp.listening()) << smtp.output().toStdString();
        const quint16 port = c.fault == NotSentCase::NoServer ? LocalServers::freePort() : smtp.port();
        const bool byMail = c.fault == NotSentCase::MailProgramAbsent || c.fault == NotSentCase::NoAddress;
        if (byMail)
            sendThrough(QString(), false);
        else
            sendThrough(QStringLiteral("127.0.0.1:%1").arg(port), c.fault != NotSentCase::Refused);
        if (c.fault == NotSentCase::WrongPassword)
            document.setFormEmailPassword(QStringLiteral("not the password"));
        document.setSiteFeedbackEmail(QString::fromLatin1(c.address));
        ASSERT_TRUE(published());
        FormMailServers servers(siteFolder, mailbox,
                                c.fault == NotSentCase::NoAddress ? FormMailServers::MailProgram::Present
                                                                  : FormMailServers::MailProgram::Absent);
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();

        const QString answer = servers.post(shortPost(QStringLiteral("Ann")));
        EXPECT_TRUE(answer.contains(kNotSent)) << answer.toStdString();
        EXPECT_FALSE(answer.contains(kThanks)) << answer.toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("validateForm()"))) << answer.toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("Warning"))) << answer.toStdString();
        EXPECT_TRUE(smtp.messages(0).isEmpty());
        if (c.fault == NotSentCase::NoAddress) {
            EXPECT_TRUE(servers.delivered(0).isEmpty());
        }
        if (c.fault != NotSentCase::MailProgramAbsent) {
            EXPECT_TRUE(servers.web().output().contains(QStringLiteral("Form mail not sent")))
                << servers.web().output().toStdString();
        }
    }
}

// The bot check is the server's too: a post is mailed only when it answers the question the page asked, and
// anything else gets the form's bot-check message and sends nothing.
TEST_F(FormMailTest, OnlyAPostThatAnswersTheQuestionAskedIsMailed)
{
    askTheBotQuestion();
    ASSERT_TRUE(published());
    FormMailServers servers(siteFolder, mailbox);
    ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();

    // The page as a visitor gets it: the question, and its answer signed in a hidden field.
    const QString shown = servers.get(QStringLiteral("contact.php"));
    const QRegularExpressionMatch question =
        QRegularExpression(QStringLiteral(">(\\d) \\+ (\\d)=<")).match(shown);
    ASSERT_TRUE(question.hasMatch()) << shown.toStdString();
    const int answer = question.captured(1).toInt() + question.captured(2).toInt();
    const QRegularExpressionMatch signedAnswer =
        QRegularExpression(QStringLiteral("name=botcheck value=\"(\\d+-[0-9a-f]{64})\"")).match(shown);
    EXPECT_TRUE(signedAnswer.hasMatch()) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Warning"))) << shown.toStdString();

    // A signature made as the server makes it, with the key only the server has (the page file), so that
    // an old one can be told from a forged one.
    const QString pageFile =
        QFileInfo(QDir(siteFolder).filePath(QStringLiteral("contact.php"))).canonicalFilePath();
    QFile source(pageFile);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray key =
        pageFile.toUtf8() + QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex();
    const auto signedAt = [&](qint64 secondsAgo) {
        const QByteArray time = QByteArray::number(QDateTime::currentSecsSinceEpoch() - secondsAgo);
        return QString::fromLatin1(time + '-' +
                                   QMessageAuthenticationCode::hash(time + ':' + QByteArray::number(answer),
                                                                    key, QCryptographicHash::Sha256)
                                       .toHex());
    };
    const auto post = [&](const QString& name, const QString& answerText, const QString& token) {
        QList<QPair<QString, QString>> fields{
            {"form3", name}, {"form5", "ann@example.com"}, {"form6", "Hallo"}, {"form8", answerText}};
        if (!token.isNull())
            fields.append({QStringLiteral("botcheck"), token});
        fields.append({QStringLiteral("email"), QStringLiteral("email")});
        return servers.post(formBody(fields));
    };

    const QString right = QString::number(answer);
    const struct {
        const char* name;
        QString answer;
        QString token;
    } refused[] = {
        {"a wrong answer", QString::number(answer + 1), signedAnswer.captured(1)},
        {"no answer", QStringLiteral(""), signedAnswer.captured(1)},
        {"the right answer without the page's signature", right, QString()},
        {"the right answer with a forged signature", right,
         QStringLiteral("%1-%2").arg(QDateTime::currentSecsSinceEpoch()).arg(QString(64, u'0'))},
        {"the right answer signed more than a day ago", right, signedAt(86400 + 600)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const QString reply = post(QStringLiteral("Bot"), c.answer, c.token);
        EXPECT_TRUE(reply.contains(kWrongAnswer)) << reply.toStdString();
        EXPECT_FALSE(reply.contains(kThanks)) << reply.toStdString();
        EXPECT_FALSE(reply.contains(QStringLiteral("Warning"))) << reply.toStdString();
    }

    // The answer the page asked for, as typed with blanks, and one signed an hour ago: both are mailed.
    const QString thanked = post(QStringLiteral("Ann"), u' ' + right + u' ', signedAnswer.captured(1));
    EXPECT_TRUE(thanked.contains(kThanks)) << thanked.toStdString();
    EXPECT_FALSE(thanked.contains(kWrongAnswer)) << thanked.toStdString();
    EXPECT_TRUE(post(QStringLiteral("Bob"), right, signedAt(3600)).contains(kThanks));
    const QList<Mail> mails = servers.delivered(3);
    ASSERT_EQ(mails.size(), 2) << servers.web().output().toStdString();
    // Every value under the label the visitor saw; the answer to the check is the server's, not the
    // owner's to read.
    for (const auto& [mail, name] : {std::pair(mails.at(0), "Ann"), std::pair(mails.at(1), "Bob")}) {
        EXPECT_TRUE(mail.body.contains(QStringLiteral("<b>Name</b><p>%1<p><b>E-mail</b><p>ann@example.com<p>"
                                                      "<b>Message</b><p>Hallo<p>")
                                           .arg(QLatin1String(name))))
            << mail.body.toStdString();
        EXPECT_FALSE(mail.body.contains(u'>' + right + u'<')) << mail.body.toStdString();
        EXPECT_FALSE(mail.body.contains(QStringLiteral("questionString"))) << mail.body.toStdString();
    }
}

// The messages of the form reach the visitor as they were typed: shown as text, never taken for markup, and
// not one character lost.
TEST_F(FormMailTest, TheVisitorIsShownTheFormsMessagesAsTyped)
{
    const QString thanks = QStringLiteral("<b>&</b> (x); {y} \\ 'q' \"z\" © – Zoë’s 北京");
    const QString wrong = QStringLiteral("Wrong <i>answer</i> (try again); </script> ?> €");
    const QString missing = QStringLiteral("Fill in <u>every</u> field (all of them) ©");
    askTheBotQuestion();
    document.setFormSentResponse(thanks);
    document.setFormBotCheckerResponse(wrong);
    document.setFormRequiredResponse(missing);
    ASSERT_TRUE(published());
    FormMailServers servers(siteFolder, mailbox);
    ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();

    const QString shown = servers.get(QStringLiteral("contact.php"));
    const QRegularExpressionMatch question =
        QRegularExpression(QStringLiteral(">(\\d) \\+ (\\d)=<")).match(shown);
    const QRegularExpressionMatch signedAnswer =
        QRegularExpression(QStringLiteral("name=botcheck value=\"([^\"]+)\"")).match(shown);
    ASSERT_TRUE(question.hasMatch()) << shown.toStdString();
    EXPECT_TRUE(signedAnswer.hasMatch()) << shown.toStdString();
    const QString answer = QString::number(question.captured(1).toInt() + question.captured(2).toInt());
    const auto post = [&](const QString& answerText) {
        return servers.post(formBody({{"form3", "Ann"},
                                      {"form5", "ann@example.com"},
                                      {"form6", "Hallo"},
                                      {"form8", answerText},
                                      {"botcheck", signedAnswer.captured(1)},
                                      {"email", "email"}}));
    };

    // The page's own check, before anything is sent.
    EXPECT_EQ(alertsShown(shown, QStringLiteral("validateForm()")), jsonList({missing}));
    // The server's answers.
    EXPECT_EQ(alertsShown(post(answer)), jsonList({thanks}));
    EXPECT_EQ(alertsShown(post(answer + u'1')), jsonList({wrong}));
    EXPECT_EQ(servers.delivered(1).size(), 1);
}
