#pragma once

#include "app/menus/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

// Opens the named menus in order, from the menu bar down, as the user does: each is validated as it opens.
// Answers the item when the user sees it there and can choose it, else null.
inline QAction* offeredItem(const MainMenu& menu, const QStringList& menusOnTheWay, const QString& outlet)
{
    for (const QString& name : menusOnTheWay) {
        QMenu* opened = menu.menu(name);
        if (!opened)
            return nullptr;
        Q_EMIT opened->aboutToShow();
    }
    QAction* item = menu.item(outlet);
    return item && menu.isReachable(item) && item->isEnabled() ? item : nullptr;
}
