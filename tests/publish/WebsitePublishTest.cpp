#include "window/WebsiteTestSupport.h"

#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentPublish.h"
#include "publish/upload/DocumentUpload.h"
#include "support/CloseUnderWork.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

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
    ASSERT_FALSE(window.pageList()
                     .unpackPage(*window.grabVelkButtonWithPageName(QStringLiteral("p2.velkpage")))
                     .isEmpty());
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
// website asks about it first; with no file chosen for Save As, nothing is written or sent, and the publish
// says so.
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
    // Asked before the confirmation, which is of the pages as they go out.
    ASSERT_EQ(alerts.messages(), QStringList({QStringLiteral("This page was changed by another program"),
                                              QStringLiteral("Not Published")}));
    EXPECT_TRUE(alerts.records().last().informative.endsWith(QStringLiteral("Nothing was sent.")));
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

// Other programs added a page to the website and removed one just before Publish All Pages, before the window
// looked at its folder again: exactly the pages on disk reach the server, each as stored.
TEST_F(WebsitePublishTest, ThePagesOnDiskAreSentWhateverTheListShowedBefore)
{
    SKTWindowController& window = threePageSite();
    const QString open = QFileInfo(window.document()->fileLocation()).completeBaseName();
    const QString gone = open == QLatin1String("p3") ? QStringLiteral("p2") : QStringLiteral("p3");
    page(QStringLiteral("p4"), QStringLiteral("Added by the file manager"), {kBootstrapped});
    ASSERT_TRUE(QFile::remove(QDir(site).filePath(gone + QStringLiteral(".velkpage"))));

    alerts.answer(kProceed);
    publish(window).publishWebsiteWithImages();
    ASSERT_TRUE(waitUntil([&window] { return !upload(window).isUploading(); }));

    QStringList onServer = QDir(ftp.home()).entryList({QStringLiteral("*.html")}, QDir::Files);
    QStringList onDisk;
    for (const QString& name : ProjectFolder::listPageDocuments(site))
        onDisk << QFileInfo(name).completeBaseName() + QStringLiteral(".html");
    onServer.sort();
    onDisk.sort();
    EXPECT_EQ(onServer, onDisk);
    EXPECT_FALSE(onServer.contains(gone + QStringLiteral(".html")));
    EXPECT_TRUE(PageText::read(ftp.local(QStringLiteral("/p4.html")))
                    .contains(QStringLiteral("<title>Added by the file manager</title>")));
    EXPECT_EQ(tileNames(window).size(), 3);
    EXPECT_EQ(alerts.messages().value(0), QStringLiteral("Confirm Upload"));
}

// A website of many pages, each with pictures in its folder, published to a server that takes 20 kilobytes a
// second: the progress window counts the pages prepared, then the files sent, and offers Cancel.
class LongWebsitePublishTest : public WebsitePublishTest {
protected:
    static constexpr int kPages = 8;
    static constexpr int kPhotoBytes = 50000;

    void SetUp() override
    {
        WebsitePublishTest::SetUp();
        ASSERT_TRUE(slow.listening()) << slow.output().toStdString();
        storeFtpAccount(slow.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
                        QStringLiteral("http://example.test"));
        for (int i = 1; i <= kPages; ++i)
            page(QStringLiteral("page%1").arg(i), QStringLiteral("Page %1").arg(i), {kBootstrapped});
    }

    // A photo in each page's folder, sent last of the page's files: the server takes its time over them.
    static void addPhotos(const SKTWindowController& window)
    {
        for (const VelkNSButton* tile : window.siteIconArray()) {
            ASSERT_FALSE(window.pageList().unpackPage(*tile).isEmpty());
            QFile photo(QDir(window.openWebsiteFolderTempPath())
                            .filePath(QFileInfo(tile->pageLocalFileName()).completeBaseName() +
                                      QStringLiteral("/photo.png")));
            ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
            photo.write(QByteArray(kPhotoBytes, 'p'));
        }
    }

    static ProgressIndicatorWindowController& progress(SKTWindowController& window)
    {
        return *upload(window).progressIndicatorWindowController();
    }

    FtpTestServer slow{{.readLimit = 20000}};
};

