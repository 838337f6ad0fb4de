/*
 * Reads a widget's own visibility to report or flip it, keeping no state of its own; a null window
 * counts as not shown and is left alone.
 */
#include "app/launch/WindowConvenience.h"

#include "platform/WindowFront.h"

#include <QWidget>

namespace WindowConvenience {

bool isWindowShown(const QWidget* window)
{
    return window && window->isVisible();
}

void showOrHideWindow(QWidget* window)
{
    if (!window)
        return;
    // Qt also counts a covered or minimized window as visible, so such a window is hidden here,
    // not raised.
    if (window->isVisible()) {
        window->hide();
        return;
    }
    WindowFront::bringToFront(*window);
}

} // namespace WindowConvenience
