/*
 * Drives the canvas as a user would: the answer of the open panel is set with panels.choose or
 * panels.cancel, then a menu command or a drop runs, and the test reads the graphics, the panel
 * request, the alerts and the log. The answer has to be set first, because the command uses it
 * while it runs. New pictures go in front, so imageAt(0) is the latest one. The later tests start
 * from one selected image and replace it, crop it, set its click-to-enlarge flags or check its
 * context menu.
 */
#include "ImageTestSupport.h"

#include "canvas/dialogs/CropImageWindowController.h"
#include "canvas/view/CanvasContextMenu.h"
#include "model/SKTText.h"
#include "support/LogCapture.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>

// Pictures and PDF pages chosen in open panels, and the commands on a selected image: replace, crop and
// click-to-enlarge.

namespace {

// Compared as a whole list, so order and letter case count. Replacing a picture asks for a shorter
// list, without GIF.
const QStringList kPictureTypes{"jpg", "JPG", "png", "PNG", "jpeg", "JPEG", "gif", "GIF"};
// One colour per PDF page, in page order, so that a graphic's colour tells which page it shows.
const QList<QColor> kPageColors{Qt::red, Qt::green, Qt::blue, Qt::yellow};

class ImageInsertionTest : public ImageCanvasTest {
protected:
    // A PDF of 200 x 100 point pages, each filled with its colour.
    QString pdfFile(const QList<QColor>& pages) const
    {
        const QString path = pathInHome(QStringLiteral("pictures/pages.pdf"));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        // Without margins the painter's origin is the corner of the page, and at 72 dots per inch
        // one unit is one point, so the rectangle below covers the page exactly.
        writer.setPageMargins(QMarginsF());
        writer.setResolution(72);
        QPainter painter(&writer);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            // QPdfWriter begins with a page already open; a new one is needed from the second
            // colour on.
            if (page > 0)
                writer.newPage();
            painter.fillRect(QRect(0, 0, 200, 100), pages.at(page));
        }
        // The painter and then the writer are destroyed on return, which completes the file before
        // a caller reads it.
        return path;
    }

    // An image graphic of the picture at the bounds, selected alone.
    std::shared_ptr<SKTImage> selectedImage(const QRectF& bounds, const QImage& contents)
    {
        // The bounds are passed apart from the picture's size, so a test can show a picture at
        // another scale, such as 60 x 40 pixels at 120 x 80 points.
        view->addImageIntoArray(contents, QStringLiteral("JPG"), bounds.topLeft(), false, QString(),
                                contents.size(), kNoNumber, contents.size(), 0, QStringLiteral("none"),
                                QStringLiteral("FFFFFF"), 0, 0, 0, QString(), bounds);
        view->changeSelectionIndexes({0});
        // Confirms that the selection can be cropped. It is an EXPECT because a gtest ASSERT needs
        // a function returning void.
        EXPECT_TRUE(view->cropShown());
        return imageAt(0);
    }

    // Pages are turned into JPG pictures, whose colours shift a little. A channel may be off by up
    // to 7; 8 fails.
    static bool closeTo(QRgb pixel, const QColor& color)
    {
        return std::abs(qRed(pixel) - color.red()) < 8 && std::abs(qGreen(pixel) - color.green()) < 8 &&
               std::abs(qBlue(pixel) - color.blue()) < 8;
    }
};

