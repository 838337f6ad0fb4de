#include "print/PaperSizes.h"

#include <QSizeF>

#include <gtest/gtest.h>

// Every paper the print sheets name is printed on paper of its own size, in points.
TEST(PaperSizesTest, EachPaperOfTheSheetsHasItsOwnSize)
{
    const struct {
        const char* name;
        QSizeF points;
    } cases[] = {
        {"na-letter", {612, 792}},
        {"na-legal", {612, 1008}},
        {"A3", {842, 1191}},
        {"A4", {595, 842}},
        {"A5", {420, 595}},
        {"B5", {499, 709}},
        {"Tabloid", {792, 1224}},
        {"Tabloid Oversize", {864, 1296}},
        {"Tabloid-Oversize", {864, 1296}},
        {"na-number-10-envelope", {297, 684}},
        {"na-number-9-envelope", {279, 639}},
        {"iso-designated-long-envelope", {312, 624}},
        {"monarch-envelope", {279, 540}},
        // A name no sheet uses falls back to letter paper.
        {"Folio", {612, 792}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size = pageSizeForPaperName(QString::fromLatin1(c.name)).size(QPageSize::Point);
        EXPECT_NEAR(size.width(), c.points.width(), 1.0);
        EXPECT_NEAR(size.height(), c.points.height(), 1.0);
    }
}
