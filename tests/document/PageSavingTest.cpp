/*
 * Checks how a page is saved, from the objects in a document to the page file and picture folder
 * in the working folder, and from there to the package stored at a chosen location. Most tests
 * share one rhythm: build a page, save it once as the baseline, disturb one thing (an object, a
 * file, a mode or a profile setting), save again, then compare files, edited state and alerts. The
 * fixture holds the document, its window and the package path for a single test. A save returns
 * its outcome as a value and alerts are raised separately from it, so tests check both the silence
 * of the save and the message shown afterwards.
 */
#include "PageAssemblyTestSupport.h"

#include "document/core/DocumentAlerts.h"
#include "model/text/TextStorage.h"
#include "platform/NotificationCenter.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace PageObjects;

// A time long past, given to a stored document to see whether a save writes it again; unlike other bytes
// written over it, it leaves the document the one the page was saved to.
const QDateTime kLongAgo(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);

// Opening for read and write leaves the content in place, so only the time changes. The assertions
// return from this helper alone: a failure here marks the test as failed, but the caller carries
// on.
void backdate(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
}

// Means something only after backdate() on the same path. A file that does not exist has an
// invalid time, which also differs from kLongAgo, so a vanished document would count as written.
bool writtenSinceBackdated(const QString& path)
{
    return QFileInfo(path).lastModified() != kLongAgo;
}

// Gives each test a document with a window, a location to save to and a small mixed page. Nothing
// is stored until a test makes its first save.
class PageSavingTest : public PageDocumentTest {
protected:
    void SetUp() override
    {
        PageDocumentTest::SetUp();
        // The factory has to be in place before makeWindowControllers() is called. Tests also cast
        // the window controller to PlainDocumentWindow without a check, which holds only as long
        // as this factory makes that type.
        SKTDocument::setWindowControllerFactory(
            [](SKTDocument&) { return std::make_unique<PlainDocumentWindow>(); });
        document.makeWindowControllers();
        // The base name matches the working page file home.html, so a save here keeps the page
        // name "home". Saving to another base name renames the page.
        location = pathInHome(QStringLiteral("documents/home.velk"));
    }

    // A styled text box, an image, a line and a snippet.
    void buildPage()
    {
        auto box = textBox(QStringLiteral("Hello"), QRectF(10, 10, 200, 40));
        box->setBackgroundHexColorString(QStringLiteral("FFCC00"));
        add(box);
        add(image(QStringLiteral("image1"), QRectF(250, 10, 60, 40)));
        add(line(QPointF(10, 80), QPointF(300, 80)));
        add(textBox(QStringLiteral("<b>snippet</b>"), QRectF(10, 100, 200, 40),
                    QStringLiteral("HTMLSnippet")));
    }

    // Gives the next save something new to write. Every call adds a further box, so it can be
    // called repeatedly and the page differs each time, even though the boxes lie on top of one
    // another.
    void edit() { add(textBox(QStringLiteral("more"), QRectF(10, 200, 100, 20))); }

    // Fixed to the name "home": once a page has been saved under another name, this no longer
    // follows it.
    QString pageFile() const { return QDir(workFolder).filePath(QStringLiteral("home.html")); }

    // The picture files of the page folder and when each was last written.
    static QMap<QString, QDateTime> imageFileTimes(const QDir& folder)
    {
        // Keyed by file name, so keys() comes out sorted and can be compared with a literal list,
        // and comparing two maps shows an added, removed or rewritten picture in one step.
        QMap<QString, QDateTime> times;
        for (const QFileInfo& file : folder.entryInfoList({"*.PNG", "*.JPG", "*.png", "*.jpg"}, QDir::Files))
            times.insert(file.fileName(), file.lastModified());
        return times;
    }

    // Only a path; the document at it appears with the first successful save.
    QString location;
};

