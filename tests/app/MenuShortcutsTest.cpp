#include "NamedPageAppTest.h"

#include "canvas/clipboard/GraphicsPasteboard.h"
#include "app/welcome/WelcomeProductTable.h"
#include "canvas/view/SKTGraphicView.h"
#include "platform/Pasteboard.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>

// The menus' keys: every item a product's menus offer with a key is chosen by that key, in the state that
// offers it (nothing selected, an object selected), wherever the keyboard is in the page's window; and the
// keys users reached for do what their items do.

namespace {

class MenuShortcutsTest : public NamedPageAppTest {
protected:
    SKTGraphicView& canvas() const { return *delegate->mainDocumentWindow()->graphicView(); }

    // The items of the menus the user can reach, offered now with a key.
    QList<QAction*> offeredWithKey() const
    {
        delegate->validateAllMenuItems();
        QList<QAction*> items;
        for (QMenu* menu : delegate->mainMenu().menus()) {
            for (QAction* item : menu->actions()) {
                if (!item->shortcut().isEmpty() && item->isEnabled() && delegate->mainMenu().isReachable(item))
                    items << item;
            }
        }
        return items;
    }

    // The key, pressed where the keyboard is.
    static void press(const QKeySequence& key)
    {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(at, nullptr);
        QTest::keySequence(at, key);
    }

    // Chooses the graphics added since the page held `before`, as the user clicks them; the keyboard on the
    // page. Answers them.
    GraphicList chooseAdded(const GraphicList& before)
    {
        IndexSet added;
        GraphicList graphics;
        for (qsizetype i = 0; i < canvas().graphics().size(); ++i) {
            if (!before.contains(canvas().graphics().at(i))) {
                added.insert(int(i));
                graphics << canvas().graphics().at(i);
            }
        }
        canvas().changeSelectionIndexes(added);
        canvas().setFocus();
        return graphics;
    }

    // A text box added to the page, chosen alone, the keyboard on the page.
    void chooseNewTextBox()
    {
        const GraphicList before = canvas().graphics();
        canvas().addNewSelectedTextView(0);
        chooseAdded(before);
        ASSERT_EQ(canvas().selectedGraphics().size(), 1);
    }
};

class EveryProductMenuShortcutsTest : public MenuShortcutsTest, public testing::WithParamInterface<QString> {};

} // namespace

TEST_P(EveryProductMenuShortcutsTest, EveryItemOfferedWithAKeyIsChosenByIt)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    // Only the choice is looked at here: the page stays as it is from key to key.
    QObject::disconnect(&delegate->mainMenu(), &MainMenu::itemTriggered, delegate.get(), nullptr);
    QSignalSpy chosen(&delegate->mainMenu(), &MainMenu::itemTriggered);
    for (const bool selecting : {false, true}) {
        SCOPED_TRACE(selecting ? "an object selected" : "nothing selected");
        if (selecting) {
            // An object of the page, or one added where the page has none; a viewer adds none.
            if (canvas().graphics().isEmpty())
                canvas().addNewSelectedTextView(0);
            if (canvas().graphics().isEmpty())
                continue;
            canvas().changeSelectionIndexes({0});
            canvas().setFocus();
            ASSERT_EQ(canvas().selectedGraphics().size(), 1);
        } else {
            canvas().changeSelectionIndexes({});
            canvas().setFocus();
        }
        const QList<QAction*> items = offeredWithKey();
        EXPECT_FALSE(items.isEmpty());
        for (QAction* item : items) {
            chosen.clear();
            press(item->shortcut());
            EXPECT_EQ(chosen.size(), 1) << item->text().remove(u'&').toStdString() << " "
                                        << item->shortcut().toString().toStdString();
            if (chosen.size() == 1) {
                EXPECT_EQ(chosen.first().first().value<QAction*>(), item);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Products, EveryProductMenuShortcutsTest, testing::ValuesIn(everyProductName()),
                         productTestName);

namespace {

class NewDocumentKeyTest : public MenuShortcutsTest, public testing::WithParamInterface<QString> {};

} // namespace

// Ctrl+N in the page's window makes a new document as the welcome window's New does: it shows the templates
// to start from, or asks for the new website's folder.
TEST_P(NewDocumentKeyTest, CtrlNDoesWhatTheWelcomeWindowsNewDoes)
{
    launchAs(GetParam());
    ASSERT_NE(openNewPageFromChooser(), nullptr);
    chooserWindow().hide();
    const QString action = WelcomeProductTable::newAction(GetParam());
    QSignalSpy chosen(&delegate->mainMenu(), &MainMenu::itemTriggered);
    const int panelsBefore = panels.requestCount();
    const QList<QWidget*> windowsBefore = visibleWindows();
    panels.cancel();
    canvas().setFocus();
    press(QKeySequence::New);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(MainMenu::actionName(chosen.first().first().value<QAction*>()), action);
    // The folder of the new website is asked for, or a window with the templates comes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<QWidget*> shown = visibleWindows();
            return panels.requestCount() > panelsBefore ||
                   std::any_of(shown.cbegin(), shown.cend(),
                               [&](QWidget* window) { return !windowsBefore.contains(window); });
        },
        5000))
        << action.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Products, NewDocumentKeyTest,
                         testing::Values(QStringLiteral("HTML Velk Pro"), QStringLiteral("Velk"),
                                         QStringLiteral("Tamble Chart Designer Pro 2")),
                         productTestName);

