// Times a year of mail merges of a label in "Fennick Label Designer Pro" (or the label product given), in one
// process as its user makes them: the project is the product's own personalised label template with its
// pictures, its texts turned into "[FIRST_NAME] [LAST_NAME]", "[STREET]" and "[CITY] [ZIPCODE]"
// (LabelProject.h), and the contacts that many people, one in 25 with a second address, every address chosen
// (100 people give 104 records). The first merge is followed by several Replace merges, before each of which
// one in 30 people moved house. For each merge: its time, the copies written, the bytes per copy, and the
// process's resident memory before it, at its peak during it and once it has ended; the first merge also its
// time per copy (the copies as they appear in the folder, watched from outside) against a shell loop of
// `unzip`, `sed` and `zip` per copy on the same records, and every copy read back for tags left unfilled. The
// window shows its page list, as the user's does: each merge also tells the tiles it lists once it has ended
// and how many of them show their picture (those in sight, which it waits for). The copies written and their
// bytes are counted from outside too, so that the bench's own lists take no room in the process measured. A
// merge that passes the time or memory bound is stopped and the figures so far are printed. Last, the project
// is opened afresh in a new process, as at the next launch: what the list of its pages costs anyway, beside
// what the merges left.
//
//   MergeBench [people...=100 400] [--replaces 4] [--seconds 300] [--megabytes 4096] [--product NAME]
#include "BenchPage.h"
#include "BenchTiming.h"
#include "LabelProject.h"
#include "WebsiteWindow.h"

#include "platform/Alert.h"
#include "platform/FreedMemory.h"
#include "print/MergeRecords.h"
#include "print/PersonalizedCopies.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageList.h"
#include "window/pagelist/TilePictures.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

const QString kDefaultProduct = QStringLiteral("Fennick Label Designer Pro");
const QString kSource = QStringLiteral("label.vintrosk");
// One in this many people has moved house by each Replace merge.
constexpr int kMovedEvery = 30;
// The longest a merge's end waits for the pictures of the tiles in sight.
constexpr qint64 kSettleMilliseconds = 10000;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "MergeBench: %s\n", qPrintable(why));
    std::exit(1);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("%1 could not be written").arg(path));
}

// The records as tab-separated lines for the shell loop: copy name, then the tags' values.
QByteArray recordLines(const QList<MergeRecord>& records, const QString& source)
{
    QByteArray lines;
    for (int i = 0; i < records.size(); ++i) {
        QStringList fields = {PersonalizedCopies::copyFileName(records[i], i, source)};
        for (const QString& tag : LabelProject::kTags)
            fields.append(records[i].value(tag));
        lines += fields.join(u'\t').toUtf8() + '\n';
    }
    return lines;
}

qint64 statusKilobytes(const QString& pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QStringList copiesIn(const QString& site)
{
    QStringList names = QDir(site).entryList({QStringLiteral("*.vintrosk")}, QDir::Files, QDir::Name);
    names.removeAll(kSource);
    return names;
}

QMap<QString, QDateTime> copyTimes(const QString& site)
{
    QMap<QString, QDateTime> times;
    for (const QString& copy : copiesIn(site))
        times.insert(copy, QFileInfo(QDir(site).filePath(copy)).lastModified());
    return times;
}

// Answers every alert with its first button, as the merges' questions want; says the unexpected ones.
void answerAlerts()
{
    Alert::setResponder([](const Alert& alert) {
        if (!alert.messageText.startsWith(QStringLiteral("Replace")))
            std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText),
                         qPrintable(alert.informativeText.left(300)));
        return int(Alert::FirstButton);
    });
}

// A process of the bench set up as the application is at launch: one heap, the offscreen platform, numbers in
// the C locale, the label product with its working folders in `working`, and every alert answered.
class LabelProductProcess {
public:
    LabelProductProcess(int& argc, char** argv, const QString& product, const QString& working)
        : m_application(argc, argv)
    {
        std::setlocale(LC_NUMERIC, "C");
        BenchPage::useLabelProductWithWindows(product, working);
        answerAlerts();
    }

private:
    const bool m_oneHeap = (FreedMemory::shareOneHeap(), true);
    const BenchPage::OffscreenPlatform m_platform;
    QApplication m_application;
};

