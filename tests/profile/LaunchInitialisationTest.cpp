/*
 * Runs the whole launch step for a chosen display name and checks what it leaves behind: saved
 * defaults, the shared profile, registered fonts and the working folders on disk. Most tests first
 * arrange the saved defaults, the bundle values or the environment, then call initializeAs and
 * read the result through the fixture's profile reference. The arranging has to come first,
 * because launch reads those settings as it runs. The folder tests change environment variables
 * and occupy paths to steer where the working folder goes, and read the log for the cases that
 * launch has to work around.
 */
#include "profile/LaunchInitialisation.h"
#include "FileTestSupport.h"
#include "LaunchTestSupport.h"
#include "platform/Bundle.h"
#include "platform/RunningCopies.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/ShapeSelectionView.h"
#include "profile/services/WebFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class LaunchInitialisationTest : public LaunchTest {
protected:
    // The whole launch step, not only product selection.
    void initializeAs(const QString& displayName)
    {
        // The reset drops what the previous launch built, so a test may launch several times. The
        // display name must be in the bundle before initializeData, since the product is selected
        // by it.
        DataCentre::resetProfile();
        Bundle::main().setInfoValue("CFBundleDisplayName", displayName);
        DataCentre::initializeData();
    }
    // Both references are bound once, when the fixture is constructed. Reading later launches
    // through them relies on reset and launch changing the same profile object in place.
    UserDefaults& defaults = UserDefaults::standard();
    const ProductProfile& profile = DataCentre::profile();
};

TEST_F(LaunchInitialisationTest, FirstLaunchWritesTheImageDefaults)
{
    initializeAs("HTML Velk Pro");
    EXPECT_EQ(defaults.integerForKey("SorrelMaxImageSize"), 2000);
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "PNG");
    EXPECT_EQ(defaults.integerForKey("SorrelRetinaFlag"), 1);
    EXPECT_EQ(profile.imageTypeSetting, "PNG");
    EXPECT_EQ(profile.retinaFlagSetting, 1);
}

TEST_F(LaunchInitialisationTest, TheRetinaChoiceHoldsOnlyOnceSaved)
{
    // A saved choice of 0 counts only together with the SorrelSetRetinaFlag marker; the image type
    // and the largest size are kept without one.
    defaults.setInteger(0, "SorrelRetinaFlag");
    defaults.setBool(true, "SorrelSetRetinaFlag");
    defaults.setObject(QStringLiteral("JPEG"), "SorrelImageType");
    defaults.setInteger(800, "SorrelMaxImageSize");
    initializeAs("HTML Velk Pro");
    EXPECT_EQ(profile.retinaFlagSetting, 0);
    EXPECT_EQ(profile.imageTypeSetting, "JPEG");
    EXPECT_EQ(defaults.integerForKey("SorrelMaxImageSize"), 800);

    // The saved 0 is still there at this point. Without the marker launch takes 1 again and also
    // writes it over the saved 0.
    defaults.removeObject("SorrelSetRetinaFlag");
    initializeAs("HTML Velk Pro");
    EXPECT_EQ(profile.retinaFlagSetting, 1);
    EXPECT_EQ(defaults.integerForKey("SorrelRetinaFlag"), 1);
}

