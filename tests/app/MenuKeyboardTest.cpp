#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/PageCanvasState.h"
#include "document/facade/SKTDocument.h"
#include "platform/KeyboardWindows.h"
#include "support/BusyWindowManager.h"
#include "support/OpenedWindows.h"
#include "support/RealKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <tuple>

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

    // The X names of the keys that choose the item from the window: Alt with the title's letter, Down to
    // each item on the way, Right into a submenu and Return on the item. Found by walking the menus with the
    // keys, which are closed again.
    static QStringList keysTo(QMainWindow& window, const QStringList& path)
    {
        QStringList keys;
        for (QAction* shown : shownTitles(*window.menuBar())) {
            if (MenuMnemonics::plainTitle(shown->text()) == path.first())
                keys << QStringLiteral("alt+") + QString(*markedLetter(shown->text()));
        }
        QMenu* menu = openWithAlt(window, path.first());
        for (qsizetype level = 1; menu && level < path.size(); ++level) {
            bool found = false;
            for (int step = 0; !found && step <= menu->actions().size(); ++step) {
                QAction* active = menu->activeAction();
                if (active && MenuMnemonics::plainTitle(active->text()) == path.at(level)) {
                    found = true;
                    keys << (active->menu() ? QStringLiteral("Right") : QStringLiteral("Return"));
                    if (active->menu())
                        QTest::keyClick(menu, Qt::Key_Right);
                    break;
                }
                QTest::keyClick(menu, Qt::Key_Down);
                keys << QStringLiteral("Down");
            }
            EXPECT_TRUE(found) << "the keys do not reach " << path.at(level).toStdString();
            menu = found ? openMenu() : nullptr;
        }
        closeMenus();
        return keys;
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

namespace {

// A menu item that opens a window, and the window, by its object name.
struct OpeningItem {
    const char* product;
    QStringList path;
    const char* window;
};

const OpeningItem kOpeningItems[] = {
    {"Fennick Label Designer Pro", {"File", "Contacts..."}, "ContactViewController"},
    {"Tazmir Label Maker", {"File", "Contacts..."}, "ContactViewController"},
    {"Fennick Label Designer Pro", {"Print", "Print Settings..."}, "PrintSettingsWindowController"},
    {"HTML Velk Pro", {"Settings", "Website Settings..."}, "WebsiteSettingsWindowController"},
    {"HTML Velk Pro", {"Settings", "Page Settings..."}, "PageSettingsWindowController"},
    {"HTML Velk Pro", {"Settings", "Canvas Size..."}, "AdjustCanvasSizeWindowController"},
    {"HTML Velk Pro", {"Settings", "FTP Settings..."}, "PreferenceWindowController"},
    {"HTML Velk Pro", {"File", "Add Page", "New Blank Page"}, "AddNewPageViewController"},
    {"Quarnel Pro", {"Settings", "Form Settings..."}, "FormSettingsWindowController"},
};

class KeysAfterMenuItemTest : public MenuKeyboardTest, public testing::WithParamInterface<OpeningItem> {};

// Counts the presses of A and Space each window's controls receive, and types the keys given as the window
// named comes on the screen, before the window manager has seen it.
class KeysReceived : public QObject {
public:
    KeysReceived(const QString& window, const QStringList& typed)
        : m_window(window)
        , m_typed(typed)
    {
        qApp->installEventFilter(this);
    }
    int at(const QWidget* window) const { return m_presses.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && widget->objectName() == m_window)
            RealKeys::type(std::exchange(m_typed, {}));
        if (event->type() == QEvent::KeyPress && m_counted.contains(static_cast<QKeyEvent*>(event)->key()))
            ++m_presses[widget->window()];
        return false;
    }

private:
    QString m_window;
    QStringList m_typed;
    const QList<int> m_counted = {Qt::Key_A, Qt::Key_Space};
    QHash<const QWidget*, int> m_presses;
};

std::string openingItemName(const testing::TestParamInfo<OpeningItem>& info)
{
    const QString name = QString::fromLatin1(info.param.product) + info.param.path.last();
    return QString(name).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))).toStdString();
}

} // namespace

