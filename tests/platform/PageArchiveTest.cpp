/*
 * Packs a page folder and its companion files with `UploadFTPS`, unpacks the archives again and
 * compares entry names, file contents and log messages. `zipDocument` puts the folder's contents
 * at the archive's root, `zipDocument_mailchimp` keeps them below the folder's name, and tables of
 * member pointers run both through the same checks. Each engine gathers messages in its log, so a
 * fresh one is used wherever the log has to hold a single outcome. The last tests give it missing,
 * damaged and hostile input.
 */
#include "ZipTestFiles.h"
#include "support/FileBytes.h"
#include "platform/transfer/UploadFTPS.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace ZipTestFiles;

using PackOperation = bool (UploadFTPS::*)(const QString&, const QString&);

// In the order expected inside the archive, each folder ahead of its contents. Folder entries end
// in a slash.
const QStringList kFolderEntries = {"images/", "images/pic.png", "images/thumbs/", "images/thumbs/pic_s.png",
                                    "style.css"};

QStringList prefixed(const QString& prefix, const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        result << prefix + name;
    return result;
}

class PageArchiveTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        work = pathInHome("work");
        page = work + "/P";
        // Three levels of files, so that entries for nested folders are covered too.
        write(page + "/style.css", "body { margin: 0; }");
        write(page + "/images/pic.png", "picture");
        write(page + "/images/thumbs/pic_s.png", "small picture");
    }

    // Companion files beside the page folder, by suffix (".html", ".php", ".png", "@2x.png").
    void makeCompanions(const QStringList& suffixes)
    {
        // Each file's content names its own suffix, so companions swapped for one another would
        // show.
        for (const QString& suffix : suffixes)
            write(page + suffix, "companion " + suffix.toUtf8());
    }

    QString work;
    QString page;
    UploadFTPS engine;
};

TEST_F(PageArchiveTest, BothLayoutsHoldExactlyTheEntriesOfTheirPage)
{
    const QStringList all = {".html", ".php", ".png", "@2x.png"};
    // The nested layout has one entry more, "P/" for the page folder itself; "images/" becomes
    // "P/images/".
    const QStringList nested = QStringList{"P/"} + prefixed("P/", kFolderEntries);
    const struct {
        const char* label;
        PackOperation pack;
        QStringList companions;
        const char* archiveName;
        // In the flat layout the archive's extension picks the source: `.page` takes `P.html` and
        // `.quarnel` takes `P.php`. If that one is missing, the other is not packed in its place.
        // The nested layout takes whichever of the two exist.
        QStringList expected;
    } cases[] = {
        {"flat page", &UploadFTPS::zipDocument, all, "P.page",
         kFolderEntries + QStringList{"P.html", "P.png", "P@2x.png"}},
        {"flat form page", &UploadFTPS::zipDocument, all, "P.quarnel",
         kFolderEntries + QStringList{"P.php", "P.png", "P@2x.png"}},
        {"flat without screenshots",
         &UploadFTPS::zipDocument,
         {".html"},
         "P.page",
         kFolderEntries + QStringList{"P.html"}},
        {"flat form page without its source",
         &UploadFTPS::zipDocument,
         {".html", ".png"},
         "P.quarnel",
         kFolderEntries + QStringList{"P.png"}},
        {"nested page", &UploadFTPS::zipDocument_mailchimp, all, "P.page",
         nested + QStringList{"P.html", "P.php", "P.png", "P@2x.png"}},
        {"nested form page",
         &UploadFTPS::zipDocument_mailchimp,
         {".php", "@2x.png"},
         "P.quarnel",
         nested + QStringList{"P.php", "P@2x.png"}},
        {"nested without screenshots",
         &UploadFTPS::zipDocument_mailchimp,
         {".html"},
         "P.page",
         nested + QStringList{"P.html"}},
    };
    for (const auto& c : cases) {
        // The cases share one page folder, so companions of the case before are removed first.
        for (const QString& suffix : all)
            QFile::remove(page + suffix);
        makeCompanions(c.companions);
        const QString archive = pathInHome(QString("archives/%1/%2").arg(c.label, c.archiveName));
        // Hides the fixture's engine, whose log would otherwise grow from case to case.
        UploadFTPS engine;
        EXPECT_TRUE((engine.*c.pack)(page, archive)) << c.label;
        EXPECT_EQ(engine.textLog(), QStringList{"Zip Created!"}) << c.label;
        EXPECT_EQ(entryNames(archive), c.expected) << c.label;
    }
}

TEST_F(PageArchiveTest, PackThenUnpackPutsEveryFileBackWithItsContent)
{
    makeCompanions({".html", ".png", "@2x.png"});
    const QMap<QString, QByteArray> folderFiles = filesBelow(page);
    const struct {
        const char* label;
        PackOperation pack;
        QString folderPrefix;
    } cases[] = {
        {"flat", &UploadFTPS::zipDocument, ""},
        {"nested", &UploadFTPS::zipDocument_mailchimp, "P/"},
    };
    for (const auto& c : cases) {
        // Beside the page folder and not in it, so the archive cannot become part of what is
        // packed.
        const QString archive = work + "/" + c.label + ".page";
        const QString destination = pathInHome(QString("unpacked/%1/P").arg(c.label));
        ASSERT_TRUE((engine.*c.pack)(page, archive)) << c.label;

        UploadFTPS unpacker;
        EXPECT_TRUE(unpacker.unzipDocument(archive, destination)) << c.label;
        EXPECT_EQ(unpacker.textLog(), QStringList{"Success!"}) << c.label;

        QMap<QString, QByteArray> expected;
        // Keys are paths relative to the folder: "style.css" stays as it is in the flat case and
        // is expected at "P/style.css" in the nested one.
        for (auto it = folderFiles.cbegin(); it != folderFiles.cend(); ++it)
            expected.insert(c.folderPrefix + it.key(), it.value());
        // Companions land at the top of the destination in both layouts.
        for (const char* suffix : {".html", ".png", "@2x.png"})
            expected.insert(QString("P") + suffix, fileBytes(page + suffix));
        EXPECT_EQ(filesBelow(destination), expected) << c.label;

        QStringList tree =
            prefixed(c.folderPrefix, kFolderEntries) + QStringList{"P.html", "P.png", "P@2x.png"};
        if (!c.folderPrefix.isEmpty())
            tree << c.folderPrefix;
        // The folder "P/" was added at the end, so the list is sorted before it is compared.
        // Unlike the map of files, this also checks the folders.
        tree.sort();
        EXPECT_EQ(treeBelow(destination), tree) << c.label;
    }
}

