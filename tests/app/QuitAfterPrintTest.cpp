#include "AppTestSupport.h"
#include "VelkProcess.h"

#include "document/core/PrintSheetCanvas.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/LaunchInitialisation.h"
#include "window/pages/ProjectFolder.h"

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

    // A label page designed on the sheet, saved as `path`.
    void saveLabel(const QString& path)
    {
        SKTDocument page;
        page.setTempSavePathLocal(pathInHome(QStringLiteral("pages/label")));
        QDir().mkpath(page.tempSavePathLocal());
        page.setPageFileExtension(QStringLiteral("html"));
        page.canvasState() = PageCanvasState::ofLaunchProfile();
        PrintSheetCanvas::apply(page, page.canvasState().grabLabelHelper(kSheet));
        auto avery = std::make_shared<LabelTemplateHelper>();
        avery->setBrand(QStringLiteral("Avery"));
        avery->setTemplateNumber(QStringLiteral("5165"));
        avery->setTemplateDescription(kSheet);
        page.setLabelTemplateHelper(avery);
        auto box = std::make_shared<SKTText>();
        box->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(40, 40, 600, 120))},
                                 {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
                                 {QStringLiteral("opacity"), QStringLiteral("1.0")},
                                 {QStringLiteral("textString"), QStringLiteral("Jar of plum jam")},
                                 {QStringLiteral("textType"), QStringLiteral("Text")},
                                 {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
                                 {QStringLiteral("fontSize"), QStringLiteral("48")}});
        page.insertGraphics({box}, {0});
        ASSERT_TRUE(page.saveThisPage(path, 0).ok());
    }
};

} // namespace

TEST_F(QuitAfterPrintTest, QuittingOnceTheSheetsGoToThePrinterEndsTheProgramAtOnce)
{
    const QString folder = pathInHome(QStringLiteral("Jam Labels"));
    QDir().mkpath(folder);
    const QString extension = DataCentre::profile().documentExtension;
    const QString first = QDir(folder).filePath(QStringLiteral("label01.") + extension);
    ASSERT_NO_FATAL_FAILURE(saveLabel(first));
    QStringList order{QFileInfo(first).fileName()};
    for (int label = 2; label <= kSheets; ++label) {
        order.append(QStringLiteral("label%1.").arg(label, 2, 10, QLatin1Char('0')) + extension);
        ASSERT_TRUE(QFile::copy(first, QDir(folder).filePath(order.last())));
    }
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(folder, order));

    const QString printed = pathInHome(QStringLiteral("printed.pdf"));
    VelkProcess velk(kProduct, pathInHome(QStringLiteral("velk.log")));
    ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
    EXPECT_EQ(velk.command({QStringLiteral("choose"), folder}), "done\tchoose");
    EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
    EXPECT_EQ(velk.command({QStringLiteral("print"), printed}), "done\tprint");
    EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("printSheetWithDifferentLabels")}),
              "done\taction");
    // Each sheet goes to the printer as it is made: the user quits once the first is there.
    const QDeadlineTimer deadline(kPrintBeginsMilliseconds);
    while (QFileInfo(printed).size() == 0 && !deadline.hasExpired() && velk.running())
        QThread::msleep(20);
    ASSERT_GT(QFileInfo(printed).size(), 0) << "the printer has the first sheet";

    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(velk.quitByMenu());
    EXPECT_LT(quitting.elapsed(), kQuitMilliseconds);
    velk.readAvailable();
    // The print still going is stopped and told.
    ASSERT_EQ(velk.alerts.size(), 1) << velk.alerts.join(u'|').toStdString();
    EXPECT_TRUE(velk.alerts.first().startsWith(QStringLiteral("Printing stopped\t")))
        << velk.alerts.first().toStdString();
    EXPECT_TRUE(velk.alerts.first().endsWith(QStringLiteral(" of 40 pages were printed before you stopped.")))
        << velk.alerts.first().toStdString();
}
