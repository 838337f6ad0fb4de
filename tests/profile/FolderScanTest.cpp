/*
 * Scans small folder trees and checks what ends up in the shared catalogFileList(), then what is
 * made of that list: sorted records and numbered copies. A test sets the mode in the shared
 * profile first, because countNumberOfFiles() decides by it what to catalogue; the scan then
 * replaces the list, reports to the shared progress window and returns what it left out.
 * duplicatePhotoRepository() works on the list as it stands, so the copying tests fill it by hand
 * and skip the scan. Tests that follow progress show the window before they create a
 * ProgressSteps, which records from the window then open. The fixture resets profile, list, window
 * and locale between tests.
 */
#include "FileTestSupport.h"

#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"
#include "profile/services/FolderScan.h"
#include "profile/services/ProgressWindow.h"
#include "support/HandMadePicture.h"
#include "support/VelkTest.h"

#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <thread>

namespace {

using DataCentre::catalogFileList;

enum class Mode { Folders, Photos, Videos };

class FolderScanTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Undoes the shared state before the base class takes the test environment down: an open
    // window or leftover records would otherwise reach the next test.
    void TearDown() override
    {
        DataCentre::dismissProgressIndicator();
        catalogFileList().clear();
        QLocale::setDefault(QLocale::system());
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // Writes all three flags, so exactly one is true afterwards and a test can switch modes
    // between scans.
    static void setMode(Mode mode)
    {
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.fileCatalogMode = mode == Mode::Folders;
        profile.photoCatalogMode = mode == Mode::Photos;
        profile.videoCatalogMode = mode == Mode::Videos;
    }

    // Drops the returned account of files left out; tests that need it call countNumberOfFiles()
    // themselves.
    void scan(const QString& folder) { DataCentre::countNumberOfFiles(QUrl::fromLocalFile(folder)); }

    // A photo of the format its extension names.
    static void writePhoto(const QString& path) { writeFile(path, HandMadePicture::onePixelPhoto(path)); }

    // Relative paths of the records, as a set.
    static QSet<QString> catalogued(const QString& root)
    {
        // A set hides both order and duplicates. Tests that care about either look at the list or
        // its size.
        QSet<QString> names;
        for (const auto& record : catalogFileList())
            names.insert(QDir(root).relativeFilePath(record->filePath()));
        return names;
    }

    static QString fileLine() { return DataCentre::sharedProgressWindow()->progressFileTextField()->text(); }
    static QString status() { return DataCentre::sharedProgressWindow()->progressStatusTextfield()->text(); }
};

TEST_F(FolderScanTest, PhotoModeTakesOnlyTheListedExtensions)
{
    const QString root = pathInHome("photos");
    // Extensions match in particular spellings, not in any mixture of case: JPG is taken and Jpg
    // is not. The hidden .f.GIF in the subfolder counts like any other photo.
    for (const char* name : {"a.JPG", "b.Jpg", "c.png", "d.txt", "trip/e.jpeg", "trip/.f.GIF", "trip/g.mp4"})
        writePhoto(root + '/' + name);
    setMode(Mode::Photos);
    scan(root);
    EXPECT_EQ(catalogued(root), QSet<QString>({"a.JPG", "c.png", "trip/e.jpeg", "trip/.f.GIF"}));
    for (const auto& record : catalogFileList()) {
        EXPECT_TRUE(QFileInfo(record->filePath()).isAbsolute());
        EXPECT_TRUE(record->fileModDate().isValid());
        // The date text follows the default locale, which the fixture has set to US English.
        EXPECT_EQ(record->fileModDateString(), QLocale().toString(record->fileModDate(), "MMM dd yyyy"));
        // Photo records carry no size; the scan fills it in for folders, as
        // FolderModeTakesFoldersAtEveryDepth checks.
        EXPECT_TRUE(record->fileSize().isEmpty());
        EXPECT_EQ(record->fileSizeBytes(), 0u);
    }
}

TEST_F(FolderScanTest, VideoModeTakesVideosAndReportsEveryOne)
{
    const QString root = pathInHome("videos");
    for (const char* name : {"a.mp4", "b.MOV", "c.Mp4", "d.jpg", "e.webm", "f.avi", "g.ogv", "h.OGG"})
        writeFile(root + '/' + name, 10);
    setMode(Mode::Videos);
    DataCentre::showProgressIndicator();
    ProgressSteps progress;
    const DataCentre::LeftOutFiles leftOut = DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root));
    EXPECT_EQ(catalogued(root), QSet<QString>({"a.mp4", "b.MOV", "e.webm", "f.avi", "g.ogv", "h.OGG"}));
    // One report for each of the six videos, without throttling. The maximum below is 8 because it
    // counts all the entries, including the two that are left out.
    EXPECT_EQ(progress.steps().size(), 6);
    EXPECT_EQ(DataCentre::sharedProgressWindow()->levelIndicator()->maxValue(), 8.0);
    EXPECT_EQ(fileLine(), "Found 6 supported files");
    EXPECT_EQ(leftOut.count, 2);
    // The keys keep the spelling of the file name, so Mp4 is not merged with mp4.
    EXPECT_EQ(leftOut.byExtension, (QMap<QString, int>{{"Mp4", 1}, {"jpg", 1}}));
}