// Keys typed right after those that choose an item opening a window (Alt+F, Up, Return, then Ctrl+A and
// Space), as the window comes and before the window manager has handed it the keyboard, go to that window:
// none reaches the page behind, whose chosen text box keeps its text. Runs on an X screen with a window
// manager (CMakeLists.txt); elsewhere the window system does not type.
TEST_P(KeysAfterMenuItemTest, KeysTypedAtOnceGoToTheWindowTheItemOpens)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    const OpeningItem& item = GetParam();
    launchAs(QString::fromLatin1(item.product));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    SKTGraphicView& canvas = *window->graphicView();
    window->addGraphicViewTextBox(QStringLiteral("[STREET]"), {}, -99, QRectF(40, 40, 200, 40));
    const GraphicList graphics = canvas.graphics();
    ASSERT_FALSE(graphics.isEmpty());
    const int chosen = int(graphics.size() - 1);
    canvas.changeSelectionIndexes({chosen});
    canvas.setFocus();
    const QString text = graphics.at(chosen)->textString();

    const QStringList keys = keysTo(*window, item.path);
    ASSERT_FALSE(keys.isEmpty());
    QTest::qWait(100);
    ASSERT_EQ(QApplication::activeWindow(), window);
    const KeysReceived received(QString::fromLatin1(item.window),
                                {QStringLiteral("ctrl+a"), QStringLiteral("space")});
    RealKeys::type(keys);

    QWidget* opened = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget* active = QApplication::activeWindow();
            if (active && active->objectName() == QLatin1String(item.window))
                opened = active;
            // Both, before the window goes: a key left over would go to the window behind once it has gone.
            return opened && received.at(opened) >= 2;
        },
        5000))
        << "the window in front: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    EXPECT_EQ(received.at(window), 0);
    EXPECT_EQ(graphics.at(chosen)->textString(), text);
    if (opened)
        opened->close();
}

INSTANTIATE_TEST_SUITE_P(WindowsOfMenuItems, KeysAfterMenuItemTest, testing::ValuesIn(kOpeningItems),
                         openingItemName);

namespace {

// A command chosen with its keys and what the user types right after them, at once or a moment later, before
// looking: the sheet the command opens gets it all, in order.
struct TypedAfterCommand {
    const char* product;
    QStringList path;
    const char* window;
    int delayMs;
    // How long the program is kept from its events right after the letters, as a loaded machine keeps it.
    int busyMs = 0;
    // How long the window manager, as busy, puts up no window and hands none the keyboard, from the command's
    // keys on: the sheet is on its way while the letters come.
    int managerBusyMs = 0;
};

const TypedAfterCommand kTypedAfterCommands[] = {
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 0},
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 150},
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 0, 2500},
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 0, 0, 3000},
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 2500, 0, 3500},
    {"Student Varrows", {"Profile", "Add New Student"}, "AddNewHumanPatientViewController", 0},
    {"HTML Velk Pro", {"File", "Add Page", "New Blank Page"}, "AddNewPageViewController", 0},
    {"HTML Velk Pro", {"File", "Add Page", "New Blank Page"}, "AddNewPageViewController", 150},
};

class TypedAfterCommandRows : public MenuKeyboardTest,
                              public testing::WithParamInterface<TypedAfterCommand> {};

std::string typedAfterCommandName(const testing::TestParamInfo<TypedAfterCommand>& info)
{
    QString name = QString::fromLatin1(info.param.product) + info.param.path.last() +
                   QStringLiteral("After%1ms").arg(info.param.delayMs);
    if (info.param.busyMs > 0)
        name += QStringLiteral("Busy%1ms").arg(info.param.busyMs);
    if (info.param.managerBusyMs > 0)
        name += QStringLiteral("ManagerBusy%1ms").arg(info.param.managerBusyMs);
    return QString(name).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))).toStdString();
}

} // namespace

