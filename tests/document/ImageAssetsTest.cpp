/*
 * Checks which picture files a document writes for its page, with what pixels and encoding, and
 * when a file already there is kept. The image tests mainly build an ImageAsset with record(),
 * pass it to a save method and judge the result by the files in the page's folder. There an "o"
 * before the extension marks an original, "@2x" a copy scaled to twice the content box and "_mask"
 * a mask. Screenshots lie beside that folder, as its path plus ".png" and "@2x.png". Background
 * and screenshot tests also set up the profile, the user defaults or the window that supplies the
 * picture.
 */
#include "DocumentTestSupport.h"
#include "support/FileBytes.h"

#include "document/core/DocumentAlerts.h"
#include "document/files/ImageAssets.h"
#include "model/records/TransformView.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "profile/services/ImageEncoding.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

namespace {

QImage solid(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Noise compresses badly, so a scaled copy of it is large.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The fixed seed gives the same pixels on every run, so comparisons that hang on file size do
    // not vary.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// The encoding of a file by its leading bytes, whatever its extension says.
QByteArray formatOf(const QString& path)
{
    const QByteArray bytes = fileBytes(path);
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    // Neither signature matched: the empty answer equals no format a test expects, so the
    // comparison fails.
    return {};
}

// Decodes the whole file. One that is missing or unreadable gives a null image of size 0 x 0,
// which no test expects.
QSize pixelSize(const QString& path)
{
    return QImage(path).size();
}

class ImageAssetsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Chopping the last two characters, "/x", leaves the path of the site folder itself.
        document.setTempSavePathLocal(pathInHome(QStringLiteral("site/x")).chopped(2));
        document.setPageName(QStringLiteral("about"));
        // Only a path is built here; tests that place a file before saving make the folder
        // themselves.
        folder = QDir(document.tempSavePathLocal()).filePath(QStringLiteral("about"));
    }

    // A free image record of 100 x 80 with margins, paddings and a border that leave a 40 x 30 box.
    static ImageAsset record(const QString& name, const QString& type, const QImage& picture)
    {
        TransformView view(QRectF(10, 10, 100, 80));
        view.setImageName(name);
        view.setImageType(type);
        view.setImage(picture);
        // The value for a picture outside any slideshow; tests that want a slide set 0 or 1
        // instead.
        view.setSlideShowNumber(-99);
        view.setLeftMargin(10);
        view.setLeftPadding(5);
        view.setRightMargin(20);
        view.setRightPadding(15);
        view.setTopMargin(10);
        view.setBottomPadding(30);
        // The border counts on both sides. Across, 100 - 10 - 5 - 20 - 15 - 2 x 5 = 40; down, 80 -
        // 10 - 30 - 2 x 5 = 30.
        view.setBorderWidth(5);
        return ImageAsset::fromRecord(view);
    }

    // Sorted by name so that whole lists can be compared; a folder that does not exist gives an
    // empty list.
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    QString file(const QString& name) const { return QDir(folder).filePath(name); }

    SKTDocument document;
    QString folder;
};

TEST_F(ImageAssetsTest, APageWithTwoImagesStoresThemUnderTheirNames)
{
    ImageAsset plain = record(QStringLiteral("image1"), QStringLiteral("PNG"), solid(200, 150, Qt::red));
    ImageAsset enlarged = record(QStringLiteral("image2"), QStringLiteral("JPG"), solid(300, 200, Qt::blue));
    enlarged.imageEnlargeFlag = 1;
    enlarged.maskImage = solid(30, 30, Qt::black);
    document.saveImage(plain);
    document.saveImage(enlarged);
    document.saveMaskImage(enlarged);

    // The enlarged image gets no "@2x" copy, only its original, and its mask is a png although the
    // image itself is a JPG.
    EXPECT_EQ(files(), QStringList({"image1@2x.PNG", "image1o.PNG", "image2_mask.png", "image2o.JPG"}));
    // Twice the 40 x 30 content box, whatever the 200 x 150 of the picture; the original keeps
    // those pixels.
    EXPECT_EQ(pixelSize(file("image1@2x.PNG")), QSize(80, 60));
    EXPECT_EQ(pixelSize(file("image1o.PNG")), QSize(200, 150));
    EXPECT_EQ(formatOf(file("image2o.JPG")), QByteArray("jpeg"));
    EXPECT_EQ(formatOf(file("image2_mask.png")), QByteArray("png"));
}

