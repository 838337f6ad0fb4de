/*
 * Packs, opens and unpacks small archives with ZipArchive in a work folder of the test home, then
 * compares the outcome with the files on disk and with what libzip reads. SetUp lays out one
 * source tree, and packed() turns parts of it into out.zip and returns the stored names. An
 * archive object is used in one of two orders: newZip, appendFiles, writeZipAndClose to write, or
 * openZip followed by unzip or readEntry to read. Failed calls are checked by their result and
 * mostly by lastErrorText too.
 */
#include "platform/transfer/ZipArchive.h"
#include "support/FileBytes.h"
#include "ZipTestFiles.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace ZipTestFiles;

class ZipArchiveTest : public VelkTest {
protected:
    // The tree below site holds a nested folder, a hidden file, an empty folder and four files in
    // all, with loose.png beside it. Tests list and count these entries, so anything added here
    // changes their expected values.
    void SetUp() override
    {
        VelkTest::SetUp();
        root = pathInHome("work");
        QDir().mkpath(root);
        write(root + "/site/index.html", "<p>home</p>");
        write(root + "/site/css/main.css", "p { }");
        write(root + "/site/css/fonts/a.woff", "font");
        write(root + "/site/.hidden", "h");
        QDir().mkpath(root + "/site/empty");
        write(root + "/loose.png", "png");
    }

    // Writes all appends into out.zip and returns the names libzip finds there, in stored order.
    // Its checks are EXPECT, so a failed step is recorded and the test still goes on. A second
    // call in the same test writes to the same path again.
    QStringList packed(const QStringList& appends, bool recurse, const QString& appendFrom = {})
    {
        ZipArchive zip;
        const QString path = root + "/out.zip";
        EXPECT_TRUE(zip.newZip(path));
        zip.setAppendFromDir(appendFrom);
        for (const QString& append : appends)
            EXPECT_TRUE(zip.appendFiles(append, recurse)) << append.toStdString();
        EXPECT_TRUE(zip.writeZipAndClose()) << zip.lastErrorText().toStdString();
        return entryNames(path);
    }

    QString root;
};

TEST_F(ZipArchiveTest, APatternPacksTheFolderContentRelativeToTheFolder)
{
    // Links stay out, a looping one included.
    ASSERT_TRUE(QFile::link(root + "/loose.png", root + "/site/link.png"));
    // QFile::link takes the target first. This link points back to site from inside it, so a walk
    // that followed it would come round to css/loop again and again.
    ASSERT_TRUE(QFile::link(root + "/site", root + "/site/css/loop"));
    // The order is that of the appends: the content of site comes first, sorted by name, and
    // loose.png follows because it was appended second. The names start below site, so there is no
    // "site/" entry.
    EXPECT_EQ(packed({root + "/site/*", root + "/loose.png"}, true),
              (QStringList{".hidden", "css/", "css/fonts/", "css/fonts/a.woff", "css/main.css", "empty/",
                           "index.html", "loose.png"}));
    EXPECT_EQ(entryData(root + "/out.zip", "css/fonts/a.woff"), "font");
    // Without recursion only the files the pattern matches go in.
    EXPECT_EQ(packed({root + "/site/*"}, false), (QStringList{".hidden", "index.html"}));
    // Even with recursion, a pattern that matches no folder name leaves css/ and empty/ out of the
    // archive.
    EXPECT_EQ(packed({root + "/site/*.html"}, true), (QStringList{"index.html"}));
}

TEST_F(ZipArchiveTest, TheAppendFromFolderKeepsTheFolderNames)
{
    // The relative pattern is looked up below the append-from folder, and the names start there,
    // hence "site/" in front. The absolute path still yields plain "loose.png", and its place
    // after "site/" shows that the list is not sorted across appends.
    EXPECT_EQ(packed({"site/*", root + "/loose.png"}, true, root),
              (QStringList{"site/", "site/.hidden", "site/css/", "site/css/fonts/", "site/css/fonts/a.woff",
                           "site/css/main.css", "site/empty/", "site/index.html", "loose.png"}));
    // A folder named without a pattern brings its own entry, "site/css/", along with its content.
    EXPECT_EQ(packed({"site/css"}, true, root),
              (QStringList{"site/css/", "site/css/fonts/", "site/css/fonts/a.woff", "site/css/main.css"}));
}

