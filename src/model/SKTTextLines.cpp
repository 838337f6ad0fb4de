// The lines of the texts a page writes, found ahead on other threads.
#include "model/SKTText.h"
#include "model/SKTTextLineBatch.h"

#include "model/text/LaidOutText.h"
#include "platform/HandedCall.h"

#include <QTextDocument>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Fewer texts than this are laid out one by one as they are written: threads cost more than they save.
constexpr qsizetype kFewestWrittenForThreads = 16;

} // namespace

SKTText::LineBatch::LineBatch(const QList<SKTText*>& texts)
{
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (graphic->m_pendingText && !graphic->m_contents && !graphic->hasNoText() &&
            !graphic->keptTextHolds())
            m_jobs.push_back({graphic, graphic->m_pendingText.get(), *graphic->m_pendingText,
                              graphic->textContainerSize()});
    }
    if (qsizetype(m_jobs.size()) < kFewestWrittenForThreads) {
        m_jobs.clear();
        return;
    }
    for (Job& job : m_jobs)
        m_jobOf.insert(job.graphic, &job);
    // A worker's first take reads this store: the jobs set up above are the workers' to read.
    m_nextJob.store(0, std::memory_order_release);
    // The GUI thread writes the page meanwhile: a core of its own.
    const int workers = std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    for (int i = 0; i < workers; ++i)
        m_workers.append(QtConcurrent::run(HandedCall([this] { work(); })));
}

SKTText::LineBatch::~LineBatch()
{
    {
        // What no worker has begun is not begun any more.
        const std::lock_guard lock(m_mutex);
        for (Job& job : m_jobs) {
            if (job.state == JobState::Waiting)
                job.state = JobState::Taken;
        }
    }
    for (QFuture<void>& worker : m_workers)
        worker.waitForFinished();
    m_workersDone.load(std::memory_order_acquire);
}

void SKTText::LineBatch::work()
{
    for (std::size_t next = m_nextJob++; next < m_jobs.size(); next = m_nextJob++) {
        Job& job = m_jobs[next];
        {
            const std::lock_guard lock(m_mutex);
            if (job.state != JobState::Waiting)
                continue;
            job.state = JobState::Working;
        }
        // The copy, its glyphs and the font engines it shaped them with go with this thread's layout here.
        QList<LaidOutText::LineRange> lines =
            LaidOutText::lineRangesOf(job.pending.makeDocument(), job.container.width());
        {
            const std::lock_guard lock(m_mutex);
            job.lines = std::move(lines);
            job.state = JobState::Done;
        }
        m_found.notify_all();
    }
    m_workersDone.fetch_add(1, std::memory_order_release);
}

void SKTText::LineBatch::settle(const SKTGraphic& graphic)
{
    Job* const job = m_jobOf.value(&graphic);
    if (!job)
        return;
    QList<LaidOutText::LineRange> lines;
    {
        std::unique_lock lock(m_mutex);
        if (job->state == JobState::Waiting)
            job->state = JobState::Taken;
        m_found.wait(lock, [job] { return job->state != JobState::Working; });
        if (job->state != JobState::Done)
            return;
        lines = std::move(job->lines);
        job->state = JobState::Taken;
    }
    SKTText& text = *job->graphic;
    // The box model places the container the lines were found in.
    text.drawBoxModel();
    if (text.m_pendingText.get() == job->waiting && !text.m_contents &&
        text.m_pendingText->text == job->pending.text && text.textContainerSize() == job->container)
        text.keepLines(std::move(lines), job->container);
}
