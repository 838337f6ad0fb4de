/*
 * Replaces files in a test home through `FileReplacement` and `ZipArchive`, then checks both what
 * is on the disk and the order of the steps that put it there. Steps reported to the
 * `WriteProgress` observer collect in one global list, which the fixture empties before each test.
 * The parameterized tests run once for each write function, so both must meet the same
 * expectations. The archive test stands apart and reads the same list for the packing of a folder.
 */
#include "platform/FileReplacement.h"
#include "platform/WriteProgress.h"
#include "platform/transfer/ZipArchive.h"
#include "support/FileBytes.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList g_steps;

void recordStep(const char* step)
{
    g_steps << QString::fromLatin1(step);
}

class FileReplacementTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // Emptied before the observer is installed, so the list starts with the test's own steps.
        g_steps.clear();
        WriteProgress::setObserver(recordStep);
    }
    void TearDown() override
    {
        // The observer goes first, so nothing the base class does while tearing down is recorded.
        WriteProgress::setObserver(nullptr);
        VelkTest::TearDown();
    }
};

// Both ways of replacing a file: flushed to the disk, and left to the system to flush.
struct Replacing {
    // Ends up in the test's name, where GoogleTest takes only letters, digits and underscores.
    const char* name;
    bool (*write)(const QString& path, const QByteArray& bytes, QString* reason);
};

class FileReplacementWaysTest : public FileReplacementTest,
                                public ::testing::WithParamInterface<Replacing> {};

TEST_P(FileReplacementWaysTest, TheFileIsReplacedWholeAndAnotherNameKeepsTheOldBytes)
{
    const QString path = pathInHome(QStringLiteral("folder/file.txt"));
    ASSERT_TRUE(GetParam().write(path, "old bytes", nullptr));
    const QString other = pathInHome(QStringLiteral("folder/other.txt"));
    // A hard link gives one file two names. Writing in place would change the bytes under both; a
    // new file renamed over `file.txt` leaves `other.txt` with the old ones.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    ASSERT_TRUE(GetParam().write(path, "the new bytes", nullptr));

    EXPECT_EQ(fileBytes(path), "the new bytes");
    EXPECT_EQ(fileBytes(other), "old bytes");
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(pathInHome(QStringLiteral("folder"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"file.txt", "other.txt"}));
    // The bytes are complete beside the file before they take its name.
    EXPECT_EQ(g_steps, (QStringList{"file written beside its target", "file renamed over its target",
                                    "file written beside its target", "file renamed over its target"}));
}

TEST_P(FileReplacementWaysTest, ANewFileGetsTheUsualModeAndAReplacedOneKeepsItsOwn)
{
    // The mask belongs to the whole process, so it is put back before the first assertion that can
    // leave the test. Under 022 a file asked for with 0666 comes out as 0644.
    const mode_t mask = ::umask(022);
    const QString fresh = pathInHome(QStringLiteral("folder/fresh.txt"));
    const bool written = GetParam().write(fresh, "bytes", nullptr);
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);

    const QString kept = pathInHome(QStringLiteral("folder/kept.txt"));
    ASSERT_TRUE(GetParam().write(kept, "bytes", nullptr));
    // 0604 is not the 0644 that a new file gets under a mask of 022, so a replacement that lost
    // the old mode would show there.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0604), 0);
    ASSERT_TRUE(GetParam().write(kept, "other bytes", nullptr));
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
}

TEST_P(FileReplacementWaysTest, AFailedWriteSaysWhyAndLeavesNothing)
{
    QString reason;
    // Chopping "/x" leaves the `missing` folder, in which `none` does not exist. The write fails
    // before a step is reported.
    EXPECT_FALSE(GetParam().write(pathInHome(QStringLiteral("missing/x")).chopped(2) +
                                      QStringLiteral("/none/file.txt"),
                                  "bytes", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(g_steps.isEmpty());

    // A folder that takes no new file: the old bytes stay, and nothing is left beside them.
    const QString folder = pathInHome(QStringLiteral("locked/x")).chopped(2);
    const QString path = QDir(folder).filePath(QStringLiteral("file.txt"));
    ASSERT_TRUE(GetParam().write(path, "old bytes", nullptr));
    // Without write permission on the folder no file can be made beside the target, yet the target
    // itself stays writable to its owner. Falling back to writing in place would therefore be
    // caught by the old bytes.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    const bool refused = !GetParam().write(path, "new bytes", &reason);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // Root is not held back by permission bits, so its write may succeed; only the check for
    // leftovers applies to it.
    if (::geteuid() != 0) {
        EXPECT_TRUE(refused);
        EXPECT_EQ(fileBytes(path), "old bytes");
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"file.txt"});
}

INSTANTIATE_TEST_SUITE_P(Ways, FileReplacementWaysTest,
                         ::testing::Values(Replacing{"Flushed", &FileReplacement::write},
                                           Replacing{"Unflushed", &FileReplacement::writeUnflushed}),
                         [](const ::testing::TestParamInfo<Replacing>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FileReplacementTest, AnArchiveIsCompleteOnTheDiskBeforeItTakesItsName)
{
    const QString folder = pathInHome(QStringLiteral("page/x")).chopped(2);
    ASSERT_TRUE(
        FileReplacement::write(QDir(folder).filePath(QStringLiteral("a.txt")), QByteArray(5000, 'a')));
    // Drops the steps reported by the write that made `a.txt`.
    g_steps.clear();
    ZipArchive archive;
    ASSERT_TRUE(archive.newZip(pathInHome(QStringLiteral("page.zip"))));
    ASSERT_TRUE(archive.appendFiles(folder + QStringLiteral("/*"), true));
    ASSERT_TRUE(archive.writeZipAndClose());

    // With three steps or more, the first one and the last two are separate entries. How many come
    // between them is left open.
    ASSERT_GE(g_steps.size(), 3);
    EXPECT_EQ(g_steps.first(), QStringLiteral("archive being packed"));
    EXPECT_EQ(g_steps.mid(g_steps.size() - 2),
              (QStringList{"archive written beside its target", "archive renamed over its target"}));
}

} // namespace
