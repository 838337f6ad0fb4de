// Times opening the index of a project's pages, the website settings sheet ("Database Index" in the record
// products, "Website Preferences" elsewhere), over a project made as its user makes it, and the memory the
// process holds before it opens, once it shows, at its peak and once it has closed again.
//
//   RecordIndexBench [records=300] [runs=3]
//
// The records of "All My Wendrils 2": a patient database started from the product's base template, each
// record added through the new-profile sheet with its fields typed and a photo of its own (a camera picture,
// 1600 x 1200).
//
//   RecordIndexBench [records=300] --duplicates [clicks=300]
//
// The records of "Student Varrows", made the same way; with the index shown, one record ticked and its
// Duplicate clicked that many times one after the other, each click timed until the sheet has handled it and
// painted; the medians of the first and the last fifty clicks are printed, and the memory before the sheet
// opened against the memory once it has closed again.
//
//   RecordIndexBench recipes [pages=100] [runs=3]
//
// The recipes of "Crundle Rice Recipe Manager": the product's recipe card, duplicated from the page list
// until the project holds that many; with the sheet shown, every row is duplicated in it as well (a row per
// page twice over), and the memory of that is printed too.
#include "BenchPage.h"
#include "BenchProcess.h"
#include "BenchTiming.h"
#include "WebsiteWindow.h"

#include "platform/Alert.h"
#include "platform/FreedMemory.h"
#include "print/AddNewHumanPatientViewController.h"
#include "print/ProfilePhotoView.h"
#include "print/ProfileRecords.h"
#include "print/ProfileSheetFields.h"
#include "window/SKTWindowController.h"
#include "window/pages/ListingIconView.h"
#include "window/sheets/WebsiteSettingsWindowController.h"
#include "window/views/FlippedNSView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const QString kRecordProduct = QStringLiteral("All My Wendrils 2");
const QString kStudentProduct = QStringLiteral("Student Varrows");
const QString kRecipeProduct = QStringLiteral("Crundle Rice Recipe Manager");

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "RecordIndexBench: %s\n", qPrintable(why));
    std::exit(1);
}

// Runs what the windows have queued for a while, as the application's event loop does between two clicks.
void settle(int milliseconds = 300)
{
    QEventLoop settling;
    QTimer::singleShot(milliseconds, &settling, &QEventLoop::quit);
    settling.exec();
}

// Counts the paints of a window's widgets.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
        if (widget && qobject_cast<WebsiteSettingsWindowController*>(widget->window()))
            m_painted = true;
        return false;
    }
    bool painted() const { return m_painted; }

private:
    bool m_painted = false;
};

// The application, its product set up as at launch with its folders in a temporary work folder, every alert
// answered with its first button.
class ProductProcess {
public:
    ProductProcess(int& argc, char** argv, const QString& product)
        : m_application(argc, argv)
    {
        std::setlocale(LC_NUMERIC, "C");
        BenchPage::useProductWithFoldersIn(m_work.path(), product);
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        QDir().mkpath(QDir(m_work.path()).filePath(profile.receivedPagesFolderName));
        SKTWindowController::installAsWindowMaker();
        PagePublishing::install();
        Alert::setResponder([](const Alert& alert) {
            std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText),
                         qPrintable(alert.informativeText));
            return int(Alert::FirstButton);
        });
    }

    QString site(const QString& name) const
    {
        const QString folder = QDir(m_work.path()).filePath(name);
        QDir().mkpath(folder);
        return folder;
    }

private:
    const bool m_oneHeap = (FreedMemory::shareOneHeap(), true);
    const BenchPage::OffscreenPlatform m_platform;
    QApplication m_application;
    QTemporaryDir m_work;
};

QString templatePage(const QString& name)
{
    return QDir(QDir(Bundle::main().resourcesPath()).filePath(DataCentre::profile().templateFolder))
        .filePath(name);
}

// Adds a record through the new-profile sheet as its user does: the fields typed, a photo dropped, Save.
void addRecord(SKTWindowController& window, int number)
{
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewHumanPatientWindow();
    AddNewHumanPatientViewController* sheet = records.addNewHumanPatientViewController();
    if (!sheet)
        fail(QStringLiteral("the new-profile sheet did not open"));
    const ProfileSheetFields& fields = sheet->fields();
    static const QStringList firstNames = {"Ada", "Bruno", "Chiara", "Dmitri", "Eun-ji", "Farid", "Greta"};
    static const QStringList lastNames = {"Okafor", "Lindqvist", "Moreau", "Tanaka", "Walsh", "Novak"};
    fields.firstNameTextField()->setText(firstNames.at(number % firstNames.size()));
    fields.lastNameTextField()->setText(lastNames.at(number % lastNames.size()) + QString::number(number));
    fields.homePhoneTextField()->setText(QStringLiteral("+44 20 7946 %1").arg(number, 4, 10, QChar(u'0')));
    fields.cellPhoneTextField()->setText(QStringLiteral("07700 9%1").arg(number, 5, 10, QChar(u'0')));
    fields.emailTextField()->setText(QStringLiteral("patient%1@example.org").arg(number));
    fields.addressTextView()->setPlainText(QStringLiteral("%1 Harbour Road\nKestrel Bay").arg(number + 1));
    fields.petChartNumberTextField()->setText(QStringLiteral("P-%1").arg(10000 + number));
    fields.petNotesTextView()->setPlainText(QStringLiteral("Seen on the %1th.").arg(number % 28 + 1));
    sheet->photoImageView()->setImage(BenchPage::photoLike(number + 1, QSize(1600, 1200)));
    // The sheet goes once saved.
    const QString name = fields.pageFileNameTextField()->text();
    fields.saveButton()->click();
    if (QFileInfo(window.document()->fileLocation()).completeBaseName() != name)
        fail(QStringLiteral("record %1 was not made").arg(number));
}

