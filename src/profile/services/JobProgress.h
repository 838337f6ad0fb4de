#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// How far a long job on a worker thread has come, told to the progress window, and the user's wish that it
// stop, which the job looks at between its items. One per job, shared by the job and the window's Cancel.
class JobProgress {
public:
    // Opens a fresh progress window whose Cancel (or Escape) asks the job to stop. GUI thread.
    static std::shared_ptr<JobProgress> showWindow();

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

    // Tests: called on the job's thread at every report, before the wish to stop is looked at, so that a
    // test acts at a point of the job it chooses. `total` is -1 while the job only counts.
    using Observer = std::function<void(JobProgress& job, int done, int total, const QString& text)>;
    static void setObserver(Observer observer);

private:
    bool observed(int done, int total, const QString& text);

    std::atomic_bool m_stop = false;
    int m_done = 0; // the job's thread only
};