TEST_F(ImageAssetsTest, AnOwnSizeCopyIsWrittenOnlyWhenAskedForAndNotForSlides)
{
    ImageAsset image = record(QStringLiteral("image3"), QStringLiteral("PNG"), solid(50, 40, Qt::green));
    image.forceNonRetinaFlag = true;
    document.saveImage(image);
    EXPECT_TRUE(files().contains(QStringLiteral("image3.PNG")));
    EXPECT_EQ(pixelSize(file("image3.PNG")), QSize(50, 40));

    // As a slide the image loses its own-size copy even though the flag is still set: this save
    // must also remove the file that the first one wrote.
    image.slideShowNumber = 0;
    document.saveImage(image);
    EXPECT_FALSE(files().contains(QStringLiteral("image3.PNG")));
}

// Only the three letters "jpg" select JPEG, in any case. The type "jpeg" does not, so its files
// hold PNG data under a .jpeg extension, which is why formatOf() looks at the bytes. The extension
// keeps the type's spelling as given.
TEST_F(ImageAssetsTest, JPGInAnyCaseIsStoredAsJPEGAndEverythingElseAsPNG)
{
    const struct {
        const char* type;
        const char* format;
    } cases[] = {{"JPG", "jpeg"}, {"jpg", "jpeg"}, {"Jpg", "jpeg"},
                 {"PNG", "png"},  {"jpeg", "png"}, {"gif", "png"}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("pic_") + QString::fromLatin1(c.type);
        document.saveImage(record(name, QString::fromLatin1(c.type), solid(20, 20, Qt::yellow)));
        for (const QString& suffix : {QStringLiteral("o."), QStringLiteral("@2x.")}) {
            const QString path = file(name + suffix + QString::fromLatin1(c.type));
            EXPECT_EQ(formatOf(path), QByteArray(c.format)) << path.toStdString();
        }
    }
}

TEST_F(ImageAssetsTest, ALargerScaledCopyIsReplacedByTheOriginal)
{
    // The original was written when the image was added: a tiny file of one colour.
    QDir().mkpath(folder);
    ASSERT_TRUE(
        ImageFiles::write(file("image4o.PNG"), DataCentre::PNGRepresentationOfImage(solid(40, 30, Qt::red))));
    // The noise scaled to 80 x 60 takes far more bytes than the one-colour original, so the
    // original's bytes end up under the "@2x" name. The original is not empty, so saving leaves it
    // as it was, though the record holds another picture.
    document.saveImage(record(QStringLiteral("image4"), QStringLiteral("PNG"), noise(40, 30)));
    EXPECT_EQ(fileBytes(file("image4@2x.PNG")), fileBytes(file("image4o.PNG")));
    // The temporary name used on the way to the replacement must not stay behind.
    EXPECT_FALSE(QFile::exists(file("image4@2x.PNG.part")));
}

TEST_F(ImageAssetsTest, AnOriginalThatWouldNotFillTheFrameNeverReplacesTheScaledCopy)
{
    // The record's content box is 40 x 30; pages never draw a picture wider than its pixels, nor in other
    // proportions than its own.
    const struct {
        QSize original;
        QSize written;
    } cases[] = {{{20, 15}, {80, 60}}, {{40, 40}, {80, 60}}, {{60, 45}, {60, 45}}};
    QDir().mkpath(folder);
    for (const auto& c : cases) {
        ASSERT_TRUE(ImageFiles::write(file("image6o.PNG"), DataCentre::PNGRepresentationOfImage(
                                                               solid(c.original.width(), c.original.height(), Qt::red))));
        // Called directly, so that the original just written is the only other file in play; each
        // round writes both files anew.
        document.createRetinaVersion(record(QStringLiteral("image6"), QStringLiteral("PNG"), noise(40, 30)));
        EXPECT_EQ(pixelSize(file("image6@2x.PNG")), c.written) << c.original.width() << "x" << c.original.height();
    }
}

