#include "platform/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString kPlacementName = QStringLiteral("screenPlacement");
// How often a shown window is looked at while it settles, and how many times: a window manager frames a
// window as it maps it, which moves the window inside its frame, and may give it another place or size of
// its own. The looks are counted, not the time since showing, as the program may be busy for a while right
// after showing a window.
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

// The size the window opens at: the one it was given, else the one its contents ask for.
QSize wantedSize(const QWidget& window)
{
    return window.testAttribute(Qt::WA_Resized) || !window.sizeHint().isValid() ? window.size()
                                                                                : window.sizeHint();
}

QRect frameOfSize(const QWidget& window, QSize size, const QRect& area, const QMargins& frame)
{
    const QWidget* owner = ownerOf(window);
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

// Puts the window, at the size given or as near to it as the screen allows, whole on the screen.
void placeOn(QWidget& window, const QScreen& screen, const QSize& size)
{
    const QMargins frame = ScreenPlacement::frameMargins(window);
    // The window's own rectangle is set, inside the frame expected: a position that includes the frame is
    // taken by some platforms as the window's own while the window has not been framed yet, which would put
    // the title bar above the screen.
    const QRect inside = frameOfSize(window, size, screen.availableGeometry(), frame) - frame;
    if (inside == window.geometry() && window.testAttribute(Qt::WA_Moved))
        return;
    // A size left as it was is not fixed by this: the window still opens at the size its contents ask for.
    const bool sized = window.testAttribute(Qt::WA_Resized) || inside.size() != window.size();
    window.setGeometry(inside);
    window.setAttribute(Qt::WA_Resized, sized);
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
            keepWhole();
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
            m_looksLeft = kFrameLooks;
            m_look.start();
            break;
        // The program may size or move the window at any time after it was placed, and the window manager
        // does as it maps and frames it; once the window has settled, what the window system reports is
        // the user's doing.
        case QEvent::Move:
        case QEvent::Resize:
            if (!event->spontaneous() || m_look.isActive())
                QTimer::singleShot(0, this, &PlacementOnShow::keepWhole);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A window whose frame runs past its screen's free area is brought back whole onto that screen, at the
    // size it has if the screen allows.
    void keepWhole()
    {
        if (!m_window.isVisible())
            return;
        // The frame seen is the one the next window gets until it is framed itself.
        const QMargins frame = ScreenPlacement::frameMargins(m_window);
        const QScreen* screen = m_window.screen();
        if (screen && !screen->availableGeometry().contains(m_window.geometry().marginsAdded(frame)))
            placeOn(m_window, *screen, m_window.size());
    }

    QWidget& m_window;
    QTimer m_look;
    int m_looksLeft = 0;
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
    return frameOfSize(window, wantedSize(window), area, frame);
}

void place(QWidget& window)
{
    if (const QScreen* screen = screenOf(window, ownerOf(window)))
        placeOn(window, *screen, wantedSize(window));
}

void keepOnScreen(QWidget& window)
{
    if (!window.findChild<QObject*>(kPlacementName, Qt::FindDirectChildrenOnly))
        new PlacementOnShow(window);
}

} // namespace ScreenPlacement
