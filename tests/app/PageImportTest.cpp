/*
 * Tests page import at two levels: tables feed the address, page-kind and picture-rule helpers
 * directly, and fixtures run whole imports through the window. PageImportTest launches the program
 * beside a LocalWebServer. Its tests put files on that server, call import() to type an address
 * and wait for the end, then look at the recorded alerts, the received-pages folder and the open
 * documents. WebsitePageImportTest adds an open website, so that pages land in the website's
 * folder instead. Alerts pile up over a test, so a loop over several imports clears them before
 * each turn.
 */
#include "TemplateTestSupport.h"
#include "support/FileBytes.h"

#include "app/import/ImportAddress.h"
#include "app/import/ImportImageRules.h"
#include "app/import/ImportPageWindowController.h"
#include "app/import/ImportedPage.h"
#include "app/import/PageImport.h"
#include "app/import/PageImportLimits.h"
#include "document/HtmlParsing.h"
#include "document/facade/SKTDocument.h"
#include "document/format/PageText.h"
#include "document/reading/StringServices.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "platform/SegmentedControl.h"
#include "platform/transfer/UploadFTPS.h"
#include "support/LocalWebServer.h"
#include "window/SKTWindowController.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Page import from a web address, against a real web server on 127.0.0.1.

namespace {

// The apostrophes count: the table for kindOf() refuses an html page whose generator tag is
// written with double quotes. handMadePage() puts this tag in unless told otherwise.
const QString kTag = QStringLiteral("<meta name='Generator' content='HTML Velk Pro for Mac 1.0'>");
// The headline shared by the general refusals. A name that cannot be used, a name already taken
// and missing pictures have headlines of their own.
const QString kRefused = QStringLiteral("Not able to import");

// Every row is completed first, and the other three functions get the completed address rather
// than the typed one, so a wrong completion can also show up in the checks after it.
TEST(ImportAddressTest, TheSchemeIsCompletedAndTheAddressTakenApart)
{
    // The stem is expected decoded, as a file name, while the image folder is expected
    // percent-encoded, as an address to ask for. "Kontakt%20%C3%BC.php" therefore gives the stem
    // "Kontakt ü" but a folder that still ends in "Kontakt%20%C3%BC".
    const struct {
        const char* typed;
        const char* completed;
        const char* extension;
        const char* stem;
        const char* imageFolder;
    } cases[] = {
        {"127.0.0.1:80/site/about.html", "http://127.0.0.1:80/site/about.html", "html", "about",
         "http://127.0.0.1:80/site/about"},
        {"https://example.org/a/form.php?x=1#top", "https://example.org/a/form.php?x=1#top", "php", "form",
         "https://example.org/a/form"},
        {"abcd", "abcd", "", "abcd", "abcd"},
        {"example.org/site/", "http://example.org/site/", "", "", "http://example.org/site/"},
        {"example.org/site/...html", "http://example.org/site/...html", "html", "..",
         "http://example.org/site/.."},
        // Names with a blank, a letter beyond ASCII or a "%", typed as a browser shows them or as written.
        {"127.0.0.1:80/Kontakt%20%C3%BC.php", "http://127.0.0.1:80/Kontakt%20%C3%BC.php", "php",
         "Kontakt \u00fc", "http://127.0.0.1:80/Kontakt%20%C3%BC"},
        {"127.0.0.1:80/Kontakt \u00fc.php", "http://127.0.0.1:80/Kontakt \u00fc.php", "php", "Kontakt \u00fc",
         "http://127.0.0.1:80/Kontakt%20%C3%BC"},
        {"127.0.0.1:80/50%25.html", "http://127.0.0.1:80/50%25.html", "html", "50%",
         "http://127.0.0.1:80/50%25"},
        // The scheme test is exact: upper case does not count.
        {"HTTP://a.org/b.html", "http://HTTP://a.org/b.html", "html", "b", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString completed = ImportAddress::completed(QString::fromUtf8(c.typed));
        EXPECT_EQ(completed, QString::fromUtf8(c.completed));
        // The name splits at its last dot: "...html" gives the extension "html" and the stem "..".
        // An address that ends in a slash gives two empty strings.
        EXPECT_EQ(ImportAddress::pathExtension(completed), QString::fromUtf8(c.extension));
        EXPECT_EQ(ImportAddress::lastComponentStem(completed), QString::fromUtf8(c.stem));
        // A null folder leaves this check out. Only the row with the upper-case scheme has one,
        // because its completed address carries two schemes.
        if (c.imageFolder) {
            // A name that is already encoded must not be encoded twice: "50%25.html" gives a
            // folder ending in "50%25", not "50%2525".
            EXPECT_EQ(ImportAddress::imageFolderAddress(completed), QString::fromUtf8(c.imageFolder));
        }
    }
}

// The extension decides first: a php page passes with either generator, an html page only with the
// product's tag in apostrophes. "htm", "HTML" and an empty extension are refused even with the
// right tag, since the comparison is exact.
TEST(ImportedPageTest, OnlyPagesOfTheProductFamilyAreAccepted)
{
    const QString velk = kTag;
    const QString form = QStringLiteral("<meta name='Generator' content='Quarnel 2'>");
    const QString quoted = QStringLiteral("<meta name=\"Generator\" content=\"HTML Velk Pro\">");
    const struct {
        const char* extension;
        QString text;
        const char* type; // null when refused
    } cases[] = {
        {"html", velk, "velkpage"}, {"html", form, nullptr},  {"html", quoted, nullptr},
        {"php", velk, "quarnel"},   {"php", form, "quarnel"}, {"htm", velk, nullptr},
        {"HTML", velk, nullptr},    {"", velk, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.text.toStdString());
        const auto kind =
            ImportedPage::kindOf(QString::fromUtf8(c.extension), c.text, QStringLiteral("velkpage"));
        // Whether there is a kind at all is settled before its fields are read, and a mismatch
        // ends the test here.
        ASSERT_EQ(kind.has_value(), c.type != nullptr);
        if (kind) {
            // An html page takes the type handed in as the third argument, here "velkpage", while
            // a php page is "quarnel" whatever was handed in.
            EXPECT_EQ(kind->documentType, QString::fromUtf8(c.type));
            EXPECT_EQ(kind->sourceExtension, QString::fromUtf8(c.extension));
        }
    }
    // The argument is the index of the selected encoding segment. With -1, which is no segment,
    // the result is ASCII, the same as for segment 4.
    EXPECT_STREQ(ImportedPage::encodingOfSegment(2), "WINDOWS-1251");
    EXPECT_STREQ(ImportedPage::encodingOfSegment(4), "ASCII");
    EXPECT_STREQ(ImportedPage::encodingOfSegment(-1), "ASCII");
}

// A rule counts only if it is an image rule with a plain name, the type PNG or jpg, and both sizes
// in range. Sizes of 1 and 10000 pass here, while 0 and 1000000000 drop the rule, as does a
// missing name or height.
TEST(ImportImageRulesTest, OnlyRulesThatNameAPlainPictureOfASaneSizeAreUsed)
{
    // The border width is there on purpose: its text also contains "width:", and the check for 60
    // further down would fail if the 3 were taken for the picture's width.
    const QString good = QStringLiteral(".image1{position:absolute;imagename:image1;imagetype:PNG;width:60px;"
                                        "height:40px;border-width:3px;}");
    const struct {
        QString line;
        bool used;
    } cases[] = {
        {good, true},
        {QStringLiteral("\t  ") + good, true},
        {QStringLiteral(".image2{imagename=\"image2\";imagetype:jpg;width:1px;height:10000px}"), true},
        {QStringLiteral(".image3{imagename:../../x;imagetype:PNG;width:60px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:/tmp/x;imagetype:PNG;width:60px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:a/b;imagetype:PNG;width:60px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:y;imagetype:png/../../y;width:60px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:y;imagetype:GIF;width:60px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:y;imagetype:PNG;width:1000000000px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:y;imagetype:PNG;width:0px;height:40px}"), false},
        {QStringLiteral(".image3{imagename:y;imagetype:PNG;width:60px}"), false},
        {QStringLiteral(".image3{imagetype:PNG;width:60px;height:40px}"), false},
        {QStringLiteral(".text1{imagename:y;imagetype:PNG;width:60px;height:40px}"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The rule stands on a line of its own inside a head that is properly closed, so the rule
        // itself is all that differs between the rows.
        const auto read = ImportImageRules::read(QStringLiteral("<style>\n") + c.line +
                                                 QStringLiteral("\n</style></head>"));
        EXPECT_EQ(read.images.size(), c.used ? 1 : 0);
    }
    // This time the rule is read bare, without style tags around it. value(0) gives a default
    // entry if nothing was read, so a failure shows as wrong fields and not as an access past the
    // end.
    const auto first = ImportImageRules::read(good).images.value(0);
    EXPECT_EQ(first.name, QStringLiteral("image1"));
    EXPECT_EQ(first.type, QStringLiteral("PNG"));
    EXPECT_EQ(first.width, 60);
    EXPECT_EQ(first.height, 40);
}

TEST(ImportImageRulesTest, TheHeadIsScannedUpToItsEndAndRulesAreCounted)
{
    const QString rule = QStringLiteral(".image1{imagename:image1;imagetype:PNG;width:6px;height:4px}\n");
    const QString background = QStringLiteral("body{background-image:url(a/background.PNG);}\n");
    // Rules in the body are not the page's; a page without the end of its head is read whole.
    auto read = ImportImageRules::read(background + QStringLiteral("</style></head>\n") + rule);
    // The picture rule stands after the end of the head and is ignored, while the background rule
    // before it is still found.
    EXPECT_TRUE(read.images.isEmpty());
    EXPECT_TRUE(read.background);
    read = ImportImageRules::read(rule);
    EXPECT_EQ(read.images.size(), 1);
    EXPECT_FALSE(read.background);
    // The same rule is repeated 20 times more than the limit. The result is exactly the limit, so
    // equal rules are counted one by one and not merged, and those beyond the limit are dropped.
    read = ImportImageRules::read(rule.repeated(PageImportLimits::kMaxImageRules + 20));
    EXPECT_EQ(read.images.size(), PageImportLimits::kMaxImageRules);
}

QImage filled(QSize size, const QColor& color)
{
    // A new QImage has undefined pixels until it is filled.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Encodes in memory, so that a picture can be handed to the server without a file of its own.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage can only write to a device that is open for writing. The buffer appends to the byte
    // array it was given, which is why the array is declared before it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A hand-made page of the product with the given head lines in its style block.
QByteArray handMadePage(const QString& styleLines, const QString& tag = kTag)
{
    // The closing style tag follows the given lines directly, so each of them must bring its own
    // line break. Empty style lines make a page that names no pictures and still imports.
    return (QStringLiteral("<html><head><title>t</title>\n") + tag +
            QStringLiteral("\n<style type=text/css>\n") + styleLines +
            QStringLiteral("</style></head><body></body></html>\n"))
        .toUtf8();
}

// Fixture for imports into no website: each test starts with the program launched, an empty set of
// served pages to fill and the import window in front with the keyboard.
class PageImportTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("HTML Velk Pro"));
        server = std::make_unique<LocalWebServer>(servedFolder());
        // A fatal failure in SetUp() keeps GoogleTest from running the test body, so no test goes
        // on without a listening server.
        ASSERT_TRUE(server->listening()) << server->output().toStdString();
        delegate->sendActionNamed(QStringLiteral("showPageImport"));
        // The window is in front with the keyboard before the test goes on, as the user sees it come. Whether
        // it asks for the keyboard again a moment after it shows depends on whether the program was active
        // then, which a test run earlier in the process leaves behind: a request still on its way would take
        // the keyboard from a window the test puts in front after it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        // Delivers what activating the window has left in the event queue, so that it does not
        // arrive in the middle of a test.
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(): the server goes before the base class clears up
        // the home whose folder it serves.
        server.reset();
        TemplateAppTest::TearDown();
    }

    // Chopping two characters takes the "/x" off again: "served/x" in the test's home becomes the
    // folder "served" itself.
    QString servedFolder() const { return pathInHome(QStringLiteral("served/x")).chopped(2); }
    // Asks the program for the window on every call, so the fixture holds no pointer that could go
    // stale.
    ImportPageWindowController& window() const
    {
        return *delegate->pageImport().importPageWindowController();
    }

    // Types the address, picks the encoding, presses Import and waits for the job to end.
    void import(const QString& typed, int segment = 0)
    {
        window().urlTextField()->setText(typed);
        window().encodingControl()->setSelectedSegment(segment);
        // The spy is connected before the click. Its wait() counts only signals that come after it
        // has started, so the job has to finish from the event loop and not within the click
        // itself.
        QSignalSpy finished(&delegate->pageImport(), &PageImport::importFinished);
        QTest::mouseClick(window().importButton(), Qt::LeftButton);
        // Gives up after 30 seconds. A failed ASSERT leaves only this helper, so the calling test
        // still runs its own checks afterwards.
        ASSERT_TRUE(finished.wait(30000));
    }

    // A page made by Velk's own writer, with a text box and the picture "image0" of 60 x 40 points.
    QByteArray velkPage(const std::function<void(SKTDocument&)>& more = {})
    {
        // The document exists only to produce source text. Its green picture contents never reach
        // the server, where publishAbout() puts a red and a blue picture instead, so green is
        // never an expected colour.
        SKTDocument page;
        page.setTempSavePathLocal(pathInHome(QStringLiteral("made/x")).chopped(2));
        page.setPageFileExtension(QStringLiteral("html"));
        page.setPageOfficialName(QStringLiteral("About us"));
        GraphicPropertyDictionary placed = {{QStringLiteral("bounds"), Format::rect(QRectF(20, 20, 60, 40))},
                                            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
                                            {QStringLiteral("opacity"), QStringLiteral("1.0")},
                                            {QStringLiteral("imageName"), QStringLiteral("image0")},
                                            {QStringLiteral("imageType"), QStringLiteral("PNG")}};
        auto picture = std::make_shared<SKTImage>();
        picture->initWithProperties(placed);
        picture->set_contents(filled(QSize(60, 40), Qt::green));
        // The picture takes index 0, so a callback that adds a graphic of its own uses index 1.
        page.insertGraphics({picture}, {0});
        if (more)
            more(page);
        // The callback has run by now, so its changes to title, keywords or graphics are part of
        // the generated source.
        return PageText::encoded(page.generateSourceCode(QStringLiteral("about"), 0));
    }

    // The published page: about.html beside about/ with the plain and the double-resolution picture.
    void publishAbout(const QByteArray& page)
    {
        // Both pictures show the same 60 x 40 points. They differ in colour as well as in size,
        // red for the plain one and blue for the one with twice the pixels, so a test can tell
        // which was taken.
        server->serve(QStringLiteral("site/about.html"), page);
        server->serve(QStringLiteral("site/about/image0.PNG"), pngOf(filled(QSize(60, 40), Qt::red)));
        server->serve(QStringLiteral("site/about/image0@2x.PNG"), pngOf(filled(QSize(120, 80), Qt::blue)));
    }

    // Only builds the path; whether the file is there is for the caller to check.
    QString received(const QString& name) const { return QDir(receivedPagesFolder()).filePath(name); }

    // The entries of a page document, unpacked into a folder of the test's home.
    QString unpacked(const QString& document)
    {
        // The folder is named after the document's file name alone, so two documents of the same
        // name share it. It is emptied first, or entries of an earlier unpacking would be counted
        // with the new ones.
        const QString folder = pathInHome(QStringLiteral("unpacked/") + QFileInfo(document).fileName());
        QDir(folder).removeRecursively();
        UploadFTPS transfer;
        EXPECT_TRUE(transfer.unzipDocument(document, folder)) << document.toStdString();
        return folder;
    }
    // Lists files with their paths relative to the folder. Hidden files and empty folders do not
    // appear.
    static QStringList entriesOf(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(folder).relativeFilePath(it.next());
        // QDirIterator promises no order, so the names are sorted before they are compared with a
        // fixed list.
        entries.sort();
        return entries;
    }

    // Every file of the test's home but the served ones, with its size and time.
    QMap<QString, QString> homeListing() const
    {
        // Size and time to the millisecond stand for the content, so comparing two listings shows
        // files added, removed or written again without reading them.
        QMap<QString, QString> files;
        QDirIterator it(homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // A file named defaults.ini is left out wherever it lies, so changed settings do not
            // count as something the import wrote.
            if (!file.filePath().startsWith(servedFolder()) &&
                file.fileName() != QStringLiteral("defaults.ini"))
                files.insert(file.filePath(),
                             QString::number(file.size()) + file.lastModified().toString(Qt::ISODateWithMs));
        }
        return files;
    }

    QList<SKTDocument*> documents() const { return delegate->documentController().documents(); }

    // Created in SetUp() and destroyed in TearDown(), so each test serves its pages from a server
    // of its own.
    std::unique_ptr<LocalWebServer> server;
};

TEST_F(PageImportTest, APublishedPageImportsWithItsDoubleResolutionPictureAndOpensUntitled)
{
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Import Page"));
    EXPECT_TRUE(window().isVisible());
    publishAbout(velkPage());
    import(server->hostAndPort() + QStringLiteral("/site/about.html"));

    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    // The address was typed without a scheme, and the field now shows it completed.
    EXPECT_EQ(window().urlTextField()->text(), server->address(QStringLiteral("site/about.html")));
    // Success closes the window. After a refusal it stays open, which other tests rely on to
    // import again without showing it anew.
    EXPECT_FALSE(window().isVisible());
    const QString document = received(QStringLiteral("about.velkpage"));
    const QString folder = unpacked(document);
    // Two pictures were served but one is kept, under the name from the rule with an "o" added:
    // "image0" becomes "image0o.PNG". Its size and colour below show that it is the
    // double-resolution one.
    EXPECT_EQ(entriesOf(folder), QStringList({"about.html", "image0o.PNG"}));
    const QImage picture(QDir(folder).filePath(QStringLiteral("image0o.PNG")));
    EXPECT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::blue));
    // 120 pixels over 60 points: twice the resolution of 72 dots per inch.
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 144.0, 0.5);
    // The window keeps the decoded page text. Comparing it with a second call of velkPage() relies
    // on the writer giving the same source each time.
    EXPECT_EQ(window().importPage(), PageText::decoded(velkPage()));

    ASSERT_EQ(documents().size(), 1);
    // The document has no file location although its file lies in the received-pages folder, so it
    // opens as one that was not saved yet.
    EXPECT_TRUE(documents().first()->fileLocation().isEmpty());
    EXPECT_FALSE(documents().first()->graphics().empty());
}

