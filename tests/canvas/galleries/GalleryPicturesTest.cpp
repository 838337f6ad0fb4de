/*
 * Checks how pictures enter, move within and leave the graphics that hold them, by playing the
 * user's part against a live canvas. A typical test selects a graphic, opens the menu at a point,
 * loads the answer the file panel will give and triggers an action, then reads the result from the
 * model. The order matters: the click point decides which cell a command works on, and the panel's
 * answer must be in place before the action runs. Picture names are a shared thread, since a new
 * picture is numbered after those already on the page. The last tests drop library codes on the
 * canvas instead of using the menu.
 */
#include "GalleryTestSupport.h"

#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "support/LogCapture.h"

// The context menu's commands on gallery, table and slideshow pictures, and the two gallery objects of the
// object library.

namespace {

// Compared as a whole list with the panel's request, so order and letter case count as well as the
// members.
const QStringList kGalleryPictureTypes{"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};

class GalleryPicturesTest : public GalleryCanvasTest {
protected:
    // A gallery of four 100-point cells in a row, picture i in column i.
    std::shared_ptr<SKTGalleryGrid> rowOfFour()
    {
        // 400 points over 4 columns give the 100-point cells that the click points below rely on;
        // changing the bounds or the counts means changing those points too.
        auto gallery = addGallery(4, 1, QRectF(0, 0, 400, 100));
        TransformViewList pictures;
        for (int column = 0; column < 4; ++column)
            pictures << cellPicture(QStringLiteral("image%1").arg(column), 0, column);
        gallery->setImageArray(pictures);
        return gallery;
    }

    // A null string stands for an empty cell, which lets a test tell "no picture here" from a
    // picture with the wrong name.
    static QString nameAt(const SKTGalleryGrid& gallery, int row, int column)
    {
        const std::shared_ptr<TransformView> picture = gallery.grabSelectedImageAtSpot(row, column);
        return picture ? picture->imageName() : QString();
    }

    std::shared_ptr<SKTGalleryGrid> galleryAt(int index) const
    {
        // Gives null both for an index past the end and for a graphic of another class, so callers
        // must assert the result before using it.
        return std::dynamic_pointer_cast<SKTGalleryGrid>(document.graphics().value(index));
    }
};

TEST_F(GalleryPicturesTest, InARowOfFourOnlyTheFirstThreeMoveRightAndNoneMovesUpOrDown)
{
    const auto gallery = rowOfFour();
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        // Aims at the middle of each cell: x is 50, 150, 250 and 350 for columns 0 to 3.
        openMenuAt(gallery, QPointF(column * 100 + 50, 50));
        EXPECT_TRUE(offered("galleryEditMenu"));
        // The limits follow from the neighbours: column 3 has nothing to its right and column 0
        // nothing to its left, while a single row leaves no cell above or below.
        EXPECT_EQ(offered("moveImageRight"), column < 3);
        EXPECT_EQ(offered("moveImageLeft"), column > 0);
        EXPECT_FALSE(offered("moveImageUp"));
        EXPECT_FALSE(offered("moveImageDown"));
    }
}

TEST_F(GalleryPicturesTest, MovingLeftAndThenRightRestoresTheOrderAndAnEmptyCellTakesThePictureAlone)
{
    const auto gallery = rowOfFour();
    // x 150 is column 1, so image1 is the picture that moves; image0 must come back to column 1 in
    // exchange.
    openMenuAt(gallery, QPointF(150, 50));
    choose("moveImageLeft");
    EXPECT_EQ(nameAt(*gallery, 0, 0), QStringLiteral("image1"));
    EXPECT_EQ(nameAt(*gallery, 0, 1), QStringLiteral("image0"));
    // image1 now sits in column 0, so the opposite move has to start from there to undo the first
    // one.
    openMenuAt(gallery, QPointF(50, 50));
    choose("moveImageRight");
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(nameAt(*gallery, 0, column), QStringLiteral("image%1").arg(column));

    // A second row puts an empty cell under each picture. The next click, at y 25, aims at the
    // middle of an upper row 50 points high (100 / 2), and x 250 picks column 2.
    gallery->setNumOfRows(2);
    openMenuAt(gallery, QPointF(250, 25));
    choose("moveImageDown");
    EXPECT_EQ(nameAt(*gallery, 1, 2), QStringLiteral("image2"));
    // Nothing comes back in exchange from an empty cell, so the cell left behind must be empty
    // too.
    EXPECT_TRUE(nameAt(*gallery, 0, 2).isNull());
    EXPECT_TRUE(document.isDocumentEdited());
}

TEST_F(GalleryPicturesTest, AReplacementTakesTheClickedCellAndADeletionLeavesTheOthers)
{
    const auto gallery = rowOfFour();
    openMenuAt(gallery, QPointF(250, 50));
    // The answer is loaded before the command is chosen, because the results are read straight
    // after the trigger.
    panels.choose({pictureFile(QStringLiteral("new.png"), 12, 10)});
    choose("replaceGalleryImage");
    const FilePanelRequest request = panels.lastRequest();
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_FALSE(request.allowsMultipleSelection);
    EXPECT_EQ(request.allowedFileTypes, kGalleryPictureTypes);
    // The name comes from the page's numbering and not from new.png: image0 to image3 are taken,
    // so the next is image4, even though image2 has just been replaced.
    EXPECT_EQ(nameAt(*gallery, 0, 2), QStringLiteral("image4"));
    // Still four, so the new picture took the place of the old one and was not added beside it.
    EXPECT_EQ(gallery->imageArray().size(), 4);

    openMenuAt(gallery, QPointF(150, 50));
    choose("deleteGalleryImage");
    // The gap stays open: had the later pictures closed up, image4 would now be in column 1.
    EXPECT_TRUE(nameAt(*gallery, 0, 1).isNull());
    EXPECT_EQ(gallery->imageArray().size(), 3);

    openMenuAt(gallery, QPointF(150, 50));
    EXPECT_FALSE(offered("deleteGalleryImage")) << "an empty cell has nothing to delete";
    EXPECT_FALSE(offered("replaceGalleryImage"));
}

TEST_F(GalleryPicturesTest, ABackgroundPictureTakesTheTablesWidthInItsProportionAndTheNextName)
{
    view->addTable_drag(QPointF(0, 0));
    const auto table = std::dynamic_pointer_cast<SKTTable>(document.graphics().first());
    ASSERT_TRUE(table);
    table->setBounds(QRectF(0, 0, 800, 200));
    // The expected picture size is worked out from this width, so the test stops here if the table
    // did not take it.
    ASSERT_EQ(int(table->bounds().width()), 800);
    // A background belongs to no cell, hence no row or column. Its name, image3, is what makes the
    // new one image4.
    auto old = cellPicture(QStringLiteral("image3"), kNoNumber, kNoNumber);
    table->setTableBackgroundImage(old);

    openMenuAt(table, QPointF(10, 10));
    panels.choose({pictureFile(QStringLiteral("wide.jpeg"), 1000, 500)});
    choose("addSectionBackgroundImage");
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Select image"));
    EXPECT_FALSE(panels.lastRequest().allowsMultipleSelection);

    const std::shared_ptr<TransformView> background = table->tableBackgroundImage();
    ASSERT_TRUE(background && background != old);
    // 1000 x 500 brought to a width of 800 is a factor of 0.8, which gives a height of 400. The
    // table's own height of 200 does not limit it.
    EXPECT_EQ(background->image().deviceIndependentSize(), QSizeF(800, 400));
    EXPECT_EQ(background->imageName(), QStringLiteral("image4"));
    // The type is the short upper-case form, although the file's ending was jpeg.
    EXPECT_EQ(background->imageType(), QStringLiteral("JPG"));
    EXPECT_TRUE(background->forceNonRetinaFlag());
    EXPECT_EQ(background->imageEnlargeFlag(), kNoNumber);
    EXPECT_EQ(background->slideShowNumber(), kNoNumber);
    EXPECT_EQ(background->rowSpot(), kNoNumber);
    EXPECT_EQ(background->columnSpot(), kNoNumber);
    EXPECT_FALSE(keptOriginal(QStringLiteral("image4o.JPG"))) << "a background keeps no original";
    // Backgrounds count when pictures are numbered.
    EXPECT_EQ(view->getNextImageName(), QStringLiteral("image5"));

    openMenuAt(table, QPointF(10, 10));
    choose("removeTableBackgroundImage");
    EXPECT_EQ(table->tableBackgroundImage(), nullptr);
}

TEST_F(GalleryPicturesTest, SlidesAddedAfterImageFourAreImageFiveAndSix)
{
    // An ordinary image on the page, outside any slideshow, is enough to push the numbering on to
    // image5.
    auto image = std::make_shared<SKTImage>();
    image->setImageName(QStringLiteral("image4"));
    document.insertGraphics({image}, {0});
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->setBounds(QRectF(0, 0, 300, 200));
    // An arbitrary number that the slides must take over; it is checked on the second slide below.
    slideshow->setSlideNumber(3);
    document.insertGraphics({slideshow}, {0});

    openMenuAt(slideshow, QPointF(50, 50));
    // The order of the files matters: a.png must become image5 and b.jpg image6.
    panels.choose(
        {pictureFile(QStringLiteral("a.png"), 40, 30), pictureFile(QStringLiteral("b.jpg"), 50, 30)});
    choose("addSlideshowImage");
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Add one or more images to slideshow"));
    EXPECT_TRUE(panels.lastRequest().allowsMultipleSelection);

    const TransformViewList slides = slideshow->imageArray();
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides.at(0)->imageName(), QStringLiteral("image5"));
    EXPECT_EQ(slides.at(1)->imageName(), QStringLiteral("image6"));
    EXPECT_EQ(slides.at(0)->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(slides.at(1)->imageType(), QStringLiteral("JPG"));
    EXPECT_EQ(slides.at(1)->originalWidth(), 50);
    EXPECT_EQ(slides.at(1)->slideNumber(), 3);
    EXPECT_EQ(slides.at(1)->imageEnlargeFlag(), 0);
    EXPECT_EQ(slides.at(1)->galleryNumber(), kNoNumber);
    EXPECT_EQ(slides.at(1)->tableNumber(), kNoNumber);
    EXPECT_TRUE(keptOriginal(QStringLiteral("image6o.JPG")));
    // The slideshow shows the last picture added, index 1 of two.
    EXPECT_EQ(slideshow->currentImageIndex(), 1);
}

TEST_F(GalleryPicturesTest, SlidesWithoutASlideshowAreLoggedAndNothingIsWritten)
{
    const LogCapture log;
    // Called directly and with no slideshow selected, as there is no graphic on which to open the
    // menu. The panel must not even be asked for.
    view->addSlideshowImage();
    EXPECT_EQ(panels.requestCount(), 0);
    EXPECT_EQ(log.linesContaining(QStringLiteral("selected slideshow is nil")).size(), 1);
}

TEST_F(GalleryPicturesTest, TheLibraryGalleriesAreMadeAtTheDropPointInFrontAsOneUndoStep)
{
    // A page that holds the galleries at their own sizes.
    view->setCanvasSize(QSizeF(4000, 4000));
    // Gives the page something to keep: it must stay selected through each drop and be all that is
    // left after each undo.
    const auto back = addShape(QStringLiteral("back"), QRectF(0, 0, 10, 10));
    selection.setSelectedGraphics({back});
    // Each turn of the event loop is an undo step of its own.
    flushRepaints();
    // What each library code must produce; the row count, the padding and the empty picture list
    // are common to both and are checked in the loop.
    const struct {
        const char* code;
        QSizeF size;
        int columns;
        int shadow;
        int backdrop;
    } cases[] = {{"velk_gallery", {500, 200}, 4, 0, 1}, {"velk_enlargeable_photo", {100, 150}, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The fractions show that the point is cut down to whole numbers and not rounded: 12.7
        // becomes 12, where rounding would give 13.
        view->concludeDragOperation({QString::fromLatin1(c.code)}, QPointF(12.7, 30.2));
        const auto made = galleryAt(0);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->bounds(), QRectF(QPointF(12, 30), c.size));
        EXPECT_EQ(made->numOfColumns(), c.columns);
        EXPECT_EQ(made->numOfRows(), 1);
        EXPECT_EQ(made->padding(), 5);
        EXPECT_EQ(made->shadowFlag(), c.shadow);
        EXPECT_EQ(made->backdropLightingFlag(), c.backdrop);
        EXPECT_TRUE(made->imageArray().isEmpty());
        EXPECT_TRUE(made->selectable());
        EXPECT_EQ(view->selectedGraphics(), GraphicList({back})) << "the selection stays";
        flushRepaints();
        // The event loop has turned just before, closing the drop's step, so a single undo must
        // take back the gallery with all its settings. It also returns the page to its starting
        // state for the next case.
        document.undoManager().undo();
        EXPECT_EQ(document.graphics(), GraphicList({back}));
    }
}

TEST_F(GalleryPicturesTest, InTheResponsiveDesignerANewGalleryTakesTheWidthOfTheSectionCell)
{
    // The profile is shared data read by the canvas, so it is set up before anything is dropped.
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.sectionWidth = 1170;
    profile.sectionHeight = 300;
    view->setCanvasSize(QSizeF(1200, 800));
    // The section has to be on the page first, as the gallery takes its place and width from one
    // of the section's cells.
    view->concludeDragOperation({QStringLiteral("velk_section3")}, QPointF(0, 0));
    const QPointF drop(450, 50);
    const QRect cell = view->grabOverLappingSectionCell(drop);
    // Without a real cell under the point the comparisons below would prove nothing.
    ASSERT_FALSE(cell.isEmpty());

    view->concludeDragOperation({QStringLiteral("velk_gallery")}, drop);
    const auto made = galleryAt(0);
    ASSERT_TRUE(made);
    // The left edge is the cell's and not the drop point's 450, and the width replaces the 500
    // points a gallery has on an ordinary page.
    EXPECT_EQ(made->bounds().x(), cell.x());
    EXPECT_EQ(made->bounds().width(), cell.width());
    EXPECT_NE(made->sectionNumber(), kNoNumber);
}

} // namespace
