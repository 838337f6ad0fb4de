#include "MainRoadSupport.h"

#include "document/format/PageText.h"
#include "platform/transfer/UploadFTPS.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/HeadlessChromium.h"
#include "support/StoredFtpAccount.h"
#include "window/pages/ListingIconView.h"
#include "window/sheets/AddNewPageViewController.h"
#include "window/views/FlippedNSView.h"

#include <QContextMenuEvent>
#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

// A page of a website copied, in the file manager or with the page list's Duplicate, is a page of its own:
// exported and published with its own pictures, which stay when the page it was copied from goes, and left
// as it was stored by a publish. And an export holds the same files however often the pages were saved.

namespace {

const QString kWebsiteDesigner = QStringLiteral("HTML Velk Pro");
const QString kResponsiveDesigner = QStringLiteral("Brevold Responsive Website Designer");

// How the copy is made.
enum class CopyWay { FileManager, Duplicate };

class PageCopiesRoadTest : public MainRoadTest {
protected:
    void storeAccount()
    {
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
                        QStringLiteral("http://example.test"));
    }

    // Adds a photo of two colours through the toolbar: its left half red, its right half blue.
    void addPhoto(SKTWindowController& window, const QString& name)
    {
        QImage photo(QSize(240, 160), QImage::Format_RGB32);
        photo.fill(Qt::red);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = photo.width() / 2; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(0, 0, 255));
        }
        addPhotoFromToolbar(window, photo, name);
    }

    // A website of two pages with a photo each, saved: answers the first page's document name.
    QString twoPageSite(SKTWindowController& window)
    {
        addPhoto(window, QStringLiteral("shop.jpg"));
        chooseFileMenuItemInFront(window, QStringLiteral("saveDocument"));
        const QString first = QFileInfo(window.document()->fileLocation()).fileName();
        window.showAddNewPageWindow();
        EXPECT_NE(window.addNewPageViewController(), nullptr);
        if (!window.addNewPageViewController())
            return first;
        QTest::mouseClick(window.addNewPageViewController()->addNewPageButton(), Qt::LeftButton);
        EXPECT_EQ(window.siteIconArray().size(), 2) << alerts.messages().join(u'|').toStdString();
        addPhoto(window, QStringLiteral("team.jpg"));
        chooseFileMenuItemInFront(window, QStringLiteral("saveDocument"));
        clickTile(window, first);
        return first;
    }

    static VelkNSButton* tileOf(const SKTWindowController& window, const QString& documentName)
    {
        for (VelkNSButton* tile : window.siteIconArray()) {
            if (tile->documentName() == documentName)
                return tile;
        }
        return nullptr;
    }

    static void clickTile(SKTWindowController& window, const QString& documentName)
    {
        VelkNSButton* tile = tileOf(window, documentName);
        ASSERT_NE(tile, nullptr) << "the page list shows " << documentName.toStdString();
        click(tile);
        EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName().toStdString(),
                  documentName.toStdString());
    }

    // Right-clicks the page's tile and chooses the item of the page list's menu that does `action`, the alert
    // it shows answered with `answer`.
    void chooseForTile(SKTWindowController& window, const QString& documentName, const QString& action,
                       const QString& answer)
    {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("pageListingMenu"));
        ASSERT_NE(menu, nullptr);
        const ListingIconView* cell = nullptr;
        for (const ListingIconView* shown : window.pageListingIconViews()) {
            if (shown->velkButton() && shown->velkButton()->documentName() == documentName)
                cell = shown;
        }
        ASSERT_NE(cell, nullptr) << documentName.toStdString();
        const QPoint at = cell->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.pageListingClipView()->mapToGlobal(at));
        QApplication::sendEvent(window.pageListingClipView(), &event);
        menu->hide();
        auto* item = menu->findChild<QAction*>(action);
        ASSERT_NE(item, nullptr) << action.toStdString();
        ASSERT_TRUE(item->isEnabled()) << action.toStdString();
        alerts.answer(answer);
        item->trigger();
    }

    // Publish > Publish All Pages, answered with `answer`; a job that starts is waited for, and the share
    // window it ends with closed. Answers the alerts the publish showed.
    QStringList publishAllPages(SKTWindowController& window, const QString& answer)
    {
        alerts.answer(answer);
        const qsizetype before = alerts.records().size();
        chooseMenuItem(window, QStringLiteral("publishWebsiteWithImages"));
        const DocumentUpload& upload = PagePublishing::of(*window.document())->upload();
        EXPECT_TRUE(waitUntil([&upload] { return !upload.isUploading(); }, 120000)) << "the job ends";
        return endOfPublish(window, before);
    }

    // What a publish said from the alert numbered before on, once its share window is closed and the page's
    // window is in front again.
    QStringList endOfPublish(SKTWindowController& window, qsizetype before)
    {
        QStringList shown;
        for (qsizetype i = before; i < alerts.records().size(); ++i)
            shown << alerts.records().at(i).message + u'\n' + alerts.records().at(i).informative;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("ShareWindowController"))
                top->close();
        }
        bringToFront(window);
        return shown;
    }

    // File > Export > Export Source Files > Export All Pages into the folder; answers the export's folder.
    QString exportAllPages(SKTWindowController& window, const QString& into)
    {
        QDir().mkpath(into);
        const QString exported =
            QDir(into).filePath(QFileInfo(window.openWebsiteFolderPath()).fileName().remove(u' ') +
                                QStringLiteral("_SourceFiles"));
        if (QFileInfo::exists(exported))
            alerts.answer(QStringLiteral("Replace"));
        panels.choose({into});
        const qsizetype before = alerts.records().size();
        chooseFileMenuItemInFront(window, QStringLiteral("exportAllFileTo"));
        EXPECT_TRUE(waitUntil([&window] { return !window.isExporting(); }, 120000));
        EXPECT_TRUE(waitUntil([this, before] {
            return alerts.messages().mid(before).contains(QStringLiteral("Export Complete"));
        })) << alerts.messages().join(u'|').toStdString();
        bringToFront(window);
        return exported;
    }

    // The pictures the page file names by a relative path, as "folder/file" with the URL's escapes undone.
    static QStringList namedPictures(const QString& pageFile)
    {
        static const QRegularExpression reference(
            QStringLiteral("(?:src|href)=[\"']?([^\"'\\s>]+\\.(?:JPG|jpg|jpeg|PNG|png|gif))"));
        QStringList named;
        for (auto match = reference.globalMatch(PageText::read(pageFile)); match.hasNext();) {
            const QString path = QUrl::fromPercentEncoding(match.next().captured(1).toUtf8());
            if (!path.contains(QStringLiteral("://")))
                named << path;
        }
        return named;
    }

    // The page, where `root` holds it as `publishedFile`, names pictures of its own folder only, and every
    // one of them lies there.
    static void expectOwnPictures(const QString& root, const QString& publishedFile)
    {
        SCOPED_TRACE(publishedFile.toStdString());
        const QString pageFile = QDir(root).filePath(publishedFile);
        ASSERT_TRUE(QFileInfo(pageFile).isFile()) << pageFile.toStdString();
        const QStringList named = namedPictures(pageFile);
        EXPECT_FALSE(named.isEmpty()) << "the page shows its photo";
        const QString own = QFileInfo(publishedFile).completeBaseName();
        for (const QString& picture : named) {
            EXPECT_EQ(picture.section(u'/', 0, 0).toStdString(), own.toStdString())
                << picture.toStdString() << " is named by " << publishedFile.toStdString();
            EXPECT_GT(QFileInfo(QDir(root).filePath(picture)).size(), 0) << picture.toStdString();
        }
    }

    // Every page of the website, where `root` holds it.
    static void expectEveryPageWithOwnPictures(const SKTWindowController& window, const QString& root)
    {
        for (const VelkNSButton* tile : window.siteIconArray())
            expectOwnPictures(root, tile->pagePublishFileName());
    }

    void emptyServer() { ASSERT_TRUE(QDir(ftp.home()).removeRecursively() && QDir().mkpath(ftp.home())); }

    // The files below the folder, by their paths in it.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList files;
        for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entries.hasNext();)
            files << QDir(folder).relativeFilePath(entries.next());
        files.sort();
        return files;
    }

    FtpTestServer ftp;
};