// What a scan leaves out are the files of other kinds at every depth; folders, and links to them, are no
// files.
TEST_F(FolderScanTest, TheFilesLeftOutAreCountedByExtension)
{
    const QString root = pathInHome("mixed");
    for (const char* name : {"a.jpg", "b.txt", "deep/c.txt", "deep/d.PNG", "deep/README", "e.tar.gz"})
        writeFile(root + '/' + name, 10);
    ASSERT_TRUE(QFile::link(root + "/deep", root + "/link-to-deep"));
    // The link to a file counts as a file of its own, with the extension of its own name. Together
    // with the six written files that makes seven.
    ASSERT_TRUE(QFile::link(root + "/b.txt", root + "/link-to-b.txt"));
    // In photo mode a.jpg and d.PNG are missing from the count although they hold no picture,
    // because their names are of the right kind: 7 - 2 = 5. Video mode leaves out all seven. The
    // three txt are b, c and the link; README has no extension and gets the empty key, and
    // e.tar.gz goes by its last part. Folder mode reports no files at all.
    const struct {
        Mode mode;
        int count;
        QMap<QString, int> byExtension;
    } cases[] = {{Mode::Photos, 5, {{"txt", 3}, {"", 1}, {"gz", 1}}},
                 {Mode::Videos, 7, {{"txt", 3}, {"", 1}, {"gz", 1}, {"jpg", 1}, {"PNG", 1}}},
                 {Mode::Folders, 0, {}}};
    for (const auto& c : cases) {
        setMode(c.mode);
        const DataCentre::LeftOutFiles leftOut = DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root));
        EXPECT_EQ(leftOut.count, c.count) << int(c.mode);
        EXPECT_EQ(leftOut.byExtension, c.byExtension) << int(c.mode);
    }
}

