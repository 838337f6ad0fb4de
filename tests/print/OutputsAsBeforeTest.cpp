#include "WindowPrintingSupport.h"

#include "support/ProcessStart.h"
#include "support/TestPaths.h"

#include <QProcess>

using namespace PrintTestSupport;

// The outputs of many pages make their pages on several cores, each page's picture packed apart from the
// others and written in the pages' order: every page of the file is the page the program wrote when it made
// and wrote its pages one after another on the GUI thread. Each page rendered by pdftoppm equals the render
// kept from then (tests/fixtures/print-pages/), within the rounding of a picture scaled or compressed.
// Each design holds text of its own over its colour, so a page drawn apart from the window still shows its
// words where the window drew them. With VELK_RECORD_PAGE_RENDERS naming a folder the renders are written
// there instead, to keep them.

namespace {

constexpr int kRenderDotsPerInch = 72;
// A channel may differ by this much, on no more than this share of the pixels, and by this much on average.
constexpr int kChannelRounding = 12;
constexpr double kMostRoundedShare = 0.002;
constexpr double kMostMeanDifference = 0.6;

struct OutputCase {
    const char* name;
    void (WindowPrinting::*action)();
    bool prints;
    bool sheetDesign;
    int designs;
    // The pages that go out.
    int pages;
    const QString& sheet = kThirtyLabels;
};

const QString kLetterPageSheet = QStringLiteral("Label - 1 Per Letter Sheet");

const OutputCase kOutputCases[] = {
    // File > Export > PDF Sheet of a project designed on letter paper: each page drawn at print resolution.
    {"PdfSheet", &WindowPrinting::putTogetherPDFFiles, false, false, 4, 4},
    {"PdfSheetOfLetterPages", &WindowPrinting::putTogetherPDFFiles, false, false, 3, 3, kLetterPageSheet},
    // Print Different Labels of 35 designs: two sheets of thirty.
    {"LabelPrint", &WindowPrinting::printSheetWithDifferentLabels, true, false, 35, 2},
    // The PDF Sheet of a label product: the sheets of its pages' labels, on their paper.
    {"LabelPdfSheet", &WindowPrinting::putTogetherPDFFiles, false, true, 35, 2},
    // All pages to PDF from the stored page images, written small.
    {"StoredPicturesReduced", &WindowPrinting::generateTruePDFFileFast, false, false, 4, 4},
};

void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.name;
}

QImage renderedWithPdftoppm(const QString& pdf, int page, const QString& folder)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    QProcess renderer;
    startOffThisThread(renderer, QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(kRenderDotsPerInch), QStringLiteral("-f"),
                        QString::number(page), QStringLiteral("-l"), QString::number(page),
                        QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    EXPECT_TRUE(renderer.waitForFinished(120000)) << "pdftoppm (poppler-utils) runs";
    EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// How two renders of a page differ: the share of pixels with a channel off by more than rounding, and the
// mean difference of a channel.
struct Difference {
    double roundedShare = 0;
    double mean = 0;
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    qint64 off = 0;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = std::abs(qRed(rowA[x]) - qRed(rowB[x]));
            const int green = std::abs(qGreen(rowA[x]) - qGreen(rowB[x]));
            const int blue = std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            sum += red + green + blue;
            if (std::max({red, green, blue}) > kChannelRounding)
                ++off;
        }
    }
    const double pixels = double(a.width()) * a.height();
    return {off / pixels, sum / (3 * pixels)};
}

class OutputsAsBeforeTest : public WindowPrintingTest, public testing::WithParamInterface<OutputCase> {};

} // namespace

TEST_P(OutputsAsBeforeTest, EveryPageIsThePageWrittenBefore)
{
    const OutputCase& output = GetParam();
    DataCentre::mutableProfile().printSheetDesign = output.sheetDesign;
    QList<std::pair<QString, QColor>> designs;
    for (int page = 0; page < output.designs; ++page)
        designs.append(
            {QStringLiteral("page%1").arg(page + 1, 2, 10, QLatin1Char('0')),
             QColor::fromHsv(page * 300 / output.designs, 180 + page % 3 * 30, 150 + page % 4 * 30)});
    SKTWindowController& window = openDesigns(designs, output.sheet);
    for (const auto& [name, colour] : designs) {
        window.launchSelected(window.grabVelkButtonWithPageName(name + u'.' + kExtension));
        window.addGraphicViewTextBox(QStringLiteral("Design %1\nwith words of its own").arg(name), QString(),
                                     -99, QRectF(10, 10, 300, 90));
        ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
    }
    window.launchSelected(window.grabVelkButtonWithPageName(designs.constFirst().first + u'.' + kExtension));
    WindowPrinting& printing = WindowPrinting::of(window);
    const QString file =
        output.prints ? printedPath() : QDir(homePath()).filePath(QStringLiteral("pages.pdf"));
    panels.choose({file});
    compose(printing, output.action);
    ASSERT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    const auto written = readPdf(file);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), output.pages);

    const QString recording = qEnvironmentVariable("VELK_RECORD_PAGE_RENDERS");
    const QString renders = homePath();
    for (int page = 1; page <= output.pages; ++page) {
        SCOPED_TRACE(page);
        const QImage render = renderedWithPdftoppm(file, page, renders);
        ASSERT_FALSE(render.isNull());
        const QString name = QStringLiteral("%1-%2.png").arg(QString::fromLatin1(output.name)).arg(page);
        if (!recording.isEmpty()) {
            ASSERT_TRUE(render.save(QDir(recording).filePath(name)));
            continue;
        }
        const QImage before(TestPaths::fixture(QStringLiteral("print-pages/") + name));
        ASSERT_FALSE(before.isNull()) << "kept render " << name.toStdString();
        ASSERT_EQ(render.size(), before.size()) << "the page keeps its size";
        const Difference difference = differenceOf(render, before.convertToFormat(QImage::Format_RGB32));
        EXPECT_LE(difference.roundedShare, kMostRoundedShare);
        EXPECT_LE(difference.mean, kMostMeanDifference);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputsAsBeforeTest, testing::ValuesIn(kOutputCases),
                         [](const testing::TestParamInfo<OutputCase>& info) { return info.param.name; });