class CopiedPageTest : public PageCopiesRoadTest, public ::testing::WithParamInterface<CopyWay> {};

} // namespace

TEST_P(CopiedPageTest, ACopyIsExportedAndPublishedWithItsOwnPicturesAndLeftAsStored)
{
    const CopyWay way = GetParam();
    launchAs(kWebsiteDesigner);
    storeAccount();
    const QString site = pathInHome(QStringLiteral("Sites/Shop Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    const QString original = twoPageSite(*window);
    ASSERT_FALSE(HasFatalFailure());

    // The copy, as the user makes it.
    QString copy;
    if (way == CopyWay::FileManager) {
        copy = QStringLiteral("P050.") + QFileInfo(original).suffix();
        ASSERT_TRUE(QFile::copy(QDir(site).filePath(original), QDir(site).filePath(copy)));
        window->refreshWebsite();
    } else {
        const QStringList before = window->pageNameArray();
        chooseForTile(*window, original, QStringLiteral("duplicatePage"), QStringLiteral("Copy"));
        for (const QString& name : window->pageNameArray()) {
            if (!before.contains(name))
                copy = name;
        }
    }
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_NE(tileOf(*window, copy), nullptr) << "the page list shows the copy";
    const QString copyPath = QDir(site).filePath(copy);
    if (!DataCentre::profile().responsiveDesign) {
        EXPECT_TRUE(fileBytes(copyPath) == fileBytes(QDir(site).filePath(original)))
            << "the copy is the original's document, byte for byte";
    }

    // Every page exported and published with its own pictures, the page copied from open.
    clickTile(*window, original);
    const QString exports = pathInHome(QStringLiteral("Exports"));
    expectEveryPageWithOwnPictures(*window, exportAllPages(*window, exports));
    QStringList failures = failuresIn(publishAllPages(*window, QStringLiteral("Proceed")));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
    expectEveryPageWithOwnPictures(*window, ftp.home());

    // The copy opens from its tile with its photo; nothing else is done to it.
    clickTile(*window, copy);
    EXPECT_FALSE(window->document()->images().isEmpty()) << "the copy shows its photo";
    const QByteArray copyStored = fileBytes(copyPath);
    const QDateTime copyWritten = QFileInfo(copyPath).lastModified();
    const auto expectCopyAsStored = [&](const char* after) {
        EXPECT_TRUE(fileBytes(copyPath) == copyStored) << "the copy was written by " << after;
        EXPECT_EQ(QFileInfo(copyPath).lastModified(), copyWritten) << after;
    };
    // A publish the user cancels at its question, one that goes ahead, and an export.
    emptyServer();
    publishAllPages(*window, QStringLiteral("Cancel"));
    expectCopyAsStored("a cancelled publish");
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
    failures = failuresIn(publishAllPages(*window, QStringLiteral("Proceed")));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
    expectCopyAsStored("a publish");
    expectEveryPageWithOwnPictures(*window, ftp.home());
    expectEveryPageWithOwnPictures(*window, exportAllPages(*window, exports));
    expectCopyAsStored("an export");

    // The page copied from goes: the copy keeps its pictures, exported and published.
    chooseForTile(*window, original, QStringLiteral("deletePage"), QStringLiteral("Delete"));
    ASSERT_EQ(tileOf(*window, original), nullptr);
    ASSERT_NE(tileOf(*window, copy), nullptr);
    const QString exported = exportAllPages(*window, exports);
    expectEveryPageWithOwnPictures(*window, exported);
    emptyServer();
    failures = failuresIn(publishAllPages(*window, QStringLiteral("Proceed")));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
    expectEveryPageWithOwnPictures(*window, ftp.home());

    // As a browser shows the exported copy: its photo, both colours of it.
    const QString copyFile = tileOf(*window, copy)->pagePublishFileName();
    const HeadlessChromium::Evaluation shown = HeadlessChromium::evaluateAfterLoad(
        QUrl::fromLocalFile(QDir(exported).filePath(copyFile)), QSize(1000, 700),
        QStringLiteral(
            "Promise.all([...document.images].map(i => i.decode().then(() => i.naturalWidth, () => 0)))"
            ".then(w => w.length + ':' + w.every(n => n > 0))"),
        60, true);
    ASSERT_TRUE(shown.ok) << shown.problem.toStdString();
    EXPECT_TRUE(shown.value.endsWith(QStringLiteral(":true")) && !shown.value.startsWith(u'0'))
        << "every picture of the exported copy loads: " << shown.value.toStdString();
    bool red = false;
    bool blue = false;
    for (int y = 0; y < shown.screenshot.height(); y += 2) {
        for (int x = 0; x < shown.screenshot.width(); x += 2) {
            const QColor pixel = shown.screenshot.pixelColor(x, y);
            red = red || (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60);
            blue = blue || (pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60);
        }
    }
    EXPECT_TRUE(red && blue) << "the browser shows the copy's photo";
    if (const QByteArray shot = qgetenv("VELK_COPY_SCREENSHOT"); !shot.isEmpty())
        shown.screenshot.save(QString::fromLocal8Bit(shot));
}

INSTANTIATE_TEST_SUITE_P(Ways, CopiedPageTest, ::testing::Values(CopyWay::FileManager, CopyWay::Duplicate),
                         [](const ::testing::TestParamInfo<CopyWay>& info) {
                             return info.param == CopyWay::FileManager ? "FileManagerCopy" : "Duplicate";
                         });

// The responsive designer's page copied in the file manager and named anew opens from its tile, and is
// exported under its new name with the folder of its own.
TEST_F(PageCopiesRoadTest, AResponsivePageCopiedInTheFileManagerOpensFromItsTile)
{
    launchAs(kResponsiveDesigner);
    const QString site = pathInHome(QStringLiteral("Sites/Responsive Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString original = QFileInfo(window->document()->fileLocation()).fileName();
    const QString copy = QStringLiteral("P050.") + QFileInfo(original).suffix();
    ASSERT_TRUE(QFile::copy(QDir(site).filePath(original), QDir(site).filePath(copy)));
    const QByteArray stored = fileBytes(QDir(site).filePath(copy));
    window->refreshWebsite();
    ASSERT_NE(tileOf(*window, copy), nullptr);
    EXPECT_EQ(tileOf(*window, copy)->pageLocalFileName(), QStringLiteral("P050.html"));

    clickTile(*window, copy);
    EXPECT_EQ(window->document()->pageName(), QStringLiteral("P050"));
    EXPECT_EQ(window->document()->pageFileExtension(), QStringLiteral("html"));
    clickTile(*window, original);
    EXPECT_TRUE(fileBytes(QDir(site).filePath(copy)) == stored) << "the unedited copy was written";
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();

    const QString exported = exportAllPages(*window, pathInHome(QStringLiteral("Exports")));
    EXPECT_TRUE(QFileInfo(QDir(exported).filePath(QStringLiteral("P050.html"))).isFile())
        << filesBelow(exported).join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo(QDir(exported).filePath(QStringLiteral("P050"))).isDir());
}

namespace {

// How the copy is opened: from its tile in the website's window, or with File > Open while no window shows
// the website.
enum class OpenWay { Tile, FileOpen, Launch };

struct CopyOpening {
    const char* product;
    OpenWay way;
};

class CopiedPageNameTest : public PageCopiesRoadTest, public ::testing::WithParamInterface<CopyOpening> {
protected:
    // Publish > Publish This Page, proceeded; the job waited for and its share window closed. Answers the
    // alerts the publish showed.
    QStringList publishThisPage(SKTWindowController& window)
    {
        alerts.answer(QStringLiteral("Proceed"));
        const qsizetype before = alerts.records().size();
        chooseMenuItem(window, QStringLiteral("publishSinglePageWithImages"));
        const DocumentUpload& upload = PagePublishing::of(*window.document())->upload();
        EXPECT_TRUE(waitUntil(
            [this, &upload, before] {
                return !upload.isUploading() && (alerts.records().size() > before + 1 || shareWindowShown());
            },
            120000))
            << "the job ends";
        return endOfPublish(window, before);
    }

    // File > Export > Export Source Files > Export This Page into the folder.
    void exportThisPage(SKTWindowController& window, const QString& into)
    {
        QDir().mkpath(into);
        panels.choose({into});
        alerts.answer(QStringLiteral("OK"));
        const qsizetype before = alerts.records().size();
        chooseFileMenuItemInFront(window, QStringLiteral("exportFileTo"));
        EXPECT_TRUE(alerts.messages().mid(before).contains(QStringLiteral("Export Complete")))
            << alerts.messages().mid(before).join(u'|').toStdString();
        bringToFront(window);
    }

    static bool shareWindowShown()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("ShareWindowController") && top->isVisible())
                return true;
        }
        return false;
    }

    // The names at the top of the folder.
    static QStringList topEntries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

// A page document copied in the file manager under a new name, opened, edited and saved: every publish and
// export command names it after its document, its page file and its picture folder alike, and the page it
// was copied from stays as it was on the server.
TEST_P(CopiedPageNameTest, ACopyIsPublishedAndExportedUnderItsDocumentsName)
{
    launchAs(QString::fromLatin1(GetParam().product));
    storeAccount();
    const QString site = pathInHome(QStringLiteral("Sites/Price Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    addPhoto(*window, QStringLiteral("shop.jpg"));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString original = QFileInfo(window->document()->fileLocation()).fileName();
    const QString originalName = QFileInfo(original).completeBaseName();
    // Copied under the first website designer's extension too, which the responsive designer opens as a page
    // of its own, outside any website.
    const QString copy =
        QStringLiteral("Prices.") +
        (GetParam().way == OpenWay::Launch ? QStringLiteral("velkpage") : QFileInfo(original).suffix());
    ASSERT_NE(originalName, QStringLiteral("Prices"));
    ASSERT_TRUE(QFile::copy(QDir(site).filePath(original), QDir(site).filePath(copy)));
    if (GetParam().way == OpenWay::Tile) {
        window->refreshWebsite();
        clickTile(*window, copy);
    } else if (GetParam().way == OpenWay::Launch) {
        window = launchWith(QString::fromLatin1(GetParam().product), QDir(site).filePath(copy));
        ASSERT_NE(window, nullptr);
        storeAccount();
    } else {
        chooseFileMenuItemInFront(*window, QStringLiteral("performClose"));
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
        panels.choose({QDir(site).filePath(copy)});
        delegate->sendActionNamed(QStringLiteral("openDocument"));
        window = delegate->mainDocumentWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), copy);
    }
    window->addGraphicViewTextBox(QStringLiteral("Spring prices"), QString(), -99, QRectF(20, 20, 200, 40));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QStringList named = {QStringLiteral("Prices"), QStringLiteral("Prices.html")};
    // Saved, the document holds its page under its own name.
    QTemporaryDir stored;
    UploadFTPS().unzipDocument(QDir(site).filePath(copy), stored.path());
    EXPECT_TRUE(QFileInfo(QDir(stored.path()).filePath(QStringLiteral("Prices.html"))).isFile())
        << topEntries(stored.path()).join(u' ').toStdString();

    emptyServer();
    QStringList failures = failuresIn(publishThisPage(*window));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
    EXPECT_EQ(topEntries(ftp.home()), named) << "Publish This Page";
    expectOwnPictures(ftp.home(), QStringLiteral("Prices.html"));

    // A page opened on its own has no website to publish.
    if (!window->openWebsiteFolderPath().isEmpty()) {
        emptyServer();
        failures = failuresIn(publishAllPages(*window, QStringLiteral("Proceed")));
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
        expectOwnPictures(ftp.home(), QStringLiteral("Prices.html"));
        expectOwnPictures(ftp.home(), originalName + QStringLiteral(".html"));
        EXPECT_TRUE(fileBytes(ftp.local(QStringLiteral("/Prices.html"))).contains("Spring prices"));
        EXPECT_FALSE(
            fileBytes(ftp.local(u'/' + originalName + QStringLiteral(".html"))).contains("Spring prices"))
            << "the page copied from is published as it was";
    }

    const QString exports = pathInHome(QStringLiteral("Exports/This Page"));
    exportThisPage(*window, exports);
    QStringList exported = topEntries(exports);
    exported.removeIf([](const QString& entry) {
        return entry.endsWith(QStringLiteral(".js")) || entry.endsWith(QStringLiteral(".css"));
    });
    EXPECT_EQ(exported, named) << "Export This Page";
    expectOwnPictures(exports, QStringLiteral("Prices.html"));
}

INSTANTIATE_TEST_SUITE_P(
    WebsiteDesigners, CopiedPageNameTest,
    ::testing::Values(CopyOpening{"HTML Velk Pro", OpenWay::Tile},
                      CopyOpening{"HTML Velk Pro", OpenWay::FileOpen},
                      CopyOpening{"Brevold Responsive Website Designer", OpenWay::Tile},
                      CopyOpening{"Brevold Responsive Website Designer", OpenWay::FileOpen},
                      CopyOpening{"HTML Velk Pro", OpenWay::Launch},
                      CopyOpening{"Brevold Responsive Website Designer", OpenWay::Launch}),
    [](const ::testing::TestParamInfo<CopyOpening>& info) {
        return QString::fromLatin1(info.param.product).remove(u' ').toStdString() +
               (info.param.way == OpenWay::Tile       ? "FromItsTile"
                : info.param.way == OpenWay::FileOpen ? "WithFileOpen"
                                                      : "AtLaunch");
    });

// The same website exported twice, a File > Save between: the same files, and none a page does not load.
TEST_F(PageCopiesRoadTest, AnExportHoldsTheSameFilesAfterASave)
{
    launchAs(kWebsiteDesigner);
    const QString site = pathInHome(QStringLiteral("Sites/Shop Site"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    addPhoto(*window, QStringLiteral("shop.jpg"));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    // As after a launch: the website read anew.
    window->refreshWebsite();

    const QStringList first =
        filesBelow(exportAllPages(*window, pathInHome(QStringLiteral("Exports/First"))));
    ASSERT_FALSE(first.isEmpty());
    window->addGraphicViewTextBox(QStringLiteral("Open on Sundays"), QString(), -99,
                                  QRectF(20, 300, 200, 40));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QStringList second =
        filesBelow(exportAllPages(*window, pathInHome(QStringLiteral("Exports/Second"))));
    EXPECT_EQ(second, first);
    for (const char* library : {"bootstrap.min.css", "bootstrap.min.js", "jquery-2.2.2.min.js"})
        EXPECT_FALSE(second.contains(QString::fromLatin1(library))) << library;
}
