// Prints a document of many pages in "Tazmir PDF Author" as File > Print does, into a PDF file the print
// panel chooses: the project's pages, each a page of text boxes and a photo-like picture, in a document
// window. It prints when the first done-of-total was on screen, counted from the command (the window can
// show it only when the program is back in its event loop, which is what a user waits for), and the
// process's resident memory before the command, at its peak during it, and once the print is done and its
// windows are closed. With --pdf-sheet the pages go out as File > Export > PDF Sheet puts them, into the
// file its save panel chooses, and it prints when the panel was asked too. With --label-sheet N the project
// is a mail merge's in "Fennick Label Designer Pro": the product's personalised label (LabelProject.h) and N
// copies of it made for as many addresses, printed with Print Different Labels on sheets of thirty, the
// design left out; the merge is made before the figures are taken. Beside the PDF sheet and the labels it
// prints the same pages first (File > Print, into a PDF file) and gives that print's figures and the ratio.
//
//   PrintPagesBench [pages=80] [--pdf-sheet | --label-sheet N]
#include "BenchPage.h"
#include "BenchProcess.h"
#include "LabelProject.h"
#include "WebsiteWindow.h"

#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/FreedMemory.h"
#include "print/PersonalizedCopies.h"
#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "profile/services/ProgressWindow.h"
#include "window/pages/ProjectFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString kProduct = QStringLiteral("Tazmir PDF Author");
const QString kLabelProduct = QStringLiteral("Fennick Label Designer Pro");
const QString kLabelSource = QStringLiteral("label.vintrosk");
// Far above what a print of the pages takes: only there to end a bench whose print never ends.
constexpr qint64 kMostMilliseconds = 30 * 60 * 1000;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "PrintPagesBench: %s\n", qPrintable(why));
    std::exit(1);
}

// Runs the event loop for a while, as the application does between commands.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A page of the manual: a heading, paragraphs and a photo, saved into the project folder as `path`.
bool savePage(const QString& working, const QString& path)
{
    SKTDocument page;
    page.makeWindowControllers();
    page.setTempSavePathLocal(working);
    QDir().mkpath(page.tempSavePathLocal());
    page.setPageFileExtension(QStringLiteral("html"));
    auto* window = dynamic_cast<SKTWindowController*>(page.windowController());
    window->addGraphicViewTextBox(QStringLiteral("Chapter"), QString(), -99, QRectF(40, 30, 500, 50));
    for (int paragraph = 0; paragraph < 6; ++paragraph)
        window->addGraphicViewTextBox(
            QStringLiteral("Paragraph %1 of the chapter, a few lines of text that the page holds as a text "
                           "box of its own, as a manual's pages do.")
                .arg(paragraph + 1),
            QString(), -99, QRectF(40, 100 + paragraph * 70, 520, 60));
    GraphicPropertyDictionary properties = BenchPage::placed(QRectF(40, 540, 520, 347));
    properties.insert(QStringLiteral("imageName"), QStringLiteral("photo1"));
    properties.insert(QStringLiteral("imageType"), QStringLiteral("JPG"));
    auto photo = std::make_shared<SKTImage>();
    photo->initWithProperties(properties);
    photo->set_contents(BenchPage::photoLike(3));
    page.insertGraphics({photo}, IndexSet{0});
    return page.saveThisPage(path, 0).ok();
}

// The project folder of `pages` copies of one page, in page order.
void makeProject(const QString& site, const QString& working, int pages)
{
    QDir().mkpath(site);
    const QString extension = DataCentre::profile().documentExtension;
    const QString first = QDir(site).filePath(QStringLiteral("page001.") + extension);
    if (!savePage(working, first))
        fail(QStringLiteral("the page could not be saved"));
    QStringList order{QFileInfo(first).fileName()};
    for (int page = 2; page <= pages; ++page) {
        order.append(QStringLiteral("page%1.").arg(page, 3, 10, QLatin1Char('0')) + extension);
        if (!QFile::copy(first, QDir(site).filePath(order.last())))
            fail(QStringLiteral("the page could not be copied"));
    }
    ProjectFolder::writeOrderIndex(site, order);
}

