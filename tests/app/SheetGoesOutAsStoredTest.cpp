#include "OutputWhileAskedTest.h"

#include "app/menus/MenuLayout.h"
#include "app/menus/ProductMenuTable.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "platform/PDFView.h"
#include "platform/RunningCopies.h"
#include "print/WindowPrinting.h"
#include "profile/print/PrintCanvas.h"
#include "profile/services/ProgressWindow.h"
#include "support/FileBytes.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <QLabel>

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Every label, card and sheet print and export, and every output of a project's pages, found in every
// product's menu table by the window printing it reaches: a page another running copy stores while the
// output's panel is open goes out as that copy stored it, and the window shows it so.

namespace {

// The product whose projects are the pages of a manual or a book.
const char* const kPagesProduct = "Tazmir PDF Author";

// A print or export item of a product's menus, as the menu table gives it.
struct SheetOutputItem {
    QString product;
    QStringList menus; // opened on the way to the item, from the menu bar down
    QString title;
    QString action;
};

void PrintTo(const SheetOutputItem& item, std::ostream* out)
{
    *out << item.product.toStdString() << " > " << item.title.toStdString();
}

// The item's action after the product's changes.
QString actionOf(const MenuLayout::Item& item, const QList<ProductMenuTable::Change>& changes)
{
    QString action = QString::fromLatin1(item.action);
    for (const ProductMenuTable::Change& change : changes) {
        if (change.kind == ProductMenuTable::Change::Action && change.outlet == QLatin1String(item.outlet))
            action = change.value;
    }
    return action;
}

// Every item of every product's menus whose action the window's printing answers, the print preview's among
// them, which shows and prints the sheet composed last.
std::vector<SheetOutputItem> sheetOutputItems()
{
    // The item that opens each menu, by the menu's name.
    QHash<QString, const MenuLayout::Item*> openers;
    for (const MenuLayout::Item& item : MenuLayout::items()) {
        if (*item.submenu)
            openers.insert(QString::fromLatin1(item.submenu), &item);
    }
    std::vector<SheetOutputItem> rows;
    for (const QString& product : Configurations::productChain()) {
        const int configuration = ProductMenuTable::configurationNumber(product);
        const QStringList hidden = ProductMenuTable::hiddenItems(configuration);
        const QList<ProductMenuTable::Change> changes = ProductMenuTable::changes(configuration);
        for (const MenuLayout::Item& item : MenuLayout::items()) {
            const QString action = actionOf(item, changes);
            if (action.isEmpty() || WindowPrinting::staticMetaObject.indexOfSlot(
                                        QString(action + QStringLiteral("()")).toLatin1()) < 0)
                continue;
            QStringList menus;
            bool shown = !hidden.contains(QString::fromLatin1(item.outlet));
            for (QString menu = QString::fromLatin1(item.menu); openers.contains(menu);) {
                const MenuLayout::Item* opener = openers.value(menu);
                shown = shown && !hidden.contains(QString::fromLatin1(opener->outlet));
                if (menu != QLatin1String(MenuLayout::kMenuBar))
                    menus.prepend(menu);
                menu = QString::fromLatin1(opener->menu);
            }
            if (shown)
                rows.push_back({product, menus, QString::fromLatin1(item.title), action});
        }
    }
    return rows;
}

std::string itemName(const ::testing::TestParamInfo<SheetOutputItem>& info)
{
    QString name = info.param.product + u'_' + info.param.action;
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return name.toStdString();
}

// Whether the picture shows the magenta box another copy put on the pages.
bool showsTheirBox(const QImage& page)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 80 && colour.blue() > 200)
                return true;
        }
    }
    return false;
}

// Whether a page of the PDF file shows the box.
bool showsTheirBox(const QString& pdf)
{
    const QByteArray bytes = fileBytes(pdf);
    const auto document = Poppler::Document::loadFromData(bytes);
    if (!document)
        return false;
    for (int index = 0; index < document->numPages(); ++index) {
        if (showsTheirBox(document->page(index)->renderToImage(24, 24)))
            return true;
    }
    return false;
}

