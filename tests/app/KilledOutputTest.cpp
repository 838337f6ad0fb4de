#include "AppTestSupport.h"
#include "LabelProject.h"
#include "VelkProcess.h"

#include "platform/PDFDocument.h"
#include "profile/LaunchInitialisation.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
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
enum class Made { Pdf, Png, Jpeg, Pages };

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
    // The pictures of the second page written, the page itself not yet.
    {"CollectionExport", "My Photos Drimble", Project::Website, "exportAllFileTo", false,
     "output renamed over its target", 8, Made::Pages, "export"},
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
    const QByteArray earlier = output.made == Made::Pages ? QByteArray() : earlierFile(output.made);
    if (!earlier.isEmpty()) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }

    {
        VelkProcess velk(QString::fromLatin1(output.product), pathInHome(QStringLiteral("killed.log")));
        ASSERT_EQ(velk.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        EXPECT_EQ(velk.command({QStringLiteral("choose"), project}), "done\tchoose");
        EXPECT_EQ(velk.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
        EXPECT_EQ(velk.command({output.printed ? QStringLiteral("print") : QStringLiteral("choose"),
                                output.made == Made::Pages ? out : target}),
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

    if (output.made == Made::Pages) {
        int pages = 0;
        EXPECT_EQ(missingPictures(out, pages), QStringList());
        EXPECT_GT(pages, 0) << "pages were exported before the kill";
        EXPECT_LT(pages, kWebsitePages) << "the kill came before the last page";
    } else {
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