TEST_F(ZipArchiveTest, MissingFilesFailWithAReasonWhileAnEmptyMatchSucceeds)
{
    ZipArchive zip;
    ASSERT_TRUE(zip.newZip(root + "/out.zip"));
    EXPECT_FALSE(zip.appendFiles(root + "/nothing.png", false));
    EXPECT_TRUE(zip.lastErrorText().contains(root + "/nothing.png"));
    // Here the folder before the pattern does not exist, which is an error, unlike the existing
    // but empty folder further down.
    EXPECT_FALSE(zip.appendFiles(root + "/nofolder/*", true));
    EXPECT_TRUE(zip.lastErrorText().contains(root + "/nofolder"));
    EXPECT_TRUE(zip.appendFiles(root + "/site/empty/*", true));
    // The two failures before left an error text, so this also checks that a successful append
    // clears it.
    EXPECT_TRUE(zip.lastErrorText().isEmpty());

    ZipArchive nowhere;
    // newZip does not create missing parent folders. After it has failed, the object accepts no
    // files either, although loose.png exists.
    EXPECT_FALSE(nowhere.newZip(root + "/no/such/folder/out.zip"));
    EXPECT_FALSE(nowhere.lastErrorText().isEmpty());
    EXPECT_FALSE(nowhere.appendFiles(root + "/loose.png", false));
}

TEST_F(ZipArchiveTest, AFailedWriteLeavesTheExistingArchiveAndNoTemporaryFiles)
{
    const QString path = root + "/out.zip";
    packed({root + "/loose.png"}, false);
    const QByteArray before = fileBytes(path);

    ZipArchive zip;
    ASSERT_TRUE(zip.newZip(path));
    ASSERT_TRUE(zip.appendFiles(root + "/site/*", true));
    // The file disappears between appendFiles and the write. The append has already succeeded, so
    // the failure must come from writeZipAndClose, when the content is needed.
    ASSERT_TRUE(QFile::remove(root + "/site/index.html"));
    EXPECT_FALSE(zip.writeZipAndClose());
    EXPECT_TRUE(zip.lastErrorText().contains("index.html")) << zip.lastErrorText().toStdString();

    EXPECT_EQ(fileBytes(path), before);
    // Hidden files are listed as well, so that a temporary file with a leading dot left beside the
    // archive would show up. The site folder is absent because only files are asked for.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), (QStringList{"loose.png", "out.zip"}));
}

TEST_F(ZipArchiveTest, WritingReplacesAnExistingArchive)
{
    packed({root + "/site/*"}, true);
    // The four files of the first archive must be gone: a write starts anew and does not add to
    // what is there.
    EXPECT_EQ(packed({root + "/loose.png"}, false), QStringList{"loose.png"});
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), (QStringList{"loose.png", "out.zip"}));
}

TEST_F(ZipArchiveTest, AnEmptyArchiveIsWrittenAndUnpacksNothing)
{
    EXPECT_EQ(packed({root + "/site/empty/*"}, true), QStringList{});
    // entryNames also returns an empty list for an archive it cannot open, so this check and
    // openZip are what prove that a readable archive was written.
    ASSERT_TRUE(QFileInfo(root + "/out.zip").isFile());
    ZipArchive zip;
    ASSERT_TRUE(zip.openZip(root + "/out.zip")) << zip.lastErrorText().toStdString();
    // Zero is a success here, distinct from the -1 of a failure, and the destination is created
    // along with its missing parent.
    EXPECT_EQ(zip.unzip(root + "/unpacked/deeper"), 0);
    EXPECT_TRUE(QFileInfo(root + "/unpacked/deeper").isDir());
}

TEST_F(ZipArchiveTest, UnpackingCountsTheFilesAndRestoresContent)
{
    packed({root + "/site/*"}, true);
    ZipArchive zip;
    ASSERT_TRUE(zip.openZip(root + "/out.zip"));
    // The four are .hidden, index.html, css/main.css and css/fonts/a.woff; the folder entries
    // css/, css/fonts/ and empty/ are not counted.
    EXPECT_EQ(zip.unzip(root + "/copy"), 4);
    // The tree comparison covers the empty folder, which filesBelow cannot see, while filesBelow
    // compares the content.
    EXPECT_EQ(treeBelow(root + "/copy"), treeBelow(root + "/site"));
    EXPECT_EQ(filesBelow(root + "/copy"), filesBelow(root + "/site"));
}

TEST_F(ZipArchiveTest, OneEntryIsReadWholeOrByItsFirstBytesWithoutUnpacking)
{
    const QStringList names = packed({root + "/site/*"}, true);
    ZipArchive zip;
    ASSERT_TRUE(zip.openZip(root + "/out.zip"));
    EXPECT_EQ(zip.entryNames(), names);
    // The number is an upper limit: the entry has 5 bytes and comes back whole, while a limit of 3
    // cuts the next one to "<p>".
    EXPECT_EQ(zip.readEntry("css/main.css", 100), QByteArray("p { }"));
    EXPECT_EQ(zip.readEntry("index.html", 3), QByteArray("<p>"));
    // A missing entry gives no value at all, which keeps it apart from an entry with empty
    // content.
    EXPECT_FALSE(zip.readEntry("missing.html", 100).has_value());
    EXPECT_TRUE(zip.lastErrorText().contains("missing.html"));
    EXPECT_FALSE(QFileInfo::exists(root + "/index.html"));
}

