#include "PageOpeningTestSupport.h"

#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "model/SKTImage.h"
#include "support/HandMadePicture.h"
#include "support/HandMadeZip.h"
#include "support/LogCapture.h"
#include "support/ProcessFigures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>

#include <sys/inotify.h>
#include <unistd.h>

// Page documents made to harm whoever opens them: picture names that lead out of the page folder,
// archives that inflate to gigabytes, numbers at the ends of the integers, and pages that ask for
// unbounded time, memory or disk by naming pictures many times or naming huge ones.

namespace {

QString imageRule(const QString& selector, const QString& name, const QString& type, int z)
{
    return ruleLine(selector, {{"position", "absolute"},
                               {"left", "5px"},
                               {"top", "6px"},
                               {"z-index", QString::number(z)},
                               {"imagename", name},
                               {"imagetype", type},
                               {"width", "40px"},
                               {"height", "30px"}});
}

// A picture of noise, stored without compression: its file is as large as its pixels.
QByteArray noisePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator noise(82);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = noise.generate();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", 100);
    return bytes;
}

constexpr qint64 kMebibyte = 1024 * 1024;
// What opening any one page may take: of memory beyond what the process held before, and of disk.
constexpr qint64 kMemoryBound = 500 * kMebibyte;
constexpr qint64 kDiskBound = 100 * kMebibyte;

// What opening one page took: the memory beyond what the process held before, at most; the disk the folder
// of received pages takes after it; and the time, for the cases that would take hours where they went wrong.
struct Footprint {
    qint64 memory = 0;
    qint64 disk = 0;
    qint64 milliseconds = 0;
};

template <typename Open>
Footprint footprintOf(Open&& open)
{
    const QString received =
        QDir(DataCentre::profile().workingFolderPath).filePath(DataCentre::profile().receivedPagesFolderName);
    ProcessFigures::resetPeakResident();
    const qint64 before = ProcessFigures::peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    open();
    Footprint taken;
    taken.milliseconds = clock.elapsed();
    taken.memory = ProcessFigures::peakResidentBytes() - before;
    taken.disk = ProcessFigures::diskBytesBelow(received);
    return taken;
}

void expectWithinBounds(const Footprint& taken)
{
    if (ProcessFigures::kMemoryBoundsHold) {
        EXPECT_LT(taken.memory, kMemoryBound) << taken.memory;
    }
    EXPECT_LT(taken.disk, kDiskBound) << taken.disk;
}

struct MeasuredOpen {
    DocumentResult result;
    Footprint taken;
};

MeasuredOpen openMeasured(SKTDocument& document, const QString& archive)
{
    MeasuredOpen opened;
    opened.taken = footprintOf([&] {
        document.setFileLocation(archive);
        opened.result = document.refreshDocument();
        // Pictures still decoding count as well.
        for (const auto& image : document.images())
            std::dynamic_pointer_cast<SKTImage>(image)->_contents();
    });
    return opened;
}

QStringList imageRules(int count, const QString& name)
{
    QStringList rules;
    for (int i = 1; i <= count; ++i)
        rules << imageRule(QStringLiteral(".image%1").arg(i), name, "png", i + 2);
    return rules;
}

// Every file below the folder, by absolute path.
QSet<QString> filesBelow(const QString& folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QFileInfo(it.next()).absoluteFilePath());
    return files;
}

class HostilePageTest : public PageOpeningTest {};