// A photo is what its bytes are: a file only named as one is left out and named, whatever it holds; a photo
// of one format named as another is a photo all the same. Videos are taken by their names.
TEST_F(FolderScanTest, AFileNamedAsAPhotoIsTakenOnlyWhenItHoldsAPicture)
{
    const QString root = pathInHome("named");
    // cut.gif keeps just the first six bytes, the GIF signature, so a check that stops at the
    // signature would wrongly take it. png-named.jpg has the wrong extension for its bytes but
    // still holds a picture.
    const struct {
        const char* name;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"note.jpg", "A list of the shots, not a shot.\n", false},
        {"empty.png", {}, false},
        {"cut.gif", HandMadePicture::onePixelPhoto("x.gif").left(6), false},
        {"png-named.jpg", HandMadePicture::onePixelPhoto("x.png"), true},
        {"sea.JPEG", HandMadePicture::onePixelPhoto("x.jpg"), true},
        {"sky.gif", HandMadePicture::onePixelPhoto("x.gif"), true},
    };
    QSet<QString> taken;
    QStringList notPictures;
    for (const auto& c : cases) {
        writeFile(root + '/' + c.name, c.bytes);
        if (c.taken)
            taken << c.name;
    }
    setMode(Mode::Photos);
    const DataCentre::LeftOutFiles leftOut = DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root));
    EXPECT_EQ(catalogued(root), taken);
    for (const QString& path : leftOut.notPictures)
        notPictures << QDir(root).relativeFilePath(path);
    // Sorted because the order in which the scan meets the files is not part of this test.
    notPictures.sort();
    EXPECT_EQ(notPictures, QStringList({"cut.gif", "empty.png", "note.jpg"}));
    // Files that fail the picture check go to notPictures and are not counted a second time here.
    EXPECT_EQ(leftOut.count, 0) << "no file of another kind";

    // The photo files are still in the folder. In video mode they are files of another kind, so
    // none is examined as a picture, and the clip is taken although its bytes are no video.
    writeFile(root + "/clip.mp4", QByteArray("not decoded"));
    setMode(Mode::Videos);
    EXPECT_TRUE(DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root)).notPictures.isEmpty());
    EXPECT_EQ(catalogued(root), QSet<QString>{"clip.mp4"});
}

TEST_F(FolderScanTest, FolderModeTakesFoldersAtEveryDepth)
{
    const QString root = pathInHome("drive");
    writeFile(root + "/one/a.bin", 1000);
    writeFile(root + "/one/b.bin", 2500);
    writeFile(root + "/two/deeper/c.bin", 10);
    QDir().mkpath(root + "/three");
    // A file directly in the root adds no record, and the root itself is not catalogued.
    writeFile(root + "/loose.bin", 10);
    const QDateTime stamp(QDate(2021, 3, 4), QTime(10, 30));
    // The time is set after the files are written, because creating a file in a folder updates the
    // folder's own modification time.
    ASSERT_TRUE(setModificationTime(root + "/one", stamp));
    setMode(Mode::Folders);
    scan(root);

    EXPECT_EQ(catalogued(root), QSet<QString>({"one", "two", "two/deeper", "three"}));
    for (const auto& record : catalogFileList()) {
        // Sizes cover the files directly inside: two holds just the folder deeper, so its record
        // does not include the 10 bytes of c.bin.
        const quint64 size = DataCentre::sizeOfFolder(record->filePath());
        EXPECT_EQ(record->fileSizeBytes(), size);
        EXPECT_EQ(record->fileSize(), DataCentre::byteCountString(qint64(size)));
        if (record->filePath().endsWith("/one")) {
            // 1000 + 2500 bytes lie directly in this folder.
            EXPECT_GE(size, 3500u);
            EXPECT_EQ(record->fileModDate(), stamp);
            EXPECT_EQ(record->fileModDateString(), "Mar 04 2021");
            EXPECT_EQ(record->fileModDateString_fileNameFormat(), "20210304");
        }
    }
}

