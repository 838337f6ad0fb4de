#include "platform/KeysForNewWindow.h"

#include "platform/KeyboardWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <vector>

namespace {

// How long a new window waits for the keyboard with the keys typed at it; a window manager hands it over
// within a few milliseconds.
constexpr int kWaitMs = 2000;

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

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !waiting())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        // A menu open takes the keys typed at it.
        if (QApplication::activePopupWidget())
            return false;
        m_held.push_back(*key);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
            sendHeld(focused->winId());
            m_newWindow = nullptr;
            m_wait.stop();
        } else if (!m_newWindow->isVisible()) {
            // Gone before it had them: the keys were meant for it.
            m_held.clear();
            m_newWindow = nullptr;
            m_wait.stop();
        }
    }

    // The window manager keeps the keyboard from the new window: the keys go where they were typed.
    void handBack()
    {
        m_newWindow = nullptr;
        m_wait.stop();
        if (QWindow* focused = QGuiApplication::focusWindow())
            sendHeld(focused->winId());
        m_held.clear();
    }

    // The held keys come back from the window system in their order, to the window that has the keyboard.
    void sendHeld(WId to)
    {
        for (xcb_key_press_event_t key : std::exchange(m_held, {})) {
            key.event = xcb_window_t(to);
            key.child = XCB_NONE;
            xcb_send_event(m_connection, 0, xcb_window_t(to), XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&key));
        }
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    QPointer<QWidget> m_newWindow;
    std::vector<xcb_key_press_event_t> m_held;
    QTimer m_wait;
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