// Runs what the windows have queued, as the application's event loop does, until the tiles in sight show
// their pictures (10 s at most): the memory then is that of the list as the user sees it. Answers how many
// tiles show their picture.
int settledPictures(SKTWindowController& window)
{
    QElapsedTimer settled;
    settled.start();
    const auto pictureAwaited = [&] {
        const QList<VelkNSButton*> tiles = window.pageList().siteIconArray();
        return std::any_of(tiles.cbegin(), tiles.cend(), [](VelkNSButton* tile) {
            return tile->image().isNull() && !tile->imagePath().isEmpty() && TilePictures::inSight(*tile);
        });
    };
    do {
        QEventLoop settling;
        QTimer::singleShot(100, &settling, &QEventLoop::quit);
        settling.exec();
    } while (settled.elapsed() < 500 || (pictureAwaited() && settled.elapsed() < kSettleMilliseconds));
    const QList<VelkNSButton*> tiles = window.pageList().siteIconArray();
    return int(std::count_if(tiles.cbegin(), tiles.cend(),
                             [](const VelkNSButton* tile) { return !tile->image().isNull(); }));
}

// The project as its user finds it at the next launch: a new process opens the project's folder in a
// window. Prints "afresh <KB resident> <tiles> <pictures>" once the tiles in sight show their pictures.
int runAfresh(int argc, char** argv, const QString& product, const QString& work)
{
    const LabelProductProcess process(argc, argv, product, QDir(work).filePath(QStringLiteral("afresh")));
    SKTDocument document;
    SKTWindowController& window =
        BenchPage::websiteWindow(document, QDir(work).filePath(QStringLiteral("Labels")));
    window.refreshWebsite();
    const int pictures = settledPictures(window);
    std::printf("afresh %lld %lld %d\n",
                statusKilobytes(QString::number(QCoreApplication::applicationPid()), "VmRSS"),
                qlonglong(window.pageList().siteIconArray().size()), pictures);
    std::fflush(stdout);
    return 0;
}

// A line of the watch on the merging process's input: false once its input has closed.
bool waitForGoAhead()
{
    for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
        if (c == EOF)
            return false;
    }
    return true;
}

// The merging process: makes the project, then merges `replaces` + 1 times, the people moving between two
// merges. Prints "project <folder> <template> <design bytes>", then per merge "start <n>", waits for a line
// of its input, merges and prints "merge <n> <records> <ms> <KB before> <KB peak> <KB after> <tiles>
// <pictures>"; then "done", and ends once its input closes.
int runYear(int argc, char** argv, const QString& product, int people, const QString& work, int replaces)
{
    const LabelProductProcess process(argc, argv, product, QDir(work).filePath(QStringLiteral("work")));
    const QString site = QDir(work).filePath(QStringLiteral("Labels"));
    QDir().mkpath(site);
    SKTDocument document;
    SKTWindowController* window = &BenchPage::websiteWindow(document, site);
    const QString chosen = LabelProject::makeDesign(*window, kSource);
    if (chosen.isEmpty())
        fail(QStringLiteral("the label design could not be made"));
    QApplication::processEvents();
    std::printf("project %s %s %lld\n", qPrintable(site), qPrintable(QFileInfo(chosen).fileName()),
                qlonglong(QFileInfo(QDir(site).filePath(kSource)).size()));
    std::fflush(stdout);

    const QString self = QString::number(QCoreApplication::applicationPid());
    const QString cardsFile = QDir(work).filePath(QStringLiteral("people.vcf"));
    for (int round = 0; round <= replaces; ++round) {
        const QByteArray cards = LabelProject::peopleCards(people, round, kMovedEvery);
        writeFile(cardsFile, cards);
        const QList<MergeRecord> records = LabelProject::recordsOf(cards, cardsFile);
        if (round == 0)
            writeFile(QDir(work).filePath(QStringLiteral("records.tsv")), recordLines(records, kSource));
        selectedContactRecords() = records;
        // The peak of this merge alone.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const qint64 beforeKilobytes = statusKilobytes(self, "VmRSS");
        std::printf("start %d\n", round);
        std::fflush(stdout);
        // The watch surveys the folder before the merge starts, from its own process.
        if (!waitForGoAhead())
            return 1;
        QElapsedTimer clock;
        clock.start();
        window->launchSelected(window->grabVelkButtonWithPageName(kSource));
        PersonalizedCopies::of(*window).populatePersonalizedDocuments();
        const qint64 milliseconds = clock.elapsed();
        const int pictures = settledPictures(*window);
        std::printf("merge %d %lld %lld %lld %lld %lld %lld %d\n", round, qlonglong(records.size()),
                    qlonglong(milliseconds), beforeKilobytes, statusKilobytes(self, "VmHWM"),
                    statusKilobytes(self, "VmRSS"), qlonglong(window->pageList().siteIconArray().size()),
                    pictures);
        std::fflush(stdout);
    }
    std::printf("done\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// The copies whose page file still holds a tag of the design.
int unfilledCopies(const QString& site, const QStringList& copies)
{
    int unfilled = 0;
    for (const QString& copy : copies) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), QDir(site).filePath(copy), QStringLiteral("*.html")});
        unzip.waitForFinished(-1);
        const QByteArray page = unzip.readAllStandardOutput();
        if (page.isEmpty() || std::any_of(LabelProject::kTags.begin(), LabelProject::kTags.end(),
                                          [&](const QString& tag) { return page.contains(tag.toUtf8()); }))
            ++unfilled;
    }
    return unfilled;
}

