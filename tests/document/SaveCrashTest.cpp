#include "SaveCrashPage.h"
#include "support/FileBytes.h"
#include "support/ProcessStart.h"

#include "DocumentTestSupport.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

// A save killed at any step, or failing for lack of room, leaves the stored page document whole: the page
// before the save or the page after it, never a part of either. A child process saves a page of 500 text
// boxes and 50 pictures and is killed (SIGKILL) at steps spread over the whole save, each time on the same
// stored "before" document.

namespace {

const QString kChild = QStringLiteral("velk_save_crash_child");
constexpr int kKills = 20;

// The stored "before" document, saved once for all the tests, and what it shows.
struct Before {
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
    QByteArray digest;
};

class SaveCrashTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        SaveCrashPage::useProfile(pathInHome(QStringLiteral("work/x")).chopped(2));
    }

    // Saved before any test's home exists, so that it outlives each of them.
    static void SetUpTestSuite()
    {
        s_before = std::make_unique<Before>();
        Before& made = *s_before;
        SaveCrashPage::useProfile(QDir(made.folder.path()).filePath(QStringLiteral("work")));
        made.path = QDir(made.folder.path()).filePath(QStringLiteral("page.velk"));
        SKTDocument page;
        page.setTempSavePathLocal(QDir(made.folder.path()).filePath(QStringLiteral("working")));
        page.setPageFileExtension(QStringLiteral("html"));
        page.setPageOfficialName(QStringLiteral("Crash"));
        SaveCrashPage::build(page);
        const DocumentResult result = page.saveThisPage(made.path, 0);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        made.bytes = fileBytes(made.path);
        made.digest = SaveCrashPage::digest(page);
        DataCentre::resetProfile();
    }
    static void TearDownTestSuite() { s_before.reset(); }

    static const Before& before() { return *s_before; }
    static inline std::unique_ptr<Before> s_before;

    // A fresh copy of the "before" document in a folder of its own, with a work folder for the child.
    struct Run {
        QString work;
        QString document;
    };
    Run freshRun(const QString& name)
    {
        Run run{pathInHome(name + QStringLiteral("/work/x")).chopped(2),
                pathInHome(name + QStringLiteral("/site/page.velk"))};
        EXPECT_TRUE(QFile::copy(before().path, run.document));
        return run;
    }

    // Starts the child on the run; `stopStep` 0 lets it finish.
    static std::unique_ptr<QProcess> startChild(const Run& run, int stopStep, const QStringList& extra = {})
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VELK_SAVE_STOP_STEP"), QString::number(stopStep));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::SeparateChannels);
        startOffThisThread(*child, QDir(QCoreApplication::applicationDirPath()).filePath(kChild),
                           QStringList{run.work, run.document} + extra);
        EXPECT_TRUE(child->waitForStarted()) << child->errorString().toStdString();
        return child;
    }

    // Everything the child printed, once it has ended.
    static QString finish(QProcess& child)
    {
        EXPECT_TRUE(child.waitForFinished(60000));
        return QString::fromUtf8(child.readAllStandardOutput());
    }

    // Waits for the child to stop itself at its step; answers the line it printed.
    static QString waitUntilStopped(QProcess& child)
    {
        QByteArray printed;
        while (!printed.contains('\n') && child.state() == QProcess::Running) {
            if (!child.waitForReadyRead(60000))
                break;
            printed += child.readAllStandardOutput();
        }
        return QString::fromUtf8(printed).trimmed();
    }

    // What the stored document shows: the "before" bytes show what "before" did; anything else is opened.
    QByteArray storedDigest(const QString& path)
    {
        const QByteArray bytes = fileBytes(path);
        if (bytes == before().bytes)
            return before().digest;
        SKTDocument opened;
        opened.setFileLocation(path);
        const DocumentResult result = opened.refreshDocument();
        if (!result.ok())
            return "not opened: " + result.error.toUtf8();
        return SaveCrashPage::digest(opened);
    }

    // The page after a whole save of the child, and the number of steps that save took.
    struct After {
        QByteArray digest;
        int steps = 0;
        qint64 documentSize = 0;
        qint64 largestWorkingFile = 0;
    };
    // Saved once for both tests.
    const After& wholeSave()
    {
        static const After after = saveWhole();
        return after;
    }
    After saveWhole()
    {
        const Run run = freshRun(QStringLiteral("whole"));
        const std::unique_ptr<QProcess> child = startChild(run, 0);
        const QString printed = finish(*child);
        EXPECT_EQ(child->exitCode(), 0)
            << printed.toStdString() << child->readAllStandardError().toStdString();
        After after;
        after.steps = printed.section(QStringLiteral("steps "), 1).trimmed().toInt();
        after.digest = storedDigest(run.document);
        after.documentSize = QFileInfo(run.document).size();
        QDirIterator files(run.work, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            after.largestWorkingFile = std::max(after.largestWorkingFile, files.nextFileInfo().size());
        return after;
    }
};

