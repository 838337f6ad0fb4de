/*
 * Drives the publish code from confirmation to stored file and checks what arrived on a real FTP
 * server running on this machine. The fixture starts a server, points the stored FTP account at it
 * and opens a page named P. A test then queues its answers to the alerts it expects, starts a
 * publish, and waits for the upload job to end before it reads results. Those results come from
 * three places: the recorded alerts, the document's list of upload items, and the files in the
 * server's own folder. Answers are queued first because the alerts come up while the publish call
 * is still running.
 */
#include "PublishTestSupport.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/Chromium.h"
#include "document/core/FormSettingsPanel.h"
#include "model/SKTImage.h"
#include "platform/Pasteboard.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/upload/DocumentPublish.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FtpTestServer.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"
#include "window/sheets/FormSettingsWindowController.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>

#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>

// Publishing the open page and chosen files to pyftpdlib on 127.0.0.1.
namespace {

// Stands in front of the remote file name in the share link; the upload itself goes to the
// server's address and port, so this host is never contacted by the FTP job.
const QString kBaseURL = QStringLiteral("http://example.test");
const QString kConfirm = QStringLiteral("Confirm Upload");

// Every file below the folder, relative to it.
QStringList listing(const QString& folder)
{
    // Directories are walked but not listed, so an empty folder leaves no trace in the result. A
    // test that cares about a folder has to ask for it by name.
    QStringList files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    // QDirIterator promises no order, and the tests compare whole lists, so the names are sorted
    // first.
    files.sort();
    return files;
}

// Googletest builds a new fixture for each test, so every test starts with its own server object
// and its own stored account.
class PagePublishTest : public PublishTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before the profile and the stored account are changed
        // here.
        PublishTest::SetUp();
        DataCentre::mutableProfile().productDisplayName = QStringLiteral("HTML Velk Pro");
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported here with its own output and not as a failed upload later.
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword, kBaseURL);
    }

    // The page P holding one text box.
    SKTDocument& page(const QString& text = QStringLiteral("Hello page"), bool saved = true)
    {
        // With saved false the document is made as one not yet stored, which a publish refuses
        // with "Document Not Saved". Calling page() again opens a further document, and the loops
        // below use that for a fresh page each round.
        SKTDocument& document = newDocument(QStringLiteral("page"), saved);
        document.setPageName(QStringLiteral("P"));
        window(document).addGraphicViewTextBox(text, QString(), -99, QRectF(20, 20, 300, 40));
        return document;
    }

    // Both helpers go through the publishing object of the given document, so two open documents
    // are asked about their own jobs and item lists.
    static DocumentPublish& publish(SKTDocument& document) { return publishing(document).publish(); }
    static DocumentUpload& upload(SKTDocument& document) { return publishing(document).upload(); }

    void waitForJob(SKTDocument& document)
    {
        // The wait ends when the job is no longer uploading, whether it succeeded or failed, so a
        // test still has to check the outcome. ASSERT leaves just this helper, not the test that
        // called it.
        ASSERT_TRUE(waitUntil([&document] { return !upload(document).isUploading(); }));
    }

    // Built with the fixture, before SetUp runs, which is why SetUp can ask it for its port.
    FtpTestServer ftp;
};

TEST_F(PagePublishTest, ThePageFileReachesTheServerAfterProceed)
{
    SKTDocument& document = page();
    // Queued before the call because the confirmation is answered inside it.
    alerts.answer(kProceed);
    publish(document).publishSinglePageWithImages();
    waitForJob(document);

    ASSERT_GE(alerts.records().size(), 1);
    const ScriptedAlerts::Record& confirm = alerts.records().first();
    EXPECT_EQ(confirm.message, kConfirm);
    EXPECT_EQ(confirm.buttons, (QStringList{kProceed, QStringLiteral("Cancel")}));
    // The whole text is compared, including the blank after "Remote Path:", where the account has
    // no path to show.
    EXPECT_EQ(confirm.informative,
              QStringLiteral("P.html and related files will be uploaded, this will update files with the same names "
                             "on the server.\n\nCurrent FTP Settings:\nServer: 127.0.0.1\nUsername: velk\nRemote "
                             "Path: \nBase URL: ") +
                  kBaseURL);
    EXPECT_EQ(alerts.records().size(), 1); // the share window follows, no alert
    const QString sent = ftp.local(QStringLiteral("/P.html"));
    // From here on the name page means these bytes and hides the fixture's page() for the rest of
    // the test.
    const QByteArray page = fileBytes(sent);
    EXPECT_TRUE(page.contains("Hello page"));
    // The server's file must match, byte for byte, the copy written into the job's own folder.
    EXPECT_EQ(page, fileBytes(QDir(publish(document).jobFolderPath()).filePath(QStringLiteral("P.html"))));
    // The working copy is never the file sent.
    EXPECT_NE(upload(document).uploadItemArray().last().localPath, document.storedPageFilePath());
    // The slash at the end of "tempFiles/" makes this match a folder of that name and not a longer
    // name that starts the same way.
    EXPECT_TRUE(upload(document).uploadItemArray().last().localPath.startsWith(
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("tempFiles/"))));
    EXPECT_EQ(document.shareLink(), kBaseURL + QStringLiteral("/P.html"));
}

