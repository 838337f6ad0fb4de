#include "AppTestSupport.h"
#include "LabelProject.h"
#include "VelkProcess.h"

#include "platform/PDFDocument.h"
#include "profile/LaunchInitialisation.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>

#include <poppler-qt6.h>

// Every file the program makes for the user, made by the real program and killed (SIGKILL) on the way: the
// file of that name from before stays as it was and readable, nothing of the new one is under its name, and
// an exported page never names a picture that is not there. What the killed copy left beside the file goes
// at the next launch of the product; while the copy still runs (stopped, not yet killed), a launch leaves
// it alone.

namespace {

const QString kLabelSheet = QStringLiteral("Label - 1 Per Letter Sheet");
constexpr int kLabels = 12;
constexpr int kWebsitePages = 3;

enum class Project { Labels, Website };
enum class Made { Pdf, Png, Jpeg };

struct KilledOutput {
    const char* name;
    const char* product;
    Project project;
    const char* action;
    // Into the print panel's file rather than a save panel's.
    bool printed;
    // Where the program stops to be killed: the page a long command reaches after making that many, or a
    // step of writing a file, reached that many times.
    const char* stopAt;
    int times;
    Made made;
    const char* fileName;
};

const char* const kBeside = "output written beside its target";

const KilledOutput kOutputs[] = {
    {"PrintIntoFile", "Tazmir Label Maker", Project::Labels, "printSheetWithDifferentLabels", true, "2", 1,
     Made::Pdf, "labels.pdf"},
    {"LabelSheetExport", "Fennick Label Designer Pro", Project::Labels, "exportSheetDifferentLabels", false,
     "2", 1, Made::Pdf, "LabelSheet.PDF"},
    {"SameLabelSheetExport", "Fennick Label Designer Pro", Project::Labels, "exportSheetSameLabel", false,
     kBeside, 1, Made::Pdf, "LabelSheet.PDF"},
    {"PdfSheet", "Fennick Label Designer Pro", Project::Labels, "putTogetherPDFFiles", false, "2", 1,
     Made::Pdf, "Sheets.PDF"},
    {"ProjectPdf", "Fennick Label Designer Pro", Project::Labels, "generateTruePDFFileFast", false, "2", 1,
     Made::Pdf, "Project.PDF"},
    {"PdfExport", "HTML Velk Pro", Project::Website, "exportPDFPage", false, kBeside, 1, Made::Pdf,
     "page.PDF"},
    {"PngExport", "HTML Velk Pro", Project::Website, "exportPNGPage", false, kBeside, 1, Made::Png,
     "page.PNG"},
    {"JpegExport", "HTML Velk Pro", Project::Website, "exportJPEGPage", false, kBeside, 1, Made::Jpeg,
     "page.JPG"},
};

void PrintTo(const KilledOutput& output, std::ostream* out)
{
    *out << output.name;
}

// A file of the kind the command makes, there before it: the user's earlier one.
QByteArray earlierFile(Made made)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (made == Made::Pdf) {
        PDFDocument document;
        document.insertPage({QSizeF(40, 30), {{picture, QRectF(0, 0, 40, 30)}}}, 0);
        return document.dataRepresentation();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, made == Made::Png ? "PNG" : "JPG");
    return bytes;
}

bool readable(const QString& path, Made made)
{
    if (made == Made::Pdf) {
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
        return pdf && !pdf->isLocked() && pdf->numPages() > 0;
    }
    return !QImageReader(path).read().isNull();
}

// The hidden files anywhere below the folder.
QStringList hiddenBelow(const QString& folder)
{
    QStringList hidden;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.fileName().startsWith(u'.'))
            hidden << entry.filePath();
    }
    return hidden;
}

// The pictures each exported page names in its own folder that are not there.
QStringList missingPictures(const QString& folder, int& pages)
{
    QStringList missing;
    static const QRegularExpression named(QStringLiteral("(?:src|href)=\"([^\":?#]+/[^\"?#]+)\""));
    QDirIterator files(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo page(files.next());
        QFile file(page.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++pages;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = named.globalMatch(text); match.hasNext();) {
            const QString picture = match.next().captured(1);
            if (picture.startsWith(page.completeBaseName() + u'/') &&
                !QFileInfo::exists(page.dir().filePath(picture)))
                missing << page.fileName() + QStringLiteral(": ") + picture;
        }
    }
    return missing;
}

