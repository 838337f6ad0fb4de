#include "profile/services/ProgressWindow.h"

#include "platform/ElidedLabel.h"
#include "platform/Format.h"
#include "platform/QuitKey.h"
#include "platform/ScreenPlacement.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"
#include "profile/services/LevelIndicator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>
#include <functional>

namespace {

const QString kFrameKeyPrefix = QStringLiteral("Window Frame ");
const QString kPleaseWait = QStringLiteral("Please wait");

QString frameKey()
{
    return kFrameKeyPrefix + ProgressIndicatorWindowController::frameAutosaveName;
}

// Hands calls to the GUI thread in the order they were made, whichever thread makes them.
class GuiThreadCalls {
public:
    static GuiThreadCalls& instance()
    {
        static GuiThreadCalls calls;
        return calls;
    }

    void run(std::function<void()> call)
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!qobject_cast<QApplication*>(application))
            return;
        if (QThread::currentThread() == application->thread()) {
            runWaiting();
            call();
            return;
        }
        {
            QMutexLocker lock(&m_mutex);
            m_waiting.push_back(std::move(call));
        }
        QMetaObject::invokeMethod(
            application, [this] { runWaiting(); }, Qt::QueuedConnection);
    }

private:
    void runWaiting()
    {
        for (;;) {
            std::function<void()> call;
            {
                QMutexLocker lock(&m_mutex);
                if (m_waiting.empty())
                    return;
                call = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            call();
        }
    }

    QMutex m_mutex;
    std::deque<std::function<void()>> m_waiting;
};

QPointer<ProgressIndicatorWindowController>& sharedWindow()
{
    static QPointer<ProgressIndicatorWindowController> window;
    return window;
}

QPointer<QWidget>& registeredMainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

QProgressBar* newSpinningBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setRange(0, 0); // no range: the bar spins without a level
    bar->setTextVisible(false);
    return bar;
}

QLabel* textLine(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void dismiss()
{
    QPointer<ProgressIndicatorWindowController>& shared = sharedWindow();
    if (ProgressIndicatorWindowController* window = shared.data()) {
        window->hide();
        shared.clear();
        delete window;
    }
}

// The two forms differ only in what shows progress: the level indicator of steps done, or a second
// spinning bar when the job counts no steps.
void openFreshWindow(bool countsSteps)
{
    dismiss();
    auto* window = new ProgressIndicatorWindowController;
    sharedWindow() = window;
    window->progressStatusTextfield()->setText(kPleaseWait);
    window->progressFileTextField()->setText(QString());
    window->show();
    window->raise();
    window->progressIndicator()->show();
    window->levelIndicator()->setDoubleValue(0.0);
    window->levelIndicator()->setMaxValue(10.0);
    window->levelIndicator()->setVisible(countsSteps);
    window->progressIndicator2()->setVisible(!countsSteps);
}

} // namespace

ProgressIndicatorWindowController::ProgressIndicatorWindowController()
    : QWidget(nullptr, Qt::Window)
    , m_progressIndicator(newSpinningBar(QStringLiteral("progressIndicator")))
    , m_progressStatusTextfield(textLine(new QLabel, QStringLiteral("progressStatusTextfield")))
    // The file line names a file by its path, often wider than the window: its middle gives way, so that the
    // name of the file in hand shows at its end.
    , m_progressFileTextField(
          textLine(new ElidedLabel(Qt::ElideMiddle), QStringLiteral("progressFileTextField")))
    , m_levelIndicator(new LevelIndicator)
    , m_progressIndicator2(newSpinningBar(QStringLiteral("progressIndicator2")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
{
    setObjectName(frameAutosaveName);
    m_levelIndicator->setObjectName(QStringLiteral("levelIndicator"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progressStatusTextfield);
    layout->addWidget(m_progressFileTextField);
    layout->addWidget(m_progressIndicator);
    layout->addWidget(m_levelIndicator);
    layout->addWidget(m_progressIndicator2);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->hide();
    layout->addWidget(m_cancelButton, 0, Qt::AlignRight);
    setMinimumWidth(320);
    // It tells how the work goes: showing it leaves the keyboard where the user has it, until Cancel shows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_cancelButton->installEventFilter(this);
    ScreenPlacement::keepOnScreen(*this);
    // While it has the keyboard, quitting works from it as from any window.
    QuitKey::addTo(*this);

    const QRectF frame = Format::rectFromString(UserDefaults::standard().stringForKey(frameKey()));
    if (!frame.isEmpty())
        setGeometry(frame.toRect());
}

void ProgressIndicatorWindowController::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        UserDefaults::standard().setObject(Format::rect(geometry()), frameKey());
    QWidget::hideEvent(event);
}

void ProgressIndicatorWindowController::setVisible(bool visible)
{
    // The window the user works in as this one comes, which has the keyboard back as it goes.
    if (visible && !isVisible()) {
        QWidget* active = QApplication::activeWindow();
        m_keyboardCameFrom = active != this ? active : nullptr;
    }
    const bool hadKeyboard = !visible && isActiveWindow();
    QWidget::setVisible(visible);
    if (hadKeyboard && m_keyboardCameFrom && m_keyboardCameFrom->isVisible())
        m_keyboardCameFrom->activateWindow();
    // A hidden window would keep the picture of itself it was shown with until it is deleted, after every
    // long job of the document; it is made again as the window shows. Not from within the window's own
    // events (a close, the Escape that cancelled the job): once they are handled.
    if (!visible) {
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && (windowHandle() || backingStore()))
                destroy();
        });
    }
}