TEST_F(PageSavingTest, APageDocumentHoldsThePageFileItsScreenshotsAndThePageFolder)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_EQ(zipEntries(location),
              QStringList({"home.html", "home.png", "home@2x.png", "image1@2x.PNG", "image1o.PNG"}));
    EXPECT_EQ(document.pageName(), QStringLiteral("home"));
    EXPECT_EQ(document.fileLocation(), location);
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_EQ(document.documentChangedCounter(), 0);
    EXPECT_EQ(document.windowTitle(), QStringLiteral("Welcome (home.velk)"));
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PageSavingTest, ASaveOfAnUnchangedPageWritesTheScreenshotsItLacks)
{
    // As a page saved without a window, or whose screenshots were deleted, has none: its labels and tiles
    // would stay blank.
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QString pagePath = document.pageFolderPath();
    for (const char* suffix : {".png", "@2x.png"})
        ASSERT_TRUE(QFile::remove(pagePath + QLatin1String(suffix)));
    // No object changed since the first save, so the missing screenshots are the only reason left
    // for this one to write.
    ASSERT_TRUE(document.saveThisPage(location, 0));
    for (const char* suffix : {".png", "@2x.png"})
        EXPECT_TRUE(QFileInfo::exists(pagePath + QLatin1String(suffix))) << suffix;
}

TEST_F(PageSavingTest, AProductWhoseScreenshotsAreTilePicturesLeavesAnUnchangedPageAlone)
{
    // Its tile may have no picture: asking for one at every save would write the unchanged page each time.
    DataCentre::mutableProfile().pageTileScreenshots = 1;
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QDateTime written = QFileInfo(location).lastModified();
    // Lets the clock move on, so that a second write could not end up with the same modification
    // time as the first and go unnoticed.
    QThread::msleep(20);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_EQ(QFileInfo(location).lastModified(), written);
}

TEST_F(PageSavingTest, ASavedPageOpensWithTheSameObjects)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // The folder exists and the profile names it before the second document is opened.
    QDir().mkpath(
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("0000Received_Pages")));
    DataCentre::mutableProfile().receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    // A separate document that knows only the location, so whatever it holds after
    // refreshDocument() came from storage and not from the objects in memory.
    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());
    ASSERT_EQ(opened.graphics().size(), document.graphics().size());
    for (const std::shared_ptr<SKTGraphic>& original : document.graphics()) {
        SCOPED_TRACE(original->className().toStdString());
        // Objects are paired by class and bounds, not by position in the list, so a change of
        // order would not be caught here. The pairing is unambiguous because the two text boxes of
        // buildPage() have different bounds; the equal counts checked above rule out extra
        // objects.
        const auto same =
            std::find_if(opened.graphics().cbegin(), opened.graphics().cend(), [&](const auto& g) {
                return g->className() == original->className() && g->bounds() == original->bounds();
            });
        // Has to stop the test when there is no match, as the lines below dereference the
        // iterator.
        ASSERT_NE(same, opened.graphics().cend());
        EXPECT_EQ((*same)->textString(), original->textString());
        EXPECT_EQ((*same)->textType(), original->textType());
        EXPECT_EQ((*same)->imageName(), original->imageName());
        EXPECT_EQ((*same)->beginPoint(), original->beginPoint());
        EXPECT_EQ((*same)->endPoint(), original->endPoint());
    }
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PageSavingTest, UnderTheResponsiveDesignerThePageFolderKeepsItsName)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QStringList entries = zipEntries(location);
    // With the responsive setting on, the picture keeps its folder prefix, home/image1o.PNG, where
    // the default layout stores plain image1o.PNG. The page file and screenshots stay at the top
    // level either way.
    EXPECT_TRUE(entries.contains(QStringLiteral("home/image1o.PNG")));
    EXPECT_TRUE(entries.contains(QStringLiteral("home.html")));
    EXPECT_TRUE(entries.contains(QStringLiteral("home@2x.png")));
}

