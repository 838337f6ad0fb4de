#include "WebsiteTestSupport.h"

#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include "platform/ElidedLabel.h"
#include "window/sheets/WebsiteSettingsWindowController.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

namespace {

class PageListTest : public WebsiteTest {
protected:
    // A file in the website folder that has a page document's name but is none.
    void writeBrokenPage(const QString& name)
    {
        QFile broken(QDir(site).filePath(name + QStringLiteral(".velkpage")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("this is no page document");
    }
};

TEST_F(PageListTest, AWebsiteShowsOneTilePerPageInTheOrderOfItsOrderFile)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About Us"));
    page(QStringLiteral("contact"), QStringLiteral("Contact"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage", "contact.velkpage"});

    SKTWindowController& window = openWebsite();
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage", "about.velkpage", "contact.velkpage"}));
    EXPECT_EQ(window.websiteSummaryLabel()->text(), QStringLiteral("3 Documents\nMy Site"));
    EXPECT_TRUE(window.searchField()->isVisible());
    EXPECT_TRUE(window.sidebarSplitView()->isVisible());
    ASSERT_EQ(window.pageListingIconViews().size(), 3);
    const VelkNSButton* about = window.siteIconArray()[1];
    EXPECT_EQ(about->pageTitleLabel()->text(), QStringLiteral("About Us"));
    EXPECT_EQ(about->pageNameLabel()->text(), QStringLiteral("about"));
    EXPECT_TRUE(about->isVisible());
    // A tile in sight reads its picture once it is shown.
    EXPECT_TRUE(QTest::qWaitFor([about] { return !about->image().isNull(); }));
    // The tiles stack in one column, each cell below the one before.
    const QList<ListingIconView*> cells = window.pageListingIconViews();
    EXPECT_LT(cells[0]->geometry().bottom(), cells[1]->geometry().top());
    // The first page document of the folder opens, marked on its tile.
    const QString first = ProjectFolder::grabPathOfFirstFile(site);
    EXPECT_EQ(window.document()->fileLocation(), first);
    EXPECT_TRUE(window.grabVelkButtonWithPageName(QFileInfo(first).fileName())->borderFlag());
    EXPECT_FALSE(window.document()->pageLoadFailed());
}

// Pages copied into a project in the file manager, "1" to "80": those no order file names are listed, and so
// printed and exported, in the order a person counts them, after the pages the order file names; with no
// order file all of them are.
TEST_F(PageListTest, PagesNoOrderNamesComeInTheOrderOfTheirNamesAsAPersonCounts)
{
    const QString first = page(QStringLiteral("1"), QStringLiteral("One"));
    QStringList counted;
    for (int number = 1; number <= 80; ++number) {
        const QString name = QString::number(number) + QStringLiteral(".velkpage");
        if (number > 1) {
            ASSERT_TRUE(QFile::copy(first, QDir(site).filePath(name)));
        }
        counted << name;
    }
    EXPECT_EQ(ProjectFolder::listPageDocuments(site).join(u' '), counted.join(u' '));
    SKTWindowController& window = openWebsite();
    EXPECT_EQ(tileNames(window).join(u' '), counted.join(u' '));

    // The order file names three pages: the other pages follow them as counted.
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(site, {"3.velkpage", "1.velkpage", "2.velkpage"}));
    window.refreshWebsite();
    const QStringList listed = tileNames(window);
    EXPECT_EQ(listed.mid(0, 3).join(u' '), QStringLiteral("3.velkpage 1.velkpage 2.velkpage"));
    EXPECT_EQ(listed.mid(3).join(u' '), counted.mid(3).join(u' '));
}

// A tile keeps its picture at the size it is shown at, never the page's screenshot at its own size: a
// project of hundreds of label pages would hold gigabytes, and is read no larger than the tile shows it. The
// screenshot itself is read at its own size.
TEST_F(PageListTest, ATileKeepsASmallPictureOfALargeScreenshot)
{
    QTemporaryDir source;
    const QString page = QDir(source.path()).filePath(QStringLiteral("label"));
    QDir().mkpath(page);
    PageText::write(page + QStringLiteral(".html"), pageText(QStringLiteral("Label")));
    QImage screenshot(1575, 600, QImage::Format_RGB32);
    screenshot.fill(Qt::red);
    screenshot.save(page + QStringLiteral(".png"));
    screenshot.scaled(3150, 1200).save(page + QStringLiteral("@2x.png"));
    ASSERT_TRUE(UploadFTPS().zipDocument(page, QDir(site).filePath(QStringLiteral("label.velkpage"))));

    SKTWindowController& window = openWebsite();
    window.view3Column();
    const VelkNSButton* tile = window.grabVelkButtonWithPageName(QStringLiteral("label.velkpage"));
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([tile] { return !tile->image().isNull(); }));
    const QImage picture = tile->image();
    // No larger than the tile shows it; read again, larger, when the tile is shown larger.
    const auto shownWidth = [tile] { return int(std::ceil(tile->width() * tile->devicePixelRatioF())); };
    EXPECT_LE(picture.width(), std::min(shownWidth(), 380));
    window.view1Column();
    ASSERT_GT(shownWidth(), picture.width() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile->image().width() == std::min(shownWidth(), 380); }))
        << tile->image().width() << " for " << shownWidth();
    const QImage larger = tile->image();
    ASSERT_GT(larger.height(), 0);
    EXPECT_NEAR(double(larger.width()) / larger.height(), 3150.0 / 1200.0, 0.02);
    EXPECT_EQ(larger.pixelColor(larger.rect().center()), QColor(Qt::red));
    EXPECT_EQ(window.findCurrentlySelectedVelkButtonImage(QStringLiteral("label.velkpage")).size(),
              QSize(3150, 1200));
}

