/*
 * Adds pictures to the canvas by way of addImageIntoArray and checks what comes of it: the graphic
 * at index 0, the profile's settings, and the original written beside the page under the picture's
 * name, an "o" and its type. The name is worked out from the pictures already in the document, so
 * a test that needs it asks before adding. Profile values and user defaults are likewise set
 * before the call that depends on them. The last tests cover the copying of originals between
 * pages and the fitting of a picture into a section cell.
 */
#include "ImageTestSupport.h"

#include "canvas/factories/ImageFactory.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/TransformView.h"
#include "platform/Format.h"
#include "support/LogCapture.h"

#include <QFile>

// The image factory of the canvas: names, kept originals, the new graphic and its place in a section.

namespace {

// The user default holding the widest original to keep. A missing or negative value means no
// limit.
const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");

// A picture record that carries a name and nothing else, which is enough for the numbering test.
std::shared_ptr<TransformView> namedRecord(const QString& name)
{
    auto record = std::make_shared<TransformView>();
    record->setImageName(name);
    return record;
}

class ImageFactoryTest : public ImageCanvasTest {
protected:
    // The factory as the open panels call it: frame at the point, no border, no bubble.
    void add(const QImage& image, const QString& type, const QPointF& point = QPointF(10, 20),
             int bubbleFlag = 0)
    {
        // The picture's own size fills every size argument and the frame, so a graphic of another
        // size was resized by the canvas.
        const QSizeF size = image.size();
        view->addImageIntoArray(image, type, point, false, QString(), size, kNoNumber, size, 0,
                                QStringLiteral("none"), QStringLiteral("FFFFFF"), 0, 0, bubbleFlag, QString(),
                                QRectF(point, size));
    }

    // Puts the graphic straight into the document instead of through addImageIntoArray, so the
    // test picks the name itself.
    void addNamedImage(const QString& name)
    {
        auto image = std::make_shared<SKTImage>();
        image->setImageName(name);
        document.insertGraphics({image}, {0});
    }

