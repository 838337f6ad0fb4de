/*
 * Builds small tables from cell records and checks how widths, hit areas, styles, pictures and
 * texts follow from them. A table and its cells both carry style: a value is set on the table and
 * then written into the cells by a separate update call, while the first cell or a marked one can
 * pass its style up to the table. Drawing or laying out the cells records where each one starts,
 * and text frames and editing build on those places. Sizes are worked out from one gap, padding
 * plus border, that stands before, between and after the cells.
 */
#include "ModelTestSupport.h"
#include "PictureTestSupport.h"

#include "model/PlainGraphicContext.h"
#include "model/SKTTable.h"
#include "model/records/MTextView.h"
#include "model/text/TextEditorFactory.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Width and height are stored both in the frame and in fields of their own. Each cell gets its own
// text document, so writing into one cell leaves its neighbours alone.
std::shared_ptr<myTextView> cell(int row, int column, int width, int height)
{
    auto record = myTextView::initWithFrame(QRectF(0, 0, width, height));
    record->setRowSpot(row);
    record->setColumnSpot(column);
    record->setWidth(width);
    record->setHeight(height);
    record->setTextStorage(std::make_shared<QTextDocument>());
    record->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    record->setBorderHexColorString(QStringLiteral("000000"));
    record->setTextColorString(QStringLiteral("000000"));
    record->setFamilyName(QStringLiteral("DejaVu Sans"));
    record->setFontSize(12);
    return record;
}

// A table of rows x columns cells of one size with a solid border of `border` (none for 0), placed at
// `origin` with no box padding or margin.
std::shared_ptr<SKTTable> table(int rows, int columns, int width, int height, int padding, int border,
                                const QPointF& origin = {})
{
    myTextViewList cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells << cell(r, c, width, height);
    }
    // There is one more gap than there are columns or rows. For 2 rows of 3 cells, 100 x 40, with
    // padding 5 and border 1, the box is 4 * 6 + 300 = 324 wide and 3 * 6 + 80 = 98 high. Bounds
    // that fit the cells exactly leave no difference to be shared out, so the cells keep the size
    // they were given.
    const int gap = padding + border;
    const QRectF bounds(origin,
                        QSizeF((columns + 1) * gap + columns * width, (rows + 1) * gap + rows * height));
    auto t = std::make_shared<SKTTable>();
    EXPECT_TRUE(t->initWithProperties({{QStringLiteral("bounds"), Format::rect(bounds)},
                                       {QStringLiteral("numOfColumns"), QString::number(columns)},
                                       {QStringLiteral("numOfRows"), QString::number(rows)},
                                       {QStringLiteral("padding"), QString::number(padding)},
                                       {QStringLiteral("cellArray"), QVariant::fromValue(cells)}}));
    // Set after initWithProperties, which takes the border style and width from the first cell and
    // would overwrite them.
    if (border > 0)
        t->setBorderStyle(QStringLiteral("solid"));
    t->setBorderWidth(border);
    t->drawBoxModel();
    return t;
}

QList<int> widths(const SKTTable& t)
{
    QList<int> result;
    for (const auto& c : t.cellHelperArray())
        result << c->width();
    return result;
}

} // namespace

TEST(SKTTableTest, TotalsCountTheGapsOnBothSidesOfEveryColumn)
{
    const auto t = table(2, 3, 100, 40, 5, 1);
    EXPECT_EQ(t->tableTotalCellWidth(), 324);
    EXPECT_EQ(t->tableTotalCellHeight(), 3 * 6 + 80);
    // 2.5 + 2.6 = 5.1 adds 5 to 324; cut to whole pixels one by one, the two would add only 4.
    t->setLeftPaddingInPx(2.5f);
    t->setRightMarginInPx(2.6f);
    EXPECT_EQ(t->tableTotalCellWidth(), 329) << "the box paddings and margins are summed before truncating";
    // The gap falls from 6 to 5, and with four gaps across, 329 becomes 325.
    t->setBorderStyle(QStringLiteral("none"));
    EXPECT_EQ(t->tableTotalCellWidth(), 325) << "a border that strokes nothing takes no room";
}