// A page whose name holds a blank, a letter beyond ASCII or a "%" keeps its pictures in a folder of that
// name: each is asked for under the address the web writes for it, and one the server does not have is named.
TEST_F(PageImportTest, EveryPictureIsFetchedWhateverItsFoldersNameAndOneMissingIsNamed)
{
    const struct {
        const char* name;
        const char* extension;
        bool served;
    } cases[] = {
        {"Kontakt \u00fc", "php", true},
        {"Rabatt 50%", "html", true},
        {"100% \u00fcber uns", "html", true},
        {"\u00dcber", "html", false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(name.toStdString());
        alerts.clear();
        // An import that succeeds closes the window, so it is shown again for every turn.
        delegate->sendActionNamed(QStringLiteral("showPageImport"));
        // The server gets the name as it is, while the address below carries it encoded. arg()
        // with both values replaces them in one pass, so a "%" within the name is not taken for a
        // place marker.
        server->serve(QStringLiteral("site/%1.%2").arg(name, QLatin1String(c.extension)), velkPage());
        // Only the double-resolution picture is served, so an import without an alert shows that
        // the plain one is not needed when the larger is there.
        if (c.served)
            server->serve(QStringLiteral("site/%1/image0@2x.PNG").arg(name),
                          pngOf(filled(QSize(120, 80), Qt::blue)));
        // "Rabatt 50%" is asked for as "Rabatt%2050%25": the blank and the percent sign are both
        // encoded.
        const QString page = QStringLiteral("site/") + QString::fromLatin1(QUrl::toPercentEncoding(name)) +
                             u'.' + QLatin1String(c.extension);
        import(server->address(page));

        const QString type = QLatin1String(c.extension) == QLatin1String("php")
                                 ? QStringLiteral("quarnel")
                                 : DataCentre::profile().documentExtension;
        // The document is named after the decoded page name, passed through the program's own
        // cleaning of file names, so the expected path has to go through it too.
        const QString document = received(DataCentre::generateNewFileName(name) + u'.' + type);
        ASSERT_TRUE(QFileInfo::exists(document)) << document.toStdString();
        const QStringList entries = entriesOf(unpacked(document));
        // A missing picture does not stop the import: the document exists, and a single alert
        // names the picture by its plain address, without "@2x".
        if (!c.served) {
            EXPECT_FALSE(entries.contains(QStringLiteral("image0o.PNG")));
            ASSERT_EQ(alerts.records().size(), 1);
            EXPECT_EQ(alerts.records().first().message, QStringLiteral("Some pictures were not imported"));
            EXPECT_EQ(
                alerts.records().first().informative,
                QStringLiteral("The page was imported without 1 of the pictures it names, which could not "
                               "be downloaded:\n %1/image0.PNG")
                    .arg(server->address(QStringLiteral("site/\u00dcber"))));
            continue;
        }
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
        ASSERT_TRUE(entries.contains(QStringLiteral("image0o.PNG"))) << entries.join(u' ').toStdString();
        EXPECT_EQ(QImage(QDir(unpacked(document)).filePath(QStringLiteral("image0o.PNG"))).size(),
                  QSize(120, 80));
    }
}

TEST_F(PageImportTest, ABackgroundRuleBringsTheBackgroundAndAPageWithoutRulesAnEmptyFolder)
{
    // The background is named by a path relative to the page, "bg/background.PNG", and it keeps
    // its name in the document without the added "o" of the other pictures.
    server->serve(QStringLiteral("site/bg.html"),
                  handMadePage(QStringLiteral("body{background-image:url(bg/background.PNG);}\n")));
    server->serve(QStringLiteral("site/bg/background.PNG"), pngOf(filled(QSize(30, 20), Qt::yellow)));
    server->serve(QStringLiteral("site/plain.html"), handMadePage({}));
    import(server->address(QStringLiteral("site/bg.html")));
    import(server->address(QStringLiteral("site/plain.html")));
    // The alerts were not cleared between the two imports, so this covers both.
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(entriesOf(unpacked(received(QStringLiteral("bg.velkpage")))),
              QStringList({"background.PNG", "bg.html"}));
    EXPECT_EQ(QImage(QDir(unpacked(received(QStringLiteral("bg.velkpage"))))
                         .filePath(QStringLiteral("background.PNG")))
                  .size(),
              QSize(30, 20));
    EXPECT_EQ(entriesOf(unpacked(received(QStringLiteral("plain.velkpage")))), QStringList({"plain.html"}));
}

TEST_F(PageImportTest, PagesThatAreNotOursOrNotThereAreRefusedAndWriteNothing)
{
    // This page has the right tag and names no pictures, so each row that uses it is refused for
    // its extension, its encoding or the chosen segment and not for its content.
    const QByteArray page = handMadePage({});
    for (const char* name : {"a.htm", "b.HTML", "c.html"})
        server->serve(QStringLiteral("site/") + QString::fromUtf8(name), page);
    server->serve(QStringLiteral("site/quoted.html"),
                  handMadePage({}, QStringLiteral("<meta name=\"Generator\" content=\"HTML Velk Pro\">")));
    // The byte E9 is an "é" in Latin-1, but standing alone it is neither valid UTF-8 nor ASCII.
    // The page is tried with segment 0 and with segment 4, which is ASCII, and refused both times.
    server->serve(QStringLiteral("site/latin.html"), page + "caf\xE9");
    const struct {
        const char* path;
        int segment;
    } cases[] = {
        {"site/a.htm", 0},     {"site/b.HTML", 0},     {"site/", 0},           {"site/quoted.html", 0},
        {"site/none.html", 0}, {"site/latin.html", 0}, {"site/latin.html", 4}, {"site/c.html", 1},
    };
    const auto before = homeListing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        alerts.clear();
        import(server->address(QString::fromUtf8(c.path)), c.segment);
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, kRefused);
        EXPECT_TRUE(alerts.records().first().informative.startsWith(
            QStringLiteral("Please check to make sure:\n\n1.")));
        // The window is still open and its button can be pressed, so the next turn imports without
        // showing the window again.
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(window().importButton()->isEnabled());
    }
    // One comparison after the loop covers all refusals: a file written, changed or removed by any
    // of them would show here.
    EXPECT_EQ(homeListing(), before);
    EXPECT_TRUE(documents().isEmpty());
}

