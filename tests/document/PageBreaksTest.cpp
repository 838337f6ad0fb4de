#include "document/core/PageBreaks.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRectF>

namespace {

struct BreaksCase {
    const char* name;
    double height;
    double bandHeight;
    QList<QRectF> frames;
    QList<double> bottoms; // of the bands, top to bottom
};

class PageBreaksTest : public testing::TestWithParam<BreaksCase> {};

TEST_P(PageBreaksTest, BandsCoverThePageAndEndBetweenObjects)
{
    const BreaksCase& c = GetParam();
    const QList<QRectF> bands = PageBreaks::bands(1000, c.height, c.bandHeight, c.frames);
    QList<double> bottoms;
    double top = 0;
    for (const QRectF& band : bands) {
        EXPECT_DOUBLE_EQ(band.top(), top);
        EXPECT_DOUBLE_EQ(band.width(), 1000);
        EXPECT_LE(band.height(), c.bandHeight + 0.5);
        top = band.bottom();
        bottoms << band.bottom();
    }
    EXPECT_EQ(bottoms, c.bottoms);
}

// Photos 150 high with captions, 210 apart, from 110 down, as on a day page of photos.
QList<QRectF> photoColumn(int count)
{
    QList<QRectF> frames{QRectF(0, 0, 1100, 100)};
    for (int n = 0; n < count; ++n) {
        frames << QRectF(100, 110 + 210 * n, 200, 150) << QRectF(100, 260 + 210 * n, 800, 50);
    }
    return frames;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageBreaksTest,
    testing::Values(
        BreaksCase{"FitsOnOneSheet", 900, 1294, photoColumn(3), {900}},
        BreaksCase{"EmptyPageIsCutAtEverySheet", 2500, 1000, {}, {1000, 2000, 2500}},
        // The first sheet would end in the fifth photo (950 to 1100), the second in the last caption (1940
        // to 1990): each ends above what it would cut.
        BreaksCase{"EndsAboveWhatItWouldCut", 2000, 1000, photoColumn(9), {950, 1940, 2000}},
        // An object taller than a sheet is cut where the sheet ends, without a sheet left near empty above
        // it.
        BreaksCase{
            "AnObjectTallerThanASheetIsCut", 2600, 1000, {QRectF(0, 100, 500, 2400)}, {1000, 2000, 2600}},
        // Less than half a point left is no sheet of its own.
        BreaksCase{"NoSheetForAScrap", 1000.3, 1000, {}, {1000.3}}),
    [](const testing::TestParamInfo<BreaksCase>& info) { return std::string(info.param.name); });

} // namespace
