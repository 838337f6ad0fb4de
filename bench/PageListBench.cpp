// Times showing a website folder in a document window (the tiles read from the page documents with their
// thumbnails and labels, the order file, and the first page opened and unpacked) against `unzip` of the same
// page documents, each into a folder of its own, in one shell loop.
//
//   PageListBench [pages] [runs] [screenshot.png]
//
// The pages are copies of one saved page of 20 text boxes and 2 photo-like images, each with its own name.
//
// The label case opens the label project a user of "Fennick Label Designer Pro" makes (the product's
// personalised label, its picture included, merged with an address book of that many people: the label and
// its copies) as a user
// does from the command line: each run is a fresh process that launches the application with the label,
// watched from here. It prints when the first window, then the document window, was first painted, and when
// the page list was usable (every page listed, the application back in its event loop), each counted from the
// start of the process, and the bytes the project's page documents and the running copy's working folder then
// hold.
//
//   PageListBench labels [people=1000] [runs=3]
#include "BenchPage.h"
#include "LabelProject.h"
#include "WebsiteWindow.h"

#include "app/documents/DocumentController.h"
#include "app/launch/ApplicationLaunch.h"
#include "app/launch/SKTAppDelegate.h"
#include "platform/Alert.h"
#include "platform/UserDefaults.h"
#include "print/PersonalizedCopies.h"
#include "publish/PagePublishing.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstring>

namespace {

const QString kLabelProduct = QStringLiteral("Fennick Label Designer Pro");
const char* const kOpenChild = "--open";

// The bytes of the files in the folder and below.
qint64 bytesIn(const QString& folder)
{
    qint64 bytes = 0;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        bytes += files.nextFileInfo().size();
    return bytes;
}

// Tells the parent, on standard output, the moments the launched application reached.
class LaunchWatch : public QObject {
public:
    explicit LaunchWatch(int pages)
        : m_pages(pages)
    {
        qApp->installEventFilter(this);
    }

    // Launch has returned: from now on every turn of the event loop is one the user could act in.
    void launched(SKTAppDelegate& delegate)
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, &delegate] {
            const QList<SKTDocument*> documents = delegate.documentController().documents();
            auto* window = documents.isEmpty()
                               ? nullptr
                               : dynamic_cast<SKTWindowController*>(documents.first()->windowController());
            if (m_usable || !window || window->siteIconArray().size() != m_pages)
                return;
            m_usable = true;
            tell(QStringLiteral("usable"));
            tell(QStringLiteral("working %1").arg(bytesIn(DataCentre::profile().workingFolderPath)));
            quitWhenAllTold();
        });
        poll->start(5);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // A window is painted as its widgets are.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (!m_anyPainted) {
            m_anyPainted = true;
            tell(QStringLiteral("painted"));
        }
        if (!m_documentPainted && qobject_cast<const SKTWindowController*>(widget->window())) {
            m_documentPainted = true;
            tell(QStringLiteral("document"));
            quitWhenAllTold();
        }
        return false;
    }

private:
    void quitWhenAllTold() const
    {
        if (m_usable && m_documentPainted)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    static void tell(const QString& what)
    {
        std::printf("%s\n", qPrintable(what));
        std::fflush(stdout);
    }

    int m_pages;
    bool m_anyPainted = false;
    bool m_documentPainted = false;
    bool m_usable = false;
};

// The start of main(), up to the event loop, with the page named on the command line.
int openFromCommandLine(int argc, char** argv)
{
    const BenchPage::OffscreenPlatform platform;
    const QString page = QString::fromLocal8Bit(argv[2]);
    const int pages = std::atoi(argv[3]);
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), kLabelProduct);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    UserDefaults::standard().useProductStorage(
        Bundle::main().infoValue(QStringLiteral("CFBundleIdentifier")));
    QApplication::setApplicationName(QStringLiteral("Velk"));
    LaunchWatch watch(pages);
    SKTAppDelegate delegate;
    launchApplication(delegate, {page});
    watch.launched(delegate);
    return QApplication::exec();
}

// The label project in `site`, its working folders in `working`: the label "label.vintrosk" made from the
// product's template and merged with the people. Answers the label's path; empty, told on standard error,
// when the label or a copy could not be made.
QString makeMergedLabelProject(const QString& site, const QString& working, int people)
{
    BenchPage::useLabelProductWithWindows(kLabelProduct, working);
    Alert::setResponder([](const Alert& alert) {
        std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText),
                     qPrintable(alert.informativeText));
        return int(Alert::FirstButton);
    });
    QDir().mkpath(site);
    const QString label = QStringLiteral("label.") + DataCentre::profile().documentExtension;
    SKTDocument document;
    SKTWindowController& window = BenchPage::websiteWindow(document, site);
    if (LabelProject::makeDesign(window, label).isEmpty()) {
        std::fprintf(stderr, "the label could not be made\n");
        return {};
    }
    const QList<MergeRecord> records =
        LabelProject::recordsOf(LabelProject::peopleCards(people), QStringLiteral("people.vcf"));
    selectedContactRecords() = records;
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    selectedContactRecords().clear();
    Alert::setResponder({});
    const qsizetype made =
        QDir(site)
            .entryList({QStringLiteral("*.") + DataCentre::profile().documentExtension}, QDir::Files)
            .size();
    if (made != records.size() + 1) {
        std::fprintf(stderr, "the merge made %lld copies of %lld\n", qlonglong(made - 1),
                     qlonglong(records.size()));
        return {};
    }
    return QDir(site).filePath(label);
}

