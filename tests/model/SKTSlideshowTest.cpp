/*
 * Drives a slideshow through clicks, index changes and drawing, and checks the index, the caption,
 * the slide layout and the pixels. Slides go in through the property dictionary or one at a time;
 * a click on an arrow moves the index, and the next drawing shows the new slide, arrows and
 * caption. Drawing changes state as well as pixels, so the caption test reads the text both before
 * and after it. The arrow detector compares pixels within a row and relies on slides of one flat
 * colour.
 */
#include "ModelTestSupport.h"
#include "PictureTestSupport.h"

#include "model/GraphicKinds.h"
#include "model/SKTSlideshow.h"
#include "model/records/MTextView.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

namespace {

// With these bounds the next arrow covers x 160..200 and the previous one x 0..40, both from y 50
// to 100.
const QRectF kBounds(0, 0, 200, 100);
// A point inside each arrow: the arrows stand 40 x 50 from half the height down.
const QPointF kOnNextArrow(180, 70);
const QPointF kOnPreviousArrow(20, 70);

std::shared_ptr<SKTSlideshow> slideshow(const TransformViewList& slides, const QRectF& bounds = kBounds)
{
    auto show = std::make_shared<SKTSlideshow>();
    GraphicPropertyDictionary dictionary{{QStringLiteral("bounds"), Format::rect(bounds)},
                                         {QStringLiteral("fontColor"), QStringLiteral("DC143C")},
                                         {QStringLiteral("borderStyle"), QStringLiteral("dashed")}};
    if (!slides.isEmpty())
        dictionary.insert(QStringLiteral("imageArray"), QVariant::fromValue(slides));
    EXPECT_TRUE(show->initWithProperties(dictionary));
    return show;
}

TransformViewList threeSlides()
{
    // 400 x 200 has the proportions of the 200 x 100 bounds, so a slide fills the show and leaves
    // no white margin that could be taken for an arrow. -99 stands for no row or column.
    return {pictureRecord(400, 200, -99, -99, Qt::red), pictureRecord(400, 200, -99, -99, Qt::green),
            pictureRecord(400, 200, -99, -99, Qt::blue)};
}

// Whether an arrow shows at x: inside its rectangle (away from the outline) some pixel differs from the same
// row in the middle of the slideshow, where no arrow is ever drawn.
bool arrowShown(const QImage& drawn, double x)
{
    // Three pixels are left off each side of the 40 x 50 arrow area: dx runs 3..36 and y 53..96.
    for (int dx = 3; dx < 37; ++dx) {
        for (int y = 53; y < 97; ++y) {
            if (drawn.pixel(int(x) + dx, y) != drawn.pixel(100, y))
                return true;
        }
    }
    return false;
}

bool isReddish(QRgb p)
{
    // The font colour DC143C has red 220 and green 20, a difference of 200; white gives 0, and a
    // stroke blended with the background can still pass 50.
    return qRed(p) - qGreen(p) > 50;
}

} // namespace

TEST(SKTSlideshowTest, ThreeSlidesStepWithTheArrowsAndStayInRange)
{
    const auto show = slideshow(threeSlides());
    EXPECT_EQ(show->currentImageIndex(), 0);
    QImage drawn = drawnOnWhite(*show, 200, 100);
    EXPECT_FALSE(arrowShown(drawn, 0)) << "no previous arrow at the first slide";
    EXPECT_TRUE(arrowShown(drawn, 160));

    EXPECT_TRUE(show->isContentsUnderPoint(kOnNextArrow));
    EXPECT_EQ(show->currentImageIndex(), 0) << "the hit test alone steps nothing";
    show->contentsClickedAtPoint(kOnNextArrow);
    EXPECT_EQ(show->currentImageIndex(), 1);
    drawn = drawnOnWhite(*show, 200, 100);
    EXPECT_TRUE(arrowShown(drawn, 0));
    EXPECT_TRUE(arrowShown(drawn, 160));

    show->contentsClickedAtPoint(kOnNextArrow);
    EXPECT_EQ(show->currentImageIndex(), 2);
    drawn = drawnOnWhite(*show, 200, 100);
    EXPECT_TRUE(arrowShown(drawn, 0));
    EXPECT_FALSE(arrowShown(drawn, 160)) << "no next arrow at the last slide";
    // The arrow is hidden now, but its place can still be clicked; the index must hold at 2, the
    // last of three slides.
    show->contentsClickedAtPoint(kOnNextArrow);
    EXPECT_EQ(show->currentImageIndex(), 2);

    show->contentsClickedAtPoint(kOnPreviousArrow);
    EXPECT_EQ(show->currentImageIndex(), 1);
    EXPECT_FALSE(show->isContentsUnderPoint(QPointF(250, 10)));
    show->contentsClickedAtPoint(QPointF(100, 10));
    EXPECT_EQ(show->currentImageIndex(), 1);
}

