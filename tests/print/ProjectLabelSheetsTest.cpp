#include "WindowPrintingSupport.h"

#include "print/MergeRecords.h"
#include "print/PersonalizedCopies.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "support/ProgressStops.h"
#include "window/pages/VelkNSButton.h"

#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <limits>

using namespace PrintTestSupport;

// One label per page of a project on label sheets: the progress window counts the sheets, and the designs a
// merge's copies were made from go on the sheets only when the user says so.

namespace {

const QStringList kTags = {QStringLiteral("[FIRST_NAME]"), QStringLiteral("[LAST_NAME]")};

MergeRecord contact(const QString& first, const QString& id)
{
    return {{"[UNIQUE_CONTACT_ID]", id},
            {"[FIRST_NAME]", first},
            {"[LAST_NAME]", "Lee"},
            {"Address_Number", "0"}};
}

// How far two pictures of the same size are apart: the sum of their pixels' channel differences.
qint64 distance(const QImage& first, const QImage& second)
{
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum;
}

// The pages whose page image the sheet shows, each picture matched to the tile whose image, read at its size,
// is nearest to it: the open page is drawn anew, so its picture is its stored one up to antialiasing.
QStringList placedDesigns(SKTWindowController& window, const PrintRenderingView& sheet)
{
    QStringList pages;
    for (const PlacedPicture& placed : sheet.imageViews()) {
        const QImage picture = placed.picture().convertToFormat(QImage::Format_RGB32);
        QString nearest;
        qint64 nearestDistance = std::numeric_limits<qint64>::max();
        for (const VelkNSButton* tile : window.siteIconArray()) {
            QImageReader reader(tile->imagePath());
            reader.setScaledSize(picture.size());
            const QImage stored = reader.read().convertToFormat(QImage::Format_RGB32);
            if (stored.size() != picture.size())
                continue;
            const qint64 apart = distance(stored, picture);
            if (apart < nearestDistance) {
                nearestDistance = apart;
                nearest = tile->pageName();
            }
        }
        if (!nearest.isEmpty())
            pages.append(nearest);
    }
    return pages;
}

} // namespace

// The sheets are counted once, each as it is made and printed, by the page of its first label.
TEST_F(WindowPrintingTest, TheProgressWindowCountsTheSheetsOnceAsEachIsMadeAndPrinted)
{
    SKTWindowController& window = openThreeDesignsOverTwoSheets();
    WindowPrinting& printing = WindowPrinting::of(window);
    QStringList told;
    JobProgress::setObserver([&told](JobProgress&, int done, int total, const QString& text) {
        told << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(text);
    });
    compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
    JobProgress::setObserver({});

    EXPECT_EQ(told, QStringList({QStringLiteral("0/2 a.velkpage"), QStringLiteral("1/2 b.velkpage")}));
    // The window's last composed sheet is the second, with the labels of "b" and "c".
    EXPECT_EQ(printing.printView().imageViewCount(), 2);
    // The window as the last sheet was printed; it went when the sheets were done.
    const ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->progressFileTextField()->text(), QStringLiteral("b.velkpage"));
    EXPECT_EQ(progress->progressStatusTextfield()->text(), QStringLiteral("Please wait: 1/2 completed"));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(printJobs, 1);
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->numPages(), 2);
}

TEST_F(WindowPrintingTest, TheDesignOfAMergeGoesOnTheSheetsBesideItsCopiesOnlyWhenTheUserSaysSo)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("card"), Qt::red}}, kThirtyLabels);
    DataCentre::mutableProfile().personalizedTagList = kTags;
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
    window.addGraphicViewTextBox(QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QString(), -99,
                                 QRectF(10, 10, 400, 120));
    ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
    WindowPrinting& printing = WindowPrinting::of(window);

    // The design alone is printed as it is, tags and all.
    compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
    EXPECT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    EXPECT_EQ(printing.printView().imageViewCount(), 1);

    selectedContactRecords() = {contact(QStringLiteral("Ann"), QStringLiteral("1")),
                                contact(QStringLiteral("Bo"), QStringLiteral("2"))};
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    selectedContactRecords().clear();
    ASSERT_EQ(window.siteIconArray().size(), 3);
    ASSERT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    struct Case {
        const char* answer;
        int placed; // -1: nothing composed
    };
    for (const Case& c : {Case{"Leave Out", 2}, Case{"Print All", 3}, Case{"Cancel", -1}}) {
        SCOPED_TRACE(c.answer);
        alerts.clear();
        alerts.answer(QString::fromLatin1(c.answer));
        const int jobs = printJobs;
        if (c.placed < 0) {
            printing.printSheetWithDifferentLabels();
            EXPECT_FALSE(printing.isComposing());
        } else {
            compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
            const QStringList placed = placedDesigns(window, printing.printView());
            EXPECT_EQ(placed.size(), c.placed) << qPrintable(placed.join(u' '));
            EXPECT_EQ(placed.contains(QStringLiteral("card.velkpage")), c.placed == 3);
        }
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message,
                  QStringLiteral("Leave out the designs with unfilled tags?"));
        EXPECT_EQ(alerts.records().first().informative,
                  QStringLiteral("1 of the 3 designs in this project still show personalization tags such as "
                                 "[FIRST_NAME]: they are the designs personalized copies are made from, not "
                                 "copies for a contact.\n\nLeave them out of the sheets, or print them with "
                                 "their tags?"));
        EXPECT_EQ(printJobs, jobs + (c.placed < 0 ? 0 : 1));
    }
}