// The label design and `labels` copies of it merged for the addresses of an address book, in the window's
// project folder; the window then shows the design.
void mergeLabels(SKTWindowController& window, const QString& folder, int labels)
{
    if (LabelProject::makeDesign(window, kLabelSource).isEmpty())
        fail(QStringLiteral("the label design could not be made"));
    // One in 25 people has a second address.
    const QByteArray cards = LabelProject::peopleCards(labels);
    const QString cardsFile = QDir(folder).filePath(QStringLiteral("people.vcf"));
    QFile written(cardsFile);
    if (!written.open(QIODevice::WriteOnly) || written.write(cards) != cards.size())
        fail(QStringLiteral("the address book could not be written"));
    written.close();
    selectedContactRecords() = LabelProject::recordsOf(cards, cardsFile).mid(0, labels);
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    selectedContactRecords().clear();
    window.launchSelected(window.grabVelkButtonWithPageName(kLabelSource));
    if (window.siteIconArray().size() != labels + 1)
        fail(QStringLiteral("the merge made %1 copies").arg(window.siteIconArray().size() - 1));
}

// Whether the progress window is on screen with a count of done of total.
bool countShown()
{
    static const QRegularExpression count(QStringLiteral("\\d+/\\d+ completed"));
    const ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
    return progress && progress->isVisible() &&
           count.match(progress->progressStatusTextfield()->text()).hasMatch();
}

// What one output took.
struct Figures {
    qint64 milliseconds = 0;
    qint64 firstCount = -1;
    qint64 fileAsked = -1;
    qint64 bytes = 0;
    double before = 0;
    double peak = 0;
    double after = 0;
    double filesMapped = 0;
};

enum class Output { Print, PdfSheet, Labels };

// Runs the output as the menu command does and waits for its file.
Figures run(WindowPrinting& printing, Output output, const QString& file, QElapsedTimer& clock)
{
    settle(1000);
    FreedMemory::giveBack();
    Figures figures;
    figures.before = Bench::statusMegabytes("VmRSS");
    const double filesBefore = Bench::statusMegabytes("RssFile");
    Bench::resetPeakMemory();
    clock.start();
    bool commandReturned = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (figures.firstCount < 0 && countShown())
            figures.firstCount = clock.elapsed();
    });
    watch.start(5);
    QTimer::singleShot(0, &printing.window(), [&] {
        if (output == Output::Labels)
            printing.printSheetWithDifferentLabels();
        else if (output == Output::PdfSheet)
            printing.putTogetherPDFFiles();
        else
            printing.printManual();
        commandReturned = true;
    });
    while (!(commandReturned && !printing.isComposing() && QFileInfo(file).size() > 0)) {
        if (clock.elapsed() > kMostMilliseconds)
            fail(QStringLiteral("the print did not end"));
        settle(20);
    }
    figures.milliseconds = clock.elapsed();
    watch.stop();
    if (figures.firstCount < 0)
        figures.firstCount = figures.milliseconds;
    DataCentre::dismissProgressIndicator();
    settle(500);
    figures.peak = Bench::statusMegabytes("VmHWM");
    figures.after = Bench::statusMegabytes("VmRSS");
    figures.filesMapped = Bench::statusMegabytes("RssFile") - filesBefore;
    figures.bytes = QFileInfo(file).size();
    return figures;
}

double ratio(double value, double of)
{
    return of > 0 ? value / of : 0;
}

} // namespace

