/*
 * Sends menu actions to a document window through a responder chain made by hand, and checks how
 * the window validates and answers them. The fixture keeps one document with one window on it; a
 * test looks up an item by its action, validates it against the chain, then sends the action or
 * reads the item's state. Further windows are not handed back by the action, so they are looked
 * for among the application's top-level widgets. A closed window is deleted later, so deferred
 * deletions are delivered before its QPointer is checked.
 */
#include "AppTestSupport.h"

#include "app/menus/ResponderChain.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGraphic.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QPointer>

// The application menu's items that the document window answers along the responder chain.

namespace {

class DocumentWindowMenuItemsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        window = std::make_unique<SKTWindowController>(document);
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, while the document it was built on and what the base fixture set
        // up still stand.
        window.reset();
        AppTest::TearDown();
    }

    // The first item sending the action wins. ADD_FAILURE marks the test as failed but does not
    // stop it, so a caller asserts on the result before using the pointer.
    QAction* item(const char* action) const
    {
        for (QMenu* m : menu.menus()) {
            for (QAction* candidate : m->actions()) {
                if (MainMenu::actionName(candidate) == QLatin1String(action))
                    return candidate;
            }
        }
        ADD_FAILURE() << action;
        return nullptr;
    }

    // The document windows on screen other than the first.
    QList<SKTWindowController*> furtherWindows() const
    {
        QList<SKTWindowController*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<SKTWindowController*>(widget);
            if (other && other != window.get() && other->isVisible())
                found << other;
        }
        return found;
    }

    MainMenu menu{QStringLiteral("HTML Velk Pro")};
    // Declared before the window, so it is destroyed after it: members go in reverse order.
    SKTDocument document;
    std::unique_ptr<SKTWindowController> window;
};

TEST_F(DocumentWindowMenuItemsTest, TheNewWindowItemOpensAFurtherWindowOnTheDocumentThatClosesWithoutAsking)
{
    QAction* newWindow = item("newDocumentWindow");
    ASSERT_TRUE(newWindow);
    ResponderChain::validateItem({window.get()}, newWindow);
    EXPECT_TRUE(newWindow->isEnabled());
    EXPECT_EQ(newWindow->text(), QStringLiteral("New window for 'Untitled'"));

    ASSERT_TRUE(ResponderChain::sendAction({window.get()}, MainMenu::actionName(newWindow)));
    const QList<SKTWindowController*> further = furtherWindows();
    ASSERT_EQ(further.size(), 1);
    QPointer<SKTWindowController> second = further.first();
    EXPECT_EQ(second->document(), &document);

    // Both windows show the same page: an object added to it is on both canvases.
    auto graphic = std::make_shared<SKTGraphic>();
    graphic->setBounds(QRectF(10, 10, 50, 50));
    document.insertGraphics({graphic}, {0});
    EXPECT_EQ(second->graphicView()->graphics(), document.graphics());
    EXPECT_EQ(window->graphicView()->graphics(), document.graphics());

    // The page is edited, yet closing the further window asks nothing and leaves the first one on it.
    EXPECT_TRUE(second->close());
    // Deferred deletions wait for an event loop to take them up, and none runs here; asking for
    // this event type by name delivers them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_EQ(window->document(), &document);
    EXPECT_EQ(window->graphicView()->graphics().size(), 1);
}

TEST_F(DocumentWindowMenuItemsTest, AFurtherWindowGoesWithItsDocument)
{
    auto page = std::make_unique<SKTDocument>();
    SKTWindowController first(*page);
    ResponderChain::sendAction({&first}, QStringLiteral("newDocumentWindow"));
    ASSERT_EQ(furtherWindows().size(), 1);
    QPointer<SKTWindowController> second = furtherWindows().first();
    // The document goes while both windows still stand. The first is a local and lives to the end
    // of the test, so the QPointer watches the second.
    page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

TEST_F(DocumentWindowMenuItemsTest, TheAddPageItemIsHiddenWhileTheWindowListsNoPage)
{
    QAction* addPage = item("addIntoGroup");
    ASSERT_TRUE(addPage);
    ASSERT_TRUE(addPage->menu());
    ResponderChain::validateItem({window.get()}, addPage);
    EXPECT_FALSE(addPage->isVisible());
    EXPECT_FALSE(addPage->isEnabled());

    VelkNSButton tile;
    tile.setPageName(QStringLiteral("index"));
    window->setSiteIconArray({&tile});
    ResponderChain::validateItem({window.get()}, addPage);
    EXPECT_TRUE(addPage->isVisible());
    EXPECT_TRUE(addPage->isEnabled());
    // Without a document window nothing answers the item.
    ResponderChain::validateItem({}, addPage);
    EXPECT_FALSE(addPage->isEnabled());
}

} // namespace