// Escape while the pages are prepared: nothing is sent, and the user is told how far it came.
TEST_F(LongWebsitePublishTest, EscapeWhileThePagesArePreparedSendsNothing)
{
    SKTWindowController& window = openWebsite();
    QStringList counts;
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, &window, [&] {
        ProgressIndicatorWindowController* shown = upload(window).progressIndicatorWindowController();
        if (!shown || !shown->isVisible())
            return;
        const QString status = shown->progressStatusTextfield()->text();
        if (counts.isEmpty() || counts.last() != status)
            counts << status;
        if (status == QStringLiteral("Preparing pages: 3 of %1").arg(kPages)) {
            EXPECT_TRUE(shown->cancelButton()->isVisible());
            QTest::keyClick(shown, Qt::Key_Escape);
        }
    });
    watching.start(0);
    alerts.answer(kProceed);
    publish(window).publishWebsiteWithImages();
    watching.stop();

    EXPECT_EQ(counts.mid(0, 4), (QStringList{QStringLiteral("Preparing pages: 0 of %1").arg(kPages),
                                             QStringLiteral("Preparing pages: 1 of %1").arg(kPages),
                                             QStringLiteral("Preparing pages: 2 of %1").arg(kPages),
                                             QStringLiteral("Preparing pages: 3 of %1").arg(kPages)}))
        << counts.join(u',').toStdString();
    EXPECT_FALSE(upload(window).isUploading());
    EXPECT_FALSE(progress(window).isVisible());
    EXPECT_EQ(alerts.messages(),
              (QStringList{QStringLiteral("Confirm Upload"), QStringLiteral("Not Published")}));
    EXPECT_EQ(
        alerts.records().last().informative,
        QStringLiteral("The publish was cancelled while the pages were prepared (3 of %1 ready). Nothing "
                       "was sent.")
            .arg(kPages));
    EXPECT_TRUE(QDir(slow.home()).isEmpty());
}

// The window closed while the pages are prepared, by its close box or by the program's quit: the close is
// refused while the preparation goes on, which it stops as Cancel does; nothing is sent, the user is told how
// far it came, and then the close, or the quit, is asked again.
TEST_F(LongWebsitePublishTest, ClosingOrQuittingWhileThePagesArePreparedStopsAndThenCloses)
{
    CloseUnderWork ways;
    for (const bool quitting : CloseUnderWork::kQuitting) {
        SCOPED_TRACE(CloseUnderWork::name(quitting));
        alerts.clear();
        SKTWindowController& window = openWebsite();
        const QPointer<QWidget> shownWindow = &window;
        QTimer watching;
        QObject::connect(&watching, &QTimer::timeout, &window, [&] {
            ProgressIndicatorWindowController* shown = upload(window).progressIndicatorWindowController();
            if (!shown || !shown->isVisible() ||
                shown->progressStatusTextfield()->text() !=
                    QStringLiteral("Preparing pages: 2 of %1").arg(kPages))
                return;
            watching.stop();
            CloseUnderWork::close(window, quitting);
        });
        watching.start(0);
        alerts.answer(kProceed);
        publish(window).publishWebsiteWithImages();
        watching.stop();
        EXPECT_EQ(alerts.messages(),
                  (QStringList{QStringLiteral("Confirm Upload"), QStringLiteral("Not Published")}));
        EXPECT_TRUE(alerts.records().last().informative.startsWith(
            QStringLiteral("The publish was cancelled while the pages were prepared")))
            << alerts.records().last().informative.toStdString();
        // A quit is said: the account is the last thing read before the program goes.
        EXPECT_EQ(alerts.records().last().informative.endsWith(QStringLiteral(" is quitting now.")), quitting);
        EXPECT_TRUE(QDir(slow.home()).isEmpty());
        ways.expectAskedAgain(shownWindow, quitting);
    }
}

