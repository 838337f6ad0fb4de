// Times saving a page into its page document against `zip -r` of what the save packed (the page folder,
// the page file and the screenshots beside it), run on the same files in the same run. The photos are
// JPEG files on disk, read as the add-image command reads them. Each run builds its pages anew:
//
//   no window      a document without a window: its photos read from the files; no screenshots
//   window         a document window: its photos added by the add-image command from the open panel, and
//                  the page saved with the Save command, screenshots included, as the application saves
//   first save     the first save of the new page (every picture file written)
//   one text edit  the save after changing the text of one text box
//
// Beside the times, the bytes of the page document the edited save wrote.
//
// Then the program runs itself again pinned to two cores (the last two it may use) and prints the same
// rows marked "2 cores"; the archive tool runs on the same two cores there.
//
//   SavePageBench [text boxes] [images] [runs]
#include "BenchPage.h"

#include "canvas/media/PictureFile.h"
#include "canvas/view/SKTGraphicView.h"
#include "model/text/TextStorage.h"
#include "platform/FilePanel.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sched.h>

namespace {

const char kPinnedOption[] = "--cores=";
const char kPhotosOption[] = "--photos=";

// The value of "--name=value" among the arguments; empty when absent.
QString option(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, std::strlen(name)) == 0)
            return QString::fromLocal8Bit(argv[i] + std::strlen(name));
    }
    return {};
}

// Pins the process to the cores "a,b" before any thread starts, so every thread it makes and every tool
// it runs stays on them.
bool pinTo(const QString& cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const QString& core : cores.split(u','))
        CPU_SET(core.toInt(), &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

// The last two cores this process may run on, "a,b"; empty with fewer than two.
QString lastTwoCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return {};
    QStringList cores;
    for (int core = CPU_SETSIZE - 1; core >= 0 && cores.size() < 2; --core) {
        if (CPU_ISSET(core, &set))
            cores.prepend(QString::number(core));
    }
    return cores.size() == 2 ? cores.join(u',') : QString();
}

// Photo-like JPEG files as a camera leaves them, one per image.
QStringList writePhotos(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i + 1));
        if (!QFileInfo::exists(path) && !BenchPage::photoLike(i + 1).save(path, "JPG", 90)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            std::exit(1);
        }
        paths.append(path);
    }
    return paths;
}

void changeOneTextBox(SKTDocument& document, int run)
{
    for (const auto& graphic : document.graphics()) {
        if (auto* box = qobject_cast<SKTText*>(graphic.get())) {
            box->contents().setString(QStringLiteral("Changed in run %1").arg(run));
            break;
        }
    }
    document.setDocumentChangedCounter(1);
}

void mustHaveSaved(const DocumentResult& saved)
{
    if (!saved) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.error));
        std::exit(1);
    }
}

// The Save command of the window's menu.
void saveFromWindow(SKTDocument& document)
{
    if (!document.saveDocumentWithDelegate({})) {
        std::fprintf(stderr, "the window's save failed\n");
        std::exit(1);
    }
}

// `zip -r` of what the page document holds, beside it in the page's working folder.
double zipOfSavedPage(const SKTDocument& document, const QString& folder)
{
    const QString archive = QDir(folder).filePath(QStringLiteral("tool.zip"));
    QFile::remove(archive);
    const QString page = document.pageName();
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("-q"), archive, page,
                          page + QStringLiteral(".html")};
    for (const QString& screenshot : {page + QStringLiteral(".png"), page + QStringLiteral("@2x.png")}) {
        if (QFileInfo::exists(QDir(folder).filePath(screenshot)))
            arguments.append(screenshot);
    }
    return Bench::timedTool(QStringLiteral("zip"), arguments, folder);
}

struct Rows {
    Bench::Times firstSaves;
    Bench::Times editedSaves;
    Bench::Times zips;
    qint64 smallestDocument = 0; // bytes of the page document after the edited save, the smallest of the runs

    void keepDocumentSize(const QString& location)
    {
        const qint64 bytes = QFileInfo(location).size();
        smallestDocument = smallestDocument == 0 ? bytes : std::min(smallestDocument, bytes);
    }

    void print(const char* what, const QString& cores) const
    {
        const QString marked = cores.isEmpty() ? QString() : QStringLiteral(", 2 cores");
        Bench::printRow(qPrintable(QStringLiteral("%1: first save%2").arg(what, marked)), firstSaves, zips,
                        "zip -r");
        Bench::printRow(qPrintable(QStringLiteral("%1: one text edit%2").arg(what, marked)), editedSaves, zips,
                        "zip -r");
        std::printf("%s: page document%s min %lld bytes\n", what, qPrintable(marked), qlonglong(smallestDocument));
    }
};

// A page document in a working folder of its own.
void prepare(SKTDocument& document, const QString& folder)
{
    QDir().mkpath(folder);
    document.setTempSavePathLocal(folder);
    document.setPageFileExtension(QStringLiteral("html"));
}

void runWithoutWindow(Rows& rows, const BenchPage::Size& size, const QStringList& photos, const QString& folder,
                      int run)
{
    std::vector<QImage> pictures;
    for (const QString& photo : photos)
        pictures.push_back(PictureFile::readOrRefuse(photo, nullptr));
    SKTDocument document;
    prepare(document, folder);
    BenchPage::build(document, size, pictures, PictureFile::typeOfPath(photos.value(0)));
    const QString location = QDir(folder).filePath(QStringLiteral("bench.velk"));

    auto start = std::chrono::steady_clock::now();
    mustHaveSaved(document.saveThisPage(location, 0));
    rows.firstSaves.add(Bench::millisecondsSince(start));
    changeOneTextBox(document, run);
    start = std::chrono::steady_clock::now();
    mustHaveSaved(document.saveThisPage(location, 0));
    rows.editedSaves.add(Bench::millisecondsSince(start));
    rows.keepDocumentSize(document.fileLocation());
    rows.zips.add(zipOfSavedPage(document, folder));
}

void runInWindow(Rows& rows, const BenchPage::Size& size, const QStringList& photos, const QString& folder,
                 int run)
{
    SKTDocument document;
    document.makeWindowControllers();
    auto* window = dynamic_cast<SKTWindowController*>(document.windowController());
    window->resize(1280, 800);
    window->show();
    prepare(document, folder);
    BenchPage::Size textOnly = size;
    textOnly.images = 0;
    BenchPage::build(document, textOnly, {});
    const QString location = QDir(folder).filePath(QStringLiteral("bench.velk"));
    // The open panel answers with the photos, the save panel with the page document's place.
    FilePanel::setResponder([&](const FilePanelRequest& request) {
        return request.kind == FilePanelRequest::Open ? photos : QStringList{location};
    });
    window->graphicView()->addNewImage();
    QApplication::processEvents();
    if (document.images().size() != photos.size()) {
        std::fprintf(stderr, "the window added %lld of %lld photos\n", qlonglong(document.images().size()),
                     qlonglong(photos.size()));
        std::exit(1);
    }

    auto start = std::chrono::steady_clock::now();
    saveFromWindow(document);
    rows.firstSaves.add(Bench::millisecondsSince(start));
    changeOneTextBox(document, run);
    start = std::chrono::steady_clock::now();
    saveFromWindow(document);
    rows.editedSaves.add(Bench::millisecondsSince(start));
    rows.keepDocumentSize(document.fileLocation());
    rows.zips.add(zipOfSavedPage(document, folder));
    FilePanel::setResponder({});
}

// The same rows from this program run again on two cores, its output passed on.
void runPinned(int argc, char** argv, const QString& photos)
{
    const QString cores = lastTwoCores();
    if (cores.isEmpty()) {
        std::printf("(fewer than two cores: no two-core rows)\n");
        return;
    }
    QStringList arguments;
    for (int i = 1; i < argc && i < 4; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    arguments << QString::fromLatin1(kPinnedOption) + cores << QString::fromLatin1(kPhotosOption) + photos;
    QProcess pinned;
    pinned.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    pinned.start(QCoreApplication::applicationFilePath(), arguments);
    if (!pinned.waitForFinished(-1) || pinned.exitCode() != 0)
        std::fprintf(stderr, "the two-core run failed\n");
}

} // namespace

int main(int argc, char** argv)
{
    const QString cores = option(argc, argv, kPinnedOption);
    if (!cores.isEmpty() && !pinTo(cores)) {
        std::fprintf(stderr, "could not pin to cores %s\n", qPrintable(cores));
        return 1;
    }
    const BenchPage::OffscreenPlatform platform;
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    BenchPage::Size size;
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            numbers.append(QString::fromLocal8Bit(argv[i]));
    }
    size.textBoxes = numbers.value(0, QString::number(size.textBoxes)).toInt();
    size.images = numbers.value(1, QString::number(size.images)).toInt();
    size.runs = std::max(1, numbers.value(2, QString::number(size.runs)).toInt());

    QTemporaryDir work;
    BenchPage::useProductWithFoldersIn(work.path());
    SKTWindowController::installAsWindowMaker();

    const QString givenPhotos = option(argc, argv, kPhotosOption);
    const QString photoFolder = givenPhotos.isEmpty() ? QDir(work.path()).filePath(QStringLiteral("photos")) : givenPhotos;
    const QStringList photos = writePhotos(photoFolder, size.images);

    Rows withoutWindow;
    Rows inWindow;
    for (int run = 0; run < size.runs; ++run) {
        runWithoutWindow(withoutWindow, size, photos, QDir(work.path()).filePath(QStringLiteral("plain%1").arg(run)),
                         run);
        runInWindow(inWindow, size, photos, QDir(work.path()).filePath(QStringLiteral("window%1").arg(run)), run);
    }
    if (cores.isEmpty())
        std::printf("SavePageBench: %d text boxes, %d photo-like JPEG files of 1200 x 800, %d runs\n",
                    size.textBoxes, size.images, size.runs);
    withoutWindow.print("no window", cores);
    inWindow.print("window", cores);
    if (cores.isEmpty())
        runPinned(argc, argv, photoFolder);
    return 0;
}