// The product merged in, the Replace merges after the first, and the bounds a merge is stopped at.
struct Options {
    QString product = kDefaultProduct;
    int replaces = 4;
    double seconds = 300;
    qint64 megabytes = 4096;
};

// What one merge of the year reported.
struct Merge {
    int records = 0;
    int written = 0;
    double milliseconds = 0;
    qint64 beforeKilobytes = 0;
    qint64 peakKilobytes = 0;
    qint64 afterKilobytes = 0;
    qint64 bytesPerCopy = 0;
    int tiles = 0;    // listed in the page list once the merge has ended
    int pictures = 0; // of those, the tiles showing their picture
};

// What the watch saw of the merging process.
struct Year {
    QString site;
    QString design;
    qint64 designBytes = 0;
    QString stopped;
    QList<Merge> merges;
    Bench::Times perCopy; // of the first merge, between two copies appearing in the folder
};

Year watchYear(const QString& program, int people, const QString& work, const Options& options)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QStringLiteral("--year"), QString::number(people), work, options.product,
                            QString::number(options.replaces)});
    if (!process.waitForStarted())
        fail(QStringLiteral("the merging process did not start"));
    const QString pid = QString::number(process.processId());
    Year year;
    QByteArray pending;
    QElapsedTimer clock;
    int merging = -1;
    // The copies and their times as the merge in hand started.
    QMap<QString, QDateTime> copiesBefore;
    qsizetype seen = 0;
    double lastAppearance = 0;
    bool done = false;
    while (!done) {
        if (process.waitForReadyRead(50))
            pending += process.readAllStandardOutput();
        if (process.state() == QProcess::NotRunning)
            fail(QStringLiteral("the merging process ended early"));
        while (pending.contains('\n')) {
            const QList<QByteArray> words = pending.left(pending.indexOf('\n')).split(' ');
            pending.remove(0, pending.indexOf('\n') + 1);
            if (words[0] == "project") {
                year.site = QString::fromLocal8Bit(words.value(1));
                year.design = QString::fromLocal8Bit(words.value(2));
                year.designBytes = words.value(3).toLongLong();
            } else if (words[0] == "start") {
                merging = words.value(1).toInt();
                copiesBefore = copyTimes(year.site);
                process.write("go\n");
                clock.start();
                seen = 0;
                lastAppearance = 0;
            } else if (words[0] == "merge") {
                Merge merge{words.value(2).toInt(), 0, words.value(3).toDouble(), words.value(4).toLongLong(),
                            words.value(5).toLongLong(), words.value(6).toLongLong(), 0,
                            words.value(7).toInt(), words.value(8).toInt()};
                const QMap<QString, QDateTime> after = copyTimes(year.site);
                qint64 bytes = 0;
                for (auto copy = after.cbegin(); copy != after.cend(); ++copy) {
                    merge.written += copiesBefore.value(copy.key()) != copy.value() ? 1 : 0;
                    bytes += QFileInfo(QDir(year.site).filePath(copy.key())).size();
                }
                merge.bytesPerCopy = after.isEmpty() ? 0 : bytes / after.size();
                year.merges.append(merge);
                merging = -1;
            } else if (words[0] == "done") {
                done = true;
            }
        }
        if (merging < 0)
            continue;
        const double elapsed = double(clock.elapsed());
        if (merging == 0) {
            const qsizetype copies = copiesIn(year.site).size();
            // Copies that appear between two looks share the interval.
            for (qsizetype i = seen; i < copies; ++i)
                year.perCopy.add((elapsed - lastAppearance) / double(copies - seen));
            if (copies > seen)
                lastAppearance = elapsed;
            seen = std::max(seen, copies);
        }
        if (elapsed / 1000.0 > options.seconds)
            year.stopped = QStringLiteral("merge %1 stopped at the time bound").arg(merging);
        if (statusKilobytes(pid, "VmRSS") / 1024 > options.megabytes)
            year.stopped = QStringLiteral("merge %1 stopped at the memory bound").arg(merging);
        if (!year.stopped.isEmpty()) {
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished(-1);
            return year;
        }
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return year;
}

