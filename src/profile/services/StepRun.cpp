#include "profile/services/StepRun.h"

#include "platform/FreedMemory.h"
#include "profile/services/JobProgress.h"

#include <QCoreApplication>
#include <QWidget>

StepRun* StepRun::start(QWidget& window, Steps steps)
{
    return new StepRun(window, std::move(steps));
}

StepRun::StepRun(QWidget& window, Steps steps)
    : QObject(&window)
    , m_steps(std::move(steps))
    , m_progress(JobProgress::showWindow())
{
    m_refusedClose.watch(&window, [progress = m_progress] { progress->requestStop(); });
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &StepRun::runNextStep);
    // The count is on screen before the first step is made.
    if (m_steps.count > 0 && m_progress->reached(0, m_steps.count, m_steps.name(0)))
        m_turn.start();
    else
        end();
}

StepRun::~StepRun() = default;

void StepRun::runNextStep()
{
    if (m_progress->stopRequested()) {
        end();
        return;
    }
    m_steps.run(m_done);
    ++m_done;
    if (m_done < m_steps.count && m_progress->reached(m_done, m_steps.count, m_steps.name(m_done)))
        m_turn.start();
    else
        end();
}

void StepRun::end()
{
    m_turn.stop();
    const bool stopped = m_done < m_steps.count;
    m_progress->tellEnd(this, m_refusedClose, [this, stopped](bool) {
        if (m_steps.end)
            m_steps.end(m_done, stopped);
        deleteLater();
        // What the steps took goes back to the system once what they left for the event loop is gone too.
        QTimer::singleShot(0, qApp, [] { FreedMemory::giveBack(); });
    });
    m_progress.reset();
}
