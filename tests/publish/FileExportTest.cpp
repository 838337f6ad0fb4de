/*
 * Runs the two export commands of a document, into a folder and into a ZIP, and reads back the
 * files they leave. Answers for file panels and alerts are queued before a command runs, because
 * the command takes them as it goes; afterwards the tests look at the recorded alerts, the panel
 * requests and the bytes on disk. The fixture supplies the script libraries, an empty target
 * folder and a list of opened URLs. Several tests check that a cancelled, refused or failed export
 * leaves the target folder as it was.
 */
#include "PublishTestSupport.h"
#include "document/format/PageText.h"
#include "document/writing/PageLibraries.h"
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "platform/Workspace.h"
#include "profile/ProductSelection.h"
#include "platform/transfer/ZipArchive.h"
#include "support/FileBytes.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

namespace {

// Creates the missing parent folders first, so a caller can name a file deep in a tree. The
// `ASSERT_TRUE` returns only from this helper: a file that cannot be opened is reported as a
// failure, but the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString kConflictText = QStringLiteral(
    "File with the same name exists already, would you like to replace?\n\nExport will output document source "
    "file as well as a folder with the same name containing image files used on the web page.");

} // namespace

// Exports of a saved page "P" whose working copy is HTML and which is published as PHP. The script files come
// from library folders of the test's own.
class FileExportTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        const QString debian = pathInHome(QStringLiteral("libraries/debian"));
        const QString npm = pathInHome(QStringLiteral("libraries/npm"));
        // The library files have names of their own, and the export writes them under versioned
        // ones: `jquery.mobile.min.js` arrives as `jquery.mobile-1.4.2.min.js`, and
        // `jquery-1.7.2/jquery.js` as `jquery-1.7.2.min.js`. Each has different content, so a test
        // can tell which source was copied.
        writeBytes(debian + QStringLiteral("/jquery-mobile/jquery.mobile.min.js"), "mobile script");
        writeBytes(debian + QStringLiteral("/jquery-mobile/jquery.mobile.min.css"), "mobile style");
        writeBytes(npm + QStringLiteral("/jquery-1.7.2/jquery.js"), "jquery 1.7.2");
        PageLibraries::setFolder(debian);
        PageLibraries::setNpmFolder(npm);
        Workspace::setResponder([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        chosen = pathInHome(QStringLiteral("exports"));
        QDir().mkpath(chosen);
    }
    void TearDown() override
    {
        // These settings are static and outlive the fixture. The URL responder holds `this`, and
        // the action sender of one test refers to a list local to that test, so neither may be
        // called from here on.
        Workspace::setResponder({});
        SKTWindowController::setActionSender({});
        PageLibraries::setFolder({});
        PageLibraries::setNpmFolder({});
        PublishTest::TearDown();
    }

    SKTDocument& page()
    {
        SKTDocument& document = newDocument();
        document.setPageName(QStringLiteral("P"));
        document.setPublishExt(QStringLiteral("php"));
        return document;
    }
    QString exported(const QString& name) const { return QDir(chosen).filePath(name); }

    QString chosen;
    QList<QUrl> opened;
};

