#include "platform/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString kPlacementName = QStringLiteral("screenPlacement");
// How often a shown window's frame is looked for, and how many times: a window manager frames a window as
// it maps it, which moves the window inside its frame. The looks are counted, not the time since showing,
// as the program may be busy for a while right after showing a window.
constexpr int kFrameLookMs = 50;
constexpr int kFrameLooks = 40;

// The window the window opens over: its parent's, else the one the user was working in.
QWidget* ownerOf(const QWidget& window)
{
    if (QWidget* parent = window.parentWidget())
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    return active != &window ? active : nullptr;
}

QScreen* screenOf(const QWidget& window, const QWidget* owner)
{
    if (owner && owner->isVisible())
        return owner->screen();
    if (window.testAttribute(Qt::WA_Moved)) {
        if (QScreen* standing = QGuiApplication::screenAt(window.geometry().center()))
            return standing;
    }
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QMargins ownFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

// The frame the window manager put around the last window it framed: a window not yet on the screen gets
// the same, as it gets the same title bar.
QMargins& lastFrame()
{
    static QMargins seen;
    return seen;
}

class PlacementOnShow : public QObject {
public:
    explicit PlacementOnShow(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(kPlacementName);
        window.installEventFilter(this);
        m_look.setInterval(kFrameLookMs);
        connect(&m_look, &QTimer::timeout, this, [this] {
            checkFrame();
            if (--m_looksLeft <= 0)
                m_look.stop();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        // The show event comes before the window is on the screen: it opens where it is put here.
        case QEvent::Show:
            ScreenPlacement::place(m_window);
            m_placedSize = m_window.size();
            m_looksLeft = kFrameLooks;
            m_look.start();
            break;
        // Framing moves the window inside its frame: the frame is looked at as soon as it moves.
        case QEvent::Move:
            if (m_look.isActive())
                QTimer::singleShot(0, this, &PlacementOnShow::checkFrame);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once framed, a window whose frame runs past the screen's free area is placed again, whatever frame it
    // was placed for, unless it was sized since it was placed (by the user or the program, which chose that
    // size); from then on it is the user's to move and size.
    void checkFrame()
    {
        const QMargins frame = ownFrame(m_window);
        if (!m_look.isActive() || !m_window.isVisible() || frame.isNull())
            return;
        m_look.stop();
        // The frame seen is the one the next window gets until it is framed itself.
        ScreenPlacement::frameMargins(m_window);
        const QScreen* screen = screenOf(m_window, ownerOf(m_window));
        if (screen && m_window.size() == m_placedSize &&
            !screen->availableGeometry().contains(m_window.frameGeometry()))
            ScreenPlacement::place(m_window);
    }

    QWidget& m_window;
    QTimer m_look;
    int m_looksLeft = 0;
    QSize m_placedSize;
};

} // namespace

namespace ScreenPlacement {

QMargins frameMargins(const QWidget& window)
{
    const QMargins own = ownFrame(window);
    if (!own.isNull())
        lastFrame() = own;
    return own.isNull() ? lastFrame() : own;
}

QRect framePlacement(const QWidget& window, const QRect& area, const QMargins& frame)
{
    const QWidget* owner = ownerOf(window);
    QSize size = window.testAttribute(Qt::WA_Resized) || !window.sizeHint().isValid() ? window.size()
                                                                                      : window.sizeHint();
    size = size.expandedTo(window.minimumSizeHint()).boundedTo(area.size().shrunkBy(frame));
    size = size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());

    const QSize whole = size.grownBy(frame);
    // A window's position is that of its frame; until the window is framed it is that of the window itself.
    QPoint origin = window.pos();
    if (ownFrame(window).isNull())
        origin -= QPoint(frame.left(), frame.top());
    if (!window.testAttribute(Qt::WA_Moved)) {
        const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
        origin = over.center() - QPoint(whole.width() / 2, whole.height() / 2);
    }
    origin.setX(std::clamp(origin.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())));
    origin.setY(std::clamp(origin.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
    return QRect(origin, whole);
}

void place(QWidget& window)
{
    const QScreen* screen = screenOf(window, ownerOf(window));
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QRect placed = framePlacement(window, screen->availableGeometry(), frame);
    // The window's own rectangle is set, inside the frame expected: a position that includes the frame is
    // taken by some platforms as the window's own while the window has not been framed yet, which would put
    // the title bar above the screen.
    const QRect inside = placed - frame;
    if (inside == window.geometry() && window.testAttribute(Qt::WA_Moved))
        return;
    // A size left as it was is not fixed by this: the window still opens at the size its contents ask for.
    const bool sized = window.testAttribute(Qt::WA_Resized) || inside.size() != window.size();
    window.setGeometry(inside);
    window.setAttribute(Qt::WA_Resized, sized);
}

void keepOnScreen(QWidget& window)
{
    if (!window.findChild<QObject*>(kPlacementName, Qt::FindDirectChildrenOnly))
        new PlacementOnShow(window);
}

} // namespace ScreenPlacement
