/*
 * Saves a page with pictures into a document file and checks what comes back. Two tests open the
 * file in a second SKTDocument and compare pictures and their properties; the other two unpack it
 * as a zip and compare entries with picture files on disk. Where a picture comes from a file,
 * panels.choose is set before the view command that asks for one.
 */
#include "ImageTestSupport.h"

#include "platform/transfer/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

// An image inserted from a file, saved into a page document and opened again.

namespace {

class ImageRoundTripTest : public SavedPageCanvasTest {
protected:
    // An unreadable file gives an empty array, just as an empty file does, so the tests assert
    // that each source picture was written before they compare bytes with it.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The files of the saved page document, by entry name.
    static QHash<QString, QByteArray> packageFiles(const QString& location)
    {
        // The folder is removed with this object when the function returns, so the entries are
        // read into memory first.
        QTemporaryDir unpacked;
        ZipArchive zip;
        // On failure the hash is empty; a lookup in it then gives an empty array, which matches no
        // saved picture.
        if (!zip.openZip(location) || zip.unzip(unpacked.path()) < 0)
            return {};
        QHash<QString, QByteArray> files;
        // Lists the files at the top level of the package; entries in subfolders are left out.
        for (const QString& name : QDir(unpacked.path()).entryList(QDir::Files))
            files.insert(name, bytesOf(QDir(unpacked.path()).filePath(name)));
        return files;
    }

    // A photograph-like picture: every pixel differs, so a second encoding could never give the same bytes.
    static QImage photo()
    {
        QImage pixels(64, 48, QImage::Format_RGB32);
        // Red runs from 0 to 252 with the column and green from 255 down to 20 with the row, so
        // the pair of them names one pixel.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.setPixel(x, y, qRgb(x * 4, 255 - y * 5, (x * y) % 256));
        return pixels;
    }
};

TEST_F(ImageRoundTripTest, AnInsertedImageAndItsOriginalSurviveSavingAndOpeningWithTheSamePixels)
{
    QImage pixels = picture(64, 48, Qt::darkCyan);
    // Draws a diagonal that starts again at row 0 when x reaches 48, which keeps columns 48 to 63
    // inside the picture.
    for (int x = 0; x < 64; ++x)
        pixels.setPixel(x, x % 48, qRgb(x * 4, 255 - x * 4, 90));
    const QString file = pathInHome(QStringLiteral("pictures/photo.png"));
    ASSERT_TRUE(pixels.save(file));
    panels.choose({file});
    view->concludeDragOperation({QStringLiteral("velk_photo")}, QPointF(40, 30));
    ASSERT_EQ(document.graphics().size(), 1);

    const QString location = pathInHome(QStringLiteral("documents/home.velk"));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // A fresh document has nothing in memory from the saving one, so what it shows was read from
    // the file.
    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());

    ASSERT_EQ(opened.graphics().size(), 1);
    const auto image = std::dynamic_pointer_cast<SKTImage>(opened.graphics().first());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->imageName(), QStringLiteral("image0"));
    EXPECT_EQ(image->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(image->bounds(), QRectF(40, 30, 64, 48));
    EXPECT_TRUE(samePixels(image->_contents(), pixels));
    const QString original = QDir(opened.grabCurrentDocPath()).filePath(QStringLiteral("image0o.PNG"));
    EXPECT_TRUE(samePixels(readFile(original), pixels));
}

TEST_F(ImageRoundTripTest, APictureFromAFileIsSavedAsTheFilesOwnBytesWhereItIsWrittenAtItsOwnSize)
{
    const QString jpeg = pathInHome(QStringLiteral("pictures/photo.jpg"));
    const QString png = pathInHome(QStringLiteral("pictures/photo.png"));
    ASSERT_TRUE(photo().save(jpeg, "JPG", 80));
    ASSERT_TRUE(photo().save(png, "PNG"));
    // Shown at half their pixels, the double-resolution copies are the pictures at their own size.
    DataCentre::mutableProfile().maxImportedImageWidth = 32;
    panels.choose({jpeg, png});
    view->addNewImage();
    ASSERT_EQ(document.images().size(), 2);

    const QString location = pathInHome(QStringLiteral("documents/home.velk"));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QHash<QString, QByteArray> files = packageFiles(location);
    const struct {
        const char* entry;
        QString source;
    } ownBytes[] = {
        {"image0o.JPG", jpeg}, {"image0@2x.JPG", jpeg}, {"image1o.PNG", png},
        {"image1@2x.PNG", png},
    };
    for (const auto& file : ownBytes)
        EXPECT_EQ(files.value(QString::fromLatin1(file.entry)), bytesOf(file.source)) << file.entry;
}

TEST_F(ImageRoundTripTest, AFileChangedAfterItsPictureWasAddedIsNotTakenForThePicture)
{
    const QString file = pathInHome(QStringLiteral("pictures/photo.png"));
    ASSERT_TRUE(photo().save(file, "PNG"));
    DataCentre::mutableProfile().maxImportedImageWidth = 32;
    panels.choose({file});
    view->addNewImage();
    ASSERT_EQ(document.images().size(), 1);
    // Same path and same size with other pixels, so the content is what tells the new file from
    // the added picture.
    ASSERT_TRUE(picture(64, 48, Qt::red).save(file, "PNG"));

    const QString location = pathInHome(QStringLiteral("documents/home.velk"));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QByteArray copy = packageFiles(location).value(QStringLiteral("image0@2x.PNG"));
    EXPECT_NE(copy, bytesOf(file));
    // An absent entry would pass the check above but gives a null image here, which samePixels
    // refuses.
    EXPECT_TRUE(samePixels(QImage::fromData(copy), photo()));
}

TEST_F(ImageRoundTripTest, AZoomBubbleKeepsItsRingAndShadowThroughSavingAndOpening)
{
    auto photoGraphic = std::make_shared<SKTImage>();
    photoGraphic->set_contents(photo());
    photoGraphic->setBounds(QRectF(10, 20, 640, 480));
    photoGraphic->setSelectable(true);
    document.insertGraphics({photoGraphic}, {0});
    view->addZoomBubbleTextbox_drag(QPointF(60, 60), 10, QStringLiteral("circle"), 1);
    selection.setSelectedGraphics({document.graphics().first()});
    view->createZoomBubble();
    const std::shared_ptr<SKTImage> bubble = imageAt(0);
    ASSERT_TRUE(bubble && bubble != photoGraphic);
    const GraphicPropertyDictionary made = bubble->properties();

    const QString location = pathInHome(QStringLiteral("documents/home.velk"));
    ASSERT_TRUE(document.saveThisPage(location, 0));
    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());
    std::shared_ptr<SKTImage> reopened;
    for (const std::shared_ptr<SKTGraphic>& graphic : opened.graphics()) {
        // Found by its image name, since the bubble need not be the one graphic on the page.
        if (graphic->imageName() == bubble->imageName())
            reopened = std::dynamic_pointer_cast<SKTImage>(graphic);
    }
    ASSERT_TRUE(reopened);
    const GraphicPropertyDictionary back = reopened->properties();
    for (const char* key : {"borderStyle", "borderWidth", "borderHexColorString", "shadowFlag", "bubbleFlag",
                            "bubbleShape"})
        EXPECT_EQ(back.value(QString::fromLatin1(key)), made.value(QString::fromLatin1(key))) << key;
}

} // namespace
