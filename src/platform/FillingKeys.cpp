#include "platform/FillingKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace {

FillingKeys::Observer& observer()
{
    static FillingKeys::Observer installed;
    return installed;
}

// The ways out: Escape leaves the view (a sheet reading its list is cancelled at once), Ctrl+Q the program.
bool leaves(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) ||
           key.matches(QKeySequence::Quit);
}

} // namespace

FillingKeys::FillingKeys(QWidget& view, const QList<QPointer<QWidget>>& before)
    : m_view(&view)
{
    for (const QPointer<QWidget>& window : before) {
        if (window)
            m_before.append(window->window());
    }
    // Every key passes the application before any window or control sees it, shortcuts included.
    qApp->installEventFilter(this);
    if (observer())
        observer()(view, m_step);
}

FillingKeys::~FillingKeys()
{
    qApp->removeEventFilter(this);
}

void FillingKeys::setObserver(Observer installed)
{
    observer() = std::move(installed);
}

void FillingKeys::stepped()
{
    ++m_step;
    if (m_holding && m_view && observer())
        observer()(*m_view, m_step);
}

void FillingKeys::filled()
{
    if (!std::exchange(m_holding, false))
        return;
    qApp->removeEventFilter(this);
    const QList<std::shared_ptr<QKeyEvent>> held = std::exchange(m_held, {});
    for (const std::shared_ptr<QKeyEvent>& key : held) {
        // A key may close the view (Escape, Return): what follows it was typed at the view, and goes with it.
        if (!m_view || !m_view->isVisible())
            return;
        QWidget* window = m_view->window();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        // Sent afresh, not as the window system's: a shortcut of the window takes it as it would have then.
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                        key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(target, &again);
    }
}

bool FillingKeys::aimsAtView(QObject* receiver) const
{
    if (!m_view || !receiver->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(receiver)->window();
    return window == m_view->window() || m_before.contains(window);
}

bool FillingKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Closed before it is filled, the view wants no keys any more, nor does the window behind it.
    if (type == QEvent::Hide && m_view && watched == m_view->window()) {
        m_holding = false;
        m_held.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!m_holding || leaves(*key) || !aimsAtView(watched))
        return false;
    // Taken here, no shortcut of the window behind acts on it; the press itself comes next.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    m_held.append(std::shared_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key->clone())));
    return true;
}
