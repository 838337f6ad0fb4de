#include "platform/RefusedClose.h"

#include "platform/QuitKey.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

RefusedClose::~RefusedClose()
{
    askAgain();
}

void RefusedClose::refuse(QWidget& window)
{
    if (QuitKey::underway())
        m_quit = true;
    else if (!m_windows.contains(&window))
        m_windows.append(&window);
}

bool RefusedClose::refuseClose(QWidget* window, const QObject& watched, QEvent& event)
{
    if (event.type() != QEvent::Close || !window || &watched != window)
        return false;
    event.ignore();
    refuse(*window);
    return true;
}

void RefusedClose::askAgain()
{
    // The quit closes every window, those refused here too.
    if (std::exchange(m_quit, false)) {
        m_windows.clear();
        QuitKey::quit();
        return;
    }
    for (const QPointer<QWidget>& window : std::exchange(m_windows, {})) {
        if (QWidget* closing = window.data())
            QTimer::singleShot(0, closing, [closing] { closing->close(); });
    }
}