TEST_F(HostilePageTest, PictureNamesThatCouldLeaveThePageFolderAreLeftOut)
{
    // Each name and type is used by two rules, so that opening would also give one of them a new name and
    // copy its files: the path the copy goes to is made with the same type.
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"s/s/s", "e/../../../x"},
        {"image5", "png/../../x"},
        {"..", "png"},
        {"../../outside", "png"},
        {"/tmp/velk-absolute", "png"},
        {"a\\..\\b", "png"},
        {"image6", "desktop"},
        {"", "png"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString type = QString::fromLatin1(c.type);
        SCOPED_TRACE(c.name + std::string(" . ") + c.type);
        StoredPage page = twoBoxes();
        page.rules << imageRule(".image1", "image1", "png", 3) << imageRule(".image8", name, type, 4)
                   << imageRule(".image9", name, type, 5);
        page.body << "<div class=image1 ><img src=home/image1.png></div>";

        // The package carries what the crafted names would read and copy: a file they reach with "..",
        // and the folders the old and the new name walk through ("image2" is the name opening gives).
        const QString source = pathInHome("source/home");
        QDir(source).removeRecursively();
        writeBytes(source + "/s/s/s.e/keep", "folder");
        writeBytes(source + "/image2.e/keep", "folder");
        writeBytes(source + "/x", "payload");
        writePicture(source + "/image1.png", QSize(4, 4), Qt::red, "PNG");
        PageText::write(source + ".html", page.text());
        const QString archive = pathInHome("docs/home." + kExtension);
        ASSERT_TRUE(UploadFTPS().zipDocument(source, archive));

        const QSet<QString> before = filesBelow(homePath());
        SKTDocument document;
        document.setFileLocation(archive);
        const LogCapture log;
        ASSERT_TRUE(document.refreshDocument());

        // Only the good picture is on the page; the others are told about and left out.
        EXPECT_EQ(document.images().size(), 1);
        if (!document.images().isEmpty()) {
            EXPECT_EQ(document.images().first()->imageName(), QStringLiteral("image1"));
            EXPECT_FALSE(
                std::dynamic_pointer_cast<SKTImage>(document.images().first())->_contents().isNull());
        }
        EXPECT_EQ(log.linesContaining("is left out").size(), 2) << log.captured().join('\n').toStdString();
        // Everything opening wrote lies in the page's own folder, but for the settings of the folder of
        // received pages it opened into.
        QDir opened(document.tempSavePathLocal());
        const QString pageFolder = opened.absolutePath() + u'/';
        opened.cdUp();
        const QString siteSettings = opened.absoluteFilePath("site.velks");
        for (const QString& file : filesBelow(homePath()) - before)
            EXPECT_TRUE(file.startsWith(pageFolder) || file == siteSettings) << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists("/tmp/velk-absolute.png"));
        EXPECT_TRUE(alerts.records().isEmpty());
    }
}

TEST_F(HostilePageTest, NumbersAtTheEndsOfTheIntegersOpenAsSaneSizes)
{
    StoredPage page;
    page.rules << boxRule(0, 2,
                          "padding:2147483647px;border-width:2147483647px;border-style:solid;"
                          "widthBuffer:-2147483648;heightBuffer:2147483647;")
               << boxRule(1, 1, "padding:-2147483648px;width:99999999999999px;")
               << imageRule(".image1", "image1", "png", 3).replace("height:30px", "height:2147483647px");
    page.body << "<div class=text0>big</div>"
              << "<div class=text1>small</div>";
    SKTDocument document;
    document.setFileLocation(package(page, "home"));
    ASSERT_TRUE(document.refreshDocument());
    ASSERT_EQ(document.graphics().size(), 3);
    for (const auto& graphic : document.graphics()) {
        const QRectF bounds = graphic->bounds();
        for (const double value : {bounds.x(), bounds.y(), bounds.width(), bounds.height()}) {
            EXPECT_TRUE(std::isfinite(value));
            EXPECT_LT(std::abs(value), 1e9);
        }
    }
}

TEST_F(UnreadablePageTest, ABombIsRefusedWithTheOpeningAlertAndLeavesNothing)
{
    const HandMadeZip::DeflatedZeros zeros = HandMadeZip::deflatedZeros(3000);
    const QList<HandMadeZip::Entry> entries = {
        HandMadeZip::stored("home.html", twoBoxes().text().toLatin1()),
        {"home/bomb.png", zeros.stream, true, 3000ULL * 1024 * 1024, zeros.crc}};
    const QString archive = pathInHome("docs/home." + kExtension);
    writeBytes(archive, HandMadeZip::archive(entries));
    expectUnreadable(archive);
    EXPECT_TRUE(filesBelow(DataCentre::profile().workingFolderPath).isEmpty())
        << QStringList(filesBelow(DataCentre::profile().workingFolderPath).values()).join('\n').toStdString();
}

