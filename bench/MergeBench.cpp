// Times a mail merge in "Fennick Label Designer Pro" (or the label product given): a label page of the texts
// "[FIRST_NAME] [LAST_NAME]",
// "[STREET]" and "[CITY] [ZIPCODE]" in its project folder, and a vCard file of that many people, one in 25
// with a second address, every address chosen (100 people give 104 records). Each merge runs in a process
// of its own, watched from outside: the copies as they appear in the folder (time per copy), the process's
// resident memory before, at its peak and once the merge has ended, and every copy read back for tags left
// unfilled. A merge that passes the time or memory bound is stopped and its figures so far are printed.
// Against it, on the same records: a shell loop of `unzip`, `sed` over the page file and `zip` per copy.
// Then a second process opens the project with its copies, one in 30 people moved house, and merges again,
// answering "Replace": its copies written anew, its time and its memory beside the first merge's.
//
//   MergeBench [people...=100 400] [--seconds 300] [--megabytes 4096] [--product NAME]
#include "BenchPage.h"
#include "BenchTiming.h"
#include "WebsiteWindow.h"

#include "platform/Alert.h"
#include "platform/contacts/VCardReader.h"
#include "print/MergeRecords.h"
#include "print/PersonalizedCopies.h"
#include "publish/PagePublishing.h"
#include "window/SKTWindowController.h"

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
const QStringList kTexts = {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                            QStringLiteral("[CITY] [ZIPCODE]")};
const QStringList kTags = {QStringLiteral("[FIRST_NAME]"), QStringLiteral("[LAST_NAME]"),
                           QStringLiteral("[STREET]"), QStringLiteral("[CITY]"), QStringLiteral("[ZIPCODE]")};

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

// One in this many people has moved house by the second merge.
constexpr int kMovedEvery = 30;

// People with names, streets, towns and ZIP codes of the kind an address book holds; `moved`: every
// kMovedEvery-th of them at a new street.
QByteArray peopleCards(int people, bool moved)
{
    static const char* first[] = {"Anna", "Ben",  "Clara", "David", "Elif", "Farid", "Greta",
                                  "Hugo", "Ines", "Jonas", "Kira",  "Lars", "Mira",  "Noah",
                                  "Olga", "Paul", "Rosa",  "Sven",  "Tara", "Umar"};
    static const char* last[] = {"Becker",  "Costa",  "Dubois",   "Eriksen", "Fischer", "Garcia", "Hansen",
                                 "Ivanova", "Jensen", "Kowalski", "Lambert", "Moreau",  "Novak",  "Olsen",
                                 "Petrov",  "Quinn",  "Rossi",    "Schmidt", "Tanaka",  "Weber"};
    static const char* streets[] = {"Oak", "Maple", "Station", "Mill", "Church", "Park", "Harbour", "Linden"};
    static const char* towns[] = {"Springfield", "Riverton", "Lakeside", "Brookfield", "Fairview", "Ashford"};
    QByteArray cards;
    for (int i = 0; i < people; ++i) {
        cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%1\r\nN:%2;%3;;;\r\nFN:%3 %2\r\n")
                     .arg(i)
                     .arg(QString::fromLatin1(last[(i / 20) % 20]), QString::fromLatin1(first[i % 20]))
                     .toUtf8();
        const int addresses = i % 25 == 0 ? 2 : 1;
        for (int a = 0; a < addresses; ++a) {
            cards +=
                QStringLiteral("ADR;TYPE=%1:;;%2 %3 Street;%4;;%5;\r\n")
                    .arg(a == 0 ? QStringLiteral("home") : QStringLiteral("work"))
                    .arg(1 + (i * 7 + a) % 180 + (moved && i % kMovedEvery == 0 ? 500 : 0))
                    .arg(QString::fromLatin1(streets[(i + a) % 8]), QString::fromLatin1(towns[(i + a) % 6]))
                    .arg(10000 + (i * 37 + a * 11) % 89999)
                    .toUtf8();
        }
        cards += "END:VCARD\r\n";
    }
    return cards;
}

// Every address of every person, as a save of the contacts sheet with all of them chosen makes them.
QList<MergeRecord> recordsOf(const QByteArray& cards, const QString& file)
{
    QList<MergeRecord> records;
    for (const Person& person : VCardReader::read(cards, file)) {
        QStringList addresses;
        for (const PostalAddress& address : person.addresses)
            addresses.append(address.identifier);
        records += MergeRecords::recordsFor(person, addresses);
    }
    return records;
}

// The records as tab-separated lines for the shell loop: copy name, then the tags' values.
QByteArray recordLines(const QList<MergeRecord>& records, const QString& source)
{
    QByteArray lines;
    for (int i = 0; i < records.size(); ++i) {
        QStringList fields = {PersonalizedCopies::copyFileName(records[i], i, source)};
        for (const QString& tag : kTags)
            fields.append(records[i].value(tag));
        lines += fields.join(u'\t').toUtf8() + '\n';
    }
    return lines;
}

qint64 statusKilobytes(qint64 pid, const QByteArray& field)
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

