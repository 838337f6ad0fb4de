#include "WindowPrintingSupport.h"

#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "support/CloseUnderWork.h"
#include "support/ProgressStops.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cctype>

using namespace PrintTestSupport;

// Every command that puts out many pages, printed or into a PDF file, counts them in the progress window as
// they are made, with the window answering between two pages; each way of stopping it (the progress window's
// Escape, Cancel and close box, Ctrl+Q there, the document window's close box, the quit) stops it before the
// next page, puts out whole every page made, those still being packed on other cores included, and says how
// many; a close or a quit is then asked again, and a quit tells no one to print or export again. Label sheets
// are such pages: the printer or the file is chosen first, the count is on screen before any label is drawn,
// and each sheet is made from its own labels as its turn comes, so a stop leaves the sheets after it unmade
// and the window's last composed sheet is the last one made.

namespace {

constexpr int kPages = 5;
// The page at which the user stops the command: two pages are made by then.
constexpr int kStopAt = 2;

const QString kOneLabelSheet = QStringLiteral("Label - 1 Per Letter Sheet");

struct PageCommand {
    const char* name;
    void (WindowPrinting::*action)();
    bool prints;
    // The sheet the pages are designed on.
    const QString& sheet = kThirtyLabels;
    // Whether the product's pages lie on their sheet, as labels or the pages of a PDF manual do.
    bool onSheet = false;
    // Whether the pages are label sheets, and whether every label of them is the page the window shows.
    bool labelSheets = false;
    bool sameLabels = false;
    // The designs of the project, and the copies asked for in the print panel.
    int designs = kPages;
    int copies = 1;
    // The pages that go out.
    int pages = kPages;
};

const PageCommand kPageCommands[] = {
    {"printManual", &WindowPrinting::printManual, true},
    // One label per page on sheets of one label.
    {"printSheetWithDifferentLabels", &WindowPrinting::printSheetWithDifferentLabels, true, kOneLabelSheet,
     false, true},
    {"exportSheetDifferentLabels", &WindowPrinting::exportSheetDifferentLabels, false, kOneLabelSheet, false,
     true},
    // The one sheet of the page the window shows, as many times as the print panel asks.
    {"printSheetWithSameLabels", &WindowPrinting::printSheetWithSameLabels, true, kOneLabelSheet, false, true,
     true, kPages, kPages},
    {"generateTruePDFFile", &WindowPrinting::generateTruePDFFile, false},
    // The PDF of the pages' stored pictures.
    {"generateTruePDFFileFast", &WindowPrinting::generateTruePDFFileFast, false},
    {"putTogetherPDFFiles", &WindowPrinting::putTogetherPDFFiles, false},
    // The PDF Sheet of pages lying on a sheet each: each sheet made as its turn comes.
    {"putTogetherPDFFilesOnSheets", &WindowPrinting::putTogetherPDFFiles, false, kOneLabelSheet, true, true},
    // Three hundred labels on sheets of thirty, each label drawn from its page when its sheet's turn comes.
    {"printSheetWithDifferentLabels300", &WindowPrinting::printSheetWithDifferentLabels, true, kThirtyLabels,
     false, true, false, 300, 1, 10},
};

// The ways to stop: the three of the progress window and Ctrl+Q there, then the window's close box and the
// quit.
struct PageStop {
    std::string how;
    std::function<void(ProgressIndicatorWindowController&)> fromProgress;
    bool closes = false;
    bool quitting = false;
    // Whether the program's quit is asked by the key, not by the test.
    bool quitKey = false;
};

std::vector<PageStop> pageStops()
{
    std::vector<PageStop> stops;
    for (const ProgressStop& way : kProgressStops)
        stops.push_back({way.how, way.stop});
    stops.push_back({kQuitFromProgress.how,
                     [](ProgressIndicatorWindowController& progress) {
                         kQuitFromProgress.stop(progress);
                         // The program takes the key at once, before the next page.
                         QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
                     },
                     true, true, true});
    for (const bool quitting : CloseUnderWork::kQuitting)
        stops.push_back({std::string("window ") + CloseUnderWork::name(quitting), {}, true, quitting});
    return stops;
}

// The colour of the label on the top left of the window's last composed sheet; none before any was made.
std::optional<QColor> lastSheetsColour(const WindowPrinting& printing)
{
    const QList<PlacedPicture> labels = printing.printView().imageViews();
    if (labels.isEmpty())
        return std::nullopt;
    const QImage picture = labels.first().picture();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

using PageRunCase = std::tuple<PageCommand, PageStop>;

void PrintTo(const PageRunCase& c, std::ostream* out)
{
    *out << std::get<0>(c).name << ", " << std::get<1>(c).how;
}

class ManyPagesTest : public WindowPrintingTest, public testing::WithParamInterface<PageRunCase> {};

} // namespace

TEST_P(ManyPagesTest, TheCountShowsTheWindowAnswersAndAStopSaysWhatWentOut)
{
    const auto& [command, stop] = GetParam();
    DataCentre::mutableProfile().printSheetDesign = command.onSheet;
    QList<std::pair<QString, QColor>> designs;
    for (int page = 0; page < command.designs; ++page)
        designs.append({QStringLiteral("page%1").arg(page + 1),
                        QColor::fromHsv(page * 300 / command.designs, 200, 220)});
    SKTWindowController& window = openDesigns(designs, command.sheet);
    WindowPrinting& printing = WindowPrinting::of(window);
    const QPointer<QWidget> watched(&window);
    const QString file = QDir(homePath()).filePath(QStringLiteral("pages.pdf"));
    panels.choose({file});
    copiesAsked = command.copies;
    CloseUnderWork ways;
    if (stop.quitKey)
        ways.quitAsTheProgram();
    // The label of the sheet made last when the user stops: the page the window shows on every spot, or
    // that sheet's first label.
    const int labelsPerSheet = command.designs / command.pages;
    const QString shown = QFileInfo(window.document()->fileLocation()).completeBaseName();
    const QColor stoppedSheetsColour =
        command.sameLabels ? std::find_if(designs.cbegin(), designs.cend(),
                                          [&](const auto& design) { return design.first == shown; })
                                 ->second
                           : designs.value((kStopAt - 1) * labelsPerSheet).second;

    // At the start, before any page is made, the count is on screen; between the first and the second page
    // the window's events are seen to; at the third the user stops.
    const QString total = QString::number(command.pages);
    bool countAtStart = false;
    bool answered = false;
    bool answeredBetweenPages = false;
    QString countWhenStopped;
    std::optional<QColor> sheetAtStart;
    std::optional<QColor> sheetWhenStopped;
    JobProgress::setObserver([&](JobProgress&, int done, int pages, const QString&) {
        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        if (pages != command.pages || !progress || !progress->isVisible())
            return;
        if (done == 0) {
            countAtStart = progress->progressStatusTextfield()->text() ==
                           QStringLiteral("Please wait: 0/%1 completed").arg(total);
            sheetAtStart = lastSheetsColour(printing);
        }
        if (done == 1)
            QTimer::singleShot(0, &window, [&answered] { answered = true; });
        if (done != kStopAt)
            return;
        answeredBetweenPages = answered;
        countWhenStopped = progress->progressStatusTextfield()->text();
        if (stop.fromProgress)
            stop.fromProgress(*progress);
        else
            CloseUnderWork::close(window, stop.quitting);
    });
    compose(printing, command.action);
    JobProgress::setObserver({});
    // The sheet counted last may still be composed on another core when the user stops: it is put out whole,
    // and is the window's last composed one once the run has ended.
    sheetWhenStopped = lastSheetsColour(printing);

    EXPECT_TRUE(countAtStart);
    EXPECT_TRUE(answeredBetweenPages);
    EXPECT_EQ(countWhenStopped, QStringLiteral("Please wait: 2/%1 completed").arg(total));
    if (command.labelSheets) {
        EXPECT_FALSE(sheetAtStart) << "no sheet is made before the count is on screen";
        ASSERT_TRUE(sheetWhenStopped) << "each sheet is made as its turn comes";
        EXPECT_TRUE(near(*sheetWhenStopped, stoppedSheetsColour))
            << "the sheet made last is the one the count had reached: "
            << sheetWhenStopped->name().toStdString() << " for " << stoppedSheetsColour.name().toStdString();
        // Packed small for a window that stays; quitting, it is kept as made, nothing packed after the account.
        // The same labels are the page's stored picture, as small as it comes either way.
        EXPECT_EQ(printing.printView().imageViews().first().imageData.isEmpty(),
                  stop.quitting && !command.sameLabels);
    }
    ASSERT_EQ(alerts.messages(), QStringList{command.prints ? QStringLiteral("Printing stopped")
                                                            : QStringLiteral("Export stopped")});
    // Quitting, the user is told what was kept and that the program is quitting, not to do it again.
    QString told =
        command.prints
            ? QStringLiteral("2 of %1 pages were printed before you stopped.").arg(total)
            : QStringLiteral("2 of %1 pages were saved to\n%2\nbefore you stopped.").arg(total, file);
    if (stop.quitting)
        told += QStringLiteral(" %1 is quitting now.").arg(DataCentre::profile().productDisplayName);
    else
        told += command.prints ? QStringLiteral(" Print again to have every page.")
                               : QStringLiteral(" Export again to have every page.");
    EXPECT_EQ(alerts.records().first().informative, told);
    const auto written = readPdf(command.prints ? printedPath() : file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->numPages(), kStopAt);
    EXPECT_FALSE(printing.isComposing());
    if (stop.closes)
        ways.expectAskedAgain(watched, stop.quitting);
    else
        EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Commands, ManyPagesTest,
                         testing::Combine(testing::ValuesIn(kPageCommands), testing::ValuesIn(pageStops())),
                         [](const testing::TestParamInfo<PageRunCase>& info) {
                             std::string how = std::get<1>(info.param).how;
                             std::replace_if(
                                 how.begin(), how.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return std::string(std::get<0>(info.param).name) + "_" + how;
                         });
