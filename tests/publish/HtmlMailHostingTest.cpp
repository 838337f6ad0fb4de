/*
 * Follows the picture of an HTML mail from the page to the reader: attached, linked from an FTP
 * account or linked from an image host. Each test sets the storage option or account, sends to a
 * local SMTP server and starts the command on the document. The command writes `plimsymails.png`
 * and `imagemap.html` to the working folder, and the tests compare the link in that page with what
 * arrived at the other end. Uploads finish in the event loop, so those tests wait for them. When a
 * step fails, `sent` has to stay empty.
 */
#include "HtmlMailTestSupport.h"

#include "platform/transfer/HttpGet.h"
#include "profile/services/ProgressWindow.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FtpTestServer.h"
#include "support/HttpTestServer.h"
#include "support/ImageHostTestServer.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QRegularExpression>

// The picture of an HTML e-mail on its way: saved, attached or uploaded by FTP, and the mail sent over
// SMTP or its code shown.
namespace {

// Takes the first unquoted `src` up to the space after it, so `<img src=plimsymails.png ` gives
// `plimsymails.png`. Without a match the result is an empty string, which makes the comparison in
// the caller fail.
QString pictureSource(const QString& code)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("<img src=(\\S+) ")).match(code);
    return match.captured(1);
}

} // namespace

TEST_F(HtmlMailTest, AnAttachedPictureTravelsInsideTheMail)
{
    // A missing option and an unknown one have to behave like the attachment option, so all three
    // share the same checks.
    for (const QString& stored : {QString(), ImageStorageOption::kAttachment, QStringLiteral("carrier pigeon")}) {
        SCOPED_TRACE(stored.toStdString());
        SmtpTestServer server;
        ASSERT_TRUE(server.listening());
        UserDefaults::standard().setObject(stored, ImageStorageOption::kKey);
        sent.clear();
        sendTo(server);
        SKTDocument& document = newDocument();
        mail(document).uploadPNG();

        // There is no wait here: with an attached picture the mail has gone out by the time
        // `uploadPNG` returns.
        ASSERT_EQ(sent, QList<bool>{true});
        EXPECT_FALSE(publishing(document).upload().isUploading());
        const QByteArray picture = content(workingFile(QStringLiteral("plimsymails.png")));
        EXPECT_TRUE(QImage::fromData(picture).size() == document.mailImage().size());
        EXPECT_TRUE(pictureSource(content(workingFile(QStringLiteral("imagemap.html"))))
                    == QStringLiteral("plimsymails.png"));
        const QList<QJsonObject> messages = server.messages();
        ASSERT_EQ(messages.size(), 1);
        const QJsonArray parts = messages[0][u"parts"].toArray();
        // The page and its picture. The page names the picture by its bare file name, and the
        // second part has to hold the same bytes as the file in the working folder.
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[1][u"type"].toString(), QStringLiteral("image/png"));
        EXPECT_EQ(server.partContent(parts[1][u"file"].toString()), picture);
    }
}

TEST_F(HtmlMailTest, TheMailSourceCodeItemShowsThePageInsteadOfSending)
{
    SmtpTestServer server;
    sendTo(server);
    SKTDocument& document = newDocument();
    mail(document).showMailSourceCode();

    EXPECT_TRUE(sent.isEmpty());
    // The flag has to be down again once the command returns; the last test checks the same after
    // a failure.
    EXPECT_FALSE(document.showCodeOnlyFlag());
    SourceCodeWindowController* window = codeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("HTML Code"));
    EXPECT_EQ(window->textView()->toPlainText(), mail(document).generateEmailCode());
    EXPECT_EQ(pictureSource(window->textView()->toPlainText()), QStringLiteral("plimsymails.png"));
}

