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

#include <algorithm>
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

using KeyboardWindows::holdsKeys;
using KeyboardWindows::takesKeyboard;

// The window of the program the window system knows by the id; none for another program's.
QWindow* windowWithId(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [id](const QWindow* window) {
        return window->handle() && xcb_window_t(window->winId()) == id;
    });
    return found == windows.cend() ? nullptr : *found;
}

// The window a window stands for: the one it is part of, else the one it is shown for.
const QWindow* ownerOf(const QWindow& window)
{
    return window.parent() ? window.parent() : window.transientParent();
}

// Whether the owner is the window or one of its owners, up the chain.
bool standsUnder(const QWindow* window, const QWindow& owner)
{
    for (; window; window = ownerOf(*window)) {
        if (window == &owner)
            return true;
    }
    return false;
}

// The modal window that keeps the keys from the window, as the program drops them there: a question blocks
// every other window, a sheet the window it covers and that one's owners. None for the modal window itself
// and the windows it owns.
QWindow* blockerOf(const QWindow& window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !modal->isVisible() || standsUnder(&window, *modal))
        return nullptr;
    if (modal->modality() == Qt::ApplicationModal)
        return modal;
    const QWindow* covered = ownerOf(*modal);
    for (const QWindow* owner = &window; owner; owner = ownerOf(*owner)) {
        if (standsUnder(covered, *owner))
            return modal;
    }
    return nullptr;
}

// A window the user types at: a widget's window that may hold the keyboard, not a menu or a tip.
bool typedAtWindow(const QWindow& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [&window](const QWidget* widget) {
        return widget->windowHandle() == &window && widget->isVisible() && holdsKeys(*widget);
    });
}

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
        // Those typed behind a key held for a window wait for it too.
        if (QWindow* taker = takerOf(*key)) {
            waitFor(*taker, key->time);
            m_held.push_back(*key);
            m_turn.stop();
            claimKeyboard();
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
        // A window keys wait for asks for the keyboard once it is on the screen.
        if (event->type() == QEvent::Expose && !m_held.empty() && watched == m_newWindow)
            QMetaObject::invokeMethod(this, &KeyHolder::claimKeyboard, Qt::QueuedConnection);
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // The keys held for a window that another follows at once go to the one that comes last.
        if (window->isWindow() && takesKeyboard(*window) && !window->isActiveWindow() &&
            window->windowHandle()) {
            m_newWindow = window->windowHandle();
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

    // The window the key must wait for, none when it may go where the window system sends it: a new window
    // on the screen without the keyboard yet, the modal window that blocks the window the key goes to, or the
    // window the key was typed at while no window of the program has the keyboard, whose shortcuts would pass
    // the key by. A menu open takes the keys typed at it.
    QWindow* takerOf(const xcb_key_press_event_t& key) const
    {
        if (QApplication::activePopupWidget())
            return nullptr;
        QWindow* focused = QGuiApplication::focusWindow();
        if (m_newWindow && m_newWindow->isVisible() && focused != m_newWindow)
            return m_newWindow;
        QWindow* typedAt = focused ? focused : windowWithId(key.event);
        if (!typedAt)
            return nullptr;
        if (QWindow* blocker = blockerOf(*typedAt))
            return blocker;
        if (focused || typedAt == m_givenBackAt || !typedAtWindow(*typedAt))
            return nullptr;
        return typedAt;
    }

    void waitFor(QWindow& taker, xcb_timestamp_t typedAt)
    {
        m_claimTime = typedAt;
        if (m_newWindow == &taker)
            return;
        m_newWindow = &taker;
        m_wait.start();
    }

    // The window the keys wait for takes the keyboard itself once it is on the screen, as the user types at
    // it: a window manager that has not handed it over yet, or none that would, keeps them from it no longer.
    // The time is the key's, so that a change of keyboard the user made since stands.
    void claimKeyboard()
    {
        if (!m_newWindow || !m_newWindow->isExposed() || QGuiApplication::focusWindow() == m_newWindow)
            return;
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(m_newWindow->winId()),
                            m_claimTime);
        xcb_flush(m_connection);
    }

    void keyboardMoved(QWindow* focused)
    {
        m_givenBackAt = nullptr;
        if (!focused || (!m_newWindow && m_held.empty()))
            return;
        if (focused == m_newWindow) {
            sendHeld();
            m_newWindow = nullptr;
            m_wait.stop();
        } else if (!m_newWindow || !m_newWindow->isVisible()) {
            // Gone before it had them: the keys were meant for it.
            m_held.clear();
            m_newWindow = nullptr;
            m_wait.stop();
            nextInTurn();
        }
    }

    // The window manager keeps the keyboard from the new window: the keys go where they were typed, unless
    // the window is a sheet or a question over that place, which would drop them; they wait for it meanwhile.
    void handBack()
    {
        if (!m_held.empty() && m_newWindow && m_newWindow->isVisible() && blocksTheHeldKeys(*m_newWindow)) {
            claimKeyboard();
            m_wait.start();
            return;
        }
        if (!m_held.empty())
            m_givenBackAt = m_newWindow;
        m_newWindow = nullptr;
        m_wait.stop();
        sendHeld();
    }

    bool blocksTheHeldKeys(const QWindow& window) const
    {
        const QWindow* focused = QGuiApplication::focusWindow();
        const QWindow* typedAt = focused ? focused : windowWithId(m_held.front().event);
        return typedAt && blockerOf(*typedAt) == &window;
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
    QPointer<QWindow> m_newWindow;
    std::vector<xcb_key_press_event_t> m_held;
    xcb_timestamp_t m_claimTime = XCB_CURRENT_TIME;
    QTimer m_wait;
    // A window without the keyboard that the keys held for it went back to, until the keyboard moves: they
    // are not held for it again.
    QPointer<QWindow> m_givenBackAt;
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