// A project of many pages is listed without reading the pictures of the tiles no one sees: each tile is
// placed at its picture's size at once, and reads the picture when it is scrolled into sight.
TEST_F(PageListTest, ATileReadsItsPictureWhenItComesIntoSight)
{
    constexpr int pages = 12;
    for (int i = 0; i < pages; ++i)
        page(QStringLiteral("page%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Page %1").arg(i));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), pages);
    VelkNSButton* first = window.siteIconArray().first();
    VelkNSButton* last = window.siteIconArray().last();
    EXPECT_TRUE(QTest::qWaitFor([first] { return !first->image().isNull(); }));
    QTest::qWait(100);
    EXPECT_TRUE(last->image().isNull()) << "a tile out of sight read its picture";
    // Placed as its picture will show, 40 by 30, before it is read.
    EXPECT_NEAR(double(last->width()) / last->height(), 40.0 / 30.0, 0.05);

    window.pageListingView()->ensureWidgetVisible(last);
    EXPECT_TRUE(QTest::qWaitFor([last] { return !last->image().isNull(); }));
    EXPECT_EQ(last->image().pixelColor(1, 1), QColor(Qt::blue));
}

// A project of many pages has cells, and labels, only for the tiles near the part of the list in sight; a
// scroll makes the cells of the tiles it brings near and takes away those it leaves far behind, each cell
// where the whole list places it.
TEST_F(PageListTest, ALongListMakesCellsOnlyForTheTilesNearSight)
{
    constexpr int pages = 80;
    for (int i = 0; i < pages; ++i)
        page(QStringLiteral("page%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Page %1").arg(i));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), pages);
    const auto cellOf = [](const VelkNSButton* tile) {
        return qobject_cast<const ListingIconView*>(tile->parentWidget());
    };
    VelkNSButton* first = window.siteIconArray().first();
    VelkNSButton* last = window.siteIconArray().last();
    const qsizetype made = window.pageListingIconViews().size();
    EXPECT_GT(made, 3);
    EXPECT_LT(made, pages / 2);
    ASSERT_NE(cellOf(first), nullptr);
    EXPECT_EQ(cellOf(last), nullptr);
    EXPECT_EQ(last->pageTitleLabel(), nullptr);
    EXPECT_EQ(first->pageTitleLabel()->parentWidget(), cellOf(first));
    const int cellHeight = cellOf(first)->height();

    QScrollBar* scrolling = window.pageListingView()->verticalScrollBar();
    scrolling->setValue(scrolling->maximum());
    ASSERT_NE(cellOf(last), nullptr);
    EXPECT_EQ(cellOf(first), nullptr);
    EXPECT_EQ(first->pageTitleLabel(), nullptr);
    EXPECT_LT(window.pageListingIconViews().size(), pages / 2);
    // One column of cells of one height: the last one ends where the list does.
    const ListingIconView* lastCell = cellOf(last);
    EXPECT_EQ(lastCell->height(), cellHeight);
    EXPECT_EQ(lastCell->geometry().bottom() + 1 + 5, lastCell->parentWidget()->height());
    EXPECT_EQ(last->pageTitleLabel()->parentWidget(), lastCell);
    EXPECT_EQ(last->pageTitleLabel()->text(), last->pageTitle());
    EXPECT_TRUE(QTest::qWaitFor([last] { return !last->image().isNull(); }));

    scrolling->setValue(0);
    EXPECT_NE(cellOf(first), nullptr);
    EXPECT_EQ(cellOf(last), nullptr);
}

