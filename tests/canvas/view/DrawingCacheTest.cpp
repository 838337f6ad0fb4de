/*
 * Checks that graphics kept as pictures look like graphics drawn directly, and that the pictures
 * are kept, renewed and given up at the right moments. The canvas tests go through a whole view
 * and compare grabbed images or the log of drawn names. The cache tests drive a DrawingCache by
 * hand: beginPaint() opens a paint, drawGraphic() follows for each shape, and a name missing from
 * the log means that a picture was used. A shape is drawn in place the first time, into a picture
 * the second time, and copied from it afterwards, so the number of paints before a check matters.
 */
#include "CanvasTestSupport.h"

#include "canvas/view/DrawingCache.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "platform/Format.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

using DrawingCacheCanvasTest = CanvasTest;

TEST_F(DrawingCacheCanvasTest, PicturesLookLikeTheGraphicsDrawnInPlace)
{
    const auto dictionary = [](const QRectF& bounds) {
        return GraphicPropertyDictionary{{QStringLiteral("bounds"), Format::rect(bounds)},
                                         {QStringLiteral("opacity"), QStringLiteral("1.0")},
                                         {QStringLiteral("slideShowNumber"), QStringLiteral("-99")}};
    };
    auto text = std::make_shared<SKTText>();
    // The bounds here and below are fractional, so a picture placed on whole pixels has to keep
    // the part-pixel offset to match the direct drawing.
    GraphicPropertyDictionary textProperties = dictionary(QRectF(20.3, 30.6, 150.5, 60.2));
    textProperties.insert(QStringLiteral("textString"), QStringLiteral("Pictures\nof graphics"));
    textProperties.insert(QStringLiteral("fontFamily"), QStringLiteral("Lato"));
    textProperties.insert(QStringLiteral("fontSize"), QStringLiteral("17"));
    textProperties.insert(QStringLiteral("borderStyle"), QStringLiteral("solid"));
    textProperties.insert(QStringLiteral("shadowFlag"), QStringLiteral("1"));
    text->initWithProperties(textProperties);
    text->setFillColor(QColor(250, 230, 180, 200));
    auto image = std::make_shared<SKTImage>();
    image->initWithProperties(dictionary(QRectF(120.7, 80.25, 200.4, 130.9)));
    QImage photo(300, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter photoPainter(&photo);
    QLinearGradient sky(0, 0, 300, 200);
    sky.setColorAt(0, Qt::darkBlue);
    sky.setColorAt(1, Qt::yellow);
    // A new QImage has undefined contents; the gradient covers the whole rectangle and so leaves
    // no random pixel to compare.
    photoPainter.fillRect(photo.rect(), sky);
    photoPainter.end();
    image->set_contents(photo);
    auto line = std::make_shared<SKTLine>();
    GraphicPropertyDictionary lineProperties = dictionary(QRectF(30.5, 150.5, 300.2, 90.1));
    lineProperties.insert(QStringLiteral("borderWidth"), QStringLiteral("3"));
    lineProperties.insert(QStringLiteral("borderStyle"), QStringLiteral("solid"));
    line->initWithProperties(lineProperties);
    // The ends are opposite corners of the bounds: 30.5 + 300.2 = 330.7 and 150.5 + 90.1 = 240.6.
    line->setBeginPoint(QPointF(30.5, 150.5));
    line->setEndPoint(QPointF(330.7, 240.6));
    document.insertGraphics({text, line, image}, {0, 1, 2});
    // A text box settles its border on its first drawing.
    grabbed();

    for (double scale : {1.0, 0.5, 2.0, 0.37}) {
        view->setCanvasScale(scale);
        QImage inPlace(view->size(), QImage::Format_ARGB32_Premultiplied);
        // The reference image has no page of its own, so white takes the place of the page behind
        // the graphics.
        inPlace.fill(Qt::white);
        QPainter painter(&inPlace);
        painter.setTransform(QTransform::fromScale(scale, scale));
        DrawingView drawing(painter);
        // Index 0 is the front graphic, so the loop runs from the last index down and the front
        // one is painted last.
        for (qsizetype i = document.graphics().size() - 1; i >= 0; --i) {
            SKTGraphic& graphic = *document.graphics().at(i);
            drawing.save();
            // The canvas clips a graphic to its drawing bounds, so the reference does too; the
            // save and restore around it keep one graphic's clip from cutting the next.
            painter.setClipRect(graphic.drawingBounds());
            graphic.drawContentsInView(drawing, false);
            drawing.restore();
        }
        painter.end();

        // At a new scale the first grab draws in place, the second fills the pictures and the
        // third only copies them.
        grabbed();
        const QImage intoPictures = grabbed();
        const QImage fromPictures = grabbed();
        // Filling a picture and reusing it must agree to the pixel, while direct drawing may
        // differ by up to 2 through rounding.
        EXPECT_EQ(intoPictures, fromPictures) << "scale " << scale;
        EXPECT_LE(largestDifference(inPlace, fromPictures), 2) << "scale " << scale;
    }
}

TEST_F(DrawingCacheCanvasTest, AGraphicDrawsAgainOnlyAfterItAnnouncesAChange)
{
    const auto shape = addShape(QStringLiteral("shape"), QRectF(20, 20, 60, 60));
    // Two grabs are needed before the log is cleared: one in place and one into the picture.
    grabbed();
    grabbed();
    drawLog.clear();

    grabbed();
    EXPECT_TRUE(drawLog.isEmpty());
    // Not a key of the drawing, yet it may show.
    shape->setAltText(QStringLiteral("a picture"));
    grabbed();
    // The single entry shows one fresh drawing; alternative text is not drawn, but its
    // announcement alone gives up the picture.
    EXPECT_EQ(drawLog, QStringList(QStringLiteral("shape")));
}

class DrawingCacheTest : public VelkTest {
protected:
    // Paints the shapes, back to front, onto a canvas picture through the cache.
    void paint(const QList<LoggedShape*>& shapes)
    {
        // The painter ends with this function, so a test can read the canvas as soon as paint()
        // returns.
        QPainter painter(&canvas);
        DrawingView view(painter);
        // Must come before the drawing calls, because the cache spares pictures used in the
        // current paint when it looks for room.
        cache.beginPaint();
        for (LoggedShape* shape : shapes)
            cache.drawGraphic(*shape, shape->drawingBounds(), false, view);
    }

    std::unique_ptr<LoggedShape> shape(const QString& name, const QRectF& bounds)
    {
        auto made = std::make_unique<LoggedShape>(name, drawLog);
        made->setBounds(bounds);
        made->setFillColor(Qt::blue);
        return made;
    }

    // Starts with undefined contents: a test may read only pixels that a shape has covered.
    QImage canvas{400, 300, QImage::Format_ARGB32_Premultiplied};
    QStringList drawLog;
    // Room for four pictures of the 30 x 30 shapes below, each 44 x 44 pixels with its handle margin.
    DrawingCache cache{4 * 44 * 44 * 4 + 100};
};

// One picture takes 44 x 44 x 4 = 7744 bytes, so four take 30976 of the 31076 allowed and a fifth
// does not fit.
TEST_F(DrawingCacheTest, KeepsThePicturesOfThisPaintAndGivesUpTheLeastRecentlyDrawn)
{
    std::map<char, std::unique_ptr<LoggedShape>> shapes;
    for (char name : {'a', 'b', 'c', 'd', 'e'})
        shapes[name] = shape(QString(QLatin1Char(name)), QRectF(10 + (name - 'a') * 50, 10, 30, 30));
    // Returns the names that were really drawn, in order; an empty string means that every shape
    // came from its picture.
    const auto paintAndLog = [&](const char* names) {
        drawLog.clear();
        QList<LoggedShape*> painted;
        for (const char* name = names; *name; ++name)
            painted << shapes[*name].get();
        paint(painted);
        return drawLog.join(QString());
    };

    EXPECT_EQ(paintAndLog("abcde"), QStringLiteral("abcde"));
    EXPECT_EQ(cache.bytes(), 0) << "drawn once, drawn in place";
    EXPECT_EQ(paintAndLog("abcde"), QStringLiteral("abcde")) << "drawn again unchanged, drawn into pictures";
    EXPECT_EQ(paintAndLog("abcde"), QStringLiteral("e")) << "no room beside the four drawn in this paint";
    // Leaving a out makes it the least recently used of the four pictures, which sets up the next
    // step.
    EXPECT_EQ(paintAndLog("bcd"), QString());
    // Now only e belongs to the paint, so a's picture may go; e is drawn once more, into its own.
    EXPECT_EQ(paintAndLog("e"), QStringLiteral("e"));
    EXPECT_EQ(paintAndLog("bcde"), QString()) << "e took the place of a, the least recently drawn";
    EXPECT_EQ(paintAndLog("a"), QStringLiteral("a"));
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(DrawingCacheTest, AGraphicThatChangesWhileDrawingIsDrawnAgain)
{
    const auto settling = shape(QStringLiteral("settling"), QRectF(10, 10, 30, 30));
    // Without this connection the change announced during the first drawing would be lost: the
    // second paint would already make the picture, and the log would hold 2 names instead of 3.
    QObject::connect(settling.get(), &SKTGraphic::valueChanged, [&] { cache.forget(settling.get()); });
    settling->settlingDraws = 1;

    for (int i = 0; i < 4; ++i)
        paint({settling.get()});

    // Settling, settled, into its picture, from its picture.
    EXPECT_EQ(drawLog.size(), 3);
}

TEST_F(DrawingCacheTest, GraphicsTooLargeForTheBudgetAreDrawnInPlace)
{
    // With its margin of 7 on each side the picture would need 214 x 214 x 4 = 183184 bytes, far
    // above the budget of 31076.
    const auto large = shape(QStringLiteral("large"), QRectF(10, 10, 200, 200));
    paint({large.get()});
    paint({large.get()});
    EXPECT_EQ(drawLog.size(), 2);
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_EQ(canvas.pixelColor(100, 100), QColor(Qt::blue));
}

TEST_F(DrawingCacheTest, EveryCacheCountsInTheSharedBytesAndGivesThemBackWhenItGoes)
{
    // The count is shared by all caches in the process, so the checks are relative to what was
    // there before.
    const qsizetype before = DrawingCache::sharedBytes();
    const auto a = shape(QStringLiteral("a"), QRectF(10, 10, 30, 30));
    {
        DrawingCache other(cache.budget());
        QPainter painter(&canvas);
        DrawingView view(painter);
        for (DrawingCache* each : {&cache, &other}) {
            // The second paint is the one that makes a picture; after one paint both caches would
            // still hold 0 bytes.
            for (int paint = 0; paint < 2; ++paint) {
                each->beginPaint();
                each->drawGraphic(*a, a->drawingBounds(), false, view);
            }
        }
        // Keeps the sum below from passing merely because nothing was cached.
        EXPECT_GT(cache.bytes(), 0);
        EXPECT_EQ(DrawingCache::sharedBytes(), before + cache.bytes() + other.bytes());
    }
    EXPECT_EQ(DrawingCache::sharedBytes(), before + cache.bytes());
    cache.clear();
    EXPECT_EQ(DrawingCache::sharedBytes(), before);
}

TEST(DrawingCacheBudgetTest, TheBudgetFollowsTheShownAreaWithinAFloorAndACeiling)
{
    const qsizetype megabyte = qsizetype(1) << 20;
    // 10000 pixels x 4 bytes x 16 is 640000 bytes, below the floor of 16 megabytes.
    EXPECT_EQ(DrawingCache::budgetForShownPixels(100 * 100), 16 * megabyte);
    EXPECT_EQ(DrawingCache::budgetForShownPixels(1280 * 800), qsizetype(1280) * 800 * 4 * 16);
    // 8294400 pixels would ask for 530841600 bytes, so the ceiling of 128 megabytes applies.
    EXPECT_EQ(DrawingCache::budgetForShownPixels(3840 * 2160), 128 * megabyte);
}

} // namespace