TEST(SKTTableTest, ResizingSharesTheChangeAmongColumnsThatAreNotFixed)
{
    const auto t = table(2, 3, 100, 40, 5, 1);
    // The extra 10 is divided among three columns in whole pixels, 3 each, and the remaining 1
    // goes to no cell: the width reads 334 although cells and gaps fill 333.
    t->setBounds(QRectF(0, 0, 334, t->height()));
    EXPECT_EQ(widths(*t), QList<int>({103, 103, 103, 103, 103, 103}));
    EXPECT_EQ(t->width(), 334);

    const auto narrowed = table(1, 3, 100, 40, 5, 1);
    // The divisor stays 3 although the last column is skipped: -10 / 3 is -3 in whole pixels, so
    // the other two go to 97 rather than to 95.
    narrowed->grabSelectedTableCellHelper(0, 2)->setWidth(20);
    // Narrowing by 10 takes 3 from each cell of 21 or more, and nothing from the narrow one.
    narrowed->setBounds(QRectF(0, 0, narrowed->tableTotalCellWidth() - 10, narrowed->height()));
    EXPECT_EQ(widths(*narrowed), QList<int>({97, 97, 20}));

    const auto tiny = table(1, 1, 30, 40, 0, 0);
    tiny->setBounds(QRectF(0, 0, -500, tiny->height()));
    EXPECT_EQ(widths(*tiny), QList<int>({1})) << "no cell shrinks below one pixel";
}

TEST(SKTTableTest, ATableWithEveryColumnFixedKeepsTheWidthOfItsCells)
{
    const auto t = table(2, 2, 100, 40, 5, 1);
    for (const auto& c : t->cellHelperArray())
        c->setFixedWidthFlag(1);
    // Cells and gaps take 3 * 6 + 200 = 218, which replaces the requested 500, while the position
    // and the height of 200 are accepted. The rows first fill 98, so each of the two gains half of
    // the missing 102 and ends at 91.
    t->setBounds(QRectF(10, 20, 500, 200));
    EXPECT_EQ(t->bounds(), QRectF(10, 20, 218, 200));
    EXPECT_EQ(t->grabRowHeight(0), 40 + (200 - 98) / 2) << "the rows still follow";
}

TEST(SKTTableTest, PointsFindTheCellWhoseHitAreaHoldsThem)
{
    // Cells 100 x 40 with gaps of 6: the hit area of column 0 is x 10..109, of column 1 x 116..215; the
    // drawn cell 0 spans 16..115, so its last 6 pixels belong to no cell.
    const auto t = table(3, 4, 100, 40, 6, 0, QPointF(10, 20));
    struct Case {
        QPointF point;
        int row, column;
    };
    // Columns repeat every 106 from x 10 and rows every 46 from y 20. So (340, 120) is in column
    // 3, which starts at 328, and in row 2, which starts at 112. A miss in one direction is a miss
    // in both: (110, 30) is level with row 0, yet its row is -99 too.
    const Case cases[] = {
        {{10, 20}, 0, 0},      {{109.9, 59.9}, 0, 0}, {{110, 30}, -99, -99},
        {{115, 30}, -99, -99}, {{116, 30}, 0, 1},     {{30, 66}, 1, 0},
        {{30, 60}, -99, -99},  {{9, 30}, -99, -99},   {{340, 120}, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t->grabRowSpot(c.point.x(), c.point.y()), c.row) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(t->grabColumnSpot(c.point.x(), c.point.y()), c.column) << c.point.x() << "," << c.point.y();
    }
    EXPECT_EQ(t->grabSelectedCellRect(1, 2), QRect(10 + 2 * 106, 20 + 46, 100, 40));
    // The spot of a missed hit can be passed straight on: it gives an empty rectangle at the
    // table's corner.
    EXPECT_EQ(t->grabSelectedCellRect(-99, -99), QRect(10, 20, 0, 0));
    EXPECT_EQ(SKTTable().grabRowSpot(0, 0), -99);
}

TEST(SKTTableTest, SpotsCountOnInReadingOrder)
{
    const auto t = table(3, 4, 100, 40, 5, 1);
    const QPointF inCell12 = t->grabSelectedCellRect(1, 2).center();
    // Cell (1, 2) has the index 1 * 4 + 2 = 6, so 12 - 6 = 6 cells are left, itself included.
    EXPECT_EQ(t->grabMaxNumToAdd(inCell12), 6);
    EXPECT_EQ(t->grabMaxNumToAdd(t->grabSelectedCellRect(0, 0).topLeft()), 12);
    EXPECT_EQ(t->grabMaxNumToAdd(QPointF(2000, 2000)), 0) << "outside every cell";
    // The returned point holds the row in x and the column in y.
    EXPECT_EQ(t->grabNextSpot(0, 3), QPoint(1, 0));
    EXPECT_EQ(t->grabNextSpot(2, 1), QPoint(2, 2));
    EXPECT_EQ(t->grabNextSpot(2, 3), QPoint(3, 0)) << "rows are not bounded";
}