int labelCase(int argc, char** argv)
{
    const int people = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const QTemporaryDir work;
    QString first;
    {
        const BenchPage::OffscreenPlatform platform;
        QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        first = makeMergedLabelProject(QDir(work.path()).filePath(QStringLiteral("Labels")),
                                       QDir(work.path()).filePath(QStringLiteral("maker")), people);
    }
    if (first.isEmpty())
        return 1;
    const int pages =
        int(QFileInfo(first).dir().entryList({QStringLiteral("*.vintrosk")}, QDir::Files).size());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir(work.path()).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), work.path());

    Bench::Times painted;
    Bench::Times document;
    Bench::Times usable;
    qint64 workingBytes = 0;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto start = std::chrono::steady_clock::now();
        child.start(QString::fromLocal8Bit(argv[0]),
                    {QString::fromLatin1(kOpenChild), first, QString::number(pages)});
        // Painting waits for the window system's next frame: it may come after the list is usable.
        const QHash<QByteArray, Bench::Times*> moments = {
            {"painted", &painted}, {"document", &document}, {"usable", &usable}};
        for (qsizetype told = 0; told < moments.size(); ++told) {
            while (!child.canReadLine()) {
                if (!child.waitForReadyRead(300000)) {
                    std::fprintf(stderr, "the application stopped telling\n");
                    return 1;
                }
            }
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("working ")) {
                workingBytes = std::max(workingBytes, line.mid(8).toLongLong());
                --told;
                continue;
            }
            if (!moments.contains(line)) {
                std::fprintf(stderr, "the application told \"%s\"\n", line.constData());
                return 1;
            }
            moments.value(line)->add(Bench::millisecondsSince(start));
        }
        child.waitForFinished(60000);
        // Told once the list was usable.
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("working "))
                workingBytes = std::max(workingBytes, line.mid(8).toLongLong());
        }
    }
    qint64 projectBytes = 0;
    const QDir site = QFileInfo(first).dir();
    for (const QFileInfo& document : site.entryInfoList({QStringLiteral("*.vintrosk")}, QDir::Files))
        projectBytes += document.size();
    std::printf("PageListBench: a label merged with %d people opened from the command line, %d runs, page "
                "documents %lld bytes (a copy %lld bytes)\n",
                people, runs, qlonglong(projectBytes), qlonglong(projectBytes / pages));
    const auto row = [](const char* what, const Bench::Times& times) {
        std::printf("%-32s min %8.1f ms  median %8.1f ms\n", what, times.min(), times.median());
    };
    row("first window painted", painted);
    row("document window painted", document);
    row("page list usable", usable);
    std::printf("%-32s %lld bytes\n", "working folder once usable", qlonglong(workingBytes));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], kOpenChild) == 0)
        return openFromCommandLine(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "labels") == 0)
        return labelCase(argc, argv);
    const BenchPage::OffscreenPlatform platform;
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const QString screenshot = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QTemporaryDir work;
    BenchPage::useProductWithFoldersIn(work.path());
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    QDir().mkpath(QDir(work.path()).filePath(profile.receivedPagesFolderName));
    SKTWindowController::installAsWindowMaker();

    const QString site = QDir(work.path()).filePath(QStringLiteral("Bench Site"));
    QDir().mkpath(site);
    const QString first = QDir(site).filePath(QStringLiteral("page1.") + profile.documentExtension);
    {
        SKTDocument source;
        source.makeWindowControllers();
        source.setTempSavePathLocal(QDir(work.path()).filePath(QStringLiteral("source")));
        QDir().mkpath(source.tempSavePathLocal());
        source.setPageFileExtension(QStringLiteral("html"));
        source.setPageOfficialName(QStringLiteral("Bench Page"));
        BenchPage::Size size;
        size.textBoxes = 20;
        size.images = 2;
        BenchPage::build(source, size, BenchPage::pictures(size));
        const DocumentResult saved = source.saveThisPage(first, 0);
        if (!saved) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.error));
            return 1;
        }
    }
    for (int i = 2; i <= pages; ++i)
        QFile::copy(first, QDir(site).filePath(QStringLiteral("page%1.").arg(i) + profile.documentExtension));

    SKTDocument document;
    SKTWindowController* window = &BenchPage::websiteWindow(document, site);

    Bench::Times shows;
    Bench::Times unzips;
    const QString loop =
        QStringLiteral("mkdir -p \"$0\" && for f in *.%1; do unzip -q -o \"$f\" -d \"$0/$f\" || exit 1; done")
            .arg(profile.documentExtension);
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        window->refreshWebsite();
        QApplication::processEvents();
        shows.add(Bench::millisecondsSince(start));
        if (window->siteIconArray().size() != pages || document.pageLoadFailed()) {
            std::fprintf(stderr, "the page list shows %lld of %d pages\n",
                         qlonglong(window->siteIconArray().size()), pages);
            return 1;
        }
        const QString out = QDir(work.path()).filePath(QStringLiteral("unzipped%1").arg(run));
        unzips.add(Bench::timedTool(QStringLiteral("sh"), {QStringLiteral("-c"), loop, out}, site));
    }
    std::printf(
        "PageListBench: %d pages of 20 text boxes and 2 photo-like images, %d runs, page document %lld "
        "bytes\n",
        pages, runs, qlonglong(QFileInfo(first).size()));
    Bench::printRow("scan and show", shows, unzips, "unzip");
    if (!screenshot.isEmpty())
        window->grab().save(screenshot);
    return 0;
}