// Both pages have the extension html and the right tag, so only the name is at fault. "...html"
// has the stem "..", and neither that nor "%%%" leaves anything to name a document with.
TEST_F(PageImportTest, APageNameThatCleansAwayIsRefusedWithItsOwnAlert)
{
    for (const char* name : {"%%%.html", "...html"}) {
        SCOPED_TRACE(name);
        server->serve(QStringLiteral("site/") + QString::fromUtf8(name), handMadePage({}));
        alerts.clear();
        // Taken anew in each turn, so a file that appears is blamed on the name that caused it.
        const auto before = homeListing();
        import(server->address(QStringLiteral("site/") + QString::fromUtf8(name)));
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("The page's name cannot be used"));
        EXPECT_EQ(homeListing(), before);
    }
    EXPECT_TRUE(documents().isEmpty());
}

TEST_F(PageImportTest, AFormPageWithTheProductsTagBecomesAFormDocument)
{
    server->serve(QStringLiteral("site/contact.php"), handMadePage({}));
    import(server->address(QStringLiteral("site/contact.php")));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    // The document gets the form type, while the page inside keeps the extension it was published
    // with.
    EXPECT_EQ(entriesOf(unpacked(received(QStringLiteral("contact.quarnel")))), QStringList({"contact.php"}));
}

