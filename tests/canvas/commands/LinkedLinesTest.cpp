#include "model/GeometryTestSupport.h"

#include "canvas/commands/LineJoins.h"
#include "canvas/commands/LinkedLines.h"
#include "model/SKTLine.h"

#include <gtest/gtest.h>

// Which lines go along when objects move: those joining two objects follow the moved ones; a line with a
// free end, or drawn inside one object, stays; a line the move took along is not moved twice; a box moved
// over a line's end and on, in front of what the line joins, does not take it.

namespace {

struct LinkCase {
    const char* name;
    QPointF begin;
    QPointF end;
    bool movesLeftCard;
    bool movesRightCard;
    bool movesLine;
    QPointF expectedBegin;
    QPointF expectedEnd;
};

// Two cards, (0, 0, 100, 100) and (300, 0, 100, 100); whichever move go 50 down.
class LinkedLinesTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedLinesTest, EndsOnMovedObjectsGoAlong)
{
    ScopedProfile profile;
    const LinkCase& c = GetParam();
    const auto left = placedGraphic(QRectF(0, 0, 100, 100));
    const auto right = placedGraphic(QRectF(300, 0, 100, 100));
    auto line = std::make_shared<SKTLine>();
    line->setSelectable(true);
    line->setBeginPoint(c.begin);
    line->setEndPoint(c.end);
    GraphicList moving;
    if (c.movesLeftCard)
        moving << left;
    if (c.movesRightCard)
        moving << right;
    if (c.movesLine)
        moving << line;

    LineJoins joins;
    const LinkedLines links(joins, {line, left, right}, moving);
    SKTGraphic::translateGraphics(moving, 0, 50);
    links.follow();
    EXPECT_EQ(line->beginPoint(), c.expectedBegin);
    EXPECT_EQ(line->endPoint(), c.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinkedLinesTest,
    ::testing::Values(
        LinkCase{"BetweenCardsOneMoved", {50, 50}, {350, 50}, false, true, false, {50, 50}, {350, 100}},
        LinkCase{"BetweenCardsBothMoved", {50, 50}, {350, 50}, true, true, false, {50, 100}, {350, 100}},
        LinkCase{"BetweenCardsMovedWithThem", {50, 50}, {350, 50}, true, true, true, {50, 100}, {350, 100}},
        LinkCase{"OneEndFree", {50, 50}, {200, 50}, true, false, false, {50, 50}, {200, 50}},
        LinkCase{"InsideOneCard", {10, 10}, {90, 90}, true, false, false, {10, 10}, {90, 90}}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Moves the objects by (dx, dy) as one nudge of the canvas does.
void nudge(LineJoins& joins, const GraphicList& page, const GraphicList& moving, double dx, double dy)
{
    const LinkedLines links(joins, page, moving);
    SKTGraphic::translateGraphics(moving, dx, dy);
    links.follow();
}

// A line between two cards, (0, 0, 100, 100) and (300, 0, 100, 100), and a box in front of them both, above
// the line's begin point; the box is nudged 1 point at a time down over that end, and on.
TEST(LinkedLinesPassing, ABoxNudgedOverALinesEndAndOnLeavesTheLine)
{
    ScopedProfile profile;
    const auto left = placedGraphic(QRectF(0, 0, 100, 100));
    const auto right = placedGraphic(QRectF(300, 0, 100, 100));
    const auto box = placedGraphic(QRectF(0, -60, 120, 40));
    auto line = std::make_shared<SKTLine>();
    line->setSelectable(true);
    line->setBeginPoint({50, 50});
    line->setEndPoint({350, 50});
    const GraphicList page{box, line, left, right};
    LineJoins joins;
    joins.graphicsInserted(page, page);

    for (int step = 0; step < 200; ++step)
        nudge(joins, page, {box}, 0, 1);
    EXPECT_EQ(box->bounds(), QRectF(0, 140, 120, 40));
    EXPECT_EQ(line->beginPoint(), QPointF(50, 50));
    EXPECT_EQ(line->endPoint(), QPointF(350, 50));

    // Back onto the end, where it lies in front of the card: the card still takes the line, the box not.
    for (int step = 0; step < 110; ++step)
        nudge(joins, page, {box}, 0, -1);
    ASSERT_TRUE(box->bounds().contains(line->beginPoint()));
    nudge(joins, page, {left}, 0, 10);
    EXPECT_EQ(line->beginPoint(), QPointF(50, 60));
    nudge(joins, page, {box}, 0, -30);
    EXPECT_EQ(line->beginPoint(), QPointF(50, 60));
    EXPECT_EQ(line->endPoint(), QPointF(350, 50));

    // The line's end dragged onto the box: the box is what it joins now.
    line->setBeginPoint({60, 0});
    ASSERT_TRUE(box->bounds().contains(line->beginPoint()));
    nudge(joins, page, {box}, 0, -5);
    EXPECT_EQ(line->beginPoint(), QPointF(60, -5));
}

// A card that left the page and came back with an undo is joined again; a box that comes onto the page over
// a joined end does not take it.
TEST(LinkedLinesPassing, JoinsFollowCardsLeavingAndComingBack)
{
    ScopedProfile profile;
    const auto left = placedGraphic(QRectF(0, 0, 100, 100));
    const auto right = placedGraphic(QRectF(300, 0, 100, 100));
    auto line = std::make_shared<SKTLine>();
    line->setSelectable(true);
    line->setBeginPoint({50, 50});
    line->setEndPoint({350, 50});
    LineJoins joins;
    joins.graphicsInserted({line, left, right}, {line, left, right});

    joins.graphicsRemoved({right});
    nudge(joins, {line, left}, {left}, 0, 10);
    EXPECT_EQ(line->beginPoint(), QPointF(50, 50)) << "a line with a free end stays";
    joins.graphicsInserted({line, left, right}, {right});
    nudge(joins, {line, left, right}, {right}, 0, 10);
    EXPECT_EQ(line->endPoint(), QPointF(350, 60));

    const auto pasted = placedGraphic(QRectF(330, 30, 60, 60));
    joins.graphicsInserted({pasted, line, left, right}, {pasted});
    nudge(joins, {pasted, line, left, right}, {pasted}, 0, 100);
    EXPECT_EQ(line->endPoint(), QPointF(350, 60));
}

} // namespace
