// Times the composition of label sheets as printing runs it off the GUI thread: the label files read, the
// sheets placed and "card.pdf" written, then the joined document written as the print panel receives it.
// A sheet of thirty same labels is measured against a sheet with a single label of the same design: the
// design is read and stored once, so the ratio stays near 1. Ninety different designs give three sheets.
//
//   LabelSheetBench [runs=5]
#include "BenchPage.h"
#include "BenchTiming.h"
#include "print/LabelSheetJob.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"

namespace {

const QString kSheet = QStringLiteral("Label - 30 Per Letter Sheet");

// A label page as the page image stores it: the canvas of 2.625 x 1 inches at its print resolution,
// with detail that compresses like a photo.
QImage labelDesign(int seed)
{
    QImage design(3150, 1200, QImage::Format_RGB32);
    for (int y = 0; y < design.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(design.scanLine(y));
        for (int x = 0; x < design.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3 + seed) % 256, (x ^ y) % 256, (x * y + seed * 31) % 256);
    }
    return design;
}

LabelSheetJob jobOf(const BenchPage::Process& process, const QStringList& files, bool sameLabels)
{
    LabelSheetJob job;
    const auto sheet = DataCentre::grabLabelHelper(kSheet);
    job.grid = SheetGrid::of(DataCentre::printCanvasOfSheet(*sheet, 0, 144.0f), 144.0f);
    job.sameLabels = sameLabels;
    job.workingFolderPath = process.workPath();
    for (const QString& file : files)
        job.labels.append({file, {}});
    return job;
}

struct Measured {
    Bench::Times times;
    qsizetype pdfBytes = 0;
    int sheets = 0;
};

Measured measure(const LabelSheetJob& job, int runs)
{
    Measured measured;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const LabelSheetJob::Result result = job.run();
        measured.pdfBytes = result.document.dataRepresentation().size();
        measured.times.add(Bench::millisecondsSince(start));
        measured.sheets = static_cast<int>(result.sheets.size());
    }
    return measured;
}

void printRow(const char* what, const Measured& measured)
{
    std::printf("LabelSheetBench: %-24s %d sheet(s), PDF %9lld bytes: min %8.1f ms, median %8.1f ms\n", what,
                measured.sheets, qlonglong(measured.pdfBytes), measured.times.min(), measured.times.median());
}

} // namespace

int main(int argc, char** argv)
{
    const BenchPage::Process process(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    DataCentre::loadPrintLabels();
    QStringList designs;
    for (int index = 0; index < 3; ++index) {
        designs.append(process.filePath(QStringLiteral("design%1.png").arg(index)));
        labelDesign(index).save(designs.last());
    }
    const Measured one = measure(jobOf(process, {designs.first()}, true), runs);
    const Measured same = measure(jobOf(process, QStringList(30, designs.first()), true), runs);
    QStringList different;
    for (int index = 0; index < 90; ++index)
        different.append(designs.at(index % designs.size()));
    const Measured ninety = measure(jobOf(process, different, false), runs);
    printRow("one label", one);
    printRow("thirty same labels", same);
    printRow("ninety from 3 designs", ninety);
    std::printf("LabelSheetBench: thirty same labels take %.2f times as long as one\n",
                same.times.median() / std::max(one.times.median(), 0.001));
    return 0;
}