struct Figures {
    Bench::Times shown;
    Bench::Times before;
    Bench::Times open;
    Bench::Times peak;
    Bench::Times duplicated;
    Bench::Times after;
};

// Opens the sheet from the window as the menu item does, waits until it is painted, and closes it with its
// Cancel; with `duplicateRows` every row is duplicated in it first.
void openAndClose(SKTWindowController& window, int pages, bool duplicateRows, Figures& figures)
{
    settle();
    figures.before.add(Bench::statusMegabytes("VmRSS"));
    Bench::resetPeakMemory();
    PaintWatch paints;
    const auto start = std::chrono::steady_clock::now();
    window.showWebsitePreferences();
    WebsiteSettingsWindowController* sheet = window.websiteSettingsWindowController();
    if (!sheet || !sheet->isVisible())
        fail(QStringLiteral("the sheet did not open"));
    while (!paints.painted())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.shown.add(Bench::millisecondsSince(start));
    if (sheet->tableView()->rowCount() != pages)
        fail(QStringLiteral("the sheet lists %1 rows of %2").arg(sheet->tableView()->rowCount()).arg(pages));
    settle();
    figures.open.add(Bench::statusMegabytes("VmRSS"));
    if (duplicateRows) {
        for (int row = 0; row < pages; ++row) {
            QWidget* cell = sheet->tableView()->cellWidget(row, 0);
            if (auto* select = cell ? cell->findChild<QCheckBox*>() : nullptr)
                select->setChecked(true);
        }
        sheet->duplicateButton()->click();
        settle();
        figures.duplicated.add(Bench::statusMegabytes("VmRSS"));
    }
    figures.peak.add(Bench::statusMegabytes("VmHWM"));
    sheet->cancelButton()->click();
    settle(1000);
    figures.after.add(Bench::statusMegabytes("VmRSS"));
}

void printFigures(const Figures& figures, bool duplicated)
{
    const auto row = [](const char* what, const Bench::Times& times, const char* unit) {
        std::printf("%-32s min %8.1f %s  median %8.1f %s\n", what, times.min(), unit, times.median(), unit);
    };
    row("sheet shown", figures.shown, "ms");
    row("resident before", figures.before, "MB");
    row("resident once shown", figures.open, "MB");
    if (duplicated)
        row("resident, every row duplicated", figures.duplicated, "MB");
    row("peak while open", figures.peak, "MB");
    row("resident after close", figures.after, "MB");
}

// A database of that many records in the window, started from the product's base template; answers the
// seconds it took to make.
qint64 makeRecords(SKTDocument& document, const ProductProcess& process, int count,
                   SKTWindowController*& made)
{
    const QString site = process.site(QStringLiteral("Records"));
    const QString base = QStringLiteral("basetemplate.") + DataCentre::profile().documentExtension;
    if (!QFile::copy(templatePage(base), QDir(site).filePath(base)))
        fail(QStringLiteral("the base template could not be copied"));
    SKTWindowController& window = BenchPage::websiteWindow(document, site);
    window.refreshWebsite();
    window.openWebsitePage(QDir(site).filePath(base));
    QElapsedTimer making;
    making.start();
    // The event loop runs between two records, as it does while the user types the next.
    for (int i = 0; i < count; ++i) {
        addRecord(window, i);
        settle(10);
    }
    FreedMemory::giveBack();
    made = &window;
    return making.elapsed() / 1000;
}

int records(int argc, char** argv, int count, int runs)
{
    const ProductProcess process(argc, argv, kRecordProduct);
    SKTDocument document;
    SKTWindowController* made = nullptr;
    const qint64 madeIn = makeRecords(document, process, count, made);
    SKTWindowController& window = *made;
    Figures figures;
    for (int run = 0; run < runs; ++run)
        openAndClose(window, count + 1, false, figures);
    std::printf("RecordIndexBench: the Database Index of %d records of \"%s\" (made in %lld s), %d runs\n",
                count, qPrintable(kRecordProduct), qlonglong(madeIn), runs);
    printFigures(figures, false);
    return 0;
}