TEST_F(HostilePageTest, EveryBackgroundLineOfAPageSharesOneDecodingOfItsPicture)
{
    // Decoded once per line, ten thousand lines took most of an hour.
    StoredPage page = twoBoxes();
    for (int i = 0; i < 10000; ++i)
        page.rules << QStringLiteral("body{background-image:url('home/background.PNG');}");
    const QString archive =
        package(page, "home", kExtension, "html", {{"background.PNG", noisePicture(QSize(1500, 1500))}});
    SKTDocument document;
    const MeasuredOpen opened = openMeasured(document, archive);
    ASSERT_TRUE(opened.result) << opened.result.error.toStdString();
    EXPECT_EQ(document.backgroundImage().size(), QSize(1500, 1500));
    EXPECT_EQ(document.backgroundImageFlag(), 2);
    // A bound that only a decoding per line could pass, even in a sanitized build.
    EXPECT_LT(opened.taken.milliseconds, 60000);
    expectWithinBounds(opened.taken);
}

TEST_F(HostilePageTest, ImageRulesNamingOnePictureShareItsPixelsAndItsBytesOnDisk)
{
    // A 2000 x 2000 picture of 12 MB named by a hundred rules: each rule decoded its own 16 MB copy, and
    // each new name opening gave a rule copied all of its files.
    StoredPage page = twoBoxes();
    page.rules << imageRules(100, "image7");
    const QByteArray picture = noisePicture(QSize(2000, 2000));
    const QString archive = package(page, "home", kExtension, "html", {{"image7.png", picture}});
    SKTDocument document;
    const MeasuredOpen opened = openMeasured(document, archive);
    ASSERT_TRUE(opened.result) << opened.result.error.toStdString();
    ASSERT_EQ(document.images().size(), 100);
    QSet<QString> names;
    QSet<qint64> pixels;
    for (const auto& graphic : document.images()) {
        names.insert(graphic->imageName());
        const QImage shown = std::dynamic_pointer_cast<SKTImage>(graphic)->_contents();
        EXPECT_EQ(shown.size(), QSize(2000, 2000));
        pixels.insert(shown.cacheKey());
    }
    // Each rule has a name of its own, with its files under that name, as before.
    EXPECT_EQ(names.size(), 100);
    const QDir folder(QFileInfo(document.pagePath()).absolutePath() + u'/' + document.pageName());
    for (const QString& name : names)
        EXPECT_EQ(readBytes(folder.filePath(name + ".png")), picture) << name.toStdString();
    EXPECT_EQ(pixels.size(), 1);
    expectWithinBounds(opened.taken);
}

// Every time a file of the folder is opened while it is watched, by file name.
class FileOpenings {
public:
    explicit FileOpenings(const QString& folder)
        : m_watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(m_watch, 0);
        // Closings are watched too: the kernel folds an event into the same one just before it, and only
        // openings and closings taking turns keep every opening apart.
        EXPECT_GE(::inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE), 0);
    }
    ~FileOpenings() { ::close(m_watch); }
    Q_DISABLE_COPY(FileOpenings)

    QHash<QString, int> count() const
    {
        QHash<QString, int> openings;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && (event->mask & IN_OPEN))
                    ++openings[QString::fromLocal8Bit(event->name)];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return openings;
    }

private:
    int m_watch;
};

TEST_F(HostilePageTest, APictureNamedByManyImageRulesIsLookedAtOnceNotOncePerRule)
{
    // Three hundred rules naming one picture with its double-size copy and its original: each rule read the
    // headers of the picture's files again, and looked for each file anew.
    const QString website = pathInHome(QStringLiteral("website"));
    QDir().mkpath(website + QStringLiteral("/home"));
    StoredPage page = twoBoxes();
    page.rules << imageRules(300, "image7");
    PageText::write(website + QStringLiteral("/home.html"), page.text());
    const QStringList files = {"image7.png", "image7@2x.png", "image7o.PNG"};
    for (const QString& file : files)
        writeBytes(website + QStringLiteral("/home/") + file, noisePicture(QSize(40, 30)));

    const FileOpenings openings(website + QStringLiteral("/home"));
    SKTDocument document;
    document.setOpeningWebsiteFolderPath(website);
    document.setOpeningFromWebsiteFlag(true);
    document.setFileLocation(pathInHome(QStringLiteral("site/home.velkpage")));
    ASSERT_TRUE(document.refreshDocument());
    ASSERT_EQ(document.images().size(), 300);
    for (const auto& image : document.images())
        EXPECT_EQ(std::dynamic_pointer_cast<SKTImage>(image)->_contents().size(), QSize(40, 30));
    // Its header read, its pixels weighed and decoded: a few times each at most, whatever the rules.
    const QHash<QString, int> opened = openings.count();
    for (const QString& file : files)
        EXPECT_LE(opened.value(file), 3) << file.toStdString();
    // The other rules' names share the files' bytes.
    EXPECT_EQ(readBytes(website + QStringLiteral("/home/image8@2x.png")),
              readBytes(website + QStringLiteral("/home/image7@2x.png")));
}