TEST_F(PageImportTest, HostileRulesWriteNothingOutsideThePageFolderWhileGoodPicturesArrive)
{
    // Velk's own rule of its picture "image0", given hostile names, types and sizes, so that the page still
    // opens and is imported.
    const QString page = PageText::decoded(velkPage());
    const qsizetype start = page.indexOf(QStringLiteral(".image0{"));
    ASSERT_GE(start, 0);
    // Takes the rule from its selector to the end of its line, without the line break, which the
    // lambda below adds again.
    const QString rule = page.mid(start, page.indexOf(u'\n', start) - start);
    // Swaps name, type and width and keeps the rest of the rule, its position included. The check
    // that something changed matters: if the writer ordered its properties differently, replace()
    // would find nothing and the test would insert harmless copies.
    const auto hostile = [&rule](const QString& name, const QString& type, const QString& width) {
        QString made = rule;
        made.replace(QStringLiteral("imagename:image0;imagetype:PNG;width:60px;"),
                     QStringLiteral("imagename:%1;imagetype:%2;width:%3px;").arg(name, type, width));
        EXPECT_NE(made, rule);
        return made + u'\n';
    };
    // The good rule comes last, after five that must be dropped, so its picture arrives only if
    // reading goes on past them.
    const QString rules =
        hostile(QStringLiteral("../../x"), QStringLiteral("PNG"), QStringLiteral("60")) +
        hostile(QStringLiteral("/tmp/x"), QStringLiteral("PNG"), QStringLiteral("60")) +
        hostile(QStringLiteral("a/b"), QStringLiteral("PNG"), QStringLiteral("60")) +
        hostile(QStringLiteral("y"), QStringLiteral("png/../../y"), QStringLiteral("60")) +
        hostile(QStringLiteral("big"), QStringLiteral("PNG"), QStringLiteral("1000000000")) +
        hostile(QStringLiteral("good"), QStringLiteral("PNG"), QStringLiteral("60"));
    QString evil = page;
    evil.insert(start, rules);
    server->serve(QStringLiteral("site/evil.html"), PageText::encoded(evil));
    const QByteArray png = pngOf(filled(QSize(60, 40), Qt::red));
    // The refused pictures are served where their names would lead, for example "../../x" from
    // site/evil/ to x.PNG, so a request for one would succeed and leave a file. Only plain sizes
    // are served, which shows that a missing "@2x" falls back to the plain picture.
    for (const char* file : {"x.PNG", "site/x.PNG", "tmp/x.PNG", "site/evil/a/b.PNG", "site/evil/y.png",
                             "site/evil/big.PNG", "site/evil/good.PNG", "site/evil/image0.PNG"})
        server->serve(QString::fromUtf8(file), png);
    const auto before = homeListing();
    import(server->address(QStringLiteral("site/evil.html")));

    // Dropped rules are passed over silently and are not reported as missing pictures.
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    const QString folder = unpacked(received(QStringLiteral("evil.velkpage")));
    EXPECT_EQ(entriesOf(folder), QStringList({"evil.html", "goodo.PNG", "image0o.PNG"}));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/xo.PNG")));
    // Whatever the import wrote lies in the received-pages folder.
    const auto after = homeListing();
    // A file that was not there before gives an empty string from value() and so counts as
    // changed. The unpacked folder is left out because this test wrote it itself.
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (before.value(file.key()) != file.value() &&
            !file.key().startsWith(pathInHome(QStringLiteral("unpacked")))) {
            // The slash at the end keeps a neighbouring folder whose name merely begins the same
            // from passing.
            EXPECT_TRUE(file.key().startsWith(receivedPagesFolder() + u'/')) << file.key().toStdString();
        }
    }
}