// The keys of the command and the letters after it, typed in one go or 150 ms apart (the user does not wait
// for the sheet), also while a busy window manager puts the sheet up seconds later: the letters are in the
// field the sheet opens with, none lost and none in the window behind.
// Runs on an X screen with a window manager (CMakeLists.txt).
TEST_P(TypedAfterCommandRows, LettersTypedRightAfterTheCommandAreInTheSheetsField)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    const TypedAfterCommand& row = GetParam();
    launchAs(QString::fromLatin1(row.product));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->graphicView()->setFocus();
    const QStringList keys = keysTo(*window, row.path);
    ASSERT_FALSE(keys.isEmpty());
    QTest::qWait(100);
    ASSERT_EQ(QApplication::activeWindow(), window);

    std::optional<BusyWindowManager> manager;
    if (row.managerBusyMs > 0)
        manager.emplace(row.managerBusyMs);
    RealKeys::type(keys);
    if (row.delayMs > 0)
        QTest::qWait(row.delayMs);
    RealKeys::type({QStringLiteral("j"), QStringLiteral("o"), QStringLiteral("shift+a")});
    QThread::msleep(row.busyMs);

    QLineEdit* field = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget* active = QApplication::activeWindow();
            field = active && active->objectName() == QLatin1String(row.window)
                        ? qobject_cast<QLineEdit*>(QApplication::focusWidget())
                        : nullptr;
            return field && field->text().endsWith(QStringLiteral("joA"));
        },
        5000))
        << "the field: " << (field ? field->text().toStdString() : "none");
    if (QWidget* active = QApplication::activeWindow(); active && active != window)
        active->close();
}

INSTANTIATE_TEST_SUITE_P(SheetsOfCommands, TypedAfterCommandRows, testing::ValuesIn(kTypedAfterCommands),
                         typedAfterCommandName);

namespace {

// The first key typed at the welcome window of a fresh launch, some time after the launch, on a machine whose
// other work may keep the program from reading its events for a while: the window the key opens.
struct FirstKeyAfterLaunch {
    const char* product;
    const char* key;
    const char* window;
    // When the key is typed, from the launch on.
    int afterMs;
    // How long the program is kept from its events once the launch has shown its window, as a loaded machine
    // keeps it; the key is typed meanwhile, once the window is on the screen with the keyboard.
    int busyMs;
    // The window system sends the key to the window under the pointer, which no window manager has made the
    // active one yet: its activation comes late, after the key.
    bool beforeActivation = false;
};

const FirstKeyAfterLaunch kFirstKeysAfterLaunch[] = {
    {"Tazmir Greeting Card Designer", "ctrl+n", "ChooseTemplate", 0, 0},
    {"Tazmir Greeting Card Designer", "ctrl+n", "ChooseTemplate", 3500, 0},
    {"Tazmir Greeting Card Designer", "ctrl+n", "ChooseTemplate", 300, 2500},
    {"Blue Skellow Business Card Designer", "ctrl+n", "ChooseTemplate", 8500, 0},
    {"Blue Skellow Business Card Designer", "ctrl+n", "ChooseTemplate", 300, 4000},
    {"Blue Skellow Business Card Designer", "ctrl+n", "ChooseTemplate", 1500, 9000},
    {"Tazmir Greeting Card Designer", "ctrl+n", "ChooseTemplate", 3500, 0, true},
    {"Blue Skellow Business Card Designer", "ctrl+n", "ChooseTemplate", 8500, 0, true},
};

class FirstKeyAfterLaunchRows : public MenuKeyboardTest,
                                public testing::WithParamInterface<FirstKeyAfterLaunch> {};

std::string firstKeyAfterLaunchName(const testing::TestParamInfo<FirstKeyAfterLaunch>& info)
{
    QString name = QString::fromLatin1(info.param.product) +
                   QStringLiteral("After%1msBusy%2ms").arg(info.param.afterMs).arg(info.param.busyMs);
    if (info.param.beforeActivation)
        name += QStringLiteral("BeforeActivation");
    return QString(name).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))).toStdString();
}

