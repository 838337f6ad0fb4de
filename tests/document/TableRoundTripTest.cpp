/*
 * Builds a table of six text cells and one picture, writes it into a page file and checks what a
 * second document reads back. Both tests start from the same table, built after the fixture has
 * switched table pictures on in the profile. The first follows it from memory to the saved HTML,
 * into a fresh document and out to a second file, whose page text must equal the first. The second
 * puts two such tables on one page and checks the numbers and places of their cells.
 */
#include "HtmlParsing.h"
#include "PageAssemblyTestSupport.h"

#include "model/SKTTable.h"
#include "model/records/MTextView.h"

#include <QCoreApplication>
#include <QTextDocument>

// A page holding a table is written with the table's rule and its cells as text boxes, opens again as a
// table with its cells and pictures, and can be saved again.

namespace {

using namespace PageObjects;

// Listed row by row, so text i belongs to cell (i / 3, i % 3). The ampersand and the tags have to
// survive HTML escaping, and the empty text at index 4 is cell (1, 1), which holds the picture.
const QStringList kTexts = {"Apples", "Pears & plums", "<b>not bold</b>", "Figs", "", "Kiwis"};

class TableRoundTripTest : public ReopenedPageTest {
protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        // Set after the base class has run, so nothing done there can put the flag back.
        DataCentre::mutableProfile().tableImages = true;
    }

    // 2 rows of 3 cells 90 x 40, padding 4 and (from the first cell) a border of 1, a picture in the empty
    // cell (1, 1); the bounds are the cells' total.
    std::shared_ptr<SKTTable> buildTable()
    {
        myTextViewList cells;
        for (int i = 0; i < 6; ++i)
            cells << textCell(i / 3, i % 3, kTexts.at(i));
        auto table = std::make_shared<SKTTable>();
        // The width of 290 is 3 * 90 for the cells, 2 * 5 for the gaps, 2 * 4 for padding and 2 *
        // 1 for the border; the height of 95 is 2 * 40 + 5 + 8 + 2. Another cell size, padding or
        // border needs other bounds.
        table->initWithProperties(
            {{QStringLiteral("bounds"), QStringLiteral("{{40, 50}, {290, 95}}")},
             {QStringLiteral("numOfColumns"), QStringLiteral("3")},
             {QStringLiteral("numOfRows"), QStringLiteral("2")},
             {QStringLiteral("padding"), QStringLiteral("4")},
             {QStringLiteral("cellArray"), QVariant::fromValue(cells)},
             {QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList{cellPicture(1, 1)})}});
        table->setGroupNumber(-99);
        table->setSectionNumber(-99);
        table->setSectionRowSpot(-99);
        table->setSectionColumnSpot(-99);
        return table;
    }
};

TEST_F(TableRoundTripTest, ATableOpensWithItsCellsAndPictureAndSavesTheSameText)
{
    add(textBox(QStringLiteral("Heading"), QRectF(40, 10, 200, 30)));
    add(buildTable());
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QString saved = pageTextIn(location, QStringLiteral("home.html"));
    ASSERT_TRUE(saved.contains(QStringLiteral(".tableGrid0{position:absolute;left:40px;top:50px;")));
    EXPECT_TRUE(htmlErrors(saved.toUtf8()).isEmpty()) << qPrintable(htmlErrors(saved.toUtf8()).join('\n'));
    // Read from the parsed page, where unescaped tags would have become an element and left only
    // the words inside them.
    const QStringList bodyTexts = htmlTexts(saved.toUtf8(), "//div[starts-with(@class,'text')]");
    EXPECT_TRUE(bodyTexts.contains(QStringLiteral("<b>not bold</b>"))) << "typed markup stays text";

    // A separate document, so what is checked from here on comes from the file and not from the
    // objects in memory.
    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.savingRefusal().isEmpty()) << "a page with a table can be saved";
    ASSERT_EQ(opened.graphics().size(), 2)
        << "the cells and the picture are the table's, not objects of their own";
    const auto table = std::dynamic_pointer_cast<SKTTable>(opened.graphics().at(1));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(table->numOfColumns(), 3);
    EXPECT_EQ(table->padding(), 4);
    EXPECT_EQ(table->gridType(), QStringLiteral("table"));
    ASSERT_EQ(table->cellHelperArray().size(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto cell = table->grabSelectedTableCellHelper(i / 3, i % 3);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->textStorage()->toPlainText(), kTexts.at(i)) << i;
        EXPECT_EQ(cell->width(), 90) << i;
    }
    ASSERT_EQ(table->imageArray().size(), 1);
    const auto picture = table->grabSelectedImageAtSpot(1, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image().pixelColor(5, 5), QColor(Qt::blue));

    EXPECT_EQ(opened.generateSourceCode(opened.pageName(), 0), saved);
    const QString copy = pathInHome(QStringLiteral("copies/home.velk"));
    ASSERT_TRUE(opened.saveThisPage(copy, 0));
    EXPECT_EQ(pageTextIn(copy, QStringLiteral("home.html")), saved);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(TableRoundTripTest, TablesAreNumberedFromTheLastAndCellsCarryTheirTableAndSpot)
{
    const auto first = buildTable();
    const auto second = buildTable();
    // The first table ends at 50 + 95 = 145, so the two do not overlap.
    second->setYPosition(300);
    add(first);
    add(second);
    const QString page = storedPage();
    EXPECT_FALSE(lineStartingWith(page, QStringLiteral(".tableGrid1{")).isEmpty());
    EXPECT_EQ(first->grabSelectedTableCellHelper(0, 0)->tableNumber(), 1);
    EXPECT_EQ(second->grabSelectedTableCellHelper(0, 0)->tableNumber(), 0);
    EXPECT_EQ(first->imageArray().first()->tableNumber(), 1);
    // Cell (1, 2) of the first table lies inside the table's border of 1, past the padding and two columns
    // with their gaps of 5.
    const auto cell = first->grabSelectedTableCellHelper(1, 2);
    // That is 235 across; the row above and its gap put the cell 100 down.
    EXPECT_EQ(cell->originX(), 40 + 1 + 4 + 2 * (90 + 5));
    EXPECT_EQ(cell->originY(), 50 + 1 + 4 + 40 + 5);
    EXPECT_TRUE(page.contains(QStringLiteral("tableNumber:1;tableRowSpot:1;tableColumnSpot:2;")));
}

} // namespace
