#include "WindowPrintingSupport.h"

#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "support/CloseUnderWork.h"
#include "support/ProgressStops.h"

#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace PrintTestSupport;

// Every command that puts out many pages, printed or into a PDF file, counts them in the progress window as
// they are made, with the window answering between two pages; each way of stopping it (the progress window's
// Escape, Cancel and close box, the document window's close box, the quit) stops it before the next page,
// puts out the pages made and says how many; a close or a quit is then asked again. Label sheets composed in
// the background before they are printed stop the same way while they are composed: nothing is printed, the
// user is told how many sheets were made, and only a window that stays is said to keep them.

namespace {

constexpr int kPages = 5;
// The page at which the user stops the command: two pages are made by then.
constexpr int kStopAt = 2;

const QString kOneLabelSheet = QStringLiteral("Label - 1 Per Letter Sheet");

// When the user stops: as the pages go out, or while the sheets are composed before they are printed.
enum class StopWhile { PagesGo, SheetsAreComposed };

struct PageCommand {
    const char* name;
    void (WindowPrinting::*action)();
    bool prints;
    // The sheet the pages are designed on.
    const QString& sheet = kThirtyLabels;
    // Whether the product's pages lie on their sheet, as labels or the pages of a PDF manual do.
    bool onSheet = false;
    StopWhile stopWhile = StopWhile::PagesGo;
};

const PageCommand kPageCommands[] = {
    {"printManual", &WindowPrinting::printManual, true},
    // One label per page on sheets of one label: the sheets are composed, then printed.
    {"printSheetWithDifferentLabels", &WindowPrinting::printSheetWithDifferentLabels, true, kOneLabelSheet},
    {"printSheetWithDifferentLabelsComposing", &WindowPrinting::printSheetWithDifferentLabels, true,
     kOneLabelSheet, false, StopWhile::SheetsAreComposed},
    {"generateTruePDFFile", &WindowPrinting::generateTruePDFFile, false},
    // The PDF of the pages' stored pictures.
    {"generateTruePDFFileFast", &WindowPrinting::generateTruePDFFileFast, false},
    {"putTogetherPDFFiles", &WindowPrinting::putTogetherPDFFiles, false},
    // The PDF Sheet of pages lying on a sheet each: each sheet made as its turn comes.
    {"putTogetherPDFFilesOnSheets", &WindowPrinting::putTogetherPDFFiles, false, kOneLabelSheet, true},
};

// Runs the test's look at a report on the GUI thread, where a composition's reports come from its worker: the
// worker waits meanwhile, and the window's events are seen to as they are between two reports.
void onGuiThread(const std::function<void()>& look)
{
    if (QThread::currentThread() == qApp->thread())
        look();
    else
        QMetaObject::invokeMethod(qApp, look, Qt::BlockingQueuedConnection);
}

// The ways to stop: the three of the progress window, then the window's close box and the quit.
struct PageStop {
    std::string how;
    std::function<void(ProgressIndicatorWindowController&)> fromProgress;
    bool closes = false;
    bool quitting = false;
};

std::vector<PageStop> pageStops()
{
    std::vector<PageStop> stops;
    for (const ProgressStop& way : kProgressStops)
        stops.push_back({way.how, way.stop});
    for (const bool quitting : CloseUnderWork::kQuitting)
        stops.push_back({std::string("window ") + CloseUnderWork::name(quitting), {}, true, quitting});
    return stops;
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
    const bool composing = command.stopWhile == StopWhile::SheetsAreComposed;
    QList<std::pair<QString, QColor>> designs;
    for (int page = 0; page < kPages; ++page)
        designs.append({QStringLiteral("page%1").arg(page + 1), QColor::fromHsv(page * 60, 200, 220)});
    SKTWindowController& window = openDesigns(designs, command.sheet);
    WindowPrinting& printing = WindowPrinting::of(window);
    const QString file = QDir(homePath()).filePath(QStringLiteral("pages.pdf"));
    panels.choose({file});
    CloseUnderWork ways;

    // At the start, before any page is made, the count is on screen; between the first and the second page
    // the window's events are seen to; at the third the user stops.
    bool countAtStart = false;
    bool answered = false;
    bool answeredBetweenPages = false;
    QString countWhenStopped;
    QPointer<QWidget> watched(&window);
    JobProgress::setObserver([&](JobProgress&, int done, int total, const QString& text) {
        // The composition's sheets are counted "sheet 1 of 5"; the pages that go out, by their names.
        if (total != kPages || text.startsWith(QLatin1String("sheet")) != composing)
            return;
        onGuiThread([&, done] {
            ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
            if (!progress || !progress->isVisible())
                return;
            if (done == 0)
                countAtStart = progress->progressStatusTextfield()->text() ==
                               QStringLiteral("Please wait: 0/5 completed");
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
    });
    compose(printing, command.action);
    JobProgress::setObserver({});

    EXPECT_TRUE(countAtStart);
    EXPECT_TRUE(answeredBetweenPages);
    EXPECT_EQ(countWhenStopped, QStringLiteral("Please wait: 2/5 completed"));
    ASSERT_EQ(alerts.messages(), QStringList{command.prints ? QStringLiteral("Printing stopped")
                                                            : QStringLiteral("Export stopped")});
    if (composing) {
        // Sheets composed but not printed stay for the preview only in a window that stays.
        QString told = QStringLiteral("2 of 5 sheets were composed, and nothing was printed.");
        if (!stop.closes)
            told += QStringLiteral(" The composed sheets stay in this window until the next print: Print "
                                   "Preview shows the last of them.");
        EXPECT_EQ(alerts.records().first().informative, told);
        EXPECT_FALSE(QFile::exists(printedPath()));
    } else {
        EXPECT_EQ(alerts.records().first().informative,
                  command.prints
                      ? QStringLiteral("2 of 5 pages were printed before you stopped. Print again to have "
                                       "every page.")
                      : QStringLiteral("2 of 5 pages were saved to\n%1\nbefore you stopped. Export again "
                                       "to have every page.")
                            .arg(file));
        const auto written = readPdf(command.prints ? printedPath() : file);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->numPages(), kStopAt);
    }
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
                             std::replace(how.begin(), how.end(), ' ', '_');
                             return std::string(std::get<0>(info.param).name) + "_" + how;
                         });