// Waits, without reading a single event of the program's, for the window manager to put the window on the
// screen and hand it the keyboard, as it does while a busy program does not look; false after 10 s.
bool onScreenWithKeyboard(const QWidget& window)
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const auto id = xcb_window_t(window.windowHandle()->winId());
    QElapsedTimer waited;
    waited.start();
    while (connection && waited.elapsed() < 10000) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr),
            &free);
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> focus(
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && focus && focus->focus == id)
            return true;
        QThread::msleep(10);
    }
    return false;
}

// The window manager is kept busy and the window system sends the keys to the window under the pointer, the
// window given: none of the program's windows is the active one any more, as before a late activation.
std::unique_ptr<BusyWindowManager> keysUnderThePointerOnly(const QWidget& window, int milliseconds)
{
    auto manager = std::make_unique<BusyWindowManager>(milliseconds);
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return manager;
    const QPoint middle = window.mapToGlobal(window.rect().center());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, int16_t(middle.x()), int16_t(middle.y()));
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
    return manager;
}

QWidget* shownWindowNamed(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == name)
            return top;
    }
    return nullptr;
}

} // namespace

// The first key typed at a fresh launch's welcome window acts, whenever it is typed once the window is on the
// screen, also while the program is kept from its events by a loaded machine and when the window system hands
// the window the key before the window is made the active one. Runs on an X screen with a window manager
// (CMakeLists.txt).
TEST_P(FirstKeyAfterLaunchRows, TheFirstKeyAtTheWelcomeWindowActs)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    const FirstKeyAfterLaunch& row = GetParam();
    QElapsedTimer launched;
    launched.start();
    launchAs(QString::fromLatin1(row.product));
    QWidget* welcome = delegate->welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    std::unique_ptr<BusyWindowManager> manager;
    if (row.beforeActivation) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
        manager =
            keysUnderThePointerOnly(*welcome, std::max(0, row.afterMs - int(launched.elapsed())) + 1500);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 3000));
        QTest::qWait(std::max(0, row.afterMs - int(launched.elapsed())));
        RealKeys::type({QString::fromLatin1(row.key)});
    } else if (row.busyMs > 0) {
        // Not a moment in the event loop: the window manager maps the window and hands it the keyboard while
        // the program does not look.
        ASSERT_TRUE(onScreenWithKeyboard(*welcome));
        QThread::msleep(std::max(0, row.afterMs - int(launched.elapsed())));
        RealKeys::type({QString::fromLatin1(row.key)});
        QThread::msleep(std::max(0, row.busyMs - int(launched.elapsed())));
    } else {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
        QTest::qWait(std::max(0, row.afterMs - int(launched.elapsed())));
        RealKeys::type({QString::fromLatin1(row.key)});
    }

    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowNamed(QString::fromLatin1(row.window)); }, 10000))
        << "the window in front: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    if (QWidget* opened = shownWindowNamed(QString::fromLatin1(row.window)))
        opened->close();
}

INSTANTIATE_TEST_SUITE_P(Launches, FirstKeyAfterLaunchRows, testing::ValuesIn(kFirstKeysAfterLaunch),
                         firstKeyAfterLaunchName);

// The label spot chooser of Single Label PDF shows no button of its own: the first spot has the keyboard as
// it opens, so Return typed in one go with the command's keys exports on it.
TEST_F(MenuKeyboardTest, ReturnTypedWithSingleLabelPdfsKeysExportsOnTheFirstSpot)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    launchAs(QStringLiteral("Fennick Label Designer Pro"));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    window->document()->canvasState().selectedPrintSheet = QStringLiteral("Label - 30 Per Letter Sheet");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList keys = keysTo(
        *window, {QStringLiteral("File"), QStringLiteral("Export"), QStringLiteral("Single Label PDF")});
    ASSERT_FALSE(keys.isEmpty());
    QTest::qWait(100);
    const QString saved = pathInHome(QStringLiteral("spot.pdf"));
    panels.choose({saved});
    const int panelsBefore = panels.requestCount();

    RealKeys::type(keys + QStringList{QStringLiteral("Return")});

    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 10000));
    EXPECT_EQ(panels.requestCount(), panelsBefore + 1);
}

