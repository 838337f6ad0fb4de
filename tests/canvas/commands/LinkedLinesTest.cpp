#include "model/GeometryTestSupport.h"

#include "canvas/commands/LinkedLines.h"
#include "model/SKTLine.h"

#include <gtest/gtest.h>

// Which lines go along when objects move: those joining two objects follow the moved ones; a line with a
// free end, or drawn inside one object, stays; a line the move took along is not moved twice.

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

    const LinkedLines links({line, left, right}, moving);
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

} // namespace
