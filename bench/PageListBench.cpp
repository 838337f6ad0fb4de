// Times showing a website folder in a document window (the working copy of every page, the tiles with their
// thumbnails and labels, the order file, and the first page opened) against `unzip` of the same page
// documents, each into a folder of its own, in one shell loop.
//
//   PageListBench [pages] [runs] [screenshot.png]
//
// The pages are copies of one saved page of 20 text boxes and 2 photo-like images, each with its own name.
//
// The label case opens a label project of "Fennick Label Designer Pro" (a label page of the texts
// "[FIRST_NAME] [LAST_NAME]", "[STREET]" and "[CITY] [ZIPCODE]" and its merge copies) as a user does from the
// command line: each run is a fresh process that launches the application with one of its pages, watched from
// here. It prints when the first window, then the document window, was first painted, and when the page list
// was usable (every page listed, the application back in its event loop), each counted from the start of the
// process.
//
//   PageListBench labels [pages=220] [runs=3]
#include "BenchPage.h"
#include "WebsiteWindow.h"

#include "app/documents/DocumentController.h"
#include "app/launch/ApplicationLaunch.h"
#include "app/launch/SKTAppDelegate.h"
#include "platform/UserDefaults.h"
#include "publish/PagePublishing.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstring>

namespace {

const QString kLabelProduct = QStringLiteral("Fennick Label Designer Pro");
const char* const kOpenChild = "--open";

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
            tell("usable");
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
            tell("painted");
        }
        if (!m_documentPainted && qobject_cast<const SKTWindowController*>(widget->window())) {
            m_documentPainted = true;
            tell("document");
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

    static void tell(const char* what)
    {
        std::printf("%s\n", what);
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

// A label page and its copies under merge-copy names in the folder; answers the path of the first.
QString makeLabelProject(const QString& work, int pages)
{
    BenchPage::useLabelProductWithWindows(kLabelProduct, QDir(work).filePath(QStringLiteral("maker")));
    const ProductProfile& profile = DataCentre::profile();

    const QString site = QDir(work).filePath(QStringLiteral("Labels"));
    QDir().mkpath(site);
    const QString source = QDir(site).filePath(QStringLiteral("label.") + profile.documentExtension);
    const QStringList lines = {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                               QStringLiteral("[CITY] [ZIPCODE]")};
    if (!BenchPage::saveLabelPage(lines, QDir(work).filePath(QStringLiteral("source")), source)) {
        std::fprintf(stderr, "the label page could not be saved\n");
        std::exit(1);
    }
    for (int i = 1; i < pages; ++i)
        QFile::copy(source, QDir(site).filePath(QStringLiteral("Contact%1_person-%1_1.").arg(i) +
                                                profile.documentExtension));
    return source;
}

int labelCase(int argc, char** argv)
{
    const int pages = argc > 2 ? std::max(1, std::atoi(argv[2])) : 220;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const QTemporaryDir work;
    QString first;
    {
        const BenchPage::OffscreenPlatform platform;
        QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        first = makeLabelProject(work.path(), pages);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir(work.path()).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), work.path());

    Bench::Times painted;
    Bench::Times document;
    Bench::Times usable;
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
            if (!moments.contains(line)) {
                std::fprintf(stderr, "the application told \"%s\"\n", line.constData());
                return 1;
            }
            moments.value(line)->add(Bench::millisecondsSince(start));
        }
        child.waitForFinished(60000);
    }
    std::printf("PageListBench: a label project of %d pages opened from the command line, %d runs, page "
                "document %lld bytes\n",
                pages, runs, qlonglong(QFileInfo(first).size()));
    const auto row = [](const char* what, const Bench::Times& times) {
        std::printf("%-32s min %8.1f ms  median %8.1f ms\n", what, times.min(), times.median());
    };
    row("first window painted", painted);
    row("document window painted", document);
    row("page list usable", usable);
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