TEST_F(ImageAssetsTest, TheSizeGuardNeverDeletesTheOnlyCopy)
{
    QDir().mkpath(folder);
    const ImageAsset image = record(QStringLiteral("image5"), QStringLiteral("PNG"), noise(40, 30));
    // No original exists yet, so the noisy scaled copy must stay, however large it is.
    document.createRetinaVersion(image);
    EXPECT_EQ(pixelSize(file("image5@2x.PNG")), QSize(80, 60));

    // An empty original is no copy either.
    QFile(file("image5o.PNG")).open(QIODevice::WriteOnly);
    document.createRetinaVersion(image);
    EXPECT_EQ(pixelSize(file("image5@2x.PNG")), QSize(80, 60));
}

TEST_F(ImageAssetsTest, ANonEmptyOriginalIsNeverRewrittenAnEmptyOneIs)
{
    QDir().mkpath(folder);
    const ImageAsset image = record(QStringLiteral("image6"), QStringLiteral("PNG"), solid(30, 30, Qt::red));
    // An empty file stands for an original whose writing failed, so its mere existence must not
    // stop the save.
    QFile(file("image6o.PNG")).open(QIODevice::WriteOnly);
    document.checkAndSaveOriginalImage(image);
    const QByteArray written = fileBytes(file("image6o.PNG"));
    EXPECT_EQ(pixelSize(file("image6o.PNG")), QSize(30, 30));

    ImageAsset changed = image;
    changed.picture = solid(60, 60, Qt::blue);
    document.checkAndSaveOriginalImage(changed);
    // Compared by bytes, not only by size: the first picture stays although the record now carries
    // a blue one of 60 x 60.
    EXPECT_EQ(fileBytes(file("image6o.PNG")), written);
}

TEST_F(ImageAssetsTest, PlainImageGraphicsUseTheirPixelMarginsAndPaddings)
{
    ImageStandIn graphic;
    graphic.setBounds(QRectF(0, 0, 100, 60));
    graphic.setImageName(QStringLiteral("image8"));
    graphic.setImageType(QStringLiteral("PNG"));
    graphic.setSlideShowNumber(-99);
    graphic.setLeftMarginInPx(10.5f);
    graphic.setRightPaddingInPx(9.5f);
    graphic.setTopPaddingInPx(5);
    graphic.setBottomMarginInPx(5);
    graphic.setLeftMargin(30); // whole-pixel values belong to slides
    graphic.setBorderWidth(2);
    ImageAsset image = ImageAsset::fromGraphic(graphic);
    // Across, 100 - 10.5 - 9.5 - 2 x 2 = 76; down, 60 - 5 - 5 - 2 x 2 = 46. The whole-pixel margin
    // of 30 plays no part.
    EXPECT_EQ(image.contentSize(), QSizeF(76, 46));
    graphic.setSlideShowNumber(1);
    // As a slide the same graphic drops its fractional values and uses the whole-pixel ones: 100 -
    // 30 - 4 = 66 across and 60 - 4 = 56 down.
    EXPECT_EQ(ImageAsset::fromGraphic(graphic).contentSize(), QSizeF(66, 56));
}

TEST_F(ImageAssetsTest, ResponsiveSlidesKeepTheTopBandAtTheSlideshowsHeight)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    auto slideshow = std::make_shared<SlideshowStandIn>();
    // The height of 30 is what limits the band; the width of 200 does not show in the result.
    slideshow->setBounds(QRectF(0, 0, 200, 30));
    document.setSlideshowArray({slideshow});
    QImage picture = solid(40, 30, Qt::blue);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::red);
    ImageAsset image = record(QStringLiteral("image9"), QStringLiteral("PNG"), picture);
    image.slideShowNumber = 0;
    document.saveImage(image);
    const QImage band(file("image9@2x.PNG"));
    // Twice the box would be 80 x 60, but the height stops at the slideshow's 30.
    ASSERT_EQ(band.size(), QSize(80, 30));
    EXPECT_EQ(band.pixelColor(40, 2), QColor(Qt::red));
    // Scaled to 80 x 60, the red half fills rows 0 to 29, so a band cut from the top is still red
    // here. A picture squeezed into 30 rows would be blue from row 15 on.
    EXPECT_EQ(band.pixelColor(40, 27), QColor(Qt::red));
}