TEST_F(PageSavingTest, TheSaveWritesWhatThePageRefersToAndRemovesWhatItNoLongerUses)
{
    buildPage();
    QImage pattern(8, 8, QImage::Format_ARGB32);
    pattern.fill(Qt::magenta);
    // The window supplies the page's background, so the brush must be set before the save for
    // background.PNG and backgroundo.PNG to be produced.
    static_cast<PlainDocumentWindow*>(document.windowController())->pageBrush = QBrush(pattern);
    document.setBackgroundImageFlag(1);
    document.setBackgroundImageType(QStringLiteral("PNG"));
    document.setOpenWebsiteFolderTempPath(workFolder);
    const QString unused = QDir(workFolder).filePath(QStringLiteral("home/unused.png"));
    // Put into the page folder before the first save, with no object referring to it, so that save
    // has to tell it apart from the pictures it writes itself.
    writeBytes(unused, "no image uses it");

    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QDir pageFolder(document.pageFolderPath());
    for (const char* written : {"image1@2x.PNG", "image1o.PNG", "background.PNG", "backgroundo.PNG"})
        EXPECT_TRUE(QFileInfo::exists(pageFolder.filePath(QString::fromLatin1(written)))) << written;
    EXPECT_FALSE(QFileInfo::exists(unused));
}

TEST_F(PageSavingTest, ASaveThatLeavesOnlyEmptyImageFilesSaysSoAndTryingAgainWritesAgain)
{
    add(textBox(QStringLiteral("Hello"), QRectF(10, 10, 200, 40)));
    // An image file of zero bytes in a page that has no image object. The save still succeeds, and
    // the doubt is carried only by the imagesMayBeUnsaved flag of the result.
    writeBytes(QDir(workFolder).filePath(QStringLiteral("home/image9o.PNG")), {});
    const DocumentResult result = document.saveThisPage(location, 0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.imagesMayBeUnsaved);
    EXPECT_TRUE(alerts.records().isEmpty());

    backdate(location);
    // The answer is queued before the alert is raised, because showSaveResult() needs it while it
    // runs.
    alerts.answer(QStringLiteral("Try again"));
    DocumentAlerts::showSaveResult(document, result);
    ASSERT_EQ(alerts.records().size(), 1);
    // No object was edited after the first save, and an unchanged page is normally left alone. The
    // new file time therefore shows that this page was still due for writing.
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_TRUE(writtenSinceBackdated(location));
}

TEST_F(PageSavingTest, SavingAgainWithoutChangesWritesNothing)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    backdate(location);
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_FALSE(writtenSinceBackdated(location));
    EXPECT_FALSE(document.isDocumentEdited());

    // A page stored beyond ASCII is as unchanged as an ASCII one.
    add(textBox(QStringLiteral("Caf\u00e9 \u65e5\u672c"), QRectF(10, 300, 100, 20)));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // Makes sure the case really covers stored bytes beyond ASCII. Reading as Latin-1 turns each
    // byte into one character, so an é stored as the UTF-8 bytes C3 A9 shows up as two characters
    // above 127.
    ASSERT_FALSE(PageText::isAscii(QString::fromLatin1(readBytes(pageFile()))));
    backdate(location);
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_FALSE(writtenSinceBackdated(location));

    // The counterpart of the checks above: without a real change that does get written, a save
    // that never wrote again would pass them all.
    edit();
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_TRUE(writtenSinceBackdated(location));
    EXPECT_TRUE(PageText::read(pageFile()).contains(QStringLiteral("more")));
}