// Six entries are expected in the folder at the end: `P.php`, the folder `P`, the jQuery file that
// was there before, the two jQuery Mobile files and `popup-image-scaling.js`. Hidden entries are
// counted too, so a leftover temporary file would make it seven.
TEST_F(FileExportTest, TheFolderExportWritesThePageUnderItsPublishExtensionAndTheMissingScripts)
{
    SKTDocument& document = page();
    // A script that is already in the target is no conflict: the export asks nothing about it and
    // keeps the user's content.
    writeBytes(exported(QStringLiteral("jquery-1.7.2.min.js")), "the user's own");
    panels.choose({chosen});
    // Answers the alert that ends the export. This button opens the target folder, which the last
    // check finds in `opened`.
    alerts.answer(QStringLiteral("Show Folder With Export Files"));
    document.exportFileTo();

    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Select location for export"));
    EXPECT_EQ(panels.lastRequest().prompt, QStringLiteral("Export"));
    EXPECT_TRUE(panels.lastRequest().canChooseDirectories);
    EXPECT_FALSE(panels.lastRequest().canChooseFiles);
    // The page as the export wrote it beside its working copy, which the export leaves as it was.
    EXPECT_EQ(fileBytes(exported(QStringLiteral("P.php"))), fileBytes(document.saving().publishPageFilePath()));
    EXPECT_EQ(document.documentChangedCounter(), 0);
    // Two empty results would also compare equal above, so the page is checked for content as
    // well.
    EXPECT_FALSE(fileBytes(exported(QStringLiteral("P.php"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(exported(QStringLiteral("P.html"))));
    EXPECT_TRUE(QFileInfo(exported(QStringLiteral("P"))).isDir());
    EXPECT_EQ(fileBytes(exported(QStringLiteral("jquery-1.7.2.min.js"))), QByteArray("the user's own"));
    EXPECT_EQ(fileBytes(exported(QStringLiteral("jquery.mobile-1.4.2.min.js"))), QByteArray("mobile script"));
    EXPECT_EQ(fileBytes(exported(QStringLiteral("jquery.mobile-1.4.2.min.css"))), QByteArray("mobile style"));
    // This script has its source with the program and not in the two library folders of the
    // fixture, so the expected bytes are read through `PageLibraries`.
    EXPECT_EQ(fileBytes(exported(QStringLiteral("popup-image-scaling.js"))),
              fileBytes(PageLibraries::exportScriptSource(QStringLiteral("popup-image-scaling.js"))));
    EXPECT_FALSE(fileBytes(exported(QStringLiteral("popup-image-scaling.js"))).isEmpty());
    // Nothing of the staging is left.
    EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 6);
    // An assertion that stops the test, because the next line takes the first record by index.
    ASSERT_EQ(alerts.messages(), QStringList({"Export Complete"}));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Show Folder With Export Files", "OK"}));
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(chosen)}));
}

TEST_F(FileExportTest, AConflictAsksAndCancelWritesNothingWhileReplaceSwapsThePageIn)
{
    SKTDocument& document = page();
    // The folder `P` alone is enough for a conflict, although there is no `P.php` yet. The old
    // picture in it shows later whether a replace swaps the whole folder or merges into it.
    writeBytes(exported(QStringLiteral("P/old.png")), "old");
    panels.choose({chosen});
    alerts.answer(QStringLiteral("Cancel"));
    document.exportFileTo();
    ASSERT_EQ(alerts.messages(), QStringList({"File Name Conflict"}));
    EXPECT_EQ(alerts.records()[0].informative, kConflictText);
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Replace", "Cancel"}));
    EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"P"}));
    EXPECT_TRUE(QFileInfo::exists(exported(QStringLiteral("P/old.png"))));

    // Drops the records of the cancelled round, so that the message list below holds only those of
    // the second one.
    alerts.clear();
    panels.choose({chosen});
    alerts.answer(QStringLiteral("Replace"));
    document.exportFileTo();
    EXPECT_EQ(alerts.messages(), QStringList({"File Name Conflict", "Export Complete"}));
    EXPECT_FALSE(QFileInfo::exists(exported(QStringLiteral("P/old.png"))));
    EXPECT_TRUE(QFileInfo::exists(exported(QStringLiteral("P.php"))));
}

TEST_F(FileExportTest, AFailedReplaceLeavesTheOldExportAndSaysWhichFile)
{
    SKTDocument& document = page();
    writeBytes(exported(QStringLiteral("P.php")), "old page");
    // A result of -1 is how `QIODevice::write` reports an error. The export therefore fails after
    // the user has agreed to the replace, the moment at which the old page could be lost.
    ExportFiles::setWriter([](QIODevice&, const QByteArray&) { return qint64(-1); });
    panels.choose({chosen});
    alerts.answer(QStringLiteral("Replace"));
    document.exportFileTo();
    ASSERT_EQ(alerts.messages(), QStringList({"File Name Conflict", "Export Failed"}));
    EXPECT_TRUE(alerts.records()[1].informative.contains(QStringLiteral("P.php could not be written")));
    EXPECT_EQ(fileBytes(exported(QStringLiteral("P.php"))), QByteArray("old page"));
    // The old page is the sole entry: no folder `P` was put beside it and no partly written file
    // stays behind.
    EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"P.php"}));
}

TEST_F(FileExportTest, AReadOnlyTargetOrAMissingScriptIsNeverComplete)
{
    SKTDocument& document = page();
    // On Linux `/proc` is an existing folder that takes no new files even from root, so this fails
    // also where permission bits would not stop the test run.
    panels.choose({QStringLiteral("/proc")});
    document.exportFileTo();
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("/proc/P.php")));

    alerts.clear();
    // The folder does not exist, so jQuery cannot be found, while the jQuery Mobile files still
    // can. One missing script is enough to turn the result into a failure, and the alert names the
    // path the script should have had in the export.
    PageLibraries::setNpmFolder(pathInHome(QStringLiteral("libraries/nothing")));
    panels.choose({chosen});
    document.exportFileTo();
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(exported(QStringLiteral("jquery-1.7.2.min.js"))));
}

