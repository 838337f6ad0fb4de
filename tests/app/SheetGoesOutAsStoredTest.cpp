#include "OutputWhileAskedTest.h"

#include "app/menus/MenuLayout.h"
#include "app/menus/ProductMenuTable.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "print/WindowPrinting.h"
#include "profile/print/PrintCanvas.h"
#include "support/FileBytes.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <atomic>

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

// Every item of every product's menus whose action the window's printing answers, but the print preview's,
// which prints the sheet composed last as it was shown.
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
            if (action.isEmpty() || action == QLatin1String("showPrintPreview") ||
                WindowPrinting::staticMetaObject.indexOfSlot(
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

// Whether a page of the PDF file shows the magenta box another copy put on the pages.
bool showsTheirBox(const QString& pdf)
{
    const QByteArray bytes = fileBytes(pdf);
    const auto document = Poppler::Document::loadFromData(bytes);
    if (!document)
        return false;
    for (int index = 0; index < document->numPages(); ++index) {
        const QImage page = document->page(index)->renderToImage(24, 24);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour = page.pixelColor(x, y);
                if (colour.red() > 200 && colour.green() < 80 && colour.blue() > 200)
                    return true;
            }
        }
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
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, SheetGoesOutAsStoredTest, ::testing::ValuesIn(sheetOutputItems()),
                         itemName);

namespace {

class ProjectPagesAsStoredTest : public SheetGoesOutAsStoredTest {
protected:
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

// Copies of a design with its tags filled, written into the project one after another as a merge in another
// running copy writes them: each whole under a hidden name first, then named.
class MergeInAnotherCopy {
public:
    MergeInAnotherCopy(const QString& filledCopy, const QString& projectFolder)
        : m_writer(QThread::create([this, bytes = fileBytes(filledCopy), projectFolder,
                                    extension = QFileInfo(filledCopy).suffix()] {
            const QDir project(projectFolder);
            for (int made = 0; made < kCopies && !m_stop; ++made) {
                const QString name =
                    QStringLiteral("Contact%1.%2").arg(made, 4, 10, QChar(u'0')).arg(extension);
                const QString hidden = project.filePath(u'.' + name + QStringLiteral(".part"));
                QFile file(hidden);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return;
                file.close();
                QFile::rename(hidden, project.filePath(name));
                m_made = made + 1;
                QThread::msleep(10);
            }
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

private:
    static constexpr int kCopies = 600;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_made = 0;
    std::unique_ptr<QThread> m_writer;
};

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

// Two running copies on one label project: the other one makes the personalised copies of the design while
// this one prints a label of every design. The print takes the designs the folder holds as it runs, asks
// whether to leave out the design whose tags are not filled, and puts every copy on the sheets.
TEST_F(ProjectPagesAsStoredTest, APrintOfTheProjectTakesTheCopiesAnotherCopyIsStillWriting)
{
    launchAs(QStringLiteral("Fennick Label Designer Pro"));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    type(QStringLiteral("[STREET]"));
    save();
    const QString filled = savedPage(QStringLiteral("filled"), QStringLiteral("Main Street 1"));
    MergeInAnotherCopy merge(filled, window->openWebsiteFolderPath());
    ASSERT_TRUE(waitUntil([&] { return merge.made() >= 70; }, 60000));
    const int madeBefore = merge.made();
    alerts.answer(QStringLiteral("Leave Out"));
    QAction* item = menuItem("printSheetWithDifferentLabels");
    ASSERT_NE(item, nullptr);

    const QString written = choose(*item);
    EXPECT_TRUE(alerts.messages().contains(QStringLiteral("Leave out the designs with unfilled tags?")))
        << alerts.messages().join(u'|').toStdString();
    const auto document = Poppler::Document::loadFromData(fileBytes(written));
    ASSERT_TRUE(document);
    // Thirty labels to a sheet.
    EXPECT_GE(document->numPages(), (madeBefore + 29) / 30);
}
