/*
 * Builds tables of different grid types on a page and checks when isGraphicInASection reports that
 * an object overlaps a section. The answer depends on what the document holds at the time of the
 * call, so the order of adding and asking matters.
 */
#include "document/core/SectionOverlap.h"
#include "PageAssemblyTestSupport.h"
#include "model/SKTGalleryGrid.h"

// Whether a page object lies over a section, as the responsive page asks it while placing galleries.

namespace {

using namespace PageObjects;

std::shared_ptr<SKTTable> grid(const QString& gridType, const QRectF& bounds)
{
    // The grid type set below is all that separates a section from a plain table here.
    auto table = section(bounds, {sectionColumn(bounds, 12, 12, 12, 12, QStringLiteral("FFFFFF"))});
    table->setGridType(gridType);
    return table;
}

std::shared_ptr<SKTGalleryGrid> galleryAt(const QRectF& bounds)
{
    auto gallery = std::make_shared<SKTGalleryGrid>();
    gallery->setBounds(bounds);
    return gallery;
}

class SectionOverlapTest : public ReopenedPageTest {};

} // namespace

TEST_F(SectionOverlapTest, ASectionNeverLiesInItselfButDoesInAnotherSection)
{
    const auto first = grid(QStringLiteral("section"), QRectF(0, 0, 900, 200));
    add(first);
    EXPECT_FALSE(isGraphicInASection(document, first.get()));
    const auto second = grid(QStringLiteral("sectionTemplate"), QRectF(0, 150, 900, 200));
    add(second);
    // The two share the strip from y 150 to 200, so the answer for the first flips once the second
    // is added.
    EXPECT_TRUE(isGraphicInASection(document, first.get()));
    EXPECT_TRUE(isGraphicInASection(document, second.get()));
}

TEST_F(SectionOverlapTest, OverlapDecidesAndOnlySectionsCount)
{
    // These two cover every case's bounds, so a check that ignored the grid type would fail the
    // false cases.
    add(grid(QStringLiteral("table"), QRectF(0, 0, 900, 900)));
    add(grid(QStringLiteral("navbar_centered"), QRectF(0, 0, 900, 900)));
    add(grid(QStringLiteral("section"), QRectF(0, 0, 300, 100)));
    struct Case {
        QRectF bounds;
        bool inASection;
    };
    const Case cases[] = {
        {QRectF(250, 50, 400, 400), true},   // partly over the section
        {QRectF(10, 10, 20, 20), true},      // wholly inside it
        {QRectF(0, 0, 900, 900), true},      // around it
        {QRectF(400, 400, 100, 100), false}, // only over the table and the component
        {QRectF(300, 0, 50, 50), false},     // touching its right edge
    };
    for (const Case& c : cases) {
        // The gallery is never added to the document; only its bounds matter.
        const auto gallery = galleryAt(c.bounds);
        EXPECT_EQ(isGraphicInASection(document, gallery.get()), c.inASection) << c.bounds.x();
    }
    EXPECT_FALSE(isGraphicInASection(document, nullptr));
}