TEST_F(PageListTest, ATilePlacedBeforeTheListFilledItsLabelsHasThemInItsCell)
{
    SKTWindowController& window = openWindow(true);
    auto* tile = new VelkNSButton;
    tile->setPageName(QStringLiteral("index.velkpage"));
    window.setSiteIconArray({tile});

    window.refreshPageIcons(QString());

    ASSERT_EQ(window.pageListingIconViews().size(), 1);
    const QWidget* cell = window.pageListingIconViews().first();
    for (const QLabel* label : {tile->pageTitleLabel(), tile->pageNameLabel(), tile->fileTimeLabel()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), cell) << label->objectName().toStdString();
    }
    EXPECT_NE(tile->separatorLine(), nullptr);
}

// A large project lists thousands of labels: each is coloured by its palette, not given a style of its own
// with its rules. The base template's name stands out in white on blue, the others in grey on the list.
TEST_F(PageListTest, TheLabelsAreColouredWithoutAStyleOfTheirOwn)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 2);
    for (const VelkNSButton* tile : window.siteIconArray()) {
        const bool base = tile->pageName() == DataCentre::profile().baseTemplateFile;
        for (QLabel* label : {tile->pageTitleLabel(), tile->pageNameLabel(), tile->fileTimeLabel()}) {
            SCOPED_TRACE((tile->pageName() + u' ' + label->objectName()).toStdString());
            EXPECT_EQ(label->style(), QApplication::style());
            const bool standsOut = base && label == tile->pageNameLabel();
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      standsOut ? QColor(Qt::white) : QColor(0x55, 0x55, 0x55));
            EXPECT_EQ(label->autoFillBackground(), standsOut);
            if (standsOut) {
                EXPECT_EQ(label->grab().toImage().pixelColor(1, 1), QColor(Qt::blue));
            }
        }
    }
}

// The labels of the widget that show the text and read it as markup, each as "name: text".
QStringList labelsReadingMarkup(const QWidget& root, const QString& text)
{
    QStringList found;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().contains(text) && label->textFormat() != Qt::PlainText)
            found << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return found;
}

