#include "app/menus/MainMenu.h"

#include "app/menus/MenuLayout.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <memory>

namespace {
const char* const kOutletProperty = "outlet";
const char* const kActionProperty = "action";

// Escape in a menu opened from the keyboard leaves the bar itself holding the keyboard, waiting for the arrow
// keys, until a second Escape or a click: the arrow keys meant for the page went to the bar. Once the last
// menu has closed with the bar holding the keyboard, the bar lets it go, and it goes back to what held it
// before the menus opened.
void giveTheKeyboardBackOnEscape(QMenuBar* menuBar)
{
    const auto heldBefore = std::make_shared<QPointer<QWidget>>();
    for (QAction* topLevel : menuBar->actions()) {
        QMenu* menu = topLevel->menu();
        if (!menu)
            continue;
        QObject::connect(menu, &QMenu::aboutToShow, menuBar, [menuBar, heldBefore] {
            QWidget* focused = QApplication::focusWidget();
            if (!QApplication::activePopupWidget() && focused != menuBar)
                *heldBefore = focused;
        });
        QObject::connect(menu, &QMenu::aboutToHide, menuBar, [menuBar, heldBefore] {
            QTimer::singleShot(0, menuBar, [menuBar, heldBefore] {
                if (QApplication::activePopupWidget() || QApplication::focusWidget() != menuBar)
                    return;
                QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(menuBar, &leave);
                QWidget* before = heldBefore->data();
                if (before && before->isVisible() && QApplication::focusWidget() != before)
                    before->setFocus(Qt::MenuBarFocusReason);
            });
        });
    }
}

} // namespace

MainMenu::MainMenu(const QString& productName, QObject* parent)
    : QObject(parent)
{
    const auto withProductName = [&](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1String(MenuLayout::kProductNamePlaceholder),
                                               productName);
    };
    for (const MenuLayout::Item& entry : MenuLayout::items()) {
        QMenu* holder = menuNamed(QString::fromLatin1(entry.menu));
        const QString outlet = QString::fromLatin1(entry.outlet);
        QAction* item = nullptr;
        if (*entry.submenu) {
            QMenu* submenu = menuNamed(QString::fromLatin1(entry.submenu));
            submenu->setTitle(withProductName(entry.title));
            item = submenu->menuAction();
            item->setObjectName(outlet.isEmpty() ? submenu->objectName() : outlet);
            if (*entry.action)
                setActionName(item, QString::fromLatin1(entry.action));
            holder->addAction(item);
        } else if (!*entry.title) {
            holder->addSeparator();
            continue;
        } else {
            item = holder->addAction(withProductName(entry.title));
            setActionName(item, QString::fromLatin1(entry.action));
            item->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            connect(item, &QAction::triggered, this, [this, item] { Q_EMIT itemTriggered(item); });
        }
        m_holders.insert(item, holder);
        if (!outlet.isEmpty()) {
            item->setProperty(kOutletProperty, outlet);
            m_items.insert(outlet, item);
        }
    }
}

MainMenu::~MainMenu()
{
    // Submenus first, so that no menu outlives the items that open it.
    while (!m_menus.empty())
        m_menus.pop_back();
}

QMenu* MainMenu::menuNamed(const QString& name)
{
    if (QMenu* existing = m_menusByName.value(name))
        return existing;
    auto created = std::make_unique<QMenu>();
    created->setObjectName(name);
    QMenu* menu = created.get();
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Q_EMIT aboutToShowMenu(menu); });
    m_menusByName.insert(name, menu);
    m_menus.push_back(std::move(created));
    return menu;
}

QMenu* MainMenu::menu(const QString& name) const
{
    return m_menusByName.value(name);
}

QAction* MainMenu::item(const QString& outlet) const
{
    return m_items.value(outlet);
}

QList<QMenu*> MainMenu::menus() const
{
    QList<QMenu*> all;
    for (const auto& menu : m_menus)
        all.append(menu.get());
    return all;
}

QString MainMenu::actionName(const QAction* item)
{
    return item->property(kActionProperty).toString();
}

void MainMenu::setActionName(QAction* item, const QString& action)
{
    item->setProperty(kActionProperty, action);
    item->setObjectName(action);
}

QString MainMenu::outletName(const QAction* item)
{
    return item->property(kOutletProperty).toString();
}

bool MainMenu::isReachable(const QAction* item) const
{
    while (item && item->isVisible()) {
        const QMenu* holder = m_holders.value(item);
        // An item put in after the layout (the update item) sits in a menu of the bar.
        if (!holder || holder == overAllTopMenu())
            return true;
        item = holder->menuAction();
    }
    return false;
}

void MainMenu::setKeyWithoutItem(const QKeySequence& key, const QString& action)
{
    // A key given again sends the action given last.
    for (QAction* keyed : std::as_const(m_keysWithoutItem)) {
        if (keyed->shortcut() == key) {
            setActionName(keyed, action);
            return;
        }
    }
    auto* keyed = new QAction(this);
    keyed->setShortcut(key);
    setActionName(keyed, action);
    connect(keyed, &QAction::triggered, this, [this, keyed] { Q_EMIT itemTriggered(keyed); });
    m_keysWithoutItem.append(keyed);
}

void MainMenu::giveKeysTo(QWidget& window) const
{
    QList<QKeySequence> taken;
    for (const QAction* own : window.actions())
        taken << own->shortcut();
    QList<QAction*> keyed = m_keysWithoutItem;
    for (const std::unique_ptr<QMenu>& menu : m_menus)
        keyed << menu->actions();
    for (QAction* key : std::as_const(keyed)) {
        // Two actions of one key in a window would leave the key doing nothing.
        if (key->shortcut().isEmpty() || taken.contains(key->shortcut()))
            continue;
        taken << key->shortcut();
        window.addAction(key);
    }
}

void MainMenu::installInto(QMenuBar* menuBar) const
{
    for (QAction* topLevel : overAllTopMenu()->actions())
        menuBar->addAction(topLevel);
    // Put into the window, not the bar, the keys act in the window without showing in its bar.
    if (QWidget* window = menuBar->parentWidget())
        window->addActions(m_keysWithoutItem);
    giveTheKeyboardBackOnEscape(menuBar);
    // F10 opens the bar's first menu, as the desktop's own applications do; the arrow keys go on from there.
    auto* opener = new QShortcut(QKeySequence(Qt::Key_F10), menuBar);
    opener->setObjectName(QStringLiteral("menuBarOpener"));
    connect(opener, &QShortcut::activated, menuBar, [menuBar] {
        for (QAction* topLevel : menuBar->actions()) {
            if (topLevel->isVisible() && topLevel->isEnabled() && topLevel->menu()) {
                menuBar->setActiveAction(topLevel);
                return;
            }
        }
    });
}