TEST_F(FileExportTest, AnUnsavedPageIsNotExportedAndSaveAsksForAFile)
{
    SKTDocument& document = newDocument(QStringLiteral("unsaved"), false);
    QStringList sent;
    SKTWindowController::setActionSender([&sent](const QString& action) { sent.append(action); });
    // The answers are used in order: `Save` for the folder export and `Cancel` for the ZIP. Only
    // the first leads to an action, hence the single `saveDocumentAs` below. No panel is requested
    // in either case, so the check for a saved file comes before the question where to export.
    alerts.answer(QStringLiteral("Save"));
    alerts.answer(QStringLiteral("Cancel"));
    document.exportFileTo();
    document.exportZip();
    ASSERT_EQ(alerts.messages(), QStringList({"Document Not Saved", "Document Not Saved"}));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral("Please save this document first and then try this action again."));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Save", "Cancel"}));
    EXPECT_EQ(sent, QStringList({"saveDocumentAs"}));
    EXPECT_EQ(panels.requestCount(), 0);
}

// An exported form goes onto a server as a published one does: not without an address for its answers.
TEST_F(FileExportTest, AFormWithoutAResponseAddressIsNotExported)
{
    // The order of the cases matters. The two refused ones need `chosen` to be empty, and the
    // accepted one fills it, so it comes last.
    const struct {
        const char* address;
        bool exported;
    } cases[] = {{"", false}, {"not an email", false}, {"owner@example.com", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        SKTDocument& document = page();
        // The file type is what makes this page a form; the address set next is then required.
        document.setPageFileType(QStringLiteral("quarnel"));
        document.setSiteFeedbackEmail(QString::fromLatin1(c.address));
        alerts.clear();
        if (c.exported)
            panels.choose({chosen});
        else
            alerts.answer(QStringLiteral("Cancel"));
        // The request count runs on through the loop, so each turn compares with the count just
        // before its own export: one more when the form goes out, the same when it is held back.
        const int panelsBefore = panels.requestCount();
        document.exportFileTo();
        if (c.exported) {
            EXPECT_EQ(panels.requestCount(), panelsBefore + 1);
            EXPECT_TRUE(QFileInfo::exists(exported(QStringLiteral("P.php"))));
            EXPECT_EQ(alerts.messages(), QStringList({"Export Complete"}));
            continue;
        }
        ASSERT_EQ(alerts.messages(), QStringList({"Check Form Response Email"}));
        EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Form Settings", "Cancel"}));
        EXPECT_EQ(panels.requestCount(), panelsBefore);
        EXPECT_TRUE(QDir(chosen).isEmpty());
    }
}

// In the responsive website designer, a page the website designer made (no sections, the page inside its
// document named "P050", the document "Biz"): Export This Page names what it leaves out, and goes on only
// when told to, with the file named after the document.
TEST_F(FileExportTest, AResponsivePageOfLooseObjectsAsksAndIsNamedAfterItsDocument)
{
    const QString displayNameKey = QStringLiteral("CFBundleDisplayName");
    // The guard copies the display name before anything changes it, and puts it back also when an
    // `ASSERT` leaves the test early. The bundle is shared by the process, so a changed name would
    // reach the tests that follow.
    const auto relaunch = qScopeGuard([&displayNameKey, launched = Bundle::main().infoValue(displayNameKey)] {
        Bundle::main().setInfoValue(displayNameKey, launched);
    });
    // Switches the running program to another product by its display name and repeats the setup
    // that depends on it. The two folder settings are copied beforehand and written back, so the
    // document work stays in the folders of the test whatever the setup puts there.
    const auto launchAs = [&displayNameKey](const QString& product) {
        const ProductProfile before = DataCentre::profile();
        Bundle::main().setInfoValue(displayNameKey, product);
        DataCentre::runAppSpecificSetups();
        DataCentre::mutableProfile().workingFolderPath = before.workingFolderPath;
        DataCentre::mutableProfile().receivedPagesFolderName = before.receivedPagesFolderName;
    };
    launchAs(QStringLiteral("HTML Velk Pro"));
    const QString document = pathInHome(QStringLiteral("Site/Biz.velkpage"));
    {
        // The document that makes the page lives only in this block, so it is gone before the
        // product changes and the file is opened again.
        SKTDocument made;
        made.setTempSavePathLocal(pathInHome(QStringLiteral("made")));
        QDir().mkpath(made.tempSavePathLocal());
        made.setPageFileExtension(QStringLiteral("html"));
        auto box = std::make_shared<SKTText>();
        // This text box belongs to no section. Its text comes back in the alert as `Text box
        // "Loose words"`.
        box->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(40, 40, 300, 60))},
                                 {QStringLiteral("textString"), QStringLiteral("Loose words")},
                                 {QStringLiteral("textType"), QStringLiteral("Text")}});
        made.insertGraphics({box}, {0});
        const QString saved = pathInHome(QStringLiteral("Site/P050.velkpage"));
        QDir().mkpath(QFileInfo(saved).path());
        ASSERT_TRUE(made.saveThisPage(saved, 0));
        // The file is renamed outside the program, so the page inside keeps the name `P050` from
        // the save while the file is called `Biz`.
        ASSERT_TRUE(QFile::rename(saved, document));
    }
    launchAs(QStringLiteral("Brevold Responsive Website Designer"));
    documents.push_back(std::make_unique<SKTDocument>());
    SKTDocument& opened = *documents.back();
    opened.setFileLocation(document);
    ASSERT_TRUE(opened.refreshDocument().ok());
    opened.makeWindowControllers();
    // The page stored inside as P050 is known by its document's name, as every command sends it.
    ASSERT_EQ(opened.pageName(), QStringLiteral("Biz"));

    // `Cancel` comes first because its check needs an empty folder. Each turn queues what a full
    // export would use; a cancelled one stops at the first alert, so its second answer goes
    // unused.
    for (const char* answer : {"Cancel", "Continue"}) {
        SCOPED_TRACE(answer);
        alerts.clear();
        alerts.answer(QString::fromLatin1(answer));
        alerts.answer(QStringLiteral("OK"));
        panels.choose({chosen});
        opened.exportFileTo();
        ASSERT_FALSE(alerts.records().isEmpty());
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("Some objects are not inside a section"));
        EXPECT_TRUE(
            alerts.records().first().informative.contains(QStringLiteral("Text box \"Loose words\"")));
        if (QByteArray(answer) == "Cancel") {
            EXPECT_EQ(alerts.messages().size(), 1);
            EXPECT_TRUE(QDir(chosen).isEmpty());
            continue;
        }
        // `value(1)` gives an empty string if there was no second alert, so the check fails in the
        // normal way instead of reading past the end.
        EXPECT_EQ(alerts.messages().value(1), QStringLiteral("Export Complete"));
        EXPECT_TRUE(QFileInfo(exported(QStringLiteral("Biz.html"))).isFile());
        EXPECT_TRUE(QFileInfo(exported(QStringLiteral("Biz"))).isDir());
        EXPECT_FALSE(QFileInfo::exists(exported(QStringLiteral("P050.html"))));
        EXPECT_FALSE(QFileInfo::exists(exported(QStringLiteral("P050"))));
    }
}