    // Takes the full file name, with the "o" already in it, for example "image0o.PNG".
    QString original(const QString& fileName) const { return QDir(pageFolder).filePath(fileName); }
};

// The numbers rise from source to source, so the highest one counted shows in the result.
TEST_F(ImageFactoryTest, TheNextNameFollowsTheHighestNumberOfEveryPictureOnThePage)
{
    // An empty page starts the numbering at 0.
    EXPECT_EQ(view->getNextImageName(), QStringLiteral("image0"));
    addNamedImage(QStringLiteral("image0"));
    addNamedImage(QStringLiteral("image1"));
    auto slideshow = std::make_shared<SKTSlideshow>();
    // The second record has an empty name and so no number; the next name is still 7 + 1.
    slideshow->setImageArray({namedRecord(QStringLiteral("image7")), namedRecord(QString())});
    document.insertGraphics({slideshow}, {0});
    EXPECT_EQ(view->getNextImageName(), QStringLiteral("image8"));

    auto gallery = std::make_shared<SKTGalleryGrid>();
    gallery->setImageArray({namedRecord(QStringLiteral("image9"))});
    document.insertGraphics({gallery}, {0});
    auto table = std::make_shared<SKTTable>();
    // With cell pictures left out the highest number is the background's 20, giving image21; with
    // them it is 30, giving image31.
    table->setImageArray({namedRecord(QStringLiteral("image30"))});
    table->setTableBackgroundImage(namedRecord(QStringLiteral("image20")));
    document.insertGraphics({table}, {0});
    // Pictures in table cells count only where tables hold pictures; a table's background picture, written
    // in every product, always does.
    DataCentre::mutableProfile().tableImages = false;
    EXPECT_EQ(view->getNextImageName(), QStringLiteral("image21"));
    DataCentre::mutableProfile().tableImages = true;
    EXPECT_EQ(view->getNextImageName(), QStringLiteral("image31"));
}

TEST_F(ImageFactoryTest, TheNewImageGoesInFrontWithTheFactorysPropertiesAndLeavesTheSelection)
{
    addShape(QStringLiteral("back"), QRectF(0, 0, 50, 50));
    view->changeSelectionIndexes({0});
    // Stored before the picture is added, because the insertion takes the flag over into the
    // graphic and into the profile.
    UserDefaults::standard().setInteger(1, QStringLiteral("SorrelRetinaFlag"));
    const QImage image = picture(40, 30);
    view->addImageIntoArray(image, QStringLiteral("PNG"), QPointF(10, 20), false,
                            QStringLiteral("page2.html"), image.size(), 7, image.size(), 1,
                            QStringLiteral("solid"), QStringLiteral("FF0000"), 3, 1, 1,
                            QStringLiteral("star"), QRectF(10, 20, 40, 30));

    ASSERT_EQ(document.graphics().size(), 2);
    const std::shared_ptr<SKTImage> made = imageAt(0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->bounds(), QRectF(10, 20, 40, 30));
    EXPECT_EQ(made->imageName(), QStringLiteral("image0"));
    EXPECT_EQ(made->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(made->_contents(), image);
    EXPECT_EQ(made->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(made->groupNumber(), 7);
    EXPECT_EQ(made->imageEnlargeFlag(), 1);
    // No argument above carries a 2, so this value is set on the canvas side and not by the
    // caller.
    EXPECT_EQ(made->backdropLightingFlag(), 2);
    EXPECT_EQ(made->borderStyle(), QStringLiteral("solid"));
    EXPECT_EQ(made->borderWidth(), 3);
    EXPECT_EQ(made->borderHexColorString(), QStringLiteral("FF0000"));
    EXPECT_EQ(made->bubbleFlag(), 1);
    EXPECT_EQ(made->bubbleShape(), QStringLiteral("star"));
    EXPECT_TRUE(made->retinaFlag());
    EXPECT_EQ(made->slideShowNumber(), kNoNumber);
    EXPECT_DOUBLE_EQ(made->opacity(), 1.0);
    EXPECT_EQ(made->leftPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(made->topMarginType(), QStringLiteral("%"));
    // Setup and insertion together count as one change, however many properties the new graphic
    // receives.
    EXPECT_EQ(document.documentChangedCounter(), 1);
    EXPECT_EQ(DataCentre::profile().retinaFlagSetting, 1);
    // The new picture at index 0 pushes the shape to index 1. The selection has to follow the
    // shape, not stay on the old index.
    EXPECT_EQ(view->selectedGraphics(), GraphicList({document.graphics().at(1)})) << "the selection stays";
}

// A bubble flag of 2 is stored as 0, and the type setting is overwritten by the second picture.
TEST_F(ImageFactoryTest, OnlyABubbleFlagOfOneClipsAndTheLastTypeAddedIsTheTypeOfThePage)
{
    add(picture(10, 10), QStringLiteral("JPG"), QPointF(0, 0), 1);
    EXPECT_EQ(DataCentre::profile().imageTypeSetting, QStringLiteral("JPG"));
    EXPECT_EQ(imageAt(0)->bubbleFlag(), 1);
    add(picture(10, 10), QStringLiteral("PNG"), QPointF(0, 0), 2);
    EXPECT_EQ(DataCentre::profile().imageTypeSetting, QStringLiteral("PNG"));
    EXPECT_EQ(imageAt(0)->bubbleFlag(), 0);
    // The first picture took image0, so the second gets the next number.
    EXPECT_EQ(imageAt(0)->imageName(), QStringLiteral("image1"));
    EXPECT_FALSE(imageAt(0)->retinaFlag()) << "no retina default stored";
}

TEST_F(ImageFactoryTest, AddingAnImageIsOneUndoStep)
{
    add(picture(10, 10), QStringLiteral("PNG"));
    flushRepaints();
    // A single undo has to take back the whole insertion, not just the last property set.
    view->undo();
    EXPECT_TRUE(document.graphics().isEmpty());
}

TEST_F(ImageFactoryTest, KeptOriginalsAreNoWiderThanTheLimit)
{
    // Height follows width: 1000 × 2000 / 3000 is 666.67, kept as 667. In the last row the
    // product's 1500 wins over the user's 2000, and 1000 × 1500 / 3000 gives 500.
    const struct {
        long long userLimit; // 0 for no stored default
        int productLimit;
        QSize picture;
        QSize kept;
    } cases[] = {
        {2000, 0, {3000, 1000}, {2000, 667}},  // 666.67 high, in whole pixels
        {2000, 0, {1000, 3000}, {1000, 3000}}, // only the width is limited
        {0, 0, {3000, 1000}, {3000, 1000}},    // no limit stored: the width stays
        {-5, 0, {3000, 1000}, {3000, 1000}},
        {2000, 1500, {3000, 1000}, {1500, 500}}, // the product's limit first
    };
    for (const auto& c : cases) {
        // Width and user limit packed into one number: 3000 and 2000 read as 30002000.
        SCOPED_TRACE(c.picture.width() * 10000 + c.userLimit);
        // Both limits are set again on each pass, so none is carried over from the row before. An
        // invalid QVariant stands for no stored default.
        UserDefaults::standard().setObject(c.userLimit == 0 ? QVariant() : QVariant(c.userLimit),
                                           kMaxImageSizeKey);
        DataCentre::mutableProfile().originalImageMaxSize = c.productLimit;
        // Asked before adding, since the new picture takes this name and the next call would
        // return a higher one.
        const QString name = view->getNextImageName();
        add(picture(c.picture.width(), c.picture.height()), QStringLiteral("PNG"));
        const QImage kept = readFile(original(name + QStringLiteral("o.PNG")));
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_EQ(imageAt(0)->_contents().size(), c.picture) << "the graphic keeps the whole picture";
    }
}

TEST_F(ImageFactoryTest, TheOriginalIsEncodedByItsTypeInTheFolderOfThePageFile)
{
    // The dot matters: taking "page" for an extension would lead to another folder.
    setPage(QStringLiteral("my.page"));
    add(picture(30, 20), QStringLiteral("JPG"));
    add(picture(30, 20), QStringLiteral("PNG"));
    // JPEG is lossy, so its format is checked here, while the PNG below can be compared pixel by
    // pixel.
    EXPECT_EQ(QImageReader(original(QStringLiteral("image0o.JPG"))).format(), QByteArray("jpeg"));
    EXPECT_TRUE(samePixels(readFile(original(QStringLiteral("image1o.PNG"))), picture(30, 20)))
        << "a dotted page name keeps its folder";
}

TEST_F(ImageFactoryTest, ADroppedFileIsCopiedAsTheOriginalThenRewritten)
{
    const QString dropped = pictureFile(QStringLiteral("dropped.png"), 16, 12, Qt::yellow);
    // The path of the dropped file has to be in the working state before the call, whose fourth
    // argument is true here and false in add().
    view->workingState().tempImagePath = dropped;
    const QImage image = readFile(dropped);
    view->addImageIntoArray(image, QStringLiteral("PNG"), QPointF(0, 0), true, QString(), image.size(),
                            kNoNumber, image.size(), 0, QStringLiteral("none"), QStringLiteral("FFFFFF"), 0,
                            0, 0, QString(), QRectF(0, 0, 16, 12));
    EXPECT_EQ(readFile(original(QStringLiteral("image0o.PNG"))).pixel(5, 5), qRgb(255, 255, 0));
}

// Without a page path there is no folder for an original. The graphic is added all the same, and
// the log names the picture.
TEST_F(ImageFactoryTest, APageWithoutAFileGetsTheImageButNoOriginal)
{
    document.setPagePath(QString());
    LogCapture log;
    add(picture(10, 10), QStringLiteral("PNG"));
    EXPECT_EQ(document.graphics().size(), 1);
    EXPECT_FALSE(log.linesContaining(QStringLiteral("image0")).isEmpty());
}

TEST_F(ImageFactoryTest, OriginalsCopiedFromTheSourcePageReplaceTheTarget)
{
    // Cutting the two characters "/x" leaves a path that ends in "my.page".
    const QString source = pathInHome(QStringLiteral("other/my.page/x")).chopped(2);
    picture(8, 8, Qt::green).save(QDir(source).filePath(QStringLiteral("image3o.PNG")));
    // QImage::save creates no folders, so the target folder is made first.
    QDir().mkpath(pageFolder);
    // A smaller picture already lies under the target name, so a size of 8 × 8 afterwards proves
    // that it was replaced.
    picture(4, 4).save(original(QStringLiteral("image9o.PNG")));
    // The path of the page copied from, without its extension: a page "my.page" keeps its dot.
    ImageFactory::setCopySourcePagePath(source);
    // The target name comes first, the source name second.
    view->makeCopyOfOriginalImage(QStringLiteral("image9o.PNG"), QStringLiteral("image3o.PNG"));
    EXPECT_EQ(readFile(original(QStringLiteral("image9o.PNG"))).size(), QSize(8, 8));
    // A name that would lead out of the folder copies nothing.
    view->makeCopyOfOriginalImage(QStringLiteral("../escape.PNG"), QStringLiteral("image3o.PNG"));
    EXPECT_FALSE(QFileInfo::exists(QDir(pageFolder).filePath(QStringLiteral("../escape.PNG"))));
    // The source path is static and would outlive this test, so it is cleared.
    ImageFactory::setCopySourcePagePath(QString());
}

TEST_F(ImageFactoryTest, InASectionCellThePictureTakesTheCellWidthCentredByPercentPaddings)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.sectionWidth = 666; // a cell of 600 inside the section's paddings
    profile.sectionHeight = 400;
    view->setCanvasSize(QSizeF(1200, 1200));
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 100));
    // The section is placed at y = 100, so a point at y = 150 falls into its cell.
    const QPointF point(50, 150);
    const QRectF cell = view->grabSectionRect(point, QRectF(point, QSizeF(1200, 800)));
    // The bounds and percentages below hold only for a cell 600 wide, hence the hard stop.
    ASSERT_EQ(cell.width(), 600);

    const QImage image = picture(1200, 800);
    add(image, QStringLiteral("JPG"), point);
    const std::shared_ptr<SKTImage> made = imageAt(0);
    ASSERT_TRUE(made);
    // At 3:2 a picture 300 high is 450 wide. The other 150 of the cell's 600 make 75 on either
    // side, which is 12.5 percent and is held as 12.
    EXPECT_EQ(made->bounds(), QRectF(cell.x(), cell.y(), 600, 300));
    EXPECT_EQ(made->leftPadding(), 12);
    EXPECT_EQ(made->rightPadding(), 12);
    EXPECT_EQ(made->leftPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(made->rightPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(made->topPadding(), 0);
    // The section is the last graphic, since pictures go in at index 0.
    EXPECT_EQ(made->sectionNumber(), document.graphics().last()->sectionNumber());

    add(picture(100, 50), QStringLiteral("PNG"), QPointF(50, 900));
    ASSERT_EQ(document.graphics().size(), 3);
    EXPECT_EQ(imageAt(0)->bounds(), QRectF(50, 900, 100, 50)) << "under no cell the picture keeps its size";
}

} // namespace