TEST_F(HostilePageTest, CopiesTheDiskCannotShareCountAgainstTheLimitAndGoWithTheRefusal)
{
    // A website page read where it lies, whose picture already has as many names as the disk allows: no
    // further name can share its bytes, so each renamed image would take a whole copy of 31 MB.
    const QString website = pathInHome(QStringLiteral("website"));
    QDir().mkpath(website);
    StoredPage page = twoBoxes();
    page.rules << imageRules(20, "image7");
    PageText::write(website + QStringLiteral("/home.html"), page.text());
    const QString picture = website + QStringLiteral("/home/image7.png");
    writeBytes(picture, noisePicture(QSize(3200, 3200)));
    const QString names = pathInHome(QStringLiteral("names"));
    QDir().mkpath(names);
    for (int made = 0;; ++made) {
        if (!PageFolderFiles::shareFile(picture, QStringLiteral("%1/%2").arg(names).arg(made))) {
            ASSERT_GT(made, 0);
            break;
        }
        if (made > 70000)
            GTEST_SKIP() << "the file system here shares a file's bytes under any number of names";
    }
    const QSet<QString> before = filesBelow(website);

    SKTDocument document;
    document.setOpeningWebsiteFolderPath(website);
    document.setOpeningFromWebsiteFlag(true);
    document.setFileLocation(pathInHome(QStringLiteral("site/home.velkpage")));
    const DocumentResult opened = document.refreshDocument();
    EXPECT_EQ(opened.outcome, DocumentResult::NotOpened);
    EXPECT_TRUE(
        opened.error.startsWith(QStringLiteral("Images sharing the picture \"image7.png\" need copies of "
                                               "it that come to ")))
        << opened.error.toStdString();
    EXPECT_TRUE(opened.error.endsWith(QStringLiteral("may come to at most 536,870,912 bytes.")))
        << opened.error.toStdString();
    EXPECT_EQ(filesBelow(website), before);
}

TEST_F(HostilePageTest, AFileWrittenUnderOneNameOfAPictureLeavesItsOtherNamesAlone)
{
    StoredPage page = twoBoxes();
    page.rules << imageRules(2, "image7");
    const QString archive =
        package(page, "home", kExtension, "html", {{"image7.png", noisePicture(QSize(8, 8))}});
    SKTDocument document;
    document.setFileLocation(archive);
    ASSERT_TRUE(document.refreshDocument());
    QStringList names;
    for (const auto& graphic : document.images())
        names << graphic->imageName();
    names.sort();
    ASSERT_EQ(names, QStringList({"image7", "image8"}));
    const QDir folder(QFileInfo(document.pagePath()).absolutePath() + u'/' + document.pageName());
    const QByteArray first = readBytes(folder.filePath("image7.png"));
    ASSERT_TRUE(ImageFiles::write(folder.filePath("image8.png"), "other bytes"));
    EXPECT_EQ(readBytes(folder.filePath("image7.png")), first);
    EXPECT_EQ(readBytes(folder.filePath("image8.png")), QByteArray("other bytes"));
}

