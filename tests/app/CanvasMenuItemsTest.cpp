/*
 * Looks up menu items by action name, validates them against a responder chain that holds just the
 * graphic view, and sends the same actions down that chain. The view and its selection work on one
 * document holding two text boxes, so the effect of a command is read back from the document, its
 * undo manager or the view's selection. Each command acts on what the one before it left, so the
 * order of the sends within a test matters.
 */
#include "AppTestSupport.h"

#include "app/menus/ResponderChain.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/GraphicSelection.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/Format.h"

// The application menu's canvas commands: the canvas takes them along the responder chain and validates
// their items by their action names.

namespace {

class CanvasMenuItemsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        view.bindGraphics(&document);
        view.bindSelectionIndexes(&selection);
        // The boxes span x 10 to 60 and x 110 to 160, both with their top at 10. Each goes in at
        // index 0, so the one made last comes first.
        for (int i = 0; i < 2; ++i) {
            auto box = std::make_shared<SKTText>();
            box->initWithProperties(
                {{QStringLiteral("bounds"), Format::rect(QRectF(10 + 100 * i, 10, 50, 20))}});
            box->setSelectable(true);
            document.insertGraphics({box}, {0});
        }
    }
    QAction* validated(const char* action)
    {
        QAction* item = nullptr;
        // The search does not stop at a match, so if two items shared an action name the last one
        // would be returned.
        for (QMenu* m : menu.menus()) {
            for (QAction* candidate : m->actions()) {
                if (MainMenu::actionName(candidate) == QLatin1String(action))
                    item = candidate;
            }
        }
        // A missing item is recorded as a failure and comes back as null. Validation runs on every
        // call, so the item's state is that of the moment it was asked for.
        EXPECT_NE(item, nullptr) << action;
        if (item)
            ResponderChain::validateItem({&view}, item);
        return item;
    }

    MainMenu menu{QStringLiteral("HTML Velk Pro")};
    // The selection is built from the document, so the document must be declared before it. The
    // view, declared last, is destroyed first, before the two objects it was bound to.
    SKTDocument document;
    GraphicSelection selection{document};
    SKTGraphicView view;
};

TEST_F(CanvasMenuItemsTest, AlignmentItemsFollowTheCanvasSelection)
{
    EXPECT_FALSE(validated("alignTopEdges")->isEnabled());
    EXPECT_FALSE(validated("bringToFront")->isVisible());
    view.selectAll();
    EXPECT_TRUE(validated("alignTopEdges")->isEnabled());
    EXPECT_TRUE(validated("bringToFront")->isVisible());
    // With both boxes selected, no unselected one is left in front for them to move past.
    EXPECT_FALSE(validated("bringForward")->isEnabled());
    EXPECT_EQ(validated("showOrHideRulers")->text(), QStringLiteral("Show Ruler"));

    ResponderChain::sendAction({&view}, QStringLiteral("alignTopEdges"));
    // The tops are level from the start, so positions could not show that the command arrived; the
    // name of the undo step does.
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Align Top Edges"));
}

TEST_F(CanvasMenuItemsTest, TheAddNewMenuSendsTheSnippetsAndTheSlideshowToTheCanvas)
{
    const struct {
        const char* action;
        const char* className;
        QSizeF size;
    } cases[] = {
        {"addNewHTMLSnippet", "SKTText", {250, 100}},
        {"addYouTubeHTMLSnippet", "SKTText", {640, 480}},
        {"addPaypalSnippet", "SKTText", {700, 200}},
        {"addSlideshow", "SKTSlideshow", {500, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* item = validated(c.action);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isEnabled());
        ASSERT_TRUE(ResponderChain::sendAction({&view}, QString::fromLatin1(c.action)));
        // A new object goes in at the front of the list, so the first graphic is the one this pass
        // added.
        const std::shared_ptr<SKTGraphic> added = document.graphics().first();
        EXPECT_EQ(added->className(), QLatin1String(c.className));
        EXPECT_EQ(added->bounds().size(), c.size);
    }
    // The whole list is compared after all four commands, so exactly one alert may have come up
    // among them.
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Looking for more Buy Button styles?")});
}

TEST_F(CanvasMenuItemsTest, TheEditMenuCopiesPastesAndDuplicatesOnTheCanvas)
{
    EXPECT_FALSE(validated("copy")->isVisible()) << "nothing to copy";
    EXPECT_FALSE(validated("duplicate")->isVisible());
    view.selectAll();
    for (const char* action : {"cut", "copy", "duplicate"}) {
        QAction* item = validated(action);
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << action;
    }
    ResponderChain::sendAction({&view}, QStringLiteral("copy"));
    EXPECT_TRUE(validated("paste")->isEnabled());
    ResponderChain::sendAction({&view}, QStringLiteral("paste"));
    EXPECT_EQ(document.graphics().size(), 4);
    // The two pasted objects lie at the front and replace the originals as the selection.
    // Duplicate then acts on that pair, 4 to 6, and cut takes the two selected objects away, 6 to
    // 4.
    EXPECT_EQ(view.selectionIndexes(), IndexSet({0, 1}));
    ResponderChain::sendAction({&view}, QStringLiteral("duplicate"));
    EXPECT_EQ(document.graphics().size(), 6);
    ResponderChain::sendAction({&view}, QStringLiteral("cut"));
    EXPECT_EQ(document.graphics().size(), 4);
}

} // namespace
