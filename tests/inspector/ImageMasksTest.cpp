/*
 * Tests the image masks of the inspector: reading mask files, laying them out as tiles in a
 * chooser and putting a chosen mask on the selected image. Helpers write small PNG files into the
 * test's home, and one assembles a PNG by hand so that its header can claim a size of the caller's
 * choice. Tests that apply a mask share a fixture method that opens a window, selects an image and
 * keeps a pointer to it. They then compare the image's mask with the same file read through
 * ImageMasks::readMask.
 */
#include "InspectorTestSupport.h"

#include "inspector/masks/ImageMasks.h"
#include "inspector/panel/InspectorControls.h"
#include "model/SKTImage.h"
#include "window/pages/VelkNSButton.h"
#include "window/views/FlippedNSView.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

// Most significant byte first, as PNG stores its numbers: 20000 is 0x4E20 and becomes 00 00 4E 20.
// The length 4 is passed on because zero bytes would otherwise end the array early.
QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// The length field counts the data alone, while the checksum covers type and data. An empty IEND
// chunk therefore has length 0 but still a checksum over its four letters.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= quint8(byte);
        // CRC-32 one bit at a time, lowest bit first: 0 - (crc & 1) is all ones when the low bit
        // is set and zero otherwise, so the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return bigEndian(quint32(data.size())) + body + bigEndian(~crc);
}

// A PNG whose header claims the size without the pixels behind it: enough for a reader to refuse it by
// size, which is what a hostile mask file does.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    // The lengths passed with the literals keep their zero bytes; without them IHDR would fall
    // short of its 13 bytes (4 width, 4 height, 5 more).
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5)) +
           pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + pngChunk("IEND", {});
}

// A missing or unreadable mask fails the test instead of ending the process.
QImage whiteTinted(const QString& path)
{
    const std::optional<QImage> mask = ImageMasks::readMask(path);
    EXPECT_TRUE(mask) << qPrintable(path);
    // The null image lets the caller's comparison run on after the failure is recorded, where
    // value() would throw.
    return mask.value_or(QImage());
}

