#include "MainRoadSupport.h"

#include "inspector/library/DragIconView.h"
#include "model/SKTLine.h"

// The dashed branch between two family-tree cards joins them wherever either goes: a card dragged by hand
// or nudged takes its end of the branch along, the saved page keeps the branch so, and Undo brings card and
// branch back together.

namespace {

std::shared_ptr<SKTLine> onlyLine(const SKTDocument& document)
{
    std::shared_ptr<SKTLine> found;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (auto line = std::dynamic_pointer_cast<SKTLine>(graphic)) {
            EXPECT_FALSE(found) << "one branch";
            found = line;
        }
    }
    return found;
}

} // namespace

TEST_F(MainRoadTest, AFamilyTreeBranchFollowsTheCardsItJoins)
{
    launchAs(QStringLiteral("Tazmir Family Tree Maker"));
    const QString site = pathInHome(QStringLiteral("Sites/Family"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    SKTDocument& document = *window->document();
    clickSegment(window, QStringLiteral("sidebarSwitchSegmentedControl"), QStringLiteral("Add"));
    DragIconView* individual = libraryItem(*window, QStringLiteral("velk_individual"));
    DragIconView* mother = libraryItem(*window, QStringLiteral("velk_mother"));
    ASSERT_TRUE(individual && mother);

    dropFromLibrary(*individual, canvas, pixel(canvas, QPointF(100, 300)));
    ASSERT_FALSE(document.graphics().isEmpty());
    const QRectF person = document.graphics().front()->bounds();
    clickOnCanvas(canvas, person.center());
    ASSERT_FALSE(canvas.selectedGraphics().isEmpty());
    dropFromLibrary(*mother, canvas, pixel(canvas, QPointF(700, 300)));
    const std::shared_ptr<SKTLine> branch = onlyLine(document);
    ASSERT_TRUE(branch);
    const QPointF personEnd = branch->beginPoint();
    const QPointF motherEnd = branch->endPoint();

    // The mother's card dragged 200 down by a spot off the branch: the branch's end on it goes along, the
    // other stays.
    const QPointF grip(motherEnd.x() - 120, motherEnd.y() + 80);
    clickOnCanvas(canvas, grip);
    ASSERT_FALSE(canvas.selectedGraphics().isEmpty());
    ASSERT_FALSE(canvas.selectedGraphics().contains(branch)) << "the card is selected, not the branch";
    dragOnCanvas(canvas, grip, grip + QPointF(0, 200));
    EXPECT_EQ(branch->beginPoint(), personEnd);
    EXPECT_EQ(branch->endPoint(), motherEnd + QPointF(0, 200));

    // A nudge moves it along too, one point.
    QTest::keyClick(&canvas, Qt::Key_Right);
    EXPECT_EQ(branch->endPoint(), motherEnd + QPointF(1, 200));

    // Undo of the nudge and of the drag brings card and branch back together.
    window->undo();
    EXPECT_EQ(branch->endPoint(), motherEnd + QPointF(0, 200));
    window->undo();
    EXPECT_EQ(branch->endPoint(), motherEnd);
    EXPECT_EQ(branch->beginPoint(), personEnd);
    window->redo();
    EXPECT_EQ(branch->endPoint(), motherEnd + QPointF(0, 200));

    // The saved page keeps the branch where the cards are.
    SKTWindowController* reopened = saveCloseAndReopen(window, site);
    ASSERT_NE(reopened, nullptr);
    const std::shared_ptr<SKTLine> stored = onlyLine(*reopened->document());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->beginPoint(), personEnd);
    EXPECT_EQ(stored->endPoint(), motherEnd + QPointF(0, 200));
}