TEST_F(PageSavingTest, APageDocumentAnotherProgramStoredIsNotSavedOverWhereNobodyCanBeAsked)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // The page's own saves follow one another without a question.
    edit();
    ASSERT_TRUE(document.saveThisPage(location, 0));

    writeBytes(location, "stored by another program");
    // An edit makes the save necessary; an unchanged page could be skipped without the foreign
    // content ever being met.
    add(textBox(QStringLiteral("mine"), QRectF(10, 240, 100, 20)));
    const DocumentResult refused = document.saveThisPage(location, 0);
    // The refusal comes back in the result alone. The other program's bytes stay, the page remains
    // edited and no alert appears, so the caller decides what to tell the user.
    EXPECT_EQ(refused.outcome, DocumentResult::NotSaved);
    EXPECT_EQ(refused.error, QStringLiteral("The page document \"home.velk\" was changed by another program "
                                            "since this page was read, so it is not saved over."));
    EXPECT_EQ(readBytes(location), QByteArray("stored by another program"));
    EXPECT_TRUE(document.isDocumentEdited());
    EXPECT_TRUE(alerts.records().isEmpty());

    // Saved elsewhere, it goes on from there.
    const QString elsewhere = pathInHome(QStringLiteral("documents/kept.velk"));
    ASSERT_TRUE(document.saveThisPage(elsewhere, 0));
    add(textBox(QStringLiteral("again"), QRectF(10, 280, 100, 20)));
    // A second save to the new place must pass without refusal, which shows that the document now
    // compares against what it stored there and no longer against the old location.
    EXPECT_TRUE(document.saveThisPage(elsewhere, 0));
    EXPECT_EQ(readBytes(location), QByteArray("stored by another program"));
}

TEST_F(PageSavingTest, ASaveAfterATextEditRewritesThePageButNoImageFile)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QDir pageFolder(document.pageFolderPath());
    const QString retina = pageFolder.filePath(QStringLiteral("image1@2x.PNG"));
    const QByteArray retinaBytes = readBytes(retina);
    const QMap<QString, QDateTime> imageFilesBefore = imageFileTimes(pageFolder);
    // Fixes the baseline: if the first save had written no pictures, the later comparison of times
    // would hold for two empty maps and prove nothing.
    ASSERT_EQ(imageFilesBefore.keys(), QStringList({"image1@2x.PNG", "image1o.PNG"}));
    // Far enough apart that a rewrite would show in the file's time.
    QThread::msleep(30);

    for (const auto& graphic : document.graphics()) {
        // The cast gives null for objects that are not text, and the text comparison leaves the
        // snippet box out, so exactly one box changes.
        if (auto* box = qobject_cast<SKTText*>(graphic.get()); box && box->textString() == u"Hello")
            box->contents().setString(QStringLiteral("Hello again"));
    }
    const QByteArray packageBefore = readBytes(location);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_TRUE(PageText::read(pageFile()).contains(QStringLiteral("Hello again")));
    EXPECT_NE(readBytes(location), packageBefore);
    // Equal maps mean that the same files exist with the same times, so no picture was rewritten,
    // added or dropped while the page file and package changed.
    EXPECT_EQ(imageFileTimes(pageFolder), imageFilesBefore);
    EXPECT_EQ(readBytes(retina), retinaBytes);

    // A changed picture is written again. (Its original is written only once, so it goes too, as when a
    // picture is replaced.)
    QFile::remove(pageFolder.filePath(QStringLiteral("image1o.PNG")));
    for (const auto& graphic : document.graphics())
        if (auto* picture = qobject_cast<SKTImage*>(graphic.get())) {
            QImage other(40, 30, QImage::Format_ARGB32);
            other.fill(Qt::blue);
            picture->set_contents(other);
        }
    // Marks the page as changed by hand after the pictures were replaced directly.
    document.setDocumentChangedCounter(1);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_NE(readBytes(retina), retinaBytes);

    // A file that went missing behind the document's back is written again.
    QFile::remove(retina);
    // The edit gives the save a reason to run; the picture itself is unchanged, so only its
    // missing file can cause it to be written.
    edit();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_FALSE(readBytes(retina).isEmpty());
}

