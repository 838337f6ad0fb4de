#include "platform/KeyboardReturn.h"

#include "platform/KeyboardWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How long the window system has to hand the keyboard on by itself, as a window manager does in a moment.
constexpr int kHandOnMs = 100;

using KeyboardWindows::holdsKeys;
using KeyboardWindows::takesKeyboard;

class KeyboardKeeper : public QObject {
public:
    KeyboardKeeper()
        : QObject(qApp)
    {
        m_giveBack.setSingleShot(true);
        m_giveBack.setInterval(kHandOnMs);
        connect(&m_giveBack, &QTimer::timeout, this, [this] { giveBack(); });
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { noteActive(); });
        noteActive();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window the window manager hides (a minimised one) leaves the keyboard to the window manager.
        const QEvent::Type type = event->type();
        if ((type != QEvent::Hide && type != QEvent::Show) || event->spontaneous() ||
            !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !holdsKeys(*window))
            return false;
        if (type == QEvent::Show) {
            // A window that comes is put in front by the code that shows it, and takes the keyboard from
            // there.
            m_owed = false;
            m_giveBack.stop();
            if (takesKeyboard(*window))
                m_coming = window;
            return false;
        }
        // Whether it had the keyboard is not told reliably: the window system may have taken it before the
        // window hears it goes, and a window shown without it may have taken it since (a progress window's
        // Cancel). Left with no window holding it, the keyboard goes back.
        owe(window);
        return false;
    }

private:
    // Once the code that closed the window has opened what comes next, if anything, and the window system
    // had the moment it takes to hand the keyboard on by itself.
    void owe(QWidget* left)
    {
        m_owed = true;
        m_left = left;
        m_giveBack.start();
    }

    // A window deleted as it goes (a progress window) hides without a word.
    void windowDestroyed(QObject* gone)
    {
        if (gone == m_lastActive)
            owe(nullptr);
    }

    void noteActive()
    {
        QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible())
            return;
        m_owed = false;
        if (active == m_coming)
            m_coming = nullptr;
        m_lastActive = active;
        connect(active, &QObject::destroyed, this, &KeyboardKeeper::windowDestroyed, Qt::UniqueConnection);
        m_order.removeIf([active](const QPointer<QWidget>& window) { return !window || window == active; });
        m_order.prepend(active);
    }

    // The window the keyboard goes back to: a modal window still open, else a window that came and has not
    // had it yet, else the owner of the window that went, else the window the user was in last.
    QWidget* heir() const
    {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            return modal;
        if (m_coming && m_coming->isVisible())
            return m_coming;
        if (m_left && m_left->parentWidget() && m_left->parentWidget()->window()->isVisible())
            return m_left->parentWidget()->window();
        for (const QPointer<QWidget>& window : m_order) {
            if (window && window->isVisible() && takesKeyboard(*window))
                return window;
        }
        return nullptr;
    }

    void giveBack()
    {
        if (!m_owed)
            return;
        if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) {
            m_owed = false;
            return;
        }
        QWidget* window = heir();
        if (!window || !window->windowHandle())
            return;
        // Asked of the window system itself: a window whose dialog had the keyboard counts as active to Qt
        // for as long as the window system names the dialog, gone or not.
        window->raise();
        window->windowHandle()->requestActivate();
    }

    // The keyboard went with a window and no window of the program has had it since.
    bool m_owed = false;
    QPointer<QWidget> m_left;
    // The window shown last that has not had the keyboard yet.
    QPointer<QWidget> m_coming;
    // Compared with, never used: it may be gone.
    const QObject* m_lastActive = nullptr;
    // The windows that had the keyboard, the last first.
    QList<QPointer<QWidget>> m_order;
    QTimer m_giveBack;
};

} // namespace

namespace KeyboardReturn {

void install()
{
    static QPointer<KeyboardKeeper> keeper;
    if (!keeper)
        keeper = new KeyboardKeeper;
}

} // namespace KeyboardReturn
