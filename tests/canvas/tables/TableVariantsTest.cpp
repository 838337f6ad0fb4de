/*
 * Puts ready-made tables on an empty canvas, by dropping a library code or through the view's own
 * add command, and checks the counts, sizes, fonts and colours they arrive with. The new table is
 * then fetched with front(), which relies on insertion at the head of the document's list. Further
 * tests resize a table, undo an insertion, and drop a table onto a section of a responsive page.
 */
#include "../input/CanvasInputTestSupport.h"

#include "model/SKTTable.h"

#include <QTextDocument>

// The tables of the object library, dropped on the canvas as the user drops them, and the default table of
// the Add New menu.

namespace {

class TableVariantsTest : public CanvasInputTest {
protected:
    // A page that holds every new object at its own size.
    void SetUp() override
    {
        // The base set-up comes first because it makes the canvas that is enlarged here.
        CanvasInputTest::SetUp();
        view->setCanvasSize(QSizeF(4000, 4000));
    }
    std::shared_ptr<SKTTable> front() const
    {
        // The page must not be empty. The result is null when the first graphic is not a table, so
        // tests check it before use.
        return std::dynamic_pointer_cast<SKTTable>(document.graphics().first());
    }
    QList<int> columnWidths(const SKTTable& table) const
    {
        QList<int> widths;
        for (int column = 0; column < table.numOfColumns(); ++column)
            widths << table.grabColumnWidth(column);
        return widths;
    }
};

TEST_F(TableVariantsTest, OneRowTablesShareThePageWidthByTheirSpansUpTo1000)
{
    // Widths follow the spans within the table's width: 2 and 3 parts of 1000 give 400 and 600, 1
    // and 5 parts of 600 give 100 and 500. A page of 1200 is cut to 1000, and three equal parts
    // become 333 each, the fraction dropped.
    const struct {
        const char* code;
        int pageWidth;
        QList<int> widths;
    } cases[] = {
        {"velk_table2_3", 1000, {400, 600}},
        {"velk_table1x3", 1200, {333, 333, 333}},
        {"velk_table1_5", 600, {100, 500}},
        // A page without a width of its own is as wide as the canvas, wider here than a table grows.
        {"velk_table1x2", 0, {500, 500}},
    };
    for (const auto& c : cases) {
        clearPage();
        // The page width has to be set before the drop, since the table is sized when it lands.
        document.setDocSpecificPageWidth(c.pageWidth);
        ASSERT_TRUE(drop(QString::fromLatin1(c.code), QPointF(12, 34))) << c.code;
        const std::shared_ptr<SKTTable> table = front();
        ASSERT_TRUE(table) << c.code;
        EXPECT_EQ(table->gridType(), QStringLiteral("table"));
        EXPECT_EQ(table->numOfRows(), 1);
        EXPECT_EQ(columnWidths(*table), c.widths) << c.code;
        // The frame keeps the full width even where the columns fall short: three times 333 is 999
        // in a frame of 1000.
        const int tableWidth = std::min(c.pageWidth > 0 ? c.pageWidth : 4000, 1000);
        EXPECT_EQ(table->bounds(), QRectF(12, 34, tableWidth, 100)) << c.code;
        const std::shared_ptr<myTextView> cell = table->grabSelectedTableCellHelper(0, 0);
        EXPECT_EQ(cell->fontSize(), 28);
        EXPECT_EQ(cell->height(), 100);
        EXPECT_EQ(cell->verticalAlignment(), 1);
    }
}

TEST_F(TableVariantsTest, TheMenuTableLandsAtTheInsertionPointWithFourCellsAndNoPictures)
{
    view->addTable();
    const std::shared_ptr<SKTTable> table = front();
    ASSERT_TRUE(table);
    const QPointF origin = view->calculateOriginPoint();
    // The table's corner takes whole numbers, with the fraction of the insertion point cut off,
    // not rounded.
    EXPECT_EQ(table->bounds().topLeft(), QPointF(int(origin.x()), int(origin.y())));
    EXPECT_EQ(table->numOfColumns(), 4);
    // Four cells in four columns make a single row.
    EXPECT_EQ(table->cellHelperArray().size(), 4);
    for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray()) {
        EXPECT_EQ(cell->width(), 200);
        EXPECT_EQ(cell->height(), 100);
        EXPECT_EQ(cell->fontSize(), 25);
    }
    EXPECT_TRUE(table->imageArray().isEmpty());
    EXPECT_EQ(table->padding(), 5);
    // The page was empty before the command, so one undo must empty it again.
    undoStack().undo();
    EXPECT_TRUE(document.graphics().isEmpty()) << "the insertion is one undo step";
}

