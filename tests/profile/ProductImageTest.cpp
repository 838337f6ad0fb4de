/*
 * Asks for product pictures by bundle name or from an image at hand, and checks their sizes and
 * pixels. The fixture points the main bundle at a folder under the test's home, where the tests
 * write an SVG drawing or a PNG. A drawing is rendered at the size asked for, while a bitmap is
 * made smaller to fit but not larger. A name without a file gives a null picture.
 */
#include "LaunchTestSupport.h"

#include "profile/ProductImage.h"
#include "profile/configurations/ConfigurationTable.h"

#include <QDir>
#include <QFile>

#include <thread>
#include <vector>

namespace {

// A bundle of its own, holding what each test writes into it.
class ProductImageTest : public LaunchTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, because folder() is built on its homePath().
        LaunchTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder() + "/icons"));
        Bundle::main().load(folder());
    }
    QString folder() const { return homePath() + "/bundle"; }
    // A drawing of a red square on a clear ground, in the bundle's icons.
    void writeDrawing(const QString& name)
    {
        QFile file(folder() + "/icons/" + name + ".svg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            R"(<rect x="25" y="25" width="50" height="50" fill="#ff0000"/></svg>)");
    }
};

TEST_F(ProductImageTest, ADrawingIsDrawnWhenFirstAskedForAtLogoSizeOrAtTheSizeAWindowShowsIt)
{
    // Named before its file exists: nothing is read until the picture is asked for.
    const ProductImage logo = ProductImage::named(QStringLiteral("logo"));
    writeDrawing(QStringLiteral("logo"));

    const QImage full = logo.image();
    EXPECT_EQ(full.size(), QSize(Configurations::kLogoSize, Configurations::kLogoSize));
    EXPECT_EQ(full.pixelColor(256, 256), QColor(Qt::red));
    EXPECT_EQ(full.pixelColor(10, 10).alpha(), 0);
    // The square covers 25 to 75 of 100 units, so at 64 pixels it spans 16 to 48 and the middle
    // pixel, 32, is red.
    const QImage small = logo.imageWithin(64);
    EXPECT_EQ(small.size(), QSize(64, 64));
    EXPECT_EQ(small.pixelColor(32, 32), QColor(Qt::red));
    // Copies share the one drawing, whichever thread asks first.
    const ProductImage shared = ProductImage::named(QStringLiteral("logo"));
    // Sized up front so the references taken by the threads stay valid. A thread writes only its
    // own element, so the vector needs no lock.
    std::vector<QImage> drawn(8);
    std::vector<std::thread> threads;
    for (QImage& each : drawn)
        threads.emplace_back([copy = shared, &each] { each = copy.image(); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& each : drawn)
        EXPECT_EQ(each, full);
    EXPECT_TRUE(shared == logo);
}

TEST_F(ProductImageTest, AnImageKeepsItsSizeAndIsOnlyScaledDownToFitAWindow)
{
    QImage wide(40, 20, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(folder() + "/photo.png"));
    const struct {
        const char* picture;
        ProductImage image;
    } cases[] = {{"bundle image", ProductImage::named(QStringLiteral("photo"))}, {"image at hand", wide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(c.image.image().size(), QSize(40, 20));
        EXPECT_EQ(c.image.imageWithin(100).size(), QSize(40, 20));
        // The longer side is brought down to 10 and the ratio kept: 40 x 20 times 0.25 is 10 x 5.
        EXPECT_EQ(c.image.imageWithin(10).size(), QSize(10, 5));
    }
    for (const ProductImage& none : {ProductImage(), ProductImage::named(QStringLiteral("missing"))}) {
        EXPECT_TRUE(none.isNull());
        EXPECT_TRUE(none.imageWithin(64).isNull());
    }
}

} // namespace
