/*
 * Checks a line graphic that keeps its place as bounds plus two flags, pointsRight and pointsDown,
 * from which the begin and end points are derived. Moving an end point, directly or by its handle,
 * recomputes the bounds and flags while the other end stays put. The dictionary form carries the
 * two points in place of the bounds, so direction survives the pasteboard. Most tests build their
 * line with lineFrom; the rest cover hit testing, the click that passes colours to the inspector,
 * undo keys, and the drawn stroke, dashes and arrow heads.
 */
#include "GeometryTestSupport.h"
#include "ModelTestSupport.h"

#include "model/GraphicKinds.h"
#include "model/SKTLine.h"
#include "model/drawing/BezierPath.h"
#include "model/drawing/DrawingView.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

namespace {

// Builds a line from two points by way of its bounds. boundsWithBeginPoint also reports the
// direction, which has to be handed on to the two flags: the bounds alone would fit four different
// directions.
std::shared_ptr<SKTLine> lineFrom(const QPointF& begin, const QPointF& end, int width = 1,
                                  const QString& style = QStringLiteral("solid"))
{
    auto line = std::make_shared<SKTLine>();
    bool right = false, down = false;
    line->setBounds(SKTLine::boundsWithBeginPoint(begin, end, &right, &down));
    line->setPointsRight(right);
    line->setPointsDown(down);
    line->setBorderWidth(width);
    line->setBorderStyle(style);
    line->setBorderColor(Qt::blue);
    line->setSelectable(true);
    return line;
}

TEST(SKTLineTest, EndPointsAreDerivedFromTheBoundsAndTwoFlags)
{
    // Both flags start out opposite to the expected answer, so the checks prove that the call
    // wrote them. From (10, 40) to (60, 20) the line goes right and up, hence true and false.
    bool right = false, down = true;
    EXPECT_EQ(SKTLine::boundsWithBeginPoint({10, 40}, {60, 20}, &right, &down), QRectF(10, 20, 50, 20));
    EXPECT_TRUE(right);
    EXPECT_FALSE(down);
    // The two flags may be left out when just the rectangle is wanted.
    EXPECT_EQ(SKTLine::boundsWithBeginPoint({10, 40}, {60, 20}), QRectF(10, 20, 50, 20));

    auto line = lineFrom({10, 40}, {60, 20});
    EXPECT_EQ(line->beginPoint(), QPointF(10, 40));
    EXPECT_EQ(line->endPoint(), QPointF(60, 20));

    // The begin point (10, 40) has to stay where it is. The new end is to the left and below, so
    // the bounds start at (0, 40) and both flags turn over.
    line->setEndPoint({0, 50});
    EXPECT_EQ(line->bounds(), QRectF(0, 40, 10, 10));
    EXPECT_FALSE(line->pointsRight());
    EXPECT_TRUE(line->pointsDown());
    EXPECT_EQ(line->beginPoint(), QPointF(10, 40));
    EXPECT_EQ(line->endPoint(), QPointF(0, 50));

    line->setBeginPoint({-5, 70});
    EXPECT_EQ(line->bounds(), QRectF(-5, 50, 5, 20));
    EXPECT_EQ(line->beginPoint(), QPointF(-5, 70));
    EXPECT_EQ(line->endPoint(), QPointF(0, 50));
}

TEST(SKTLineTest, AChangeOfBoundsAnnouncesBothEndPoints)
{
    auto line = lineFrom({0, 0}, {10, 10});
    // The spy is attached after the line has been set up, so it records the one change of the end
    // point.
    QSignalSpy spy(line.get(), &SKTGraphic::valueChanged);
    line->setEndPoint({20, 20});
    QStringList keys;
    for (const QList<QVariant>& arguments : spy)
        keys << arguments.at(0).toString();
    for (const char* key : {"bounds", "beginPoint", "endPoint", "drawingBounds"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
}

TEST(SKTLineTest, HandlesAreTheTwoEndPoints)
{
    ScopedProfile profile;
    auto line = lineFrom({10, 40}, {60, 20});
    // Handle 1 is the begin point and 2 the end point, and 0 means that no handle was hit. Clicks
    // 2 off in both directions still count as hits.
    EXPECT_EQ(line->handleUnderPoint({12, 38}), 1);
    EXPECT_EQ(line->handleUnderPoint({58, 22}), 2);
    EXPECT_EQ(line->handleUnderPoint({35, 30}), 0);
    EXPECT_EQ(line->handleUnderPoint({10, 20}), 0) << "a corner of the bounds is no handle";

    // The end point crosses to the other side of the begin point, yet the handle stays 2: handles
    // belong to the points, not to corners of the bounds.
    EXPECT_EQ(line->resizeByMovingHandle(2, {0, 50}), 2);
    EXPECT_EQ(line->bounds(), QRectF(0, 40, 10, 10));
    EXPECT_EQ(line->resizeByMovingHandle(1, {30, 30}), 1);
    EXPECT_EQ(line->beginPoint(), QPointF(30, 30));
    // A handle the line does not have is handed back unchanged, and neither point moves.
    EXPECT_EQ(line->resizeByMovingHandle(8, {99, 99}), 8);
    EXPECT_EQ(line->beginPoint(), QPointF(30, 30));
    EXPECT_EQ(line->endPoint(), QPointF(0, 50));
    EXPECT_FALSE(line->canMakeNaturalSize());
    // Both functions are static, so the class named in the call decides the answer, not the
    // object. Creating a line must ask SKTLine to drag its end point.
    EXPECT_EQ(SKTLine::creationSizingHandle(), 2);
    EXPECT_EQ(SKTGraphic::creationSizingHandle(), 8);
}

TEST(SKTLineTest, HitTestMeasuresTheVerticalDistanceWithinTheGrownBounds)
{
    // The distance is taken straight up or down. At x = 50 the diagonal is at y = 50, so a click
    // at y = 61 is 11 off and misses, although it is under 8 from the line at right angles. A
    // width of 10 still accepts 10.9 but not 11.1.
    const struct {
        const char* name;
        QPointF begin, end;
        int width;
        QPointF click;
        bool hit;
    } cases[] = {
        {"diagonal, 9 off", {0, 0}, {100, 100}, 1, {50, 59}, true},
        {"diagonal, 11 off", {0, 0}, {100, 100}, 1, {50, 61}, false},
        {"horizontal, within the width", {0, 100}, {200, 100}, 1, {100, 100.5}, true},
        {"horizontal, past the width", {0, 100}, {200, 100}, 1, {100, 101.5}, false},
        {"vertical", {50, 0}, {50, 100}, 2, {51, 50}, true},
        {"vertical, past the width", {50, 0}, {50, 100}, 2, {53, 50}, false},
        {"thick line, 10.9 off", {0, 0}, {100, 100}, 10, {50, 60.9}, true},
        {"thick line, 11.1 off", {0, 0}, {100, 100}, 10, {50, 61.1}, false},
        {"outside the bounds", {0, 0}, {100, 100}, 1, {102, 102}, false},
    };
    // Level and upright lines turn on the bounds grown by the width. The horizontal line of width
    // 1 takes a click 0.5 below it but not 1.5, and the vertical one of width 2 takes x = 51 but
    // not 53. The last case lies exactly on the diagonal extended, and misses because (102, 102)
    // is outside the grown bounds.
    for (const auto& c : cases) {
        auto line = lineFrom(c.begin, c.end, c.width);
        EXPECT_EQ(line->isContentsUnderPoint(c.click), c.hit) << c.name;
    }
}

TEST(SKTLineTest, AClickHandsTheColoursToTheInspectorButTheHitTestAloneDoesNot)
{
    RecordingContext context;
    auto line = lineFrom({0, 0}, {100, 100});
    line->setBorderHexColorString(QStringLiteral("FF0000"));
    line->setTextHexColorString(QStringLiteral("CLEAR0"));
    // Remembered because a click changes the background as well; the hit test must leave it as it
    // was.
    const QString background = line->backgroundHexColorString();
    EXPECT_TRUE(line->isContentsUnderPoint({50, 50}));
    EXPECT_TRUE(context.requests.isEmpty());
    EXPECT_EQ(context.selectedBorderColor(), QColor());
    EXPECT_EQ(line->backgroundHexColorString(), background);

    // The click hands over the border and text colours, where "CLEAR0" stands for transparent, and
    // sets the line's own background to clear. The two requests are compared as a list, so their
    // order counts.
    line->contentsClickedAtPoint({50, 50});
    EXPECT_EQ(context.selectedBorderColor(), QColor(255, 0, 0));
    EXPECT_EQ(context.selectedTextColor(), QColor(Qt::transparent));
    EXPECT_EQ(line->backgroundHexColorString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(context.requests,
              (QStringList{QStringLiteral("refreshColorButtons"), QStringLiteral("refreshInspectorPanel")}));
}

TEST(SKTLineTest, ADashedOrDottedLineReadOrSetWithNoWidthIsOneWide)
{
    // A width of 0 becomes 1 for the dotted and dashed styles, stays 0 for a solid line, and a
    // width already given is kept. For "none" the width is 0 too, but the path still has the
    // default line width.
    const struct {
        const char* style;
        int width;
        int widthAfter;
        double lineWidth;
    } cases[] = {
        {"dotted", 0, 1, 1},
        {"dashed", 0, 1, 1},
        {"solid", 0, 0, 0},
        {"dashed", 3, 3, 3},
        {"none", 0, 0, BezierPath::kDefaultLineWidth},
    };
    for (const auto& c : cases) {
        // As a page or the pasteboard gives it.
        auto read = std::make_shared<SKTLine>();
        read->initWithProperties(
            lineFrom({0, 0}, {50, 0}, c.width, QString::fromLatin1(c.style))->properties());
        EXPECT_EQ(read->borderWidth(), c.widthAfter) << c.style;
        EXPECT_EQ(read->bezierPathForDrawing().lineWidth, c.lineWidth) << c.style;
        // Its width taken away afterwards.
        auto set = lineFrom({0, 0}, {50, 0}, 4, QString::fromLatin1(c.style));
        // The line starts 4 wide, so that going to 0 is a real change and the setter itself has to
        // bring the width back to 1.
        set->setBorderWidth(c.width);
        EXPECT_EQ(set->borderWidth(), c.widthAfter) << c.style;
    }
}

TEST(SKTLineTest, PropertiesCarryPointsInsteadOfBoundsAndSurviveThePasteboard)
{
    auto line = lineFrom({10, 40}, {60, 20}, 3, QStringLiteral("dotted"));
    // Just one of the arrows is switched on, so a mix-up between the two would show in the checks.
    line->setDrawEndArrow(true);
    const GraphicPropertyDictionary properties = line->properties();
    EXPECT_FALSE(properties.contains(QStringLiteral("bounds")));
    EXPECT_EQ(properties.value(QStringLiteral("beginPoint")), QStringLiteral("{10, 40}"));
    EXPECT_EQ(properties.value(QStringLiteral("endPoint")), QStringLiteral("{60, 20}"));
    EXPECT_EQ(properties.value(QStringLiteral("drawBeginArrow")), QStringLiteral("0"));
    EXPECT_EQ(properties.value(QStringLiteral("drawEndArrow")), QStringLiteral("1"));

    const auto pasted =
        SKTGraphic::graphicsWithPasteboardData(SKTGraphic::pasteboardDataWithGraphics({line}));
    ASSERT_TRUE(pasted.has_value());
    ASSERT_EQ(pasted->size(), 1);
    auto* copy = dynamic_cast<SKTLine*>(pasted->first().get());
    ASSERT_NE(copy, nullptr);
    // The bounds were not in the dictionary, so they have been rebuilt from the two points.
    EXPECT_EQ(copy->bounds(), QRectF(10, 20, 50, 20));
    EXPECT_EQ(copy->beginPoint(), QPointF(10, 40));
    EXPECT_EQ(copy->endPoint(), QPointF(60, 20));
    EXPECT_FALSE(copy->drawBeginArrow());
    EXPECT_TRUE(copy->drawEndArrow());
    EXPECT_EQ(copy->borderWidth(), 3);
    EXPECT_EQ(copy->borderStyle(), QStringLiteral("dotted"));
}

TEST(SKTLineTest, ADictionaryWithoutPointsGivesALineOfNoLengthAtTheOrigin)
{
    // Missing points and points of the wrong kind both count as (0, 0), and loading still
    // succeeds. The dashed case has no width entry at all and yet ends up 1 wide.
    const struct {
        const char* name;
        GraphicPropertyDictionary properties;
        QRectF bounds;
        int width;
    } cases[] = {
        {"nothing", {}, QRectF(), 0},
        {"points that are not text",
         {{QStringLiteral("beginPoint"), 5}, {QStringLiteral("endPoint"), QVariantList{1, 2}}},
         QRectF(),
         0},
        // A dashed line read from a page gets its width at once.
        {"dashed of no width",
         {{QStringLiteral("beginPoint"), QStringLiteral("{1, 2}")},
          {QStringLiteral("endPoint"), QStringLiteral("{11, 2}")},
          {QStringLiteral("borderStyle"), QStringLiteral("dashed")}},
         QRectF(1, 2, 10, 0),
         1},
    };
    for (const auto& c : cases) {
        auto line = GraphicKinds::make(QStringLiteral("SKTLine"));
        ASSERT_TRUE(line->initWithProperties(c.properties)) << c.name;
        EXPECT_EQ(line->bounds(), c.bounds) << c.name;
        EXPECT_EQ(line->borderWidth(), c.width) << c.name;
        EXPECT_FALSE(line->drawBeginArrow()) << c.name;
    }
}

TEST(SKTLineTest, ACopyKeepsTheDirection)
{
    // Runs from the upper right to the lower left. A copy that took over the bounds but not the
    // flags could begin at another corner of the same rectangle.
    auto line = lineFrom({60, 20}, {10, 40});
    const auto copy = std::dynamic_pointer_cast<SKTLine>(line->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->beginPoint(), QPointF(60, 20));
    EXPECT_EQ(copy->endPoint(), QPointF(10, 40));
}

TEST(SKTLineTest, UndoWatchesTheEndPointsAndNamesThemFromTheStringsTable)
{
    const SKTLine line;
    const QSet<QString> undoKeys = line.keysForValuesToObserveForUndo();
    // The two points take the place of the bounds among the undo keys; setting them brings back
    // the bounds together with the direction.
    EXPECT_FALSE(undoKeys.contains(QStringLiteral("bounds")));
    EXPECT_TRUE(undoKeys.contains(QStringLiteral("beginPoint")));
    EXPECT_TRUE(undoKeys.contains(QStringLiteral("endPoint")));
    EXPECT_TRUE(undoKeys.contains(QStringLiteral("strokeWidth")));
    for (const char* key :
         {"opacity", "borderWidth", "borderStyle", "borderColor", "drawEndArrow", "fillColor"})
        EXPECT_TRUE(line.keyPathsForValuesAffectingDrawingContents().contains(QString::fromLatin1(key)))
            << key;

    ScopedResources resources;
    // The table is asked for the key with a capital first letter and the rest in lower case, so
    // beginPoint is found as "Beginpoint". Without an entry that form is itself the name, as for
    // "Endpoint". A key the line has no name for, such as opacity, gives a null string.
    resources.writeStringsTable(QStringLiteral("UndoStrings"), R"({"Beginpoint": "Start"})");
    EXPECT_EQ(line.presentablePropertyNameForKey(QStringLiteral("beginPoint")), QStringLiteral("Start"));
    EXPECT_EQ(line.presentablePropertyNameForKey(QStringLiteral("endPoint")), QStringLiteral("Endpoint"));
    EXPECT_EQ(line.presentablePropertyNameForKey(QStringLiteral("bounds")), QStringLiteral("Bounds"));
    EXPECT_TRUE(line.presentablePropertyNameForKey(QStringLiteral("opacity")).isNull());
}

TEST(SKTLineTest, DistanceAndAngles)
{
    EXPECT_FLOAT_EQ(SKTLine::distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_DOUBLE_EQ(SKTLine::DegreesToRadians(180), M_PI);
    EXPECT_DOUBLE_EQ(SKTLine::RadiansToDegrees(M_PI / 2), 90);
}

// Draws the line into a white image and answers it.
QImage drawnLine(SKTLine& line, bool beingEdited = false)
{
    QImage image = whiteImage(100, 100);
    QPainter painter(&image);
    DrawingView view(painter);
    line.drawContentsInView(view, beingEdited);
    return image;
}

TEST(SKTLineTest, TheStrokeStopsShortOfAnArrowHeadWhichIsFilled)
{
    auto line = lineFrom({10, 50}, {90, 50}, 6);
    line->setBorderColor(Qt::black);
    line->setDrawEndArrow(true);
    // The tip is at x = 90. At x = 84 the head reaches 6 above the line, whereas the stroke
    // reaches 3, so ink at y = 46 can come from the head alone.
    const QImage withArrow = drawnLine(*line);
    EXPECT_EQ(withArrow.pixel(50, 50), qRgb(0, 0, 0)) << "the stroke";
    EXPECT_EQ(withArrow.pixel(88, 50), qRgb(0, 0, 0)) << "inside the arrow head near its tip";
    // The head is 2 x 6 on each side at 45 degrees: it reaches about 8.5 above and below the line.
    EXPECT_EQ(withArrow.pixel(84, 46), qRgb(0, 0, 0)) << "a wing of the arrow head";
    EXPECT_TRUE(isWhite(withArrow, 92, 50)) << "past the tip";

    // A style of no name strokes nothing but still fills its heads.
    line->setBorderStyle(QStringLiteral("double"));
    const QImage headsOnly = drawnLine(*line);
    EXPECT_TRUE(isWhite(headsOnly, 50, 50));
    EXPECT_EQ(headsOnly.pixel(88, 50), qRgb(0, 0, 0));
}

TEST(SKTLineTest, OpacityAndDashesShowInTheDrawing)
{
    auto line = lineFrom({0, 50}, {100, 50}, 4, QStringLiteral("dashed"));
    line->setBorderColor(Qt::black);
    line->setOpacity(0.5);
    const QImage image = drawnLine(*line);
    // Dashes of 12 on and 12 off, starting one point in.
    int inked = 0, clear = 0;
    for (int x = 0; x < 100; ++x) {
        // Black at half opacity over white is a grey of about 128, and the range of 100 to 160
        // leaves room for rounding. Blended pixels at the ends of a dash may fall outside it and
        // are then counted on neither side.
        const int grey = qRed(image.pixel(x, 50));
        if (grey == 255)
            ++clear;
        else if (grey > 100 && grey < 160)
            ++inked;
    }
    // Dashes and gaps of equal length share the 100 pixels about evenly, near 50 each, so more
    // than 35 of both rules out a solid line and an empty one.
    EXPECT_GT(inked, 35);
    EXPECT_GT(clear, 35);
}

} // namespace