// One walk that looks at each entry once finds what a directory iterator finds, in its order, with the
// sizes of the folders measured one by one, and links to folders listed but not entered.
TEST_F(FolderScanTest, TheWalkFindsWhatTheDirectoryIteratorFindsInItsOrder)
{
    const QString root = pathInHome("tree");
    // Builds four folders d0 to d3, each with three visible and three hidden subfolders and a file
    // of its own. Sizes depend on a and b, so a size credited to the wrong folder is likely to
    // show.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 3; ++b) {
            writeFile(QStringLiteral("%1/d%2/e%3/f.bin").arg(root).arg(a).arg(b), 100 * a + b);
            writeFile(QStringLiteral("%1/d%2/.hidden%3/g.bin").arg(root).arg(a).arg(b), 7);
        }
        writeFile(QStringLiteral("%1/d%2/h.bin").arg(root).arg(a), 1000 + a);
    }
    ASSERT_TRUE(QFile::link(root + "/d0", root + "/d3/link-to-d0"));
    setMode(Mode::Folders);
    scan(root);

    QStringList expected;
    // The iterator is not told to follow links, so it does not descend into link-to-d0.
    for (QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        // Links are left out of the expected list even when they lead to a folder.
        if (entry.isDir() && !entry.isSymLink())
            expected << entry.absoluteFilePath();
    }
    QStringList found;
    for (const auto& record : catalogFileList()) {
        found << record->filePath();
        EXPECT_EQ(record->fileSizeBytes(), DataCentre::sizeOfFolder(record->filePath()))
            << record->filePath().toStdString();
    }
    // Compares lists, not sets, so the order in which the walk meets the folders has to agree as
    // well.
    EXPECT_EQ(found, expected);
    // Four folders with six subfolders each make 28. A catalogued link would make it 29, and
    // entering it would add more.
    EXPECT_EQ(found.size(), 4 + 4 * 6);
}

TEST_F(FolderScanTest, NewScanReplacesTheList)
{
    const QString root = pathInHome("photos");
    writePhoto(root + "/a.jpg");
    setMode(Mode::Photos);
    scan(root);
    // The second scan of the same folder must leave one record, not two.
    scan(root);
    EXPECT_EQ(catalogFileList().size(), 1);
    // A folder that does not exist also empties the list, so no records of the earlier scan
    // remain.
    scan(pathInHome("nothing-here"));
    EXPECT_TRUE(catalogFileList().isEmpty());
}

TEST_F(FolderScanTest, PhotoDateIsTheEarlierOfCreationAndModification)
{
    const QString root = pathInHome("photos");
    writePhoto(root + "/old.jpg");
    // The file is created now but dated 2001, so its modification time is the earlier of the two
    // and has to win.
    const QDateTime taken(QDate(2001, 1, 1), QTime(8, 0));
    ASSERT_TRUE(setModificationTime(root + "/old.jpg", taken));
    setMode(Mode::Photos);
    scan(root);
    ASSERT_EQ(catalogFileList().size(), 1);
    EXPECT_EQ(catalogFileList().first()->fileModDate(), taken);
    EXPECT_EQ(catalogFileList().first()->fileModDateString_fileNameFormat(), "20010101");
}

TEST_F(FolderScanTest, ProgressIsThrottledByTheNumberOfEntries)
{
    const struct {
        int entries;
        // The number of entries between two reports: 25 entries report at 10 and 20, while 2500
        // report at 50, 100 and so on up to 2500.
        int interval;
    } cases[] = {{25, 10}, {2500, 50}};
    setMode(Mode::Photos);
    for (const auto& c : cases) {
        const QString root = pathInHome(QStringLiteral("many%1").arg(c.entries));
        for (int n = 0; n < c.entries; ++n)
            writePhoto(QStringLiteral("%1/p%2.jpg").arg(root).arg(n));
        // Shown again for each case, since the window may have been closed or left open by the one
        // before. The recorder belongs to the loop body, so its connection ends with the case.
        DataCentre::showProgressIndicator();
        ProgressSteps progress;
        scan(root);

        QList<int> expected;
        for (int step = c.interval; step <= c.entries; step += c.interval)
            expected.append(step);
        EXPECT_EQ(progress.steps(), expected) << c.entries;
        EXPECT_EQ(DataCentre::sharedProgressWindow()->levelIndicator()->maxValue(), double(c.entries));
        // The line keeps the number of the last report, which can lag behind the list: with 25
        // photos it still says 20.
        EXPECT_EQ(fileLine(), QStringLiteral("Found %1 supported files").arg(expected.last()));
        // Only a last report that reaches the total closes the window.
        EXPECT_EQ(DataCentre::sharedProgressWindow()->isVisible(), expected.last() != c.entries) << c.entries;
    }
}