class SheetGoesOutAsStoredTest : public OutputWhileAskedTest,
                                 public ::testing::WithParamInterface<SheetOutputItem> {
protected:
    // Another copy stores the pages while a panel is open, not at a question asked before it.
    bool alertsAsk() const override { return false; }

    // The version of each page of the window's project that another copy stores: the page with a magenta
    // box over it, which this window never had. The window shows its first page again, unedited.
    QHash<QString, QByteArray> theirVersions()
    {
        QHash<QString, QByteArray> theirs;
        const QString shown = window->document()->fileLocation();
        QStringList pages;
        for (const VelkNSButton* tile : window->siteIconArray())
            pages << QDir(window->openWebsiteFolderPath()).filePath(tile->documentName());
        if (pages.isEmpty())
            pages << shown;
        for (const QString& page : pages) {
            if (window->document()->fileLocation() != page)
                window->launchSelected(window->grabVelkButtonWithPageName(QFileInfo(page).fileName()));
            EXPECT_EQ(window->document()->fileLocation(), page);
            const PageCanvasState& canvas = window->document()->canvasState();
            TextBoxArguments box;
            box.text = QStringLiteral("theirs");
            box.frame = QRectF(0, 0, canvas.canvasWidth, canvas.canvasHeight);
            box.fillColor = QStringLiteral("FF00FF");
            box.font = QFont(QStringLiteral("Lato"), 18);
            window->graphicView()->addTextBox(box);
            save();
            theirs.insert(page, fileBytes(page));
            delegate->sendActionNamed(QStringLiteral("undo"));
            save();
            EXPECT_NE(fileBytes(page), theirs.value(page)) << page.toStdString();
        }
        if (window->document()->fileLocation() != shown)
            window->launchSelected(window->grabVelkButtonWithPageName(QFileInfo(shown).fileName()));
        EXPECT_FALSE(window->document()->isDocumentEdited());
        return theirs;
    }

    // The item as the user finds it: its menus opened from the menu bar down; null when it is not offered.
    QAction* offered(const SheetOutputItem& item) const
    {
        const MainMenu& menus = delegate->mainMenu();
        for (const QString& name : item.menus) {
            if (QMenu* menu = menus.menu(name))
                Q_EMIT menu->aboutToShow();
        }
        QMenu* holder = menus.menu(item.menus.value(item.menus.size() - 1));
        for (QAction* action : holder ? holder->actions() : QList<QAction*>()) {
            if (MainMenu::actionName(action) == item.action && menus.isReachable(action) &&
                action->isEnabled())
                return action;
        }
        return nullptr;
    }

    // Chooses the item, answering what it asks: the spot chooser's first spot, the file panel's file, the
    // print panel's PDF file. Answers the file written.
    QString choose(QAction& item)
    {
        const QString file = pathInHome(QStringLiteral("out/sheet.pdf"));
        QDir().mkpath(QFileInfo(file).path());
        panels.choose({file});
        item.trigger();
        WindowPrinting& printing = WindowPrinting::of(*window);
        // The chooser that prints takes the spots chosen; the one that exports, the spot clicked.
        if (QPointer<FontOrnamentWindowController> chooser = printing.fontOrnamentWindowController()) {
            QTest::mouseClick(chooser->buttonArray().first(), Qt::LeftButton);
            if (chooser && chooser->isVisible())
                QTest::mouseClick(chooser->printButton(), Qt::LeftButton);
        }
        // The preview is a panel of its own: it is open while the user looks at it, and prints.
        if (PrintPreviewWindowController* preview = printing.printPreviewWindowController();
            preview && preview->isVisible()) {
            whileAsked();
            QTest::mouseClick(preview->printPreviewButton(), Qt::LeftButton);
        }
        EXPECT_TRUE(waitUntil([&] { return !printing.isComposing(); }, 120000));
        return QFileInfo::exists(printed) ? printed : file;
    }
};

} // namespace