namespace {

class ContactsKeysTest : public MenuKeyboardTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        MenuKeyboardTest::TearDown();
        qputenv("XDG_DATA_HOME", m_dataHome);
    }
    QByteArray m_dataHome = qgetenv("XDG_DATA_HOME");
};

} // namespace

// Ctrl+A and Space typed after File > Contacts..., in one go or 150 ms apart, the first time the sheet opens:
// every person is chosen and then ticked, with each of their addresses.
TEST_P(ContactsKeysTest, CtrlAAndSpaceTypedAfterTheCommandTickEveryone)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    qputenv("XDG_DATA_HOME", homePath().toUtf8());
    const QString cards = QDir(homePath()).filePath(QStringLiteral("contacts/people.vcf"));
    QDir().mkpath(QFileInfo(cards).path());
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int n = 0; n < 6; ++n)
        file.write(
            QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nUID:%1\nN:Last%1;First;;;\nADR:;;%1 Main St;Town;;;\n"
                           "END:VCARD\n")
                .arg(n)
                .toUtf8());
    file.close();
    launchAs(QStringLiteral("Tazmir Family Tree Maker"));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList keys = keysTo(*window, {QStringLiteral("File"), QStringLiteral("Contacts...")});
    ASSERT_FALSE(keys.isEmpty());
    QTest::qWait(100);

    RealKeys::type(keys + QStringList{QStringLiteral("ctrl+a")});
    if (GetParam() > 0)
        QTest::qWait(GetParam());
    RealKeys::type({QStringLiteral("space")});

    QTreeWidget* people = nullptr;
    const auto ticked = [&] {
        int count = 0;
        for (int i = 0; people && i < people->topLevelItemCount(); ++i)
            count += people->topLevelItem(i)->checkState(0) == Qt::Checked;
        return count;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            people = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("ContactViewController") && top->isVisible())
                    people = top->findChild<QTreeWidget*>(QStringLiteral("peoplePickerView"));
            }
            return people && people->topLevelItemCount() == 6 && ticked() == 6;
        },
        5000))
        << "ticked: " << ticked();
    if (people)
        people->window()->close();
}

INSTANTIATE_TEST_SUITE_P(Delays, ContactsKeysTest, testing::Values(0, 150));

