#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/PageCanvasState.h"
#include "document/facade/SKTDocument.h"
#include "support/RealKeys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTreeWidget>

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
};

const TypedAfterCommand kTypedAfterCommands[] = {
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 0},
    {"All My Wendrils 2", {"Profile", "Add New Patient"}, "AddNewHumanPatientViewController", 150},
    {"Student Varrows", {"Profile", "Add New Student"}, "AddNewHumanPatientViewController", 0},
    {"HTML Velk Pro", {"File", "Add Page", "New Blank Page"}, "AddNewPageViewController", 0},
    {"HTML Velk Pro", {"File", "Add Page", "New Blank Page"}, "AddNewPageViewController", 150},
};

class TypedAfterCommandRows : public MenuKeyboardTest,
                              public testing::WithParamInterface<TypedAfterCommand> {};

std::string typedAfterCommandName(const testing::TestParamInfo<TypedAfterCommand>& info)
{
    const QString name = QString::fromLatin1(info.param.product) + info.param.path.last() +
                         QStringLiteral("After%1ms").arg(info.param.delayMs);
    return QString(name).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))).toStdString();
}

} // namespace

// The keys of the command and the letters after it, typed in one go or 150 ms apart (the user does not wait
// for the sheet): the letters are in the field the sheet opens with, none lost and none in the window behind.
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

    RealKeys::type(keys);
    if (row.delayMs > 0)
        QTest::qWait(row.delayMs);
    RealKeys::type({QStringLiteral("j"), QStringLiteral("o"), QStringLiteral("shift+a")});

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