// What the user typed and named (a page's title and file name, the website's folder) shows as typed in the
// list, its sheet and the window's title: never read as markup.
TEST_F(PageListTest, TitlesAndNamesShowAsTypedAndAreNeverReadAsMarkup)
{
    const QString title = QStringLiteral("About us <b>caf\u00e9</b>");
    site = pathInHome(QStringLiteral("Fish&<b>Chips"));
    QDir().mkpath(site);
    page(QStringLiteral("about"), title);
    page(QStringLiteral("<u>news"), QStringLiteral("News"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 2);
    const VelkNSButton* about = window.grabVelkButtonWithPageName(QStringLiteral("about.velkpage"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->pageTitleLabel()->text(), title);
    for (const QString& typed : {title, QStringLiteral("<u>news"), QStringLiteral("Fish&<b>Chips")}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(labelsReadingMarkup(window, typed), QStringList());
    }
    EXPECT_TRUE(window.websiteSummaryLabel()->text().contains(QStringLiteral("Fish&<b>Chips")));
    EXPECT_EQ(window.websiteSummaryLabel()->textFormat(), Qt::PlainText);

    DataCentre::mutableProfile().fullWebsiteSettings = true;
    window.showWebsitePreferences();
    QWidget* sheet = window.websiteSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(labelsReadingMarkup(*sheet, QStringLiteral("<")), QStringList());
}

// The list's labels are as tall as their text in the font they are drawn in: the summary's two lines above
// the tiles and each tile's title, name and date show whole, descenders ("My Site", "Typography") included,
// and the summary stays inside the bar above the tiles.
TEST_F(PageListTest, EveryLabelOfTheListIsTallEnoughForItsText)
{
    page(QStringLiteral("index"), QStringLiteral("Typography and spacing"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 1);
    const VelkNSButton& tile = *window.siteIconArray().first();
    QLabel* summary = window.websiteSummaryLabel();
    for (const QLabel* label : {summary, tile.pageTitleLabel(), tile.pageNameLabel(), tile.fileTimeLabel()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_TRUE(label->isVisible());
        EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
    }
    EXPECT_LE(summary->geometry().bottom(), window.topSidebarView()->height());
    // The tiles begin below the bar once the pane has been laid out again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.pageListingView()->y() >= window.topSidebarView()->height(); }, 5000));
}

TEST_F(PageListTest, OnePageAndNoPages)
{
    SKTWindowController& empty = openWebsite();
    EXPECT_TRUE(empty.siteIconArray().isEmpty());
    EXPECT_FALSE(empty.sidebarSplitView()->isVisible());
    EXPECT_FALSE(empty.searchField()->isVisible());

    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& one = openWebsite();
    EXPECT_EQ(one.websiteSummaryLabel()->text(), QStringLiteral("1 Document\nMy Site"));
    EXPECT_TRUE(one.sidebarSplitView()->isVisible());
}

TEST_F(PageListTest, TheSearchFieldFiltersTilesByTitleAndName)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("menu"), QStringLiteral("Café Menu"));
    SKTWindowController& window = openWebsite();

    QTest::keyClicks(window.searchField(), QStringLiteral("cafe"));
    ASSERT_EQ(window.siteIconArrayLocal().size(), 1);
    EXPECT_EQ(window.siteIconArrayLocal().first()->documentName(), QStringLiteral("menu.velkpage"));
    EXPECT_EQ(window.pageListingIconViews().size(), 1);

    window.searchField()->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(window.pageListingIconViews().isEmpty());
    window.searchField()->clear();
    EXPECT_EQ(window.pageListingIconViews().size(), 2);
}

TEST_F(PageListTest, ClickingATileOpensItsPageInTheSameWindow)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About Us"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage"});
    SKTWindowController& window = openWebsite();

    VelkNSButton* about = window.siteIconArray()[1];
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(window.document()->fileLocation(), QDir(site).filePath(QStringLiteral("about.velkpage")));
    EXPECT_EQ(window.document()->pageOfficialName(), QStringLiteral("About Us"));
    EXPECT_TRUE(about->borderFlag());
    EXPECT_FALSE(window.siteIconArray()[0]->borderFlag());
}

TEST_F(PageListTest, APageThatCannotBeOpenedLeavesThePreviousPageOpen)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    writeBrokenPage(QStringLiteral("unreadable"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "unreadable.velkpage"});
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(tileNames(window), QStringList({"index.velkpage", "unreadable.velkpage"}));
    EXPECT_EQ(window.siteIconArray()[1]->pageTitle(), QString());

    LogCapture log;
    window.launchSelected(window.siteIconArray()[1]);
    EXPECT_TRUE(log.captured().contains(QStringLiteral("could not open page")));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Not able to open")});
    EXPECT_EQ(window.document()->fileLocation(), QDir(site).filePath(QStringLiteral("index.velkpage")));
    EXPECT_FALSE(window.document()->pageLoadFailed());
    EXPECT_EQ(window.document()->pageOfficialName(), QStringLiteral("Home"));
    EXPECT_TRUE(window.siteIconArray()[0]->borderFlag());
}

TEST_F(PageListTest, SortActionsOrderByNameOrByDate)
{
    const QString older = page(QStringLiteral("b"), QStringLiteral("B"));
    page(QStringLiteral("a"), QStringLiteral("A"));
    page(QStringLiteral("c"), QStringLiteral("C"));
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    file.close();
    DataCentre::mutableProfile().usePageOrderIndex = false;
    SKTWindowController& window = openWebsite();

    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "sortByFileName"));
    EXPECT_EQ(tileNames(window), QStringList({"a.velkpage", "b.velkpage", "c.velkpage"}));
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "sortByDate"));
    EXPECT_EQ(tileNames(window).first(), QStringLiteral("b.velkpage"));
}