TEST(SKTTableTest, APictureTakesItsSpotAndReplacesTheOneThere)
{
    SKTTable t;
    const auto first = pictureRecord(10, 10, 0, 1);
    const auto second = pictureRecord(10, 10, 0, 1);
    t.addIntoImageArray(first);
    // This picture has the same row and column as the first, so it pushes that one out and the
    // list does not grow.
    t.addIntoImageArray(second);
    EXPECT_EQ(t.imageArray(), TransformViewList({second}));
    const auto noRow = pictureRecord(10, 10, -99, 1);
    t.addIntoImageArray(noRow);
    EXPECT_EQ(t.imageArray(), TransformViewList({second})) << "a picture without a row is not added";
}

TEST(SKTTableTest, AveragesAreOverTheColumnsThatHaveCells)
{
    const auto t = table(2, 2, 100, 40, 0, 0);
    // Only the cell in row 0 is narrowed. The expected 80 is (100 + 60) / 2, one width per column;
    // the mean over all four cells would be 90.
    t->grabSelectedTableCellHelper(0, 1)->setWidth(60);
    EXPECT_FLOAT_EQ(t->averageColumnWidth(), 80.0f);
    // Dividing by the stored count of 3 would give about 53.3, so the divisor must be the two
    // columns that hold cells.
    t->setNumOfColumns(3);
    EXPECT_FLOAT_EQ(t->averageColumnWidth(), 80.0f) << "a column being added has no cells yet";
    EXPECT_FLOAT_EQ(table(1, 1, 70, 40, 0, 0)->averageColumnWidth(), 70.0f) << "one column";
    EXPECT_FLOAT_EQ(SKTTable().averageRowHeight(), 0.0f);
}

TEST(SKTTableTest, AligningGivesEveryCellTheSizeOfItsColumnAndRow)
{
    const auto t = table(2, 2, 100, 40, 0, 0);
    t->grabSelectedTableCellHelper(0, 1)->setWidth(70);
    t->grabSelectedTableCellHelper(0, 1)->setFixedWidthFlag(1);
    t->grabSelectedTableCellHelper(1, 0)->setHeight(25);
    // Cell (1, 1) takes its width and fixed flag from the cell above it and its height from the
    // cell to its left; it was given none of these itself.
    t->alignCells();
    const auto c11 = t->grabSelectedTableCellHelper(1, 1);
    EXPECT_EQ(c11->width(), 70);
    EXPECT_EQ(c11->fixedWidthFlag(), 1);
    EXPECT_EQ(c11->height(), 25);
}

TEST(SKTTableTest, TheDictionaryGivesCountsAndGridTypeAndTheFirstCellGivesTheStyle)
{
    auto first = cell(0, 0, 50, 20);
    first->setBackgroundHexColorString(QStringLiteral("00FF00"));
    first->setTextAlignment(QStringLiteral("right"));
    first->setBorderHexColorString(QStringLiteral("0000FF"));
    first->setBorderWidth(3);
    // Border line and font are put on the cell's text view, and the table must report these: Serif
    // 14, not the Sans 12 that cell() stored in the record's own fields.
    first->textView()->setBorderLine(QStringLiteral("dashed"));
    first->textView()->setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    first->setAlphaValue(0.5);
    first->setVerticalAlignment(2);
    SKTTable t;
    ASSERT_TRUE(
        t.initWithProperties({{QStringLiteral("numOfColumns"), QStringLiteral("1")},
                              {QStringLiteral("numOfRows"), QStringLiteral("1")},
                              {QStringLiteral("cellArray"), QVariant::fromValue(myTextViewList{first})}}));
    EXPECT_EQ(t.gridType(), QStringLiteral("table"));
    EXPECT_EQ(t.fillColor(), QColor(0, 255, 0));
    EXPECT_EQ(t.fontAlignment(), 2);
    EXPECT_EQ(t.borderColor(), QColor(0, 0, 255));
    EXPECT_EQ(t.borderStyle(), QStringLiteral("dashed"));
    EXPECT_EQ(t.borderWidth(), 3);
    EXPECT_EQ(t.fontFamily(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(t.fontSize(), 14);
    EXPECT_DOUBLE_EQ(t.opacity(), 0.5);
    EXPECT_EQ(t.verticalAlignment(), 2);

    t.setGridType(QStringLiteral("navbar"));
    // The counts are written as strings, while the cells and the padding are left out even though
    // the table holds a cell.
    const GraphicPropertyDictionary written = t.properties();
    EXPECT_EQ(written.value(QStringLiteral("gridType")), QStringLiteral("navbar"));
    EXPECT_EQ(written.value(QStringLiteral("numOfRows")), QStringLiteral("1"));
    EXPECT_FALSE(written.contains(QStringLiteral("cellArray")));
    EXPECT_FALSE(written.contains(QStringLiteral("padding")));
}

TEST(SKTTableTest, StylesReachTheMarkedCellsOnlyInProductsThatSelectCells)
{
    ScopedProfile profile;
    struct Case {
        bool cellSelection;
        bool mark;
        int changed;
    };
    // Marks count only when the product allows cell selection and some cell is marked; otherwise
    // the style goes to all 3 * 4 = 12 cells.
    const Case cases[] = {{true, true, 2}, {true, false, 12}, {false, true, 12}};
    for (const Case& c : cases) {
        profile->tableCellSelection = c.cellSelection;
        const auto t = table(3, 4, 100, 40, 0, 0);
        if (c.mark) {
            t->grabSelectedTableCellHelper(0, 1)->setSelected(1);
            t->grabSelectedTableCellHelper(2, 2)->setSelected(1);
        }
        t->setBorderHexColorString(QStringLiteral("FF0000"));
        t->updateBorderColor();
        int changed = 0;
        for (const auto& cell : t->cellHelperArray())
            changed += cell->borderHexColorString() == u"FF0000" ? 1 : 0;
        EXPECT_EQ(changed, c.changed) << c.cellSelection << c.mark;
        if (c.mark && c.cellSelection) {
            EXPECT_EQ(t->grabSelectedTableCellHelper(0, 1)->borderHexColorString(), QStringLiteral("FF0000"));
            EXPECT_EQ(t->grabSelectedTableCellHelper(2, 2)->borderHexColorString(), QStringLiteral("FF0000"));
        }
    }
}

TEST(SKTTableTest, StyleOperationsWriteTheCellsFieldsAndText)
{
    ScopedProfile profile;
    const auto t = table(1, 2, 100, 40, 0, 0);
    const auto c0 = t->grabSelectedTableCellHelper(0, 0);
    const auto c1 = t->grabSelectedTableCellHelper(0, 1);
    c0->textStorage()->setPlainText(QStringLiteral("left cell"));
    c1->setFamilyName(QStringLiteral("DejaVu Serif"));
    c1->setFontSize(20);

    t->setFontSize(16);
    // A size update must leave the family alone, and a family update the size. c1 is given values
    // that differ from the table's, so that an unwanted overwrite would show.
    t->updateFontSize();
    EXPECT_EQ(c1->fontSize(), 16);
    EXPECT_EQ(c1->familyName(), QStringLiteral("DejaVu Serif")) << "each cell keeps its family";
    t->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
    t->grabSelectedTableCellHelper(0, 1)->setFontSize(22);
    t->updateFontFamily();
    EXPECT_EQ(c1->fontSize(), 22) << "each cell keeps its size";
    EXPECT_EQ(c1->familyName(), QStringLiteral("DejaVu Sans Mono"));

    for (const auto& [code, word, alignment] :
         {std::tuple{2, "right", Qt::AlignRight}, std::tuple{3, "justify", Qt::AlignJustify}}) {
        t->setFontAlignment(code);
        // The word goes to two places, the cell's own field and the paragraph format of its
        // document. Code 2 pairs with right and 3 with justify; the mask strips vertical flags
        // before the comparison.
        t->updateTextAlignment();
        EXPECT_EQ(c0->textAlignment(), QString::fromLatin1(word));
        EXPECT_EQ(c0->textStorage()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignment);
        t->setFontAlignment(0);
        t->setFontAlignment(code);
        t->refreshStyle();
        EXPECT_EQ(c0->textAlignment(), QString::fromLatin1(word));
    }

    t->setFillColor(Qt::transparent);
    t->setBackgroundHexColorString(QStringLiteral("123456"));
    // The transparent fill colour outranks the hex string 123456, so the cells are given the clear
    // marker instead.
    t->updateBackgroundColor();
    EXPECT_EQ(c0->backgroundHexColorString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(c0->colorString(), QStringLiteral("CLEAR0"));

    c1->setFormType(QStringLiteral("text"));
    c1->setFormTag(4);
    c1->setGroupNumber(-98);
    // Refreshing the style also clears the form settings: the type becomes empty, and the tag and
    // group number go back to -99, the value for unset.
    t->refreshStyle();
    EXPECT_EQ(c1->formType(), QStringLiteral(""));
    EXPECT_EQ(c1->formTag(), -99);
    EXPECT_EQ(c1->formOptionTag(), -99);
    EXPECT_EQ(c1->groupNumber(), -99);
}

TEST(SKTTableTest, AMarkedCellGivesTheTableItsStyle)
{
    SKTTable t;
    const auto marked = cell(0, 0, 50, 20);
    marked->setBackgroundHexColorString(QStringLiteral(""));
    marked->setTextColorString(QStringLiteral("FF0000"));
    marked->setTextAlignment(QStringLiteral("center"));
    marked->setLineSpacing(1.5f);
    t.setFillColor(Qt::blue);
    // Here values go from the cell up to the table, and the cell's empty background must replace
    // the blue set just before.
    t.reflectSelectedCellProperties(*marked);
    EXPECT_TRUE(GraphicProperties::isClearColor(t.fillColor())) << "an empty background is clear";
    EXPECT_EQ(t.fontColor(), QColor(Qt::red));
    EXPECT_EQ(t.textHexColorString(), QStringLiteral("FF0000"));
    EXPECT_EQ(t.fontAlignment(), 1);
    EXPECT_FLOAT_EQ(t.lineSpacing(), 1.5f);
}

TEST(SKTTableTest, PicturesAreFittedIntoTheirCellsAndCentred)
{
    ScopedProfile profile;
    profile->tableImages = true;
    struct Case {
        int width, height;
        QRectF placed;
    };
    // 400 x 200 shrinks to 100 x 50 and sits (100 - 50) / 2 = 25 down. 100 x 400 becomes 25 x 100,
    // and its offset of 37.5 is cut to 37.
    const Case cases[] = {
        {400, 200, QRectF(0, 25, 100, 50)},
        {100, 400, QRectF(37, 0, 25, 100)},
    };
    for (const Case& c : cases) {
        const auto t = table(1, 1, 100, 100, 0, 0);
        const auto picture = pictureRecord(c.width, c.height, 0, 0, Qt::blue);
        t->setImageArray({picture});
        const QImage drawn = drawnOnWhite(*t, 100, 100);
        EXPECT_EQ(picture->galleryDimension(), c.placed);
        EXPECT_EQ(picture->frame(), c.placed);
        const QPoint inside = c.placed.center().toPoint();
        EXPECT_TRUE(isNear(drawn.pixel(inside), Qt::blue)) << c.width;
        const QPoint above(inside.x(), int(c.placed.top()) - 2);
        const QPoint left(int(c.placed.left()) - 2, inside.y());
        // Where the picture touches the cell's edge the probe would be at -2, outside the image,
        // so that side is skipped.
        if (c.placed.top() > 2) {
            EXPECT_TRUE(isNear(drawn.pixel(above), Qt::white)) << c.width;
        }
        if (c.placed.left() > 2) {
            EXPECT_TRUE(isNear(drawn.pixel(left), Qt::white)) << c.width;
        }
    }
}

TEST(SKTTableTest, CellsAreFilledAndOutlinedAndTheirPlacesRecorded)
{
    ScopedProfile profile;
    const auto t = table(1, 2, 40, 30, 4, 2);
    t->setBorderStyle(QStringLiteral("solid"));
    const auto filled = t->grabSelectedTableCellHelper(0, 0);
    filled->setBackgroundHexColorString(QStringLiteral("00FF00"));
    filled->setBorderHexColorString(QStringLiteral("FF0000"));
    const auto empty = t->grabSelectedTableCellHelper(0, 1);
    empty->setBackgroundHexColorString(QStringLiteral(""));
    const QImage drawn = drawnOnWhite(*t, 120, 60);

    // Inside the border of 2 and the padding of 4 the cells start at 6; each is drawn one border further, the
    // first at (8, 8), 40 x 30, and its record holds where its text starts.
    EXPECT_TRUE(isNear(drawn.pixel(28, 23), Qt::green));
    EXPECT_TRUE(isNear(drawn.pixel(9, 23), Qt::red)) << "the border";
    // The second cell starts at 52, is drawn from 54 and is 40 wide, so x 74 is its middle.
    EXPECT_TRUE(isNear(drawn.pixel(74, 23), Qt::white)) << "an empty background string is no fill";
    EXPECT_EQ(filled->originX(), 6);
    EXPECT_EQ(filled->originY(), 6);
    EXPECT_EQ(empty->originX(), 6 + 40 + 6);
    EXPECT_EQ(filled->partOfTableFlag(), 1);
    EXPECT_EQ(filled->borderStyle(), QStringLiteral("solid"));

    // A border of no width is drawn one pixel wide and stays as stored: the width also places the cells.
    t->setBorderWidth(0);
    // Drawing again updates the recorded places: without the border the gap is the padding alone,
    // and the first cell moves from 6 to 4.
    const QImage thin = drawnOnWhite(*t, 120, 60);
    EXPECT_EQ(t->borderWidth(), 0);
    EXPECT_EQ(filled->originX(), 4);
    bool outlined = false;
    // A thin line may be smoothed over neighbouring pixels, so a strip around the cell's edge is
    // searched for red instead of one exact pixel.
    for (int x = 2; x <= 6; ++x)
        outlined |= qRed(thin.pixel(x, 23)) > 200 && qGreen(thin.pixel(x, 23)) < 150;
    EXPECT_TRUE(outlined) << "the red outline of the first cell";
}

TEST(SKTTableTest, AMarkedCellShowsACheckMarkInItsTopRightCorner)
{
    ScopedProfile profile;
    const auto t = table(1, 2, 60, 40, 0, 0);
    t->grabSelectedTableCellHelper(0, 1)->setSelected(1);
    const QImage drawn = drawnOnWhite(*t, 120, 40);
    // Counts the pixels that are not close to white. QRect's right() and bottom() name the last
    // pixels inside the rectangle, hence the <= in both loops.
    const auto inkIn = [&](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += isNear(drawn.pixel(x, y), Qt::white, 30) ? 0 : 1;
        }
        return ink;
    };
    // The second cell spans x 60..119, so this area is its last 20 pixels; 40..59 is the same
    // corner of the first cell.
    EXPECT_GT(inkIn(QRect(100, 0, 20, 16)), 40) << "the marked cell";
    EXPECT_EQ(inkIn(QRect(40, 0, 20, 16)), 0) << "the unmarked cell";
    EXPECT_EQ(inkIn(QRect(100, 18, 20, 20)), 0) << "below the mark";
}

TEST(SKTTableTest, CellTextWithoutAnAlignmentIsDrawnLeftAligned)
{
    ScopedProfile profile;
    // A null string and an empty one are different values in Qt but must give the same result
    // here; "right" shows that the measurement can tell the two sides apart.
    for (const QString& word : {QString(), QStringLiteral(""), QStringLiteral("right")}) {
        const auto t = table(1, 1, 200, 40, 0, 0);
        const auto c = t->grabSelectedTableCellHelper(0, 0);
        c->setTextAlignment(word);
        c->setFontSize(20);
        c->textStorage()->setPlainText(QStringLiteral("MM"));
        const QImage drawn = drawnOnWhite(*t, 200, 40);
        int leftmost = 200;
        // The scan goes column by column from the left. Setting leftmost ends the outer loop
        // through its condition, as break leaves only the inner one.
        for (int x = 0; x < 200 && leftmost == 200; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (!isNear(drawn.pixel(x, y), Qt::white, 60)) {
                    leftmost = x;
                    break;
                }
            }
        }
        if (word == u"right")
            EXPECT_GT(leftmost, 100) << "right";
        else
            EXPECT_LT(leftmost, 20) << (word.isNull() ? "no alignment" : "empty alignment");
        EXPECT_GT(c->textHeight(), 0);
    }
}

TEST(SKTTableTest, CellTextsAreMeasuredWhenLaidOutForWritingAsWhenDrawn)
{
    ScopedProfile profile;
    const auto t = table(1, 2, 200, 60, 2, 0);
    const QString texts[] = {QStringLiteral("one line"), QStringLiteral("three\nshort\nlines")};
    for (int column = 0; column < 2; ++column) {
        const auto cell = t->grabSelectedTableCellHelper(0, column);
        cell->setFontSize(14);
        cell->textStorage()->setPlainText(texts[column]);
    }
    // The texts are measured here without drawing, once the cells are laid out. The heights are
    // kept in locals because drawing writes textHeight again, and both ways have to agree.
    t->layOutCells();
    t->measureCellTexts();
    const int one = t->grabSelectedTableCellHelper(0, 0)->textHeight();
    const int three = t->grabSelectedTableCellHelper(0, 1)->textHeight();
    EXPECT_GT(one, 10);
    EXPECT_GT(three, 2 * one);
    drawnOnWhite(*t, 420, 80);
    EXPECT_EQ(t->grabSelectedTableCellHelper(0, 0)->textHeight(), one);
    EXPECT_EQ(t->grabSelectedTableCellHelper(0, 1)->textHeight(), three);
}

// A cell's text is laid out, drawn and measured in the frame a text box's would be: inside the border, at
// the top, the middle or the bottom, and inset from rounded corners on products that inset text.
TEST(SKTTableTest, ACellsTextIsDrawnInsideItsBorderWhateverItsAlignment)
{
    ScopedProfile profile;
    profile->cornerTextInset = true;
    for (const int alignment : {0, 1, 2}) {
        for (const double radius : {0.0, 24.0}) {
            SCOPED_TRACE(testing::Message() << "alignment " << alignment << ", corner radius " << radius);
            const auto t = table(1, 1, 160, 120, 0, 8);
            t->setVerticalAlignment(alignment);
            t->setCornerRadius(radius);
            const auto c = t->grabSelectedTableCellHelper(0, 0);
            // The border is drawn white: what is not white is the text.
            c->setBorderHexColorString(QStringLiteral("FFFFFF"));
            c->setFontSize(16);
            c->setLineSpacing(1.25f);
            c->textStorage()->setPlainText(QStringLiteral("Bread rye butter flour caraway cinnamon"));
            const QImage drawn = drawnOnWhite(*t, 200, 160);
            // Asked for after drawing, which has recorded the cell's originX and originY by then.
            const QRectF frame = t->cellTextFrame(*c);
            // A quarter of the radius is taken off on each side: 24 gives 6, and 0 gives none.
            // With the border of 8 the 160 x 120 cell leaves 144 x 104 for text, or 132 x 92 with
            // rounded corners.
            const int inset = int(radius * 0.25);
            EXPECT_EQ(frame, QRectF(c->originX() + 8 + inset, c->originY() + 8 + inset, 144 - 2 * inset,
                                    104 - 2 * inset));
            // Starts empty and grows by union with each dark pixel, ending as the smallest
            // rectangle around the text.
            QRect ink;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (!isNear(drawn.pixel(x, y), Qt::white, 100))
                        ink |= QRect(x, y, 1, 1);
                }
            }
            ASSERT_FALSE(ink.isEmpty());
            // One pixel of slack above and below lets smoothed glyph edges pass; left and right
            // have none.
            EXPECT_TRUE(frame.adjusted(0, -1, 0, 1).contains(QRectF(ink))) << "ink at " << ink.x() << ", "
                                                                            << ink.y() << ", " << ink.width()
                                                                            << " x " << ink.height();
        }
    }
}

namespace {

// Records the document and geometry of the editors asked for; the model has no widgets, so it makes none.
class CellEditorRecorder : public TextEditorFactory {
public:
    // The table gets a null editor back and has to cope with it: the selected text storage is
    // still expected to be set.
    QWidget* newEditor(QTextDocument& document, const TextEditorGeometry& geometry) override
    {
        editedDocument = &document;
        lastGeometry = geometry;
        return nullptr;
    }
    void finalizeEditor(QWidget*) override {}

    // Points at the cell's document without owning it. Null means that no editor has been asked
    // for since it was last cleared.
    QTextDocument* editedDocument = nullptr;
    TextEditorGeometry lastGeometry;
};

} // namespace

TEST(SKTTableTest, TheCellUnderTheTouchIsEditedExceptInSections)
{
    CellEditorRecorder factory;
    // The current factory is global while this object lives on the stack, so the test sets it back
    // to null at its end. The checks in between are EXPECTs, which let the run reach that line
    // even after a failure.
    TextEditorFactory::setCurrent(&factory);
    ScopedContext<PlainGraphicContext> context;
    const auto t = table(2, 2, 100, 40, 5, 1);
    t->setSelectable(true);
    t->layOutCells();
    const QRect target = t->grabSelectedCellRect(1, 1);
    // The touch point held by the context chooses the cell to edit, so it has to be set before the
    // call.
    context.setLastTouchPoint(target.center());

    t->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600));
    const auto edited = t->grabSelectedTableCellHelper(1, 1);
    EXPECT_EQ(factory.editedDocument, edited->textStorage().get());
    EXPECT_EQ(t->selectedTextStorage(), edited->textStorage());
    // Where the cell's text is drawn: inside its border.
    const QRectF frame(edited->originX() + 1, edited->originY() + 1, 98, 38);
    EXPECT_EQ(factory.lastGeometry.frame, frame);
    EXPECT_EQ(factory.lastGeometry.containerWidth, 98);
    // The editor may grow down to the bottom of the superview at 600, but no wider than the 98
    // that a border of 1 on both sides leaves of 100.
    EXPECT_EQ(factory.lastGeometry.maxSize, QSizeF(98, 600 - frame.y()));

    // Clearing the recorder first makes a null afterwards mean that this very call asked for no
    // editor; the document of an earlier call would otherwise remain.
    const auto refused = [&](const QString& why) {
        factory.editedDocument = nullptr;
        t->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600));
        EXPECT_EQ(factory.editedDocument, nullptr) << qPrintable(why);
    };
    for (const QString& type : {QStringLiteral("section"), QStringLiteral("sectionTemplate")}) {
        t->setGridType(type);
        refused(type);
    }
    // Back to a type that allows editing, so that the next refusal comes from the selectable flag.
    t->setGridType(QStringLiteral("table"));
    t->setSelectable(false);
    refused(QStringLiteral("not selectable"));
    t->setSelectable(true);
    context.setLastTouchPoint(QPointF(2000, 2000));
    refused(QStringLiteral("outside every cell"));
    TextEditorFactory::setCurrent(nullptr);
}

TEST(SKTTableTest, TheSectionCellUnderAPointIsTheFirstSectionsInListOrder)
{
    ScopedProfile profile;
    const auto plain = table(1, 2, 100, 40, 0, 0, QPointF(0, 0));
    const auto first = table(1, 2, 100, 40, 0, 0, QPointF(0, 0));
    first->setGridType(QStringLiteral("section"));
    const auto second = table(1, 1, 300, 80, 0, 0, QPointF(0, 0));
    second->setGridType(QStringLiteral("sectionTemplate"));
    const GraphicList graphics = {plain, first, second};

    // All three tables hold this point. The plain one is passed over although it comes first, and
    // of the two sections the earlier wins, with its second cell.
    EXPECT_EQ(SKTTable::grabOverLappingSectionCell(graphics, QPointF(150, 10)), QRect(100, 0, 100, 40));
    EXPECT_EQ(SKTTable::grabOverLappingSectionCell(graphics, QPointF(250, 60)), QRect(0, 0, 300, 80))
        << "a point the first section does not hold";
    EXPECT_TRUE(SKTTable::grabOverLappingSectionCell(graphics, QPointF(400, 10)).isNull());
    EXPECT_TRUE(SKTTable::grabOverLappingSectionCell({plain}, QPointF(10, 10)).isNull())
        << "only sections count";

    first->setTopMarginType(QStringLiteral("pixel"));
    first->setTopPaddingType(QStringLiteral("pixel"));
    first->setBottomPaddingType(QStringLiteral("pixel"));
    first->setTopMargin(5);
    first->setTopPadding(3);
    first->setBottomPadding(4);
    // Taken as the baseline before responsive design is switched on. After that the top edge moves
    // down by 5 + 3 = 8 and the bottom edge by 4, so the rectangle ends up 4 shorter.
    const QRect plainCell = SKTTable::grabOverLappingSectionCell(graphics, QPointF(150, 10));
    profile->responsiveDesign = true;
    EXPECT_EQ(SKTTable::grabOverLappingSectionCell(graphics, QPointF(150, 10)), plainCell.adjusted(0, 8, 0, 4))
        << "below the top margin and padding, above the bottom ones";
}

TEST(SKTTableTest, TheBackgroundPictureShowsTheBoxSizedPartOfItUnscaled)
{
    ScopedProfile profile;
    const auto t = table(1, 1, 40, 40, 0, 0, QPointF(10, 10));
    auto background = pictureRecord(200, 200);
    background->setImage(splitPicture(200, 200, Qt::red, Qt::blue));
    t->setTableBackgroundArray({background});
    t->setTableBackgroundImage(background);
    const QImage drawn = drawnOnWhite(*t, 80, 80);
    // The box starts at (10, 10), so this pixel is 20 across and 35 down in it. Unscaled, it shows
    // the picture's own pixel (20, 35), which is red; shrunk from 200 to 40 it would show (100,
    // 175), which is blue.
    EXPECT_TRUE(isNear(drawn.pixel(30, 45), Qt::red)) << "scaled to the box it would be blue here";
    EXPECT_TRUE(isNear(drawn.pixel(5, 5), Qt::white)) << "nothing outside the box";
    EXPECT_TRUE(isNear(drawn.pixel(55, 30), Qt::white));
}