// Ctrl+W closes the page's window whether an object of the page is selected or not.
TEST_F(MenuShortcutsTest, CtrlWClosesTheWindowWithAndWithoutASelection)
{
    for (const bool selecting : {false, true}) {
        SCOPED_TRACE(selecting ? "an object selected" : "nothing selected");
        launchAs(QStringLiteral("HTML Velk Pro"));
        SKTWindowController* window = openNewPageFromChooser();
        ASSERT_NE(window, nullptr);
        saveUnnamedPage(*window->document());
        documentWindowInFront();
        if (selecting)
            chooseNewTextBox();
        else
            canvas().setFocus();
        // The text box added is not kept.
        alerts.answer(QStringLiteral("No"));
        const QPointer<SKTWindowController> closing = window;
        press(QKeySequence(QStringLiteral("Ctrl+W")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, 5000));
        delegate.reset();
        alerts.clear();
    }
}

// A form field selected: the Edit menu offers Cut, Copy and Duplicate, and their keys do what they do.
TEST_F(MenuShortcutsTest, AFormFieldIsCutCopiedAndDuplicatedWithTheKeys)
{
    launchAs(QStringLiteral("Quarnel Pro"));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QAction* addField = menuItem("addTextField");
    ASSERT_TRUE(addField && addField->isEnabled());
    const GraphicList page = canvas().graphics();
    const qsizetype before = page.size();
    addField->trigger();
    const GraphicList field = chooseAdded(page);
    ASSERT_FALSE(field.isEmpty());
    ASSERT_TRUE(std::any_of(field.cbegin(), field.cend(), [](const auto& g) { return !g->formType().isEmpty(); }));
    ASSERT_EQ(canvas().selectedGraphics().size(), field.size());
    for (const char* action : {"cut", "copy", "duplicate"}) {
        QAction* item = menuItem(action);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << action;
    }

    qint64 clipboard = Pasteboard::changeCount();
    press(QKeySequence::Copy);
    EXPECT_GT(Pasteboard::changeCount(), clipboard);
    ASSERT_NE(Pasteboard::contents(), nullptr);
    EXPECT_EQ(GraphicsPasteboard::contentsOf(*Pasteboard::contents()), GraphicsPasteboard::Contents::Graphics);
    press(QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(canvas().graphics().size(), before + 2 * field.size());
    clipboard = Pasteboard::changeCount();
    press(QKeySequence::Cut);
    EXPECT_EQ(canvas().graphics().size(), before + field.size());
    EXPECT_GT(Pasteboard::changeCount(), clipboard);
    ASSERT_NE(Pasteboard::contents(), nullptr);
    EXPECT_EQ(GraphicsPasteboard::contentsOf(*Pasteboard::contents()), GraphicsPasteboard::Contents::Graphics);
}
