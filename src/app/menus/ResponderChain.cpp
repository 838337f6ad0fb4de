/*
 * Finds the receiver of a menu action by asking Qt's meta-object system which object in an ordered
 * list has a method of that name. Sending and validating share this lookup, so an item is enabled
 * on the strength of the same object that would receive its action. Menu validation descends into
 * submenus and carries the answer back up.
 */
#include "app/menus/ResponderChain.h"

#include "app/menus/MainMenu.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

#include <utility>

namespace ResponderChain {

namespace {

// Every change of focus validates every menu item along the chain; a class's methods never change, so each
// class is searched once for each action rather than at every validation.
bool answers(const QObject* object, const QByteArray& signature)
{
    if (!object)
        return false;
    static QHash<std::pair<const QMetaObject*, QByteArray>, bool> known;
    const QMetaObject* meta = object->metaObject();
    const std::pair<const QMetaObject*, QByteArray> key(meta, signature);
    auto found = known.constFind(key);
    // A negative answer is cached as well.
    if (found == known.cend())
        found = known.insert(key, meta->indexOfMethod(signature.constData()) >= 0);
    return *found;
}

} // namespace

QObject* targetForAction(const QList<QObject*>& chain, const QString& action)
{
    if (action.isEmpty())
        return nullptr;
    // Lookup compares whole signatures: an action "copy" is sought as "copy()".
    const QByteArray signature = action.toLatin1() + "()";
    for (QObject* object : chain) {
        if (answers(object, signature))
            return object;
    }
    return nullptr;
}

bool sendAction(const QList<QObject*>& chain, const QString& action)
{
    QObject* target = targetForAction(chain, action);
    return target && QMetaObject::invokeMethod(target, action.toLatin1().constData());
}

void validateItem(const QList<QObject*>& chain, QAction* item)
{
    const QString action = MainMenu::actionName(item);
    if (action.isEmpty())
        return;
    QObject* target = targetForAction(chain, action);
    bool enabled = target != nullptr;
    // A target without this method leaves the item enabled; otherwise its answer overwrites the
    // flag.
    if (enabled && answers(target, "validateMenuItem(QAction*)"))
        QMetaObject::invokeMethod(target, "validateMenuItem", Q_RETURN_ARG(bool, enabled),
                                  Q_ARG(QAction*, item));
    item->setEnabled(enabled);
}

bool validateMenu(const QList<QObject*>& chain, QMenu* menu)
{
    bool offers = false;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        validateItem(chain, item);
        QMenu* submenu = item->menu();
        if (submenu && !submenu->actions().isEmpty()) {
            // Validation leaves an item without an action untouched, so its enabled state may be
            // the grey set here last time; relying on it would keep the item grey for good.
            const bool ownActionAllowed = MainMenu::actionName(item).isEmpty() || item->isEnabled();
            // The recursive call stands first so that the submenu is validated even when the
            // item's own action is refused.
            item->setEnabled(validateMenu(chain, submenu) && ownActionAllowed);
        }
        offers = offers || (item->isVisible() && item->isEnabled());
    }
    return offers;
}

} // namespace ResponderChain
