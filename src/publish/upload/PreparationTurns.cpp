/*
 * Keeps the program painting while the GUI thread is busy with a job's pages, without letting
 * clicks and keys reach other windows meanwhile. The object filters the application's events for
 * as long as it exists. turn() processes what is pending, and eventFilter then passes input on to
 * the progress window and drops it elsewhere.
 */
#include "publish/upload/PreparationTurns.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

PreparationTurns::PreparationTurns(QWidget& progressWindow, QAbstractButton& cancel)
    : m_progressWindow(progressWindow)
    , m_cancel(cancel)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PreparationTurns::~PreparationTurns()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void PreparationTurns::turn()
{
    QCoreApplication::processEvents();
}

bool PreparationTurns::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // One press can come as both event types. The click's handler disables Cancel, so what follows
    // is swallowed without a second click.
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_cancel.isVisible() && m_cancel.isEnabled())
            m_cancel.click();
        return true;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Input comes to the native window before its widget, so both must count as the progress
    // window's.
    const auto* window = qobject_cast<QWindow*>(watched);
    const bool toProgress = (widget && widget->window() == &m_progressWindow) ||
                            (window && window == m_progressWindow.windowHandle());
    // The progress window's close box presses its Cancel.
    if (toProgress)
        return QObject::eventFilter(watched, event);
    return true;
}