// The merging process: makes the project (or, for the second merge, opens it with its copies), prints
// "ready <project folder> <records>", merges, prints "done", and ends once its input closes, so that its
// memory can be read after the merge.
int runMerge(int argc, char** argv, const QString& product, int people, const QString& work, bool second)
{
    const BenchPage::OffscreenPlatform platform;
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    BenchPage::useLabelProductWithWindows(product, QDir(work).filePath(QStringLiteral("work")));
    const ProductProfile& profile = DataCentre::profile();
    Alert::setResponder([](const Alert& alert) {
        std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText),
                     qPrintable(alert.informativeText));
        return int(Alert::FirstButton);
    });

    const QString site = QDir(work).filePath(QStringLiteral("Labels"));
    QDir().mkpath(site);
    const QString source = QStringLiteral("label.") + profile.documentExtension;
    if (!second && !BenchPage::saveLabelPage(kTexts, QDir(work).filePath(QStringLiteral("source")),
                                             QDir(site).filePath(source)))
        fail(QStringLiteral("the label page could not be saved"));
    const QString cardsFile = QDir(work).filePath(QStringLiteral("people.vcf"));
    const QByteArray cards = peopleCards(people, second);
    writeFile(cardsFile, cards);
    const QList<MergeRecord> records = recordsOf(cards, cardsFile);
    if (!second)
        writeFile(QDir(work).filePath(QStringLiteral("records.tsv")), recordLines(records, source));

    SKTDocument document;
    SKTWindowController* window = &BenchPage::websiteWindow(document, site);
    window->refreshWebsite();
    window->launchSelected(window->grabVelkButtonWithPageName(source));
    QApplication::processEvents();
    selectedContactRecords() = records;

    std::printf("ready %s %lld\n", qPrintable(site), qlonglong(records.size()));
    std::fflush(stdout);
    PersonalizedCopies::of(*window).populatePersonalizedDocuments();
    // What the merge queued for the windows runs, as the application's event loop runs it after a merge.
    QEventLoop settling;
    QTimer::singleShot(200, &settling, &QEventLoop::quit);
    settling.exec();
    std::printf("done\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

QStringList copiesIn(const QString& site, const QString& source)
{
    QStringList names = QDir(site).entryList({QStringLiteral("*.vintrosk")}, QDir::Files, QDir::Name);
    names.removeAll(source);
    return names;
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
        if (page.isEmpty() || std::any_of(kTags.begin(), kTags.end(),
                                          [&](const QString& tag) { return page.contains(tag.toUtf8()); }))
            ++unfilled;
    }
    return unfilled;
}

// The product merged in and the bounds a merge is stopped at.
struct Options {
    QString product = kDefaultProduct;
    double seconds = 300;
    qint64 megabytes = 4096;
};

// What the watch saw of one merging process.
struct MergeRun {
    int records = 0;
    QString site;
    QString stopped;
    double milliseconds = 0;
    Bench::Times perCopy; // between two copies appearing in the folder
    qint64 beforeKilobytes = 0;
    qint64 peakKilobytes = 0;
    qint64 afterKilobytes = 0;
};

QMap<QString, QDateTime> copyTimes(const QString& site, const QString& source)
{
    QMap<QString, QDateTime> times;
    for (const QString& copy : copiesIn(site, source))
        times.insert(copy, QFileInfo(QDir(site).filePath(copy)).lastModified());
    return times;
}

MergeRun watchMerge(const QString& program, const QString& mode, int people, const QString& work,
                    const Options& options)
{
    QProcess merge;
    merge.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    merge.start(program, {mode, QString::number(people), work, options.product});
    if (!merge.waitForStarted())
        fail(QStringLiteral("the merging process did not start"));
    QByteArray output;
    while (!output.contains('\n')) {
        if (!merge.waitForReadyRead(120000))
            fail(QStringLiteral("the merging process did not get ready"));
        output += merge.readAllStandardOutput();
    }
    const QList<QByteArray> words = output.left(output.indexOf('\n')).split(' ');
    MergeRun run;
    run.site = QString::fromLocal8Bit(words.value(1));
    run.records = words.value(2).toInt();
    const QString source = QStringLiteral("label.vintrosk");
    const qint64 pid = merge.processId();
    run.beforeKilobytes = statusKilobytes(pid, "VmRSS");
    const QMap<QString, QDateTime> before = copyTimes(run.site, source);

    QElapsedTimer clock;
    clock.start();
    qsizetype seen = 0;
    double lastAppearance = 0;
    bool done = false;
    while (!done) {
        if (merge.waitForReadyRead(50))
            output += merge.readAllStandardOutput();
        done = output.contains("done") || merge.state() == QProcess::NotRunning;
        run.peakKilobytes = std::max(run.peakKilobytes, statusKilobytes(pid, "VmHWM"));
        qsizetype copies = 0;
        const QMap<QString, QDateTime> now = copyTimes(run.site, source);
        for (auto copy = now.cbegin(); copy != now.cend(); ++copy)
            copies += before.value(copy.key()) != copy.value() ? 1 : 0;
        const double elapsed = double(clock.elapsed());
        if (copies > seen) {
            // Copies that appear between two looks share the interval.
            for (qsizetype i = seen; i < copies; ++i)
                run.perCopy.add((elapsed - lastAppearance) / double(copies - seen));
            seen = copies;
            lastAppearance = elapsed;
        }
        if (!done && elapsed / 1000.0 > options.seconds)
            run.stopped = QStringLiteral("stopped at the time bound");
        if (!done && statusKilobytes(pid, "VmRSS") / 1024 > options.megabytes)
            run.stopped = QStringLiteral("stopped at the memory bound");
        if (!run.stopped.isEmpty()) {
            ::kill(pid_t(pid), SIGKILL);
            merge.waitForFinished(-1);
            break;
        }
    }
    run.milliseconds = double(clock.elapsed());
    if (run.stopped.isEmpty()) {
        // What the process keeps once the merge has ended, read before it goes.
        run.afterKilobytes = statusKilobytes(pid, "VmRSS");
        merge.closeWriteChannel();
    }
    merge.waitForFinished(-1);
    return run;
}

