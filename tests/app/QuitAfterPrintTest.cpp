#include "AppTestSupport.h"
#include "LabelProject.h"
#include "VelkProcess.h"

#include "profile/LaunchInitialisation.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

// "Fennick Label Designer Pro" as its user runs it, a real process: a project of forty labels, each on a
// sheet of its own, printed with Print Different Labels. Quitting from the menu as soon as the printer has
// the first sheet ends the program at once: the sheets, each made as its turn comes, are stopped, told and
// printed as far as they came, without asking the user to print again, rather than keeping the program alive
// for every sheet after it.

namespace {

const QString kProduct = QStringLiteral("Fennick Label Designer Pro");
const QString kSheet = QStringLiteral("Label - 1 Per Letter Sheet");
constexpr int kSheets = 40;
// The program ends within a second on a machine of its own; the bound leaves room for a loaded one, and is
// far below what printing the sheets after the quit takes.
constexpr qint64 kQuitMilliseconds = 5000;
// Only there to end a test whose composition never finishes.
constexpr int kPrintBeginsMilliseconds = 300000;

class QuitAfterPrintTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(kProduct);
        DataCentre::initializeData();
    }
};

} // namespace

TEST_F(QuitAfterPrintTest, QuittingOnceTheSheetsGoToThePrinterEndsTheProgramAtOnce)
{
    const QString folder = pathInHome(QStringLiteral("Jam Labels"));
    ASSERT_NO_FATAL_FAILURE(
        saveLabelProject(folder, kSheet, kSheets, pathInHome(QStringLiteral("pages/label"))));

    const QString printed = pathInHome(QStringLiteral("printed.pdf"));
    VelkProcess velk(kProduct, pathInHome(QStringLiteral("velk.log")));
    ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
    EXPECT_EQ(velk.command({QStringLiteral("choose"), folder}), "done\tchoose");
    EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
    EXPECT_EQ(velk.command({QStringLiteral("print"), printed}), "done\tprint");
    EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("printSheetWithDifferentLabels")}),
              "done\taction");
    // Each sheet goes to the printer as it is made, into the file beside the one printed into, which takes
    // its name once the sheets are all there: the user quits once the first is there.
    const QDeadlineTimer deadline(kPrintBeginsMilliseconds);
    while (bytesBeside(printed) == 0 && !deadline.hasExpired() && velk.running())
        QThread::msleep(20);
    ASSERT_GT(bytesBeside(printed), 0) << "the printer has the first sheet";

    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(velk.quitByMenu());
    EXPECT_LT(quitting.elapsed(), kQuitMilliseconds);
    velk.readAvailable();
    // The print still going is stopped and told.
    ASSERT_EQ(velk.alerts.size(), 1) << velk.alerts.join(u'|').toStdString();
    EXPECT_TRUE(velk.alerts.first().startsWith(QStringLiteral("Printing stopped\t")))
        << velk.alerts.first().toStdString();
    EXPECT_TRUE(velk.alerts.first().endsWith(QStringLiteral(
        " of 40 pages were printed before you stopped. Fennick Label Designer Pro is quitting now.")))
        << velk.alerts.first().toStdString();
}
