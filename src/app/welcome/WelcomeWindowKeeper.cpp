#include "app/welcome/WelcomeWindowKeeper.h"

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
    // Each showing sets the welcome window up afresh.
    delete m_window.data();
    m_window = m_maker ? m_maker(m_delegate) : nullptr;
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void WelcomeWindowKeeper::hide()
{
    if (m_window)
        m_window->hide();
}