class ImageMasksTest : public InspectorTest {
protected:
    // A window with an image and a rectangle, both selected.
    SKTWindowController& windowWithSelectedImageAndBox()
    {
        SKTWindowController& window = openBoundWindow();
        image = addGraphic<SKTImage>(window, QRectF(10, 10, 100, 80));
        box = addRectangle(window, QRectF(200, 10, 50, 50));
        select(window, IndexSet{0, 1});
        return window;
    }
    // A PNG mask file in the test's home: a filled square of the side.
    QString maskFile(const QString& name, int side)
    {
        // Fills columns 0 to side/2 - 1 and rows side/4 to 3*side/4 - 1 and leaves the rest
        // transparent. For side 40 that is x 0 to 19 and y 10 to 29.
        QImage mask(side, side, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        for (int y = side / 4; y < side * 3 / 4; ++y)
            for (int x = 0; x < side / 2; ++x)
                mask.setPixelColor(x, y, Qt::black);
        const QString path = pathInHome(QStringLiteral("masks/") + name);
        EXPECT_TRUE(mask.save(path, "PNG"));
        return path;
    }

    // Set by windowWithSelectedImageAndBox(); null in a test that opens its window another way.
    std::shared_ptr<SKTImage> image;
    std::shared_ptr<SKTGraphic> box;
};

// Tile i sits at x = 5 + 50 * (i % 5) and y = 50 * (i / 5), so tile 6 lands at (55, 50).
TEST_F(ImageMasksTest, SevenMaskFilesFillARowOfFiveThenTwoMoreFromTheLeftUnderTheTiles)
{
    SKTWindowController& window = openBoundWindow();
    for (int i = 0; i < 7; ++i)
        maskFile(QStringLiteral("m%1.png").arg(i), 20);
    // Opening for writing is enough to create the file. It lies beside the seven masks, so a count
    // of exactly seven tiles also shows that it was passed over.
    QFile notAMask(pathInHome(QStringLiteral("masks/readme.txt")));
    ASSERT_TRUE(notAMask.open(QIODevice::WriteOnly));

    std::unique_ptr<FlippedNSView> chooser(
        panel(window).masks().setup_image_masks(pathInHome(QStringLiteral("masks"))));
    EXPECT_EQ(chooser->size(), QSize(270, 400));
    const QList<VelkNSButton*> tiles = chooser->findChildren<VelkNSButton*>();
    ASSERT_EQ(tiles.size(), 7);
    const QList<QPoint> origins{{5, 0}, {55, 0}, {105, 0}, {155, 0}, {205, 0}, {5, 50}, {55, 50}};
    for (int i = 0; i < 7; ++i) {
        const auto* tile = chooser->findChild<VelkNSButton*>(QStringLiteral("maskTile%1").arg(i));
        ASSERT_TRUE(tile) << i;
        EXPECT_EQ(tile->geometry(), QRect(origins.at(i), QSize(50, 50))) << i;
        EXPECT_EQ(QFileInfo(tile->imagePath()).fileName(), QStringLiteral("m%1.png").arg(i));
        EXPECT_FALSE(tile->image().isNull());
    }
    EXPECT_EQ(child<QPushButton>(*chooser, "useMyOwnMaskButton")->geometry(), QRect(100, 360, 100, 30));
}

TEST_F(ImageMasksTest, TheBundledMasksIncludeTheRoundDefault)
{
    const QStringList masks = QDir(ImageMasks::maskFolder()).entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_GE(masks.size(), 12);
    EXPECT_TRUE(masks.contains(QStringLiteral("circle4.png")));
    const QImage circle = whiteTinted(ImageMasks::defaultMaskPath());
    // White in the middle, transparent in the corners.
    EXPECT_EQ(circle.pixelColor(circle.width() / 2, circle.height() / 2), QColor(Qt::white));
    EXPECT_EQ(circle.pixelColor(1, 1).alpha(), 0);
}

TEST_F(ImageMasksTest, ApplyMaskPutsTheRoundMaskOnTheSelectedImagesOnlyAndTakesItAwayAgain)
{
    SKTWindowController& window = windowWithSelectedImageAndBox();
    QCheckBox* apply = panel(window).controls().imageMaskApplyCheckmark;
    apply->click();
    EXPECT_EQ(image->maskFlag(), 1);
    EXPECT_EQ(image->maskImage(), whiteTinted(ImageMasks::defaultMaskPath()));

    // The second click unticks the box, which has to clear both the mask and its flag.
    apply->click();
    EXPECT_TRUE(image->maskImage().isNull());
    EXPECT_EQ(image->maskFlag(), 0);
}

TEST_F(ImageMasksTest, ATileGivesEverySelectedImageItsMaskAndAnUnreadableOneLeavesTheMaskAsItWas)
{
    SKTWindowController& window = windowWithSelectedImageAndBox();
    const QString square = maskFile(QStringLiteral("square.png"), 40);
    VelkNSButton tile;
    tile.setImagePath(square);
    panel(window).masks().applyMaskFilter(tile);
    EXPECT_EQ(image->maskImage(), whiteTinted(square));
    // The file is black at (5, 15), inside the filled part for side 40, so white here shows that
    // reading tints the mask.
    EXPECT_EQ(image->maskImage().pixelColor(5, 15), QColor(Qt::white));

    QFile broken(pathInHome(QStringLiteral("masks/broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closed first so that the bytes are on disk when the tile's path is read.
    broken.close();
    tile.setImagePath(broken.fileName());
    panel(window).masks().applyMaskFilter(tile);
    EXPECT_EQ(image->maskImage(), whiteTinted(square));
}

TEST_F(ImageMasksTest, OfThreeChosenFilesTheThirdStaysAndAHugeFileIsRefusedWithAMessage)
{
    SKTWindowController& window = windowWithSelectedImageAndBox();
    // The sides 10, 20 and 30 differ, so the comparison below can tell which of the files was
    // kept.
    const QStringList files{maskFile(QStringLiteral("a.png"), 10), maskFile(QStringLiteral("b.png"), 20),
                            maskFile(QStringLiteral("c.png"), 30)};
    std::unique_ptr<FlippedNSView> chooser(panel(window).masks().setup_image_masks());
    // The answer has to be prepared before the click, because the click is what asks for the
    // files.
    panels.choose(files);
    child<QPushButton>(*chooser, "useMyOwnMaskButton")->click();
    EXPECT_EQ(panels.lastAllowedTypes(), (QStringList{"png", "PNG"}));
    EXPECT_EQ(image->maskImage(), whiteTinted(files.at(2)));

    QFile huge(pathInHome(QStringLiteral("masks/huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // A few dozen bytes on disk that claim 400 million pixels, about 1.6 GB at four bytes each.
    // The refusal thus has to come from the header, and the mask from c.png must survive it.
    huge.write(pngHeaderClaiming(20000, 20000));
    huge.close();
    panels.choose({huge.fileName()});
    child<QPushButton>(*chooser, "useMyOwnMaskButton")->click();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().at(0).message, QStringLiteral("Mask Not Used"));
    EXPECT_TRUE(alerts.records().at(0).informative.contains(QStringLiteral("huge.png is 20000 x 20000 pixels")));
    EXPECT_EQ(image->maskImage(), whiteTinted(files.at(2)));
}

TEST_F(ImageMasksTest, TheMaskShapeButtonOpensTheChooserInThePopover)
{
    SKTWindowController& window = openBoundWindow();
    panel(window).controls().imageMaskButton->click();
    QWidget* popover = panel(window).velkPopOver();
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_TRUE(popover->findChild<FlippedNSView*>(QStringLiteral("imageMaskChooser")));
}

} // namespace
