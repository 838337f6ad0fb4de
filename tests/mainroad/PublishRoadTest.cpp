#include "MainRoadSupport.h"

#include "model/SKTImage.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "window/sheets/AddNewPageViewController.h"

#include <QDirIterator>
#include <QLabel>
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
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword, baseURL, remotePath);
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
        addPhotoFromToolbar(window, photo, name);
    }

    // Publishes the window's page with its pictures and waits for the job; answers the alerts it showed.
    QStringList publishThisPage(SKTWindowController& window)
    {
        return publish(window, QStringLiteral("publishSinglePageWithImages"));
    }

    // Chooses the Publish menu's item, proceeds, and waits for the job to end; answers the alerts it showed.
    // The share window a job ends with is closed, and the user comes back to the page's window.
    QStringList publish(SKTWindowController& window, const QString& action)
    {
        alerts.answer(QStringLiteral("Proceed"));
        const qsizetype before = alerts.records().size();
        chooseMenuItem(window, action);
        EXPECT_TRUE(waitUntil(
            [this, before] { return alerts.records().size() > before + 1 || sharingShown(); }, 60000))
            << "the publish ends with the share window or an alert";
        const DocumentUpload& upload = PagePublishing::of(*window.document())->upload();
        EXPECT_TRUE(waitUntil([&upload] { return !upload.isUploading(); }, 60000)) << "the job ends";
        QStringList shown;
        for (qsizetype i = before; i < alerts.records().size(); ++i)
            shown << alerts.records().at(i).message + u'\n' + alerts.records().at(i).informative;
        sharedText.clear();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QStringLiteral("ShareWindowController"))
                continue;
            if (const auto* label = top->findChild<QLabel*>(QStringLiteral("labelTextField"));
                label && top->isVisible())
                sharedText = label->text();
            top->close();
        }
        bringToFront(window);
        return shown;
    }

    // The published page and every picture file it names in the page's folder on the server; each is there
    // and not empty, and no alert of the publish said otherwise. Answers the files named.
    QStringList expectEveryNamedFilePublished(const SKTWindowController& window, const QStringList& shown)
    {
        const QStringList failures = failuresIn(shown);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
        const QString pageName = window.document()->pageName();
        const QByteArray page = fileBytes(ftp.local(u'/' + pageName + QStringLiteral(".html")));
        EXPECT_FALSE(page.isEmpty()) << "the page is on the server";
        const QRegularExpression source(
            QStringLiteral("src=\"(%1/image[^\"]+)\"").arg(QRegularExpression::escape(pageName)));
        QStringList named;
        for (auto match = source.globalMatch(QString::fromUtf8(page)); match.hasNext();)
            named << match.next().captured(1);
        for (const QString& file : named)
            EXPECT_GT(QFileInfo(ftp.local(u'/' + file)).size(), 0)
                << file.toStdString() << " is named by the page";
        return named;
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
    // What the share window of the last publish said, before it was closed.
    QString sharedText;
};

TEST_F(PublishRoadTest, APageWithALargePhotoIsPublishedWithEveryFileItNames)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    storeAccount(QString(), QStringLiteral("http://example.test"));
    const QString site = pathInHome(QStringLiteral("Sites/Photo Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    addPhoto(*window, QSize(300, 200), QStringLiteral("small.jpg"));
    addPhoto(*window, QSize(1500, 1500), QStringLiteral("large.jpg"));

    EXPECT_GE(expectEveryNamedFilePublished(*window, publishThisPage(*window)).size(), 2);
}

// The whole website published first: the open page is saved and published again afterwards, and a photo
// added to it then gets every file the page names, in its working copy and on the server.
TEST_F(PublishRoadTest, APhotoAddedAfterTheWebsiteWasPublishedIsWrittenAndPublishedWithThePage)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    storeAccount(QString(), QStringLiteral("http://example.test"));
    SKTWindowController* window = startNewWebsiteFromBlank(pathInHome(QStringLiteral("Sites/Photo Site")));
    ASSERT_NE(window, nullptr);
    addPhoto(*window, QSize(300, 200), QStringLiteral("small.jpg"));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QStringList failures = failuresIn(publish(*window, QStringLiteral("publishWebsiteWithImages")));
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();

    addPhoto(*window, QSize(1500, 1500), QStringLiteral("large.JPG"));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString folder =
        QDir(window->document()->tempSavePathLocal()).filePath(window->document()->pageName());
    EXPECT_GT(QFileInfo(QDir(folder).filePath(QStringLiteral("image1@2x.JPG"))).size(), 0)
        << "the save wrote the photo's copy; the folder holds "
        << QDir(folder).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_GE(expectEveryNamedFilePublished(*window, publishThisPage(*window)).size(), 2);
}

// The whole website published while its second page of four is edited: the window shows that page again
// afterwards, and the share window offers its address, not the last page's.
TEST_F(PublishRoadTest, PublishingTheWebsiteLeavesTheUserOnThePageBeingEdited)
{
    launchAs(QStringLiteral("Brevold Responsive Website Designer"));
    storeAccount(QString(), QStringLiteral("http://example.test"));
    // A website of four pages: the blank page it starts with and three added with the Add New Page sheet.
    SKTWindowController* window = startNewWebsiteFromBlank(pathInHome(QStringLiteral("Sites/Four Pages")));
    ASSERT_NE(window, nullptr);
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    while (window->siteIconArray().size() < 4) {
        const qsizetype tiles = window->siteIconArray().size();
        window->showAddNewPageWindow();
        ASSERT_NE(window->addNewPageViewController(), nullptr);
        QTest::mouseClick(window->addNewPageViewController()->addNewPageButton(), Qt::LeftButton);
        ASSERT_EQ(window->siteIconArray().size(), tiles + 1) << alerts.messages().join(u'|').toStdString();
    }
    window->launchSelected(window->siteIconArray().at(1));
    const QString edited = window->siteIconArray().at(1)->documentName();
    ASSERT_EQ(QFileInfo(window->document()->fileLocation()).fileName().toStdString(), edited.toStdString());
    ASSERT_NE(window->siteIconArray().last()->documentName(), edited);
    const QString pageName = window->document()->pageName();

    const QStringList failures = failuresIn(publish(*window, QStringLiteral("publishWebsiteWithImages")));
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(window->document()->fileLocation()).fileName().toStdString(), edited.toStdString());
    EXPECT_EQ(window->document()->pageName().toStdString(), pageName.toStdString());
    const VelkNSButton* marked = nullptr;
    for (const VelkNSButton* tile : window->siteIconArray()) {
        if (tile->borderFlag())
            marked = tile;
    }
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->documentName().toStdString(), edited.toStdString());
    EXPECT_EQ(
        sharedText.toStdString(),
        QStringLiteral("Successfully published!\n\nhttp://example.test/%1.html").arg(pageName).toStdString());
    // Every page went to the server.
    for (const VelkNSButton* tile : window->siteIconArray())
        EXPECT_TRUE(QFileInfo(ftp.local(u'/' + tile->pagePublishFileName())).isFile())
            << tile->pagePublishFileName().toStdString();
}

} // namespace
