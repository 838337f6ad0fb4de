#pragma once

#include "platform/HandedCall.h"

#include <QFuture>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// The jobs a batch of texts has done ahead on worker threads for the GUI thread (a paint's documents, a
// page's lines): the workers take them in order, each once, while the GUI thread goes through the same texts
// and takes each job's result as it comes to it, or takes back a job no worker has begun, to do it itself.
// Only the GUI thread calls a batch's jobs.
template <typename Result> class TextBatchJobs {
public:
    // Fewer texts than this are done one by one by the GUI thread: threads cost more than they save.
    static constexpr std::size_t kFewestForThreads = 16;

    TextBatchJobs() = default;
    // Stops the workers.
    ~TextBatchJobs() { stop(); }
    TextBatchJobs(const TextBatchJobs&) = delete;
    TextBatchJobs& operator=(const TextBatchJobs&) = delete;

    // Starts the workers on `count` jobs, `make` doing one outside the lock, unless there are too few to be
    // worth threads. Whether they started.
    bool start(std::size_t count, std::function<Result(std::size_t)> make)
    {
        if (count < kFewestForThreads)
            return false;
        m_make = std::move(make);
        m_jobs.resize(count);
        // A worker's first take reads this store: the jobs set up before are the workers' to read.
        m_nextJob.store(0, std::memory_order_release);
        // The GUI thread works meanwhile: a core of its own.
        const int workers = std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
        for (int i = 0; i < workers; ++i)
            m_workers.append(QtConcurrent::run(HandedCall([this] { work(); })));
        return true;
    }

    // What a worker made of the job, or nothing when the GUI thread takes the job back to do it itself:
    // one no worker has begun, and, unless `waitForWorker`, one a worker is at, whose result goes unused.
    std::optional<Result> take(std::size_t job, bool waitForWorker)
    {
        if (job >= m_jobs.size())
            return std::nullopt;
        Job& taken = m_jobs[job];
        std::unique_lock lock(m_mutex);
        if (waitForWorker)
            m_found.wait(lock, [&taken] { return taken.state != State::Working; });
        if (taken.state != State::Done) {
            taken.state = State::Taken;
            return std::nullopt;
        }
        taken.state = State::Taken;
        return std::move(taken.result);
    }

    // Lets the workers finish every job they may still begin, and orders what they did before what follows.
    void waitForWorkers()
    {
        for (QFuture<void>& worker : m_workers)
            worker.waitForFinished();
        m_workers.clear();
        // As the pool's and the futures' own locks are of a library the thread sanitizer does not watch, the
        // end of the workers' part reaches the GUI thread through this atomic too, which it sees.
        m_workersDone.load(std::memory_order_acquire);
    }

    // What no worker has begun is not begun any more; then waits for the workers.
    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            for (Job& job : m_jobs) {
                if (job.state == State::Waiting)
                    job.state = State::Taken;
            }
        }
        waitForWorkers();
    }

private:
    // Waiting, taken by a worker, done by it, or taken by the GUI thread.
    enum class State { Waiting, Working, Done, Taken };
    struct Job {
        // Guarded by the mutex.
        State state = State::Waiting;
        Result result{};
    };

    void work()
    {
        for (std::size_t next = m_nextJob++; next < m_jobs.size(); next = m_nextJob++) {
            Job& job = m_jobs[next];
            {
                const std::lock_guard lock(m_mutex);
                if (job.state != State::Waiting)
                    continue;
                job.state = State::Working;
            }
            Result result = m_make(next);
            {
                const std::lock_guard lock(m_mutex);
                job.result = std::move(result);
                if (job.state == State::Working)
                    job.state = State::Done;
            }
            m_found.notify_all();
        }
        m_workersDone.fetch_add(1, std::memory_order_release);
    }

    std::function<Result(std::size_t)> m_make;
    std::vector<Job> m_jobs;
    std::mutex m_mutex;
    std::condition_variable m_found;
    std::atomic<std::size_t> m_nextJob = 0;
    std::atomic<int> m_workersDone = 0;
    QList<QFuture<void>> m_workers;
};
