#pragma once

#include "PublishTestSupport.h"

#include "platform/transfer/UploadFTPS.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"
#include "publish/mail/DocumentMail.h"
#include "publish/mail/ImageStorageOption.h"
#include "publish/upload/DocumentUpload.h"
#include "support/SmtpTestServer.h"
#include "window/source/SourceCodeWindowController.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

// An e-mail designer product whose send step writes the e-mail page and sends it to the SMTP test server,
// as the recipients sheet does, and whose code window is the real one.
class HtmlMailTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        DataCentre::mutableProfile().productDisplayName = QStringLiteral("Plimsy Mails Pro 2");
        SourceCodeWindowController::install();
    }
    void TearDown() override
    {
        DocumentMail::setSendStep({});
        documents.clear();
        SKTDocument::setSourceCodeViewerFactory({});
        PublishTest::TearDown();
    }

    static DocumentMail& mail(SKTDocument& document) { return publishing(document).mail(); }

    // Sends every e-mail page the send step is given to the server, with the stored account of the SMTP sheet.
    void sendTo(const SmtpTestServer& server)
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("sender@velk.test"), QStringLiteral("mailAddress"));
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
        defaults.setObject(SmtpTestServer::kPassword, QStringLiteral("mailPassword"));
        defaults.setObject(QString::number(server.port()), QStringLiteral("mailPortnumber"));
        defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
        DocumentMail::setSendStep([this](SKTDocument& document) {
            const QString page = mail(document).generateImageMapEmail();
            UploadFTPS engine;
            engine.populateMail();
            sent.append(engine.sendMail(page, QStringLiteral("News"), {QStringLiteral("to@velk.test")}, {}, {}));
        });
    }

    // A document whose picture goes by FTP (the account stored before) and whose mail goes to the server;
    // the upload gives up soon.
    SKTDocument& ftpMailDocument(const SmtpTestServer& server)
    {
        UserDefaults::standard().setObject(ImageStorageOption::kFTP, ImageStorageOption::kKey);
        sendTo(server);
        SKTDocument& document = newDocument();
        publishing(document).upload().setTransferTimeouts(
            {std::chrono::milliseconds(5000), std::chrono::milliseconds(3000)});
        return document;
    }

    static SourceCodeWindowController* codeWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<SourceCodeWindowController*>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }

    static QByteArray content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString workingFile(const QString& name)
    {
        return QDir(DataCentre::profile().workingFolderPath).filePath(name);
    }

    QList<bool> sent;
};
