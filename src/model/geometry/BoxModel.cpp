/*
 * Turns the padding and margin levels of a graphic into stored values, those values into points,
 * and the points into the nested rectangles of its box. One table gives the levels, and another of
 * member pointers lets the same loops treat all eight sides alike. drawBoxModel() refreshes the
 * point values before deriving rectangles from them. applyPaddingAndMargin() calls it first to
 * learn the content height, then writes the new values and sets a height that fits them.
 */
#include "model/geometry/BoxModel.h"

#include "model/GraphicContext.h"
#include "model/SKTGraphic.h"

#include <array>

namespace BoxModel {

namespace {

// The two numbers have different units, so a level means something only together with the kind of
// side: "Medium" is 30 points at the top but 10 percent of the width at the left.
struct Level {
    const char* name;
    int topOrBottom; // points
    int leftOrRight; // percent
};

constexpr std::array<Level, 7> kLevels{{
    {"None", 0, 0},
    {"Tiny", 10, 2},
    {"Small", 20, 5},
    {"Medium", 30, 10},
    {"Large", 50, 15},
    {"XL", 75, 20},
    {"XXL", 100, 30},
}};

} // namespace

const QStringList& levelNames()
{
    // Built once, on the first call, in table order, so kLevels has to stay sorted from smallest
    // to largest.
    static const QStringList names = [] {
        QStringList list;
        for (const Level& level : kLevels)
            list << QString::fromLatin1(level.name);
        return list;
    }();
    return names;
}

std::optional<int> levelValue(const QString& level, bool topOrBottomSide)
{
    for (const Level& entry : kLevels) {
        // The match is exact and case-sensitive. "None" is a level and gives 0, which is not the
        // same as no value.
        if (level == QLatin1String(entry.name))
            return topOrBottomSide ? entry.topOrBottom : entry.leftOrRight;
    }
    return std::nullopt;
}

} // namespace BoxModel

namespace {

using G = SKTGraphic;

// One of the eight padding and margin values with its unit, level and value in points.
struct Side {
    // A number whose meaning depends on the unit: a percentage if that is kPercentUnit, otherwise
    // points.
    int (G::*value)() const;
    void (G::*setValue)(int);
    QString (G::*unit)() const;
    void (G::*setUnit)(QString);
    QString (G::*level)() const;
    float (G::*inPx)() const;
    void (G::*setInPx)(float);
    bool topOrBottom;
};

// In the order the levels are applied: margins before paddings; top, bottom, right, left.
const std::array<Side, 8>& sides()
{
    // Rows are filled by position and must follow the field order of Side. Accessors of different
    // sides share their types, so a mixed-up pair would still compile.
    static const std::array<Side, 8> table{{
        {&G::topMargin, &G::setTopMargin, &G::topMarginType, &G::setTopMarginType, &G::topMarginLevelString,
         &G::topMarginInPx, &G::setTopMarginInPx, true},
        {&G::bottomMargin, &G::setBottomMargin, &G::bottomMarginType, &G::setBottomMarginType,
         &G::bottomMarginLevelString, &G::bottomMarginInPx, &G::setBottomMarginInPx, true},
        {&G::rightMargin, &G::setRightMargin, &G::rightMarginType, &G::setRightMarginType,
         &G::rightMarginLevelString, &G::rightMarginInPx, &G::setRightMarginInPx, false},
        {&G::leftMargin, &G::setLeftMargin, &G::leftMarginType, &G::setLeftMarginType,
         &G::leftMarginLevelString, &G::leftMarginInPx, &G::setLeftMarginInPx, false},
        {&G::topPadding, &G::setTopPadding, &G::topPaddingType, &G::setTopPaddingType,
         &G::topPaddingLevelString, &G::topPaddingInPx, &G::setTopPaddingInPx, true},
        {&G::bottomPadding, &G::setBottomPadding, &G::bottomPaddingType, &G::setBottomPaddingType,
         &G::bottomPaddingLevelString, &G::bottomPaddingInPx, &G::setBottomPaddingInPx, true},
        {&G::rightPadding, &G::setRightPadding, &G::rightPaddingType, &G::setRightPaddingType,
         &G::rightPaddingLevelString, &G::rightPaddingInPx, &G::setRightPaddingInPx, false},
        {&G::leftPadding, &G::setLeftPadding, &G::leftPaddingType, &G::setLeftPaddingType,
         &G::leftPaddingLevelString, &G::leftPaddingInPx, &G::setLeftPaddingInPx, false},
    }};
    return table;
}

// The box values are caches rewritten at every drawing; observers hear only of real changes.
template <class T> void store(G& g, T (G::*get)() const, void (G::*set)(T), const T& value)
{
    if ((g.*get)() != value)
        (g.*set)(value);
}

} // namespace