TEST(SKTSlideshowTest, WithoutSlidesTheIndexStaysAtTheStart)
{
    const auto show = slideshow({});
    show->moveSlideForward();
    EXPECT_EQ(show->currentImageIndex(), 0);
    show->moveSlideBackward();
    EXPECT_EQ(show->currentImageIndex(), 0);

    const auto one = slideshow({pictureRecord(100, 100)});
    EXPECT_TRUE(one->isContentsUnderPoint(kOnNextArrow));
    one->contentsClickedAtPoint(kOnNextArrow);
    EXPECT_EQ(one->currentImageIndex(), 0);
    const QImage drawn = drawnOnWhite(*one, 200, 100);
    EXPECT_FALSE(arrowShown(drawn, 0));
    EXPECT_FALSE(arrowShown(drawn, 160));
}

TEST(SKTSlideshowTest, TheCaptionCountsTheSlides)
{
    const auto empty = slideshow({});
    ASSERT_TRUE(empty->textView());
    // The text view starts with a count and a height of 40; the first drawing shortens it to 15
    // and, with no slides, drops the count. These checks therefore have to come before
    // drawnOnWhite.
    EXPECT_EQ(empty->textView()->string(), QStringLiteral("Right click to edit slideshow (0/0)"));
    EXPECT_EQ(empty->textView()->frame(), QRectF(0, 5, 200, 40));
    const QImage drawn = drawnOnWhite(*empty, 200, 100);
    EXPECT_EQ(empty->textView()->string(), QStringLiteral("Right click to edit slideshow"));
    EXPECT_EQ(empty->textView()->frame(), QRectF(0, 5, 200, 15));
    EXPECT_FALSE(isWhite(drawn, 100, 8)) << "the caption bar";
    EXPECT_FALSE(isWhite(drawn, 7, 0)) << "the dashed outline";
    EXPECT_FALSE(arrowShown(drawn, 0) || arrowShown(drawn, 160));

    const auto three = slideshow(threeSlides());
    EXPECT_EQ(three->textView()->string(), QStringLiteral("Right click to edit slideshow (0/3)"));
    drawnOnWhite(*three, 200, 100);
    EXPECT_EQ(three->textView()->string(), QStringLiteral("Right click to edit slideshow (1/3)"));
    // Seven is past the end of three slides; the caption still has to name the last slide and not
    // an eighth.
    three->setCurrentImageIndex(7);
    drawnOnWhite(*three, 200, 100);
    EXPECT_EQ(three->textView()->string(), QStringLiteral("Right click to edit slideshow (3/3)"));
}