// The product's page, on its sheet, in a project; another running copy stores each page of the project with
// a magenta box this window never had while the item's print or save panel is open. What the item writes
// shows the box, and the window shows the page as stored, unedited.
TEST_P(SheetGoesOutAsStoredTest, APageStoredWhileTheOutputAsksGoesOutAsStoredThen)
{
    const SheetOutputItem& item = GetParam();
    runAs(item.product);
    DataCentre::runAppSpecificSetups();
    const bool onSheet = DataCentre::pagesLieOnASheet(DataCentre::profile());
    DataCentre::resetProfile();
    if (!onSheet && item.product != QLatin1String(kPagesProduct))
        GTEST_SKIP() << "the product's pages are no labels or cards of a sheet";
    launchAs(item.product);
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    const QHash<QString, QByteArray> theirs = theirVersions();
    QAction* action = offered(item);
    if (!action)
        GTEST_SKIP() << "not offered for the product's page";
    // The preview shows the sheet composed last: a full sheet of the page, printed before it was stored.
    const bool preview = item.action == QLatin1String("showPrintPreview");
    if (preview) {
        WindowPrinting& printing = WindowPrinting::of(*window);
        printing.printSheetWithSameLabels();
        ASSERT_TRUE(waitUntil([&] { return !printing.isComposing(); }, 120000));
        ASSERT_FALSE(showsTheirBox(printed));
        QFile::remove(printed);
    }
    bool stored = false;
    whileAsked = [&] {
        if (std::exchange(stored, true))
            return;
        for (auto page = theirs.cbegin(); page != theirs.cend(); ++page)
            EXPECT_TRUE(storeAsAnotherProgram(page.key(), page.value())) << page.key().toStdString();
    };
    alerts.clear();

    const QString written = choose(*action);
    whileAsked = [] {};
    ASSERT_TRUE(stored) << "nothing was asked: " << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(alerts.messages().filter(QStringLiteral("another program")).isEmpty())
        << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(showsTheirBox(written))
        << written.toStdString() << " | " << alerts.messages().join(u'|').toStdString();
    EXPECT_FALSE(window->document()->isDocumentEdited());
    for (auto page = theirs.cbegin(); page != theirs.cend(); ++page)
        EXPECT_EQ(fileBytes(page.key()), page.value()) << page.key().toStdString();
    if (preview) {
        // Opened again, it shows the label as stored.
        QAction* again = offered(item);
        ASSERT_NE(again, nullptr);
        again->trigger();
        PrintPreviewWindowController* shown = WindowPrinting::of(*window).printPreviewWindowController();
        ASSERT_TRUE(shown && shown->isVisible());
        const QList<QImage>& pages = shown->pdfView()->pages();
        EXPECT_TRUE(std::any_of(pages.cbegin(), pages.cend(),
                                [](const QImage& page) { return showsTheirBox(page); }));
        shown->reject();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, SheetGoesOutAsStoredTest, ::testing::ValuesIn(sheetOutputItems()),
                         itemName);

namespace {

class ProjectPagesAsStoredTest : public SheetGoesOutAsStoredTest {
protected:
    // The page the window shows as a copy of a design with its tags filled: a box of the colour in the
    // middle of the label, which every label it prints on shows. The window's page stays as it was.
    QByteArray filledCopy(const QString& colour)
    {
        const PageCanvasState& canvas = window->document()->canvasState();
        TextBoxArguments box;
        box.text = QStringLiteral("filled");
        box.frame = QRectF(canvas.canvasWidth / 4, canvas.canvasHeight / 4, canvas.canvasWidth / 2,
                           canvas.canvasHeight / 2);
        box.fillColor = colour.toUpper();
        box.font = QFont(QStringLiteral("Lato"), 10);
        window->graphicView()->addTextBox(box);
        save();
        const QByteArray copy = fileBytes(window->document()->fileLocation());
        delegate->sendActionNamed(QStringLiteral("undo"));
        save();
        return copy;
    }
    // Whether the window's page holds the box another copy put on it.
    bool showsTheirBoxOnPage() const { return shows(QStringLiteral("theirs")); }
    // A page document copied into the project as the file manager copies it, listed once the list follows.
    QString copyIntoProject(const QString& name) const
    {
        const QFileInfo shown(window->document()->fileLocation());
        const QString copy = shown.dir().filePath(name + u'.' + shown.suffix());
        EXPECT_TRUE(QFile::copy(shown.filePath(), copy));
        EXPECT_TRUE(
            waitUntil([&] { return window->grabVelkButtonWithPageName(QFileInfo(copy).fileName()); }));
        return copy;
    }
    void show(const QString& page) const
    {
        window->launchSelected(window->grabVelkButtonWithPageName(QFileInfo(page).fileName()));
        EXPECT_EQ(window->document()->fileLocation(), page);
    }
};

// Another running copy of the program: a folder of its own in the product's working folder, held as a
// running copy holds it.
class AnotherRunningCopy {
public:
    AnotherRunningCopy()
        : m_folder(QDir(RunningCopies::claimedProductFolder()).filePath(QStringLiteral("copy-other")))
    {
        QDir().mkpath(m_folder);
        m_held = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(::flock(m_held, LOCK_EX | LOCK_NB), 0);
    }
    ~AnotherRunningCopy()
    {
        ::close(m_held);
        QDir(m_folder).removeRecursively();
    }
    AnotherRunningCopy(const AnotherRunningCopy&) = delete;
    AnotherRunningCopy& operator=(const AnotherRunningCopy&) = delete;
    const QString& folder() const { return m_folder; }

private:
    const QString m_folder;
    int m_held = -1;
};

// Copies of a design with its tags filled, written into the project one after another as a merge in another
// running copy writes them, its work marked as that copy marks it: each whole under a hidden name first, then
// named; the earlier copies it replaces removed once the new ones are made.
class MergeInAnotherCopy {
public:
    MergeInAnotherCopy(const QByteArray& copy, const QString& projectFolder, const QString& prefix,
                       const QStringList& replaced, const QString& otherCopyFolder)
        : m_writer(QThread::create([this, copy, projectFolder, prefix, replaced, otherCopyFolder] {
            RunningCopies::WorkMark merging(projectFolder, RunningCopies::Work::Merge, kCopies,
                                            otherCopyFolder);
            const QDir project(projectFolder);
            for (int made = 0; made < kCopies && !m_stop; ++made) {
                const QString name = copyName(prefix, made);
                const QString hidden = project.filePath(u'.' + name + QStringLiteral(".part"));
                QFile file(hidden);
                if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size())
                    return;
                file.close();
                QFile::rename(hidden, project.filePath(name));
                m_made = made + 1;
                merging.progress(made + 1);
                QThread::msleep(10);
            }
            for (const QString& name : replaced)
                QFile::remove(project.filePath(name));
        }))
    {
        m_writer->start();
    }
    ~MergeInAnotherCopy()
    {
        m_stop = true;
        m_writer->wait();
    }
    int made() const { return m_made; }

    static constexpr int kCopies = 240;
    static QString copyName(const QString& prefix, int made)
    {
        return QStringLiteral("%1%2.%3")
            .arg(prefix)
            .arg(made, 4, 10, QChar(u'0'))
            .arg(DataCentre::profile().documentExtension);
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_made = 0;
    std::unique_ptr<QThread> m_writer;
};

// The labels of each colour the PDF file shows, each a box of its own: the pages drawn as a printer does and
// the boxes of the colour counted.
QMap<QString, int> labelsByColour(const QString& pdf, const QStringList& colours)
{
    QMap<QString, int> counted;
    const auto document = Poppler::Document::loadFromData(fileBytes(pdf));
    if (!document)
        return counted;
    for (int index = 0; index < document->numPages(); ++index) {
        const QImage page = document->page(index)->renderToImage(36, 36);
        for (const QString& name : colours) {
            const QColor colour(u'#' + name);
            const auto isBox = [&](int x, int y) {
                const QColor pixel = page.pixelColor(x, y);
                return std::abs(pixel.red() - colour.red()) < 40 &&
                       std::abs(pixel.green() - colour.green()) < 40 &&
                       std::abs(pixel.blue() - colour.blue()) < 40;
            };
            QList<bool> seen(page.width() * page.height(), false);
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (seen[y * page.width() + x] || !isBox(x, y))
                        continue;
                    // One box: the pixels of its colour that touch.
                    int size = 0;
                    QList<QPoint> next{{x, y}};
                    seen[y * page.width() + x] = true;
                    while (!next.isEmpty()) {
                        const QPoint at = next.takeLast();
                        ++size;
                        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                            const QPoint near = at + step;
                            if (near.x() < 0 || near.y() < 0 || near.x() >= page.width() ||
                                near.y() >= page.height() || seen[near.y() * page.width() + near.x()] ||
                                !isBox(near.x(), near.y()))
                                continue;
                            seen[near.y() * page.width() + near.x()] = true;
                            next.append(near);
                        }
                    }
                    // Anti-aliased edges of other boxes are no box.
                    if (size > 6)
                        ++counted[name];
                }
            }
        }
    }
    return counted;
}

} // namespace

