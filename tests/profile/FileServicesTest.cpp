/*
 * Runs the DataCentre file helpers on real files below pathInHome() and compares the results with
 * sizes, names and texts worked out by hand. The upload rule, folder and file sizes, byte count
 * texts, bundle text files, sorting, the time log and the folder test are covered in turn. The
 * default locale, the current directory and the main bundle are shared by the whole process, so
 * whatever a test changes there is put back before the next one runs.
 */
#include "FileTestSupport.h"

#include "platform/Bundle.h"
#include "profile/VelkFileHelper.h"
#include "profile/services/FileServices.h"
#include "support/VelkTest.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

class FileServicesTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // The expected size texts, such as "1.5 MB", are written in US English form, so the
        // machine's own locale must not decide the decimal sign.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        VelkTest::TearDown();
    }
};

TEST_F(FileServicesTest, UploadRule)
{
    const QString page = pathInHome("site/page1");
    writeFile(page + "/image3@2x.png", 10);
    const struct {
        const char* name;
        bool upload;
    } cases[] = {
        {"submit.png", false}, {"submit@2x.png", false}, {"x@2x.png", true},   {"image3o.png", false},
        {"image4o.png", true}, {"logo.png", true},       {"image3.png", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataCentre::shouldUploadThisImage(page + '/' + c.name), c.upload) << c.name;
}

TEST_F(FileServicesTest, TwinNameDropsEveryLetterO)
{
    const QString page = pathInHome("site/page2");
    const QString master = page + "/photo7o.png";
    // The obvious twin, with just the last o removed, does not count.
    writeFile(page + "/photo7@2x.png", 10);
    EXPECT_FALSE(DataCentre::isThere2xImage(master));
    EXPECT_TRUE(DataCentre::shouldUploadThisImage(master));
    // Removing both letters o from photo7o leaves pht7, so this is the file looked for. Once it
    // exists, the master is no longer uploaded.
    writeFile(page + "/pht7@2x.png", 10);
    EXPECT_TRUE(DataCentre::isThere2xImage(master));
    EXPECT_FALSE(DataCentre::shouldUploadThisImage(master));
}

TEST_F(FileServicesTest, SubmitImagesAreNeverRemoved)
{
    const QString page = pathInHome("site/page3");
    // The same names also exist in the folder that becomes the current directory, so a removal by
    // bare file name would be noticed as well as one by full path.
    const QString working = pathInHome("working");
    QDir().mkpath(working);
    for (const QString& name : {QString("submit.png"), QString("submit@2x.png")}) {
        writeFile(page + '/' + name, 10);
        writeFile(working + '/' + name, 10);
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(working);
    // These stay EXPECT rather than ASSERT, because an early return would leave the process in the
    // working folder for later tests.
    EXPECT_FALSE(DataCentre::shouldUploadThisImage(page + "/submit.png"));
    EXPECT_FALSE(DataCentre::shouldUploadThisImage(page + "/submit@2x.png"));
    QDir::setCurrent(previous);
    for (const QString& name : {QString("submit.png"), QString("submit@2x.png")}) {
        EXPECT_TRUE(QFile::exists(page + '/' + name)) << name.toStdString();
        EXPECT_TRUE(QFile::exists(working + '/' + name)) << name.toStdString();
    }
}

TEST_F(FileServicesTest, FolderSizeCountsTheFilesDirectlyInsideOnly)
{
    const QString folder = pathInHome("catalogue/holiday");
    writeFile(folder + "/a.jpg", 1000);
    writeFile(folder + "/b.jpg", 2000);
    // Hidden files count: 1000 + 2000 + 7 = 3007. The megabyte in the subfolder does not, either
    // directly or through the link to it.
    writeFile(folder + "/.hidden", 7);
    writeFile(folder + "/big/inner.bin", 1000000);
    ASSERT_TRUE(QFile::link(folder + "/big", folder + "/to-big"));
    EXPECT_EQ(DataCentre::sizeOfFolder(folder), 3007u);
    // Folders within folders, but no file: nothing to measure.
    QDir().mkpath(pathInHome("catalogue/c/d"));
    EXPECT_EQ(DataCentre::sizeOfFolder(pathInHome("catalogue/c")), 0u);
    EXPECT_EQ(DataCentre::sizeOfFolder(pathInHome("catalogue/missing")), 0u);
}

TEST_F(FileServicesTest, FileSizes)
{
    const QString file = pathInHome("sizes/two.bin");
    writeFile(file, 2000);
    EXPECT_EQ(DataCentre::grabFileSize(file), 2000);
    // Units are powers of 1000, so 2000 bytes are exactly 2 KB. A missing file reads as 0 bytes,
    // with the same text as an empty one.
    EXPECT_EQ(DataCentre::grabFileSizeStr(file), "2 KB");
    EXPECT_EQ(DataCentre::grabFileSize(pathInHome("sizes/missing.bin")), 0);
    EXPECT_EQ(DataCentre::grabFileSizeStr(pathInHome("sizes/missing.bin")), "Zero KB");
}

TEST_F(FileServicesTest, SizesBeyondFourGibibytes)
{
    // The cast comes before the shift because 5 << 30 does not fit a 32-bit int. The result is
    // 5368709243; a size cut to 32 bits would come out as 1073741947.
    const qint64 huge = (qint64(5) << 30) + 123;
    const QString file = pathInHome("sparse/huge.bin");
    {
        // The inner block closes the file before its size is read.
        QFile sparse(file);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(huge)); // a hole: no disk space is used
    }
    writeFile(pathInHome("sparse/small.bin"), 1000);
    EXPECT_EQ(DataCentre::grabFileSize(file), huge);
    EXPECT_EQ(DataCentre::grabFileSizeStr(file), "5.37 GB");
    // The small file proves that the sum is kept in 64 bits too: 5368709243 + 1000 = 5368710243.
    EXPECT_EQ(DataCentre::sizeOfFolder(QFileInfo(file).absolutePath()), quint64(huge + 1000));
}

TEST_F(FileServicesTest, ByteCountText)
{
    // KB are rounded to whole numbers, MB to one decimal and GB to two, with trailing zeros
    // dropped: 2049999 gives 2.0 and so "2 MB". Rounding can move a value into the next unit:
    // 999999 would be 1000 KB and becomes "1 MB", while 999499 stays at 999 KB.
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "Zero KB"},       {1, "1 byte"},           {999, "999 bytes"},      {1000, "1 KB"},
        {1499, "1 KB"},       {1500, "2 KB"},          {999499, "999 KB"},      {999999, "1 MB"},
        {1500000, "1.5 MB"},  {2000000, "2 MB"},       {2049999, "2 MB"},       {1234567890, "1.23 GB"},
        {2000000000, "2 GB"}, {5368709120, "5.37 GB"}, {1000000000000, "1 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataCentre::byteCountString(c.bytes), c.text) << c.bytes;
}

TEST_F(FileServicesTest, ReadsBundleTextFiles)
{
    const QString resources = pathInHome("bundle");
    QDir().mkpath(resources);
    writeFile(resources + "/Info.json", QByteArray("{}"));
    writeFile(resources + "/labels.csv", QByteArray("Avery,5160,\xC3\xA9tiquette\n"));
    // These bytes are not valid UTF-8, so reading must fail as a whole instead of returning
    // replacement characters.
    writeFile(resources + "/broken.txt", QByteArray("\xFF\xFE\xFD"));
    writeFile(resources + "/empty.txt", QByteArray());
    QDir().mkpath(resources + "/fonts");
    const QString previous = Bundle::main().resourcesPath();
    Bundle::main().load(resources);

    EXPECT_EQ(DataCentre::readBundleFile("labels", "csv"),
              QString::fromUtf8("Avery,5160,\xC3\xA9tiquette\n"));
    EXPECT_TRUE(DataCentre::readBundleFile("labels", "txt").isNull());
    EXPECT_TRUE(DataCentre::readBundleFile("broken", "txt").isNull());
    // The path exists but is a folder, which counts as unreadable.
    EXPECT_TRUE(DataCentre::readBundleFile("fonts", "").isNull());
    // A null string means that reading failed, so an empty file has to give a string that is empty
    // but not null.
    const QString empty = DataCentre::readBundleFile("empty", "txt");
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());

    Bundle::main().load(previous);
}