void benchYear(const QString& program, int people, const Options& options)
{
    QTemporaryDir work;
    const Year year = watchYear(program, people, work.path(), options);
    std::printf("MergeBench: %d people, %s (%lld bytes), %s\n", people, qPrintable(year.design),
                qlonglong(year.designBytes),
                year.stopped.isEmpty() ? "every merge finished" : qPrintable(year.stopped));
    if (year.merges.isEmpty())
        return;
    const Merge& first = year.merges.first();
    const QStringList copies = copiesIn(year.site);
    // The same copies by hand: unzip the page, put the values in with sed, zip it under the copy's name.
    const QString loop = QStringLiteral(
        "mkdir -p out && while IFS=\"$(printf '\\t')\" read -r name first last street city zip; do "
        "rm -rf page && mkdir page && unzip -q Labels/label.vintrosk -d page && "
        "sed -i -e \"s/\\[FIRST_NAME\\]/$first/g\" -e \"s/\\[LAST_NAME\\]/$last/g\" "
        "-e \"s/\\[STREET\\]/$street/g\" -e \"s/\\[CITY\\]/$city/g\" -e \"s/\\[ZIPCODE\\]/$zip/g\" "
        "page/*.html && "
        "(cd page && zip -q -r \"../out/$name\" .) || exit 1; done < records.tsv");
    const double toolTotal =
        Bench::timedTool(QStringLiteral("sh"), {QStringLiteral("-c"), loop}, work.path());
    const double toolPerCopy = toolTotal / std::max(1, first.records);
    const double mean = first.milliseconds / std::max(1, first.written);
    std::printf("  first merge: %d records, %d copies written, unfilled %d, %.1f s, %lld bytes per copy\n",
                first.records, first.written, unfilledCopies(year.site, copies), first.milliseconds / 1000.0,
                first.bytesPerCopy);
    std::printf("  time per copy: mean %.0f ms, min %.0f ms, median %.0f ms; shell loop %.0f ms per copy, "
                "ratio %.1f\n",
                mean, year.perCopy.min(), year.perCopy.median(), toolPerCopy, mean / toolPerCopy);
    const auto memory = [](const Merge& merge) {
        return QStringLiteral("memory %1 MB before, peak %2 MB, %3 MB once ended (page list %4 tiles, %5 "
                              "showing their picture)")
            .arg(merge.beforeKilobytes / 1024)
            .arg(merge.peakKilobytes / 1024)
            .arg(merge.afterKilobytes / 1024)
            .arg(merge.tiles)
            .arg(merge.pictures);
    };
    std::printf("  first merge %s, memory once ended to before it ratio %.2f\n", qPrintable(memory(first)),
                double(first.afterKilobytes) / double(std::max<qint64>(1, first.beforeKilobytes)));
    for (int i = 1; i < year.merges.size(); ++i) {
        const Merge& merge = year.merges[i];
        std::printf("  Replace merge %d, one in %d people moved: %d of %d copies written anew, %.1f s, time "
                    "ratio to the first %.2f; %s; peak ratio to the first merge's %.2f, memory once ended to "
                    "before it ratio %.2f\n",
                    i, kMovedEvery, merge.written, merge.records, merge.milliseconds / 1000.0,
                    merge.milliseconds / std::max(1.0, first.milliseconds), qPrintable(memory(merge)),
                    double(merge.peakKilobytes) / double(std::max<qint64>(1, first.peakKilobytes)),
                    double(merge.afterKilobytes) / double(std::max<qint64>(1, merge.beforeKilobytes)));
    }
    // What the project costs anyway: the same project opened afresh in a new process.
    QProcess afresh;
    afresh.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    afresh.start(program, {QStringLiteral("--afresh"), work.path(), options.product});
    afresh.waitForFinished(-1);
    const QList<QByteArray> words = afresh.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (words.value(0) == "afresh") {
        const qint64 kilobytes = words.value(1).toLongLong();
        std::printf("  the project opened afresh in a new process: %lld MB (page list %s tiles, %s showing their "
                    "picture); the last merge's memory once ended to it: ratio %.2f\n",
                    kilobytes / 1024, words.value(2).constData(), words.value(3).constData(),
                    double(year.merges.last().afterKilobytes) / double(std::max<qint64>(1, kilobytes)));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--afresh") == 0)
        return runAfresh(argc, argv, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]));
    if (argc == 6 && std::strcmp(argv[1], "--year") == 0)
        return runYear(argc, argv, QString::fromLocal8Bit(argv[4]), std::atoi(argv[2]),
                       QString::fromLocal8Bit(argv[3]), std::atoi(argv[5]));
    QCoreApplication application(argc, argv);
    Options options;
    QList<int> people;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            options.seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--megabytes") == 0 && i + 1 < argc)
            options.megabytes = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--replaces") == 0 && i + 1 < argc)
            options.replaces = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--product") == 0 && i + 1 < argc)
            options.product = QString::fromLocal8Bit(argv[++i]);
        else
            people.append(std::max(1, std::atoi(argv[i])));
    }
    if (people.isEmpty())
        people = {100, 400};
    std::printf("MergeBench: %s, %d cores\n", qPrintable(options.product), QThread::idealThreadCount());
    for (int count : people)
        benchYear(QCoreApplication::applicationFilePath(), count, options);
    return 0;
}