TEST_F(ImageInsertionTest, PicturesDroppedFromTheLibraryLandTwentyPointsApartInThePanelsOrder)
{
    // The widths 30, 31 and 32 tell the three files apart once they are on the page.
    panels.choose({pictureFile(QStringLiteral("a.png"), 30, 10), pictureFile(QStringLiteral("b.jpg"), 31, 10),
                   pictureFile(QStringLiteral("c.gif"), 32, 10)});
    view->concludeDragOperation({QStringLiteral("velk_photo")}, QPointF(50, 60));

    const FilePanelRequest request = panels.lastRequest();
    EXPECT_EQ(request.title, QStringLiteral("Add one or multiple images"));
    EXPECT_EQ(request.prompt, QStringLiteral("Select"));
    EXPECT_EQ(request.allowedFileTypes, kPictureTypes);
    EXPECT_TRUE(request.allowsMultipleSelection);
    EXPECT_FALSE(request.canChooseDirectories);
    ASSERT_EQ(document.graphics().size(), 3);
    // Each goes in front: the last file is the frontmost.
    EXPECT_EQ(imageAt(2)->bounds(), QRectF(50, 60, 30, 10));
    EXPECT_EQ(imageAt(1)->bounds(), QRectF(70, 60, 31, 10));
    EXPECT_EQ(imageAt(0)->bounds(), QRectF(90, 60, 32, 10));
    EXPECT_EQ(imageAt(2)->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(imageAt(1)->imageType(), QStringLiteral("JPG"));
    EXPECT_EQ(imageAt(0)->imageType(), QStringLiteral("PNG")) << "a GIF is kept as PNG";
    // The numbers follow the order of adding: image0, image1, image2.
    EXPECT_EQ(imageAt(0)->imageName(), QStringLiteral("image2"));
}

TEST_F(ImageInsertionTest, WidePicturesAreInsertedAtTheWidthLimitAndTallOnesAsTheyAre)
{
    // High enough for the picture of 2000 points, which has to keep its height.
    view->setCanvasSize(QSizeF(1000, 2100));
    panels.choose({pictureFile(QStringLiteral("wide.png"), 1200, 900),
                   pictureFile(QStringLiteral("tall.png"), 500, 2000)});
    view->addNewImage();
    ASSERT_EQ(document.graphics().size(), 2);
    const QPointF origin = view->calculateOriginPoint();
    // 1200 wide is brought down to 600, so 900 becomes 450. The second picture is 500 wide, under
    // the limit, and is left alone in spite of its height.
    EXPECT_EQ(imageAt(1)->bounds(), QRectF(origin, QSizeF(600, 450)));
    EXPECT_EQ(imageAt(0)->bounds(), QRectF(origin + QPointF(20, 0), QSizeF(500, 2000)));
    EXPECT_EQ(imageAt(1)->_contents().size(), QSize(1200, 900)) << "the picture itself keeps its pixels";

    DataCentre::mutableProfile().maxImportedImageWidth = 300;
    panels.choose({pictureFile(QStringLiteral("wide.png"), 1200, 900)});
    view->addNewImage();
    // The profile's limit takes over: 900 × 300 / 1200 is 225.
    EXPECT_EQ(imageAt(0)->bounds().size(), QSizeF(300, 225));
}

TEST_F(ImageInsertionTest, PicturesAddedAtTheInsertionPointStayOnThePage)
{
    // A mail page 600 points wide: the insertion point lies 100 points in.
    view->setCanvasSize(QSizeF(600, 800));
    const QPointF origin = view->calculateOriginPoint();
    ASSERT_EQ(origin.x(), 100);
    // From x = 100 a picture 550 wide would end at 650, which is 50 past the page, so it starts at
    // 50 instead. One 600 wide has to start at 0.
    const struct {
        int width, height;
        QRectF placed;
    } cases[] = {
        {300, 200, QRectF(origin, QSizeF(300, 200))}, // fits where it lands
        {550, 100, QRectF(50, origin.y(), 550, 100)}, // moved in to end at the page's edge
        {800, 600, QRectF(0, origin.y(), 600, 449)},  // at the width limit, the page's width
    };
    for (const auto& c : cases) {
        panels.choose({pictureFile(QStringLiteral("p%1.png").arg(c.width), c.width, c.height)});
        view->addNewImage();
        // The pictures pile up over the passes; index 0 is the one just added.
        EXPECT_EQ(imageAt(0)->bounds(), c.placed) << c.width;
        // QRectF::right is x plus width, without the minus one of QRect, so 600 is the page's edge
        // itself.
        EXPECT_LE(imageAt(0)->bounds().right(), 600);
    }
    // Narrower than the width limit, a page takes a wide picture at its own width.
    view->setCanvasSize(QSizeF(500, 800));
    panels.choose({pictureFile(QStringLiteral("wide.png"), 800, 600)});
    view->addNewImage();
    EXPECT_EQ(imageAt(0)->bounds(), QRectF(0, origin.y(), 500, 374));
}

TEST_F(ImageInsertionTest, UnreadableAndEmptyFilesAreSkippedAndLogged)
{
    const QString empty = pathInHome(QStringLiteral("pictures/empty.png"));
    // Opening for writing is enough to create a file of zero bytes; the temporary QFile closes it
    // at once.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString text = pathInHome(QStringLiteral("pictures/text.jpg"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // The bad files stand first and third, so each is followed by a good one that still has to be
    // added.
    panels.choose({empty, pictureFile(QStringLiteral("a.png"), 10, 10), text,
                   pictureFile(QStringLiteral("b.png"), 11, 10)});
    LogCapture log;
    view->concludeDragOperation({QStringLiteral("velk_photo")}, QPointF(0, 0));
    ASSERT_EQ(document.graphics().size(), 2);
    EXPECT_EQ(imageAt(1)->bounds(), QRectF(0, 0, 10, 10));
    // Skipped files take up no place in the row: this is the third file after the first refusal,
    // yet it lands one step of 20 to the right.
    EXPECT_EQ(imageAt(0)->bounds(), QRectF(20, 0, 11, 10));
    EXPECT_EQ(log.linesContaining(QStringLiteral("could not be read")).size(), 2);
    // Each refusal is told, naming the file.
    ASSERT_EQ(alerts.messages(), (QStringList{"Image Not Added", "Image Not Added"}));
    EXPECT_TRUE(alerts.records().at(0).informative.startsWith(
        QStringLiteral("The file \"empty.png\" could not be added as a picture: ")));
    EXPECT_TRUE(alerts.records().at(1).informative.startsWith(
        QStringLiteral("The file \"text.jpg\" could not be added as a picture: ")));
}

// A PNG file whose header says 20000 x 20000 pixels: a page holding it could never be opened again.
static QString hugePngHeader(const QString& path)
{
    // Starts from a real 4 x 4 PNG and changes its header alone, so the test needs no memory for
    // 400 million pixels.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    // Width and height follow the signature (8 bytes), the chunk length and the chunk type (8 bytes).
    const auto put = [&png](int at, quint32 value) {
        // PNG numbers are big-endian: 20000 is 0x4E20 and is written as the bytes 00 00 4E 20.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    // The width lies at 8 + 4 + 4 = 16 and the height four bytes later.
    put(16, 20000);
    put(20, 20000);
    // The header's checksum, over its type and data.
    quint32 crc = 0xFFFFFFFF;
    // Bytes 12 to 28 are the chunk type (4 bytes) and the header data (13 bytes); the checksum
    // follows at 29.
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in for set bits alone.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // PNG stores the checksum inverted. With a wrong one the file would count as damaged, not as
    // too large.
    put(29, crc ^ 0xFFFFFFFF);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    return path;
}

TEST_F(ImageInsertionTest, APictureTooLargeForAPageIsRefusedWithItsSizeAndTheOthersAreAdded)
{
    QDir().mkpath(pathInHome(QStringLiteral("pictures")));
    // The refused file comes first, so the count of one graphic shows that the rest of the choice
    // is still handled.
    panels.choose({hugePngHeader(pathInHome(QStringLiteral("pictures/huge.png"))),
                   pictureFile(QStringLiteral("a.png"), 10, 10)});
    view->addNewImage();
    EXPECT_EQ(document.graphics().size(), 1);
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Image Not Added")});
    EXPECT_EQ(
        alerts.records().at(0).informative,
        QStringLiteral("The file \"huge.png\" could not be added as a picture: the picture is 20000 × 20000 "
                       "pixels; a picture may have at most 67,108,864 pixels (8192 × 8192)."));
}

TEST_F(ImageInsertionTest, CancellingAnOpenPanelChangesNothing)
{
    panels.cancel();
    view->addNewImage();
    panels.cancel();
    view->concludeDragOperation({QStringLiteral("velk_pdf")}, QPointF(0, 0));
    const std::shared_ptr<SKTImage> image = selectedImage(QRectF(0, 0, 30, 20), picture(30, 20));
    // Read after the image is in place, because inserting it counts as a change of its own.
    const int changes = document.documentChangedCounter();
    panels.cancel();
    view->launchReplaceImage();
    EXPECT_EQ(document.graphics().size(), 1);
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 30, 20));
    EXPECT_EQ(document.documentChangedCounter(), changes);
    // One request per command proves that the panels really opened and that nothing happened
    // because of the cancelling.
    EXPECT_EQ(panels.requestCount(), 3);
}

