#include "platform/FileReplacement.h"
#include "support/FileBytes.h"
#include "platform/WriteProgress.h"
#include "platform/transfer/ZipArchive.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>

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
        g_steps.clear();
        WriteProgress::setObserver(recordStep);
    }
    void TearDown() override
    {
        WriteProgress::setObserver(nullptr);
        VelkTest::TearDown();
    }
};

TEST_F(FileReplacementTest, TheFileIsReplacedWholeAndAnotherNameKeepsTheOldBytes)
{
    const QString path = pathInHome(QStringLiteral("folder/file.txt"));
    ASSERT_TRUE(FileReplacement::write(path, "old bytes"));
    const QString other = pathInHome(QStringLiteral("folder/other.txt"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    ASSERT_TRUE(FileReplacement::write(path, "the new bytes"));

    EXPECT_EQ(fileBytes(path), "the new bytes");
    EXPECT_EQ(fileBytes(other), "old bytes");
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(pathInHome(QStringLiteral("folder"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"file.txt", "other.txt"}));
    // The bytes are complete beside the file before they take its name.
    EXPECT_EQ(g_steps, (QStringList{"file written beside its target", "file renamed over its target",
                                    "file written beside its target", "file renamed over its target"}));
}

TEST_F(FileReplacementTest, AFailedWriteSaysWhy)
{
    QString reason;
    EXPECT_FALSE(FileReplacement::write(pathInHome(QStringLiteral("missing/x")).chopped(2) +
                                            QStringLiteral("/none/file.txt"),
                                        "bytes", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(g_steps.isEmpty());
}

TEST_F(FileReplacementTest, AnArchiveIsCompleteOnTheDiskBeforeItTakesItsName)
{
    const QString folder = pathInHome(QStringLiteral("page/x")).chopped(2);
    ASSERT_TRUE(
        FileReplacement::write(QDir(folder).filePath(QStringLiteral("a.txt")), QByteArray(5000, 'a')));
    g_steps.clear();
    ZipArchive archive;
    ASSERT_TRUE(archive.newZip(pathInHome(QStringLiteral("page.zip"))));
    ASSERT_TRUE(archive.appendFiles(folder + QStringLiteral("/*"), true));
    ASSERT_TRUE(archive.writeZipAndClose());

    ASSERT_GE(g_steps.size(), 3);
    EXPECT_EQ(g_steps.first(), QStringLiteral("archive being packed"));
    EXPECT_EQ(g_steps.mid(g_steps.size() - 2),
              (QStringList{"archive written beside its target", "archive renamed over its target"}));
}

} // namespace