// Builds a record in memory; the name serves as its path and no such file is needed.
std::shared_ptr<VelkFileHelper> record(const char* name, const QDateTime& date, quint64 bytes)
{
    auto r = std::make_shared<VelkFileHelper>();
    r->setFilePath(name);
    r->setFileModDate(date);
    r->setFileSizeBytes(bytes);
    return r;
}

QStringList paths(const VelkFileHelperList& list)
{
    QStringList result;
    for (const auto& r : list)
        result.append(r->filePath());
    return result;
}

TEST_F(FileServicesTest, SortsRecordsByKey)
{
    const QDateTime base(QDate(2020, 5, 1), QTime(12, 0));
    // Dates and sizes run in opposite directions, so ascending dates and descending sizes give the
    // same order, and the input order matches neither.
    const VelkFileHelperList list = {record("middle", base, 5), record("newest", base.addDays(3), 2),
                                     record("oldest", base.addDays(-3), 9)};
    EXPECT_EQ(paths(DataCentre::sortArray(list, "fileModDate", true)),
              QStringList({"oldest", "middle", "newest"}));
    EXPECT_EQ(paths(DataCentre::sortArray(list, "fileModDate", false)),
              QStringList({"newest", "middle", "oldest"}));
    EXPECT_EQ(paths(DataCentre::sortArray(list, "fileSizeBytes", false)),
              QStringList({"oldest", "middle", "newest"}));
    EXPECT_EQ(paths(list), QStringList({"middle", "newest", "oldest"})); // the argument is left alone
}

