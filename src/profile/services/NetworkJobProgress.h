#pragma once

#include <QString>

#include <functional>
#include <memory>

class JobProgress;
class QObject;

// The progress window of a command that waits on a server (the test of an account), and what is told at its
// end. The window says what the command waits for and offers Cancel; Cancel, Escape, its close box, or the
// command's own window going stop the network work, and nothing is told of a stopped command after, as the
// user has seen it stop. Only a quit, held back until the command has ended, hears how far it came. One per
// command that runs one job at a time; GUI thread only.
class NetworkJobProgress {
public:
    NetworkJobProgress() = default;
    ~NetworkJobProgress();
    NetworkJobProgress(const NetworkJobProgress&) = delete;
    NetworkJobProgress& operator=(const NetworkJobProgress&) = delete;

    // Opens the progress window at step 0 of `steps`, saying `text`; a stop calls `stopWork`, which ends the
    // network work soon (its end is still told through end()). Not called once this has gone.
    void begin(int steps, const QString& text, std::function<void()> stopWork);
    // The job came to step `done`; nothing shows once it was stopped.
    void reached(int done, const QString& text);
    // The window the command was started from goes: the work stops as by Cancel.
    void stop();
    bool running() const { return m_job != nullptr; }
    bool stopRequested() const;

    // The job's end: the window goes, then `tellResult` says how it went; after a stop, `tellStopped` says
    // how far it came only when a quit waits, and nothing is said otherwise. `ended` comes last either way.
    // Nothing is called once `context` has gone.
    void end(QObject* context, std::function<void()> tellResult, std::function<void()> tellStopped,
             std::function<void()> ended);

private:
    std::shared_ptr<JobProgress> m_job;
    int m_steps = 0;
    // Shared with the window's Cancel, which may outlive the command.
    std::shared_ptr<std::function<void()>> m_stopWork;
};
