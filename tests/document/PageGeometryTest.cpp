/*
 * Checks which graphics count when a page's edges are measured, how fractions in their bounds are
 * cut, and how trimming shifts the content left. Helpers build graphics of a given kind, add()
 * puts them in the document that the fixture makes anew for each test, and the expected numbers
 * pin the rule. The same measures are reached through the document, its static array forms and
 * PageGeometry.
 */
#include "DocumentTestSupport.h"

#include "document/core/PageGeometry.h"

namespace {

// Both numbers start at -99; slide() replaces one of them to make a picture that the measures
// leave out.
template <class Kind> std::shared_ptr<SKTGraphic> kindAt(const QRectF& bounds)
{
    auto graphic = std::make_shared<Kind>();
    graphic->setBounds(bounds);
    graphic->setSlideShowNumber(-99);
    graphic->setGalleryNumber(-99);
    return graphic;
}

std::shared_ptr<SKTGraphic> fullWidthText(const QRectF& bounds)
{
    auto text = kindAt<TextStandIn>(bounds);
    text->setMatchScreenFlag(true);
    return text;
}

std::shared_ptr<SKTGraphic> slide(int slideShowNumber, int galleryNumber, const QRectF& bounds)
{
    auto picture = kindAt<ImageStandIn>(bounds);
    picture->setSlideShowNumber(slideShowNumber);
    picture->setGalleryNumber(galleryNumber);
    return picture;
}

class PageGeometryTest : public DocumentTest {
protected:
    void add(const std::shared_ptr<SKTGraphic>& graphic) { document.addInGraphics(graphic); }
    SKTDocument document;
};

TEST_F(PageGeometryTest, AnEmptyPageMeasuresTheSmallPage)
{
    EXPECT_EQ(document.findMaxScreenWidth(), 200);
    EXPECT_EQ(document.findMaxScreenHeight(), 50);
}

TEST_F(PageGeometryTest, AFullWidthTextCountsForTheHeightOnly)
{
    add(fullWidthText(QRectF(0, 100.9, 900, 40.9)));
    EXPECT_EQ(document.findMaxScreenWidth(), 200);
    EXPECT_EQ(document.findMaxScreenHeight(), 140);
    EXPECT_EQ(document.findMinScreenX(), 0);
}

TEST_F(PageGeometryTest, EveryCoordinateIsCutBeforeTheSum)
{
    // Cutting after the sum would give 31 (10.7 + 20.6 = 31.3), cutting first gives 10 + 20 = 30.
    // The results lie under 200 and 50, so those are answers for nothing to measure, not lower
    // limits.
    add(graphicAt(QRectF(10.7, 5.9, 20.6, 4.9)));
    EXPECT_EQ(document.findMaxScreenWidth(), 30);
    EXPECT_EQ(document.findMaxScreenHeight(), 9);
    EXPECT_EQ(document.findMinScreenX(), 10);
}

TEST_F(PageGeometryTest, FramesCountButTheirPicturesDoNot)
{
    add(kindAt<GalleryStandIn>(QRectF(50, 50, 100, 100)));
    add(kindAt<SlideshowStandIn>(QRectF(40, 300, 100, 100)));
    // The frames carry numbers of their own; only pictures are left out for them.
    document.graphics().at(1)->setSlideShowNumber(0);
    // Were these two counted, the width would be 900 and the smallest x 0.
    add(slide(0, -99, QRectF(0, 0, 900, 900)));
    add(slide(-99, 1, QRectF(5, 0, 800, 800)));
    EXPECT_EQ(document.findMaxScreenWidth(), 150);
    EXPECT_EQ(document.findMaxScreenHeight(), 400);
    EXPECT_EQ(document.findMinScreenX(), 40);
}

TEST_F(PageGeometryTest, ArraysOfGraphicsAreMeasuredTheSameWay)
{
    // The x of -0.5 is cut towards zero; rounding down would make the smallest x -1.
    const GraphicList graphics{graphicAt(QRectF(-0.5, 0, 0.9, 1)), graphicAt(QRectF(3.2, 0, 1, 1))};
    EXPECT_EQ(SKTDocument::findMaxScreenWidthForArray(graphics), 4);
    EXPECT_EQ(SKTDocument::findMinScreenXForArray(graphics), 0);
    // A result of 0 is answered as 1.
    EXPECT_EQ(SKTDocument::findMaxScreenWidthForArray({graphicAt(QRectF(0, 0, 0.5, 1))}), 1);
}

TEST_F(PageGeometryTest, BothEdgesFromOneWalkAreTheEdgesMeasuredApart)
{
    const GraphicList pages[] = {
        {},
        {fullWidthText(QRectF(0, 100.9, 900, 40.9))},
        {graphicAt(QRectF(10.7, 5.9, 20.6, 4.9)), fullWidthText(QRectF(3, 7, 600, 400.5))},
        {kindAt<GalleryStandIn>(QRectF(50, 50, 100, 100)), slide(0, -99, QRectF(0, 0, 900, 900)),
         slide(-99, 1, QRectF(5, 0, 800, 800)), kindAt<ImageStandIn>(QRectF(-20.5, -30.5, 10, 10))},
        {slide(3, -99, QRectF(0, 0, 10, 10))},
    };
    for (const GraphicList& graphics : pages) {
        for (const int whenNone : {0, 7}) {
            const QSize edges = PageGeometry::maxEdges(graphics, whenNone);
            EXPECT_EQ(edges.width(), PageGeometry::maxRightEdge(graphics, whenNone));
            EXPECT_EQ(edges.height(), PageGeometry::maxBottomEdge(graphics, whenNone));
        }
    }
    // Fixed numbers too, since the loop only compares two ways of measuring. The width is 10 + 20
    // from the shape, the height 7 + 400 from the full-width text.
    EXPECT_EQ(PageGeometry::maxEdges(pages[2], 0), QSize(30, 407));
    EXPECT_EQ(PageGeometry::maxEdges(pages[1], 0), QSize(0, 140));
}

TEST_F(PageGeometryTest, TrimmingMovesTheLeftMostGraphicToZeroWithWholeBounds)
{
    auto text = fullWidthText(QRectF(35.5, 10.25, 300.75, 20.5));
    auto shape = graphicAt(QRectF(60.9, 70.1, 10.5, 10.5));
    auto picture = slide(2, -99, QRectF(5.5, 5.5, 10, 10));
    for (const auto& graphic : {text, shape, picture})
        add(graphic);
    // The shift is 35, the cut x of the text, so a full-width text does count for the left edge.
    // The shape goes from 60 to 25; the slide at 5.5 neither sets the shift nor moves, and keeps
    // its fractions.
    document.trimAndCenter();
    EXPECT_EQ(text->bounds(), QRectF(0, 10, 300, 20));
    EXPECT_EQ(shape->bounds(), QRectF(25, 70, 10, 10));
    EXPECT_EQ(picture->bounds(), QRectF(5.5, 5.5, 10, 10));
    EXPECT_EQ(document.findMinScreenX(), 0);
}

TEST_F(PageGeometryTest, EachMovedGraphicChangesItsBoundsOnce)
{
    auto shape = graphicAt(QRectF(10, 10, 10, 10));
    int changes = 0;
    QObject::connect(shape.get(), &SKTGraphic::valueChanged,
                     [&](const QString& key) { changes += key == QLatin1String("bounds"); });
    // The shift is passed in, so x goes from 10 to 6. A count of 2 would mean the bounds were set
    // in steps, with listeners seeing a half-moved graphic.
    SKTDocument::trimAllObjects(4, {shape});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shape->bounds(), QRectF(6, 10, 10, 10));
}

} // namespace