TEST_F(PageImportTest, APageThatDoesNotOpenIsRefusedWithTheReasonAndNothingIsKept)
{
    // Picture rules without a position: the page reader cannot place the pictures.
    server->serve(
        QStringLiteral("site/thin.html"),
        handMadePage(QStringLiteral(".image3{imagename:image3;imagetype:PNG;width:6px;height:4px}\n")));
    // The picture is served, so the missing position is the only thing left to fail.
    server->serve(QStringLiteral("site/thin/image3.PNG"), pngOf(filled(QSize(6, 4), Qt::red)));
    import(server->address(QStringLiteral("site/thin.html")));

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, kRefused);
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral(
                  "The page was downloaded, but it cannot be opened: The rule .image3 has no position."));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().importButton()->isEnabled());
    EXPECT_TRUE(documents().isEmpty());
    // The failure comes after the download, so both the document and the folder named after the
    // page must be gone again.
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("thin.velkpage"))));
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("thin"))));
}

TEST_F(PageImportTest, HostileServersEndInTheRefusalInTime)
{
    const QString localPage = pathInHome(QStringLiteral("local/page.html"));
    QFile page(localPage);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The redirect target is an acceptable page with the right tag, so the refusal shows that the
    // redirect to a local file was not followed and not that its content was turned down.
    page.write(handMadePage({}));
    page.close();
    const QString toFile = QStringLiteral("file://") + localPage;
    const QString toFtp = QStringLiteral("ftp://127.0.0.1:1/page.html");
    // The targets are percent-encoded so that their colons and slashes stay within the value of
    // "to".
    const QString paths[] = {
        QStringLiteral("hostile/endless.html"),
        QStringLiteral("hostile/slow.html"),
        QStringLiteral("hostile/redirect.html?to=") + QString::fromLatin1(QUrl::toPercentEncoding(toFile)),
        QStringLiteral("hostile/redirect.html?to=") + QString::fromLatin1(QUrl::toPercentEncoding(toFtp)),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        alerts.clear();
        QElapsedTimer clock;
        clock.start();
        import(server->address(path));
        // The limit is well below the 30 seconds that import() waits, so the import has to end the
        // endless and the slow answer by itself.
        EXPECT_LT(clock.elapsed(), 12000);
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, kRefused);
    }
    EXPECT_TRUE(documents().isEmpty());
}