// Print Different Labels asks for the printer before it makes the sheets: cancelling the panel makes none.
// Stopped midway, by Escape, by its Cancel or by the progress window's close box, it prints the sheets made,
// says how many, and keeps the last of them as the window's last composed sheet.
TEST_F(WindowPrintingTest, SheetsAreMadeAfterThePrintPanelAndAStopMidwayPrintsTheSheetsMade)
{
    SKTWindowController& window = openThreeDesignsOverTwoSheets();
    WindowPrinting& printing = WindowPrinting::of(window);
    QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);

    cancelsPrintPanel = true;
    printing.printSheetWithDifferentLabels();
    EXPECT_EQ(printJobs, 1);
    EXPECT_FALSE(printing.isComposing());
    QTest::qWait(50);
    EXPECT_TRUE(composed.isEmpty());
    EXPECT_EQ(printing.printView().imageViewCount(), 0);
    cancelsPrintPanel = false;

    for (const ProgressStop& way : kProgressStops) {
        SCOPED_TRACE(way.how);
        // The user stops as the second sheet's turn comes.
        bool atSecondSheet = false;
        JobProgress::setObserver([&](JobProgress&, int done, int total, const QString&) {
            ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
            if (done != 1 || total != 2 || !progress)
                return;
            atSecondSheet = true;
            EXPECT_TRUE(progress->isVisible());
            EXPECT_TRUE(progress->cancelButton()->isVisible());
            way.stop(*progress);
        });
        alerts.clear();
        const int jobs = printJobs;
        QFile::remove(printedPath());
        compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
        JobProgress::setObserver({});
        ASSERT_TRUE(atSecondSheet);
        EXPECT_EQ(printJobs, jobs + 1);
        const auto printed = readPdf(printedPath());
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->numPages(), 1);
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Printing stopped")});
        EXPECT_EQ(
            alerts.records().first().informative,
            QStringLiteral("1 of 2 pages were printed before you stopped. Print again to have every page."));
        EXPECT_EQ(printing.printView().imageViewCount(), 1);
        EXPECT_FALSE(DataCentre::sharedProgressWindow() && DataCentre::sharedProgressWindow()->isVisible());
    }
}

// The window closed while its sheets are made, as when the program quits, stops them before it goes and says
// what was printed, as a stop with Escape does, and then closes: no sheet is made after the window is gone.
TEST_F(WindowPrintingTest, AWindowClosedWhileItsSheetsAreMadeStopsThemAndSaysWhatWasPrinted)
{
    SKTWindowController& window = openThreeDesignsOverTwoSheets();
    QPointer<WindowPrinting> printing = &WindowPrinting::of(window);
    QSignalSpy composed(printing.data(), &WindowPrinting::compositionFinished);
    QPointer<QWidget> closing(&window);
    JobProgress::setObserver([&](JobProgress&, int done, int total, const QString&) {
        if (done == 1 && total == 2 && closing)
            closing->close();
    });
    printing->printSheetWithDifferentLabels();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !composed.isEmpty(); }, 60000));
    JobProgress::setObserver({});
    EXPECT_EQ(composed.size(), 1);
    EXPECT_TRUE(!printing || !printing->isComposing());
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->numPages(), 1);
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Printing stopped")});
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("1 of 2 pages were printed before you stopped. Print again to have every page."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, 5000));
}
