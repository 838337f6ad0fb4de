#include "CatalogueTestSupport.h"
#include "TemplateTestSupport.h"
#include "support/FileBytes.h"

#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoCatalogSettingsWindowController.h"
#include "platform/SegmentedControl.h"
#include "profile/services/FolderScan.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>

// A photo grid copied into its catalogue folder is made again from the same photos, and the program is
// killed while it copies them: every file the pages name is still there, whole, as the earlier catalogue had
// it. The second run is a child
// process, this test program itself running the disabled child test below, killed (SIGKILL) as soon as a
// copy is seen on its way. The next run to its end takes away what the killed copy left.

namespace {

const QString kPhotosVariable = QStringLiteral("VELK_REMAKE_PHOTOS");
const QString kCatalogueVariable = QStringLiteral("VELK_REMAKE_CATALOGUE");
constexpr int kPhotos = 12;
// Large enough that each copy takes a while to write.
constexpr qint64 kPhotoBytes = 8 * 1024 * 1024;

class CatalogueRemakeCrashTest : public TemplateAppTest {
protected:
    void TearDown() override
    {
        DataCentre::catalogFileList().clear();
        TemplateAppTest::TearDown();
    }

    // The photo grid of the photos, with copies, written into the catalogue folder as the road writes it.
    void makeCatalogue(const QString& photos, const QString& catalogue)
    {
        launchAs(QStringLiteral("Kestrand Photo Grid"));
        delegate->launchSimplifiedWindowController(catalogue);
        PhotoCatalogSettingsWindowController& settings =
            *delegate->catalogueRoad().photoCatalogSettingsWindowController();
        settings.duplicateOptionSegmentedControl()->setSelectedSegment(1);
        settings.photosPerPageSegmentedControl()->setSelectedSegment(0);
        alerts.answer(QStringLiteral("Next"));
        alerts.answer(QStringLiteral("Dismiss"));
        panels.choose({photos});
        QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("selectInputPhotoFolderButton")),
                          Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return alerts.messages().contains(QStringLiteral("Done!")); }, 60000));
    }
};

TEST_F(CatalogueRemakeCrashTest, ARemakeKilledWhileItCopiesLeavesEveryFileThePagesNameWhole)
{
    const QString photos = pathInHome(QStringLiteral("album"));
    QList<QByteArray> sources;
    for (int n = 0; n < kPhotos; ++n) {
        const QString path = QStringLiteral("%1/p%2.png").arg(photos).arg(n, 2, 10, QChar(u'0'));
        writePhoto(path, kPhotoBytes + n);
        setModified(path, QDateTime(QDate(2021, 3, 1).addDays(n), QTime(10, 0)));
        sources << fileBytes(path);
    }
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    QDir().mkpath(catalogue);
    makeCatalogue(photos, catalogue);
    const QDir copies(QDir(catalogue).filePath(QStringLiteral("photo")));
    ASSERT_EQ(copies.entryList(QDir::Files).size(), kPhotos);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(kPhotosVariable, photos);
    environment.insert(kCatalogueVariable, catalogue);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CatalogueRemakeCrashTest.DISABLED_RemakeForTheKill"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());

    // A copy is on its way once the catalogue written beside the folder holds one, or the folder of whole
    // copies changes: a file beside them, or one of them gone or short.
    QMap<QString, qint64> whole;
    for (const QFileInfo& copy : copies.entryInfoList(QDir::Files))
        whole.insert(copy.fileName(), copy.size());
    const auto copyOnItsWay = [&] {
        QDirIterator beside(catalogue, {QStringLiteral("photo*.*")},
                            QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (beside.hasNext()) {
            if (beside.next().contains(QStringLiteral("/new/photo/")))
                return true;
        }
        QMap<QString, qint64> now;
        for (const QFileInfo& file : copies.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            now.insert(file.fileName(), file.size());
        return now != whole;
    };
    const QDeadlineTimer deadline(60000);
    bool copying = false;
    while (!copying && !deadline.hasExpired() && child.state() == QProcess::Running)
        copying = copyOnItsWay();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(copying) << "the child ended before it copied: "
                         << child.readAllStandardOutput().toStdString();

    int named = 0;
    for (int page = 1; QFileInfo::exists(QDir(catalogue).filePath(QStringLiteral("photo%1.html").arg(page)));
         ++page) {
        const ParsedPage parsed(QDir(catalogue).filePath(QStringLiteral("photo%1.html").arg(page)));
        for (const QString& source : parsed.texts("//li/img/@src")) {
            ++named;
            const int number = source.section(u'/', -1).mid(5).section(u'.', 0, 0).toInt();
            ASSERT_LT(number, kPhotos) << source.toStdString();
            EXPECT_EQ(fileBytes(QDir(catalogue).filePath(source)), sources.at(number))
                << source.toStdString() << " is not the whole photo";
        }
    }
    EXPECT_EQ(named, kPhotos);

    // Made again to its end, the catalogue leaves nothing of the copy the kill cut short.
    alerts.clear();
    makeCatalogue(photos, catalogue);
    EXPECT_EQ(copies.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), kPhotos);
}

// The second run of the test above, in a process of its own.
TEST_F(CatalogueRemakeCrashTest, DISABLED_RemakeForTheKill)
{
    makeCatalogue(qEnvironmentVariable(qPrintable(kPhotosVariable)),
                  qEnvironmentVariable(qPrintable(kCatalogueVariable)));
}

} // namespace