TEST_F(PageArchiveTest, WildcardCharactersInAPageNameAreTakenAsWritten)
{
    const QString odd = work + "/Why?";
    write(odd + "/style.css", "css");
    write(odd + ".html", "page");
    write(odd + ".png", "shot");
    // Read as a pattern, "Why?.html" would match this file as well and bring it into the archive.
    write(work + "/WhyX.html", "another page");
    const QString archive = work + "/Why.page";
    ASSERT_TRUE(engine.zipDocument(odd, archive));
    EXPECT_EQ(entryNames(archive), (QStringList{"style.css", "Why?.html", "Why?.png"}));
}

TEST_F(PageArchiveTest, AnEmptyPageFolderMakesAnArchiveThatUnpacksWithYes)
{
    const QString empty = pathInHome("blank/E");
    QDir().mkpath(empty);
    const QString archive = work + "/E.page";
    ASSERT_TRUE(engine.zipDocument(empty, archive));
    EXPECT_EQ(entryNames(archive), QStringList{});
    // An archive without entries is still written as a file, and unpacking it counts as success.
    EXPECT_TRUE(QFileInfo(archive).isFile());

    UploadFTPS unpacker;
    EXPECT_TRUE(unpacker.unzipDocument(archive, work + "/unpacked"));
    EXPECT_EQ(unpacker.textLog(), QStringList{"Success!"});
}

TEST_F(PageArchiveTest, AMissingPageFolderWritesNothingAndKeepsTheStoredDocument)
{
    const QString archive = work + "/P.page";
    // Stands for a document saved earlier. A failed pack must leave these bytes alone, so the
    // source folder has to be found before the target is replaced.
    write(archive, "the stored page document");
    for (PackOperation pack : {&UploadFTPS::zipDocument, &UploadFTPS::zipDocument_mailchimp}) {
        UploadFTPS engine;
        EXPECT_FALSE((engine.*pack)(work + "/Missing", archive));
        ASSERT_EQ(engine.textLog().size(), 1);
        EXPECT_TRUE(engine.textLog().constFirst().contains(work + "/Missing"));
        EXPECT_EQ(fileBytes(archive), "the stored page document");
    }
}

TEST_F(PageArchiveTest, ADamagedDocumentAnswersNoWithTheReasonInTheLog)
{
    makeCompanions({".html"});
    const QString archive = work + "/P.page";
    ASSERT_TRUE(engine.zipDocument(page, archive));
    const QByteArray bytes = fileBytes(archive);
    // A zip ends with a record of at least 22 bytes that leads to its list of entries. Cutting 30
    // bytes takes that record away when no comment follows it.
    write(archive, bytes.left(bytes.size() - 30));

    UploadFTPS unpacker;
    EXPECT_FALSE(unpacker.unzipDocument(archive, work + "/unpacked"));
    ASSERT_EQ(unpacker.textLog().size(), 1);
    EXPECT_NE(unpacker.textLog().constFirst(), "Success!");
    EXPECT_TRUE(unpacker.textLog().constFirst().contains(archive));
    // A document that does not exist fails in the same way as a damaged one.
    EXPECT_FALSE(unpacker.unzipDocument(work + "/none.page", work + "/unpacked"));
}

TEST_F(PageArchiveTest, AHostileDocumentIsRefusedAndEachRefusalIsLogged)
{
    const QString archive = work + "/hostile.page";
    const QString absolute = work + "/absolute.html";
    // One ordinary page and three entries to refuse: a path that climbs out, an absolute path, and
    // `P.png`, which carries a path and a flag.
    ASSERT_TRUE(writeRawArchive(archive, {{"P.html", "<p>page</p>"},
                                          {"../evil.html", "x"},
                                          {QFile::encodeName(absolute), "x"},
                                          {"P.png", QFile::encodeName(page + "/style.css"), true}}));
    // One level below `unpacked`, so "../evil.html" would land at `unpacked/evil.html`, which is
    // looked for below.
    const QString destination = work + "/unpacked/hostile";
    UploadFTPS unpacker;
    EXPECT_FALSE(unpacker.unzipDocument(archive, destination));
    // One message for each refused entry and no closing line.
    EXPECT_EQ(unpacker.textLog().size(), 3);
    for (const QString& name : {QString("../evil.html"), absolute, QString("P.png")})
        EXPECT_EQ(unpacker.textLog().filter("Refused entry \"" + name + "\"").size(), 1)
            << name.toStdString();
    // Even the ordinary `P.html` is absent: one refused entry means that nothing of the document
    // stays in the destination.
    EXPECT_EQ(treeBelow(destination), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(work + "/unpacked/evil.html"));
    EXPECT_FALSE(QFileInfo::exists(absolute));
}

} // namespace