namespace {

// Items whose window the table cannot type at, with the reason.
struct UntypedItem {
    const char* action;
    const char* reason;
};
const UntypedItem kUntypedItems[] = {
    {"terminate", "quits the application the test runs in"},
    {"performClose", "closes the page's window the keys are typed from"},
    {"revertDocumentToSaved", "closes the page's window the keys are typed from"},
    {"newDocumentWindow", "opens another page's window, not a sheet"},
    {"showWelcomeWindow", "brings the welcome window forward, not a sheet"},
    {"performMiniaturize", "hides the page's window"},
    {"performZoom", "resizes the page's window"},
    {"toggleFullScreen", "resizes the page's window"},
    {"showWebPreview", "the preview shows the page in a browser, it takes no typed text"},
};

bool untyped(const QString& action)
{
    return std::any_of(std::begin(kUntypedItems), std::end(kUntypedItems),
                       [&](const UntypedItem& item) { return action == QLatin1String(item.action); });
}

// An item of the page window's menus as the user reaches it: the titles on the way and the action it sends.
struct ShownItem {
    QStringList path;
    QString action;
    QPointer<QAction> item;
};

// Every item the product's menu table shows and enables in the page's window, each menu validated as it
// opens.
QList<ShownItem> shownItemsOf(QMainWindow& window)
{
    QList<ShownItem> shown;
    const std::function<void(QMenu&, const QStringList&)> walk = [&](QMenu& menu, const QStringList& path) {
        Q_EMIT menu.aboutToShow();
        for (QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QStringList here = path + QStringList{MenuMnemonics::plainTitle(item->text())};
            if (item->menu())
                walk(*item->menu(), here);
            else if (item->isEnabled() && !MainMenu::actionName(item).isEmpty())
                shown << ShownItem{here, MainMenu::actionName(item), item};
        }
    };
    for (QAction* title : shownTitles(*window.menuBar()))
        walk(*title->menu(), {MenuMnemonics::plainTitle(title->text())});
    return shown;
}

// The sheets met so far in this run, by the window's object name, each typed at in the first product that
// opens it; and the items already tried, by action and title, so that a later product tries only what is new.
QSet<QString>& sheetsMet()
{
    static QSet<QString> met;
    return met;
}
QSet<QString>& itemsTried()
{
    static QSet<QString> tried;
    return tried;
}

// A field that takes typed text; a read-only one (a log shown) does not.
bool takesText(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

QString textOf(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return edit->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    return {};
}

// Counts the letters J, O and A typed without Alt as each window's widgets receive them.
class LettersReceived : public QObject {
public:
    LettersReceived() { qApp->installEventFilter(this); }
    int at(const QWidget* window) const { return m_presses.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::AltModifier) || !kLetters.contains(key->key()) ||
            key->isAutoRepeat())
            return false;
        // Once per key and window, however far up the window the key is passed; the keys typed in one go
        // bear the same time.
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        const Delivered delivered{window, key->key(), key->timestamp()};
        if (m_delivered.contains(delivered))
            return false;
        m_delivered << delivered;
        ++m_presses[window];
        return false;
    }

private:
    using Delivered = std::tuple<const QWidget*, int, quint64>;
    const QList<int> kLetters = {Qt::Key_J, Qt::Key_O, Qt::Key_A};
    QHash<const QWidget*, int> m_presses;
    QList<Delivered> m_delivered;
};

