#include "platform/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QString kPlacementName = QStringLiteral("screenPlacement");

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

class PlacementOnShow : public QObject {
public:
    explicit PlacementOnShow(QWidget& window)
        : QObject(&window)
    {
        setObjectName(kPlacementName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is on the screen: it opens where it is put here.
        if (event->type() == QEvent::Show && watched == parent())
            ScreenPlacement::place(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace ScreenPlacement {

void place(QWidget& window)
{
    const QWidget* owner = ownerOf(window);
    const QScreen* screen = screenOf(window, owner);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds is known once the window was on the screen; until then, none.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();

    QSize size = window.testAttribute(Qt::WA_Resized) || !window.sizeHint().isValid() ? window.size()
                                                                                      : window.sizeHint();
    size = size.expandedTo(window.minimumSizeHint()).boundedTo(area.size() - frame);
    size = size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    if (size != window.size())
        window.resize(size);

    const QSize whole = size + frame;
    QPoint origin = window.pos();
    if (!window.testAttribute(Qt::WA_Moved)) {
        const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
        origin = over.center() - QPoint(whole.width() / 2, whole.height() / 2);
    }
    origin.setX(std::clamp(origin.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())));
    origin.setY(std::clamp(origin.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
    if (origin != window.pos() || !window.testAttribute(Qt::WA_Moved))
        window.move(origin);
}

void keepOnScreen(QWidget& window)
{
    if (!window.findChild<QObject*>(kPlacementName, Qt::FindDirectChildrenOnly))
        new PlacementOnShow(window);
}

} // namespace ScreenPlacement
