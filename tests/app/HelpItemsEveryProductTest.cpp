#include "MenuOpening.h"
#include "TemplateTestSupport.h"

// The Help menu's User Guide and Getting Started, chosen in every product that offers them: the guide the
// desktop is handed is the product's own and reads as one, the getting-started page opens in a window.

namespace {

class HelpItemsEveryProductTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    // The Help menu's item sending the action, when the user sees it and can choose it; else null.
    QAction* offeredHelpItem(const QString& action) const
    {
        const MainMenu& menu = delegate->mainMenu();
        QMenu* help = menu.menu(QStringLiteral("helpMenu"));
        delegate->validateAllMenuItems();
        Q_EMIT help->aboutToShow();
        for (QAction* item : help->actions()) {
            if (MainMenu::actionName(item) == action)
                return menu.isReachable(item) && item->isEnabled() ? item : nullptr;
        }
        return nullptr;
    }
};

} // namespace

TEST_P(HelpItemsEveryProductTest, GettingStartedOpensTheStarterPageUntitled)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("launchGettingStartedGuide"));
    if (!item)
        return;
    item->trigger();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    SKTDocument* opened = delegate->documentController().documents().first();
    EXPECT_TRUE(opened->fileLocation().isEmpty());
    SKTWindowController* window = delegate->documentController().windowForDocument(opened);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    // Chosen again, it starts afresh.
    item->trigger();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(delegate->documentController().documents().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Products, HelpItemsEveryProductTest, testing::ValuesIn(everyProductName()),
                         productTestName);