void ProgressIndicatorWindowController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    takeKeyboardForCancel();
}

void ProgressIndicatorWindowController::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (cancelOffered())
            m_cancelButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressIndicatorWindowController::closeEvent(QCloseEvent* event)
{
    if (cancelOffered())
        m_cancelButton->click();
    // Quitting at once would take the job's account of what it kept with it.
    if (m_holdQuit && QuitKey::underway() && m_holdQuit()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool ProgressIndicatorWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cancelButton && (event->type() == QEvent::Show || event->type() == QEvent::EnabledChange))
        QTimer::singleShot(0, this, [this] { takeKeyboardForCancel(); });
    return QWidget::eventFilter(watched, event);
}

bool ProgressIndicatorWindowController::cancelOffered() const
{
    return isVisible() && m_cancelButton->isVisibleTo(this) && m_cancelButton->isEnabled();
}

void ProgressIndicatorWindowController::takeKeyboardForCancel()
{
    if (!cancelOffered() || (isActiveWindow() && m_cancelButton->hasFocus()))
        return;
    m_cancelButton->setFocus(Qt::OtherFocusReason);
    // Work the user left for another program waits there, asking for attention, with Cancel focused for
    // when the user comes back to it.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        QApplication::alert(this);
        return;
    }
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        m_keyboardCameFrom = active;
    WindowFront::bringToFront(*this);
}

namespace DataCentre {

ProgressIndicatorWindowController* sharedProgressWindow()
{
    return sharedWindow().data();
}

void showProgressIndicator()
{
    GuiThreadCalls::instance().run([] {
        openFreshWindow(true);
        if (profile().raiseProgressWindow)
            sharedWindow()->raise();
    });
}

void updateProgressBar(int step, int total, const QString& fileText)
{
    GuiThreadCalls::instance().run([step, total, fileText] {
        if (ProgressIndicatorWindowController* window = sharedWindow().data()) {
            QLabel* status = window->progressStatusTextfield();
            status->setText(QStringLiteral("Please wait: %1/%2 completed").arg(step).arg(total));
            window->levelIndicator()->setMaxValue(double(total));
            window->levelIndicator()->setDoubleValue(double(step));
            window->progressFileTextField()->setText(fileText);
            // Paint now: callers on the GUI thread may keep it busy until the job ends.
            try {
                window->levelIndicator()->repaint();
                window->progressFileTextField()->repaint();
                status->repaint();
            } catch (...) {
                qWarning("update progress bar - exception");
            }
            if (step == total)
                window->hide();
        }
        if (step == total) {
            if (QWidget* main = mainWindow()) {
                main->setWindowOpacity(1.0);
                // Over the program the user went on in meanwhile, it waits until the user comes back,
                // asking for attention.
                if (QGuiApplication::applicationState() == Qt::ApplicationActive)
                    main->raise();
                else
                    QApplication::alert(main);
            }
        }
    });
}

void updateProgressCount(int count, const QString& fileText)
{
    GuiThreadCalls::instance().run([count, fileText] {
        if (ProgressIndicatorWindowController* window = sharedWindow().data()) {
            window->progressStatusTextfield()->setText(QStringLiteral("Please wait: %1 so far").arg(count));
            window->progressFileTextField()->setText(fileText);
        }
    });
}

void dismissProgressIndicator()
{
    GuiThreadCalls::instance().run(dismiss);
}

void showMainThreadProgressIndicator()
{
    GuiThreadCalls::instance().run([] { openFreshWindow(false); });
}

void hideMainThreadProgressIndicator()
{
    GuiThreadCalls::instance().run([] {
        if (ProgressIndicatorWindowController* window = sharedWindow().data())
            window->hide();
    });
}

void setMainWindow(QWidget* window)
{
    registeredMainWindow() = window;
}

QWidget* mainWindow()
{
    return registeredMainWindow().data();
}

} // namespace DataCentre
