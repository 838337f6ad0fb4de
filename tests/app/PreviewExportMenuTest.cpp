/*
 * Drives preview and export menu items against a page document without starting the whole
 * application. The fixture installs the window and publishing factories, builds a document with
 * its folders and names, and then makes its windows. Each test picks an item by outlet name, has
 * it validated and sent along a chain holding just that document, and then looks at the panel
 * request or the preview window that results.
 */
#include "AppTestSupport.h"

#include "app/menus/ResponderChain.h"
#include "document/facade/SKTDocument.h"
#include "publish/PagePublishing.h"
#include "publish/WebPreviewWindow.h"
#include "window/SKTWindowController.h"

#include <QDir>

// The File and View menu items of the preview and the page exports reach the page document's operations
// along the responder chain.

namespace {

class PreviewExportMenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        DataCentre::mutableProfile().workingFolderPath = pathInHome(QStringLiteral("Working"));
        // Both installs come before the document and its makeWindowControllers call, so that the
        // factories are in place when they are needed.
        SKTWindowController::installAsWindowMaker();
        PagePublishing::install();
        document = std::make_unique<SKTDocument>();
        document->canvasState() = PageCanvasState::ofLaunchProfile();
        const QString folder = pathInHome(QStringLiteral("Working/ReceivedPages/page"));
        // The folder is created on disk before the document is given it as its temporary save
        // path.
        QDir().mkpath(folder);
        document->setTempSavePathLocal(folder);
        document->setPageFileExtension(QStringLiteral("html"));
        document->setFileLocation(pathInHome(QStringLiteral("Site/P.velkpage")));
        document->setPageName(QStringLiteral("P"));
        document->makeWindowControllers();
    }
    void TearDown() override
    {
        // The document goes first, while the factories and the base fixture's set-up still stand.
        // The factories are static and would outlast this test, so they are then emptied.
        document.reset();
        SKTDocument::setDocumentPublishingFactory({});
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }

    // Validates the item against the document and chooses it; answers whether it was enabled.
    bool choose(const char* outlet)
    {
        QAction* item = menu.item(QString::fromLatin1(outlet));
        EXPECT_NE(item, nullptr) << outlet;
        // EXPECT_NE records the failure but does not stop, so a missing item must leave here
        // before it is dereferenced.
        if (!item)
            return false;
        const QList<QObject*> chain{document.get()};
        ResponderChain::validateItem(chain, item);
        // A disabled item sends nothing, and an enabled one still gives false if sendAction does.
        return item->isEnabled() && ResponderChain::sendAction(chain, MainMenu::actionName(item));
    }

    // Built with the fixture object, so it exists before SetUp runs.
    MainMenu menu{QStringLiteral("HTML Velk Pro")};
    std::unique_ptr<SKTDocument> document;
};

} // namespace

TEST_F(PreviewExportMenuTest, ThePictureAndFolderExportItemsOpenTheirPanels)
{
    const struct {
        const char* outlet;
        QStringList allowedTypes;
        QString title;
    } cases[] = {
        {"exportToPDFMenuItem", {"PDF"}, {}},
        {"exportToPNGMenuItem", {"PNG", "png"}, {}},
        {"exportToJPGMenuItem", {"JPG", "JPEG", "jpg", "jpeg"}, {}},
        {"exportToRawFilesMenuItem", {}, QStringLiteral("Select location for export")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        // The count runs on through the loop, so each item is checked for exactly one request more
        // than before it.
        const int before = panels.requestCount();
        // The answer is set before the item is chosen, and as a cancel, since only the request
        // matters here.
        panels.cancel();
        ASSERT_TRUE(choose(c.outlet));
        EXPECT_EQ(panels.requestCount(), before + 1);
        EXPECT_EQ(panels.lastRequest().allowedFileTypes, c.allowedTypes);
        EXPECT_EQ(panels.lastRequest().title, c.title);
    }
}

TEST_F(PreviewExportMenuTest, TheWebPreviewItemOpensThePreview)
{
    ASSERT_TRUE(choose("webPreviewMenuItem"));
    // The cast gives null if the document's publishing is of another type; the assertions stop the
    // test before a null pointer is used.
    auto* publishing = dynamic_cast<PagePublishing*>(document->publishing());
    ASSERT_NE(publishing, nullptr);
    ASSERT_NE(publishing->webPreviewWindowController(), nullptr);
    EXPECT_TRUE(publishing->webPreviewWindowController()->isVisible());
    EXPECT_EQ(publishing->webPreviewWindowController()->windowTitle(), QStringLiteral("Preview"));
}
