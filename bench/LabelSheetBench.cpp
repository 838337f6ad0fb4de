// Times the composition of label sheets: the label files read (several at once), the sheets placed and
// "card.pdf" written, then the sheets' document written as a PDF file holds it.
// A sheet of thirty same labels is measured against a sheet with a single label of the same design: the
// design is read and stored once, so the ratio stays near 1. Ninety different designs give three sheets.
// Last, the labels of a mail merge, each its own design: address labels of a hundred contacts, some with two
// addresses, one page image each at the size the label designer stores it. For every case the processor time
// of a run (on all threads, so a busy machine shows what two free cores would take), the process's peak
// resident memory over its runs, and what the process holds while it keeps the last result are printed.
//
//   LabelSheetBench [runs=5] [merged labels=125]
#include "BenchPage.h"
#include "BenchProcess.h"
#include "BenchTiming.h"
#include "print/LabelSheetJob.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QFile>
#include <QFont>
#include <QPainter>

#include <sys/resource.h>

namespace {

const QString kSheet = QStringLiteral("Label - 30 Per Letter Sheet");
// The label designer's page image of one label: its 1575 x 600 canvas stored twice as large.
const QSize kLabelPicture(3150, 1200);

// A label page as the page image stores it: the canvas of 2.625 x 1 inches at its print resolution,
// with detail that compresses like a photo.
QImage labelDesign(int seed)
{
    QImage design(kLabelPicture, QImage::Format_RGB32);
    for (int y = 0; y < design.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(design.scanLine(y));
        for (int x = 0; x < design.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3 + seed) % 256, (x ^ y) % 256, (x * y + seed * 31) % 256);
    }
    return design;
}

// A personalised address label: a coloured badge and the contact's name and address on white, as a merge's
// copy of a label page is drawn.
QImage addressLabel(int index)
{
    static const char* names[] = {"Anna Becker",  "Ben Costa",    "Clara Dubois", "David Eriksen",
                                  "Elif Fischer", "Farid Garcia", "Greta Hansen", "Hugo Ivanova"};
    static const char* streets[] = {"Oak", "Maple", "Station", "Mill", "Church", "Park", "Harbour"};
    QImage label(kLabelPicture, QImage::Format_RGB32);
    label.fill(Qt::white);
    QPainter painter(&label);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient badge(0, 0, 700, 700);
    badge.setColorAt(0, QColor::fromHsv((index * 29) % 360, 180, 220));
    badge.setColorAt(1, QColor::fromHsv((index * 29 + 60) % 360, 200, 120));
    painter.setBrush(badge);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(150, 250, 700, 700));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines = {
        QStringLiteral("%1 %2").arg(QString::fromLatin1(names[index % 8])).arg(index),
        QStringLiteral("%1 %2 Street").arg(12 + index * 7 % 300).arg(QString::fromLatin1(streets[index % 7])),
        QStringLiteral("Town %1, %2").arg(index % 23).arg(10000 + index * 37)};
    for (qsizetype line = 0; line < lines.size(); ++line)
        painter.drawText(QPointF(1000, 420 + line * 230), lines.at(line));
    return label;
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


// The processor time the process has used so far, on every thread, in milliseconds.
double processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Measured {
    Bench::Times times;
    double processorPerRun = 0;
    qsizetype pdfBytes = 0;
    int sheets = 0;
    double peakMegabytes = 0;
    double heldMegabytes = 0;
};

Measured measure(const LabelSheetJob& job, int runs)
{
    Measured measured;
    Bench::resetPeakMemory();
    // The window keeps the last result as its composed sheets until the next composition.
    LabelSheetJob::Result kept;
    const double processorBefore = processorMilliseconds();
    for (int run = 0; run < runs; ++run) {
        kept = {};
        const auto start = std::chrono::steady_clock::now();
        kept = job.run();
        measured.pdfBytes = kept.document.dataRepresentation().size();
        measured.times.add(Bench::millisecondsSince(start));
        measured.sheets = static_cast<int>(kept.sheets.size());
    }
    measured.processorPerRun = (processorMilliseconds() - processorBefore) / runs;
    measured.peakMegabytes = Bench::statusMegabytes("VmHWM");
    measured.heldMegabytes = Bench::statusMegabytes("VmRSS");
    return measured;
}

void printRow(const QString& what, const Measured& measured)
{
    std::printf("LabelSheetBench: %-26s %2d sheet(s), PDF %9lld bytes: min %8.1f ms, median %8.1f ms, "
                "processor %8.1f ms, peak %7.1f MB, %7.1f MB resident while kept\n",
                qPrintable(what), measured.sheets, qlonglong(measured.pdfBytes), measured.times.min(),
                measured.times.median(), measured.processorPerRun, measured.peakMegabytes,
                measured.heldMegabytes);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchPage::Process process(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int merged = argc > 2 ? std::max(1, std::atoi(argv[2])) : 125;
    DataCentre::loadPrintLabels();
    QStringList designs;
    for (int index = 0; index < 3; ++index) {
        designs.append(process.filePath(QStringLiteral("design%1.png").arg(index)));
        labelDesign(index).save(designs.last());
    }
    QStringList labels;
    for (int index = 0; index < merged; ++index) {
        labels.append(process.filePath(QStringLiteral("label%1.png").arg(index)));
        addressLabel(index).save(labels.last());
    }
    const double before = Bench::statusMegabytes("VmRSS");
    const Measured one = measure(jobOf(process, {designs.first()}, true), runs);
    const Measured same = measure(jobOf(process, QStringList(30, designs.first()), true), runs);
    QStringList different;
    for (int index = 0; index < 90; ++index)
        different.append(designs.at(index % designs.size()));
    const Measured ninety = measure(jobOf(process, different, false), runs);
    const Measured merge = measure(jobOf(process, labels, false), runs);
    std::printf("LabelSheetBench: %.1f MB resident before the first composition\n", before);
    printRow(QStringLiteral("one label"), one);
    printRow(QStringLiteral("thirty same labels"), same);
    printRow(QStringLiteral("ninety from 3 designs"), ninety);
    printRow(QStringLiteral("%1 merged labels").arg(merged), merge);
    std::printf("LabelSheetBench: thirty same labels take %.2f times as long as one\n",
                same.times.median() / std::max(one.times.median(), 0.001));
    return 0;
}
