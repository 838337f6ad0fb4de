/*
 * Checks how a photo file becomes a picture no wider than a given limit. The size arithmetic is
 * tested on its own with plain numbers. The reading tests write real files into the test's home
 * folder, pass their paths to PhotoPicture::read with a limit of 600 and compare the type, sizes
 * and kept bytes that come back. Damaged, false and absent files must come back as not readable.
 */
#include "app/catalogues/PhotoPicture.h"
#include "support/VelkTest.h"

#include <QFile>
#include <QImage>

// One photo made ready for a photo page: its placed size, its type and the picture read at that size.

namespace {

TEST(PhotoPictureSizeTest, WidePhotosShrinkToTheLimitInProportion)
{
    // The limit binds the width alone, so 600 x 800 stays as it is. Otherwise the height follows
    // the width: 3000 * 200 / 4000 = 150, and 333 * 600 / 1000 = 199.8, which must give 199.
    const struct {
        QSize photo;
        int limit;
        QSize placed;
    } cases[] = {
        {{1200, 800}, 600, {600, 400}},
        {{600, 800}, 600, {600, 800}},
        {{4000, 3000}, 200, {200, 150}},
        // The height is cut, not rounded.
        {{1000, 333}, 600, {600, 199}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhotoPicture::placedSizeOf(c.photo, c.limit), c.placed) << c.photo.width() << "x" << c.photo.height();
    // A width of 0 stands for the default of 600; 200 is taken as given.
    EXPECT_EQ(PhotoPicture::maximumWidth(0), 600);
    EXPECT_EQ(PhotoPicture::maximumWidth(200), 200);
}

class PhotoPictureTest : public VelkTest {
protected:
    QString saved(const QString& name, const QSize& size, const char* format)
    {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before it is saved.
        image.fill(QColor(10, 200, 90));
        const QString path = pathInHome(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
};

TEST_F(PhotoPictureTest, PhotosAreReadAtTheirPlacedSize)
{
    const struct {
        const char* name;
        const char* format;
        const char* type;
    } cases[] = {
        {"a.jpg", "JPEG", "JPG"},
        {"b.png", "PNG", "PNG"},
    };
    for (const auto& c : cases) {
        const QString path = saved(QString::fromLatin1(c.name), QSize(1200, 900), c.format);
        const PhotoPicture photo = PhotoPicture::read(path, 600);
        ASSERT_TRUE(photo.isReadable()) << c.name;
        EXPECT_EQ(photo.type, QString::fromLatin1(c.type)) << c.name;
        // The size in the file is still reported, though the picture itself is halved to 600 x
        // 450.
        EXPECT_EQ(photo.pixelSize, QSize(1200, 900)) << c.name;
        EXPECT_EQ(photo.picture.size(), QSize(600, 450)) << c.name;
        // The photo file itself is the kept original.
        EXPECT_TRUE(photo.keptOriginal.isEmpty()) << c.name;
    }
}

// Qt writes no GIF: a one-pixel GIF put together byte by byte.
TEST_F(PhotoPictureTest, AGifIsKeptAsAPng)
{
    const QString path = pathInHome(QStringLiteral("dot.GIF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
    // Closing flushes QFile's buffer, so the read below finds the whole file on disk.
    file.close();
    const PhotoPicture photo = PhotoPicture::read(path, 600);
    ASSERT_TRUE(photo.isReadable());
    EXPECT_EQ(photo.type, QStringLiteral("PNG"));
    EXPECT_EQ(photo.picture.size(), QSize(1, 1));
    EXPECT_EQ(QImage::fromData(photo.keptOriginal, "PNG").size(), QSize(1, 1));
}

TEST_F(PhotoPictureTest, APhotoCutShortOrNotAPictureIsNotRead)
{
    const QString cut = saved(QStringLiteral("cut.jpg"), QSize(800, 600), "JPEG");
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Dropping the last third leaves the start of a real JPEG whose data ends too early.
    ASSERT_TRUE(file.resize(file.size() * 2 / 3));
    file.close();
    QFile noise(pathInHome(QStringLiteral("noise.png")));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(500, 'x'));
    noise.close();
    // The third path is never written, so it stands for a file that does not exist.
    for (const QString& path : {cut, noise.fileName(), pathInHome(QStringLiteral("missing.jpg"))})
        EXPECT_FALSE(PhotoPicture::read(path, 600).isReadable()) << path.toStdString();
}

} // namespace
