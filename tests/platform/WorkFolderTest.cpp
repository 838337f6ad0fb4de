#include "platform/WorkFolder.h"
#include "platform/RunningCopies.h"
#include "platform/SpareWork.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

class WorkFolderTest : public VelkTest {
protected:
    // A work folder holding a few prepared pages, in the given folder.
    static std::unique_ptr<WorkFolder> filledIn(const QString& folder)
    {
        auto work = std::make_unique<WorkFolder>(QDir(folder).filePath(QStringLiteral("publish-XXXXXX")));
        for (int n = 1; n <= 3; ++n) {
            QFile page(QDir(work->path()).filePath(QStringLiteral("page%1.html").arg(n)));
            if (page.open(QIODevice::WriteOnly))
                page.write("<html></html>");
        }
        return work;
    }
    // Whether the folder's pages are still there once its owner has gone after the program left its event
    // loop: run in a process of its own, as the program's end is for good.
    static bool keptAfterTheProgramQuits(const QString& folder)
    {
        std::unique_ptr<WorkFolder> work = filledIn(folder);
        const QString page = QDir(work->path()).filePath(QStringLiteral("page1.html"));
        SpareWork::programQuits();
        work.reset();
        return QFileInfo::exists(page);
    }
};

} // namespace

// A folder of the program's working files goes with its owner while the program runs. Once the program has
// left its event loop, one in this copy's working folder stays for that folder's own removal, which does not
// keep the program waiting on the disk; one elsewhere goes with its owner all the same.
TEST_F(WorkFolderTest, AWorkFolderGoesWithItsOwnerUntilTheProgramQuitsThenWithTheCopysFolder)
{
    const QString product = pathInHome(QStringLiteral("run/com.velk.test"));
    QDir().mkpath(product);
    const QString copy = RunningCopies::claimCopyFolder(product);
    ASSERT_FALSE(copy.isEmpty());
    const QString path = filledIn(copy)->path();
    EXPECT_FALSE(QFileInfo::exists(path));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(keptAfterTheProgramQuits(copy) ? 0 : 1), ::testing::ExitedWithCode(0), "");
    const QString elsewhere = pathInHome(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    EXPECT_EXIT(std::_Exit(keptAfterTheProgramQuits(elsewhere) ? 1 : 0), ::testing::ExitedWithCode(0), "");
}
