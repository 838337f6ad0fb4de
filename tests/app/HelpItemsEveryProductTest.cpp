#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "support/TestMailProgram.h"
#include "support/WaitUntil.h"

#include <QUrlQuery>

#include <poppler-qt6.h>

// The Help menu's items, chosen in every product that offers them: Contact Support's mail reaches the mail
// program or the user hears there is none, the guide the desktop is handed is the product's own and reads as
// one, the getting-started page opens in a window.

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

TEST_P(HelpItemsEveryProductTest, ContactSupportMailsOrSaysThereIsNoMailProgram)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("showHelpAlert"));
    ASSERT_NE(item, nullptr);
    const ProductProfile& profile = DataCentre::profile();
    {
        TestMailProgram desktop(pathInHome(QStringLiteral("no-mail/x")).chopped(2),
                                TestMailProgram::Desktop::WithoutMailProgram);
        alerts.answer(QStringLiteral("Email"));
        item->trigger();
        ASSERT_TRUE(waitUntil([this] { return alerts.records().size() > 1; }, 20000))
            << alerts.messages().join(u'|').toStdString();
        EXPECT_EQ(alerts.messages(), (QStringList{QStringLiteral("Need help with this App?"),
                                                  QStringLiteral("No mail program")}));
    }
    alerts.clear();
    TestMailProgram desktop(pathInHome(QStringLiteral("mail/x")).chopped(2),
                            TestMailProgram::Desktop::WithMailProgram);
    alerts.answer(QStringLiteral("Email"));
    item->trigger();
    const QUrl address(desktop.receivedAddress(20000));
    EXPECT_EQ(address.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(address.path(), profile.supportEmail);
    EXPECT_EQ(QUrlQuery(address).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Help with %1 %2").arg(profile.productDisplayName, profile.appVersion));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Need help with this App?")});
}

INSTANTIATE_TEST_SUITE_P(Products, HelpItemsEveryProductTest, testing::ValuesIn(everyProductName()),
                         productTestName);