// Fixture for imports into a website: SetUp() creates one, finds its window and calls up the
// import from there, so the import belongs to that website.
class WebsitePageImportTest : public PageImportTest {
protected:
    void SetUp() override
    {
        PageImportTest::SetUp();
        site = pathInHome(QStringLiteral("sites/My Site"));
        // The answer for the file panel is laid down before the action that asks for it.
        panels.choose({site});
        delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
        ASSERT_EQ(documents().size(), 1);
        siteWindow = delegate->documentController().windowForDocument(documents().first());
        ASSERT_NE(siteWindow, nullptr);
        showImportFromSiteWindow();
        // Cleared last, so that a test sees only the alerts of its own imports.
        alerts.clear();
    }

    // File > Import Page From URL... chosen in the website's window: its pages are imported into the website.
    void showImportFromSiteWindow()
    {
        // Activation is only a request to the window system. The action must wait until the
        // website's window is really in front, since that window decides where the page goes.
        siteWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(siteWindow));
        delegate->sendActionNamed(QStringLiteral("showPageImport"));
    }

    QString site;
    // Found through the document controller in SetUp() and never deleted here.
    SKTWindowController* siteWindow = nullptr;
};

TEST_F(WebsitePageImportTest, TheImportedPageJoinsTheWebsiteAndIsShownInItsWindow)
{
    publishAbout(velkPage());
    import(server->address(QStringLiteral("site/about.html")));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    const QString target = QDir(site).filePath(QStringLiteral("about.velkpage"));
    EXPECT_TRUE(QFileInfo::exists(target));
    // The page ends up only in the website, with no second copy left among the received pages.
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("about.velkpage"))));
    // The count stays at one: the website's document now shows the imported page, and no untitled
    // document opens beside it.
    EXPECT_EQ(documents().size(), 1);
    EXPECT_EQ(documents().first()->fileLocation(), target);
    EXPECT_TRUE(siteWindow->existInSiteIconArray(QStringLiteral("about.velkpage")));
    // No file with ".importing" in its name is left in the website's folder, hidden ones included.
    EXPECT_TRUE(
        QDir(site).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".importing")).isEmpty());
}