TEST_F(FileExportTest, TheZipHoldsThePageFolderUnderTheSuggestedName)
{
    SKTDocument& document = page();
    // Put into the page's image folder inside the working copy. The archive has to carry it under
    // the same relative path, `P/image1.png`.
    writeBytes(QDir(document.tempSavePathLocal()).filePath(QStringLiteral("P/image1.png")), "picture");
    // The chosen name has no extension; the file opened further down is `mail.zip`, so the export
    // has to add it.
    panels.choose({pathInHome(QStringLiteral("zips/mail"))});
    document.exportZip();
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("P_MailChimpExport"));
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList({"zip", "ZIP"}));
    // A ZIP that succeeds ends without an alert, unlike the folder export with its `Export
    // Complete`.
    EXPECT_TRUE(alerts.records().isEmpty());

    const QString unpacked = pathInHome(QStringLiteral("unpacked"));
    ZipArchive archive;
    ASSERT_TRUE(archive.openZip(pathInHome(QStringLiteral("zips/mail.zip"))));
    ASSERT_GE(archive.unzip(unpacked), 0);
    EXPECT_EQ(fileBytes(unpacked + QStringLiteral("/P/image1.png")), QByteArray("picture"));
    // The ZIP holds the page as `P.html` although the publish extension is `php`; the folder
    // export of the same document would write `P.php`.
    EXPECT_TRUE(QFileInfo::exists(unpacked + QStringLiteral("/P.html")));

    // A name with an extension of either case keeps it; a failed write is alerted.
    panels.choose({pathInHome(QStringLiteral("zips/Other.ZIP"))});
    document.exportZip();
    EXPECT_TRUE(QFileInfo::exists(pathInHome(QStringLiteral("zips/Other.ZIP"))));
    panels.choose({QStringLiteral("/proc/mail.zip")});
    document.exportZip();
    // One message in all: the two ZIPs written before this raised none, so the list needs no
    // clearing in between.
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("/proc/mail.zip")));
}