// A product that keeps an unnamed page unnamed gives it no name for its pictures, and so writes none; a page
// with a name writes the files its page file names, as in every product.
TEST_F(ImageAssetsTest, ProductsThatKeepUnnamedPagesWriteNoImagesForAPageWithoutAName)
{
    DataCentre::mutableProfile().keepUnnamedPage = true;
    document.setPageName(QString());
    document.saveImage(record(QStringLiteral("image1"), QStringLiteral("PNG"), solid(20, 20, Qt::red)));
    EXPECT_TRUE(document.pageName().isEmpty());
    // Not even the folder is made, and the page name stays empty instead of being filled from
    // elsewhere.
    EXPECT_FALSE(QFileInfo::exists(folder));

    document.setPageName(QStringLiteral("about"));
    document.saveImage(record(QStringLiteral("image1"), QStringLiteral("PNG"), solid(20, 20, Qt::red)));
    EXPECT_TRUE(QFile::exists(file("image1@2x.PNG")));
    EXPECT_TRUE(QFile::exists(file("image1o.PNG")));
}

TEST_F(ImageAssetsTest, AnEmptyPageNameIsFilledBeforeWriting)
{
    document.setPageName(QString());
    // The name comes from the file's base name, without folder or extension. The file itself need
    // not exist.
    document.setFileLocation(QStringLiteral("/somewhere/welcome.dovrinprofile"));
    document.saveImage(record(QStringLiteral("image1"), QStringLiteral("PNG"), solid(20, 20, Qt::red)));
    EXPECT_EQ(document.pageName(), QStringLiteral("welcome"));
    // The folder follows the new name, so the fixture's file(), which points into "about", cannot
    // be used here.
    EXPECT_TRUE(
        QFile::exists(QDir(document.tempSavePathLocal()).filePath(QStringLiteral("welcome/image1o.PNG"))));
}

TEST_F(ImageAssetsTest, TheBackgroundIsWrittenAtItsQualityAndItsOriginalOnce)
{
    // The quality applies to background.JPG only. The original is written at a better one, which
    // the size comparison below relies on; noise makes the difference plain.
    UserDefaults::standard().setDouble(0.3, QStringLiteral("backgroundQualityPercentage"));
    document.setBackgroundImageType(QStringLiteral("JPG"));
    document.setBackgroundImage(noise(64, 64));
    document.saveBackgroundImage();
    EXPECT_EQ(formatOf(file("background.JPG")), QByteArray("jpeg"));
    EXPECT_EQ(formatOf(file("backgroundo.JPG")), QByteArray("jpeg"));
    EXPECT_LT(fileBytes(file("background.JPG")).size(), fileBytes(file("backgroundo.JPG")).size());

    const QByteArray original = fileBytes(file("backgroundo.JPG"));
    document.setBackgroundImage(solid(64, 64, Qt::green));
    document.saveBackgroundImage();
    EXPECT_EQ(fileBytes(file("backgroundo.JPG")), original);
    // The shown background did change while its original stayed. JPEG is lossy, so the green is
    // checked by a threshold and not for equality.
    EXPECT_GT(QImage(file("background.JPG")).pixelColor(5, 5).green(), 200);
}