TEST(SKTSlideshowTest, SlidesAreScaledToTheWidthAndLaidSideBySide)
{
    const TransformViewList slides{pictureRecord(400, 200), pictureRecord(100, 400), pictureRecord(0, 0)};
    const auto show = slideshow(slides);
    // Each slide gets a slot as wide as the show, 200, and its longer side is scaled to that
    // width. 100 x 400 becomes 50 x 200, centred in the slot from 200 to 400: 200 + (200 - 50) / 2
    // = 275.
    show->grabTransformViewBounds();
    EXPECT_EQ(slides[0]->frame(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(slides[0]->image().deviceIndependentSize(), QSizeF(200, 100));
    // A tall slide's longer side is its height: it stands higher than the slideshow.
    EXPECT_EQ(slides[1]->frame(), QRectF(200 + 75, 0, 50, 200));
    EXPECT_EQ(slides[1]->slideWidth(), 200);
    EXPECT_EQ(slides[2]->frame().x(), 400 + 0.0) << "a slide without a size is laid out, never divided by";
}

TEST(SKTSlideshowTest, TheCurrentSlideIsDrawnCentredAndTakesTheTemplate)
{
    const TransformViewList slides{pictureRecord(400, 100, -99, -99, Qt::red),
                                   pictureRecord(400, 100, -99, -99, Qt::blue)};
    const auto show = slideshow(slides);
    show->setTemplateName(QStringLiteral("basetemplate"));
    show->setCurrentImageIndex(1);
    // 400 x 100 scales to 200 x 50, which leaves 25 above and below. Row 40 is in the slide; row
    // 22 lies between the caption's end at 20 and the slide's top at 25.
    const QImage drawn = drawnOnWhite(*show, 200, 100);
    // 200 x 50 at the vertical middle.
    EXPECT_EQ(drawn.pixel(100, 40), qRgb(0, 0, 255));
    EXPECT_TRUE(isWhite(drawn, 100, 22)) << "above the slide";
    EXPECT_EQ(slides[1]->templateName(), QStringLiteral("basetemplate"));

    // A slide whose picture does not load is passed over.
    slides[1]->setImage(QImage());
    // The index still points at the second slide, so white also proves that the red first slide is
    // not drawn in its place.
    EXPECT_TRUE(isWhite(drawnOnWhite(*show, 200, 100), 100, 40));
}

TEST(SKTSlideshowTest, AddingASlideShowsIt)
{
    const auto show = slideshow({});
    show->moveSlideForward();
    int boundsChanges = 0;
    // Adding a slide is announced under the key "bounds", once per slide, so two additions give a
    // count of 2.
    QObject::connect(show.get(), &SKTGraphic::valueChanged, [&](const QString& key) {
        if (key == QLatin1String("bounds"))
            ++boundsChanges;
    });
    show->addIntoImageArray(pictureRecord(10, 10));
    show->addIntoImageArray(pictureRecord(10, 10));
    EXPECT_EQ(show->currentImageIndex(), 1);
    EXPECT_EQ(show->totalNumofSlides(), 2);
    // The total follows the slide list, so writing another number has no effect.
    show->setTotalNumofSlides(9);
    EXPECT_EQ(show->totalNumofSlides(), 2);
    EXPECT_EQ(boundsChanges, 2);
}

TEST(SKTSlideshowTest, ItsDictionaryIsTheBaseOneAndCarriesNoSlides)
{
    const auto show = slideshow(threeSlides());
    EXPECT_FALSE(show->properties().contains(QStringLiteral("imageArray")));
    const auto pasted =
        SKTGraphic::graphicsWithPasteboardData(SKTGraphic::pasteboardDataWithGraphics({show}));
    ASSERT_TRUE(pasted && pasted->size() == 1);
    const auto copy = qobject_cast<SKTSlideshow*>(pasted->first().get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->totalNumofSlides(), 0);
    EXPECT_EQ(copy->bounds(), kBounds);
    EXPECT_TRUE(std::dynamic_pointer_cast<SKTSlideshow>(GraphicKinds::make(QStringLiteral("SKTSlideshow"))));
}

TEST(SKTSlideshowTest, TheOutlineFollowsTheBorderStyleWhenEdited)
{
    const auto show = slideshow({});
    show->setDrawingStroke(true);
    show->setFillColor(Qt::white);
    show->setBorderStyle(QStringLiteral("solid"));
    // With the last argument true the show is drawn as under editing, which leaves out the
    // caption. The fill was set to white above, yet it reads transparent afterwards.
    const QImage drawn = drawnOnWhite(*show, 200, 100, true);
    EXPECT_TRUE(isReddish(drawn.pixel(100, 99))) << "stroked in the text colour";
    EXPECT_EQ(show->fillColor(), QColor(Qt::transparent));
    EXPECT_TRUE(isWhite(drawn, 100, 8)) << "no caption while edited";

    show->setBorderStyle(QStringLiteral("groove"));
    EXPECT_FALSE(isReddish(drawnOnWhite(*show, 200, 100, true).pixel(100, 99)))
        << "a style that strokes nothing";
}

TEST(SKTSlideshowTest, ItsTextKeyIsNamedTextForUndo)
{
    ScopedResources resources;
    SKTSlideshow show;
    EXPECT_EQ(show.presentablePropertyNameForKey(QStringLiteral("undoContents2")), QStringLiteral("Text"));
    EXPECT_EQ(show.presentablePropertyNameForKey(QStringLiteral("bounds")), QStringLiteral("Bounds"));
    EXPECT_TRUE(show.presentablePropertyNameForKey(QStringLiteral("undoContents")).isNull());
}