int recipes(int argc, char** argv, int count, int runs)
{
    const ProductProcess process(argc, argv, kRecipeProduct);
    const QString site = process.site(QStringLiteral("Recipes"));
    const QString card = QStringLiteral("RecipeCard.") + DataCentre::profile().documentExtension;
    if (!QFile::copy(templatePage(QStringLiteral("modern/") + card), QDir(site).filePath(card)))
        fail(QStringLiteral("the recipe card could not be copied"));
    SKTDocument document;
    SKTWindowController& window = BenchPage::websiteWindow(document, site);
    window.refreshWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(card));
    // The card is chosen in the page list with a right click, and duplicated from its menu.
    for (int i = 1; i < count; ++i) {
        settle(10);
        window.pageListingClipView()->setLastTouchPoint(
            QRectF(window.pageListingIconViews().at(0)->geometry()).center());
        if (!window.determinePageClicked())
            fail(QStringLiteral("no page is under the click"));
        window.duplicatePage();
    }
    if (window.siteIconArray().size() != count)
        fail(
            QStringLiteral("the project holds %1 pages of %2").arg(window.siteIconArray().size()).arg(count));
    FreedMemory::giveBack();
    Figures figures;
    for (int run = 0; run < runs; ++run)
        openAndClose(window, count, true, figures);
    std::printf("RecordIndexBench: the Website Preferences of %d recipes of \"%s\", %d runs\n", count,
                qPrintable(kRecipeProduct), runs);
    printFigures(figures, true);
    return 0;
}

// Lets the event loop handle what a click on the sheet queued, paints included, as it does between two
// clicks of the user.
void handleClick()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

int duplicates(int argc, char** argv, int count, int clicks)
{
    const ProductProcess process(argc, argv, kStudentProduct);
    SKTDocument document;
    SKTWindowController* made = nullptr;
    const qint64 madeIn = makeRecords(document, process, count, made);
    SKTWindowController& window = *made;
    // The sheet is made at its first opening and kept, with the fonts it draws with: the opening measured
    // comes after one.
    window.showWebsitePreferences();
    if (!window.websiteSettingsWindowController())
        fail(QStringLiteral("the sheet did not open"));
    window.websiteSettingsWindowController()->cancelButton()->click();
    settle(1000);
    FreedMemory::giveBack();
    settle();
    const double before = Bench::statusMegabytes("VmRSS");

    PaintWatch paints;
    window.showWebsitePreferences();
    WebsiteSettingsWindowController& sheet = *window.websiteSettingsWindowController();
    while (!paints.painted())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    // The first record, below the base template.
    QWidget* cell = sheet.tableView()->cellWidget(1, 0);
    auto* select = cell ? cell->findChild<QCheckBox*>() : nullptr;
    if (!select)
        fail(QStringLiteral("the first record has no select switch"));
    select->setChecked(true);
    // The first and the last fifty clicks (all of them where there are fewer).
    const int fifty = std::min(50, clicks);
    Bench::Times first;
    Bench::Times last;
    for (int click = 0; click < clicks; ++click) {
        const auto start = std::chrono::steady_clock::now();
        sheet.duplicateButton()->click();
        handleClick();
        const double time = Bench::millisecondsSince(start);
        if (click < fifty)
            first.add(time);
        if (click >= clicks - fifty)
            last.add(time);
    }
    if (sheet.tableView()->rowCount() != count + 1 + clicks)
        fail(QStringLiteral("the sheet lists %1 rows of %2")
                 .arg(sheet.tableView()->rowCount())
                 .arg(count + 1 + clicks));
    const double open = Bench::statusMegabytes("VmRSS");
    sheet.cancelButton()->click();
    settle(1000);
    const double after = Bench::statusMegabytes("VmRSS");

    std::printf("RecordIndexBench: the Database Index of %d records of \"%s\" (made in %lld s), one record "
                "ticked and duplicated %d times\n",
                count, qPrintable(kStudentProduct), qlonglong(madeIn), clicks);
    std::printf("RecordIndexBench: duplicate first 50 median %.1f ms, last 50 median %.1f ms\n",
                first.median(), last.median());
    std::printf("RecordIndexBench: duplicates: memory before %.0f MB, after %.0f MB (%.0f MB with the sheet "
                "open after the last click)\n",
                before, after, open);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--duplicates") == 0) {
            const int count = i > 1 ? std::max(1, std::atoi(argv[1])) : 300;
            return duplicates(argc, argv, count, std::max(1, std::atoi(argv[i + 1])));
        }
    }
    const bool recipeCase = argc > 1 && std::strcmp(argv[1], "recipes") == 0;
    const int first = recipeCase ? 2 : 1;
    const int count = argc > first ? std::max(1, std::atoi(argv[first])) : (recipeCase ? 100 : 300);
    const int runs = argc > first + 1 ? std::max(1, std::atoi(argv[first + 1])) : 3;
    return recipeCase ? recipes(argc, argv, count, runs) : records(argc, argv, count, runs);
}
