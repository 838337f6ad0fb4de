#include "platform/KeysForNewWindow.h"

#include "platform/KeyboardWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <deque>
#include <vector>

namespace {

// How long a new window waits for the keyboard with the keys typed at it; a window manager hands it over
// within a few milliseconds.
constexpr int kWaitMs = 2000;
// How long the keys behind one wait for it when the program gives no sign of having handled it (a key a
// window blocked by a sheet drops), and for one sent again to come back (a window gone meanwhile).
constexpr int kTurnMs = 100;
constexpr int kSentAgainMs = 1000;

using KeyboardWindows::takesKeyboard;

class KeyHolder : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeyHolder(xcb_connection_t* connection)
        : QObject(qApp)
        , m_connection(connection)
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(kWaitMs);
        connect(&m_wait, &QTimer::timeout, this, [this] { handBack(); });
        m_turn.setSingleShot(true);
        connect(&m_turn, &QTimer::timeout, this, [this] {
            m_pending = false;
            m_inTurn = false;
            nextInTurn();
        });
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyHolder::keyboardMoved);
    }
    // The holder is a child of the application and goes with it, after the application has let go of
    // its instance: there is nothing left to remove the filter from then.
    ~KeyHolder() override
    {
        if (auto* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    // The window system reads every key typed in a burst before the program has handled the first, and
    // sends each to the window that has the keyboard as it reads it: the keys typed after one that opens a
    // menu, or chooses a command that opens a sheet, would go to the window behind, which drops them once the
    // sheet covers it. So each key waits its turn: it is read again once the keys before it are handled.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        const bool resent = (event->response_type & 0x80) != 0;
        if (resent && m_inTurn) {
            m_inTurn = false;
        } else if (m_pending || m_inTurn || !m_ahead.empty() || !m_behind.empty()) {
            m_behind.push_back(*key);
            return true;
        }
        // A menu open takes the keys typed at it. Those typed behind a key held for the new window wait for
        // it too.
        if (waiting() && !QApplication::activePopupWidget()) {
            m_held.push_back(*key);
            m_turn.stop();
            return true;
        }
        m_pending = true;
        m_pendingKind = kind;
        m_pendingTime = key->time;
        m_turn.start(kTurnMs);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_pending && isPendingKey(*event)) {
            // The next key is read once this one is handled, with whatever window it opened.
            m_pending = false;
            QMetaObject::invokeMethod(this, &KeyHolder::nextInTurn, Qt::QueuedConnection);
        }
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // The keys held for a window that another follows at once go to the one that comes last.
        if (window->isWindow() && takesKeyboard(*window) && !window->isActiveWindow()) {
            m_newWindow = window;
            m_wait.start();
        }
        return false;
    }

private:
    bool isPendingKey(const QEvent& event) const
    {
        const QEvent::Type type = event.type();
        const bool press = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
        if (!press && type != QEvent::KeyRelease)
            return false;
        return (press ? XCB_KEY_PRESS : XCB_KEY_RELEASE) == m_pendingKind &&
               static_cast<const QKeyEvent&>(event).timestamp() == m_pendingTime;
    }

    // The first key waiting is sent again to the window that has the keyboard now (the window it was typed at
    // when none has), and read in its turn.
    void nextInTurn()
    {
        if (m_pending || m_inTurn)
            return;
        std::deque<xcb_key_press_event_t>& waitingKeys = m_ahead.empty() ? m_behind : m_ahead;
        if (waitingKeys.empty()) {
            m_turn.stop();
            return;
        }
        xcb_key_press_event_t key = waitingKeys.front();
        waitingKeys.pop_front();
        const QWindow* focused = QGuiApplication::focusWindow();
        const xcb_window_t to = focused ? xcb_window_t(focused->winId()) : key.event;
        key.event = to;
        key.child = XCB_NONE;
        xcb_send_event(m_connection, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        xcb_flush(m_connection);
        m_inTurn = true;
        m_turn.start(kSentAgainMs);
    }

    // A new window is on the screen without the keyboard yet.
    bool waiting() const
    {
        return m_newWindow && m_newWindow->isVisible() && m_newWindow->windowHandle() &&
               QGuiApplication::focusWindow() != m_newWindow->windowHandle();
    }

    void keyboardMoved(QWindow* focused)
    {
        if (!m_newWindow || !focused)
            return;
        if (focused == m_newWindow->windowHandle()) {
            sendHeld();
            m_newWindow = nullptr;
            m_wait.stop();
        } else if (!m_newWindow->isVisible()) {
            // Gone before it had them: the keys were meant for it.
            m_held.clear();
            m_newWindow = nullptr;
            m_wait.stop();
            nextInTurn();
        }
    }

    // The window manager keeps the keyboard from the new window: the keys go where they were typed.
    void handBack()
    {
        m_newWindow = nullptr;
        m_wait.stop();
        if (QGuiApplication::focusWindow())
            sendHeld();
        m_held.clear();
        nextInTurn();
    }

    // The held keys come back from the window system in their order, to the window that has the keyboard,
    // before those typed after them.
    void sendHeld()
    {
        m_ahead.insert(m_ahead.begin(), m_held.begin(), m_held.end());
        m_held.clear();
        nextInTurn();
    }

    xcb_connection_t* m_connection;
    QPointer<QWidget> m_newWindow;
    std::vector<xcb_key_press_event_t> m_held;
    QTimer m_wait;
    // The keys waiting their turn: those held for a new window that has the keyboard now, then those typed
    // behind a key not yet handled.
    std::deque<xcb_key_press_event_t> m_ahead;
    std::deque<xcb_key_press_event_t> m_behind;
    // A key was let through and is not yet handled; one was sent again and is not yet back.
    bool m_pending = false;
    uint8_t m_pendingKind = 0;
    xcb_timestamp_t m_pendingTime = 0;
    bool m_inTurn = false;
    QTimer m_turn;
};

} // namespace

namespace KeysForNewWindow {

void install()
{
    static QPointer<KeyHolder> holder;
    if (holder)
        return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        holder = new KeyHolder(x11->connection());
}

} // namespace KeysForNewWindow
