/*
 * Opens stored pages and checks what the document then holds, both for packages unpacked into a
 * folder of their own and for website folders read in place. A test writes its page files under
 * the fixture's home, adjusts the shared product profile where needed, gives the document a file
 * location and calls refreshDocument(), which does the reading. Website openings also need the
 * website flag and folder path set before that call. Tests of saving open the result in a second
 * SKTDocument, so that the stored page is judged and not what the first one still holds in memory.
 */
#include "PageOpeningTestSupport.h"

#include "document/files/ReceivedPages.h"
#include "document/format/PageMarkers.h"
#include "document/format/SiteSettings.h"
#include "document/reading/ProfileDataMigration.h"
#include "model/SKTText.h"
#include "platform/NotificationCenter.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

TEST_F(PageOpeningTest, OpensAFlatPackageIntoAFolderOfItsOwn)
{
    SKTDocument document;
    document.setFileLocation(package(twoBoxes(), QStringLiteral("home")));
    ASSERT_TRUE(document.refreshDocument());

    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
    EXPECT_EQ(document.pageName(), QStringLiteral("home"));
    EXPECT_EQ(document.pageFileType(), kExtension);
    EXPECT_EQ(document.pageFileExtension(), QStringLiteral("html"));
    EXPECT_EQ(document.publishExt(), QStringLiteral("htm"));
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Welcome"));
    const QFileInfo pageFile(document.pagePath());
    EXPECT_TRUE(pageFile.isFile());
    EXPECT_EQ(pageFile.fileName(), QStringLiteral("home.html"));
    const QDir pageFolder(document.tempSavePathLocal());
    EXPECT_EQ(pageFile.absolutePath(), pageFolder.absolutePath());
    // The page file lies directly in the page folder, and its pictures in a subfolder named after
    // the page, here home/image1.png.
    EXPECT_TRUE(QFile::exists(pageFolder.filePath(QStringLiteral("home/image1.png"))));
    EXPECT_TRUE(QFile::exists(pageFolder.filePath(QStringLiteral("home.png"))));
    // The page folder sits one level below a folder made for received pages, whose name is 14
    // digits followed by AM or PM. That outer folder carries the site settings. cdUp() moves only
    // this copy, so pageFolder still points at the page.
    QDir stamp = pageFolder;
    stamp.cdUp();
    EXPECT_EQ(SiteSettings::read(stamp.path()), (SiteSettings{QStringLiteral("Received Pages"), {}}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}[AP]M$")).match(stamp.dirName()).hasMatch())
        << stamp.dirName().toStdString();
    // Opening cannot be undone, and nothing is left in the unpacking area.
    EXPECT_FALSE(document.undoManager().canUndo());
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_FALSE(document.pageLoadFailed());
    EXPECT_TRUE(QDir(DataCentre::profile().workingFolderPath + QStringLiteral("/tempFiles"))
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .isEmpty());
}

TEST_F(PageOpeningTest, EveryOpenReadsItsOwnPage)
{
    StoredPage other;
    other.rules << boxRule(0, 1);
    other.body << QStringLiteral("<div class=text0>other page</div>");
    // A stale folder of an earlier unpacking, with a page file that sorts first.
    const QString stale = DataCentre::profile().workingFolderPath + QStringLiteral("/tempFiles/home");
    // If unpacking reused this folder and took the first page file by name, aaa.html would win
    // over home.html and the first document would show "other page".
    QDir().mkpath(stale);
    PageText::write(stale + QStringLiteral("/aaa.html"), other.text());

    const QString home = package(twoBoxes(), QStringLiteral("home"));
    const QString elsewhere = package(other, QStringLiteral("elsewhere"));
    // Three documents stay open together, and the first and third come from the same package. The
    // texts are compared only after all three openings, so a later one that overwrote shared state
    // would show in an earlier document.
    SKTDocument first;
    SKTDocument second;
    SKTDocument third;
    first.setFileLocation(home);
    second.setFileLocation(elsewhere);
    third.setFileLocation(home);
    ASSERT_TRUE(first.refreshDocument());
    ASSERT_TRUE(second.refreshDocument());
    ASSERT_TRUE(third.refreshDocument());
    EXPECT_EQ(texts(first), (QStringList{"first box", "second"}));
    EXPECT_EQ(texts(second), QStringList{"other page"});
    EXPECT_EQ(texts(third), (QStringList{"first box", "second"}));
    EXPECT_NE(first.pagePath(), third.pagePath());
    EXPECT_TRUE(QFileInfo(first.pagePath()).isFile());
}

TEST_F(PageOpeningTest, APackageHoldingSeveralPagesOpensTheOneNamedAfterTheDocument)
{
    const QString source = pathInHome(QStringLiteral("source/home"));
    QDir().mkpath(source);
    StoredPage other;
    other.rules << boxRule(0, 1);
    other.body << QStringLiteral("<div class=text0>wrong</div>");
    // aaa.html goes into the page's own subfolder, home.html beside that folder. zipDocument() is
    // given the folder path without an extension and packs the page file of the same name with it.
    // aaa.html comes first by name but is not called home, and taking it would read "wrong".
    PageText::write(source + QStringLiteral("/aaa.html"), other.text());
    PageText::write(source + QStringLiteral(".html"), twoBoxes().text());
    QDir().mkpath(pathInHome(QStringLiteral("docs")));
    const QString archive = pathInHome(QStringLiteral("docs/home.") + kExtension);
    ASSERT_TRUE(UploadFTPS().zipDocument(source, archive));
    SKTDocument document;
    document.setFileLocation(archive);
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
}

TEST_F(PageOpeningTest, TheResponsiveDesignerOpensNestedPackagesAndFindsTheirPhpPage)
{
    // The switch must be set before opening, as it decides which package layout is expected.
    // zipDocument_mailchimp() below builds the nested one.
    DataCentre::mutableProfile().responsiveDesign = true;
    StoredPage page = twoBoxes();
    page.trailer << QStringLiteral("<!--ROTATE CANVAS:90-->");
    const QString source = pathInHome(QStringLiteral("source/shop"));
    QDir().mkpath(source);
    writePicture(source + QStringLiteral("/image1.png"), QSize(4, 4), Qt::red, "PNG");
    PageText::write(source + QStringLiteral(".php"), page.text());
    QDir().mkpath(pathInHome(QStringLiteral("docs")));
    const QString archive = pathInHome(QStringLiteral("docs/shop.") + kExtension);
    ASSERT_TRUE(UploadFTPS().zipDocument_mailchimp(source, archive));

    SKTDocument document;
    document.setFileLocation(archive);
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(document.pageFileExtension(), QStringLiteral("php"));
    EXPECT_EQ(document.pageName(), QStringLiteral("shop"));
    EXPECT_EQ(QFileInfo(document.pagePath()).fileName(), QStringLiteral("shop.php"));
    EXPECT_EQ(QFileInfo(document.pagePath()).absolutePath(),
              QDir(document.tempSavePathLocal()).absolutePath());
    EXPECT_TRUE(
        QFile::exists(QDir(document.tempSavePathLocal()).filePath(QStringLiteral("shop/image1.png"))));
    EXPECT_FALSE(QFile::exists(QDir(document.tempSavePathLocal()).filePath(QStringLiteral("site.velks"))));
    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
    EXPECT_EQ(document.canvasState().canvasRotation, 90);
}

TEST_F(PageOpeningTest, FormDocumentsReadTheirPhpPage)
{
    StoredPage page;
    // The extra text starts with "}" to end the box's own rule and open an a:visited rule, where
    // the form properties are stored. Closing that second rule is left to boxRule().
    page.rules << boxRule(0, 1, QStringLiteral("}.text0 a:visited {formType:textarea;formTag:2;"));
    SKTDocument document;
    document.setFileLocation(
        package(page, QStringLiteral("contact"), QStringLiteral("quarnel"), QStringLiteral("php")));
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(document.pageFileType(), QStringLiteral("quarnel"));
    EXPECT_EQ(document.pageFileExtension(), QStringLiteral("php"));
    EXPECT_EQ(QFileInfo(document.pagePath()).fileName(), QStringLiteral("contact.php"));
    ASSERT_EQ(document.graphics().size(), 1);
    EXPECT_EQ(document.graphics().first()->formType(), QStringLiteral("textarea"));
    // The test adds no body line for the field, and its text is then the placeholder. The submit
    // button likewise reads Submit without the test setting it.
    EXPECT_EQ(document.graphics().first()->textString(), QStringLiteral("Paragraph Placeholder"));
    EXPECT_EQ(document.formSubmitButtonValue(), QStringLiteral("Submit"));
}

// A product without page-title columns (the single-document form designer) names its page through the page
// title sheet; the title its page file carries is read back and saved again, or reopening and saving the
// form would write the title (and with it the form mail's subject) away. Only the marker counts there: a
// comment that opens the page is no title.
TEST_F(PageOpeningTest, WithoutTitleColumnsTheTitleMarkerIsStillReadAndKept)
{
    DataCentre::mutableProfile().pageTitlesEnabled = false;
    const struct {
        const char* name;
        QStringList trailer;
        QString title;
    } cases[] = {
        {"title marker",
         {QStringLiteral("<!--PAGETITLESTART==Gästebuch Größe==PAGETITLEEND-->")},
         QStringLiteral("Gästebuch Größe")},
        {"escaped title marker",
         {QStringLiteral("<!--PAGETITLESTART==Q&amp;A==PAGETITLEEND-->")},
         QStringLiteral("Q&A")},
        {"comment line only", {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredPage page = twoBoxes();
        page.trailer = c.trailer;
        QString text = page.text();
        if (c.trailer.isEmpty())
            text.prepend(QStringLiteral("<!--About us-->\n"));
        const QString source = pathInHome(QStringLiteral("source/titled"));
        // All cases share one source and one archive path, so what the previous case left is
        // removed first. The .php file beside the folder is simply written over.
        QDir(source).removeRecursively();
        QDir().mkpath(source);
        PageText::write(source + QStringLiteral(".php"), text);
        const QString archive = pathInHome(QStringLiteral("docs/titled.quarnel"));
        QDir().mkpath(pathInHome(QStringLiteral("docs")));
        QFile::remove(archive);
        ASSERT_TRUE(UploadFTPS().zipDocument(source, archive));

        SKTDocument document;
        document.setFileLocation(archive);
        ASSERT_TRUE(document.refreshDocument());
        EXPECT_EQ(document.pageOfficialName(), c.title);
        document.setDocumentEdited(true);
        ASSERT_TRUE(document.saveDocumentWithDelegate());

        SKTDocument reopened;
        reopened.setFileLocation(archive);
        ASSERT_TRUE(reopened.refreshDocument());
        // "Q&amp;A" is stored escaped and reads as "Q&A". Finding the same title after a save and
        // a second opening shows that escaping and unescaping cancel out instead of adding up with
        // each round.
        EXPECT_EQ(reopened.pageOfficialName(), c.title);
    }
}

TEST_F(PageOpeningTest, MigratedProfileDataIsWhatThePageHoldsAfterOpening)
{
    SKTDocument document;
    document.setFileLocation(oldProfilePackage());
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Anna Bell C42"));
    expectMigratedValues(document);
    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
    // This reads the unpacked page file rather than the document: the migration has to reach the
    // file on disk as well, which must no longer count as old profile data.
    EXPECT_FALSE(DataCentre::oldDovrinprofileFlag(PageText::read(document.pagePath())));
}

// Whether the page is changed and saved where it lies, or saved elsewhere unchanged, the stored page
// holds the migrated data as keyed blocks, and a fresh document opens them again.
TEST_F(PageOpeningTest, MigratedProfileDataSurvivesSavingAndOpeningAgain)
{
    const QString copy = pathInHome(QStringLiteral("docs/copy.") + kExtension);
    const struct {
        const char* way;
        std::function<bool(SKTDocument&)> save;
        QString elsewhere; // empty: saved where it was opened from
        QStringList texts;
    } saves[] = {
        {"changed and saved in place",
         [](SKTDocument& d) {
             d.insertGraphics({PageObjects::textBox(QStringLiteral("added"), QRectF(10, 300, 100, 20))},
                              {int(d.graphics().size())});
             return d.saveDocumentWithDelegate();
         },
         {},
         {"first box", "second", "added"}},
        {"saved elsewhere unchanged",
         [&](SKTDocument& d) { return d.saveThisPage(copy, 0).ok(); },
         copy,
         {"first box", "second"}},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.way);
        // Each way of saving asks for its package anew, so data migrated by the first save is not
        // what the second one starts from.
        const QString archive = oldProfilePackage();
        const QString savedTo = save.elsewhere.isEmpty() ? archive : save.elsewhere;
        SKTDocument document;
        document.setFileLocation(archive);
        ASSERT_TRUE(document.refreshDocument());
        ASSERT_TRUE(save.save(document));

        const QString stored = pageTextIn(savedTo, document.pageName() + QStringLiteral(".html"));
        // An empty text could slip through the check for old data without proving anything, so the
        // test stops here when no page text came back.
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_FALSE(DataCentre::oldDovrinprofileFlag(stored));
        EXPECT_TRUE(
            stored.contains(DataCentre::generateFullString(QStringLiteral("C42"), "Pet Chart Number")));

        SKTDocument reopened;
        reopened.setFileLocation(savedTo);
        ASSERT_TRUE(reopened.refreshDocument());
        expectMigratedValues(reopened);
        // Notes is compared with what the first document holds after its migration, so this checks
        // the round trip and not the migrated wording itself.
        EXPECT_EQ(reopened.profileDictionary().value("Notes"), document.profileDictionary().value("Notes"));
        EXPECT_EQ(reopened.pageOfficialName(), QStringLiteral("Anna Bell C42"));
        EXPECT_EQ(texts(reopened), save.texts);
    }
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PageOpeningTest, KeyedBlocksFillTheProfileFields)
{
    // profileFieldKeys decides which entries the dictionary gets. Two keys and one stored block
    // give two entries: Pet Name with both its lines, and Pet Breed empty.
    DataCentre::mutableProfile().profileFieldKeys = {"Pet Name", "Pet Breed"};
    StoredPage page = twoBoxes();
    page.trailer << QString()
                 << DataCentre::generateFullString(QStringLiteral("Rex\nthe dog"),
                                                   QStringLiteral("Pet Name"));
    SKTDocument document;
    document.setFileLocation(package(page, QStringLiteral("rex")));
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(document.profileDictionary().value("Pet Name"), QStringLiteral("Rex\nthe dog"));
    EXPECT_EQ(document.profileDictionary().value("Pet Breed"), QStringLiteral(""));
    EXPECT_EQ(document.profileDictionary().size(), 2);
}

TEST_F(PageOpeningTest, ProfileValuesSurviveSavingAndNeverActInThePage)
{
    const QStringList keys = {"Owner First Name", "Notes", "Pet Name", "Pet Breed", "Owner Email"};
    DataCentre::mutableProfile().profileFieldKeys = keys;
    // The first four values each try a way out of their block. ">" and "-->" could end an HTML
    // comment and leave the script live, the third contains the end marker of its own key, and the
    // fourth holds "&lt;" as typed text that must not come back as "<". The order must match keys,
    // as the two lists are joined by index.
    const QStringList values = {
        QStringLiteral("Tom > Jerry"),
        QStringLiteral("ends --> here\n<script>alert(1)</script>"),
        QStringLiteral("Rex") + DataCentre::generateEndString(QStringLiteral("Pet Name")) +
            QStringLiteral("x"),
        QStringLiteral("&lt; typed & kept"),
        QString(),
    };
    SKTDocument document;
    document.setFileLocation(package(twoBoxes(), QStringLiteral("rex")));
    ASSERT_TRUE(document.refreshDocument());
    ProfileDictionary profile;
    for (qsizetype i = 0; i < keys.size(); ++i)
        profile.insert(keys.at(i), values.at(i));
    document.setProfileDictionary(profile);
    const QString copy = pathInHome(QStringLiteral("docs/rex2.") + kExtension);
    ASSERT_TRUE(document.saveThisPage(copy, 0).ok());

    const QString stored = pageTextIn(copy, document.pageName() + QStringLiteral(".html"));
    EXPECT_FALSE(stored.contains(QStringLiteral("<script>alert")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Tom > Jerry")));
    // Only the marker that really ends the Pet Name block may appear unaltered. If the one inside
    // the value were stored as it is, the count would be 2 and reading could stop after "Rex".
    EXPECT_EQ(stored.count(DataCentre::generateEndString(QStringLiteral("Pet Name"))), 1);
    SKTDocument reopened;
    reopened.setFileLocation(copy);
    ASSERT_TRUE(reopened.refreshDocument());
    // The last key, Owner Email, was given an empty value and is left out of this comparison.
    for (qsizetype i = 0; i < keys.size() - 1; ++i)
        EXPECT_EQ(reopened.profileDictionary().value(keys.at(i)), values.at(i)) << keys.at(i).toStdString();
    EXPECT_EQ(texts(reopened), (QStringList{"first box", "second"}))
        << "the values left the page's objects alone";
}

TEST_F(PageOpeningTest, AWebsitePageIsReadWhereItLies)
{
    const QString website = pathInHome(QStringLiteral("site"));
    twoBoxes().write(website, QStringLiteral("about"));
    const ProductProfile& profile = DataCentre::profile();
    SKTDocument document;
    // The file location ends in the package extension although no such package is written. Its
    // name, about, leads to about.html in the website folder, which is why the flag and the folder
    // must be set before refreshDocument().
    document.setOpeningFromWebsiteFlag(true);
    document.setOpeningWebsiteFolderPath(website);
    document.setFileLocation(pathInHome(QStringLiteral("site/about.") + kExtension));
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_EQ(document.pagePath(), QDir(website).filePath(QStringLiteral("about.html")));
    EXPECT_EQ(document.tempSavePathLocal(), website);
    EXPECT_EQ(document.openWebsiteFolderTempPath(), website);
    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
    // The opening uses up this path, so opening another website page in the same document needs it
    // set again. The folder stays known through openWebsiteFolderTempPath().
    EXPECT_TRUE(document.openingWebsiteFolderPath().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName) +
                                   QStringLiteral("/") +
                                   ReceivedPages::stampFolderName(QDateTime::currentDateTime())));
}

TEST_F(PageOpeningTest, TheBaseTemplatePageNeverInheritsAndItsObjectsLieBehindAPagesOwn)
{
    const QString website = pathInHome(QStringLiteral("site"));
    StoredPage base;
    // The picture has z-index 2 and comes ahead of the header box in the texts below, because
    // graphics are listed from front to back.
    base.rules << boxRule(0, 1, QStringLiteral("templateName:basetemplate;"))
               << QStringLiteral(".image5{position:absolute;left:200px;top:10px;z-index:2;imagename:image5;"
                                 "imagetype:png;width:4px;height:4px;templateName:basetemplate;}");
    base.body << QStringLiteral("<div class=text0>header</div>");
    // The base page carries the same inheritance markers as an ordinary page. Followed literally
    // they would make it take its objects from itself, so both flags must read 0 after opening.
    base.trailer << QStringLiteral("<!--USE BASE TEMPLATE-->") << QStringLiteral("<!--INHERIT METADATA-->");
    base.write(website, QStringLiteral("basetemplate"));
    writePicture(QDir(website).filePath(QStringLiteral("basetemplate/image5.png")), QSize(4, 4), Qt::red,
                 "PNG");
    StoredPage page = twoBoxes();
    page.trailer << QStringLiteral("<!--USE BASE TEMPLATE-->") << QStringLiteral("<!--INHERIT METADATA-->");
    page.write(website, QStringLiteral("about"));

    ProductProfile& profile = DataCentre::mutableProfile();
    profile.showProfilePopoverOnOpen = true;
    QStringList posted;
    // posted is declared before observer and is therefore destroyed after it, which matters
    // because the callback writes into posted by reference. No notification name is given, and the
    // names that arrive are collected.
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(&observer, {},
                                                    [&](const Notification& n) { posted << n.name; });

    SKTDocument baseDocument;
    baseDocument.setOpeningFromWebsiteFlag(true);
    baseDocument.setOpeningWebsiteFolderPath(website);
    baseDocument.setFileLocation(QDir(website).filePath(QStringLiteral("basetemplate.") + kExtension));
    ASSERT_TRUE(baseDocument.refreshDocument());
    EXPECT_EQ(baseDocument.useBaseTemplateFlag(), 0);
    EXPECT_EQ(baseDocument.inheritMetadataFlag(), 0);
    // The base template's picture, in front, has no text.
    EXPECT_EQ(texts(baseDocument), (QStringList{"", "header"}));
    for (const auto& graphic : baseDocument.graphics())
        EXPECT_TRUE(graphic->selectable()) << "on its own page " << graphic->className().toStdString();
    EXPECT_TRUE(posted.contains(QStringLiteral("hideProfilePopover")));

    // Cleared so that the checks at the end see only what opening the ordinary page posts. Under
    // the same profile setting the base page hides the popover and this page displays it.
    posted.clear();
    SKTDocument pageDocument;
    pageDocument.setOpeningFromWebsiteFlag(true);
    pageDocument.setOpeningWebsiteFolderPath(website);
    pageDocument.setFileLocation(QDir(website).filePath(QStringLiteral("about.") + kExtension));
    ASSERT_TRUE(pageDocument.refreshDocument());
    EXPECT_EQ(pageDocument.useBaseTemplateFlag(), 1);
    EXPECT_EQ(pageDocument.inheritMetaKeywordsFlag(), 1);
    EXPECT_EQ(texts(pageDocument), (QStringList{"first box", "second", "", "header"}));
    EXPECT_EQ(pageDocument.graphics().last()->templateName(), QStringLiteral("basetemplate"));
    // The base template's objects are locked on the page, and its picture stays in its own folder.
    int inherited = 0;
    for (const auto& graphic : pageDocument.graphics()) {
        if (graphic->templateName() != u"basetemplate")
            continue;
        ++inherited;
        EXPECT_FALSE(graphic->selectable()) << graphic->className().toStdString();
    }
    // The count guards the loop above: with no inherited graphic found, the checks inside it would
    // pass without ever running. The two are the header box and the picture.
    EXPECT_EQ(inherited, 2);
    // The generated source asks for the picture under basetemplate/ and not under about/, so the
    // page refers to the template's file instead of needing one of its own.
    EXPECT_TRUE(pageDocument.generateSourceCode(pageDocument.pageName(), 0)
                    .contains(QStringLiteral("src=\"basetemplate/image5")));
    EXPECT_FALSE(pageDocument.undoManager().canUndo());
    EXPECT_TRUE(posted.contains(QStringLiteral("displayProfilePopover")));
    EXPECT_TRUE(posted.contains(QStringLiteral("updateCurrentButtonColor")));
}

// A base template that cannot be read or turned into objects leaves the page with its own objects, and
// the log names it.
TEST_F(PageOpeningTest, ABaseTemplateThatCannotBeReadIsLoggedAndThePageStillOpens)
{
    StoredPage broken;
    broken.rules << QStringLiteral(".image7{position:absolute;garbage:;;;=={");
    // The byte \xE9 followed by "<" is not valid UTF-8, as it would have to begin a three-byte
    // sequence. The second template can be decoded, but its image rule has no left or top, and the
    // expected reason is the start of that error's message. The first case gives no reason, so
    // only the common part of the log line is looked for.
    const struct {
        const char* kind;
        QByteArray bytes;
        const char* reason;
    } templates[] = {
        {"bytes of no encoding a page file has", QByteArray("<html>caf\xE9</html>"), ""},
        {"a rule without its required properties", broken.text().toLatin1(), ": The rule"},
    };
    int count = 0;
    for (const auto& base : templates) {
        SCOPED_TRACE(base.kind);
        const QString website = pathInHome(QStringLiteral("site%1").arg(++count));
        StoredPage page = twoBoxes();
        page.trailer << QStringLiteral("<!--USE BASE TEMPLATE-->");
        page.write(website, QStringLiteral("about"));
        const QString basePath = QDir(website).filePath(QStringLiteral("basetemplate.html"));
        writeBytes(basePath, base.bytes);

        SKTDocument document;
        document.setOpeningFromWebsiteFlag(true);
        document.setOpeningWebsiteFolderPath(website);
        document.setFileLocation(QDir(website).filePath(QStringLiteral("about.") + kExtension));
        const LogCapture log;
        ASSERT_TRUE(document.refreshDocument());

        const QStringList logged =
            log.linesContaining(QStringLiteral("The base template ") + basePath +
                                QStringLiteral(" could not be read") + QLatin1String(base.reason));
        EXPECT_EQ(logged.size(), 1) << log.captured().join(u'\n').toStdString();
        // The page keeps its setting to use a base template although this opening found none it
        // could read.
        EXPECT_EQ(document.useBaseTemplateFlag(), 1);
        EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
        EXPECT_FALSE(document.pageLoadFailed());
        EXPECT_TRUE(alerts.records().isEmpty());
    }
}

TEST_F(UnreadablePageTest, ATruncatedPackage)
{
    const QString archive = package(twoBoxes(), QStringLiteral("home"));
    const QByteArray whole = readBytes(archive);
    // A ZIP archive has its central directory at the end, so the first half of the file has lost
    // it.
    writeBytes(archive, whole.left(whole.size() / 2));
    expectUnreadable(archive);
}

// In either layout, whatever a package without its page file held is taken back: nothing of it stays in
// the received pages, where nothing would ever empty it.
TEST_F(UnreadablePageTest, APackageWithoutAPageFile)
{
    // The archive is complete but holds only a picture, as no page file is written beside the
    // folder. What fails is finding the page, not reading a damaged package.
    const QString source = pathInHome(QStringLiteral("source/empty"));
    QDir().mkpath(source);
    writePicture(source + QStringLiteral("/image1.png"), QSize(2, 2), Qt::red, "PNG");
    QDir().mkpath(pathInHome(QStringLiteral("docs")));
    const QString archive = pathInHome(QStringLiteral("docs/empty.") + kExtension);
    ASSERT_TRUE(UploadFTPS().zipDocument(source, archive));
    const QDir received(QDir(DataCentre::profile().workingFolderPath)
                            .filePath(DataCentre::profile().receivedPagesFolderName));
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive ? "nested layout" : "flat layout");
        DataCentre::mutableProfile().responsiveDesign = responsive;
        expectUnreadable(archive);
        // Hidden entries are counted too, so a leftover dot file would fail this. A received
        // folder that does not exist also lists as empty.
        EXPECT_EQ(received.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(UnreadablePageTest, ARuleWithoutItsRequiredProperties)
{
    StoredPage page = twoBoxes();
    // The line is recognised as an image rule but lacks properties the reading requires. In a base
    // template the same line is only logged, while on the page itself it fails the whole opening.
    page.rules << QStringLiteral(".image7{position:absolute;garbage:;;;=={");
    expectUnreadable(package(page, QStringLiteral("home")), QStringLiteral("The rule"));
}

TEST_F(UnreadablePageTest, ADocumentWithoutAFile)
{
    // No file location is set, so there is nothing to open. The failure has to show both in the
    // result and in pageLoadFailed().
    SKTDocument document;
    EXPECT_FALSE(document.refreshDocument());
    EXPECT_TRUE(document.pageLoadFailed());
}

TEST_F(PageOpeningTest, BrokenMarkupOpensAsFarAsItCanBeRead)
{
    StoredPage page = twoBoxes();
    // Neither line has the form of an object's rule, ".textual stuff" despite its ".text" start,
    // so both are passed over and add no graphic. An incomplete rule of a known kind would fail
    // the opening instead.
    page.rules << QStringLiteral("garbage;:{}=== line") << QStringLiteral(".textual stuff");
    // The link tag is cut off before its ">", yet its address and target are still expected from
    // it, and the second box must not suffer.
    page.body[0] = QStringLiteral("<div class=text0><a href=page2.html target=_blank");
    SKTDocument document;
    document.setFileLocation(package(page, QStringLiteral("home")));
    ASSERT_TRUE(document.refreshDocument());
    ASSERT_EQ(document.graphics().size(), 2);
    EXPECT_EQ(document.graphics().first()->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(document.graphics().first()->linkOption(), QStringLiteral("_blank"));
    EXPECT_EQ(document.graphics().at(1)->textString(), QStringLiteral("second"));
    EXPECT_FALSE(document.pageLoadFailed());
}

TEST_F(PageOpeningTest, AFailedOpenFollowedByAGoodOneMaySaveAgain)
{
    SKTDocument document;
    // No package exists at this path, so the first open fails. The mark it leaves must be cleared
    // by the good open, or the document would go on refusing to save.
    document.setFileLocation(pathInHome(QStringLiteral("docs/missing.") + kExtension));
    EXPECT_FALSE(document.refreshDocument());
    document.setFileLocation(package(twoBoxes(), QStringLiteral("home")));
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_FALSE(document.pageLoadFailed());
    EXPECT_TRUE(document.savingRefusal().isEmpty());
}

TEST_F(PageOpeningTest, TheLayoutSwitchReloadsThePage)
{
    SKTDocument document;
    document.setFileLocation(package(twoBoxes(), QStringLiteral("home")));
    ASSERT_TRUE(document.refreshDocument());
    const QString firstPath = document.pagePath();
    // updateMobileView() reloads the page by itself, without a call of refreshDocument() here. The
    // path differs afterwards because the page is opened into a new place and the earlier page
    // file is not reused.
    document.updateMobileView(1);
    EXPECT_TRUE(document.mobileVersionFlag());
    EXPECT_EQ(texts(document), (QStringList{"first box", "second"}));
    EXPECT_NE(document.pagePath(), firstPath);
    document.clearAllGraphics();
    EXPECT_TRUE(document.graphics().isEmpty());
}

} // namespace

TEST_F(PageOpeningTest, APageWithATableOpensItAsATableAndIsSaved)
{
    StoredPage page = twoBoxes();
    page.rules << QStringLiteral(".tableGrid0{position:absolute;left:5px;top:600px;z-index:3;width:400px;"
                                 "height:300px;numOfRows:2;numOfColumns:2;}");
    const QString archive = package(page, QStringLiteral("home"));
    // The bytes from before the save are kept to show later that saving really wrote a different
    // archive and did not merely return true.
    const QByteArray stored = readBytes(archive);
    SKTDocument document;
    document.setFileLocation(archive);
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_FALSE(document.pageLoadFailed());
    // The table counts among the graphics, which makes 3 with the two boxes, and is also reachable
    // through tables().
    ASSERT_EQ(document.graphics().size(), 3);
    EXPECT_EQ(document.tables().size(), 1);

    document.setDocumentEdited(true);
    EXPECT_TRUE(document.saveDocumentWithDelegate());
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_NE(readBytes(archive), stored);
}

TEST_F(PageOpeningTest, AnOpenedFormPageIsSavedWithItsFieldsAndFormSettings)
{
    StoredPage page;
    page.rules << boxRule(0, 1, QStringLiteral("}.text0 a:visited {formType:textarea;formTag:2;"));
    // The response address is stored among the style rules, as a line of its own between START and
    // END markers, and is read from there into siteFeedbackEmail().
    page.rules << QStringLiteral("//FORMRESPONSEEMAILSTART==owner@example.org==FORMRESPONSEEMAILEND");
    const QString archive =
        package(page, QStringLiteral("contact"), QStringLiteral("quarnel"), QStringLiteral("php"));
    const QByteArray stored = readBytes(archive);
    SKTDocument document;
    document.setFileLocation(archive);
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_TRUE(document.isFormPage());
    EXPECT_EQ(document.siteFeedbackEmail(), QStringLiteral("owner@example.org"));

    document.setDocumentEdited(true);
    EXPECT_TRUE(document.saveDocumentWithDelegate());
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_NE(readBytes(archive), stored);
    SKTDocument reopened;
    reopened.setFileLocation(archive);
    ASSERT_TRUE(reopened.refreshDocument());
    EXPECT_EQ(reopened.siteFeedbackEmail(), QStringLiteral("owner@example.org"));
    // The type and tag were given only in the a:visited rule, so finding them again shows that
    // saving kept the form properties and not just the box.
    ASSERT_EQ(reopened.textAreas().size(), 1);
    EXPECT_EQ(reopened.textAreas().first()->formType(), QStringLiteral("textarea"));
    EXPECT_EQ(reopened.textAreas().first()->formTag(), 2);

    // An ordinary page opened afterwards in the same document is saved as before.
    document.setFileLocation(package(twoBoxes(), QStringLiteral("home")));
    ASSERT_TRUE(document.refreshDocument());
    // Being a form page belongs to the page last opened, so the state of the contact page must not
    // carry over to home.
    EXPECT_FALSE(document.isFormPage());
}
