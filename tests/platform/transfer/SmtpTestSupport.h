#pragma once

#include "TransferTestSupport.h"

#include "support/SmtpTestServer.h"
#include "support/TestCertificates.h"

#include <QJsonArray>
#include <QJsonObject>

// A mail account stored as the SMTP sheet stores it, pointed at a test server, and pages to send.
class SmtpTest : public TransferTest {
protected:
    static inline const QString kSender = QStringLiteral("sender@velk.test");

    void storeMailAccount(quint16 port, const QString& connectionType,
                          const QString& password = SmtpTestServer::kPassword,
                          const QString& userName = QString())
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("Velk Sender"), QStringLiteral("mailName"));
        defaults.setObject(kSender, QStringLiteral("mailAddress"));
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
        defaults.setObject(userName, QStringLiteral("mailSMTPUsername"));
        defaults.setObject(password, QStringLiteral("mailPassword"));
        defaults.setObject(QString::number(port), QStringLiteral("mailPortnumber"));
        if (!connectionType.isNull())
            defaults.setObject(connectionType, QStringLiteral("connectionType"));
        defaults.setObject(TestCertificates::files().authority, QStringLiteral("trustedCAFile"));
    }

    // A page file of its own folder, written in the given bytes.
    QString page(const QByteArray& bytes, const QString& name = QStringLiteral("mail/imagemap.html"))
    {
        const QString path = pathInHome(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QString simplePage() { return page("<html><body><p>Hello from the test</p></body></html>"); }

    // An engine as the callers make it, with the test's limits.
    std::unique_ptr<UploadFTPS> mailEngine()
    {
        auto made = std::make_unique<UploadFTPS>();
        made->setDelegate(&delegate);
        made->setTransferTimeouts(mailTimeouts);
        return made;
    }
    // Short only for a test whose server falls silent on purpose.
    TransferTimeouts mailTimeouts = patientTimeouts();

    bool send(const QString& html, const QStringList& to = {}, const QStringList& cc = {},
              const QStringList& bcc = {}, const QString& subject = QStringLiteral("Summer news"))
    {
        return mailEngine()->sendMail(html, subject, to, cc, bcc);
    }

    // Exactly one NO report, which shows neither the password nor its log-in encodings.
    void expectOneMailFailure(bool result)
    {
        EXPECT_FALSE(result);
        ASSERT_EQ(delegate.mailReports.size(), 1);
        EXPECT_FALSE(delegate.mailReports[0].result);
        const QString details = delegate.mailReports[0].details;
        const QByteArray password = SmtpTestServer::kPassword.toUtf8();
        for (const QByteArray& secret :
             {password, password.toBase64(),
              ('\0' + SmtpTestServer::kUser.toUtf8() + '\0' + password).toBase64()})
            EXPECT_FALSE(details.contains(QString::fromLatin1(secret))) << details.toStdString();
    }

    static QStringList strings(const QJsonValue& array)
    {
        QStringList list;
        for (const QJsonValue& value : array.toArray())
            list.append(value.toString());
        return list;
    }
};
