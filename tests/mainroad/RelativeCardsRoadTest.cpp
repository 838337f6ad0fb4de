#include "MainRoadSupport.h"

#include "inspector/library/DragIconView.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"

// The family tree's relation items dragged by hand from the Add panel onto one spot of the page, one after
// the other: each card is headed by the relation the user dragged, lies on the page and covers no card that
// was there before.

namespace {

const QStringList kRelationCodes = {"velk_mother", "velk_father", "velk_brother", "velk_sister",
                                    "velk_sibling"};

// What the page holds besides the branches between cards.
QList<QRectF> cardsOn(const GraphicList& graphics)
{
    QList<QRectF> cards;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!std::dynamic_pointer_cast<SKTLine>(graphic))
            cards << graphic->bounds();
    }
    return cards;
}

} // namespace

TEST_F(MainRoadTest, EveryRelationDroppedFromTheAddPanelMakesACardOfItsOwnOnThePage)
{
    launchAs(QStringLiteral("Tazmir Family Tree Maker"));
    SKTWindowController* window = startNewWebsiteFromBlank(pathInHome(QStringLiteral("Sites/Family")));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    SKTDocument& document = *window->document();
    const QRectF page(QPointF(0, 0), canvas.canvasSize());
    ASSERT_FALSE(page.isEmpty());
    clickSegment(window, QStringLiteral("sidebarSwitchSegmentedControl"), QStringLiteral("Add"));
    QList<DragIconView*> relations;
    for (DragIconView* item : window->findChildren<DragIconView*>()) {
        if (kRelationCodes.contains(item->dragAndDropCodeName()) && item->isVisibleTo(window))
            relations << item;
    }
    ASSERT_EQ(relations.size(), 28) << "Mother to Cousin";

    // Near the page's top left corner, where the title above a card at the spot would stand off the page. A
    // card lies there first; each relation dropped on it makes its own card beside it, then is undone.
    const QPointF spot(10, 10);
    ASSERT_TRUE(dragFromLibraryByHand(*relations.first(), canvas, spot, spot));
    const GraphicList before = document.graphics();
    for (DragIconView* item : relations) {
        SCOPED_TRACE(item->objectTitle().toStdString());
        ASSERT_TRUE(dragFromLibraryByHand(*item, canvas, spot, spot));
        GraphicList added;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (!before.contains(graphic))
                added << graphic;
        }
        ASSERT_FALSE(added.isEmpty()) << "the drop makes a card";
        QStringList texts;
        QRectF card;
        for (const std::shared_ptr<SKTGraphic>& graphic : added) {
            if (const auto text = std::dynamic_pointer_cast<SKTText>(graphic))
                texts << text->textString();
            card = card.united(graphic->bounds());
        }
        EXPECT_TRUE(texts.contains(item->objectTitle()))
            << "the card says " << texts.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(card)) << "the card " << rectText(card) << " lies on the page";
        for (const QRectF& other : cardsOn(before))
            EXPECT_FALSE(card.intersects(other)) << rectText(card) << " covers " << rectText(other);
        window->undo();
        ASSERT_EQ(document.graphics(), before) << "one Undo takes the card away";
    }
}
