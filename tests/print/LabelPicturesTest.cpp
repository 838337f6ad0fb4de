#include "WindowPrintingSupport.h"

#include "print/LabelPictures.h"
#include "window/pages/VelkNSButton.h"

using namespace PrintTestSupport;

// Where a label's picture comes from: a page keeps its picture at one and at twice its screenshot size, and
// the label is read from the smaller that is as fine as its spot on paper, else drawn from the page.

namespace {

enum class Chosen { Single, Twice, Drawn };

struct StoredCase {
    const char* name;
    QSize single;
    QSize twice;
    Chosen chosen;
};

const StoredCase kStoredCases[] = {
    {"TheSingleWhereFineEnough", {800, 305}, {1600, 610}, Chosen::Single},
    {"TheLargerWhereTheSingleIsTooSmall", {400, 152}, {800, 305}, Chosen::Twice},
    {"NeitherWhereBothAreTooSmall", {200, 76}, {400, 152}, Chosen::Drawn},
};

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class LabelPicturesTest : public WindowPrintingTest, public testing::WithParamInterface<StoredCase> {};

} // namespace

TEST_P(LabelPicturesTest, ALabelIsReadFromTheSmallestStoredPictureAsFineAsItsSpot)
{
    const StoredCase& stored = GetParam();
    SKTWindowController& window =
        openDesigns({{QStringLiteral("a"), Qt::red}, {QStringLiteral("b"), Qt::blue}}, kThirtyLabels);
    VelkNSButton* tile = window.grabVelkButtonWithPageName(QStringLiteral("b.") + kExtension);
    ASSERT_TRUE(tile);
    window.pageList().unpackPage(*tile);
    const QString twice = tile->imagePath();
    ASSERT_TRUE(twice.endsWith(QStringLiteral("@2x.png"))) << twice.toStdString();
    const QString single = twice.chopped(7) + QStringLiteral(".png");
    ASSERT_TRUE(filled(Qt::blue, stored.single).save(single));
    ASSERT_TRUE(filled(Qt::blue, stored.twice).save(twice));

    // A spot of 2.625 x 1 inches at 300 dots per inch.
    const LabelPictures pictures(window, QSize(788, 300));
    const LabelSheetJob::Label label = pictures.labelOf(tile);
    switch (stored.chosen) {
    case Chosen::Single:
        EXPECT_EQ(label.path, single);
        break;
    case Chosen::Twice:
        EXPECT_EQ(label.path, twice);
        break;
    case Chosen::Drawn:
        EXPECT_TRUE(label.path.isEmpty());
        EXPECT_FALSE(label.drawing.isNull());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(StoredPictures, LabelPicturesTest, testing::ValuesIn(kStoredCases),
                         [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });
