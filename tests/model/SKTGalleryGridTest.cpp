/*
 * Checks how a gallery grid maps points to cells, keeps at most one picture in a cell, and fits,
 * places and draws its pictures. Each test builds its grid through the gallery helper, which goes
 * through the same property dictionary route as initWithProperties. Geometry is then checked on
 * the picture records themselves, because laying out and drawing write the placed rectangle back
 * into them. Drawing is checked by sampling pixels of an image that starts out white.
 */
#include "ModelTestSupport.h"
#include "PictureTestSupport.h"

#include "model/GraphicKinds.h"
#include "model/SKTGalleryGrid.h"
#include "model/records/MTextView.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

namespace {

using Spot = SKTGalleryGrid::CellSpot;

// Numbers and bounds go in as text, and the pictures as a typed list inside a QVariant. The
// imageArray key is left out altogether when there are no pictures, so those grids start without
// one.
std::shared_ptr<SKTGalleryGrid> gallery(const QRectF& bounds, int columns, int rows, int padding = 0,
                                        const TransformViewList& pictures = {})
{
    auto grid = std::make_shared<SKTGalleryGrid>();
    GraphicPropertyDictionary dictionary{{QStringLiteral("bounds"), Format::rect(bounds)},
                                         {QStringLiteral("numOfColumns"), QString::number(columns)},
                                         {QStringLiteral("numOfRows"), QString::number(rows)},
                                         {QStringLiteral("padding"), QString::number(padding)},
                                         {QStringLiteral("shadowFlag"), QStringLiteral("0")}};
    if (!pictures.isEmpty())
        dictionary.insert(QStringLiteral("imageArray"), QVariant::fromValue(pictures));
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(grid->initWithProperties(dictionary));
    return grid;
}

} // namespace

TEST(SKTGalleryGridTest, PointsFallInWholePointCells)
{
    struct Case {
        QRectF bounds;
        int columns, rows;
        QPoint point;
        int row, column;
    };
    // A cell owns its left and top edges but not its right and bottom ones: with cells 100 wide, x
    // = 100 is already column 1, while y = 99 is still row 0. Points are measured from the origin
    // of the bounds, so in the second case (300, 190) less (50, 40) is (250, 150), which is row 1,
    // column 2. A miss on one axis makes both answers -99, as for (-1, 10), whose y alone would
    // fall in row 0.
    const Case cases[] = {
        {{0, 0, 300, 200}, 3, 2, {250, 150}, 1, 2},
        {{50, 40, 300, 200}, 3, 2, {300, 190}, 1, 2},
        {{0, 0, 300, 200}, 3, 2, {0, 0}, 0, 0},
        {{0, 0, 300, 200}, 3, 2, {100, 99}, 0, 1},
        // 301 wide: cells stay 100 wide and the last point of width is in none.
        {{0, 0, 301, 200}, 3, 2, {300, 10}, -99, -99},
        {{0, 0, 300, 200}, 3, 2, {-1, 10}, -99, -99},
        {{0, 0, 300, 200}, 0, 2, {10, 10}, -99, -99},
        {{0, 0, 300, 200}, 3, 0, {10, 10}, -99, -99},
    };
    for (const Case& c : cases) {
        const auto grid = gallery(c.bounds, c.columns, c.rows);
        EXPECT_EQ(grid->grabRowSpot(c.point.x(), c.point.y()), c.row) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(grid->grabColumnSpot(c.point.x(), c.point.y()), c.column)
            << c.point.x() << "," << c.point.y();
    }
}

TEST(SKTGalleryGridTest, SpotsFollowReadingOrder)
{
    const auto grid = gallery({0, 0, 300, 300}, 3, 3);
    // The parentheses around Spot keep the preprocessor from splitting the macro's arguments at
    // the comma inside the braces.
    EXPECT_EQ(grid->grabNextSpot(1, 2), (Spot{2, 0}));
    EXPECT_EQ(grid->grabNextSpot(1, 1), (Spot{1, 2}));
    EXPECT_EQ(grid->grabNextSpot(2, 2), (Spot{3, 0})) << "rows are not bounded";
    // The count runs from the cell under the point to the last one, that cell included. Here the
    // point is in row 1, column 1, which has 1 * 3 + 1 = 4 cells before it, so 9 - 4 = 5 remain.
    EXPECT_EQ(grid->grabMaxNumToAdd(QPointF(150.7, 150.2)), 5);
    EXPECT_EQ(grid->grabMaxNumToAdd(QPointF(0, 0)), 9);
    EXPECT_EQ(grid->grabMaxNumToAdd(QPointF(400, 0)), 0) << "under no cell, nothing to add";
}

TEST(SKTGalleryGridTest, AddingAPictureReplacesTheOneInItsCell)
{
    const auto grid = gallery({0, 0, 300, 200}, 3, 2);
    const auto first = pictureRecord(10, 10, 0, 1);
    const auto second = pictureRecord(20, 20, 0, 1);
    grid->addIntoImageArray(first);
    EXPECT_TRUE(grid->isSpotAlreadyPopulated(0, 1));
    EXPECT_FALSE(grid->isSpotAlreadyPopulated(1, 1));
    grid->addIntoImageArray(second);
    // The lists hold shared pointers, so this compares identity: the very record added second must
    // be there, not one with equal fields.
    EXPECT_EQ(grid->imageArray(), TransformViewList{second});
    EXPECT_EQ(grid->grabSelectedImageAtSpot(0, 1), second);
    EXPECT_EQ(grid->grabImageSelected(150, 50), second);
    EXPECT_EQ(grid->grabImageSelected(150, 150), nullptr);

    // No row: the picture already there goes, the new one does not come.
    grid->addIntoImageArray(pictureRecord(5, 5, -99, 1));
    // A picture needs both a row and a column to be added. Nothing sits at either of these
    // half-set spots, so the array stays as it was.
    grid->addIntoImageArray(pictureRecord(5, 5, 0, -99));
    EXPECT_EQ(grid->imageArray(), TransformViewList{second});
    const auto noRow = pictureRecord(5, 5, -99, -99);
    // The array is set directly because addIntoImageArray would refuse noRow. The add that follows
    // matches it at (-99, -99) and removes it.
    grid->setImageArray({second, noRow});
    grid->addIntoImageArray(pictureRecord(5, 5, -99, -99));
    EXPECT_EQ(grid->imageArray(), TransformViewList{second});
}

TEST(SKTGalleryGridTest, PicturesAreFittedAndCentredInTheirCells)
{
    const auto wide = pictureRecord(400, 300, 0, 0, Qt::red);
    const auto tall = pictureRecord(300, 400, 0, 1, Qt::blue);
    const auto outside = pictureRecord(300, 400, 5, 5, Qt::green);
    // Two columns in 200 by 100 give cells of 100 by 100, and a padding of 10 on each side leaves
    // 80 by 80 for a picture.
    const auto grid = gallery({10, 20, 200, 100}, 2, 1, 10, {wide, tall, outside});
    grid->setSelectable(false);
    grid->setTemplateName(QStringLiteral("basetemplate"));
    grid->layOutPictures();
    const QImage drawn = drawnOnWhite(*grid, 220, 130);

    // 400 by 300 scales by 0.2 to 80 by 60. The padded cell starts at (20, 30), and half of the 20
    // points left over in height moves the picture down to y = 40.
    EXPECT_EQ(wide->galleryDimension(), QRectF(20, 40, 80, 60));
    EXPECT_EQ(wide->frame(), QRectF(20, 40, 80, 60));
    EXPECT_EQ(wide->bounds(), QRectF(20, 40, 80, 60));
    EXPECT_EQ(wide->image().deviceIndependentSize(), QSizeF(80, 60));
    // The second cell starts at x = 110, or 120 after padding. 300 by 400 becomes 60 by 80, and
    // half of the 20 points left over in width gives x = 130.
    EXPECT_EQ(tall->galleryDimension(), QRectF(130, 30, 60, 80));
    EXPECT_EQ(outside->galleryDimension(), QRectF()) << "a picture outside the grid is not placed";
    EXPECT_EQ(drawn.pixel(60, 70), qRgb(255, 0, 0));
    EXPECT_TRUE(isWhite(drawn, 60, 105)) << "below the centred wide picture";
    EXPECT_EQ(drawn.pixel(160, 90), qRgb(0, 0, 255));
    EXPECT_FALSE(outside->selectable());
    EXPECT_EQ(outside->templateName(), QStringLiteral("basetemplate"))
        << "every picture visited takes the gallery's";
    EXPECT_EQ(grid->grabTransformViewBounds(150, 60), QRectF(130, 30, 60, 80));
    EXPECT_EQ(grid->grabTransformViewBounds(150, 200), QRectF());
}

TEST(SKTGalleryGridTest, PicturesWithoutASizeOrPixelsArePassedOver)
{
    const auto noSize = pictureRecord(0, 0, 0, 0);
    const auto noPixels = pictureRecord(400, 300, 0, 1);
    // Only the pixels go. The size the record was made with still drives the layout, which is why
    // the picture is placed at 80 by 60 below.
    noPixels->setImage(QImage());
    const auto grid = gallery({0, 0, 200, 100}, 2, 1, 10, {noSize, noPixels});
    const QImage drawn = drawnOnWhite(*grid, 200, 100);
    EXPECT_EQ(noSize->galleryDimension(), QRectF());
    EXPECT_EQ(noPixels->galleryDimension(), QRectF(110, 20, 80, 60)) << "placed, though nothing is drawn";
    EXPECT_TRUE(isWhite(drawn, 150, 40));
}

TEST(SKTGalleryGridTest, TheHintAndTheCellOutlinesAreDrawn)
{
    const auto grid = gallery({0, 0, 200, 100}, 2, 2);
    ASSERT_TRUE(grid->textView());
    EXPECT_EQ(grid->textView()->string(), QStringLiteral("Right click to edit gallery"));
    // This has to be read before drawing, which cuts the height of the hint's frame from 40 to 15.
    EXPECT_EQ(grid->textView()->frame(), QRectF(0, 5, 200, 40));
    const QImage drawn = drawnOnWhite(*grid, 200, 100);
    EXPECT_EQ(grid->textView()->frame(), QRectF(0, 5, 200, 15));
    EXPECT_FALSE(isWhite(drawn, 100, 12)) << "the hint bar";
    bool outline = false;
    // Cells are 100 by 50, so y = 75 runs through the middle of the lower left cell, and x from 2
    // to 97 keeps clear of its side edges.
    for (int x = 2; x < 98; ++x)
        outline = outline || !isWhite(drawn, x, 75);
    EXPECT_FALSE(outline) << "nothing inside a cell";
    // The edge is dashed, so one sample could land in a gap. The scan accepts a mark anywhere
    // along the row boundary at y = 50.
    for (int x = 2; x < 98 && !outline; ++x)
        outline = !isWhite(drawn, x, 50);
    EXPECT_TRUE(outline) << "the dashed edge between the rows";
}

TEST(SKTGalleryGridTest, TheFirstPictureGivesTheGalleryItsPlaceOnAResponsivePage)
{
    // The grid's own dictionary carries none of these values, so whatever the grid reports below
    // was taken from the picture while it was being initialised.
    const auto picture = pictureRecord(10, 10, 0, 0);
    picture->setResponsiveResizeFlag(1);
    picture->setResponsiveAlignment(2);
    picture->setSectionNumber(4);
    picture->setSectionRowSpot(1);
    picture->setSectionColumnSpot(3);
    const auto grid = gallery({0, 0, 100, 100}, 1, 1, 0, {picture});
    EXPECT_EQ(grid->responsiveResizeFlag(), 1);
    EXPECT_EQ(grid->responsiveAlignment(), 2);
    EXPECT_EQ(grid->sectionNumber(), 4);
    EXPECT_EQ(grid->sectionRowSpot(), 1);
    EXPECT_EQ(grid->sectionColumnSpot(), 3);
    EXPECT_FALSE(grid->properties().contains(QStringLiteral("numOfRows"))) << "the base dictionary only";
    EXPECT_TRUE(grid->keyPathsForValuesAffectingDrawingContents().contains(QStringLiteral("padding")));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SKTGalleryGrid>(GraphicKinds::make(QStringLiteral("SKTGalleryGrid"))));
}