// The kills run in shards of their own, so that CTest spreads them over the cores.
constexpr int kShards = 4;

class SaveCrashKillTest : public SaveCrashTest, public ::testing::WithParamInterface<int> {};

TEST_P(SaveCrashKillTest, AKilledSaveLeavesThePageBeforeOrThePageAfter)
{
    const After& after = wholeSave();
    ASSERT_GT(after.steps, kKills) << "too few steps to spread the kills over";
    ASSERT_NE(after.digest, before().digest);
    ASSERT_FALSE(after.digest.startsWith("not opened"));

    const int firstKill = GetParam() * kKills / kShards;
    const int endKill = (GetParam() + 1) * kKills / kShards;
    int keptBefore = 0;
    int tookAfter = 0;
    for (int kill = firstKill; kill < endKill; ++kill) {
        // From the first step to the last, the rename of the new document over the old one.
        const int step = 1 + kill * (after.steps - 1) / (kKills - 1);
        SCOPED_TRACE(step);
        const Run run = freshRun(QStringLiteral("kill%1").arg(kill));
        const std::unique_ptr<QProcess> child = startChild(run, step);
        const QString stopped = waitUntilStopped(*child);
        ASSERT_TRUE(stopped.startsWith(QStringLiteral("stopped %1 ").arg(step))) << stopped.toStdString();
        child->kill();
        finish(*child);
        ASSERT_EQ(child->exitStatus(), QProcess::CrashExit);

        const QByteArray stored = storedDigest(run.document);
        if (stored == before().digest)
            ++keptBefore;
        else if (stored == after.digest)
            ++tookAfter;
        else
            ADD_FAILURE() << "at " << stopped.toStdString() << " the document shows " << stored.toStdString();
    }
    // Killed at the first step the old document stays; killed after the last, the rename, the new one is there.
    if (firstKill == 0) {
        EXPECT_GT(keptBefore, 0);
    }
    if (endKill == kKills) {
        EXPECT_GT(tookAfter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SaveCrashKillTest, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Kills" + std::to_string(info.param * kKills / kShards + 1) + "To" +
                                    std::to_string((info.param + 1) * kKills / kShards);
                         });

TEST_F(SaveCrashTest, ASaveOverTheFileSizeLimitSaysWhyAndKeepsTheOldDocument)
{
    // Every file of the working copy fits under the limit; the page document does not.
    const After& after = wholeSave();
    const qint64 limit = after.largestWorkingFile + 4096;
    ASSERT_LT(limit, after.documentSize);
    const Run run = freshRun(QStringLiteral("limited"));

    const std::unique_ptr<QProcess> child = startChild(run, 0, {QString::number(limit)});
    const QString printed = finish(*child);

    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 1) << printed.toStdString();
    const QString alert = printed.section(QStringLiteral("alert "), 1).section(u'\n', 0, 0);
    EXPECT_TRUE(alert.startsWith(QStringLiteral("The page could not be saved\t"))) << printed.toStdString();
    EXPECT_TRUE(alert.contains(QStringLiteral("File too large"))) << alert.toStdString();
    EXPECT_EQ(fileBytes(run.document), before().bytes);
}

TEST_F(SaveCrashTest, WhatAKilledSaveLeftBesideThePageGoesWithTheNextSave)
{
    const After& after = wholeSave();
    const Run run = freshRun(QStringLiteral("leftover"));
    const QDir site = QFileInfo(run.document).dir();
    const auto hidden = [&site] {
        QStringList names = site.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeIf([](const QString& name) { return !name.startsWith(u'.'); });
        return names;
    };
    // Killed with the new document written beside the old one, before it takes the old one's place.
    const std::unique_ptr<QProcess> killed = startChild(run, after.steps - 1);
    const QString stopped = waitUntilStopped(*killed);
    ASSERT_TRUE(stopped.endsWith(QStringLiteral("archive written beside its target"))) << stopped.toStdString();
    killed->kill();
    finish(*killed);
    ASSERT_FALSE(hidden().isEmpty());

    const std::unique_ptr<QProcess> again = startChild(run, 0);
    const QString printed = finish(*again);
    EXPECT_EQ(again->exitCode(), 0) << printed.toStdString();
    EXPECT_EQ(storedDigest(run.document), after.digest);
    EXPECT_EQ(hidden(), QStringList());
}

} // namespace