TEST_F(FileServicesTest, SortsDictionariesStablyWithAbsentKeysFirst)
{
    // b and c share the value 40 and must keep their input order, which an unstable sort would not
    // ensure. The map without the key sorts before 10.
    const QList<QVariantMap> list = {
        {{"name", "b"}, {"originY", 40}},     {{"name", "a"}, {"originY", 10}},
        {{"name", "c"}, {"originY", 40}},     {{"name", "none"}},
        {{"name", "text"}, {"originY", "x"}},
    };
    QStringList names;
    for (const QVariantMap& map : DataCentre::sortArray(list, "originY", true))
        names.append(map.value("name").toString());
    // Values that cannot be compared with numbers go by kind, after them.
    EXPECT_EQ(names, QStringList({"none", "a", "b", "c", "text"}));
}

TEST_F(FileServicesTest, PrintsTheTimeToTheLog)
{
    LogCapture log;
    DataCentre::printCurrentTime();
    // first() must not be called on an empty list, hence the ASSERT.
    ASSERT_EQ(log.captured().size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(log.captured().first()).hasMatch())
        << log.captured().first().toStdString();
}

} // namespace

// The paths are not created on disk. A .. is resolved before comparing and a slash at the end of
// the folder makes no difference. /work/copy-10 begins with the text /work/copy-1 but is another
// folder, a folder is not inside itself, and nothing is inside an empty folder name.
TEST_F(FileServicesTest, APathIsInsideAFolderOnlyBelowIt)
{
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {{"/work/copy-1/site/page.html", "/work/copy-1", true},
                 {"/work/copy-1/../copy-1/page.html", "/work/copy-1/", true},
                 {"/work/copy-1", "/work/copy-1", false},
                 {"/work/copy-10/page.html", "/work/copy-1", false},
                 {"/work/page.html", "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(DataCentre::isInsideFolder(QString::fromLatin1(c.path), QString::fromLatin1(c.folder)),
                  c.inside)
            << c.path << " in " << c.folder;
}