TEST_F(ZipArchiveTest, DamagedArchivesAreReportedNotUnpacked)
{
    packed({root + "/site/*"}, true);
    const QByteArray good = fileBytes(root + "/out.zip");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("this is not an archive at all, just some text").repeated(20)},
        {"truncated", good.left(good.size() / 2)},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        write(root + "/bad.zip", c.bytes);
        ZipArchive zip;
        EXPECT_FALSE(zip.openZip(root + "/bad.zip")) << c.name;
        EXPECT_FALSE(zip.lastErrorText().isEmpty()) << c.name;
        // Unpacking after a failed open must answer -1, not the 0 that an empty archive gives.
        EXPECT_EQ(zip.unzip(root + "/bad-" + c.name), -1) << c.name;
    }
    ZipArchive missing;
    EXPECT_FALSE(missing.openZip(root + "/none.zip"));
}

TEST_F(ZipArchiveTest, ACorruptEntryFailsTheUnpacking)
{
    // Raw archives are stored uncompressed, so one flipped byte of the content breaks its checksum.
    ASSERT_TRUE(writeRawArchive(root + "/raw.zip", {{"page.html", "<p>some page text</p>"}}));
    QByteArray bytes = fileBytes(root + "/raw.zip");
    const qsizetype at = bytes.indexOf("some page text");
    ASSERT_GE(at, 0);
    bytes[at] = 'S';
    write(root + "/raw.zip", bytes);

    ZipArchive zip;
    // The flipped byte lies in the content, not in the directory of entries, so opening still
    // succeeds and only unzip meets the wrong checksum.
    ASSERT_TRUE(zip.openZip(root + "/raw.zip"));
    EXPECT_EQ(zip.unzip(root + "/copy"), -1);
    EXPECT_FALSE(zip.lastErrorText().isEmpty());
}

TEST_F(ZipArchiveTest, EntriesThatWouldLeaveTheDestinationAreRefusedBeforeAnythingIsWritten)
{
    const QString outside = root + "/outside";
    // Each entry would end outside the destination in its own way. For "pages/../../evil" the path
    // goes one folder down and two up, so it lands beside the destination, at root/evil. The last
    // one has a plain name but is a link that points outside.
    const struct {
        const char* label;
        RawEntry hostile;
    } cases[] = {
        {"parent", {"../evil", "x"}},
        {"deep parent", {"pages/../../evil", "x"}},
        {"backslash parent", {"..\\evil", "x"}},
        {"absolute", {QFile::encodeName(outside + "/evil"), "x"}},
        {"link", {"link", QFile::encodeName(outside), true}},
    };
    for (const auto& c : cases) {
        const QString archive = root + "/hostile.zip";
        // The ordinary entry comes first on purpose: if names were checked one by one while
        // unpacking, first.txt would already be on disk when the second is refused.
        ASSERT_TRUE(writeRawArchive(archive, {{"first.txt", "ok"}, c.hostile})) << c.label;
        // Confirms that libzip stored both entries with such names, so that the refusal below
        // comes from ZipArchive.
        ASSERT_EQ(entryNames(archive).size(), 2) << c.label;
        const QString destination = root + "/dest-" + c.label;

        ZipArchive zip;
        ASSERT_TRUE(zip.openZip(archive)) << c.label;
        EXPECT_EQ(zip.unzip(destination), -1) << c.label;
        EXPECT_TRUE(
            zip.lastErrorText().contains("Refused entry \"" + QString::fromUtf8(c.hostile.name) + "\""))
            << c.label << ": " << zip.lastErrorText().toStdString();
        EXPECT_EQ(treeBelow(destination), QStringList{}) << c.label;
        EXPECT_FALSE(QFileInfo::exists(root + "/evil")) << c.label;
        EXPECT_FALSE(QFileInfo::exists(outside + "/evil")) << c.label;
    }
}

TEST_F(ZipArchiveTest, ALinkAlreadyInTheDestinationIsNotFollowed)
{
    const QString destination = root + "/dest";
    QDir().mkpath(destination);
    QDir().mkpath(root + "/outside");
    // The entry name pages/evil is ordinary in itself; only this link, present before unpacking,
    // would carry the file to outside/evil.
    ASSERT_TRUE(QFile::link(root + "/outside", destination + "/pages"));
    ASSERT_TRUE(writeRawArchive(root + "/a.zip", {{"pages/evil", "x"}}));

    ZipArchive zip;
    ASSERT_TRUE(zip.openZip(root + "/a.zip"));
    EXPECT_EQ(zip.unzip(destination), -1);
    EXPECT_TRUE(zip.lastErrorText().contains("Refused entry \"pages/evil\""));
    EXPECT_FALSE(QFileInfo::exists(root + "/outside/evil"));
}

} // namespace
