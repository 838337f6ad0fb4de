/*
 * Lets a long task handle events in between its steps while user input reaches only the progress
 * window. For as long as the object lives, a filter on the application swallows input meant for
 * other windows and lets other events, such as painting and timers, through. Escape presses Cancel
 * wherever it was typed, and closing another window is refused, reported to the shared
 * RefusedClose and also treated as Cancel.
 */
#include "platform/PreparationTurns.h"

#include "platform/RefusedClose.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

PreparationTurns::PreparationTurns(QWidget& progressWindow, QAbstractButton& cancel, RefusedClose& refused)
    : m_progressWindow(progressWindow)
    , m_cancel(cancel)
    , m_refused(refused)
{
    // A filter on the application object sees events before their receivers do, whichever window
    // they are for.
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
    // Escape is swallowed even while Cancel is hidden or disabled, so it cannot close a dialog
    // instead.
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_cancel.isVisible() && m_cancel.isEnabled())
            m_cancel.click();
        return true;
    }
    // A shortcut goes to its action: the progress window's own (Ctrl+Q) belong to it.
    const auto* action = event->type() == QEvent::Shortcut ? qobject_cast<QAction*>(watched) : nullptr;
    // An action is no widget, so its parent stands in for it when looking for the window it
    // belongs to.
    const auto* widget = qobject_cast<QWidget*>(action ? action->parent() : watched);
    // Qt hands native input to the QWindow first and to the widget inside it afterwards. Both must
    // be recognised, or the progress window's input would be swallowed before its buttons saw it.
    const auto* window = qobject_cast<QWindow*>(watched);
    const bool toProgress = (widget && widget->window() == &m_progressWindow) ||
                            (window && window == m_progressWindow.windowHandle());
    // The progress window's close box presses its Cancel.
    if (toProgress)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close)
        refuseClose(*watched, *event);
    // Returning true ends delivery, so the receiver never sees the event.
    return true;
}

void PreparationTurns::refuseClose(QObject& watched, QEvent& event)
{
    QWidget* closed = qobject_cast<QWidget*>(&watched);
    // A close from the window system arrives at the QWindow, so the top-level widget with that
    // handle is looked up. Without a match there is nothing to refuse.
    if (auto* window = qobject_cast<QWindow*>(&watched)) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.cbegin(), windows.cend(), [window](const QWidget* widget) {
            return widget->windowHandle() == window;
        });
        closed = found == windows.cend() ? nullptr : *found;
    }
    // Hidden windows and other kinds, such as popups and tool windows, are neither reported nor a
    // reason to cancel; the filter still swallows their close event.
    if (!closed || !closed->isVisible() ||
        (closed->windowType() != Qt::Window && closed->windowType() != Qt::Dialog))
        return;
    // Refused, not only kept from the window: a close that seemed done while the window stayed would be
    // asked again and again by the quit, which closes windows until none is left.
    event.ignore();
    m_refused.refuse(*closed);
    if (m_cancel.isVisible() && m_cancel.isEnabled())
        m_cancel.click();
}