TEST_F(WebsitePageImportTest, APageOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo)
{
    publishAbout(velkPage());
    import(server->address(QStringLiteral("site/about.html")));
    const QString target = QDir(site).filePath(QStringLiteral("about.velkpage"));
    const QByteArray first = fileBytes(target);
    ASSERT_FALSE(first.isEmpty());

    // The same address now gives a page with another title, so the bytes of the document tell
    // whether it was replaced.
    publishAbout(velkPage([](SKTDocument& page) { page.setPageOfficialName(QStringLiteral("Second")); }));
    showImportFromSiteWindow();
    alerts.clear();
    // The answer is set before the import, because the question comes up while import() is still
    // waiting.
    alerts.answer(QStringLiteral("Cancel"));
    import(server->address(QStringLiteral("site/about.html")));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message,
              QStringLiteral("A page named \"about.velkpage\" is already in this website."));
    EXPECT_EQ(alerts.records().first().buttons, QStringList({"Replace", "Cancel"}));
    EXPECT_EQ(fileBytes(target), first);
    // Cancelling leaves the window open, so the import that is answered with Replace starts from
    // it directly.
    EXPECT_TRUE(window().isVisible());

    alerts.clear();
    alerts.answer(QStringLiteral("Replace"));
    import(server->address(QStringLiteral("site/about.html")));
    EXPECT_NE(fileBytes(target), first);
    EXPECT_TRUE(PageText::decoded(fileBytes(QDir(unpacked(target)).filePath(QStringLiteral("about.html"))))
                    .contains(QStringLiteral("<title>Second</title>")));
}