TEST_F(ImageInsertionTest, APdfPutsItsFirstPageInFrontFiftyPointsRightPerPage)
{
    panels.choose({pdfFile(kPageColors)});
    view->concludeDragOperation({QStringLiteral("velk_pdf")}, QPointF(30, 40));

    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Add PDF file"));
    EXPECT_EQ(panels.lastRequest().allowedFileTypes, QStringList({"pdf", "PDF"}));
    EXPECT_FALSE(panels.lastRequest().allowsMultipleSelection);
    ASSERT_EQ(document.graphics().size(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const std::shared_ptr<SKTImage> page = imageAt(index);
        // Index 0 is the first page, at 30 + 50 × 3 = 180; index 3 is the last page, at the drop
        // point's 30.
        EXPECT_EQ(page->bounds(), QRectF(30 + 50 * (3 - index), 40, 200, 100));
        EXPECT_EQ(page->imageType(), QStringLiteral("JPG"));
        // Sampled in the middle of the page, away from the edges.
        EXPECT_TRUE(closeTo(page->_contents().pixel(100, 50), kPageColors.at(index)));
    }
    EXPECT_TRUE(QFileInfo::exists(
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("temp.jpg"))));
}

TEST_F(ImageInsertionTest, AFileThatIsNoPdfAddsNothing)
{
    // The panel hands over a PNG although PDF types were asked for, so the file itself has to be
    // found unusable.
    panels.choose({pictureFile(QStringLiteral("a.png"), 10, 10)});
    view->concludeDragOperation({QStringLiteral("velk_pdf")}, QPointF(0, 0));
    EXPECT_TRUE(document.graphics().isEmpty());
}