class SheetsOfEveryProductTest : public MenuKeyboardTest, public testing::WithParamInterface<QString> {
protected:
    // The sheet or chooser shown since the windows given; null when none is. A page's window (a guide opened
    // as a page) is no sheet, nor is a floating panel beside the page (the grid's), which leaves the keyboard
    // with the page as the inspector does.
    static QWidget* keyedWindowSince(const QList<QWidget*>& before)
    {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && !before.contains(shown) && KeyboardWindows::takesKeyboard(*shown) &&
                shown->windowType() != Qt::Tool && !qobject_cast<SKTWindowController*>(shown))
                return shown;
        }
        return nullptr;
    }

    // The window the item opens from the page's window, chosen as a click would choose it; closed again.
    // Null when it opens none that takes the keyboard.
    QString sheetOf(SKTWindowController& window, const ShownItem& shown)
    {
        const QList<QWidget*> before = visibleWindows();
        const int undone = undoIndex(window);
        QString name;
        // A window run modally by the item is seen, and closed, from within its own loop.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            if (QWidget* opened = keyedWindowSince(before); opened && name.isEmpty()) {
                name = opened->objectName();
                closeWindowsSince(before);
            }
        });
        watch.start(20);
        shown.item->trigger();
        // Some windows come once their contents are ready, a moment after the item.
        if (QTest::qWaitFor([&] { return !name.isEmpty() || keyedWindowSince(before); }, 400) &&
            name.isEmpty())
            name = keyedWindowSince(before)->objectName();
        watch.stop();
        closeWindowsSince(before);
        undoTo(window, undone);
        alerts.clear();
        return name;
    }

    // The page goes back to what it was, so that every item meets the same page.
    static void undoTo(SKTWindowController& window, int index)
    {
        QUndoStack* stack = window.document() ? window.document()->undoManager().stack() : nullptr;
        if (stack && stack->index() > index)
            stack->setIndex(index);
    }
    static int undoIndex(SKTWindowController& window)
    {
        return window.document() ? window.document()->undoManager().stack()->index() : 0;
    }

    // The item's keys typed at the page's window, and three letters after them, at once or `delayMs` later:
    // the letters reach the sheet, into its focused field where it has one, and none reach the page's window.
    void expectLettersReachTheSheet(SKTWindowController& window, const ShownItem& shown, const QString& sheet,
                                    int delayMs)
    {
        SCOPED_TRACE(QStringLiteral("%1 after %2 ms")
                         .arg(shown.path.join(QStringLiteral(" > ")))
                         .arg(delayMs)
                         .toStdString());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.graphicView()->changeSelectionIndexes({});
        window.graphicView()->setFocus();
        const QStringList keys = keysTo(window, shown.path);
        ASSERT_FALSE(keys.isEmpty());
        QTest::qWait(100);
        ASSERT_EQ(QApplication::activeWindow(), &window);
        const QList<QWidget*> before = visibleWindows();
        const int undone = undoIndex(window);
        const LettersReceived letters;

        RealKeys::type(keys);
        if (delayMs > 0)
            QTest::qWait(delayMs);
        RealKeys::type({QStringLiteral("j"), QStringLiteral("o"), QStringLiteral("shift+a")});

        // Looked at from a timer too, as a sheet run modally holds the test's own wait in its loop.
        bool reached = false;
        QString field;
        QWidget* opened = nullptr;
        const auto look = [&] {
            QWidget* active = QApplication::activeWindow();
            if (active && !before.contains(active) && active->objectName() == sheet)
                opened = active;
            if (!opened || reached)
                return;
            const QWidget* focused = QApplication::focusWidget();
            const bool inField = focused && focused->window() == opened && takesText(focused);
            field = inField ? textOf(focused) : QString();
            reached = letters.at(opened) >= 3 && (!inField || field.contains(QStringLiteral("joA")));
            if (reached)
                closeWindowsSince(before);
        };
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, look);
        watch.start(20);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                look();
                return reached;
            },
            5000))
            << "letters at the sheet: " << (opened ? letters.at(opened) : -1) << ", its field: \""
            << field.left(40).toStdString() << "\", the window in front: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : "none");
        watch.stop();
        EXPECT_EQ(letters.at(&window), 0);
        closeWindowsSince(before);
        undoTo(window, undone);
        alerts.clear();
    }
};

} // namespace

// Every sheet and chooser a command of the product's menus opens, found by choosing each item its menu table
// shows: the item's keys and three letters typed right after them, in one go and 150 ms later, put the
// letters in the sheet and none in the page's window. A sheet another product opened before in this run is
// not typed at again, so each sheet is typed at in one product. Runs on an X screen with a window manager
// (CMakeLists.txt).
TEST_P(SheetsOfEveryProductTest, LettersTypedAfterEachCommandReachItsSheet)
{
    if (!RealKeys::available())
        GTEST_SKIP() << "typing needs an X screen";
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QStringList typedAt;
    QElapsedTimer took;
    took.start();
    for (const ShownItem& shown : shownItemsOf(*window)) {
        const QString tried = shown.action + u'|' + shown.path.last();
        if (!shown.item || untyped(shown.action) || itemsTried().contains(tried))
            continue;
        itemsTried().insert(tried);
        const QString sheet = sheetOf(*window, shown);
        if (sheet.isEmpty() || sheetsMet().contains(sheet))
            continue;
        sheetsMet().insert(sheet);
        typedAt << sheet + QStringLiteral(" (") + shown.path.join(QStringLiteral(" > ")) + u')';
        for (const int delayMs : {0, 150})
            expectLettersReachTheSheet(*window, shown, sheet, delayMs);
    }
    RecordProperty("sheets", typedAt.join(QStringLiteral("; ")).toStdString());
    std::cout << GetParam().toStdString() << ": " << typedAt.size() << " sheet(s) "
              << typedAt.join(QStringLiteral("; ")).toStdString() << " in " << took.elapsed() << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, SheetsOfEveryProductTest, testing::ValuesIn(everyProductName()),
                         productTestName);