// The copies of the run's folder written since the times given.
QStringList writtenSince(const MergeRun& run, const QMap<QString, QDateTime>& times)
{
    QStringList written;
    const QMap<QString, QDateTime> now = copyTimes(run.site, QStringLiteral("label.vintrosk"));
    for (auto copy = now.cbegin(); copy != now.cend(); ++copy) {
        if (times.value(copy.key()) != copy.value())
            written.append(copy.key());
    }
    return written;
}

void printMemory(const char* what, const MergeRun& run)
{
    std::printf("  memory of the %s: %lld MB before, peak %lld MB, %lld MB once ended\n", what,
                run.beforeKilobytes / 1024, run.peakKilobytes / 1024, run.afterKilobytes / 1024);
}

void benchMerges(const QString& program, int people, const Options& options)
{
    QTemporaryDir work;
    const MergeRun first = watchMerge(program, QStringLiteral("--merge"), people, work.path(), options);
    const QString source = QStringLiteral("label.vintrosk");
    const QStringList copies = copiesIn(first.site, source);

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

    std::printf("MergeBench: %d people, %d records, %s\n", people, first.records,
                first.stopped.isEmpty() ? "merge finished" : qPrintable(first.stopped));
    std::printf("  copies made %lld of %d, unfilled %d, %.1f s in all\n", qlonglong(copies.size()),
                first.records, unfilledCopies(first.site, copies), first.milliseconds / 1000.0);
    if (!copies.isEmpty()) {
        const double mean = first.milliseconds / double(copies.size());
        std::printf(
            "  time per copy: mean %.0f ms, min %.0f ms, median %.0f ms; shell loop %.0f ms per copy, "
            "ratio %.1f\n",
            mean, first.perCopy.min(), first.perCopy.median(), toolTotal / first.records,
            mean / (toolTotal / first.records));
    }
    printMemory("first merge", first);
    if (!first.stopped.isEmpty())
        return;

    const QMap<QString, QDateTime> times = copyTimes(first.site, source);
    const MergeRun second = watchMerge(program, QStringLiteral("--replace"), people, work.path(), options);
    const QStringList written = writtenSince(second, times);
    const QStringList now = copiesIn(second.site, source);
    std::printf("  Replace merge, one in %d people moved: %s, %lld of %d copies written anew, unfilled %d, "
                "%.1f s in all, time ratio to the first merge %.2f\n",
                kMovedEvery, second.stopped.isEmpty() ? "finished" : qPrintable(second.stopped),
                qlonglong(written.size()), second.records, unfilledCopies(second.site, now),
                second.milliseconds / 1000.0, second.milliseconds / std::max(1.0, first.milliseconds));
    printMemory("Replace merge", second);
    std::printf("  peak memory ratio, Replace merge to first merge: %.2f\n",
                double(second.peakKilobytes) / double(std::max<qint64>(1, first.peakKilobytes)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && (std::strcmp(argv[1], "--merge") == 0 || std::strcmp(argv[1], "--replace") == 0))
        return runMerge(argc, argv, QString::fromLocal8Bit(argv[4]), std::atoi(argv[2]),
                        QString::fromLocal8Bit(argv[3]), std::strcmp(argv[1], "--replace") == 0);
    QCoreApplication application(argc, argv);
    Options options;
    QList<int> people;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            options.seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--megabytes") == 0 && i + 1 < argc)
            options.megabytes = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--product") == 0 && i + 1 < argc)
            options.product = QString::fromLocal8Bit(argv[++i]);
        else
            people.append(std::max(1, std::atoi(argv[i])));
    }
    if (people.isEmpty())
        people = {100, 400};
    std::printf("MergeBench: %s, %d cores\n", qPrintable(options.product), QThread::idealThreadCount());
    for (int count : people)
        benchMerges(QCoreApplication::applicationFilePath(), count, options);
    return 0;
}