TEST_F(PageListTest, TheContextMenuFindsTheTileUnderTheClick)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage"});
    DataCentre::mutableProfile().allowInsertPage = true;
    SKTWindowController& window = openWebsite();

    contextClickTile(window, 1);
    EXPECT_TRUE(window.determinePageClicked());
    EXPECT_EQ(window.selectedPageName(), QStringLiteral("about.velkpage"));
    auto* insert = window.pageListingMenu()->findChild<QAction*>(QStringLiteral("insertBlankPage"));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(window.validateMenuItem(*insert));

    // Below every tile: no page, and the selection stays.
    window.pageListingClipView()->setLastTouchPoint(QPointF(5, 5000));
    EXPECT_FALSE(window.determinePageClicked());
    EXPECT_EQ(window.selectedPageName(), QStringLiteral("about.velkpage"));
}

TEST_F(PageListTest, ColumnsFollowTheColumnCountAction)
{
    for (int i = 1; i <= 5; ++i)
        page(QStringLiteral("p%1").arg(i), QStringLiteral("Page %1").arg(i));
    SKTWindowController& window = openWebsite();
    window.view2Column();
    const QList<ListingIconView*> cells = window.pageListingIconViews();
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0]->x(), 0);
    EXPECT_EQ(cells[2]->x(), 0);
    EXPECT_GT(cells[3]->x(), 0);
    EXPECT_EQ(cells[3]->y(), cells[0]->y());
    EXPECT_EQ(cells[4]->x(), cells[3]->x());
}

// In three narrow columns a long title or file name ends with an ellipsis inside its own cell, readable as
// the start of its page's name, rather than cut at both sides and run into the next cell's; the label still
// holds the whole name.
TEST_F(PageListTest, ALongTitleInANarrowColumnEndsWithAnEllipsisInItsCell)
{
    const QString title = QStringLiteral("Northline Partners and Associates");
    for (int i = 1; i <= 3; ++i)
        page(QStringLiteral("northline-partners-%1").arg(i), title);
    SKTWindowController& window = openWebsite();
    window.view3Column();
    ASSERT_EQ(window.pageListingIconViews().size(), 3);
    for (const VelkNSButton* tile : window.siteIconArray()) {
        for (const QLabel* label : {tile->pageTitleLabel(), tile->pageNameLabel()}) {
            SCOPED_TRACE(label->text().toStdString());
            const auto* shown = dynamic_cast<const ElidedLabel*>(label);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->shownText().endsWith(QChar(0x2026)));
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown->shownText()),
                      label->contentsRect().width());
            EXPECT_LE(label->width(), label->parentWidget()->width());
        }
        EXPECT_EQ(tile->pageTitleLabel()->text(), title);
    }
}

// A page that was not read whole is not saved over; an edit made to it must not vanish when another tile
// is clicked: the user is told why the page is not saved, and the page stays open with the edit.
TEST_F(PageListTest, AnEditedPageThatIsNotSavedOverStaysOpenWhenAnotherTileIsClicked)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    page(QStringLiteral("index"), QStringLiteral("Home"));
    writeBrokenPage(QStringLiteral("about"));
    ProjectFolder::writeOrderIndex(site, {"about.velkpage", "index.velkpage"});
    SKTWindowController& window = openWebsite();
    const QString about = QDir(site).filePath(QStringLiteral("about.velkpage"));
    ASSERT_EQ(window.document()->fileLocation(), about);
    const QString refusal = window.document()->savingRefusal();
    ASSERT_FALSE(refusal.isEmpty());

    window.addGraphicViewTextBox(QStringLiteral("My edit"), QString(), -99, QRectF(10, 10, 300, 40));
    ASSERT_EQ(window.document()->graphics().size(), 1);
    alerts.clear();
    QTest::mouseClick(window.siteIconArray()[1], Qt::LeftButton);

    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Not able to save")});
    EXPECT_EQ(alerts.records().first().informative, refusal);
    EXPECT_EQ(window.document()->fileLocation(), about);
    ASSERT_EQ(window.document()->graphics().size(), 1);
    EXPECT_EQ(window.document()->graphics().first()->textString(), QStringLiteral("My edit"));
    EXPECT_TRUE(window.document()->isDocumentEdited());
    EXPECT_FALSE(window.siteIconArray()[1]->borderFlag());
}

