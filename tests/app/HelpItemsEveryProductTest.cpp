#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include <poppler-qt6.h>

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

TEST_P(HelpItemsEveryProductTest, UserGuideHandsTheDesktopTheProductsOwnGuide)
{
    launchAs(GetParam());
    const QString product = DataCentre::profile().productDisplayName;
    QAction* item = offeredHelpItem(QStringLiteral("launchUserGuide"));
    // Every product that names a guide has it, and offers it; one that names none does not offer the item.
    ASSERT_EQ(item != nullptr, !DataCentre::profile().userGuideFile.isEmpty());
    if (!item)
        return;
    item->trigger();
    ASSERT_EQ(openedURLs.size(), 1);
    ASSERT_TRUE(openedURLs.first().isLocalFile()) << openedURLs.first().toString().toStdString();
    const QString path = openedURLs.first().toLocalFile();
    EXPECT_EQ(QFileInfo(path).fileName(), DataCentre::profile().userGuideFile);
    const std::unique_ptr<Poppler::Document> guide = Poppler::Document::load(path);
    ASSERT_TRUE(guide && !guide->isLocked()) << path.toStdString();
    ASSERT_GE(guide->numPages(), 1);
    QString text;
    for (int page = 0; page < guide->numPages(); ++page)
        text += guide->page(page)->text(QRectF());
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(product)) << text.left(200).toStdString();
    // It tells of the product's menus as the product shows them.
    const QString fileMenu = delegate->mainMenu().menu(QStringLiteral("fileMenu"))->title();
    EXPECT_TRUE(text.contains(fileMenu)) << text.left(400).toStdString();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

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