void BoxModel::storePointValues(SKTGraphic& g, const QSizeF& size)
{
    for (const Side& side : sides()) {
        const int value = (g.*side.value)();
        double points = value;
        // 5 percent of a width of 250 gives 12.5 points; dividing by 100.0 keeps the fraction.
        if ((g.*side.unit)() == kPercentUnit)
            points = value / 100.0 * (side.topOrBottom ? size.height() : size.width());
        store(g, side.inPx, side.setInPx, float(points));
    }
}

void SKTGraphic::drawBoxModel()
{
    BoxModel::storePointValues(*this, bounds().size());
    // With bounds of 200 x 100 at the origin, a border of 2, margins of 10 and paddings of 5, the
    // rectangles start at 1, 10, 12, 15 and 17 on both axes, and the content is 166 x 66.
    const QRectF b = bounds();
    const double bw = countedBorderWidth();
    const double halfBorder = countedBorderWidth() / 2; // whole points, as the border is drawn
    const double lm = leftMarginInPx(), rm = rightMarginInPx(), tm = topMarginInPx(), bm = bottomMarginInPx();
    const double lp = leftPaddingInPx(), rp = rightPaddingInPx(), tp = topPaddingInPx(),
                 bp = bottomPaddingInPx();

    // The border alone insets this rectangle; the margins play no part in it.
    store<QRectF>(*this, &G::drawRect, &G::setDrawRect,
                  QRectF(b.x() + halfBorder, b.y() + halfBorder, b.width() - bw, b.height() - bw));
    store<QRectF>(*this, &G::noMarginRect, &G::setNoMarginRect,
                  QRectF(b.x() + lm, b.y() + tm, b.width() - rm - lm, b.height() - tm - bm));
    store<QRectF>(*this, &G::noMarginNoBorderRect, &G::setNoMarginNoBorderRect,
                  QRectF(b.x() + lm + bw, b.y() + tm + bw, b.width() - rm - lm - 2 * bw,
                         b.height() - tm - bm - 2 * bw));
    store<QRectF>(*this, &G::noPaddingNoMarginRect, &G::setNoPaddingNoMarginRect,
                  QRectF(b.x() + lm + lp, b.y() + tm + tp, b.width() - rm - lm - rp - lp,
                         b.height() - tm - bm - tp - bp));
    store<QRectF>(*this, &G::contentRect, &G::setContentRect,
                  QRectF(b.x() + lm + lp + bw, b.y() + tm + tp + bw, b.width() - lm - lp - rm - rp - 2 * bw,
                         b.height() - tm - tp - bm - bp - 2 * bw));
}

void SKTGraphic::applyPaddingAndMargin()
{
    // The content height is what the new levels are built around; take it from the box as it stands now,
    // not from whatever was drawn last.
    drawBoxModel();
    const double contentHeight = contentRect().height();

    for (const Side& side : sides()) {
        const std::optional<int> value = BoxModel::levelValue((this->*side.level)(), side.topOrBottom);
        // A side whose level is not in the table keeps its value and unit.
        if (!value)
            continue;
        (this->*side.setValue)(*value);
        (this->*side.setUnit)(side.topOrBottom ? BoxModel::kPixelUnit : BoxModel::kPercentUnit);
    }
    // The loop changed values and units but not the points, which the sum below reads. A
    // percentage left on a top or bottom side is taken of the height before the resize.
    BoxModel::storePointValues(*this, bounds().size());

    // The border is part of the box: leaving it out would shrink the box at every application of the same
    // levels.
    const QRectF b = bounds();
    // With content of 100, top and bottom margins at "Small", paddings at "None" and a border of
    // 1, this is 20 + 0 + 100 + 20 + 0 + 2 = 142.
    const double height = topMarginInPx() + topPaddingInPx() + contentHeight + bottomMarginInPx() +
                          bottomPaddingInPx() + 2.0 * countedBorderWidth();
    // The fraction is cut off, so growth of less than a point pushes nothing, and neither does
    // shrinking. The push starts from the old bottom edge and so has to come before setBounds().
    const int growth = int((b.y() + height) - (b.y() + b.height()));
    GraphicContext* context = graphicContext();
    if (growth > 0 && isSectionContainer() && context)
        context->identifyAndPushSectionsDownwardByDifference(QRectF(b.x(), b.bottom(), b.width(), growth));
    setBounds(QRectF(b.x(), b.y(), b.width(), height));
}
