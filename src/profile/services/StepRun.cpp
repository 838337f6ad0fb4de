#include "profile/services/StepRun.h"

#include "platform/FreedMemory.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kLookForWindowMs = 10;
// Never longer than this: a window system that does not tell keeps the run waiting no more.
constexpr int kMostWaitForWindowMs = 1000;

} // namespace

StepRun* StepRun::start(QWidget& window, Steps steps)
{
    return new StepRun(window, std::move(steps));
}

StepRun::StepRun(QWidget& window, Steps steps)
    : QObject(&window)
    , m_steps(std::move(steps))
    , m_progress(JobProgress::showWindow())
    , m_firstShown(kMostWaitForWindowMs)
{
    m_refusedClose.watch(&window, [progress = m_progress] { progress->requestStop(); });
    m_turn.setSingleShot(true);
    connect(&m_turn, &QTimer::timeout, this, &StepRun::runNextStep);
    // The count is on screen before the first step is made.
    if (m_steps.count > 0 && m_progress->reached(0, m_steps.count, m_steps.name(0)))
        m_turn.start(0);
    else
        end();
}

StepRun::~StepRun() = default;

void StepRun::stop()
{
    if (m_progress)
        m_progress->requestStop();
}

bool StepRun::progressWindowOnScreen()
{
    const QWidget* progress = DataCentre::sharedProgressWindow();
    return !progress || !progress->isVisible() || !progress->windowHandle() ||
           progress->windowHandle()->isExposed();
}

void StepRun::runNextStep()
{
    if (m_progress->stopRequested()) {
        end();
        return;
    }
    // On a window system the progress window is drawn once the server has put it on screen, which it tells
    // after the run has started: the first step, which keeps the program busy, waits for that a little.
    if (m_done == 0 && !m_firstShown.hasExpired() && !progressWindowOnScreen()) {
        m_turn.start(kLookForWindowMs);
        return;
    }
    m_steps.run(m_done);
    ++m_done;
    if (m_done < m_steps.count && m_progress->reached(m_done, m_steps.count, m_steps.name(m_done)))
        m_turn.start(0);
    else
        end();
}

void StepRun::end()
{
    m_turn.stop();
    const bool stopped = m_done < m_steps.count;
    // The window hides and stays the one progress window, with the count it showed last.
    m_progress->tellEnd(
        this, m_refusedClose,
        [this, stopped](bool) {
            if (m_steps.end)
                m_steps.end(m_done, stopped);
            deleteLater();
            // What the steps took goes back to the system once what they left for the event loop is gone too.
            QTimer::singleShot(0, qApp, [] { FreedMemory::giveBack(); });
        },
        JobProgress::WindowAtEnd::Hidden);
    m_progress.reset();
}