TEST_F(PagePublishTest, PicturesBackgroundAndPageReachTheServerInOrder)
{
    SKTDocument& document = page();
    const QString folder = QDir(document.tempSavePathLocal()).filePath(QStringLiteral("P"));
    QDir().mkpath(folder);
    GraphicList pictures;
    const struct {
        const char* name;
        int enlarge;
        const char* file;
    } images[] = {{"image1", 0, "image1@2x.png"}, {"image2", 0, "image2@2x.png"}, {"image3", 1, "image3o.png"}};
    for (const auto& image : images) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(image.enlarge ? Qt::blue : Qt::red));
        ASSERT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(image.file)), "PNG"));
        auto graphic = std::make_shared<SKTImage>();
        graphic->setImageName(QString::fromLatin1(image.name));
        graphic->setImageType(QStringLiteral("png"));
        graphic->setImageEnlargeFlag(image.enlarge);
        graphic->setSelectable(true);
        // The list grows by one each round, so the tops are 100, 140 and 180; at 30 high the
        // pictures stand 10 apart and do not overlap.
        graphic->setBounds(QRectF(10, 100 + 40 * pictures.size(), 40, 30));
        pictures << graphic;
    }
    // The text box from page() is already in the document, so the three pictures go in after it.
    document.insertGraphics(pictures, {1, 2, 3});
    QImage background(20, 20, QImage::Format_RGB32);
    background.fill(Qt::green);
    const QString backgroundFile = pathInHome(QStringLiteral("pictures/back.jpg"));
    ASSERT_TRUE(background.save(backgroundFile, "JPG"));
    document.takeBackgroundFrom(backgroundFile);
    // Makes sure the document took the background; without it the list below would lack an entry
    // for a reason unrelated to uploading.
    ASSERT_GT(document.backgroundImageFlag(), 0);
    alerts.answer(kProceed);
    publish(document).publishSinglePageWithImages();
    waitForJob(document);

    // Folder and name are joined with a slash. A picture has the folder /P, while the page's
    // folder is empty, which gives /P.html.
    QStringList sent;
    for (const UploadItem& item : upload(document).uploadItemArray())
        sent << item.remoteFolder + u'/' + item.remoteFileName;
    // The page comes last, so by the time the new page is on the server the pictures it names are
    // there as well.
    EXPECT_EQ(sent, (QStringList{"/P/image1@2x.png", "/P/image2@2x.png", "/P/image3o.png", "/P/background.JPG",
                                 "/P.html"}))
        << sent.join(u',').toStdString();
    for (const UploadItem& item : upload(document).uploadItemArray()) {
        SCOPED_TRACE(item.remoteFileName.toStdString());
        const QByteArray local = fileBytes(item.localPath);
        // Two empty files would compare equal on the next line, so an empty local copy has to fail
        // first.
        EXPECT_FALSE(local.isEmpty());
        EXPECT_EQ(fileBytes(ftp.local(item.remoteFolder + u'/' + item.remoteFileName)), local);
    }
    EXPECT_EQ(document.shareLink(), kBaseURL + QStringLiteral("/P.html"));
}