TEST_F(ImageInsertionTest, ReplacingKeepsThePlaceAndWidthAndTakesTheNewProportion)
{
    const std::shared_ptr<SKTImage> image = selectedImage(QRectF(10, 20, 300, 200), picture(300, 200));
    const int changes = document.documentChangedCounter();
    panels.choose({pictureFile(QStringLiteral("square.png"), 50, 50, Qt::magenta)});
    view->launchReplaceImage();

    EXPECT_EQ(panels.lastRequest().prompt, QStringLiteral("Select"));
    EXPECT_EQ(panels.lastRequest().allowedFileTypes,
              QStringList({"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"}));
    // The width of 300 stays, and a square picture makes the height 300 too.
    EXPECT_EQ(image->bounds(), QRectF(10, 20, 300, 300));
    EXPECT_EQ(image->imageType(), QStringLiteral("PNG"));
    // The name is kept while the type changes from JPG to PNG, so the new original is image0o.PNG.
    EXPECT_EQ(image->imageName(), QStringLiteral("image0"));
    EXPECT_EQ(image->_contents().size(), QSize(50, 50));
    EXPECT_EQ(image->inputImage().size(), QSize(50, 50));
    EXPECT_EQ(document.documentChangedCounter(), changes + 1);
    EXPECT_TRUE(samePixels(readFile(QDir(pageFolder).filePath(QStringLiteral("image0o.PNG"))),
                           picture(50, 50, Qt::magenta)));
}

TEST_F(ImageInsertionTest, TheCropSheetReplacesThePictureByTheChosenPart)
{
    QImage contents = picture(60, 40);
    // A blue pixel at the corner of the later crop; it must turn up at (0, 0) of the result.
    contents.setPixel(10, 5, qRgb(0, 0, 255));
    // Shown at twice its pixel size, which tells picture pixels from canvas points: the crop
    // fields count pixels.
    const std::shared_ptr<SKTImage> image = selectedImage(QRectF(0, 0, 120, 80), contents);
    view->launchCropImagePanel();
    CropImageWindowController* sheet = view->cropImageWindowController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("informationalTextLabel"))->text(),
              QStringLiteral("Drop an Image Here"));
    EXPECT_EQ(sheet->cropRect(), QRect(0, 0, 60, 40)) << "the whole picture to start with";

    sheet->findChild<QSpinBox*>(QStringLiteral("cropXField"))->setValue(10);
    sheet->findChild<QSpinBox*>(QStringLiteral("cropYField"))->setValue(5);
    sheet->findChild<QSpinBox*>(QStringLiteral("cropWidthField"))->setValue(20);
    sheet->findChild<QSpinBox*>(QStringLiteral("cropHeightField"))->setValue(30);
    EXPECT_EQ(sheet->cropRect(), QRect(10, 5, 20, 30));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("setButton")), Qt::LeftButton);

    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(image->_contents().size(), QSize(20, 30));
    EXPECT_EQ(image->_contents().pixel(0, 0), qRgb(0, 0, 255));
    // The crop is 20 x 30 pixels, so at a width of 120 the height is 120 × 30 / 20 = 180.
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 120, 180)) << "the width stays";
    EXPECT_EQ(image->imageType(), QStringLiteral("JPG")) << "cropping keeps the type";
    EXPECT_TRUE(QFileInfo::exists(QDir(pageFolder).filePath(QStringLiteral("image0o.JPG"))));
}