TEST_F(PageImportTest, AHostileTitleTextAndKeywordsSurviveImportAndSaveAsText)
{
    const QString title = QStringLiteral("</title><script>x</script>");
    const QString keywords = QStringLiteral("say \"hi\", bye");
    // These are literal characters, not markup. For a parser to give back "&lt;" the source has to
    // hold "&amp;lt;", so text written without escaping would come back as "<script>" and fail the
    // check on the body.
    const QString boxText = QStringLiteral("&lt;script&gt;");
    publishAbout(velkPage([&](SKTDocument& page) {
        page.setPageOfficialName(title);
        page.setMetaKeywords(keywords);
        GraphicPropertyDictionary properties = {
            {QStringLiteral("bounds"), Format::rect(QRectF(100, 20, 200, 40))},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")},
            {QStringLiteral("textString"), boxText},
            {QStringLiteral("textType"), QStringLiteral("Text")},
            {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
            {QStringLiteral("fontSize"), QStringLiteral("18")}};
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        page.insertGraphics({box}, {1});
    }));
    import(server->address(QStringLiteral("site/about.html")));
    ASSERT_EQ(documents().size(), 1);
    SKTDocument* imported = documents().first();
    const QString saved = pathInHome(QStringLiteral("saved/about.velkpage"));
    panels.choose({saved});
    delegate->documentController().saveDocument();
    ASSERT_TRUE(QFileInfo::exists(saved)) << alerts.messages().join(u'|').toStdString();
    // The first two checks look at the document in memory, which was read from the imported page.
    // Those below look at the file written from it, so a loss can be placed on reading or on
    // saving.
    EXPECT_EQ(imported->pageOfficialName(), title);
    EXPECT_EQ(imported->metaKeywords(), keywords);

    const QByteArray html =
        PageText::decoded(fileBytes(QDir(unpacked(saved)).filePath(QStringLiteral("about.html")))).toUtf8();
    // The saved page is read through an HTML parser, so these are the values a browser would see.
    // An unescaped title would end at its own closing tag and come back empty.
    EXPECT_EQ(htmlTexts(html, "//title"), QStringList({title}));
    EXPECT_EQ(htmlTexts(html, "//meta[@name='keywords']/@content"), QStringList({keywords}));
    EXPECT_FALSE(htmlTexts(html, "//script").contains(QStringLiteral("x")));
    EXPECT_TRUE(htmlTexts(html, "//body").join(u' ').contains(boxText));
    for (const QString& script : htmlTexts(html, "//script"))
        EXPECT_FALSE(script.contains(QStringLiteral("x</script>"))) << script.toStdString();
}

} // namespace