TEST_F(PageSavingTest, SavingToANewPlaceWritesThePackageAndTellsTheWebsite)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    QObject observer;
    int heard = 0;
    // Registered after the first save, so only later ones are counted, and notifications about
    // other objects add nothing.
    NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("websiteUpdated"),
        [&](const Notification& n) { heard += n.object == &document; });
    const QString copy = pathInHome(QStringLiteral("copies/home.velk"));
    // Nothing was edited, yet the package is written, because the document has not been stored at
    // this place before.
    ASSERT_TRUE(document.saveThisPage(copy, 0));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(zipEntries(copy), zipEntries(location));
    EXPECT_EQ(document.fileLocation(), copy);

    // Under another name the page takes that name, as the document's next opening names it.
    const QString renamed = pathInHome(QStringLiteral("documents/Second.velk"));
    ASSERT_TRUE(document.saveThisPage(renamed, 0));
    EXPECT_EQ(document.pageName(), QStringLiteral("Second"));
    EXPECT_EQ(zipEntries(renamed),
              zipEntries(location).replaceInStrings(QStringLiteral("home"), QStringLiteral("Second")));
    EXPECT_TRUE(pageTextIn(renamed, QStringLiteral("Second.html")).contains(QStringLiteral("Second/image1")));
}

TEST_F(PageSavingTest, AFailedPageFileWriteIsReportedAndKeepsTheStoredPage)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QByteArray stored = readBytes(location);
    // A folder where the page file belongs cannot be replaced by a file.
    QFile::remove(pageFile());
    QDir().mkpath(QDir(pageFile()).filePath(QStringLiteral("in-the-way")));
    // The page must differ from the stored one, or the save could finish without trying to write
    // the blocked page file.
    edit();
    // Clears earlier records, so the single alert counted below belongs to this failure.
    alerts.clear();

    const DocumentResult result = document.saveThisPage(location, 0);
    EXPECT_EQ(result.outcome, DocumentResult::NotSaved);
    EXPECT_TRUE(alerts.records().isEmpty());
    DocumentAlerts::showSaveResult(document, result);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("The page could not be saved"));
    EXPECT_TRUE(alerts.records().first().informative.startsWith(
        QStringLiteral("The page file could not be written")));
    // A failed save must not clear the edited state or the change counter, or the unsaved change
    // could be lost without warning.
    EXPECT_TRUE(document.isDocumentEdited());
    EXPECT_GE(document.documentChangedCounter(), 1);
    EXPECT_EQ(readBytes(location), stored);
}

TEST_F(PageSavingTest, AFailedPackIsReportedAndKeepsTheStoredPage)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QByteArray stored = readBytes(location);
    // A socket in the page folder cannot be read into the package, not even by root.
    const QByteArray socketPath = QDir(document.pageFolderPath()).filePath(QStringLiteral("s")).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path field of a socket address is a short fixed array. The strict comparison leaves room
    // for the closing zero, which the zeroed structure supplies.
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // Binding is what creates the socket file. It outlives the closing of the descriptor, so it is
    // still in the page folder during the save and has to be removed explicitly later.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    edit();
    alerts.clear();

    const DocumentResult result = document.saveThisPage(location, 0);
    EXPECT_FALSE(result);
    DocumentAlerts::showSaveResult(document, result);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_TRUE(alerts.records().first().informative.startsWith(
        QStringLiteral("The page document could not be written")));
    EXPECT_TRUE(document.isDocumentEdited());
    EXPECT_EQ(readBytes(location), stored);

    // Once the page folder is sound again the next save stores the page.
    QFile::remove(QString::fromLocal8Bit(socketPath));
    // No further edit is needed: the change made before the failed save is still pending and is
    // stored now.
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_NE(readBytes(location), stored);
    EXPECT_FALSE(document.isDocumentEdited());
}