// A project of three pages: the second shown, left for the third, and stored anew by another program. Shown
// again it is the version stored; and every output of the project's pages prints the version stored last,
// whichever page the window shows.
TEST_F(ProjectPagesAsStoredTest, APageShownLeftAndStoredAnewIsShownAndPrintedAsStored)
{
    launchAs(QString::fromLatin1(kPagesProduct));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QString first = window->document()->fileLocation();
    const QString second = copyIntoProject(QStringLiteral("Page2"));
    const QString third = copyIntoProject(QStringLiteral("Page3"));
    show(first);
    show(second);
    const QByteArray theirVersion = theirVersions().value(second);
    const QByteArray ourVersion = fileBytes(second);
    show(third);
    ASSERT_TRUE(storeAsAnotherProgram(second, theirVersion));
    show(second);
    EXPECT_TRUE(showsTheirBoxOnPage());
    EXPECT_FALSE(window->document()->isDocumentEdited());

    show(third);
    // Ours stored again, then theirs: each output prints the page as stored last.
    for (const char* action : {"printManual", "putTogetherPDFFiles", "generateTruePDFFile"}) {
        for (const bool theirsStored : {false, true}) {
            SCOPED_TRACE(std::string(action) + (theirsStored ? ", theirs" : ", ours"));
            ASSERT_TRUE(storeAsAnotherProgram(second, theirsStored ? theirVersion : ourVersion));
            QFile::remove(printed);
            QAction* item = menuItem(action);
            ASSERT_NE(item, nullptr);
            const QString written = choose(*item);
            EXPECT_EQ(showsTheirBox(written), theirsStored) << alerts.messages().join(u'|').toStdString();
            QFile::remove(written);
        }
    }
}