TEST_F(ImageAssetsTest, ABackgroundWithoutAPatternIsTheClearGrid)
{
    auto window = std::make_unique<PlainDocumentWindow>();
    window->pageBrush = QBrush(Qt::white);
    // The factory gives its one window away by moving it, so makeWindowControllers() may ask for
    // it once only.
    SKTDocument::setWindowControllerFactory([&](SKTDocument&) { return std::move(window); });
    document.makeWindowControllers();
    document.setBackgroundImageType(QStringLiteral("PNG"));
    document.saveBackgroundImage();
    const QImage clearGrid(
        Bundle::main().pathForResource(QStringLiteral("clearGrid"), QStringLiteral("png")));
    ASSERT_FALSE(clearGrid.isNull());
    // Both sides go to one pixel format first, because QImage's comparison also takes the format
    // into account.
    EXPECT_EQ(QImage(file("background.PNG")).convertToFormat(QImage::Format_ARGB32),
              clearGrid.convertToFormat(QImage::Format_ARGB32));
    // The grid is a filler and not a picture of the page's own, so no original is kept for it.
    EXPECT_FALSE(QFileInfo::exists(file("backgroundo.PNG")));
}

TEST_F(ImageAssetsTest, TheWindowsPatternIsTheBackground)
{
    auto window = std::make_unique<PlainDocumentWindow>();
    // A brush made from an image carries a texture, unlike the plain white one above, and that
    // texture is taken as the page's background.
    window->pageBrush = QBrush(solid(8, 8, Qt::magenta));
    SKTDocument::setWindowControllerFactory([&](SKTDocument&) { return std::move(window); });
    document.makeWindowControllers();
    document.setBackgroundImageType(QStringLiteral("PNG"));
    document.saveBackgroundImage();
    // Both files are PNG, where no quality setting applies, so the shown copy and the original are
    // byte for byte the same.
    EXPECT_EQ(fileBytes(file("background.PNG")), fileBytes(file("backgroundo.PNG")));
    EXPECT_EQ(QImage(file("background.PNG")).pixelColor(3, 3), QColor(Qt::magenta));
}

TEST_F(ImageAssetsTest, OnlyImageFilesThatAreAllEmptyLookUnsaved)
{
    const struct {
        QStringList emptyFiles;
        QStringList fullFiles;
        bool unsaved;
    } cases[] = {
        {{"image1o.PNG", "image1@2x.PNG", "image2o.JPG"}, {}, true},
        {{}, {}, false},
        {{"image1o.PNG"}, {"image2o.jpg"}, false},
        {{"notes.txt"}, {}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty folder, or files of the case before would count as well.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& name : c.emptyFiles)
            QFile(file(name)).open(QIODevice::WriteOnly);
        for (const QString& name : c.fullFiles)
            ImageFiles::write(file(name), "data");
        EXPECT_EQ(document.checkToMakeSureOriginalImagesAreSavedProperly(), c.unsaved)
            << c.emptyFiles.join(' ').toStdString();
    }
}

TEST_F(ImageAssetsTest, TheEmptyImageAlertOffersTryAgainAndIgnore)
{
    DocumentResult saved;
    saved.imagesMayBeUnsaved = true;
    // The answer has to be set before the alert is shown, since showSaveResult() asks for it
    // during the call.
    alerts.answer(QStringLiteral("Try again"));
    DocumentAlerts::showSaveResult(document, saved);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Could not save image"));
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral(
            "Sorry, images may not have saved properly, please review and try saving this file again."));
    EXPECT_EQ(alerts.records().first().buttons, QStringList({"Try again", "Ignore"}));
    // Trying again marks the document as changed, so that it still counts as having something to
    // save.
    EXPECT_EQ(document.documentChangedCounter(), 1);
    EXPECT_FALSE(document.ignoreImageSaveErrorFlag());

    alerts.answer(QStringLiteral("Ignore"));
    DocumentAlerts::showSaveResult(document, saved);
    // Ignoring leaves the counter at the 1 from the first answer and sets the flag instead.
    EXPECT_EQ(document.documentChangedCounter(), 1);
    EXPECT_TRUE(document.ignoreImageSaveErrorFlag());
}

