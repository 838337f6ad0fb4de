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
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The jobs a batch of texts has done ahead on worker threads for the GUI thread (a paint's documents, a
// page's lines): the workers take them in order, each once, while the GUI thread goes through the same texts
// and takes each job's result as it comes to it, or takes back a job no worker has begun, to do it itself.
// Each job's input (a copy of its text) is the batch's own, held by the workers as by the batch, so a worker
// reads nothing of the code that made the batch, wherever that keeps it. Only the GUI thread calls a batch's
// jobs.
template <typename Input, typename Result> class TextBatchJobs {
public:
    // Fewer texts than this are done one by one by the GUI thread: threads cost more than they save.
    static constexpr std::size_t kFewestForThreads = 16;

    TextBatchJobs() = default;
    // Stops the workers.
    ~TextBatchJobs() { stop(); }
    TextBatchJobs(const TextBatchJobs&) = delete;
    TextBatchJobs& operator=(const TextBatchJobs&) = delete;

    // Starts the workers on a job for each input, `make` doing one outside the lock, unless there are too few
    // to be worth threads. Whether they started; the inputs are kept only then.
    bool start(std::vector<Input> inputs, std::function<Result(const Input&)> make)
    {
        if (inputs.size() < kFewestForThreads)
            return false;
        m_shared->make = std::move(make);
        m_shared->jobs.resize(inputs.size());
        m_shared->inputs = std::move(inputs);
        // A worker's first take reads this store: the jobs set up before are the workers' to read.
        m_shared->nextJob.store(0, std::memory_order_release);
        // The GUI thread works meanwhile: a core of its own.
        const int workers = std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
        for (int i = 0; i < workers; ++i)
            m_workers.append(QtConcurrent::run(HandedCall([shared = m_shared] { shared->work(); })));
        return true;
    }

    // The number of jobs started, and the input of each.
    std::size_t size() const { return m_shared->inputs.size(); }
    const Input& input(std::size_t job) const { return m_shared->inputs[job]; }

    // What a worker made of the job, or nothing when the GUI thread takes the job back to do it itself:
    // one no worker has begun, and, unless `waitForWorker`, one a worker is at, whose result goes unused.
    std::optional<Result> take(std::size_t job, bool waitForWorker)
    {
        if (job >= m_shared->jobs.size())
            return std::nullopt;
        Job& taken = m_shared->jobs[job];
        std::unique_lock lock(m_shared->mutex);
        if (waitForWorker)
            m_shared->found.wait(lock, [&taken] { return taken.state != State::Working; });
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
        m_shared->workersDone.load(std::memory_order_acquire);
    }

    // What no worker has begun is not begun any more; then waits for the workers.
    void stop()
    {
        {
            const std::lock_guard lock(m_shared->mutex);
            for (Job& job : m_shared->jobs) {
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

    // What the workers share with the batch.
    struct Shared {
        void work()
        {
            for (std::size_t next = nextJob++; next < jobs.size(); next = nextJob++) {
                Job& job = jobs[next];
                {
                    const std::lock_guard lock(mutex);
                    if (job.state != State::Waiting)
                        continue;
                    job.state = State::Working;
                }
                Result result = make(inputs[next]);
                {
                    const std::lock_guard lock(mutex);
                    job.result = std::move(result);
                    if (job.state == State::Working)
                        job.state = State::Done;
                }
                found.notify_all();
            }
            workersDone.fetch_add(1, std::memory_order_release);
        }

        std::function<Result(const Input&)> make;
        // Set before the workers start and only read after.
        std::vector<Input> inputs;
        std::vector<Job> jobs;
        std::mutex mutex;
        std::condition_variable found;
        std::atomic<std::size_t> nextJob = 0;
        std::atomic<int> workersDone = 0;
    };

    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QList<QFuture<void>> m_workers;
};