// A path is all that copying needs from a record.
std::shared_ptr<VelkFileHelper> recordOf(const QString& path)
{
    auto record = std::make_shared<VelkFileHelper>();
    record->setFilePath(path);
    return record;
}

// The marker text keeps a missing file apart from an empty one, which would read as an empty
// array.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST_F(FolderScanTest, CopiesAreNumberedAfterThePageNoun)
{
    const QString source = pathInHome("originals");
    writeFile(source + "/sea.jpg", QByteArray("sea"));
    writeFile(source + "/hill.PNG", QByteArray("hill"));
    writeFile(source + "/sky.gif", QByteArray("sky"));
    catalogFileList() = {recordOf(source + "/sea.jpg"), recordOf(source + "/hill.PNG"),
                         recordOf(source + "/sky.gif")};
    // The noun names both the subfolder and the copies in it, so this value leads to
    // photo/photo0.jpg.
    DataCentre::mutableProfile().pageNoun = "photo";
    const QString output = pathInHome("site");
    QDir().mkpath(output);
    DataCentre::showProgressIndicator();
    ProgressSteps progress;

    DataCentre::duplicatePhotoRepository(output);

    // Numbers follow the list position from 0, and the extension is kept as spelt, so the second
    // file becomes photo1.PNG. The path stored in the record is relative to the output folder.
    const char* expected[][2] = {
        {"photo/photo0.jpg", "sea"}, {"photo/photo1.PNG", "hill"}, {"photo/photo2.gif", "sky"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(catalogFileList().at(k)->updatedFilePath(), expected[k][0]);
        EXPECT_EQ(contentOf(output + '/' + expected[k][0]), expected[k][1]);
    }
    EXPECT_EQ(status(), "Please wait: 0/3 completed");
    EXPECT_EQ(fileLine(), "Step 1: Preparing to generate grid");
}

TEST_F(FolderScanTest, CopyingAgainReplacesStaleCopiesAndLogsFailures)
{
    const QString source = pathInHome("originals");
    writeFile(source + "/a.jpg", QByteArray("first"));
    writeFile(source + "/b.jpg", QByteArray("second"));
    DataCentre::mutableProfile().pageNoun = "photo";
    const QString output = pathInHome("site");
    QDir().mkpath(output);
    catalogFileList() = {recordOf(source + "/a.jpg"), recordOf(source + "/b.jpg")};
    // This first run leaves "first" in photo0.jpg and "second" in photo1.jpg, which are the stale
    // copies for the next run.
    EXPECT_TRUE(DataCentre::duplicatePhotoRepository(output).isEmpty());

    // The list sorted the other way round, and one original gone.
    catalogFileList() = {recordOf(source + "/b.jpg"), recordOf(source + "/a.jpg"),
                         recordOf(source + "/gone.jpg")};
    // Capturing starts after the first run, so the single line expected below belongs to the
    // second.
    LogCapture log;
    // The originals that could not be copied are returned by their source paths. One failure does
    // not stop the run or undo the other copies.
    EXPECT_EQ(DataCentre::duplicatePhotoRepository(output), QStringList{source + "/gone.jpg"});
    EXPECT_EQ(contentOf(output + "/photo/photo0.jpg"), "second");
    EXPECT_EQ(contentOf(output + "/photo/photo1.jpg"), "first");
    EXPECT_FALSE(QFile::exists(output + "/photo/photo2.jpg"));
    // The record gets its numbered path even though no copy exists there, so the caller has to use
    // the returned list to find such records.
    EXPECT_EQ(catalogFileList().at(2)->updatedFilePath(), "photo/photo2.jpg");
    ASSERT_EQ(log.captured().size(), 1);
    EXPECT_TRUE(log.captured().first().contains("gone.jpg"));
}

TEST_F(FolderScanTest, CopyIntoItselfKeepsTheFile)
{
    const QString output = pathInHome("site");
    writeFile(output + "/photo/photo0.jpg", QByteArray("kept"));
    DataCentre::mutableProfile().pageNoun = "photo";
    // Source and target are the same file. Removing the old target before copying would destroy
    // the only original, so the file has to be left as it is, without a log line.
    catalogFileList() = {recordOf(output + "/photo/photo0.jpg")};
    LogCapture log;
    DataCentre::duplicatePhotoRepository(output);
    EXPECT_EQ(contentOf(output + "/photo/photo0.jpg"), "kept");
    EXPECT_TRUE(log.captured().isEmpty());
}

// A photo reached through a link may be an earlier copy itself: no other photo is copied over it.
TEST_F(FolderScanTest, NoCopyIsWrittenOverAnotherCataloguedFile)
{
    const QString source = pathInHome("originals");
    const QString output = pathInHome("site");
    writeFile(source + "/a.jpg", QByteArray("a"));
    writeFile(output + "/photo/photo0.jpg", QByteArray("linked"));
    // a.jpg is first in the list and would go to photo0.jpg, but that file is what link.jpg leads
    // to. Overwriting it would lose the content of the second record.
    ASSERT_TRUE(QFile::link(output + "/photo/photo0.jpg", source + "/link.jpg"));
    DataCentre::mutableProfile().pageNoun = "photo";
    catalogFileList() = {recordOf(source + "/a.jpg"), recordOf(source + "/link.jpg")};
    LogCapture log;
    // a.jpg is given up and returned as not copied. The numbering does not close the gap: the
    // linked photo still becomes photo1.jpg, with the content read through the link.
    EXPECT_EQ(DataCentre::duplicatePhotoRepository(output), QStringList{source + "/a.jpg"});
    EXPECT_EQ(contentOf(output + "/photo/photo0.jpg"), "linked");
    EXPECT_EQ(contentOf(output + "/photo/photo1.jpg"), "linked");
}

// The application shell's job: scan and sort on a worker thread while the window shows its progress.
TEST_F(FolderScanTest, ScanOnAWorkerThreadReportsInOrder)
{
    const QString root = pathInHome("album");
    for (int n = 0; n < 30; ++n) {
        const QString path = QStringLiteral("%1/p%2.jpg").arg(root).arg(n);
        writePhoto(path);
        // 7 and 30 have no common factor, so (n * 7) % 30 gives each day from 0 to 29 once, in
        // mixed order: 0, 7, 14, 21, 28, 5 and so on. Distinct dates are what allow the strict
        // comparison at the end.
        setModificationTime(path, QDateTime(QDate(2010, 1, 1).addDays((n * 7) % 30), QTime(9, 0)));
    }
    setMode(Mode::Photos);
    DataCentre::showProgressIndicator();
    ProgressSteps progress;

    VelkFileHelperList sorted;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root));
        sorted = DataCentre::sortArray(catalogFileList(), "fileModDate", true);
        // Set last, so the flag becomes true after both the scan and the assignment of the sorted
        // list are finished.
        done = true;
    });
    // Waiting has to go on processing events, so that reports passed from the worker to this
    // thread can arrive. The flag alone is not enough, since reports may still be queued when the
    // worker ends. Thirty entries at an interval of 10 make three.
    const bool arrived = QTest::qWaitFor([&] { return done && progress.steps().size() == 3; }, 20000);
    // Joined before the ASSERT: returning from the test with a joinable std::thread would
    // terminate the program. It also makes sorted complete before it is read here.
    worker.join();
    ASSERT_TRUE(arrived);

    EXPECT_EQ(progress.steps(), QList<int>({10, 20, 30}));
    // The last report, 30, reaches the total and closes the window.
    EXPECT_FALSE(DataCentre::sharedProgressWindow()->isVisible());
    ASSERT_EQ(sorted.size(), 30);
    for (qsizetype k = 1; k < sorted.size(); ++k)
        EXPECT_LT(sorted.at(k - 1)->fileModDate(), sorted.at(k)->fileModDate());
}

} // namespace