// Other programs (another copy of the product, the file manager) add, rename and remove page documents of a
// website a window shows: its page list follows without a Refresh, the order file's order kept for the pages
// it names, and the page the window shows keeps its edits.
class WebsiteFolderChangesTest : public WebsiteTest {
protected:
    QString document(const QString& name) const { return QDir(site).filePath(name + u'.' + kExtension); }

    static bool holdsText(const SKTDocument& page, const QString& text)
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : page.graphics()) {
            if (graphic->textString() == text)
                return true;
        }
        return false;
    }
};

TEST_F(WebsiteFolderChangesTest, TheListFollowsPagesOtherProgramsAddRenameAndRemove)
{
    for (const char* name : {"index", "about", "contact", "prices"})
        page(QString::fromLatin1(name), QString::fromLatin1(name));
    ProjectFolder::writeOrderIndex(
        site, {"contact.velkpage", "prices.velkpage", "index.velkpage", "about.velkpage"});
    SKTWindowController& window = openWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage")));
    ASSERT_EQ(window.document()->fileLocation(), document(QStringLiteral("index")));
    window.addGraphicViewTextBox(QStringLiteral("Edited here"), {}, -99, QRectF(40, 40, 300, 40));

    ASSERT_TRUE(QFile::copy(document(QStringLiteral("about")), document(QStringLiteral("team"))));
    ASSERT_TRUE(QFile::rename(document(QStringLiteral("prices")), document(QStringLiteral("rates"))));
    ASSERT_TRUE(QFile::remove(document(QStringLiteral("contact"))));

    // The pages the order file names keep its order; the new ones follow.
    ASSERT_TRUE(waitUntil([&] { return tileNames(window).contains(QStringLiteral("team.velkpage")); }, 10000))
        << tileNames(window).join(u',').toStdString();
    const QStringList names = tileNames(window);
    EXPECT_EQ(names.mid(0, 2), QStringList({"index.velkpage", "about.velkpage"}));
    EXPECT_EQ(QSet<QString>(names.begin() + 2, names.end()),
              QSet<QString>({"team.velkpage", "rates.velkpage"}));
    EXPECT_EQ(window.websiteSummaryLabel()->text(), QStringLiteral("4 Documents\nMy Site"));
    // The page shown is the one being edited, edits and all.
    EXPECT_EQ(window.document()->fileLocation(), document(QStringLiteral("index")));
    EXPECT_TRUE(holdsText(*window.document(), QStringLiteral("Edited here")));
    EXPECT_TRUE(window.document()->isDocumentEdited());
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u',').toStdString();
}

// The page the window shows is removed by another program: it stays open with its edits, its tile goes, and
// its next save asks before it comes back under its old name.
TEST_F(WebsiteFolderChangesTest, ThePageShownKeepsItsEditsWhenAnotherProgramRemovesItsDocument)
{
    for (const char* name : {"index", "about"})
        page(QString::fromLatin1(name), QString::fromLatin1(name));
    SKTWindowController& window = openWebsite();
    const QString shown = window.document()->fileLocation();
    window.addGraphicViewTextBox(QStringLiteral("Edited here"), {}, -99, QRectF(40, 40, 300, 40));

    ASSERT_TRUE(QFile::remove(shown));
    ASSERT_TRUE(waitUntil([&] { return tileNames(window).size() == 1; }, 10000));
    EXPECT_FALSE(tileNames(window).contains(QFileInfo(shown).fileName()));
    EXPECT_EQ(window.document()->fileLocation(), shown);
    EXPECT_TRUE(holdsText(*window.document(), QStringLiteral("Edited here")));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u',').toStdString();

    alerts.answer(QStringLiteral("Save Under Old Name"));
    EXPECT_TRUE(window.saveOpenPage());
    EXPECT_EQ(alerts.messages(),
              QStringList{QStringLiteral("This page was renamed or removed by another program")});
    EXPECT_TRUE(pageFileOf(shown).contains(QStringLiteral("Edited here")));
    EXPECT_TRUE(waitUntil([&] { return tileNames(window).size() == 2; }, 10000));
    EXPECT_TRUE(holdsText(*window.document(), QStringLiteral("Edited here")));
}