TEST_F(LaunchInitialisationTest, BuildsTextStylesShapesZoomStepsAndPrintScale)
{
    initializeAs("HTML Velk Pro");
    ASSERT_EQ(profile.defaultTextViewPresets.size(), 10);
    // This is the second row of the standard text styles, the inverse of the first: white text on
    // a 555555 fill.
    const auto& second = profile.defaultTextViewPresets[1];
    EXPECT_EQ(second->textString(), "abc");
    EXPECT_EQ(second->font().family(), "Poiret One"); // kept even where the machine lacks the family
    EXPECT_EQ(second->font().pointSize(), 30);
    EXPECT_EQ(second->fillColor(), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(second->textColor(), QColor(255, 255, 255));

    ASSERT_EQ(profile.defaultShapePresets.size(), 42);
    EXPECT_EQ(profile.defaultShapePresets.first()->fillColor(), QColor(0x8B, 0, 0));
    EXPECT_EQ(profile.defaultShapePresets.last()->fillColor(), QColor(0x22, 0x8B, 0x22));

    ASSERT_EQ(profile.zoomFactors.size(), 26);
    EXPECT_EQ(profile.zoomFactors.first(), "5%");
    // Entries 17 and 18 pin the place where 90% is followed directly by 100%, with no 95% between
    // them.
    EXPECT_EQ(profile.zoomFactors[17], "90%");
    EXPECT_EQ(profile.zoomFactors[18], "100%");
    EXPECT_EQ(profile.zoomFactors.last(), "600%");
    EXPECT_EQ(profile.printPointsPerInch, 144.0f);
    EXPECT_EQ(profile.printLineScale, 2.0f);
}

TEST_F(LaunchInitialisationTest, PrintProductsHaveTheirLabelGridSizedFromLaunchOn)
{
    for (const char* product : {"Fennick Label Designer Pro", "Blue Skellow Envelope Designer",
                                "Blue Skellow Business Card Designer"}) {
        SCOPED_TRACE(product);
        // launchAs runs product selection alone, with the print resolution handed in beforehand.
        // It returns a copy, so these values outlive the reset inside initializeAs and can be
        // compared with the full launch.
        const ProductProfile scaled = launchAs(QString::fromUtf8(product), 144.0f);
        // An empty sheet name would mean the product selects no sheet, and the grid sizes below
        // would then say nothing about it.
        ASSERT_FALSE(scaled.selectedPrintSheet.isEmpty());
        initializeAs(QString::fromUtf8(product));
        // The full launch gets no resolution from the test. If it configured the product before
        // setting the print points per inch, the grid would have no size and these checks would
        // fail.
        EXPECT_GT(profile.printSheetWidthPoints, 0.0f);
        EXPECT_GT(profile.printSheetHeightPoints, 0.0f);
        EXPECT_EQ(profile.printSheetWidthPoints, scaled.printSheetWidthPoints);
        EXPECT_EQ(profile.printSheetHeightPoints, scaled.printSheetHeightPoints);
    }
}

TEST_F(LaunchInitialisationTest, EveryWebFontIsShownOnTheCanvasAfterLaunch)
{
    // The one family that neither Debian nor the npm registry's font packages carry.
    const QString unpackaged = QStringLiteral("Tulpen One");
    initializeAs("HTML Velk Pro");
    DataCentre::prepCustomFont();
    // The list is a snapshot, so it is taken after prepCustomFont; a family registered later would
    // not be in it.
    const QStringList families = QFontDatabase::families();
    int shown = 0;
    for (const std::shared_ptr<CustomFont>& font : DataCentre::webFontList()) {
        // The family as the web-font service is asked for it: "Passion" is "Passion One", "Lato:300" is
        // "Lato".
        const QString family = font->loadedFamily();
        if (family == unpackaged)
            continue;
        EXPECT_TRUE(families.contains(family)) << family.toStdString();
        shown += families.contains(family) ? 1 : 0;
    }
    // The count keeps the test from passing on an empty or shortened font list, for which the loop
    // alone would find no failure. It counts list entries, not distinct families.
    EXPECT_EQ(shown, 48);
}

// It offers a text box, so it offers the standard text styles, as the page products do.
TEST_F(LaunchInitialisationTest, TheDefaultConfigurationHasTheStandardTextStylesAndAllShapes)
{
    initializeAs("no such product");
    ASSERT_EQ(profile.defaultTextViewPresets.size(), 10);
    EXPECT_EQ(profile.defaultTextViewPresets.first()->font().family(), QStringLiteral("Poiret One"));
    EXPECT_EQ(profile.defaultShapePresets.size(), 42);
}

TEST_F(LaunchInitialisationTest, TextStylesNeverReadPastAShorterList)
{
    ProductProfile p;
    p.textCategoryNames = {"Heading"};
    p.textCategoryFonts = {"Actor", "Cabin", "Lato"};
    p.textCategoryForegroundColors = {"000000", "FFFFFF", "8B0000"};
    p.textCategoryFillColors = {"FFFFFF", "000000"};
    DataCentre::buildDefaultTextStyles(p);
    // Fonts, text colours and fill colours have 3, 3 and 2 entries, and the shortest sets the
    // count: 2. The list of names does not limit it, since a missing name is replaced by a
    // built-in one.
    ASSERT_EQ(p.defaultTextViewPresets.size(), 2);
    EXPECT_EQ(p.defaultTextViewPresets[0]->textString(), "Heading");
    EXPECT_EQ(p.defaultTextViewPresets[1]->textString(), "abc"); // the built-in name of the second style
    EXPECT_EQ(p.defaultTextViewPresets[1]->font().family(), "Cabin");
}

struct WorkingFolderCase {
    const char* what;
    bool runtimeFolder;        // XDG_RUNTIME_DIR named
    const char* productFolder; // expected, relative to the home, %1 standing for the user's id
};

// Named after the product on either channel, under the runtime folder when there is one, and private.
TEST_F(LaunchInitialisationTest, EachCopyWorksInAPrivateFolderOfItsOwnInsideTheProductsFolder)
{
    EXPECT_EQ(DataCentre::distributionChannelOfBuild(), "AdHoc");
    const WorkingFolderCase cases[] = {
        {"runtime folder", true, "runtime/com.example.velk"},
        {"temporary directory", false, "tmp/com.example.velk-%1"},
    };
    // Kept so that the first case can name the folder again and the variable can be put back after
    // the loop.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.runtimeFolder)
            qputenv("XDG_RUNTIME_DIR", runtime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        Bundle::main().setInfoValue("CFBundleIdentifier", "com.example.velk");
        initializeAs("HTML Velk Pro");
        // With user id 1000 the second case expects tmp/com.example.velk-1000 below the home. The
        // id keeps users who share one temporary directory from wanting the same folder; the
        // runtime folder's case has no %1 to replace.
        const QString product =
            QDir(homePath())
                .filePath(QString::fromLatin1(c.productFolder)
                              .replace(QStringLiteral("%1"), QString::number(::geteuid())));
        EXPECT_EQ(DataCentre::productWorkingFolder("com.example.velk"), product);
        // The working folder is one level below the product's folder, so several running copies of
        // one product share the parent and not the files.
        EXPECT_EQ(QFileInfo(profile.workingFolderPath).absolutePath(), product);
        EXPECT_TRUE(QFileInfo(profile.workingFolderPath).fileName().startsWith("copy-"));
        // The copy must still hold its folder after launch, which marks it as in use.
        EXPECT_TRUE(RunningCopies::isHeld(profile.workingFolderPath));
        EXPECT_EQ(profile.receivedPagesFolderName, "0000Received_Pages");
        EXPECT_EQ(profile.tempSaveFolder, profile.workingFolderPath + "/0000Received_Pages/tempSave000000");
        EXPECT_TRUE(QFileInfo(profile.tempSaveFolder).isDir());
        for (const QString& folder : {product, profile.workingFolderPath}) {
            struct stat info {};
            // lstat does not follow links, so a link to a proper directory would fail the S_ISDIR
            // check. The word struct is needed because stat is also the name of a function.
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            // The mask 07777 also takes in the setuid, setgid and sticky bits, so the mode must be
            // exactly 0700 with none of them set.
            EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
            EXPECT_EQ(info.st_uid, ::geteuid());
        }
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// A product folder made public by someone is made private again; a link or file where it belongs is never
// used: the copy works in a fresh folder of its own beside it.
TEST_F(LaunchInitialisationTest, TheProductsFolderIsTheUsersOwnAndPrivate)
{
    const QString product = DataCentre::productWorkingFolder("com.example.velk");
    ASSERT_TRUE(QDir().mkpath(product));
    // Owner and others get full access and the group none, which is mode 0707. Launch has to bring
    // this existing folder to 0700 and go on using it.
    ASSERT_TRUE(QFile::setPermissions(product, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther));
    Bundle::main().setInfoValue("CFBundleIdentifier", "com.example.velk");
    initializeAs("HTML Velk Pro");
    EXPECT_EQ(QFileInfo(profile.workingFolderPath).absolutePath(), product);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(product).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    const QString elsewhere = pathInHome("elsewhere/");
    // Each row puts something other than a directory at the product folder's path: a link to a
    // real folder, then a regular file.
    const struct {
        const char* identifier;
        std::function<bool(const QString&)> occupy;
    } occupied[] = {
        {"com.example.linked", [&elsewhere](const QString& path) { return QFile::link(elsewhere, path); }},
        {"com.example.file", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }},
    };
    for (const auto& c : occupied) {
        SCOPED_TRACE(c.identifier);
        const QString taken = DataCentre::productWorkingFolder(c.identifier);
        ASSERT_TRUE(c.occupy(taken));
        Bundle::main().setInfoValue("CFBundleIdentifier", c.identifier);
        // Created before the launch, so that messages logged during it are captured.
        LogCapture log;
        initializeAs("HTML Velk Pro");
        const QString own = QFileInfo(profile.workingFolderPath).absolutePath();
        // The replacement's name extends the occupied one after a dash, so it stands in the same
        // parent folder and can be traced to its product.
        EXPECT_TRUE(own.startsWith(taken + u'-')) << own.toStdString();
        EXPECT_TRUE(QFileInfo(own).isDir());
        EXPECT_FALSE(QFileInfo(own).isSymLink());
        EXPECT_TRUE(QFileInfo(profile.tempSaveFolder).isDir());
        EXPECT_FALSE(log.captured().filter("is not a folder of the user's own").isEmpty());
    }
    // Nothing may have been written through the link. Hidden entries are included because a dot
    // file would otherwise go unnoticed.
    EXPECT_TRUE(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

struct UnmakeableFolderCase {
    const char* what;
    const char* regularFile;        // made in the test's home before launch
    const char* temporaryDirectory; // TMPDIR, relative to the home
    const char* productFolder;      // expected, relative to the home, %1 standing for the user's id
};

TEST_F(LaunchInitialisationTest, AWorkingFolderThatCannotBeMadeIsLoggedAndLaunchGoesOn)
{
    // With the runtime folder unset, the product's folder is placed under the temporary directory,
    // which the case below makes unusable.
    qunsetenv("XDG_RUNTIME_DIR");
    const UnmakeableFolderCase cases[] = {
        {"temporary directory below a regular file", "blocker", "blocker/tmp",
         "blocker/tmp/com.example.velk-%1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A regular file in the middle of a path makes creating a directory below it fail for
        // every user, root included, which removing permissions would not do.
        QFile blocker(pathInHome(c.regularFile));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("TMPDIR", QDir(homePath()).filePath(c.temporaryDirectory).toUtf8());
        Bundle::main().setInfoValue("CFBundleIdentifier", "com.example.velk");

        LogCapture log;
        initializeAs("HTML Velk Pro");
        const QString product =
            QDir(homePath())
                .filePath(QString::fromLatin1(c.productFolder)
                              .replace(QStringLiteral("%1"), QString::number(::geteuid())));
        // Named all the same, so nothing lands relative to where the program started.
        EXPECT_EQ(profile.workingFolderPath, product + QStringLiteral("/copy-%1").arg(::getpid()));
        EXPECT_FALSE(QFileInfo(profile.tempSaveFolder).exists());
        // Launch reports the failure only in the log. The list must have an entry before first()
        // is called on it.
        const QStringList failures = log.captured().filter("Could not create the working folder");
        ASSERT_FALSE(failures.isEmpty()) << log.captured().join('\n').toStdString();
        EXPECT_TRUE(failures.first().contains(product)) << failures.first().toStdString();
        // The steps after the working folders still ran.
        EXPECT_EQ(profile.printPointsPerInch, 144.0f);
        EXPECT_EQ(profile.zoomFactors.size(), 26);
        // Clears the path, so that a further row could put its own file there.
        QFile::remove(blocker.fileName());
    }
}

} // namespace
