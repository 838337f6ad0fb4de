#pragma once

#include <QWidget>

// Which windows the keyboard the user types with may go to.
namespace KeyboardWindows {

// Windows that may hold the keyboard: not the menus, tool tips and splashes that come and go over them.
inline bool holdsKeys(const QWidget& window)
{
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// Windows that take the keyboard as they show.
inline bool takesKeyboard(const QWidget& window)
{
    return holdsKeys(window) && !window.testAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace KeyboardWindows