TEST_F(TableVariantsTest, TheFixedColumnOfTheTwoWidthTableKeepsItsWidthOnResize)
{
    ASSERT_TRUE(drop(QStringLiteral("velk_table_multiColumnWidth"), QPointF(5, 5)));
    const std::shared_ptr<SKTTable> table = front();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numOfColumns(), 2);
    EXPECT_EQ(table->numOfRows(), 5);
    EXPECT_EQ(columnWidths(*table), QList<int>({300, 100}));
    EXPECT_EQ(table->grabSelectedTableCellHelper(4, 1)->textStorage()->toPlainText(), QStringLiteral("abc"));

    // The frame grows well past the starting 300 + 100. The second column must stay at 100, so the
    // first has to take up the extra width.
    table->setBounds(QRectF(5, 5, 618, 280));
    EXPECT_EQ(table->grabColumnWidth(1), 100);
    EXPECT_GT(table->grabColumnWidth(0), 300);
}

TEST_F(TableVariantsTest, TearOffStripsAreTwelveContactLinesInTheirColours)
{
    const struct {
        const char* code;
        const char* text;
        const char* background;
    } cases[] = {{"velk_tear_off_tab_1", "4f4c4c", "CLEAR0"}, {"velk_tear_off_tab_2", "FFFFFF", "555555"}};
    for (const auto& c : cases) {
        clearPage();
        ASSERT_TRUE(drop(QString::fromLatin1(c.code), QPointF(7, 8))) << c.code;
        const std::shared_ptr<SKTTable> table = front();
        EXPECT_EQ(table->bounds().topLeft(), QPointF(7, 8));
        EXPECT_EQ(table->numOfRows(), 12);
        EXPECT_EQ(table->numOfColumns(), 1);
        // Row 11 is the last of the twelve, so finding its text and style shows that the strip is
        // filled to the end.
        const std::shared_ptr<myTextView> line = table->grabSelectedTableCellHelper(11, 0);
        ASSERT_TRUE(line) << c.code;
        EXPECT_TRUE(line->textStorage()->toPlainText().contains(QStringLiteral("123-456-7890")));
        EXPECT_EQ(line->textView()->borderLine(), QStringLiteral("dashed"));
        EXPECT_EQ(line->textColorString(), QLatin1String(c.text));
        EXPECT_EQ(line->colorString(), QLatin1String(c.background));
        EXPECT_EQ(line->textAlignment(), QStringLiteral("center"));
    }
}

TEST_F(TableVariantsTest, OnAResponsivePageTheTableJoinsTheSectionCellUnderIt)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    // The profile is set before the section is added, so that the section is made on a responsive
    // page with these sizes.
    profile.responsiveDesign = true;
    profile.sectionWidth = 1170;
    profile.sectionHeight = 300;
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 0));
    // The section is fetched before the drop. The table then goes to the front of the list, and
    // the two are compared to make sure front() did not return the section.
    const std::shared_ptr<SKTGraphic> section = document.graphics().last();
    ASSERT_TRUE(drop(QStringLiteral("velk_table"), QPointF(200, 100)));
    const std::shared_ptr<SKTTable> table = front();
    ASSERT_TRUE(table);
    EXPECT_NE(table, section);
    // The shared section number is what ties the table to the section; the corner (200, 100) must
    // also lie within the section's frame.
    EXPECT_EQ(table->sectionNumber(), section->sectionNumber());
    EXPECT_TRUE(section->bounds().contains(table->bounds().topLeft()));
}

} // namespace