TEST_F(PageSavingTest, SavingAsToAFolderThatIsNotThereKeepsTheDocumentWhereItWas)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const DocumentResult result =
        document.saveThisPage(pathInHome(QStringLiteral("x")) + QStringLiteral("/missing/copy.velk"), 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(document.fileLocation(), location);
    // The page had just been saved and not edited since, so this state comes from the failed save
    // itself.
    EXPECT_TRUE(document.isDocumentEdited());
    DocumentAlerts::showSaveResult(document, result);
    EXPECT_EQ(alerts.records().size(), 1);
}

TEST_F(PageSavingTest, APublishWriteGoesToItsOwnFile)
{
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QByteArray workingCopy = readBytes(pageFile());
    document.setEncodingType(QStringLiteral("UTF-8"));
    document.setFTPUploadFlag(999);
    // Calls the page file step directly, so no package is involved. The upload flag set to 999
    // above is back at 0 afterwards.
    EXPECT_TRUE(document.savePageFile(1));
    EXPECT_EQ(document.FTPUploadFlag(), 0);
    // The published text goes to a different file in the same folder; the working copy must stay
    // byte for byte the same, since the next save builds on it.
    EXPECT_EQ(readBytes(pageFile()), workingCopy);
    const QString published = document.publishPageFilePath();
    EXPECT_EQ(QFileInfo(published).absolutePath(), QFileInfo(pageFile()).absolutePath());
    EXPECT_TRUE(QString::fromUtf8(readBytes(published))
                    .contains(QStringLiteral("<div class=text0><span class=textline>Hello</span></div>")));
    // The next save finds the stored page as it was.
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_EQ(readBytes(pageFile()), workingCopy);
}

TEST_F(PageSavingTest, StoredPagesAreAsciiUntilACharacterNeedsTheCharsetTheyDeclare)
{
    add(textBox(QStringLiteral("plain \u00A9"), QRectF(0, 0, 100, 20)));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_TRUE(PageText::isAscii(QString::fromLatin1(readBytes(pageFile()))));
    add(textBox(QStringLiteral("Gr\u00FC\u00DFe"), QRectF(0, 40, 100, 20)));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // The page declares UTF-8, and a browser or PHP reading the unpacked document reads it so.
    EXPECT_TRUE(readBytes(pageFile()).contains(QStringLiteral("Gr\u00FC\u00DFe").toUtf8()));
    EXPECT_TRUE(PageText::read(pageFile()).contains(QStringLiteral("Gr\u00FC\u00DFe")));
    // A page that declares UTF-16 is stored as UTF-16, with its byte-order mark.
    document.setEncodingType(QStringLiteral("UTF-16"));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // FF FE is the byte-order mark of little-endian UTF-16. PageText::read() must then decode the
    // file by it for the charset text to be found.
    EXPECT_TRUE(readBytes(pageFile()).startsWith("\xFF\xFE"));
    EXPECT_TRUE(PageText::read(pageFile()).contains(QStringLiteral("charset=UTF-16")));
}

TEST_F(PageSavingTest, ProductsWhosePagesAreNeverEditedNeverWrite)
{
    DataCentre::mutableProfile().neverEdited = true;
    buildPage();
    // Reports success although nothing is written, so callers need no special case for such
    // products; the page also does not count as edited despite the added objects.
    EXPECT_TRUE(document.saveThisPage(location, 0));
    EXPECT_FALSE(QFileInfo::exists(location));
    EXPECT_FALSE(QFileInfo::exists(pageFile()));
    EXPECT_FALSE(document.isDocumentEdited());
}

TEST_F(PageSavingTest, TheSaveCommandAsksWhereAnUntitledPageGoes)
{
    DataCentre::mutableProfile().useOfficialPageName = true;
    buildPage();
    // The choice is queued before the command runs, as the panel is answered during the call.
    panels.choose({location});
    EXPECT_TRUE(document.saveDocumentWithDelegate());
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList({"velk"}));
    EXPECT_EQ(document.fileLocation(), location);
    EXPECT_TRUE(QFileInfo::exists(location));
    // With the official page name in use the title leaves out the file name; the default form is
    // "Welcome (home.velk)".
    EXPECT_EQ(document.windowTitle(), QStringLiteral("Welcome"));
}

