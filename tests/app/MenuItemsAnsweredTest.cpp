#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "app/menus/ResponderChain.h"

#include <QMenu>
#include <QMenuBar>

// The menus offer no item that can never be chosen: in every product, each item the user sees in the menus
// of a page's window that sends an action has something in the window, its page or the application that
// answers it.

namespace {

class MenuItemsAnsweredTest : public TemplateAppTest, public testing::WithParamInterface<QString> {};

} // namespace

TEST_P(MenuItemsAnsweredTest, EveryShownItemOfAPagesWindowIsAnswered)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QList<QObject*> chain = delegate->responderChain();
    QStringList unanswered;
    const std::function<void(QMenu&, const QString&)> walk = [&](QMenu& menu, const QString& place) {
        Q_EMIT menu.aboutToShow();
        for (QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QString here = place + QStringLiteral(" > ") + MenuMnemonics::plainTitle(item->text());
            if (item->menu())
                walk(*item->menu(), here);
            // An item wired to its own work sends no action along the chain.
            else if (!MainMenu::actionName(item).isEmpty() &&
                     !ResponderChain::targetForAction(chain, MainMenu::actionName(item)))
                unanswered << here;
        }
    };
    for (QAction* title : window->menuBar()->actions()) {
        if (title->isVisible() && title->menu())
            walk(*title->menu(), MenuMnemonics::plainTitle(title->text()));
    }
    EXPECT_TRUE(unanswered.isEmpty()) << unanswered.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Products, MenuItemsAnsweredTest, testing::ValuesIn(everyProductName()),
                         productTestName);