// Cancel while the files go, by the mouse or by Escape: the transfer stops, and the alert names the pages
// the server holds with all their files, the one whose file was in hand and those it never got, as they are.
TEST_F(LongWebsitePublishTest, CancelWhileTheFilesGoTellsWhichPagesReachedTheServer)
{
    SKTWindowController& window = openWebsite();
    addPhotos(window);
    ASSERT_FALSE(HasFatalFailure());
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "mouse");
        QDir(slow.home()).removeRecursively();
        QDir().mkpath(slow.home());
        alerts.clear();
        alerts.answer(kProceed);
        publish(window).publishWebsiteWithImages();
        ASSERT_TRUE(upload(window).isUploading());
        ProgressIndicatorWindowController& shown = progress(window);
        const int total = int(upload(window).uploadItemArray().size());
        ASSERT_TRUE(waitUntil([&] { return window.document()->uploadCounter() >= 3; }, 60000));
        EXPECT_TRUE(shown.progressStatusTextfield()->text().startsWith(QStringLiteral("Please wait: ")));
        EXPECT_TRUE(
            shown.progressStatusTextfield()->text().endsWith(QStringLiteral("/%1 completed").arg(total)));
        ASSERT_TRUE(shown.cancelButton()->isVisible());
        if (byKey)
            QTest::keyClick(&shown, Qt::Key_Escape);
        else
            QTest::mouseClick(shown.cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !upload(window).isUploading(); }, 60000));

        ASSERT_EQ(alerts.messages().value(1), QStringLiteral("Upload Cancelled"))
            << alerts.messages().join(u',').toStdString();
        EXPECT_FALSE(shown.isVisible());
        const QString told = alerts.records().at(1).informative;
        const int sent = window.document()->uploadCounter() - 1;
        EXPECT_TRUE(told.startsWith(
            QStringLiteral("The upload was stopped after %1 of %2 files.").arg(sent).arg(total)))
            << told.toStdString();
        const auto listed = [&told](const QString& lead) {
            return told.section(lead, 1).section(u'\n', 0, 0).split(QStringLiteral(", "));
        };
        const QStringList whole = listed(QStringLiteral("On the server with all their files: "));
        const QStringList inDoubt = listed(QStringLiteral("Not known to be whole on the server: "));
        const QStringList notSent = listed(QStringLiteral("Not sent: "));
        EXPECT_FALSE(whole.contains(QStringLiteral("none")));
        EXPECT_FALSE(notSent.contains(QStringLiteral("none")));
        // Every page is told of once, and none is told to be whole or unsent unlike the server has it.
        for (const VelkNSButton* tile : window.siteIconArray()) {
            const QString name = tile->pagePublishFileName();
            const bool pageThere = QFileInfo(slow.local(u'/' + name)).isFile();
            const bool pictureThere =
                QFileInfo(slow.local(QStringLiteral("/%1/photo.png").arg(QFileInfo(name).completeBaseName())))
                    .isFile();
            EXPECT_EQ(int(whole.contains(name)) + int(inDoubt.contains(name)) + int(notSent.contains(name)),
                      1)
                << name.toStdString() << " " << told.toStdString();
            if (whole.contains(name)) {
                EXPECT_TRUE(pageThere && pictureThere) << name.toStdString();
            }
            if (notSent.contains(name)) {
                EXPECT_FALSE(pageThere || pictureThere) << name.toStdString();
            }
        }
    }
}

// The window closed while the files go, by its close box or by the program's quit: the transfer stops as by
// Cancel, the user is told what reached the server, and then the close, or the quit, is asked again.
TEST_F(LongWebsitePublishTest, ClosingOrQuittingWhileTheFilesGoTellsWhatReachedTheServerAndThenCloses)
{
    CloseUnderWork ways;
    for (const bool quitting : CloseUnderWork::kQuitting) {
        SCOPED_TRACE(CloseUnderWork::name(quitting));
        QDir(slow.home()).removeRecursively();
        QDir().mkpath(slow.home());
        alerts.clear();
        SKTWindowController& window = openWebsite();
        const QPointer<QWidget> shownWindow = &window;
        addPhotos(window);
        ASSERT_FALSE(HasFatalFailure());
        alerts.answer(kProceed);
        publish(window).publishWebsiteWithImages();
        ASSERT_TRUE(upload(window).isUploading());
        ASSERT_TRUE(waitUntil([&] { return window.document()->uploadCounter() >= 3; }, 60000));
        CloseUnderWork::close(window, quitting);
        // The window goes once the user has been told, and its page with it.
        ASSERT_TRUE(waitUntil([&] { return alerts.messages().size() == 2; }, 60000));
        EXPECT_EQ(alerts.messages(),
                  (QStringList{QStringLiteral("Confirm Upload"), QStringLiteral("Upload Cancelled")}));
        EXPECT_TRUE(alerts.records().last().informative.startsWith(QStringLiteral("The upload was stopped after")))
            << alerts.records().last().informative.toStdString();
        EXPECT_EQ(alerts.records().last().informative.endsWith(QStringLiteral(" is quitting now.")), quitting);
        ways.expectAskedAgain(shownWindow, quitting);
    }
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