TEST_F(PageSavingTest, TheStyleSheetIsWrittenForTheLayoutBeingEdited)
{
    DataCentre::mutableProfile().separateStyleSheet = true;
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QString full = QDir(document.pageFolderPath()).filePath(QStringLiteral("full.css"));
    EXPECT_TRUE(PageText::read(full).contains(QStringLiteral(".text0{position:absolute;")));
    document.setMobileVersionFlag(true);
    // Switching the layout flag is followed by an edit, so the save has a change to write; it then
    // adds mobile.css and leaves full.css in place.
    edit();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_TRUE(QFileInfo::exists(QDir(document.pageFolderPath()).filePath(QStringLiteral("mobile.css"))));
    EXPECT_TRUE(QFileInfo::exists(full));
    EXPECT_TRUE(zipEntries(location).contains(QStringLiteral("mobile.css")));
}

// A save keeps the page document's mode and leaves nothing beside it; a page document made read-only is not
// saved over, and the page stays changed with the reason told.
TEST_F(PageSavingTest, ASaveKeepsTheDocumentsModeAndNeverReplacesAReadOnlyOne)
{
    // On Unix the owner and user flags both stand for the owner's bits when a mode is set, so they
    // are given in pairs.
    constexpr QFileDevice::Permissions kOwnerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    constexpr QFileDevice::Permissions kReadOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The mode bits; the user's own bits tell what the running user may do, which for the superuser is
    // anything.
    const auto mode = [this] {
        // Without the mask, the comparison would depend on who runs the test. For kOwnerOnly what
        // remains is just ReadOwner and WriteOwner.
        return QFile::permissions(location) &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    buildPage();
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // Two different modes are tried, because a save that always applied one fixed mode could match
    // a single expectation by chance.
    for (const QFileDevice::Permissions kept : {kOwnerOnly, kOwnerOnly | QFileDevice::ReadGroup}) {
        SCOPED_TRACE(int(kept));
        ASSERT_TRUE(QFile::setPermissions(location, kept));
        const QByteArray before = readBytes(location);
        edit();
        ASSERT_TRUE(document.saveThisPage(location, 0));
        EXPECT_NE(readBytes(location), before);
        EXPECT_EQ(mode(), kept & ~(QFileDevice::ReadUser | QFileDevice::WriteUser));
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // also fail the check.
        EXPECT_EQ(QDir(QFileInfo(location).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(location).fileName()});
    }

    ASSERT_TRUE(QFile::setPermissions(location, kReadOnly));
    const QByteArray locked = readBytes(location);
    edit();
    // Replacing a file by renaming another over it needs rights on the folder, not on the file, so
    // the read-only mode has to be respected deliberately and not left to a failing write.
    const DocumentResult refused = document.saveThisPage(location, 0);
    EXPECT_EQ(refused.outcome, DocumentResult::NotSaved);
    EXPECT_EQ(refused.error, QStringLiteral("The page document \"home.velk\" is read-only, so it is not saved "
                                            "over. Make it writable to save the changes there, or save the page "
                                            "under another name."));
    EXPECT_TRUE(document.isDocumentEdited());
    EXPECT_EQ(readBytes(location), locked);
    EXPECT_EQ(mode(), kReadOnly & ~QFileDevice::ReadUser);

    // Made writable again, the changes kept in the page are saved.
    ASSERT_TRUE(QFile::setPermissions(location, kReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
    // Saves without a new edit: the refused save kept the page marked as changed, and that pending
    // change is what gets written.
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_NE(readBytes(location), locked);
    EXPECT_FALSE(document.isDocumentEdited());
}

} // namespace
