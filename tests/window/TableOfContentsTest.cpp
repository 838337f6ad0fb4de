/*
 * Fills the window's page list with tiles, lets the canvas or the window build a table from that
 * list, and reads the cells back. A test calls listPages before it adds a table, then front
 * fetches the foremost table and textAt the text of a cell. Tables of contents leave out untitled
 * pages, yet the numbers they show still count them. A table keeps the rows it was built with
 * until it is refreshed, which the last test uses by changing the list in between.
 */
#include "WindowTestSupport.h"

#include "model/SKTTable.h"
#include "window/pages/VelkNSButton.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTextDocument>

// Tables that link to the pages of the website in the window's page list: tables of contents from the
// object library, site maps from the Add New menu, and the rebuilding of a table of contents.

namespace {

class TableOfContentsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A page wider than the widest site map, which keeps its own size on it.
        DataCentre::mutableProfile().canvasWidth = 2000;
        // Opened after the profile has its canvas width. The canvas and the page are borrowed from
        // this window and not owned by the fixture.
        window = &openWindow(true);
        canvas = window->graphicView();
        page = window->document();
    }

    // One tile per title, published as "pageN.html".
    void listPages(const QStringList& titles)
    {
        tiles.clear();
        QList<VelkNSButton*> list;
        for (int i = 0; i < titles.size(); ++i) {
            tiles.push_back(std::make_unique<VelkNSButton>());
            tiles.back()->setPageTitle(titles.at(i));
            // The number is the place in the list, untitled pages included, so a link such as
            // page2.html identifies the third tile whatever the others are called.
            tiles.back()->setPagePublishFileName(QStringLiteral("page%1.html").arg(i));
            list << tiles.back().get();
        }
        window->setSiteIconArray(list);
    }
    // A newly added table is the first graphic, so this finds the latest one. It gives null for an
    // empty page and also when the first graphic is not a table.
    std::shared_ptr<SKTTable> front() const
    {
        const GraphicList graphics = page->graphics();
        return graphics.isEmpty() ? nullptr : std::dynamic_pointer_cast<SKTTable>(graphics.first());
    }
    // A cell that does not exist reads as "none", which keeps it apart from a cell with empty
    // text.
    static QString textAt(const SKTTable& table, int row, int column)
    {
        const std::shared_ptr<myTextView> cell = table.grabSelectedTableCellHelper(row, column);
        return cell ? cell->textStorage()->toPlainText() : QStringLiteral("none");
    }

    SKTWindowController* window = nullptr;
    SKTGraphicView* canvas = nullptr;
    SKTDocument* page = nullptr;
    // Owns the buttons; the list given to the window holds bare pointers to them.
    std::vector<std::unique_ptr<VelkNSButton>> tiles;
};

TEST_F(TableOfContentsTest, TheContentsListTheTitledPagesWithTheirPlaceInTheList)
{
    listPages({QStringLiteral("Home"), QString(), QStringLiteral("Contact")});
    // The drop point loses its fraction: 30.7 becomes 30, not 31. The width of 1050 is the sum of
    // the two columns, 1000 and 50.
    canvas->concludeDragOperation({QStringLiteral("velk_table_of_contents")}, QPointF(30.7, 40.2));
    const std::shared_ptr<SKTTable> table = front();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->gridType(), QStringLiteral("TableOfContents"));
    EXPECT_EQ(table->bounds(), QRectF(30, 40, 1050, 100));
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(table->numOfColumns(), 2);
    EXPECT_EQ(textAt(*table, 0, 0), QStringLiteral("Home"));
    EXPECT_EQ(textAt(*table, 0, 1), QStringLiteral("0"));
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("Contact"));
    // Contact stands in the second row but shows 2, its zero-based place in the list, because the
    // untitled page between still counts.
    EXPECT_EQ(textAt(*table, 1, 1), QStringLiteral("2"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 0)->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 1)->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1)->fixedWidthFlag(), 1);
    EXPECT_EQ(table->grabColumnWidth(0), 1000);
    EXPECT_EQ(table->grabColumnWidth(1), 50);
}