// Typing into the page list's search field while the list follows a change of the folder: every key goes into
// the field, which keeps its text, its cursor and the keyboard through the rebuild.
TEST_F(WebsiteFolderChangesTest, TheSearchFieldKeepsWhatIsTypedAndTheKeyboardThroughARebuild)
{
    for (const char* name : {"index", "about", "abbey"})
        page(QString::fromLatin1(name), QString::fromLatin1(name));
    SKTWindowController& window = openWebsite();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchField"));
    ASSERT_TRUE(search && search->isVisible());
    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_TRUE(search->hasFocus());
    // Keys as the window system hands them over: to whatever has the keyboard.
    const auto type = [&window](const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(window.windowHandle(), *key);
    };
    type("ab");
    ASSERT_EQ(search->text(), QStringLiteral("ab"));

    page(QStringLiteral("team"), QStringLiteral("team"));
    ASSERT_TRUE(
        waitUntil([&] { return tileNames(window).contains(QStringLiteral("team.velkpage")); }, 10000));
    type("o");

    EXPECT_EQ(search->text(), QStringLiteral("abo"));
    EXPECT_EQ(search->cursorPosition(), 3);
    EXPECT_EQ(QApplication::focusWidget(), search);
    QStringList shown;
    for (const VelkNSButton* tile : window.siteIconArrayLocal())
        shown << tile->documentName();
    EXPECT_EQ(shown, QStringList{QStringLiteral("about.velkpage")});
}

// A page stored again under its old name is the one its window checks from then on: renamed away a second
// time, and another version stored under the old name, the next save asks before it writes over that.
TEST_F(WebsiteFolderChangesTest, APageSavedUnderItsOldNameIsCheckedAgainThroughASecondRename)
{
    for (const char* name : {"index", "about"})
        page(QString::fromLatin1(name), QString::fromLatin1(name));
    SKTWindowController& window = openWebsite();
    const QString shown = window.document()->fileLocation();
    const QString shownName = QFileInfo(shown).fileName();
    const QString gone = QStringLiteral("This page was renamed or removed by another program");
    const QString changed = QStringLiteral("This page was changed by another program");

    window.addGraphicViewTextBox(QStringLiteral("Before the first rename"), {}, -99, QRectF(40, 40, 300, 40));
    ASSERT_TRUE(QFile::rename(shown, document(QStringLiteral("moved"))));
    ASSERT_TRUE(waitUntil([&] { return !tileNames(window).contains(shownName); }, 10000));
    alerts.answer(QStringLiteral("Save Under Old Name"));
    EXPECT_TRUE(window.saveOpenPage());
    EXPECT_EQ(alerts.messages(), QStringList{gone});
    alerts.clear();
    ASSERT_TRUE(pageFileOf(shown).contains(QStringLiteral("Before the first rename")));
    ASSERT_TRUE(waitUntil([&] { return tileNames(window).contains(shownName); }, 10000));

    // Renamed away again; another program stores its own version under the old name.
    ASSERT_TRUE(QFile::rename(shown, document(QStringLiteral("moved again"))));
    ASSERT_TRUE(waitUntil([&] { return !tileNames(window).contains(shownName); }, 10000));
    ASSERT_TRUE(QFile::copy(document(QStringLiteral("moved")), shown));
    const QByteArray theirs = fileBytes(shown);
    ASSERT_TRUE(waitUntil([&] { return tileNames(window).contains(shownName); }, 10000));
    window.addGraphicViewTextBox(QStringLiteral("After the second rename"), {}, -99, QRectF(40, 90, 300, 40));
    alerts.answer(QStringLiteral("Reopen Stored Version"));
    window.saveOpenPage();
    EXPECT_EQ(alerts.messages(), QStringList{changed});
    EXPECT_EQ(fileBytes(shown), theirs);
    EXPECT_FALSE(holdsText(*window.document(), QStringLiteral("After the second rename")));
    EXPECT_FALSE(holdsText(*window.document(), QStringLiteral("Before the first rename")));
}

} // namespace
