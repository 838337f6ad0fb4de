/*
 * Runs the progress window of one network command through a JobProgress. A stop, from the window
 * or from the command, marks the job first and then calls the stored work-stopping function; the
 * command still calls end(), which closes the window and picks what is told.
 */
#include "profile/services/NetworkJobProgress.h"

#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"

#include <utility>

NetworkJobProgress::~NetworkJobProgress()
{
    // A command that goes while it waits takes its window along.
    if (m_job)
        DataCentre::dismissProgressIndicator();
}

void NetworkJobProgress::begin(int steps, const QString& text, std::function<void()> stopWork)
{
    m_steps = steps;
    m_stopWork = std::make_shared<std::function<void()>>(std::move(stopWork));
    m_job = JobProgress::showWindow([work = std::weak_ptr<std::function<void()>>(m_stopWork)] {
        if (const std::shared_ptr<std::function<void()>> stopWork = work.lock(); stopWork && *stopWork)
            (*stopWork)();
    });
    m_job->reached(0, steps, text);
}

void NetworkJobProgress::reached(int done, const QString& text)
{
    if (m_job)
        m_job->reached(done, m_steps, text);
}

void NetworkJobProgress::stop()
{
    // A job already stopped had its work stopped then, so it is not stopped twice.
    if (!m_job || m_job->stopRequested())
        return;
    // Marked before the work stops, so that work which ends at once inside the call is seen as
    // stopped by end().
    m_job->requestStop();
    if (*m_stopWork)
        (*m_stopWork)();
}

bool NetworkJobProgress::stopRequested() const
{
    return m_job && m_job->stopRequested();
}

void NetworkJobProgress::end(QObject* context, std::function<void()> tellResult,
                             std::function<void()> tellStopped, std::function<void()> ended)
{
    // Emptied first, so a second end() does nothing and running() is false inside the callbacks.
    const std::shared_ptr<JobProgress> job = std::exchange(m_job, nullptr);
    if (!job)
        return;
    // Read now: a Cancel before the queued telling does not hide a finished result.
    const bool stopped = job->stopRequested();
    job->tellEnd(context, [stopped, tellResult = std::move(tellResult), tellStopped = std::move(tellStopped),
                           ended = std::move(ended)](bool quitting) {
        if (!stopped) {
            if (tellResult)
                tellResult();
        } else if (quitting && tellStopped) {
            tellStopped();
        }
        if (ended)
            ended();
    });
}
