#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "profile/LaunchInitialisation.h"
#include "publish/PagePublishing.h"
#include "publish/feedback/FeedbackSheet.h"
#include "publish/feedback/FeedbackWindowController.h"
#include "publish/share/DocumentSharing.h"
#include "publish/share/ShareWindowController.h"
#include "window/SKTWindowController.h"

#include <QTest>
#include <QToolButton>

// The Share and Send Feedback items of the application's menus, and the share window's Rate App button,
// through the application's responder chain.

namespace {

class ShareFeedbackMenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        DataCentre::initializeData();
        const QString page = savedPage(QStringLiteral("home"), QStringLiteral("Hello"));
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {page});
        document = delegate->documentController().documents().first();
        window = dynamic_cast<SKTWindowController*>(document->windowController());
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    // Validates every item against the active window's chain and chooses the item; false when disabled.
    bool choose(const char* outlet)
    {
        delegate->validateAllMenuItems();
        QAction* item = delegate->mainMenu().item(QString::fromLatin1(outlet));
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
    SKTDocument* document = nullptr;
    SKTWindowController* window = nullptr;
};

} // namespace

TEST_F(ShareFeedbackMenuTest, ShareOpensTheDocumentsShareWindowWhoseRateAppOpensTheFeedbackSheet)
{
    // The website designer hides the item and shows the window after publishing; the item's action takes the
    // same road.
    const QString action = MainMenu::actionName(delegate->mainMenu().item(QStringLiteral("shareMenuItem")));
    EXPECT_EQ(action, QStringLiteral("showShareWindowController"));
    delegate->sendActionNamed(action);
    ShareWindowController* share = PagePublishing::of(*document)->sharing().shareWindowController();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    EXPECT_EQ(share->parentWidget(), window);
    EXPECT_EQ(share->shareButtonList().size(), 4);

    QTest::mouseClick(share->rateAppButton(), Qt::LeftButton);
    EXPECT_FALSE(share->isVisible());
    FeedbackWindowController* sheet = delegate->feedbackSheet().feedbackWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
}

TEST_F(ShareFeedbackMenuTest, SendFeedbackOpensTheSheetOverTheDocumentWindow)
{
    ASSERT_TRUE(choose("feedbackMenuItem"));
    FeedbackWindowController* sheet = delegate->feedbackSheet().feedbackWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
}
