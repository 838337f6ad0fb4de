#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "canvas/view/SKTGraphicView.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

// The menus from the keyboard alone, as the desktop's own applications offer them: F10 opens the menu bar,
// Alt with a title's marked letter opens that menu, the arrow keys and Return choose an item.

namespace {

// The letter Alt goes with to open the menu of the title; none when the title marks none.
std::optional<QChar> markedLetter(const QString& title)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(title);
    if (mnemonic.isEmpty())
        return std::nullopt;
    return QChar(mnemonic[0].key()).toLower();
}

QList<QAction*> shownTitles(const QMenuBar& bar)
{
    QList<QAction*> shown;
    for (QAction* title : bar.actions()) {
        if (title->isVisible() && title->menu())
            shown << title;
    }
    return shown;
}

class MenuKeyboardTest : public TemplateAppTest {
protected:
    // The menu open now, the one the keys go to; null when none is.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static void closeMenus()
    {
        while (QMenu* menu = openMenu())
            QTest::keyClick(menu, Qt::Key_Escape);
    }

    // Opens the menu of the bar's title with Alt and its letter.
    static QMenu* openWithAlt(QMainWindow& window, const QString& title)
    {
        for (QAction* shown : shownTitles(*window.menuBar())) {
            if (MenuMnemonics::plainTitle(shown->text()) != title)
                continue;
            const std::optional<QChar> letter = markedLetter(shown->text());
            EXPECT_TRUE(letter) << title.toStdString();
            if (!letter)
                return nullptr;
            QTest::keyClick(&window, letter->toLatin1(), Qt::AltModifier);
            return openMenu();
        }
        ADD_FAILURE() << "no title " << title.toStdString();
        return nullptr;
    }

    // Walks down the open menu with the arrow key to the titled item, and into it: Right for a submenu,
    // Return for an item. Answers the menu opened, null once an item was chosen or on failure.
    static QMenu* enter(QMenu* menu, const QString& title)
    {
        for (int step = 0; step <= menu->actions().size(); ++step) {
            QAction* active = menu->activeAction();
            if (active && MenuMnemonics::plainTitle(active->text()) == title) {
                QTest::keyClick(menu, active->menu() ? Qt::Key_Right : Qt::Key_Return);
                return active->menu() ? openMenu() : nullptr;
            }
            QTest::keyClick(menu, Qt::Key_Down);
        }
        ADD_FAILURE() << "the keys do not reach " << title.toStdString();
        return nullptr;
    }
};

class MenuKeyboardEveryProductTest : public MenuKeyboardTest, public testing::WithParamInterface<QString> {};

} // namespace

TEST_P(MenuKeyboardEveryProductTest, F10AndAltWithEachTitlesLetterOpenItsMenu)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QList<QAction*> titles = shownTitles(*window->menuBar());
    ASSERT_FALSE(titles.isEmpty());

    QSet<QChar> letters;
    for (QAction* title : titles) {
        const QString plain = MenuMnemonics::plainTitle(title->text());
        SCOPED_TRACE(plain.toStdString());
        // The title reads as before; only its letter is marked, once, and no other title has it.
        EXPECT_EQ(plain, title->menu()->title().remove(u'&'));
        EXPECT_EQ(title->text().count(u'&'), 1) << title->text().toStdString();
        const std::optional<QChar> letter = markedLetter(title->text());
        ASSERT_TRUE(letter);
        EXPECT_TRUE(plain.contains(*letter, Qt::CaseInsensitive));
        EXPECT_FALSE(letters.contains(*letter)) << "the letter " << QString(*letter).toStdString();
        letters.insert(*letter);

        EXPECT_EQ(openWithAlt(*window, plain), title->menu());
        closeMenus();
        EXPECT_EQ(openMenu(), nullptr);
    }

    QTest::keyClick(window, Qt::Key_F10);
    EXPECT_EQ(openMenu(), titles.first()->menu());
    // The arrow keys go on along the bar.
    if (titles.size() > 1) {
        QTest::keyClick(openMenu(), Qt::Key_Right);
        EXPECT_EQ(openMenu(), titles.at(1)->menu());
    }
    closeMenus();
}

INSTANTIATE_TEST_SUITE_P(Products, MenuKeyboardEveryProductTest, testing::ValuesIn(everyProductName()),
                         productTestName);

// F10 and then Escape leave the menus as they were never opened: the keyboard is back on the page, and an
// arrow key does to the selected object what it did before the menu bar was opened.
TEST_P(MenuKeyboardEveryProductTest, AfterF10AndEscapeTheArrowKeysGoToThePageAgain)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    SKTGraphicView& canvas = *window->graphicView();
    window->addGraphicViewTextBox(QStringLiteral("Moved by the keys"), {}, -99, QRectF(40, 40, 200, 40));
    const GraphicList graphics = canvas.graphics();
    ASSERT_FALSE(graphics.isEmpty());
    const qsizetype added = graphics.size() - 1;
    canvas.changeSelectionIndexes({int(added)});
    canvas.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &canvas);
    // Keys as the window system hands them over: to whatever has the keyboard.
    const auto moveRight = [&] {
        const QPointF from = graphics.at(added)->bounds().topLeft();
        QTest::keyClick(window->windowHandle(), Qt::Key_Right);
        return graphics.at(added)->bounds().topLeft() - from;
    };
    const QPointF before = moveRight();

    QTest::keyClick(window->windowHandle(), Qt::Key_F10);
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &canvas);
    EXPECT_EQ(moveRight(), before);
    EXPECT_EQ(openMenu(), nullptr);
}

namespace {

// A step of the main road and the way to it through the menus.
struct RoadStep {
    const char* product;
    QStringList path;
    const char* action;
};

const RoadStep kRoadSteps[] = {
    {"Quarnel Pro 2", {"Settings", "Form Settings..."}, "showFormPreferences"},
    {"HTML Velk Pro", {"File", "Export", "PDF"}, "exportPDFPage"},
    {"HTML Velk Pro", {"Publish", "Publish This Page"}, "publishSinglePageWithImages"},
    {"Fennick Label Designer Pro", {"File", "Contacts..."}, "launchContactList"},
};

class MenuKeyboardRoadTest : public MenuKeyboardTest, public testing::WithParamInterface<RoadStep> {};

std::string roadStepName(const testing::TestParamInfo<RoadStep>& info)
{
    return info.param.action;
}

} // namespace

// The main road's menu items chosen with the keys alone: each reaches its action.
TEST_P(MenuKeyboardRoadTest, TheItemIsChosenWithTheKeysAlone)
{
    const RoadStep& step = GetParam();
    launchAs(QString::fromLatin1(step.product));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QSignalSpy chosen(&delegate->mainMenu(), &MainMenu::itemTriggered);
    // The action runs as it does from the mouse; whatever it asks is answered for it.
    QMenu* menu = openWithAlt(*window, step.path.first());
    for (qsizetype level = 1; menu && level < step.path.size(); ++level)
        menu = enter(menu, step.path.at(level));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(MainMenu::actionName(chosen.first().first().value<QAction*>()), QLatin1String(step.action));
    EXPECT_EQ(openMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MainRoad, MenuKeyboardRoadTest, testing::ValuesIn(kRoadSteps), roadStepName);
