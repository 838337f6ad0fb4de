#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGraphic.h"
#include "support/TestMailProgram.h"
#include "support/WaitUntil.h"

#include <QMenuBar>
#include <QUrlQuery>

#include <poppler-qt6.h>

// The Help menu's items, chosen in every product that offers them: Contact Support's mail reaches the mail
// program or the user hears there is none, the guide the desktop is handed is the product's own, reads as one
// and names only menu items the product offers, the getting-started page opens in a window as a new page.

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

    // The text of the guide at the path, with every run of white space one blank.
    static QString guideText(const QString& path)
    {
        const std::unique_ptr<Poppler::Document> guide = Poppler::Document::load(path);
        EXPECT_TRUE(guide && !guide->isLocked()) << path.toStdString();
        if (!guide || guide->isLocked())
            return {};
        EXPECT_GE(guide->numPages(), 1);
        QString text;
        for (int page = 0; page < guide->numPages(); ++page)
            text += guide->page(page)->text(QRectF());
        return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }

    // The menu items a text names as the user finds them: the titles from the menu bar down, each word of a
    // title capitalised, joined by " > " ("File > Export > PNG Image").
    static QStringList namedMenuItems(const QString& text)
    {
        static const QRegularExpression path(
            QStringLiteral("[A-Z][\\w'-]*(?:\\.\\.\\.)?(?: [A-Z][\\w'-]*(?:\\.\\.\\.)?)*"
                           "(?: > [A-Z][\\w'-]*(?:\\.\\.\\.)?(?: [A-Z][\\w'-]*(?:\\.\\.\\.)?)*)+"));
        QStringList named;
        for (auto found = path.globalMatch(text); found.hasNext();)
            named << found.next().captured();
        named.removeDuplicates();
        return named;
    }

    // Whether the window's menus offer the item at the path: each menu on the way opens (and checks its
    // items) and shows the next title; the last is a submenu, or an item the user can choose.
    static bool offersMenuItem(const QMainWindow& window, const QString& path)
    {
        const QStringList titles = path.split(QStringLiteral(" > "));
        QList<QAction*> items = window.menuBar()->actions();
        for (qsizetype level = 0; level < titles.size(); ++level) {
            QAction* found = nullptr;
            for (QAction* item : std::as_const(items)) {
                if (item->isVisible() && !item->isSeparator() &&
                    MenuMnemonics::plainTitle(item->text()) == titles.at(level))
                    found = item;
            }
            if (!found)
                return false;
            if (level + 1 == titles.size())
                return found->menu() || found->isEnabled();
            if (!found->menu())
                return false;
            Q_EMIT found->menu()->aboutToShow();
            items = found->menu()->actions();
        }
        return false;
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
    const QString text = guideText(path);
    EXPECT_TRUE(text.contains(product)) << text.left(200).toStdString();
    // It tells of the product's menus as the product shows them.
    const QString fileMenu =
        MenuMnemonics::plainTitle(delegate->mainMenu().menu(QStringLiteral("fileMenu"))->title());
    EXPECT_TRUE(text.contains(fileMenu)) << text.left(400).toStdString();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// The guide tells of the product's own menus only: every item it names is there on the page a new user makes
// as the guide tells, from the chooser's first template.
TEST_P(HelpItemsEveryProductTest, EveryMenuItemTheUserGuideNamesIsOffered)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("launchUserGuide"));
    if (!item)
        return;
    item->trigger();
    ASSERT_EQ(openedURLs.size(), 1);
    const QStringList named = namedMenuItems(guideText(openedURLs.first().toLocalFile()));
    EXPECT_FALSE(named.isEmpty()) << "the guide tells where its commands are";

    // The user looks through the menus of the getting-started page first, where the product offers it.
    if (QAction* gettingStarted = offeredHelpItem(QStringLiteral("launchGettingStartedGuide"))) {
        gettingStarted->trigger();
        ASSERT_EQ(delegate->documentController().documents().size(), 1);
        SKTDocument* starter = delegate->documentController().documents().first();
        for (const QString& path : named)
            offersMenuItem(*delegate->documentController().windowForDocument(starter), path);
        ASSERT_TRUE(delegate->documentController().closeDocument(starter));
    }
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QStringList missing;
    for (const QString& path : named) {
        if (!offersMenuItem(*window, path))
            missing << path;
    }
    // An item for a selected text box shows once the user selects one.
    const GraphicList graphics = window->document()->graphics();
    for (qsizetype index = 0; index < graphics.size() && !missing.isEmpty(); ++index) {
        if (GraphicClasses::isKindOfClass(*graphics.at(index), GraphicClasses::text)) {
            window->graphicView()->changeSelectionIndexes({int(index)});
            missing.removeIf([window](const QString& path) { return offersMenuItem(*window, path); });
            break;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "the guide names what the product does not offer: "
                                   << missing.join(QStringLiteral(" | ")).toStdString();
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
    // A new page, titled as a page never saved nor named is.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(opened->isDocumentEdited());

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