TEST_F(TableOfContentsTest, AWebsiteWithoutTitledPagesGetsNoContents)
{
    listPages({QString(), QString()});
    // With no titles there is nothing to list, and no empty table is left on the page.
    canvas->addTableOfContents(QPointF(10, 10));
    EXPECT_TRUE(page->graphics().isEmpty());
}

TEST_F(TableOfContentsTest, SiteMapsFromTheAddNewMenuListEveryPageInAColumnOrARow)
{
    listPages({"A", "B", "C", "D", "E"});
    window->addNewTableSiteMap();
    const std::shared_ptr<SKTTable> column = front();
    ASSERT_TRUE(column);
    // Five pages make five rows of 40, so the height is 200. The horizontal map turns this round:
    // five columns of 350 give 1750 by 40, which still fits the canvas width of 2000.
    EXPECT_EQ(column->bounds().size(), QSizeF(350, 200));
    EXPECT_EQ(column->gridType(), QStringLiteral("table"));
    EXPECT_EQ(textAt(*column, 4, 0), QStringLiteral("E"));
    EXPECT_EQ(column->grabSelectedTableCellHelper(4, 0)->link(), QStringLiteral("page4.html"));
    EXPECT_EQ(column->grabSelectedTableCellHelper(4, 0)->colorString(), QStringLiteral("555555"));

    window->addNewTableSiteMapH();
    const std::shared_ptr<SKTTable> row = front();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bounds().size(), QSizeF(1750, 40));
    EXPECT_EQ(textAt(*row, 0, 3), QStringLiteral("D"));

    window->addNewTable();
    // Four columns differ from the one and the five of the site maps, so this cannot be one of
    // them.
    EXPECT_EQ(front()->numOfColumns(), 4) << "the default table";
}

TEST_F(TableOfContentsTest, ASiteMapGoesNearTheTopLeftOfThePartInView)
{
    listPages({"A"});
    QScrollBar* bar = window->zoomingScrollView()->verticalScrollBar();
    // A scroll bar limits its value to its range. With a shorter range the next line would stop
    // early and the expected position would be wrong.
    ASSERT_GE(bar->maximum(), 1000);
    bar->setValue(1000);
    canvas->addTableOfSitemapVertical();
    ASSERT_TRUE(front());
    // The table goes 100 to the right and 80 below the corner in view: 1000 + 80 = 1080.
    EXPECT_EQ(front()->bounds().topLeft(), QPointF(100, 1080));
}

TEST_F(TableOfContentsTest, RefreshingTheContentsRebuildsTheRowsFromThePageList)
{
    listPages({QStringLiteral("Home")});
    canvas->addTableOfContents(QPointF(10, 10));
    const std::shared_ptr<SKTTable> table = front();
    ASSERT_TRUE(table);
    // The list changes after the table was built, so the table is out of date until the menu
    // command runs.
    listPages({QStringLiteral("Home"), QStringLiteral("About"), QString(), QStringLiteral("Blog")});
    // The table is selected before the menu is asked for, and the point (20, 20) lies inside the
    // table placed at (10, 10).
    window->graphicsController()->setSelectedGraphics({table});
    QMenu* menu = canvas->menuForEvent(QPointF(20, 20));
    QAction* item = menu->findChild<QAction*>(QStringLiteral("refreshTableOfContents"));
    ASSERT_TRUE(item && item->isVisible());
    item->trigger();
    EXPECT_EQ(table->numOfRows(), 3);
    // Three titled pages in two columns make six cells; a leftover from the old row would raise
    // the count.
    EXPECT_EQ(table->cellHelperArray().size(), 6);
    EXPECT_EQ(textAt(*table, 2, 0), QStringLiteral("Blog"));
    EXPECT_EQ(textAt(*table, 2, 1), QStringLiteral("3"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(2, 0)->fontSize(), 16);
    // The height must follow the new rows, or the frame would still fit the single row of before.
    EXPECT_EQ(table->bounds().height(), table->tableTotalCellHeight());

    listPages({QString()});
    // The same menu action runs again. Without a titled page the refresh changes nothing, so the
    // three rows survive.
    item->trigger();
    EXPECT_EQ(table->numOfRows(), 3) << "a website without titles leaves the rows";
}

} // namespace