TEST_F(HtmlMailTest, AnFtpPictureIsLinkedUnderTheBaseAddress)
{
    FtpTestServer ftp;
    ASSERT_TRUE(ftp.listening());
    // The web server serves the home folder of the FTP server, so a picture uploaded through one
    // can be fetched by its link through the other.
    HttpTestServer web(ftp.home());
    ASSERT_TRUE(web.listening());
    // Takes off the last character, the closing slash, because the link is put together as base
    // address, slash and file name.
    const QString baseURL = web.url(QString()).chopped(1);
    storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword, baseURL);
    SmtpTestServer server;
    SKTDocument& document = ftpMailDocument(server);
    DocumentUpload& upload = publishing(document).upload();

    mail(document).uploadPNG();
    // A second send while the picture is on its way leaves it alone.
    ASSERT_TRUE(upload.isUploading());
    const QString stamp = document.uploadTimeStampFolder();
    // A marker in place of the real stamp: a second upload that got going would overwrite it. The
    // remote name still carries the earlier stamp, so it was settled when the first upload
    // started.
    document.setUploadTimeStampFolder(QStringLiteral("first"));
    mail(document).uploadPNG();
    EXPECT_EQ(document.uploadTimeStampFolder(), QStringLiteral("first"));
    // The mail follows the upload, so the end of the transfer alone is not enough to wait for.
    ASSERT_TRUE(waitUntil([&] { return !upload.isUploading() && !sent.isEmpty(); }));
    EXPECT_EQ(sent, QList<bool>{true});
    ASSERT_EQ(upload.uploadItemArray().size(), 1);
    const QString remoteName = upload.uploadItemArray().constFirst().remoteFileName;
    EXPECT_EQ(remoteName, stamp + QStringLiteral("_plimsymails.png"));
    const QByteArray picture = content(workingFile(QStringLiteral("plimsymails.png")));
    EXPECT_EQ(content(ftp.local(u'/' + remoteName)), picture);

    const QString source = pictureSource(content(workingFile(QStringLiteral("imagemap.html"))));
    EXPECT_EQ(source, baseURL + u'/' + remoteName);
    EXPECT_EQ(HttpGet::get(source, {}).body, picture);
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    // A single part, as the picture is linked and no longer travels inside the mail.
    EXPECT_EQ(messages[0][u"parts"].toArray().size(), 1);
}

TEST_F(HtmlMailTest, AFailedFtpUploadSendsNoMail)
{
    FtpTestServer ftp;
    // The password is wrong, so the server refuses the login and the upload ends without a picture
    // to link.
    storeFtpAccount(ftp.port(), FtpTestServer::kUser, QStringLiteral("wrong"), QStringLiteral("http://x.test"));
    SmtpTestServer server;
    SKTDocument& document = ftpMailDocument(server);
    DocumentUpload& upload = publishing(document).upload();

    mail(document).uploadPNG();
    ASSERT_TRUE(waitUntil([&] { return !upload.isUploading(); }));
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Uhoh!  We have a problem"));
}

namespace {

// Selects the image host and stores its address and token. The address is the one thing that
// differs between the tests, down to an empty one for a host that is not set up.
void storeImageHost(const QString& uploadURL)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(ImageStorageOption::kImageHost, ImageStorageOption::kKey);
    defaults.setObject(uploadURL, QStringLiteral("imageHostUploadURL"));
    defaults.setObject(ImageHostTestServer::kToken, QStringLiteral("imageHostToken"));
}

} // namespace

