#include "window/WebsiteTestSupport.h"

#include "publish/PagePublishing.h"
#include "publish/upload/DocumentPublish.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"

// Publishing a whole website to pyftpdlib on 127.0.0.1.
namespace {

const QString kBootstrapped = QStringLiteral("<link rel=stylesheet href=\"bootstrap.min.css\">");

class WebsitePublishTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        PagePublishing::install();
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
                        QStringLiteral("http://example.test"));
    }
    void TearDown() override
    {
        SKTDocument::setDocumentPublishingFactory({});
        WebsiteTest::TearDown();
    }

    // Three pages already refreshed; the second holds files beside its page, "submit.png" among them.
    SKTWindowController& threePageSite(const QStringList& extra = {kBootstrapped})
    {
        for (const char* name : {"p1", "p2", "p3"})
            page(QString::fromLatin1(name), QString::fromLatin1(name), extra);
        QFile icon(QDir(site).filePath(QStringLiteral("favicon.ico")));
        EXPECT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.write("icon");
        SKTWindowController& window = openWebsite();
        return window;
    }

    static DocumentPublish& publish(SKTWindowController& window)
    {
        return PagePublishing::of(*window.document())->publish();
    }
    static DocumentUpload& upload(SKTWindowController& window)
    {
        return PagePublishing::of(*window.document())->upload();
    }

    // The published page files in page-list order.
    static QStringList pageFiles(const SKTWindowController& window)
    {
        QStringList files;
        for (const VelkNSButton* tile : window.siteIconArray())
            files << tile->pagePublishFileName();
        return files;
    }

    QStringList sentNames(SKTWindowController& window) const
    {
        QStringList names;
        for (const UploadItem& item : upload(window).uploadItemArray())
            names << (item.remoteFolder.isEmpty() ? QString() : item.remoteFolder + u'/') +
                         item.remoteFileName;
        return names;
    }

    FtpTestServer ftp;
};

TEST_F(WebsitePublishTest, EveryPageGoesWithItsFolderFilesAndTheIconLast)
{
    SKTWindowController& window = threePageSite();
    const QString p2Folder = QDir(window.openWebsiteFolderTempPath()).filePath(QStringLiteral("p2"));
    ASSERT_TRUE(QFileInfo(p2Folder).isDir());
    for (const char* name : {"submit.png", "extra@2x.png"}) {
        QFile file(QDir(p2Folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    alerts.answer(kProceed);
    publish(window).publishWebsiteWithImages();
    ASSERT_TRUE(waitUntil([&window] { return !upload(window).isUploading(); }));

    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("Proceed will upload all files. This will update files with the same names on the "
                       "server.\n\nCurrent FTP Settings:\nServer: 127.0.0.1\nUsername: velk\nRemote Path: "
                       "\nBase URL: http://example.test"));
    const QStringList names = sentNames(window);
    const QStringList pages = pageFiles(window);
    ASSERT_EQ(pages.size(), 3);
    QStringList sentPages;
    for (const QString& name : names) {
        if (name.endsWith(QLatin1String(".html")))
            sentPages << name;
    }
    EXPECT_EQ(sentPages, pages) << names.join(u',').toStdString();
    EXPECT_EQ(names.last(), QStringLiteral("favicon.ico"));
    EXPECT_FALSE(names.contains(QStringLiteral("p2/submit.png")));
    // The page's files follow the page and come before the next page.
    const qsizetype p2 = names.indexOf(QStringLiteral("p2.html"));
    for (qsizetype i = p2 + 1; i < names.size() - 1 && !names[i].endsWith(QLatin1String(".html")); ++i)
        EXPECT_TRUE(names[i].startsWith(QLatin1String("p2/"))) << names[i].toStdString();
    EXPECT_TRUE(names.mid(p2 + 1, 2).contains(QStringLiteral("p2/extra@2x.png")));
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/p2/extra@2x.png"))).isFile());
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/p3.html"))).isFile());
    EXPECT_FALSE(QFileInfo(ftp.local(QStringLiteral("/p2/submit.png"))).exists());
    EXPECT_EQ(QFile(ftp.local(QStringLiteral("/favicon.ico"))).size(), 4);
}

// A form page is published as the PHP page it is, beside the ordinary pages and the base template, whichever
// page is open.
TEST_F(WebsitePublishTest, AFormPageIsPublishedAsItsPhpBesideThePagesAndTheBaseTemplate)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"), {kBootstrapped});
    const QString ordinary = page(QStringLiteral("p1"), QStringLiteral("Home"), {kBootstrapped});
    const QString form = formPage(QStringLiteral("Formbxb"), QStringLiteral("Form x"),
                                  QStringLiteral("owner@example.com"), {kBootstrapped});
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(pageFiles(window).size(), 3);
    const QStringList files{QStringLiteral("basetemplate.html"), QStringLiteral("p1.html"),
                            QStringLiteral("Formbxb.php")};
    const QStringList titles{QStringLiteral("Base"), QStringLiteral("Home"), QStringLiteral("Form x")};

    for (const QString& open : {form, ordinary}) {
        SCOPED_TRACE(open.toStdString());
        ASSERT_TRUE(window.openWebsitePage(open).ok());
        // The server starts empty, so every file found there was sent by this publish.
        ASSERT_TRUE(QDir(ftp.home()).removeRecursively() && QDir().mkpath(ftp.home()));
        alerts.answer(kProceed);
        publish(window).publishWebsiteWithImages();
        ASSERT_TRUE(waitUntil([&window] { return !upload(window).isUploading(); }));

        EXPECT_FALSE(alerts.messages().contains(QStringLiteral("Not Published")))
            << alerts.records().last().informative.toStdString();
        const QStringList names = sentNames(window);
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_TRUE(names.contains(files[i])) << names.join(u',').toStdString();
            EXPECT_TRUE(PageText::read(ftp.local(u'/' + files[i]))
                            .contains(QStringLiteral("<title>%1</title>").arg(titles[i])))
                << files[i].toStdString();
        }
        EXPECT_FALSE(names.contains(QStringLiteral("Formbxb.html")));
    }
}

