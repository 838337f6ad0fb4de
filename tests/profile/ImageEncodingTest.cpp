/*
 * Encodes generated pictures as PNG and JPEG, writes the bytes to a file and reads them back with
 * Qt's own reader, so the checks see what a program opening the file would see. The resolution in
 * the file follows from the picture's device pixel ratio, with 72 dots per inch for ratio 1. The
 * JPEG tests also compare encoded bytes directly, and a picture without pixels must give no bytes
 * at all.
 */
#include "profile/services/ImageEncoding.h"
#include "support/VelkTest.h"

#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

namespace {

// Noise, so that the compression quality shows in the data.
QImage noiseImage(int pixels, qreal pixelRatio)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    // The fixed seed gives the same picture on each call, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), (x * y) % 256));
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

class ImageEncodingTest : public VelkTest {
protected:
    QString writeFile(const QString& name, const QByteArray& data)
    {
        const QString path = pathInHome(QStringLiteral("images/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(data), data.size());
        return path;
    }

    struct ReadBack {
        QByteArray format;
        QImage image;
        int dpiX, dpiY;
    };

    static ReadBack readBack(const QString& path)
    {
        QImageReader reader(path);
        // Braces evaluate from left to right, so the format is asked before read() moves past the
        // picture. A failed read leaves a null image, whose size and resolution come out as 0.
        ReadBack result{reader.format(), reader.read(), 0, 0};
        // An inch is 0.0254 m. PNG stores whole dots per metre, so 144 dpi becomes 5669 and comes
        // back as 143.99; cutting off instead of rounding would give 143.
        result.dpiX = qRound(result.image.dotsPerMeterX() * 0.0254);
        result.dpiY = qRound(result.image.dotsPerMeterY() * 0.0254);
        return result;
    }
};

// Both encoders, the quick one from every form of picture a page or a chosen photo is drawn in.
TEST_F(ImageEncodingTest, PngFilesCarryTheResolutionOfThePointSize)
{
    const struct {
        qreal pixelRatio;
        int dpi;
        int side;
        QByteArray (*encode)(const QImage&);
        QImage::Format format = QImage::Format_ARGB32;
    } cases[] = {
        {2.0, 144, 200, DataCentre::PNGRepresentationOfImage},
        {1.0, 72, 200, DataCentre::PNGRepresentationOfImage},
        {3.0, 216, 200, DataCentre::PNGRepresentationOfImage},
        {2.0, 144, 200, DataCentre::quickPNGRepresentationOfImage},
        {1.0, 72, 1000, DataCentre::quickPNGRepresentationOfImage, QImage::Format_ARGB32_Premultiplied},
        {1.0, 72, 700, DataCentre::quickPNGRepresentationOfImage, QImage::Format_RGB32},
        // Rows of colour indices: a palette picture chosen for a profile page, or a drawing of two colours.
        {1.0, 72, 300, DataCentre::quickPNGRepresentationOfImage, QImage::Format_Indexed8},
        {1.0, 72, 100, DataCentre::quickPNGRepresentationOfImage, QImage::Format_Mono},
        {1.0, 72, 30, DataCentre::quickPNGRepresentationOfImage}};
    for (const auto& c : cases) {
        // Reducing noise to a palette or to two colours loses colour, so the file is compared with
        // the converted picture, not with the noise.
        const QImage image = noiseImage(c.side, c.pixelRatio).convertToFormat(c.format);
        // Two rows share the name ratio2-200.png. WriteOnly truncates the earlier file, and each
        // row reads its file back before the next one writes.
        const QString path =
            writeFile(QStringLiteral("ratio%1-%2.png").arg(c.pixelRatio).arg(c.side), c.encode(image));
        const ReadBack file = readBack(path);
        EXPECT_EQ(file.format, "png");
        EXPECT_EQ(file.image.size(), QSize(c.side, c.side));
        EXPECT_EQ(file.dpiX, c.dpi) << c.pixelRatio;
        EXPECT_EQ(file.dpiY, c.dpi) << c.pixelRatio;
        // The reader picks a pixel format from the file, and pictures of different formats do not
        // compare equal, so both sides are brought to ARGB32 first.
        EXPECT_EQ(file.image.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(ImageEncodingTest, JpegFactorZeroIsFactorOne)
{
    const QImage image = noiseImage(120, 2.0);
    const QByteArray zero = DataCentre::JPEGRepresentationOfImage(image, 0.0f);
    const QByteArray one = DataCentre::JPEGRepresentationOfImage(image, 1.0f);
    const QByteArray above = DataCentre::JPEGRepresentationOfImage(image, 1.5f);
    // Three empty results would also be equal, so the comparison needs data first.
    ASSERT_FALSE(zero.isEmpty());
    EXPECT_EQ(zero, one);
    EXPECT_EQ(above, one);

    const ReadBack file = readBack(writeFile(QStringLiteral("page.jpg"), zero));
    EXPECT_EQ(file.format, "jpeg");
    EXPECT_EQ(file.image.size(), QSize(120, 120));
    EXPECT_EQ(file.dpiX, 144);
    EXPECT_EQ(file.dpiY, 144);
}

TEST_F(ImageEncodingTest, JpegFactorBelowOneCompresses)
{
    const QImage image = noiseImage(120, 1.0);
    const QByteArray standard = DataCentre::JPEGRepresentationOfImage(image, 1.0f);
    const QByteArray factor07 = DataCentre::JPEGRepresentationOfImage(image, 0.7f);
    const QByteArray factor01 = DataCentre::JPEGRepresentationOfImage(image, 0.1f);
    EXPECT_NE(factor07, standard);
    EXPECT_LT(factor01.size(), factor07.size());

    const ReadBack file = readBack(writeFile(QStringLiteral("small.jpg"), factor01));
    EXPECT_EQ(file.image.size(), QSize(120, 120));
    EXPECT_EQ(file.dpiX, 72);
}

TEST_F(ImageEncodingTest, ImageWithoutBitmapGivesNoData)
{
    EXPECT_TRUE(DataCentre::PNGRepresentationOfImage(QImage()).isEmpty());
    EXPECT_TRUE(DataCentre::JPEGRepresentationOfImage(QImage(), 0.5f).isEmpty());
}

} // namespace