// Two running copies on one label project: the other one makes the personalised copies of the design, or
// replaces earlier copies by new ones, while this one prints or exports a label of every design. The output
// waits for the merge, saying so, then asks whether to leave out the design whose tags are not filled, and
// puts every copy on the sheets once, whole: no blank place, no earlier copy beside the new ones.
TEST_F(ProjectPagesAsStoredTest, AnOutputOfTheProjectWaitsForTheCopiesAnotherCopyIsStillWriting)
{
    const QString kOld = QStringLiteral("1f3fd0");
    const QString kNew = QStringLiteral("20a040");
    launchAs(QStringLiteral("Fennick Label Designer Pro"));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QByteArray oldCopy = filledCopy(kOld);
    const QByteArray newCopy = filledCopy(kNew);
    type(QStringLiteral("[STREET]"));
    save();
    const QString project = window->openWebsiteFolderPath();
    const AnotherRunningCopy other;
    const struct {
        const char* action;
        bool replacing;
    } outputs[] = {{"printSheetWithDifferentLabels", false}, {"printSheetWithDifferentLabels", true},
                   {"exportSheetDifferentLabels", false},    {"exportSheetDifferentLabels", true},
                   {"putTogetherPDFFiles", false},           {"putTogetherPDFFiles", true}};
    for (const auto& output : outputs) {
        const QString prefix = QString::fromLatin1(output.action) + (output.replacing ? "Replaced" : "Made");
        SCOPED_TRACE(prefix.toStdString());
        // The project holds the design alone, or with the earlier copies the merge replaces.
        for (const QString& name : QDir(project).entryList({QStringLiteral("Copy*")}, QDir::Files))
            QFile::remove(QDir(project).filePath(name));
        QStringList replaced;
        for (int made = 0; output.replacing && made < MergeInAnotherCopy::kCopies; ++made) {
            replaced << MergeInAnotherCopy::copyName(QStringLiteral("CopyOld"), made);
            QFile file(QDir(project).filePath(replaced.last()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(oldCopy) == oldCopy.size());
        }
        QFile::remove(printed);
        QAction* item = menuItem(output.action);
        ASSERT_NE(item, nullptr);
        QStringList waitingSaid;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&waitingSaid] {
            if (ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
                progress && progress->isVisible() &&
                progress->progressStatusTextfield()->text() ==
                    QStringLiteral("Waiting for another running copy"))
                waitingSaid << progress->progressFileTextField()->text();
        });
        watch.start(20);
        alerts.clear();
        alerts.answer(QStringLiteral("Leave Out"));
        const MergeInAnotherCopy merge(newCopy, project, QStringLiteral("CopyNew"), replaced, other.folder());
        ASSERT_TRUE(waitUntil([&] { return merge.made() >= 40; }, 60000));

        const QString written = choose(*item);
        watch.stop();
        EXPECT_EQ(merge.made(), MergeInAnotherCopy::kCopies);
        EXPECT_FALSE(waitingSaid.isEmpty());
        EXPECT_TRUE(waitingSaid.value(0).endsWith(
            QStringLiteral(" of %1 personalized designs made").arg(MergeInAnotherCopy::kCopies)))
            << waitingSaid.value(0).toStdString();
        EXPECT_EQ(alerts.messages(),
                  QStringList{QStringLiteral("Leave out the designs with unfilled tags?")});
        const QMap<QString, int> labels = labelsByColour(written, {kOld, kNew});
        EXPECT_EQ(labels.value(kNew), MergeInAnotherCopy::kCopies);
        EXPECT_EQ(labels.value(kOld), 0);
        QFile::remove(written);
    }
}

