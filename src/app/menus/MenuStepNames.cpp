/*
 * Sends a menu item's action and compares the undo stack before and after, so that a new step
 * without a name gets the item's title.
 */
#include "app/menus/MenuStepNames.h"

#include "app/menus/MainMenu.h"
#include "app/menus/ResponderChain.h"
#include "document/core/DocumentUndoManager.h"

#include <QAction>

namespace MenuStepNames {

QString undoNameOf(const QAction& item)
{
    QString name = item.text();
    name.remove(u'&');
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

bool send(const QList<QObject*>& chain, const QAction& item, DocumentUndoManager* undo)
{
    if (!undo)
        return ResponderChain::sendAction(chain, MainMenu::actionName(&item));
    const QUndoStack& stack = *undo->stack();
    const int before = stack.index();
    // A redo steps onto a step that was there before, with its own name.
    const QUndoCommand* redoable = before < stack.count() ? stack.command(before) : nullptr;
    const bool taken = ResponderChain::sendAction(chain, MainMenu::actionName(&item));
    // From index 2 a pushed step raises the index to 3 and sits at command(2). An undo, or a step
    // merged into the one before, does not raise it and names nothing.
    if (stack.index() > before && stack.command(before) != redoable)
        undo->nameUnnamedStep(undoNameOf(item));
    return taken;
}

} // namespace MenuStepNames
