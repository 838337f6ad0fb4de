#include "MainRoadSupport.h"

#include "model/SKTImage.h"
#include "platform/UserDefaults.h"
#include "publish/ftp/FTPAccount.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QUrl>

// A website page with a photo, saved and published by the Publish menu to an FTP server on the loopback,
// as a new user of the website designer does it.

namespace {

class PublishRoadTest : public MainRoadTest {
protected:
    // The publishing account of the local server, with the folder and the address as the user typed them.
    void storeAccount(const QString& remotePath, const QString& baseURL)
    {
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("127.0.0.1"), FTPAccount::kServer);
        defaults.setObject(FtpTestServer::kUser, FTPAccount::kUsername);
        defaults.setObject(FtpTestServer::kPassword, FTPAccount::kPassword);
        defaults.setObject(QString::number(ftp.port()), FTPAccount::kPortNumber);
        defaults.setObject(QStringLiteral("FTP"), FTPAccount::kConnectionType);
        defaults.setObject(remotePath, FTPAccount::kRemotePath);
        defaults.setObject(baseURL, FTPAccount::kBaseURL);
    }

    // Adds the photo of the size from a JPEG file through the toolbar.
    void addPhoto(SKTWindowController& window, const QSize& size, const QString& name)
    {
        QImage photo(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                photo.setPixel(
                    x, y,
                    qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * 7919 + y * 104729) % 251));
        }
        const QString path = pathInHome(QStringLiteral("Pictures/") + name);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(photo.save(path, "JPG"));
        panels.choose({path});
        clickToolbarItem(window, QStringLiteral("addNewImageToolbarItem"));
    }

    // Publishes the window's page with its pictures and waits for the job; answers the alerts it showed.
    QStringList publishThisPage(SKTWindowController& window)
    {
        alerts.answer(QStringLiteral("Proceed"));
        const qsizetype before = alerts.records().size();
        chooseMenuItem(window, QStringLiteral("publishSinglePageWithImages"));
        EXPECT_TRUE(waitUntil(
            [this, before] { return alerts.records().size() > before + 1 || sharingShown(); }, 60000))
            << "the publish ends with the share window or an alert";
        QStringList shown;
        for (qsizetype i = before; i < alerts.records().size(); ++i)
            shown << alerts.records().at(i).message + u'\n' + alerts.records().at(i).informative;
        return shown;
    }

    static bool sharingShown()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("ShareWindowController") && top->isVisible())
                return true;
        }
        return false;
    }

    FtpTestServer ftp;
};

TEST_F(PublishRoadTest, APageWithALargePhotoIsPublishedWithEveryFileItNames)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    storeAccount(QString(), QStringLiteral("http://example.test"));
    const QString site = pathInHome(QStringLiteral("Sites/Photo Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    chooseMenuItem(*window, QStringLiteral("saveDocument"));
    addPhoto(*window, QSize(300, 200), QStringLiteral("small.jpg"));
    addPhoto(*window, QSize(1500, 1500), QStringLiteral("large.jpg"));

    const QStringList shown = publishThisPage(*window);
    for (const QString& alert : shown)
        EXPECT_FALSE(alert.startsWith(QStringLiteral("Uhoh!"))) << alert.toStdString();
    const QString pageName = window->document()->pageName();
    const QByteArray page = fileBytes(ftp.local(u'/' + pageName + QStringLiteral(".html")));
    ASSERT_FALSE(page.isEmpty());
    static const QRegularExpression source(QStringLiteral("src=\"(%1/image[^\"]+)\"").arg(pageName));
    QStringList named;
    for (auto match = source.globalMatch(QString::fromUtf8(page)); match.hasNext();)
        named << match.next().captured(1);
    EXPECT_GE(named.size(), 2);
    for (const QString& file : named)
        EXPECT_GT(QFileInfo(ftp.local(u'/' + file)).size(), 0)
            << file.toStdString() << " is named by the page";
}

} // namespace
