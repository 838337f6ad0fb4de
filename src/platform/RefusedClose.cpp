#include "platform/RefusedClose.h"

#include "platform/QuitKey.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

RefusedClose::~RefusedClose()
{
    stopWatching();
    askAgain();
}

void RefusedClose::watch(QWidget* window, std::function<void()> stop)
{
    stopWatching();
    m_watched = window;
    m_stop = std::move(stop);
    if (m_watched)
        m_watched->installEventFilter(this);
}

void RefusedClose::stopWatching()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = nullptr;
    m_stop = nullptr;
}

bool RefusedClose::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !m_watched || watched != m_watched)
        return QObject::eventFilter(watched, event);
    event->ignore();
    refuse(*m_watched);
    if (m_stop)
        m_stop();
    return true;
}

void RefusedClose::refuse(QWidget& window)
{
    if (QuitKey::underway()) {
        m_quit = true;
        QuitKey::holdBack();
    } else if (!m_windows.contains(&window))
        m_windows.append(&window);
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

void RefusedClose::forget()
{
    m_quit = false;
    m_windows.clear();
}
