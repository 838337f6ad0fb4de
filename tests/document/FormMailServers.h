#pragma once

#include "support/LocalServers.h"
#include "support/ProcessStart.h"
#include "support/TestCertificates.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <memory>

// A published form page served by PHP's own web server on 127.0.0.1, its mail() handed to a local SMTP
// server (aiosmtpd) that keeps every mail in a mailbox folder, or, as on many a cheap web host, with no mail
// program at all. PHP trusts the test certificates' authority, so a page may speak TLS to a test server.
class FormMailServers {
public:
    // A mail as it arrived: its header lines decoded (RFC 2047) and its body decoded from its transfer
    // encoding, and the header lines as sent.
    struct Mail {
        QString headers;
        QString body;
        QString rawHeaders;
    };
    enum class MailProgram { Present, Absent };

    // Serves `siteFolder`; the mails of mail() go to `mailbox`.
    FormMailServers(const QString& siteFolder, const QString& mailbox,
                    MailProgram program = MailProgram::Present)
        : m_mailbox(mailbox)
    {
        using LocalServers::kPython;
        const quint16 smtpPort = LocalServers::freePort();
        m_smtp = std::make_unique<LocalServers::Server>(
            kPython,
            QStringList{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                        QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(smtpPort),
                        QStringLiteral("-c"), QStringLiteral("aiosmtpd.handlers.Mailbox"), mailbox},
            smtpPort);
        m_webPort = LocalServers::freePort();
        const QString sendmail = program == MailProgram::Present
                                     ? kPython + u' ' +
                                           TestPaths::fixture(QStringLiteral("sendmail-to-smtp.py")) + u' ' +
                                           QString::number(smtpPort)
                                     : QDir(mailbox).filePath(QStringLiteral("no-such-sendmail"));
        m_web = std::make_unique<LocalServers::Server>(
            QStringLiteral("php"),
            QStringList{QStringLiteral("-d"), QStringLiteral("sendmail_path=") + sendmail,
                        QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
                        QStringLiteral("openssl.cafile=") + TestCertificates::files().authority,
                        // A page written again is served as written at once.
                        QStringLiteral("-d"), QStringLiteral("opcache.enable=0"), QStringLiteral("-S"),
                        QStringLiteral("127.0.0.1:%1").arg(m_webPort), QStringLiteral("-t"), siteFolder},
            m_webPort);
    }

    LocalServers::Server& smtp() { return *m_smtp; }
    LocalServers::Server& web() { return *m_web; }

    // The posted form as a browser sends it.
    static QByteArray formBody(const QList<QPair<QString, QString>>& fields)
    {
        QByteArrayList pairs;
        for (const auto& [name, value] : fields)
            pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        return pairs.join('&');
    }

    // Answers what the page `page` answered to the post.
    QString post(const QByteArray& body, const QString& page = QStringLiteral("contact.php"))
    {
        return fetch(page, QString::fromLatin1(body));
    }

    // The page as a browser is served it.
    QString get(const QString& page) { return fetch(page, QString()); }

    // The mails delivered so far, once `count` are there (or 20 seconds have passed).
    QList<Mail> delivered(int count)
    {
        const QDir newMail(QDir(m_mailbox).filePath(QStringLiteral("new")));
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && newMail.entryList(QDir::Files).size() < count)
            QThread::msleep(100);
        // A second message for the same post would come right after the first.
        QThread::msleep(500);
        QList<Mail> mails;
        for (const QString& name : newMail.entryList(QDir::Files, QDir::Time | QDir::Reversed))
            mails.append(decodedMail(newMail.filePath(name)));
        return mails;
    }

    // A mail file taken apart by Python's own e-mail parser.
    static Mail decodedMail(const QString& path)
    {
        QProcess python;
        startOffThisThread(
            python, LocalServers::kPython,
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import email, email.header, re, sys\n"
                 "raw = open(sys.argv[1], 'rb').read()\n"
                 "m = email.message_from_bytes(raw)\n"
                 "for k, v in m.items():\n"
                 "    print(k + ': ' + str(email.header.make_header(email.header.decode_header(v))))\n"
                 "print()\n"
                 "print((m.get_payload(decode=True) or b'').decode('utf-8', 'replace'), end='')\n"
                 "print('\\0' + re.split(rb'\\r?\\n\\r?\\n', raw, 1)[0].decode('ascii', 'replace'), end='')"),
             path});
        python.waitForFinished(30000);
        QString text = QString::fromUtf8(python.readAllStandardOutput());
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const qsizetype split = text.indexOf(QLatin1String("\n\n"));
        const qsizetype raw = text.lastIndexOf(QChar(0));
        return {text.left(split), text.mid(split + 2, raw - split - 2), text.mid(raw + 1)};
    }

    static QStringList headerLines(const Mail& mail, const QString& name)
    {
        QStringList lines;
        for (const QString& line : mail.headers.split(QLatin1Char('\n'))) {
            if (line.startsWith(name + QLatin1Char(':'), Qt::CaseInsensitive))
                lines << line.mid(name.size() + 1).trimmed();
        }
        return lines;
    }

private:
    // What the server answers for the page: to a post of `body`, or to a plain request when it is null.
    QString fetch(const QString& page, const QString& body)
    {
        QStringList arguments{
            QStringLiteral("-c"),
            QStringLiteral("import sys, urllib.request\n"
                           "data = sys.argv[2].encode() if len(sys.argv) > 2 else None\n"
                           "r = urllib.request.urlopen(sys.argv[1], data=data, timeout=60)\n"
                           "sys.stdout.write(r.read().decode('utf-8', 'replace'))"),
            QStringLiteral("http://127.0.0.1:%1/%2").arg(m_webPort).arg(page)};
        if (!body.isNull())
            arguments << body;
        QProcess client;
        startOffThisThread(client, LocalServers::kPython, arguments);
        client.waitForFinished(90000);
        return QString::fromUtf8(client.readAllStandardOutput() + client.readAllStandardError());
    }

    QString m_mailbox;
    quint16 m_webPort = 0;
    std::unique_ptr<LocalServers::Server> m_smtp;
    std::unique_ptr<LocalServers::Server> m_web;
};