int main(int argc, char** argv)
{
    FreedMemory::shareOneHeap();
    const BenchPage::OffscreenPlatform platform;
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int pages = 80;
    bool pdfSheet = false;
    int labels = 0;
    for (int arg = 1; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--pdf-sheet") == 0)
            pdfSheet = true;
        else if (std::strcmp(argv[arg], "--label-sheet") == 0 && arg + 1 < argc)
            labels = std::max(1, std::atoi(argv[++arg]));
        else
            pages = std::max(1, std::atoi(argv[arg]));
    }
    QTemporaryDir work;
    const QDir folder(work.path());
    BenchPage::useLabelProductWithWindows(labels > 0 ? kLabelProduct : kProduct,
                                          folder.filePath(QStringLiteral("working")));
    // The merge's design is left out of the sheets, the first answer.
    Alert::setResponder([](const Alert& alert) {
        if (!alert.messageText.startsWith(QStringLiteral("Leave out")))
            std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText),
                         qPrintable(alert.informativeText.left(300)));
        return int(Alert::FirstButton);
    });
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    QElapsedTimer clock;
    qint64 fileAsked = -1;
    FilePanel::setResponder([&sheet, &clock, &fileAsked](const FilePanelRequest&) {
        fileAsked = clock.elapsed();
        return QStringList{sheet};
    });
    QString printFile = printed;
    PrintPanel::setResponder([&printFile](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        return true;
    });
    const QString site = folder.filePath(labels > 0 ? QStringLiteral("Labels") : QStringLiteral("Manual"));
    if (labels == 0)
        makeProject(site, folder.filePath(QStringLiteral("making")), pages);
    else
        QDir().mkpath(site);

    SKTDocument document;
    SKTWindowController& window = BenchPage::websiteWindow(document, site);
    window.refreshWebsite();
    if (labels > 0)
        mergeLabels(window, folder.path(), labels);
    WindowPrinting& printing = WindowPrinting::of(window);
    const Output output = labels > 0 ? Output::Labels : pdfSheet ? Output::PdfSheet : Output::Print;
    // The print of the same pages first, the floor the other outputs are measured against.
    const Figures print = run(printing, Output::Print, printed, clock);
    std::printf(
        "PrintPagesBench: the print of the %d pages of the project in %lld ms, %lld bytes of PDF, first "
        "count after %lld ms, memory before %.0f MB, peak %.0f MB, after %.0f MB\n",
        int(window.siteIconArray().size()), qlonglong(print.milliseconds), qlonglong(print.bytes),
        qlonglong(print.firstCount), print.before, print.peak, print.after);
    if (output == Output::Print)
        return 0;
    if (output == Output::Labels)
        printFile = sheet;
    const Figures made = run(printing, output, sheet, clock);
    std::printf("PrintPagesBench: first count shown after %lld ms (the print's %lld ms)\n",
                qlonglong(made.firstCount), qlonglong(print.firstCount));
    if (output == Output::Labels) {
        std::printf(
            "PrintPagesBench: %d merged labels printed on their sheets in %lld ms, the print of the same "
            "pages %lld ms, ratio %.2f; %lld bytes of PDF (the print's %lld)\n",
            labels, qlonglong(made.milliseconds), qlonglong(print.milliseconds),
            ratio(made.milliseconds, print.milliseconds), qlonglong(made.bytes), qlonglong(print.bytes));
    } else {
        std::printf("PrintPagesBench: the save panel was asked after %lld ms\n", qlonglong(fileAsked));
        std::printf(
            "PrintPagesBench: %d pages of the PDF sheet written in %lld ms, the print of the same pages "
            "%lld ms, ratio %.2f; %lld bytes of PDF (the print's %lld)\n",
            pages, qlonglong(made.milliseconds), qlonglong(print.milliseconds),
            ratio(made.milliseconds, print.milliseconds), qlonglong(made.bytes), qlonglong(print.bytes));
    }
    std::printf(
        "PrintPagesBench: memory before %.0f MB, peak %.0f MB (the print's %.0f MB, ratio %.2f), after "
        "%.0f MB (%.2f x before)\n",
        made.before, made.peak, print.peak, ratio(made.peak, print.peak), made.after,
        ratio(made.after, made.before));
    // The printing system's libraries (CUPS and what it loads), mapped by the first print, stay with any
    // program that printed.
    std::printf(
        "PrintPagesBench: of that, files mapped %.1f MB more than before (libraries the print loaded)\n",
        made.filesMapped);
    return 0;
}
