/*
 * Filters the events of the whole application for as long as the guard lives, noting when the box
 * shows and swallowing key events of its widgets stamped no later than that.
 */
#include "platform/KeysTypedBefore.h"

#include "platform/InputClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeysTypedBefore::KeysTypedBefore(QWidget& box)
    : m_box(box)
{
    qApp->installEventFilter(this);
}

KeysTypedBefore::~KeysTypedBefore()
{
    qApp->removeEventFilter(this);
}

bool KeysTypedBefore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_box && event->type() == QEvent::Show) {
        m_shownAt = InputClock::now();
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Until the box shows, m_shownAt is 0, so every stamped key passes; a stamp equal to the
    // showing time is dropped.
    const quint64 typedAt = static_cast<const QKeyEvent*>(event)->timestamp();
    if (typedAt == 0 || typedAt > m_shownAt || !watched->isWidgetType() ||
        static_cast<const QWidget*>(watched)->window() != &m_box)
        return false;
    // An accepted override keeps the key from the shortcuts too.
    event->accept();
    return true;
}