TEST_F(WebsitePublishTest, QuickRefreshSendsThePagesAndTheIcon)
{
    SKTWindowController& window = threePageSite();
    alerts.answer(kProceed);
    publish(window).publishWebsiteNoImages();
    ASSERT_TRUE(waitUntil([&window] { return !upload(window).isUploading(); }));
    EXPECT_TRUE(alerts.records().first().informative.startsWith(QStringLiteral(
        "Quick Refresh Mode selected, only text and layout changes will be updated.\n\nProceed will "
        "upload all files.")));
    EXPECT_EQ(sentNames(window), pageFiles(window) + QStringList{QStringLiteral("favicon.ico")});
}

TEST_F(WebsitePublishTest, APageNeedingRefreshRecommendsPublishingAll)
{
    SKTWindowController& window = threePageSite({});
    alerts.answer(QStringLiteral("Cancel"));
    publish(window).publishWebsiteNoImages();
    const ScriptedAlerts::Record* recommend = nullptr;
    for (const ScriptedAlerts::Record& record : alerts.records()) {
        if (record.message == QLatin1String("Recommend Publish All"))
            recommend = &record;
    }
    ASSERT_NE(recommend, nullptr) << alerts.messages().join(u',').toStdString();
    EXPECT_EQ(recommend->buttons, (QStringList{QStringLiteral("Publish All"), QStringLiteral("Quick Refresh"),
                                               QStringLiteral("Cancel")}));
    EXPECT_FALSE(upload(window).isUploading());
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
}

TEST_F(WebsitePublishTest, AResponsivePageWhosePublishVersionWasNotWrittenStopsThePublish)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    SKTWindowController& window = threePageSite();
    // A file where the page loop writes its folder of publish versions: no version can be written.
    QFile blocker(
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("responsiveVersion")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    alerts.answer(kProceed);
    publish(window).publishWebsiteWithImages();
    EXPECT_FALSE(upload(window).isUploading());
    ASSERT_GE(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records().last().message, QStringLiteral("Not Published"));
    EXPECT_EQ(alerts.records().last().informative,
              QStringLiteral("The page %1 could not be written for publishing.")
                  .arg(QFileInfo(pageFiles(window).first()).completeBaseName() + QStringLiteral(".html")));
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
}