TEST_F(ImageAssetsTest, CustomScreenshotsAreScaledToTheScreenshotSizes)
{
    document.canvasState().screenshotSize = 200;
    QObject* posted = nullptr;
    QObject observer;
    // Registered before the save, as the notification is expected to have arrived by the time
    // saveCustomScreenshot() returns.
    NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("refreshDocIcon"),
                                                    [&](const Notification& n) { posted = n.object; });
    document.saveCustomScreenshot(solid(400, 100, Qt::red));
    // The longer side is fitted to the screenshot size and the other follows: 400 x 100 becomes
    // 200 x 50. The "@2x" file allows twice that, 400, so here it keeps the picture's size.
    EXPECT_EQ(pixelSize(folder + QStringLiteral(".png")), QSize(200, 50));
    EXPECT_EQ(pixelSize(folder + QStringLiteral("@2x.png")), QSize(400, 100));
    EXPECT_EQ(posted, &document);
}

TEST_F(ImageAssetsTest, ScreenshotsComeFromTheRenderedPageTheIconOrThePageTile)
{
    document.canvasState().screenshotSize = 100;
    document.canvasState().defaultPageWidth = 300;
    document.canvasState().defaultPageHeight = 150;
    PlainDocumentWindow* window = nullptr;
    usePlainWindows(window);
    document.makeWindowControllers();
    document.saveScreenshot();
    // The selection is cleared before drawing, so that its marks do not show in the screenshot.
    EXPECT_EQ(window->calls, QStringList({"deSelectAllObjects"}));
    EXPECT_EQ(window->renderedRect, QRectF(0, 0, 300, 150));
    EXPECT_EQ(pixelSize(folder + QStringLiteral(".png")), QSize(100, 50));

    DataCentre::mutableProfile().hideTotalRefreshWebsite = true;
    DataCentre::mutableProfile().productIcon = solid(64, 128, Qt::blue);
    document.saveScreenshot();
    // The profile now puts the product icon in place of the page. The limit of 200 applies to the
    // taller side, so 64 x 128 is enlarged to 100 x 200.
    EXPECT_EQ(pixelSize(folder + QStringLiteral("@2x.png")), QSize(100, 200));

    // The page tile takes precedence over the icon, whose settings are still in force from the
    // step above.
    DataCentre::mutableProfile().pageTileScreenshots = true;
    document.setFileLocation(QStringLiteral("/pets/rex.profile"));
    window->tileImage = solid(50, 50, Qt::green);
    document.saveScreenshot();
    // The window is asked for the tile by the file's name without its folder.
    EXPECT_TRUE(window->calls.contains(QStringLiteral("tile rex.profile")));
    // The tile of 50 x 50 is enlarged to the screenshot size as well.
    EXPECT_EQ(pixelSize(folder + QStringLiteral(".png")), QSize(100, 100));
}

TEST_F(ImageAssetsTest, ThePageIsDrawnOnceStraightAtTheLargerScreenshotsSize)
{
    document.canvasState().screenshotSize = 100;
    document.canvasState().defaultPageWidth = 1000;
    document.canvasState().defaultPageHeight = 3000;
    PlainDocumentWindow* window = nullptr;
    usePlainWindows(window);
    document.makeWindowControllers();
    document.saveScreenshot();
    // A single entry means a single drawing. The limit is 2 x 100 = 200 for the height, and 1000 x
    // 200 / 3000 = 66.7 is cut to 66; the smaller file is made without drawing the page again.
    EXPECT_EQ(window->renderedPixels, QList<QSize>({QSize(66, 200)}));
    EXPECT_EQ(pixelSize(folder + QStringLiteral("@2x.png")), QSize(66, 200));
    EXPECT_EQ(pixelSize(folder + QStringLiteral(".png")), QSize(33, 100));

    // Without a screenshot size both keep the page's size.
    document.canvasState().screenshotSize = 0;
    document.saveScreenshot();
    // Still the one entry of the first save: without a size limit no further drawing at a reduced
    // size is recorded.
    EXPECT_EQ(window->renderedPixels.size(), 1);
    EXPECT_EQ(pixelSize(folder + QStringLiteral("@2x.png")), QSize(1000, 3000));
    EXPECT_EQ(pixelSize(folder + QStringLiteral(".png")), QSize(1000, 3000));
}