TEST_F(UnreadablePageTest, APageOfMoreObjectsThanALimitIsRefusedSayingSo)
{
    // Two hundred thousand image rules naming one picture took gigabytes.
    StoredPage page = twoBoxes();
    page.rules << imageRules(200000, "image1");
    const QString archive = package(page, "home");
    const Footprint taken = footprintOf([&] {
        expectUnreadable(archive, QStringLiteral("The page \"home.html\" holds more than 20,000 objects, the "
                                                 "most one page may hold."));
    });
    expectWithinBounds(taken);
    // Refused on its text as read, before the text is split into lines and rules: splitting it first took
    // 270 MB beside the 60 MB of its text, and seconds.
    if (ProcessFigures::kMemoryBoundsHold) {
        EXPECT_LT(taken.memory, 150 * kMebibyte) << taken.memory;
    }
}

TEST_F(UnreadablePageTest, PicturesPastTheLimitsAreRefusedNamingTheFileAndTheLimit)
{
    const QByteArray huge = HandMadePicture::pngDeclaring(QSize(30000, 30000));
    const QByteArray large = HandMadePicture::pngDeclaring(QSize(8000, 8000));
    const QString tooLarge = QStringLiteral(" is 30000 × 30000 pixels; a picture may have at most 67,108,864 "
                                            "pixels (8192 × 8192).");
    const QStringList background = {QStringLiteral("body{background-image:url('home/background.PNG');}")};
    const struct {
        const char* what;
        QStringList rules;
        QList<std::pair<QString, QByteArray>> files;
        QString reason;
    } cases[] = {
        {"an image's original",
         imageRules(1, "image5"),
         {{"image5o.PNG", huge}},
         "The picture \"image5o.PNG\"" + tooLarge},
        {"an image's plain file",
         imageRules(1, "image5"),
         {{"image5.png", huge}},
         "The picture \"image5.png\"" + tooLarge},
        {"a background", background, {{"background.PNG", huge}}, "The picture \"background.PNG\"" + tooLarge},
        {"a mask",
         {imageRule(".image5", "image5", "png", 3).replace("height:30px", "height:30px;imageMaskFlag:1")},
         {{"image5.png", noisePicture(QSize(4, 4))}, {"image5_mask.png", huge}},
         "The picture \"image5_mask.png\"" + tooLarge},
        {"seven large pictures",
         {imageRule(".image1", "pic1", "png", 3), imageRule(".image2", "pic2", "png", 4),
          imageRule(".image3", "pic3", "png", 5), imageRule(".image4", "pic4", "png", 6),
          imageRule(".image5", "pic5", "png", 7), imageRule(".image6", "pic6", "png", 8),
          imageRule(".image7", "pic7", "png", 9)},
         {{"pic1.png", large},
          {"pic2.png", large},
          {"pic3.png", large},
          {"pic4.png", large},
          {"pic5.png", large},
          {"pic6.png", large},
          {"pic7.png", large}},
         "With the picture \"pic7.png\" the page's pictures come to 448,000,000 pixels; the pictures of a "
         "page may have at most 400,000,000 pixels."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredPage page = twoBoxes();
        page.rules << c.rules;
        const QString archive = package(page, "home", kExtension, "html", c.files);
        expectWithinBounds(footprintOf([&] { expectUnreadable(archive, c.reason); }));
    }
}

TEST_F(HostilePageTest, PicturesAtTheLimitsOpen)
{
    // Five pictures of the largest size, each named by two rules: each file counts once.
    StoredPage page = twoBoxes();
    QList<std::pair<QString, QByteArray>> files;
    for (int i = 1; i <= 5; ++i) {
        page.rules << imageRule(QStringLiteral(".image%1").arg(i), QStringLiteral("pic%1").arg(i), "png",
                                i + 2)
                   << imageRule(QStringLiteral(".image%1").arg(i + 5), QStringLiteral("pic%1").arg(i), "png",
                                i + 9);
        files.append({QStringLiteral("pic%1.png").arg(i), HandMadePicture::pngDeclaring(QSize(8192, 8192))});
    }
    page.rules << QStringLiteral("body{background-image:url('home/background.PNG');}");
    files.append({"background.PNG", HandMadePicture::pngDeclaring(QSize(4, 4))});
    SKTDocument document;
    document.setFileLocation(package(page, "home", kExtension, "html", files));
    const DocumentResult opened = document.refreshDocument();
    EXPECT_TRUE(opened) << opened.error.toStdString();
    EXPECT_EQ(document.images().size(), 10);
}

} // namespace