TEST_F(PagePublishTest, APageWhoseWorkingFolderWentIsPublishedFromMemory)
{
    // As when a cleaner of the temporary directory, or another copy of the program, removed it.
    SKTDocument& document = page();
    auto picture = std::make_shared<SKTImage>();
    picture->setImageName(QStringLiteral("image1"));
    picture->setImageType(QStringLiteral("PNG"));
    picture->setSelectable(true);
    picture->setBounds(QRectF(10, 100, 40, 30));
    QImage pixels(40, 30, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    // The pixels are held by the picture itself, which is what lets its file be written again
    // after the folder is gone.
    picture->set_contents(pixels);
    document.insertGraphics({picture}, {1});
    // Removed after the page is complete and before the publish, so neither the page file nor the
    // picture file can be copied from disk.
    ASSERT_TRUE(QDir(pathInHome(QStringLiteral("Working"))).removeRecursively());
    alerts.answer(kProceed);

    publish(document).publishSinglePageWithImages();
    waitForJob(document);

    // The confirmation is the sole alert: a folder that can be rebuilt is not reported to the
    // user.
    EXPECT_EQ(alerts.messages(), QStringList{kConfirm});
    EXPECT_TRUE(fileBytes(ftp.local(QStringLiteral("/P.html"))).contains("Hello page"));
    // PNG keeps colours exactly, so one pixel can be compared with plain red without a tolerance.
    EXPECT_EQ(QImage(ftp.local(QStringLiteral("/P/image1@2x.PNG"))).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(document.shareLink(), kBaseURL + QStringLiteral("/P.html"));
}

TEST_F(PagePublishTest, QuickRefreshSendsThePageFileOnlyAndSaysSo)
{
    SKTDocument& document = page();
    alerts.answer(kProceed);
    publish(document).publishSinglePageNoImages();
    waitForJob(document);
    // Just the opening of the text is compared; what follows it is left open here.
    EXPECT_TRUE(alerts.records().first().informative.startsWith(
        QStringLiteral("Quick Refresh Mode selected, only text and layout changes will be updated.\n\nProceed will "
                       "upload P.html.")));
    EXPECT_EQ(listing(ftp.home()), QStringList{QStringLiteral("P.html")});
    EXPECT_EQ(upload(document).uploadItemArray().size(), 1);
}

TEST_F(PagePublishTest, WithoutAServerBothModesShowTheShortText)
{
    // Replaces the server name that SetUp stored, before either publish reads the account.
    UserDefaults::standard().setObject(QString(), FTPAccount::kServer);
    SKTDocument& document = page();
    for (bool images : {true, false}) {
        // Drops the record of the round before, so the count of one below holds for each mode
        // separately. Cancel starts no job, so the same document can be used again without
        // waiting.
        alerts.clear();
        alerts.answer(QStringLiteral("Cancel"));
        if (images)
            publish(document).publishSinglePageWithImages();
        else
            publish(document).publishSinglePageNoImages();
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().informative,
                  QStringLiteral("P.html and related files will be uploaded, this will update files with the same "
                                 "names on the server."));
    }
}

TEST_F(PagePublishTest, RefusedPublishesWriteAndSendNothing)
{
    // Each case must end in exactly one alert. For the first three that alert is the refusal
    // itself, which shows that the form address and the saved state are checked before the
    // confirmation comes up.
    struct Case {
        const char* name;
        const char* responseAddress; // null: an ordinary page
        bool saved;
        const char* answer;
        const char* message;
    };
    const Case cases[] = {
        {"form page without @", "abc", true, "Cancel", "Check Form Response Email"},
        {"form page without address", "", true, "Cancel", "Check Form Response Email"},
        {"unsaved page", nullptr, false, "Cancel", "Document Not Saved"},
        {"cancelled confirmation", nullptr, true, "Cancel", "Confirm Upload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        SKTDocument& document = page(QStringLiteral("Hello"), c.saved);
        // The test is for a null pointer, so the case without an address still becomes a php page
        // and goes through the check of the response address.
        if (c.responseAddress) {
            document.setPageFileExtension(QStringLiteral("php"));
            document.setSiteFeedbackEmail(QString::fromLatin1(c.responseAddress));
        }
        // Taken after the document is set up, so a name that differs afterwards can only come from
        // the refused publish.
        const QStringList before = listing(document.tempSavePathLocal());
        alerts.answer(QString::fromLatin1(c.answer));
        // Called directly because its return value tells whether the upload was prepared; the
        // publish actions in the other tests are not asked for a result.
        EXPECT_FALSE(publish(document).prepforUpload());
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QString::fromLatin1(c.message));
        EXPECT_FALSE(upload(document).isUploading());
        EXPECT_EQ(listing(document.tempSavePathLocal()), before);
        EXPECT_TRUE(listing(ftp.home()).isEmpty());
    }
}

TEST_F(PagePublishTest, FormSettingsOpensTheFormSettingsOfTheRefusedPage)
{
    FormSettingsWindowController::install();
    SKTDocument& document = page();
    document.setPageFileExtension(QStringLiteral("php"));
    alerts.answer(QStringLiteral("Form Settings"));
    EXPECT_FALSE(publish(document).prepforUpload());
    // The factory belongs to SKTDocument as a whole and would outlive this test. It is emptied
    // before the checks, so a fatal failure among them cannot leave it in place for the next test.
    SKTDocument::setFormSettingsPanelFactory({});
    EXPECT_EQ(alerts.records().first().buttons, (QStringList{QStringLiteral("Form Settings"), QStringLiteral("Cancel")}));
    ASSERT_NE(document.formSettingsWindowController(), nullptr);
}

TEST_F(PagePublishTest, EachPageReachesTheServerInItsOwnEncoding)
{
    const QString text = QStringLiteral("Привет мир");
    // The two encodings give different bytes for the same text: nine Cyrillic letters and a space
    // take 10 bytes in Windows-1251 and 19 in UTF-8. A page sent in the wrong one therefore does
    // not contain the expected bytes.
    const struct {
        const char* encoding;
        QByteArray expected;
    } cases[] = {
        {"Win-1251", QStringEncoder("windows-1251").encode(text)},
        {"utf-8", text.toUtf8()},
        {"", text.toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        alerts.clear();
        // Each round sends to the same /P.html, and the last two expect the same bytes. Without
        // this removal a round that sent nothing could pass on the file of the round before.
        QFile::remove(ftp.local(QStringLiteral("/P.html")));
        SKTDocument& document = page(text);
        document.setEncodingType(QString::fromLatin1(c.encoding));
        alerts.answer(kProceed);
        publish(document).publishSinglePageNoImages();
        waitForJob(document);
        const QByteArray sent = fileBytes(ftp.local(QStringLiteral("/P.html")));
        EXPECT_TRUE(sent.contains(c.expected)) << sent.left(400).toStdString();
        // FF FE is the byte order mark of little-endian UTF-16, which must not stand at the start
        // of any of these pages.
        EXPECT_FALSE(sent.startsWith("\xFF\xFE"));
    }
}

TEST_F(PagePublishTest, TextTheEncodingCannotHoldIsNotPublished)
{
    // Windows-1251 has neither the snowman nor the Japanese characters.
    SKTDocument& document = page(QStringLiteral("Snowman \u2603 and 日本"));
    document.setEncodingType(QStringLiteral("Win-1251"));
    // Written straight into the server's folder, so there is a published page that the refused
    // publish could damage.
    QFile old(ftp.local(QStringLiteral("/P.html")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the page as it was");
    old.close();
    alerts.answer(kProceed);
    EXPECT_FALSE(publish(document).prepforUpload());
    // The confirmation comes first and the refusal second: the text is checked against the
    // encoding after Proceed, but before a job starts.
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_TRUE(alerts.records().last().informative.contains(QStringLiteral("Win-1251")))
        << alerts.records().last().informative.toStdString();
    EXPECT_FALSE(upload(document).isUploading());
    EXPECT_EQ(fileBytes(ftp.local(QStringLiteral("/P.html"))), QByteArray("the page as it was"));
}

TEST_F(PagePublishTest, AnEmptyPublishExtensionTakesThePagesOwn)
{
    SKTDocument& document = page();
    document.setPublishExt(QString());
    alerts.answer(kProceed);
    publish(document).publishSinglePageNoImages();
    waitForJob(document);
    // The extension is written back to the document, not just used for the name of the file sent.
    EXPECT_EQ(document.publishExt(), QStringLiteral("html"));
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/P.html"))).isFile());
}

TEST_F(PagePublishTest, ChosenFilesLandInThePagesFolder)
{
    SKTDocument& document = page();
    QStringList chosen;
    // Each file holds its own name as content, and the second name has a space in it that must
    // survive the upload.
    for (const char* name : {"one.pdf", "two words.txt"}) {
        chosen << pathInHome(QStringLiteral("picked/") + QString::fromLatin1(name));
        QFile file(chosen.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    // The file panel is answered in advance, like the alerts.
    panels.choose(chosen);
    // Two answers are needed: Proceed for the confirmation, and Cancel for the "Upload Complete!"
    // alert that ends an upload of chosen files. A page publish ends without such an alert.
    alerts.answer(kProceed);
    alerts.answer(QStringLiteral("Cancel"));
    publish(document).selectDocumentsToUpload();
    waitForJob(document);
    EXPECT_EQ(panels.lastRequest().prompt, QStringLiteral("Upload"));
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Please select one or multiple Files"));
    EXPECT_TRUE(panels.lastRequest().allowsMultipleSelection);
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("All selected files will be uploaded to 127.0.0.1, this will update files with the same "
                             "names on the server.\n\nFiles will be uploaded into folder: P"));
    EXPECT_EQ(listing(ftp.home()), (QStringList{QStringLiteral("P/one.pdf"), QStringLiteral("P/two words.txt")}));
    EXPECT_EQ(alerts.records().last().message, QStringLiteral("Upload Complete!"));
}

TEST_F(PagePublishTest, TwoDocumentsKeepTheirCopiesApart)
{
    SKTDocument& first = page(QStringLiteral("First page"));
    SKTDocument& second = newDocument(QStringLiteral("other"));
    // Both pages are called P, so their local copies have the same file name and just the folder
    // can keep them apart.
    second.setPageName(QStringLiteral("P"));
    window(second).addGraphicViewTextBox(QStringLiteral("Second page"), QString(), -99, QRectF(20, 20, 300, 40));
    alerts.answer(kProceed);
    alerts.answer(kProceed);
    // Both publishes are started before either is waited for, so the second prepares its files
    // without the first having been waited on.
    publish(first).publishSinglePageNoImages();
    publish(second).publishSinglePageNoImages();
    waitForJob(first);
    waitForJob(second);
    // The local copies are compared and not the server's file, because both jobs store to the same
    // /P.html. The item lists can still be read after the jobs have ended.
    const QString firstCopy = upload(first).uploadItemArray().last().localPath;
    const QString secondCopy = upload(second).uploadItemArray().last().localPath;
    EXPECT_NE(QFileInfo(firstCopy).path(), QFileInfo(secondCopy).path());
    EXPECT_TRUE(fileBytes(firstCopy).contains("First page"));
    EXPECT_TRUE(fileBytes(secondCopy).contains("Second page"));
}

TEST_F(PagePublishTest, WhileItsJobRunsThePageIsNotPublishedAgain)
{
    SKTDocument& document = page();
    alerts.answer(kProceed);
    publish(document).publishSinglePageNoImages();
    // The job ends on this thread only once its end is handed over.
    ASSERT_TRUE(upload(document).isUploading());
    QAction item;
    // The menu item is recognised by the name in its "action" property, so a bare QAction is
    // enough to ask for its state.
    item.setProperty("action", QStringLiteral("publishSinglePageWithImages"));
    EXPECT_FALSE(publish(document).validateMenuItem(&item));
    // No answer to a confirmation is queued for this call: the running job is noticed first, and
    // the second alert is the refusal.
    publish(document).publishSinglePageWithImages();
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records().last().message, QStringLiteral("Not Published"));
    EXPECT_EQ(alerts.records().last().informative,
              QStringLiteral("An upload of this page is still running; please wait for it to end."));
    waitForJob(document);
    // The refusal lasts no longer than the job; the same item is enabled again once it has ended.
    EXPECT_TRUE(publish(document).validateMenuItem(&item));
}

TEST_F(PagePublishTest, AWebsiteWithNothingToSendIsRefusedBeforeAnyConfirmation)
{
    SKTDocument& document = page();
    // No answer is queued, since the refusal is the one alert expected.
    publish(document).publishWebsiteWithImages();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Not Published"));
    EXPECT_EQ(alerts.records().first().informative, QStringLiteral("The website has no page and no icon to upload."));
    EXPECT_FALSE(upload(document).isUploading());
    EXPECT_TRUE(listing(ftp.home()).isEmpty());
}

// A publish that breaks off midway leaves the page the browser shows as it was, whole.
TEST_F(PagePublishTest, AnInterruptedPublishLeavesThePublishedPageWhole)
{
    // A second server beside the fixture's, with a limit of 102400 bytes. The account stored below
    // replaces the one from SetUp, so both publishes go here.
    FtpTestServer refusing({.refuseAfter = 100 * 1024});
    ASSERT_TRUE(refusing.listening()) << refusing.output().toStdString();
    storeFtpAccount(refusing.port(), FtpTestServer::kUser, FtpTestServer::kPassword, kBaseURL);
    // The second version is long enough for its store to be refused.
    const QString versions[] = {QStringLiteral("Version one"),
                                QStringLiteral("Version two ") + QString(150 * 1024, u'x')};
    QByteArray first;
    for (const QString& text : versions) {
        // Eleven characters are exactly "Version one" or "Version two", so the long filling stays
        // out of the document's name.
        SKTDocument& document = newDocument(text.left(11));
        document.setPageName(QStringLiteral("P"));
        window(document).addGraphicViewTextBox(text, QString(), -99, QRectF(20, 20, 300, 40));
        alerts.clear();
        alerts.answer(kProceed);
        // Meant for the alert about the failed upload in the second round.
        alerts.answer(QStringLiteral("OK"));
        publish(document).publishSinglePageWithImages();
        waitForJob(document);
        // Filled in the first round and left alone after that, so it holds the copy of the version
        // that went through.
        if (first.isEmpty())
            first = fileBytes(upload(document).uploadItemArray().last().localPath);
    }
    // The records were cleared at the start of each round, so the last one belongs to the second
    // version.
    ASSERT_EQ(alerts.records().last().message, QStringLiteral("Uhoh!  We have a problem"));
    EXPECT_EQ(fileBytes(refusing.local(QStringLiteral("/P.html"))), first);
    // The broken-off upload must not leave a partial file under another name either.
    EXPECT_EQ(listing(refusing.home()), QStringList{QStringLiteral("P.html")});

    // Seen in a browser, as the server's files stand: the first version, whole.
    const QString address = QUrl::fromLocalFile(refusing.local(QStringLiteral("/P.html"))).toString();
    // The first switch lets a page opened from disk read other local files; the second gives its
    // scripts up to 5000 milliseconds of virtual time before the result is printed.
    const QStringList browsing{QStringLiteral("--allow-file-access-from-files"),
                               QStringLiteral("--virtual-time-budget=5000"),
                               QStringLiteral("--window-size=800,600")};
    const QString dom =
        QString::fromUtf8(Chromium::run(pathInHome(QStringLiteral("chromium")),
                                        browsing + QStringList{QStringLiteral("--dump-dom"), address}));
    EXPECT_TRUE(dom.contains(QStringLiteral("Version one"))) << dom.left(2000).toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("Version two")));
}

// The password shows as "PASS ****" where it is sent, and the server's own words stay as it wrote them.
TEST_F(PagePublishTest, ThePasswordIsMaskedOnlyWhereItIsSent)
{
    // The password is chosen to be the start of an ordinary word. Replacing it everywhere would
    // turn the server's "send password." into "send ****word.", which the loop below looks for.
    // The limit of one byte makes the upload fail, so that the alert offers the connection log.
    FtpTestServer refusing({.refuseAfter = 1, .password = QStringLiteral("pass")});
    ASSERT_TRUE(refusing.listening()) << refusing.output().toStdString();
    storeFtpAccount(refusing.port(), FtpTestServer::kUser, QStringLiteral("pass"), kBaseURL);
    LogCapture logs;
    SKTDocument& document = page();
    alerts.answer(kProceed);
    alerts.answer(QStringLiteral("View Connection Log"));
    publish(document).publishSinglePageWithImages();
    waitForJob(document);
    ASSERT_EQ(alerts.records().last().message, QStringLiteral("Uhoh!  We have a problem"));
    // From here on window is the log's controller and hides the fixture's window().
    ConnectionLogWindowController* window = upload(document).connectionLogController();
    ASSERT_NE(window, nullptr);
    // Clicked before the pasteboard is read below, so that the text the button copies is among
    // those checked.
    QTest::mouseClick(window->button(), Qt::LeftButton);

    const QString log = document.connectionLog();
    EXPECT_TRUE(log.contains(QStringLiteral("Username ok, send password."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("PASS ****")));
    // The same log can be seen in four places: the document, the log window, the pasteboard and
    // the program's own log output. Each has to be masked.
    const QStringList texts{log, window->textView()->toPlainText(), Pasteboard::general().text(),
                            logs.captured().join(u'\n')};
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("****word"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("PASS pass")));
    }
}

// A responsive page leaves out what lies outside every section; the user hears of it before anything is
// sent, and decides.
TEST_F(PagePublishTest, ObjectsOutsideEverySectionAreNamedBeforeSending)
{
    // Set before page() is called, so that the documents made below are responsive ones.
    makeResponsive();
    // Cancel runs first, while the server's folder is still empty, so its check that nothing
    // arrived needs no cleaning up.
    for (const char* answer : {"Cancel", "Continue"}) {
        SCOPED_TRACE(answer);
        alerts.clear();
        SKTDocument& document = page(QStringLiteral("Brevold Responsive Website Designer"));
        // The section starts at 300. The box from page() lies at 20 to 60, outside it, and the box
        // added next starts at 320, inside it.
        window(document).graphicView()->addSection({QStringLiteral("12")}, 1, QPointF(0, 300));
        window(document).addGraphicViewTextBox(QStringLiteral("Inside the section"), QString(), -99,
                                               QRectF(40, 320, 300, 40));
        alerts.answer(kProceed);
        alerts.answer(QString::fromLatin1(answer));
        publish(document).publishSinglePageWithImages();
        waitForJob(document);

        ASSERT_GE(alerts.records().size(), 2);
        // Record 0 is the confirmation, so this question comes after Proceed and still before the
        // upload starts.
        const ScriptedAlerts::Record& leftOut = alerts.records().at(1);
        EXPECT_EQ(leftOut.message, QStringLiteral("Some objects are not inside a section"));
        EXPECT_TRUE(leftOut.informative.contains(
            QStringLiteral("Text box \"Brevold Responsive Website Designer\" at 20, 20")))
            << leftOut.informative.toStdString();
        EXPECT_FALSE(leftOut.informative.contains(QStringLiteral("Inside the section")));
        EXPECT_EQ(leftOut.buttons, (QStringList{QStringLiteral("Continue"), QStringLiteral("Cancel")}));
        if (QByteArray(answer) == "Cancel") {
            EXPECT_FALSE(upload(document).isUploading());
            EXPECT_TRUE(listing(ftp.home()).isEmpty());
            continue;
        }
        // The page as the writer writes it: the section, without what lies outside it.
        const QByteArray sent = fileBytes(ftp.local(QStringLiteral("/P.html")));
        EXPECT_TRUE(sent.contains("Inside the section")) << sent.left(2000).toStdString();
        EXPECT_FALSE(sent.contains("Brevold Responsive Website Designer"));
        QFile::remove(ftp.local(QStringLiteral("/P.html")));
    }

    // A page whose objects all lie in sections is sent without a word.
    alerts.clear();
    SKTDocument& inside = newDocument(QStringLiteral("inside"));
    inside.setPageName(QStringLiteral("Q"));
    // This section starts at the top, so the box at 20 lies inside it and no question is expected.
    window(inside).graphicView()->addSection({QStringLiteral("12")}, 1, QPointF(0, 0));
    window(inside).addGraphicViewTextBox(QStringLiteral("All in"), QString(), -99, QRectF(40, 20, 300, 40));
    alerts.answer(kProceed);
    publish(inside).publishSinglePageWithImages();
    waitForJob(inside);
    EXPECT_EQ(alerts.records().size(), 1);
    EXPECT_TRUE(fileBytes(ftp.local(QStringLiteral("/Q.html"))).contains("All in"));
}

// A remote path not on the server yet, two folders deep, is made by the publish itself.
TEST_F(PagePublishTest, AMissingRemotePathIsMadeByThePublish)
{
    UserDefaults::standard().setObject(QStringLiteral("brevold/site"), FTPAccount::kRemotePath);
    SKTDocument& document = page();
    alerts.answer(kProceed);
    publish(document).publishSinglePageWithImages();
    waitForJob(document);
    // A path that could not be made would bring a second alert, whose text is printed if this
    // fails.
    EXPECT_EQ(alerts.records().size(), 1) << alerts.records().last().informative.toStdString();
    EXPECT_TRUE(fileBytes(ftp.local(QStringLiteral("/brevold/site/P.html"))).contains("Hello page"));
    // The folder for the pictures is made too, although this page has none. It has to be asked for
    // directly, since listing() leaves folders out.
    EXPECT_TRUE(QFileInfo(ftp.local(QStringLiteral("/brevold/site/P"))).isDir());
}

TEST_F(PagePublishTest, OutsideAWebsiteTheWebsiteItemsAreDisabledAndHidden)
{
    SKTDocument& document = page();
    for (const char* action : {"publishWebsiteWithImages", "publishWebsiteNoImages"}) {
        QAction item;
        item.setProperty("action", QString::fromLatin1(action));
        // The call does two things: it returns whether the item is enabled, and it sets the item's
        // visibility. A new QAction is visible, so the hidden state checked next comes from this
        // call.
        EXPECT_FALSE(publish(document).validateMenuItem(&item));
        EXPECT_FALSE(item.isVisible());
    }
    // Asked of the same document, to show that just the website items are switched off.
    QAction single;
    single.setProperty("action", QStringLiteral("publishSinglePageWithImages"));
    EXPECT_TRUE(publish(document).validateMenuItem(&single));
    EXPECT_TRUE(single.isVisible());
}

TEST_F(PagePublishTest, AFileThePageNamesButLacksIsReportedByNameAndNothingIsSent)
{
    SKTDocument& document = page();
    // A picture whose pixels are gone (its files went before the page was read): nothing can make its files.
    auto picture = std::make_shared<SKTImage>();
    picture->setImageName(QStringLiteral("image5"));
    picture->setImageType(QStringLiteral("JPG"));
    picture->setSelectable(true);
    picture->setBounds(QRectF(10, 100, 300, 300));
    document.insertGraphics({picture}, {1});
    alerts.answer(kProceed);
    alerts.answer(QStringLiteral("OK"));
    publish(document).publishSinglePageWithImages();

    // No wait is needed before this: the missing file is found while the upload is being prepared,
    // and no job starts.
    ASSERT_EQ(alerts.records().size(), 2);
    const ScriptedAlerts::Record& refused = alerts.records().at(1);
    EXPECT_EQ(refused.message, QStringLiteral("Not Published"));
    EXPECT_TRUE(refused.informative.startsWith(QStringLiteral("The page names the file \"image5@2x.JPG\"")))
        << refused.informative.toStdString();
    EXPECT_FALSE(upload(document).isUploading());
    EXPECT_FALSE(QFileInfo::exists(ftp.local(QStringLiteral("/P.html"))));
}

TEST_F(PagePublishTest, AFolderWithSpacesAndAccentsIsPublishedIntoAndAnnouncedAsTyped)
{
    // The path is stored as typed, with the space and the accent, and the folder on the server
    // must have that very name.
    UserDefaults::standard().setObject(QStringLiteral("café site"), FTPAccount::kRemotePath);
    UserDefaults::standard().setObject(QStringLiteral("http://example.test/café site"), FTPAccount::kBaseURL);
    SKTDocument& document = page();
    alerts.answer(kProceed);
    publish(document).publishSinglePageWithImages();
    waitForJob(document);

    EXPECT_TRUE(fileBytes(ftp.local(QStringLiteral("/café site/P.html"))).contains("Hello page"));
    // In the link the same name is percent-encoded as UTF-8: the accented letter becomes the two
    // bytes C3 A9 and the space becomes 20. Decoding the path, as the next check does, gives the
    // typed name back.
    EXPECT_EQ(document.shareLink(), QStringLiteral("http://example.test/caf%C3%A9%20site/P.html"));
    EXPECT_EQ(QUrl(document.shareLink()).path(), QStringLiteral("/café site/P.html"));
}

// The open page, edited here, whose document another copy of the program stored since: Publish This Page asks
// as a save does, before its confirmation (which names the page that goes out) and before anything is
// written or sent, and sends what the answer leaves.
TEST_F(PagePublishTest, APageAnotherCopyStoredIsAskedAboutBeforeAnythingIsSent)
{
    const QString changed = QStringLiteral("This page was changed by another program");
    const struct {
        const char* answer;
        const char* sent; // the text the server's page holds; null: nothing is sent
        bool storedIsMine;
    } cases[] = {
        {"Reopen Stored Version", "Stored there", false},
        {"Replace Stored Version", "Unsaved here", true},
        {"Save As...", nullptr, false}, // and no file chosen
    };
    ASSERT_TRUE(QDir().mkpath(pathInHome(QStringLiteral("Site"))));
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Empties the server between rounds, so a page sent earlier cannot satisfy a later check,
        // and makes the folder again because the running server still uses it.
        ASSERT_TRUE(QDir(ftp.home()).removeRecursively() && QDir().mkpath(ftp.home()));
        // The names run page1, page2, page3, so no round works on the file of another.
        SKTDocument& document = newDocument(QStringLiteral("page%1").arg(++round));
        document.setPageName(QStringLiteral("P"));
        const QString stored = document.fileLocation();
        window(document).addGraphicViewTextBox(QStringLiteral("Stored there"), {}, -99,
                                               QRectF(20, 20, 300, 40));
        ASSERT_TRUE(document.saveThisPage(stored, 0));
        // The bytes of the first save, which hold just the first box. They are put back below as
        // the other program's version, after this document has saved a second box and gained a
        // third unsaved one.
        const QByteArray theirs = fileBytes(stored);
        window(document).addGraphicViewTextBox(QStringLiteral("Saved here"), {}, -99,
                                               QRectF(20, 80, 300, 40));
        ASSERT_TRUE(document.saveThisPage(stored, 0));
        window(document).addGraphicViewTextBox(QStringLiteral("Unsaved here"), {}, -99,
                                               QRectF(20, 140, 300, 40));
        // Comes after the last edit, so at the publish the document has unsaved changes and the
        // file on disk is no longer the one it last saved.
        ASSERT_TRUE(storeAsAnotherProgram(stored, theirs));

        alerts.clear();
        alerts.answer(QString::fromLatin1(c.answer));
        // Used when the publish goes on to its confirmation. In the Save As round the cancelled
        // panel ends the publish with "Not Published" instead.
        alerts.answer(kProceed);
        panels.cancel();
        publish(document).publishSinglePageWithImages();
        waitForJob(document);

        ASSERT_GE(alerts.records().size(), 2) << alerts.messages().join(u',').toStdString();
        // Checks the order: the question about the changed file comes first, then the confirmation
        // or the refusal.
        EXPECT_EQ(alerts.messages().mid(0, 2),
                  (QStringList{changed, c.sent ? kConfirm : QStringLiteral("Not Published")}));
        const QByteArray sent = fileBytes(ftp.local(QStringLiteral("/P.html")));
        if (c.sent) {
            EXPECT_TRUE(sent.contains(c.sent));
            // The third box exists just in this document's memory, so it is on the server if the
            // user chose to replace the stored version and missing if that version was reopened.
            EXPECT_EQ(sent.contains("Unsaved here"), c.storedIsMine);
        } else {
            EXPECT_TRUE(listing(ftp.home()).isEmpty());
            // A cancelled Save As must not mark the page as saved; the user's changes are still
            // pending.
            EXPECT_TRUE(document.isDocumentEdited());
        }
        // Replacing writes this document's page to disk before it is sent. With the other two
        // answers the other program's file must stay unchanged, byte for byte.
        if (c.storedIsMine)
            EXPECT_TRUE(pageFileOf(stored).contains(QStringLiteral("Unsaved here")));
        else
            EXPECT_EQ(fileBytes(stored), theirs);
    }
}

} // namespace