TEST_F(ImageInsertionTest, CancellingTheCropSheetOrDraggingOutsideThePictureChangesNothing)
{
    const std::shared_ptr<SKTImage> image = selectedImage(QRectF(0, 0, 60, 40), picture(60, 40));
    view->launchCropImagePanel();
    CropImageWindowController* sheet = view->cropImageWindowController();
    ASSERT_TRUE(sheet);
    QWidget* cropView = sheet->findChild<QWidget*>(QStringLiteral("cropImageView"));
    ASSERT_TRUE(cropView);
    // A drag across the view draws a crop rectangle, kept inside the picture.
    QTest::mousePress(cropView, Qt::LeftButton, {}, QPoint(1, 1));
    // Built by hand so that the move carries the left button as held, which makes it part of a
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(cropView->width() / 2, cropView->height() / 2),
                     cropView->mapToGlobal(QPointF(cropView->width() / 2, cropView->height() / 2)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cropView, &move);
    // The press near the view's corner maps to the picture's pixel (0, 0), and the middle of the
    // view to half the picture: 30 x 20 of 60 x 40.
    EXPECT_EQ(sheet->cropRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(sheet->cropRect().size(), QSize(30, 20));
    sheet->findChild<QComboBox*>(QStringLiteral("effectPopUpButton"))->setCurrentIndex(1);
    // The effect shows in the sheet's output at once, but the graphic is untouched until the set
    // button is clicked.
    EXPECT_TRUE(sheet->outputImage().allGray());
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(image->_contents().size(), QSize(60, 40));
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 60, 40));
}

TEST_F(ImageInsertionTest, ClickToEnlargeActsOnTheSelectedImagesOnly)
{
    selectedImage(QRectF(0, 0, 20, 20), picture(20, 20));
    auto text = std::make_shared<SKTText>();
    // Behind the image, so the image keeps index 0 and both can be selected as 0 and 1.
    document.insertGraphics({text}, {1});
    view->changeSelectionIndexes({0, 1});
    view->setClickToEnlargeDark();
    EXPECT_EQ(imageAt(0)->imageEnlargeFlag(), 1);
    // Dark sets the backdrop flag to 1 and light sets it to 0; both commands share the one flag.
    EXPECT_EQ(imageAt(0)->backdropLightingFlag(), 1);
    EXPECT_EQ(text->imageEnlargeFlag(), 0);
    view->disableClickToEnlarge();
    EXPECT_EQ(imageAt(0)->imageEnlargeFlag(), 0);
    EXPECT_EQ(imageAt(0)->backdropLightingFlag(), 1) << "the backdrop stays";
    view->setClickToEnlargeLight();
    EXPECT_EQ(imageAt(0)->backdropLightingFlag(), 0);
}

TEST_F(ImageInsertionTest, TheContextMenuOffersTheImageCommandsForImagesOnly)
{
    QWidget owner;
    QMenu* menu = CanvasContextMenu::build(*view, &owner);
    // Actions are found by their object names, which are the names of the commands. The search
    // includes submenus and gives null when there is no match.
    const auto item = [menu](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    const char* const commands[] = {"launchCropImagePanel", "launchReplaceImage",
                                    "showClickToEnlargeOptions"};

    selectedImage(QRectF(0, 0, 20, 20), picture(20, 20));
    // Visibility is worked out here from the current selection, so it has to run again after each
    // change of selection or profile.
    CanvasContextMenu::validate(*menu, *view);
    for (const char* command : commands) {
        ASSERT_TRUE(item(command)) << command;
        EXPECT_TRUE(item(command)->isVisible()) << command;
    }
    // These are checked for presence alone, not for visibility.
    for (const char* command : {"setClickToEnlargeLight", "setClickToEnlargeDark", "setClickToEnlargeClear",
                                "disableClickToEnlarge"})
        EXPECT_TRUE(item(command)) << command;

    auto text = std::make_shared<SKTText>();
    // The text goes in at index 0 and moves the image to index 1, which is selected further down.
    document.insertGraphics({text}, {0});
    view->changeSelectionIndexes({0});
    CanvasContextMenu::validate(*menu, *view);
    for (const char* command : commands)
        EXPECT_FALSE(item(command)->isVisible()) << command;

    // The product setting takes away the enlarge entry even with an image selected, while cropping
    // stays on offer.
    DataCentre::mutableProfile().hideClickToEnlarge = true;
    view->changeSelectionIndexes({1});
    CanvasContextMenu::validate(*menu, *view);
    EXPECT_TRUE(item("launchCropImagePanel")->isVisible());
    EXPECT_FALSE(item("showClickToEnlargeOptions")->isVisible());

    // The menu bar's image command reaches the canvas by its name.
    EXPECT_GE(view->metaObject()->indexOfMethod("addNewImage()"), 0);
}

} // namespace