TEST_F(ImageAssetsTest, ScreenshotsAreWrittenAgainOnlyWhenTheirPictureOrSizeChanged)
{
    document.canvasState().screenshotSize = 100;
    DataCentre::mutableProfile().hideTotalRefreshWebsite = true;
    DataCentre::mutableProfile().productIcon = solid(64, 128, Qt::blue);
    const QStringList screenshots = {folder + QStringLiteral(".png"), folder + QStringLiteral("@2x.png")};
    // A file that is missing gives an invalid time, which the checks below use to notice that it
    // was not written.
    const auto times = [&] {
        QList<QDateTime> modified;
        for (const QString& path : screenshots)
            modified.append(QFileInfo(path).lastModified());
        return modified;
    };
    document.saveScreenshot();
    QList<QDateTime> before = times();
    // Without valid times to start from, the comparisons in the loop would prove nothing.
    ASSERT_TRUE(before.first().isValid() && before.last().isValid());

    const struct {
        const char* what;
        std::function<void()> change;
        bool written;
    } cases[] = {
        {"the same picture", [] {}, false},
        {"another picture", [] { DataCentre::mutableProfile().productIcon = solid(64, 128, Qt::red); }, true},
        {"another size", [&] { document.canvasState().screenshotSize = 50; }, true},
        {"a screenshot gone", [&] { QFile::remove(screenshots.last()); }, true},
    };
    for (const auto& c : cases) {
        // Far enough apart that a rewrite would show in the files' times.
        QThread::msleep(30);
        c.change();
        document.saveScreenshot();
        const QList<QDateTime> after = times();
        EXPECT_EQ(after.first() != before.first(), c.written) << c.what;
        EXPECT_TRUE(after.last().isValid()) << c.what;
        // Each case is measured against the one before it, not against the first save.
        before = after;
    }
    // The state left by all the cases together: the red icon of 64 x 128 fitted to 50 is 25 x 50.
    EXPECT_EQ(pixelSize(screenshots.first()), QSize(25, 50));
    EXPECT_EQ(QImage(screenshots.last()).pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(ImageAssetsTest, ThePagePictureSizeFollowsTheDocumentTheProfileOrTheGraphics)
{
    PlainDocumentWindow* window = nullptr;
    usePlainWindows(window);
    // The window supplies the drawing, so before the window controllers are made there is no
    // picture.
    EXPECT_TRUE(document.imageWithSubviews().isNull());
    document.makeWindowControllers();
    document.addInGraphics(graphicAt(QRectF(10, 10, 500.5, 90.5)));
    // Without any page size the graphics decide: the far edges lie at 510.5 and 100.5, and the
    // fractions are dropped.
    EXPECT_EQ(document.imageWithSubviews().size(), QSize(510, 100));
    document.canvasState().defaultPageWidth = 320;
    document.canvasState().defaultPageHeight = 480;
    EXPECT_EQ(document.imageWithSubviews().size(), QSize(320, 480));
    // The document's own size wins over the default one only with this flag; the default of 320 x
    // 480 is still set.
    document.setDocSpecificFixedCanvasFlag(1);
    document.setDocSpecificPageWidth(600);
    document.setDocSpecificPageHeight(200);
    EXPECT_EQ(document.imageWithSubviews().size(), QSize(600, 200));
    EXPECT_EQ(window->renderedRect, QRectF(0, 0, 600, 200));
}

TEST_F(ImageAssetsTest, WithoutASaveFolderNothingIsWritten)
{
    // With an empty path, a file name joined to it would be relative and land in the current
    // folder, which is why that folder is listed before and after.
    document.setTempSavePathLocal(QString());
    const QString before = QDir::currentPath();
    const QStringList filesBefore = QDir(before).entryList(QDir::Files);
    document.saveImage(record(QStringLiteral("image1"), QStringLiteral("PNG"), solid(20, 20, Qt::red)));
    document.saveCustomScreenshot(solid(20, 20, Qt::red));
    EXPECT_EQ(QDir(before).entryList(QDir::Files), filesBefore);
}

} // namespace