// The open page, edited here, whose document another copy of the program stored since: publishing the
// website saves the page first and so asks; with no file chosen for Save As, nothing is written or sent.
TEST_F(WebsitePublishTest, APageAnotherCopyStoredIsAskedAboutBeforeTheWebsiteIsSent)
{
    SKTWindowController& window = threePageSite();
    const QString stored = window.document()->fileLocation();
    window.addGraphicViewTextBox(QStringLiteral("Edited here"), {}, -99, QRectF(40, 40, 300, 40));
    QFile document(stored);
    ASSERT_TRUE(document.open(QIODevice::Append));
    document.write("stored by another copy");
    document.close();
    const QByteArray theirs = fileBytes(stored);

    alerts.answer(QStringLiteral("Save As..."));
    panels.cancel();
    publish(window).publishWebsiteWithImages();
    EXPECT_FALSE(upload(window).isUploading());
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("This page was changed by another program")});
    EXPECT_EQ(fileBytes(stored), theirs);
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
}

// Another copy of the program stored two pages of the website since this window read them, the open one among
// them, neither edited here: the publish sends both as stored, and the window shows the open one so.
TEST_F(WebsitePublishTest, PagesAnotherCopyStoredSinceAreSentAsStored)
{
    SKTWindowController& window = threePageSite();
    // The open page as this window writes it, so that only another program's writing can change it.
    ASSERT_TRUE(window.document()->saving().askPageToSaveItself().ok());
    const QString open = QFileInfo(window.document()->fileLocation()).completeBaseName();
    const QString other = open == QLatin1String("p2") ? QStringLiteral("p3") : QStringLiteral("p2");
    const QString elsewhere = pathInHome(QStringLiteral("other copy"));
    for (const QString& name : {open, other}) {
        const QString theirs =
            makePageDocument(elsewhere, name, name + QStringLiteral(" as stored"), {kBootstrapped});
        ASSERT_TRUE(storeAsAnotherProgram(QDir(site).filePath(name + QStringLiteral(".velkpage")),
                                          fileBytes(theirs)));
    }

    alerts.answer(kProceed);
    publish(window).publishWebsiteWithImages();
    ASSERT_TRUE(waitUntil([&window] { return !upload(window).isUploading(); }));

    EXPECT_EQ(alerts.messages().value(0), QStringLiteral("Confirm Upload"));
    EXPECT_FALSE(alerts.messages().contains(QStringLiteral("This page was changed by another program")));
    for (const QString& name : {open, other})
        EXPECT_TRUE(PageText::read(ftp.local(u'/' + name + QStringLiteral(".html")))
                        .contains(QStringLiteral("<title>%1 as stored</title>").arg(name)))
            << name.toStdString();
    EXPECT_EQ(window.document()->settings().pageOfficialName(), open + QStringLiteral(" as stored"));
}

// The objects a responsive site's pages leave out are named with their pages in one alert, before
// anything is sent.
TEST_F(WebsitePublishTest, ObjectsOutsideEverySectionAreNamedWithTheirPage)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    SKTWindowController& window = threePageSite();
    const QString openPage = window.document()->pageName();
    window.addGraphicViewTextBox(QStringLiteral("Loose title"), QString(), -99, QRectF(20, 20, 300, 40));
    alerts.answer(kProceed);
    alerts.answer(QStringLiteral("Cancel"));
    publish(window).publishWebsiteWithImages();
    const QStringList messages = alerts.messages();
    ASSERT_EQ(messages.count(QStringLiteral("Some objects are not inside a section")), 1)
        << messages.join(u',').toStdString();
    const QString named = alerts.records()
                              .at(messages.indexOf(QStringLiteral("Some objects are not inside a section")))
                              .informative;
    EXPECT_TRUE(named.contains(openPage + QStringLiteral(": Text box \"Loose title\" at 20, 20")))
        << named.toStdString();
    EXPECT_FALSE(upload(window).isUploading());
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
}

TEST_F(WebsitePublishTest, TheWebsiteItemsFollowThePageList)
{
    SKTWindowController& window = threePageSite();
    QAction item;
    item.setProperty("action", QStringLiteral("publishWebsiteWithImages"));
    EXPECT_TRUE(publish(window).validateMenuItem(&item));
    EXPECT_TRUE(item.isVisible());
}

} // namespace