class KilledOutputTest : public AppTest, public testing::WithParamInterface<KilledOutput> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QString::fromLatin1(GetParam().product));
        DataCentre::initializeData();
    }

    // The project the command works on.
    QString makeProject()
    {
        const QString folder = pathInHome(QStringLiteral("Project"));
        if (GetParam().project == Project::Labels) {
            saveLabelProject(folder, kLabelSheet, kLabels, pathInHome(QStringLiteral("pages/label")));
            return folder;
        }
        QDir().mkpath(folder);
        const QString bakery =
            QDir(Bundle::defaultResourcesPath()).filePath("templates/classic/Bakery.velkpage");
        for (int page = 1; page <= kWebsitePages; ++page)
            EXPECT_TRUE(
                QFile::copy(bakery, QDir(folder).filePath(QStringLiteral("day%1.velkpage").arg(page))));
        return folder;
    }

    // A launch of the product, which settles and quits.
    void launchAgain()
    {
        VelkProcess velk(QString::fromLatin1(GetParam().product), pathInHome(QStringLiteral("again.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        EXPECT_TRUE(velk.quitByMenu());
    }
};

} // namespace

TEST_P(KilledOutputTest, TheFileUnderItsNameIsTheEarlierOneAndWhatIsLeftBesideGoesAtTheNextLaunch)
{
    const KilledOutput& output = GetParam();
    const QString project = makeProject();
    const QString out = pathInHome(QStringLiteral("out"));
    const QString target = pathInHome(QStringLiteral("out/") + QString::fromLatin1(output.fileName));
    const QByteArray earlier = earlierFile(output.made);
    {
        QDir().mkpath(out);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }

    {
        VelkProcess velk(QString::fromLatin1(output.product), pathInHome(QStringLiteral("killed.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        EXPECT_EQ(velk.command({QStringLiteral("choose"), project}), "done\tchoose");
        EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
        EXPECT_EQ(velk.command({output.printed ? QStringLiteral("print") : QStringLiteral("choose"), target}),
                  output.printed ? "done\tprint" : "done\tchoose");
        EXPECT_EQ(velk.command({QStringLiteral("stop"), QString::fromLatin1(output.stopAt),
                                QString::number(output.times)}),
                  "done\tstop");
        // The program may stop before it tells the command's end.
        velk.send({QStringLiteral("action"), QString::fromLatin1(output.action)});
        ASSERT_TRUE(velk.waitFor(QStringLiteral("stopped\t")).startsWith(QStringLiteral("stopped\t")))
            << "the output reached the point where it is killed; alerts: "
            << velk.alerts.join(u'|').toStdString();
        const QStringList besideWhileRunning = hiddenBelow(out);
        ASSERT_FALSE(besideWhileRunning.isEmpty()) << "the output is written beside its name";
        // Stopped, the copy still runs: a launch leaves what it writes.
        ASSERT_NO_FATAL_FAILURE(launchAgain());
        EXPECT_EQ(hiddenBelow(out), besideWhileRunning);
        velk.killHard();
    }

    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == earlier) << "the earlier file is kept";
        EXPECT_TRUE(readable(target, output.made));
    }
    EXPECT_FALSE(hiddenBelow(out).isEmpty()) << "the killed output left its files beside";

    ASSERT_NO_FATAL_FAILURE(launchAgain());
    EXPECT_EQ(hiddenBelow(out), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryFileOutput, KilledOutputTest, testing::ValuesIn(kOutputs),
                         [](const testing::TestParamInfo<KilledOutput>& info) { return info.param.name; });

// Every folder the program makes for the user, made once whole by the real program, then made again over it
// and killed (SIGKILL) on the way: while it writes, or while its entries take their names. The earlier folder
// is as it was, byte for byte; what the killed copy left beside goes at the next launch of the product,
// which puts back what the kill cut short; and the output made again runs whole.

namespace {

enum class FolderMade { Export, Catalogue };

struct KilledFolderOutput {
    const char* name;
    const char* product;
    FolderMade made;
    // The export's action; a catalogue is made from its settings window.
    const char* action;
    // Where the program stops to be killed, as for the files above.
    const char* stopAt;
    int times;
};

const char* const kPuttingInPlace = "folder entry moved into place";

const KilledFolderOutput kFolderOutputs[] = {
    {"ExportAllPages", "HTML Velk Pro", FolderMade::Export, "exportAllFileTo", "2", 1},
    {"ExportAllPagesPuttingInPlace", "HTML Velk Pro", FolderMade::Export, "exportAllFileTo", kPuttingInPlace,
     1},
    {"ExportEntireCollection", "My Photos Drimble", FolderMade::Export, "exportAllFileTo", "2", 1},
    {"ExportAllFormsInGroup", "Quarnel Pro", FolderMade::Export, "exportAllFileTo", "2", 1},
    // The page's file in place, its folder of pictures not yet.
    {"ExportThisPage", "HTML Velk Pro", FolderMade::Export, "exportFileTo", kPuttingInPlace, 1},
    {"PhotoGridMadeAgain", "Kestrand Photo Grid", FolderMade::Catalogue, "", "file renamed over its target",
     1},
    // The first of its two pages in place, the second not yet.
    {"PhotoGridPuttingInPlace", "Kestrand Photo Grid", FolderMade::Catalogue, "", kPuttingInPlace, 1},
    {"VideoGridMadeAgain", "Kestrand Video Grid", FolderMade::Catalogue, "", "file renamed over its target",
     1},
    {"FolderCatalogueMadeAgain", "Folder Size Ombrel", FolderMade::Catalogue, "", kPuttingInPlace, 1},
};

void PrintTo(const KilledFolderOutput& output, std::ostream* out)
{
    *out << output.name;
}

constexpr int kScannedFiles = 36;

// Every file below the folder with its bytes, but for the hidden ones and those in hidden folders.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

class KilledFolderOutputTest : public AppTest, public testing::WithParamInterface<KilledFolderOutput> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QString::fromLatin1(GetParam().product));
        DataCentre::initializeData();
        m_out = pathInHome(QStringLiteral("out"));
        QDir().mkpath(m_out);
        if (GetParam().made == FolderMade::Export) {
            m_source = pathInHome(QStringLiteral("Project"));
            QDir().mkpath(m_source);
            const QString bakery =
                QDir(Bundle::defaultResourcesPath()).filePath("templates/classic/Bakery.velkpage");
            for (int page = 1; page <= kWebsitePages; ++page)
                ASSERT_TRUE(
                    QFile::copy(bakery, QDir(m_source).filePath(QStringLiteral("day%1.velkpage").arg(page))));
            return;
        }
        // Files in folders of their own, so that the folder catalogue has folders to list; two pages of
        // photos or videos.
        m_source = pathInHome(QStringLiteral("Pictures"));
        const bool videos = QLatin1String(GetParam().product) == QLatin1String("Kestrand Video Grid");
        for (int n = 0; n < kScannedFiles; ++n) {
            const QString path = QStringLiteral("%1/s%2/f%3.%4")
                                     .arg(m_source)
                                     .arg(n % 3)
                                     .arg(n)
                                     .arg(videos ? QStringLiteral("mp4") : QStringLiteral("png"));
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            if (videos) {
                file.write(QByteArray(100 + n, 'v'));
            } else {
                QImage picture(4 + n, 3, QImage::Format_RGB32);
                picture.fill(QColor(n * 7, 80, 120));
                ASSERT_TRUE(picture.save(&file, "PNG"));
            }
        }
    }

    // The output started in the copy: the website's export into the folder, or the catalogue of the
    // scanned files made in it; `over` an earlier one, and, `whole`, run to its end.
    void start(VelkProcess& velk, bool over, bool whole)
    {
        const KilledFolderOutput& output = GetParam();
        const bool exported = output.made == FolderMade::Export;
        QStringList answers;
        // The forms go out without a response address.
        if (forms())
            answers << QStringLiteral("Export Anyway");
        if (over)
            answers << (exported ? QStringLiteral("Replace") : QStringLiteral("Make Again"));
        if (!exported)
            answers << QStringLiteral("Next");
        if (whole)
            answers << (exported ? QStringLiteral("OK") : QStringLiteral("Dismiss"));
        for (const QString& answer : std::as_const(answers))
            EXPECT_EQ(velk.command({QStringLiteral("answer"), answer}), "done\tanswer");
        if (exported) {
            EXPECT_EQ(velk.command({QStringLiteral("choose"), m_source}), "done\tchoose");
            EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("openWebsite")}),
                      "done\taction");
            EXPECT_EQ(velk.command({QStringLiteral("choose"), m_out}), "done\tchoose");
        } else {
            EXPECT_EQ(velk.command({QStringLiteral("choose"), m_out + QStringLiteral("/Katalog")}),
                      "done\tchoose");
            EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("addNewWebsite")}),
                      "done\taction");
            EXPECT_EQ(velk.command({QStringLiteral("choose"), m_source}), "done\tchoose");
        }
        if (!whole) {
            EXPECT_EQ(velk.command({QStringLiteral("stop"), QString::fromLatin1(output.stopAt),
                                    QString::number(output.times)}),
                      "done\tstop");
        }
        // The program may stop before it tells the command's end.
        if (exported)
            velk.send({QStringLiteral("action"), QString::fromLatin1(output.action)});
        else
            velk.send({QStringLiteral("click"), QStringLiteral("selectInputPhotoFolderButton"),
                       QStringLiteral("text"), QStringLiteral("Select Folder to Scan...")});
    }

    // The output made to its end by a copy of its own, which then quits.
    void makeWhole(bool over)
    {
        VelkProcess velk(QString::fromLatin1(GetParam().product), pathInHome(QStringLiteral("whole.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        start(velk, over, true);
        const QString done = GetParam().made == FolderMade::Export ? QStringLiteral("alert\tExport Complete")
                                                                   : QStringLiteral("alert\tDone!");
        ASSERT_TRUE(velk.waitFor(done).startsWith(done)) << velk.alerts.join(u'|').toStdString();
        EXPECT_TRUE(velk.quitByMenu());
    }

    void launchAgain()
    {
        VelkProcess velk(QString::fromLatin1(GetParam().product), pathInHome(QStringLiteral("again.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        EXPECT_TRUE(velk.quitByMenu());
    }

    static bool forms() { return QLatin1String(GetParam().product) == QLatin1String("Quarnel Pro"); }

    QString m_source;
    QString m_out;
};

} // namespace

TEST_P(KilledFolderOutputTest, TheEarlierFolderStaysAsItWasAndWhatIsLeftBesideGoesAtTheNextLaunch)
{
    ASSERT_NO_FATAL_FAILURE(makeWhole(false));
    const QMap<QString, QByteArray> earlier = filesBelow(m_out);
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_EQ(hiddenBelow(m_out), QStringList());

    {
        VelkProcess velk(QString::fromLatin1(GetParam().product), pathInHome(QStringLiteral("killed.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        start(velk, true, false);
        ASSERT_TRUE(velk.waitFor(QStringLiteral("stopped\t")).startsWith(QStringLiteral("stopped\t")))
            << "the output reached the point where it is killed; alerts: "
            << velk.alerts.join(u'|').toStdString();
        const QStringList besideWhileRunning = hiddenBelow(m_out);
        EXPECT_FALSE(besideWhileRunning.isEmpty()) << "the output is written beside the folder";
        // Stopped, the copy still runs: a launch leaves what it writes.
        ASSERT_NO_FATAL_FAILURE(launchAgain());
        EXPECT_EQ(hiddenBelow(m_out), besideWhileRunning);
        velk.killHard();
    }
    if (QLatin1String(GetParam().stopAt) != QLatin1String(kPuttingInPlace)) {
        EXPECT_TRUE(filesBelow(m_out) == earlier) << "the earlier folder is as it was";
    }
    EXPECT_FALSE(hiddenBelow(m_out).isEmpty()) << "the killed output left its files beside";

    ASSERT_NO_FATAL_FAILURE(launchAgain());
    EXPECT_EQ(hiddenBelow(m_out), QStringList());
    EXPECT_TRUE(filesBelow(m_out) == earlier) << "the earlier folder is as it was";

    ASSERT_NO_FATAL_FAILURE(makeWhole(true));
    EXPECT_EQ(hiddenBelow(m_out), QStringList());
    EXPECT_EQ(filesBelow(m_out).keys(), earlier.keys()) << "made again whole";
    int pages = 0;
    EXPECT_EQ(missingPictures(m_out, pages), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryFolderOutput, KilledFolderOutputTest, testing::ValuesIn(kFolderOutputs),
                         [](const testing::TestParamInfo<KilledFolderOutput>& info) {
                             return info.param.name;
                         });