// A page beyond ASCII leaves the program in the charset its head declares, in the folder export and in the
// ZIP: a browser or PHP reads it as the page says, never UTF-16 under a UTF-8 meta.
TEST_F(FileExportTest, AnExportedPageIsWrittenInTheCharsetItsHeadDeclares)
{
    // `declared` is the name expected in the page head and `codec` the one used to read the bytes
    // back. An empty encoding type has to come out as UTF-8, and `Win-1251` under its registered
    // name `windows-1251`. That last one is not among the encodings built into `QStringDecoder`,
    // so reading it depends on a Qt with ICU.
    const struct {
        const char* encodingType;
        QString text;
        const char* declared;
        const char* codec;
    } cases[] = {
        {"", QStringLiteral("G\u00e4stebuch f\u00fcr alle"), "UTF-8", "UTF-8"},
        {"UTF-8", QStringLiteral("Gr\u00fc\u00dfe \u2603"), "UTF-8", "UTF-8"},
        {"Win-1251", QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"), "windows-1251", "windows-1251"},
        {"UTF-16", QStringLiteral("\u65e5\u672c"), "UTF-16", "UTF-16"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encodingType);
        alerts.clear();
        // Each case has its own document, folder and archive, numbered by `n`. The page is called
        // `P` each time, so a shared folder would bring up the conflict alert from the second case
        // on.
        SKTDocument& document = newDocument(QStringLiteral("page%1").arg(++n));
        document.setPageName(QStringLiteral("P"));
        window(document).addGraphicViewTextBox(c.text, QString(), -99, QRectF(20, 20, 300, 40));
        document.setPageOfficialName(c.text);
        document.setEncodingType(QString::fromLatin1(c.encodingType));
        const QString folder = pathInHome(QStringLiteral("exports/%1").arg(n));
        QDir().mkpath(folder);
        panels.choose({folder});
        alerts.answer(QStringLiteral("OK"));
        document.exportFileTo();
        ASSERT_EQ(alerts.messages(), QStringList({"Export Complete"}));

        const QString zipped = pathInHome(QStringLiteral("zips/%1.zip").arg(n));
        panels.choose({zipped});
        document.exportZip();
        const QString unpacked = pathInHome(QStringLiteral("unpacked/%1").arg(n));
        ZipArchive archive;
        ASSERT_TRUE(archive.openZip(zipped));
        ASSERT_GE(archive.unzip(unpacked), 0);

        for (const QString& path :
             {QDir(folder).filePath(QStringLiteral("P.html")), unpacked + QStringLiteral("/P.html")}) {
            SCOPED_TRACE(path.toStdString());
            // The raw bytes are kept beside the decoded text, because `QStringDecoder` drops a
            // leading byte-order mark by default and the last check looks for one. For UTF-16 that
            // check accepts `FF FE`, the little-endian mark.
            const QByteArray bytes = fileBytes(path);
            QStringDecoder decoder(c.codec);
            // `decode` returns a lazy object, and the conversion runs when it is assigned to the
            // `QString`. `hasError` therefore means something only after this line. A page in the
            // wrong charset shows up either there or as sample text that is missing below.
            const QString text = decoder.decode(bytes);
            ASSERT_FALSE(decoder.hasError());
            EXPECT_TRUE(text.contains(
                QStringLiteral("content=\"text/html; charset=%1\"").arg(QLatin1String(c.declared))))
                << text.left(600).toStdString();
            EXPECT_TRUE(text.contains(c.text));
            // A byte-order mark only where the charset has one.
            EXPECT_EQ(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xEF\xBB\xBF"),
                      QByteArray(c.codec) == "UTF-16");
        }
    }
}
