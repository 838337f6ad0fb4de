#include "platform/WindowFront.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowFront {

namespace {

// How long a window keeps asking for the focus it has not had yet.
constexpr int kClaimMs = 2000;
const QString kClaimName = QStringLiteral("frontClaim");

void requestFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

// Asks again for the focus on behalf of a window that has not had it yet, once the window is on screen: a
// window manager decides about a window when it maps it, after the first request. Goes once the window has
// the focus, or is hidden, or the moment is over.
class FrontClaim : public QObject {
public:
    explicit FrontClaim(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(kClaimName);
        window.installEventFilter(this);
        QTimer::singleShot(kClaimMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && (event->type() == QEvent::Expose || event->type() == QEvent::Show))
            QTimer::singleShot(0, this, [this] { claim(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void claim()
    {
        if (m_window.isActiveWindow() || !m_window.isVisible()) {
            deleteLater();
            return;
        }
        requestFront(m_window);
    }

    QWidget& m_window;
};

} // namespace

void bringToFront(QWidget& window)
{
    window.show();
    requestFront(window);
    if (window.isActiveWindow())
        return;
    // One claim at a time.
    if (!window.findChild<QObject*>(kClaimName, Qt::FindDirectChildrenOnly))
        new FrontClaim(window);
}

} // namespace WindowFront
