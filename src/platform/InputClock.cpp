#include "platform/InputClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>

namespace {

// Notes every stamped input event the program is handed, before anything else sees it.
class InputStamps : public QObject {
public:
    quint64 now() const { return m_stamp == 0 ? 0 : m_stamp + quint64(m_since.elapsed()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An event the program made itself may carry no stamp: it tells no time.
        if (event->isInputEvent()) {
            if (const quint64 stamp = static_cast<const QInputEvent*>(event)->timestamp()) {
                m_stamp = stamp;
                m_since.start();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    quint64 m_stamp = 0;
    QElapsedTimer m_since;
};

QPointer<InputStamps> stamps;

// From the start of the program: the events typed before a question comes up are delivered before it.
void installStamps()
{
    stamps = new InputStamps;
    stamps->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(stamps);
}
Q_COREAPP_STARTUP_FUNCTION(installStamps)

} // namespace

namespace InputClock {

quint64 now()
{
    return stamps ? stamps->now() : 0;
}

} // namespace InputClock
