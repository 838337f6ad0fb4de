#include "app/welcome/WelcomeWindowKeeper.h"

#include "app/launch/SKTAppDelegate.h"
#include "platform/WindowFront.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WelcomeWindowKeeper::WelcomeWindowKeeper(SKTAppDelegate& delegate)
    : m_delegate(delegate)
{}

WelcomeWindowKeeper::~WelcomeWindowKeeper()
{
    delete m_window.data();
}

QWidget* WelcomeWindowKeeper::window() const
{
    return m_window;
}

void WelcomeWindowKeeper::show()
{
    if (m_window && m_window->isVisible())
        m_window->hide();
    // Each showing sets the welcome window up afresh. The old one goes once control is back in the event loop:
    // showing may be the answer to an event about that very window.
    if (m_window)
        m_window->deleteLater();
    m_window = m_maker ? m_maker(m_delegate) : nullptr;
    if (!m_window)
        return;
    WindowFront::bringToFront(*m_window);
}

void WelcomeWindowKeeper::hide()
{
    if (m_window)
        m_window->hide();
}

int WelcomeWindowKeeper::visibleWindowCount()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            ++count;
    }
    return count;
}

void WelcomeWindowKeeper::showWhenNoWindowIsVisible()
{
    // While the application quits, the windows it closed stay closed.
    if (m_comesBack && visibleWindowCount() < 1)
        show();
}

void WelcomeWindowKeeper::noticeEvent(const QObject& watched, const QEvent& event)
{
    if (event.type() != QEvent::Hide || !watched.isWidgetType())
        return;
    const auto& widget = static_cast<const QWidget&>(watched);
    const Qt::WindowType type = widget.windowType();
    if (!widget.isWindow() || type == Qt::Popup || type == Qt::ToolTip)
        return;
    QTimer::singleShot(0, &m_delegate, [this] {
        if (m_maker)
            showWhenNoWindowIsVisible();
    });
}