// Another program adds copies to the project while the print panel is open: the question about the design
// whose tags are not filled is asked again, leading with the pages added, and every copy is printed.
TEST_F(ProjectPagesAsStoredTest, AQuestionAskedAgainNamesThePagesAddedMeanwhile)
{
    const QString kColour = QStringLiteral("20a040");
    launchAs(QStringLiteral("Fennick Label Designer Pro"));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QByteArray copy = filledCopy(kColour);
    type(QStringLiteral("[STREET]"));
    save();
    const QDir project(window->openWebsiteFolderPath());
    // A copy written as another program writes it; true when it was.
    const auto add = [&](int made) {
        QFile file(project.filePath(MergeInAnotherCopy::copyName(QStringLiteral("Copy"), made)));
        return file.open(QIODevice::WriteOnly) && file.write(copy) == copy.size();
    };
    ASSERT_TRUE(add(0));
    constexpr int kAdded = 7;
    whileAsked = [&] {
        for (int made = 1; made <= kAdded; ++made)
            EXPECT_TRUE(add(made));
        whileAsked = [] {};
    };
    alerts.answer(QStringLiteral("Leave Out"));
    alerts.answer(QStringLiteral("Leave Out"));
    QAction* item = menuItem("printSheetWithDifferentLabels");
    ASSERT_NE(item, nullptr);

    const QString written = choose(*item);
    const QList<ScriptedAlerts::Record> asked = alerts.records();
    ASSERT_EQ(asked.size(), 2) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(asked[1].message, asked[0].message);
    QStringList added;
    for (int made = 1; made <= 5; ++made)
        added << u'"' + MergeInAnotherCopy::copyName(QStringLiteral("Copy"), made) + u'"';
    // The question itself counts the pages as they are now.
    const QString changed =
        added.join(QStringLiteral(", ")) +
        QStringLiteral(" and 2 other pages were added by another program; print the pages "
                       "the website holds now?\n\n");
    EXPECT_TRUE(asked[1].informative.startsWith(changed)) << asked[1].informative.toStdString();
    EXPECT_FALSE(asked[0].informative.contains(QStringLiteral("another program")));
    EXPECT_EQ(labelsByColour(written, {kColour}).value(kColour), kAdded + 1);
}
