#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class RefusedClose;

// How far a long job on a worker thread has come, told to the progress window, and the user's wish that it
// stop, which the job looks at between its items. One per job, shared by the job and the window's Cancel.
//
// A quit asked while the job runs (Ctrl+Q, or the program's Quit from any window) is held back by the
// progress window: the job stops as by Cancel, tells what it made and kept through tellEnd, and the quit is
// asked again after; a job that ends without telling asks it again as it goes.
class JobProgress {
public:
    JobProgress() = default;
    ~JobProgress();
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // Opens a fresh progress window whose Cancel (or Escape, or its close box) asks the job to stop, and
    // whose close by a quit is held back until the job has told its end. `stopped`, when given, is called on
    // the GUI thread as the user stops the job, for a job that must be told at once. GUI thread.
    static std::shared_ptr<JobProgress> showWindow(std::function<void()> stopped = {});

    // Tells `done` of `total` with the file line; answers whether the job is to go on.
    bool reached(int done, int total, const QString& text);
    // For a job that cannot know its total yet: tells how many it counted so far.
    bool counted(int count, const QString& text);

    // Whether the job is to go on with its item `done` (counted from 0), which it looks at before each item:
    // cheap, told to no window.
    bool goesOn(int done)
    {
        m_done = done;
        return !stopRequested();
    }
    // How far the job came: the items it had done when it last looked or reported.
    int done() const { return m_done; }

    bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    void requestStop() { m_stop = true; }

    // How the progress window goes as the job tells its end: forgotten, or hidden and kept as the one
    // progress window, as a run on the GUI thread leaves it.
    enum class WindowAtEnd { Forgotten, Hidden };

    // The job's end, from any thread: on the GUI thread the progress window goes, then `tell` says what the
    // job made and kept (its closing alert), and then a quit held back while the job ran is asked again.
    // `tell` is given whether such a quit waits; it is not called once `context` has gone.
    void tellEnd(QObject* context, std::function<void(bool quitting)> tell,
                 WindowAtEnd window = WindowAtEnd::Forgotten);
    // The same for a job that `closes` stopped as the window it came from was closed: those closes are asked
    // again once `tell` has told, the quit only once. `tell` is given whether the user stopped the job by
    // quitting or closing after the job had last looked. `closes` lives as long as `context`.
    void tellEnd(QObject* context, RefusedClose& closes, std::function<void(bool stoppedLate)> tell,
                 WindowAtEnd window = WindowAtEnd::Forgotten);

    // How the account of a job the user stopped ends: that the program is quitting, where a quit waits for
    // the account, or else `again`, which says how to have the rest. GUI thread.
    static QString afterStop(const QString& again);

    // Tests: called on the job's thread at every report, before the wish to stop is looked at, so that a
    // test acts at a point of the job it chooses. `total` is -1 while the job only counts.
    using Observer = std::function<void(JobProgress& job, int done, int total, const QString& text)>;
    static void setObserver(Observer observer);

private:
    bool observed(int done, int total, const QString& text);

    // A quit held back by the job's progress window, shared with the window and with the job's end.
    struct HeldQuit {
        std::atomic_bool held = false;
        std::atomic_bool told = false;
    };

    std::atomic_bool m_stop = false;
    int m_done = 0; // the job's thread only
    std::shared_ptr<HeldQuit> m_quit;
};