TEST_F(HtmlMailTest, TheImageHostsLinkIsThePictureSourceAsItStands)
{
    ImageHostTestServer host;
    ASSERT_TRUE(host.listening());
    storeImageHost(host.url(QStringLiteral("up")));
    SmtpTestServer server;
    sendTo(server);
    SKTDocument& document = newDocument();
    const LogCapture log;

    mail(document).uploadPNG();
    ASSERT_TRUE(waitUntil([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent, QList<bool>{true});
    // The link carries a query, `?v=2`, which has to reach the page unchanged; a link built again
    // from the file name would lose it.
    const QString link = host.url(QStringLiteral("p/x.png?v=2"));
    EXPECT_EQ(document.dropboxLink(), link);
    EXPECT_EQ(publishing(document).upload().uploadItemArray().constFirst().dropboxLink, link);
    const QString source = pictureSource(content(workingFile(QStringLiteral("imagemap.html"))));
    EXPECT_EQ(source, link);
    EXPECT_EQ(HttpGet::get(source, {}).body, content(workingFile(QStringLiteral("plimsymails.png"))));
    EXPECT_TRUE(host.requests().startsWith(QStringLiteral("/up/") + document.uploadTimeStampFolder()));
    EXPECT_TRUE(log.linesContaining(ImageHostTestServer::kToken).isEmpty());
}

TEST_F(HtmlMailTest, AFailedImageHostUploadSendsNoMail)
{
    // Nothing listens on a free port, so the connection itself is refused. The other modes go to
    // the host server, which is then the one that makes the upload fail.
    const QString unused = QStringLiteral("http://127.0.0.1:%1/up").arg(LocalServers::freePort());
    for (const char* mode : {"refused", "401", "500", "drop"}) {
        SCOPED_TRACE(mode);
        ImageHostTestServer host(QString::fromLatin1(mode));
        storeImageHost(QLatin1String(mode) == QLatin1String("refused") ? unused : host.url(QStringLiteral("up")));
        SmtpTestServer server;
        sent.clear();
        sendTo(server);
        alerts.clear();
        SKTDocument& document = newDocument();
        // Three seconds limit how long a silent host can hold up the test.
        mail(document).setTransferTimeouts({std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        const LogCapture log;

        mail(document).uploadPNG();
        // The alert marks the end of the attempt, since a failed upload adds nothing to `sent`
        // that could be waited for.
        ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }));
        EXPECT_FALSE(mail(document).isUploadingToImageHost());
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("Image Upload Failed"));
        EXPECT_EQ(alerts.records().first().informative,
                  QStringLiteral("Please check Settings and your image host address."));
        EXPECT_FALSE(publishing(document).upload().progressIndicatorWindowController()->isVisible());
        // The failure has to be in the log, but the token must not appear there even then.
        EXPECT_FALSE(log.linesContaining(QStringLiteral("file upload failed")).isEmpty());
        EXPECT_TRUE(log.linesContaining(ImageHostTestServer::kToken).isEmpty());
    }
}

TEST_F(HtmlMailTest, AnImageHostWithoutAnAddressStopsBeforeUploading)
{
    storeImageHost(QString());
    SmtpTestServer server;
    sendTo(server);
    SKTDocument& document = newDocument();
    mail(document).uploadPNG();
    // Checked straight after the call: the missing address is noticed before any transfer begins,
    // so there is nothing to wait for.
    EXPECT_FALSE(mail(document).isUploadingToImageHost());
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Image Host Not Set Up"));
    EXPECT_TRUE(alerts.records().first().informative.startsWith(
        QStringLiteral("Image Host is selected as the current image upload option, but no image host address is "
                       "set.\n\nTo set one")));
}

TEST_F(HtmlMailTest, APictureThatCannotBeWrittenStopsWithAnAlert)
{
    SmtpTestServer server;
    sendTo(server);
    SKTDocument& document = newDocument();
    // The working folder is a plain file, so nothing can be written below it.
    const QString blocked = QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("blocked"));
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Changed only after the document exists, so it is the saving of the picture that meets the
    // blocked folder.
    DataCentre::mutableProfile().workingFolderPath = blocked;
    mail(document).showMailSourceCode();

    EXPECT_TRUE(sent.isEmpty());
    // The picture is saved before the code is shown, so the failed save also keeps the code window
    // closed.
    EXPECT_EQ(codeWindow(), nullptr);
    EXPECT_FALSE(document.showCodeOnlyFlag());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Page Picture Not Saved"));
    EXPECT_TRUE(alerts.records().first().informative.contains(QStringLiteral("blocked")));
}
