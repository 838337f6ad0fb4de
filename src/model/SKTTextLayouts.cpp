// The layouts a text graphic keeps between paints, and the first paint's layouts made on other threads while
// it draws.
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"
#include "model/SKTTextPending.h"

#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Fewer texts than this are laid out one by one as they are drawn: threads cost more than they save.
constexpr qsizetype kFewestForThreads = 16;

} // namespace

bool SKTText::keptLayoutHolds() const
{
    const TextStorage& text = storage();
    return m_laidOutText && m_laidOutDocument == &text.document() &&
           m_laidOutGeneration == text.generation() &&
           m_laidOutDefaultFont == text.document().defaultFont() &&
           m_laidOutText->containerSize() == textContainerSize();
}

void SKTText::keepLayout(std::shared_ptr<const LaidOutText> text)
{
    const TextStorage& storage = this->storage();
    m_laidOutText = std::move(text);
    m_laidOutDocument = &storage.document();
    m_laidOutGeneration = storage.generation();
    m_laidOutDefaultFont = storage.document().defaultFont();
}

std::shared_ptr<const LaidOutText> SKTText::laidOutText()
{
    if (!keptLayoutHolds())
        keepLayout(std::make_shared<const LaidOutText>(contents().document(), textContainerSize()));
    return m_laidOutText;
}

// The jobs are shared with the threads that run them; whoever comes first takes the next in drawing order.
struct SKTText::LayoutBatch::Jobs {
    struct Job {
        SKTText* graphic;
        const QTextDocument* text;
        const PendingText* pending;
        QSizeF container;
        std::unique_ptr<TextStorage> storage;
        std::shared_ptr<const LaidOutText> laidOut;
        bool settled = false; // GUI thread only
    };

    std::vector<Job> jobs;
    std::unique_ptr<std::atomic_bool[]> done;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    QThread* guiThread = nullptr;

    // Runs the next job nobody has taken; false when every job was taken.
    bool runNext()
    {
        const size_t index = next.fetch_add(1);
        if (index >= jobs.size())
            return false;
        Job& job = jobs[index];
        if (job.pending) {
            job.storage = job.pending->makeStorage();
            job.storage->document().moveToThread(guiThread);
            job.text = &job.storage->document();
        }
        job.laidOut = std::make_shared<const LaidOutText>(*job.text, job.container);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done[index] = true;
        }
        finished.notify_all();
        return true;
    }

    void waitFor(size_t index)
    {
        while (!done[index]) {
            if (runNext())
                continue;
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return done[index].load(); });
        }
    }
};

SKTText::LayoutBatch::LayoutBatch(std::shared_ptr<Jobs> jobs)
    : m_jobs(std::move(jobs))
{
    for (size_t i = 0; i < m_jobs->jobs.size(); ++i)
        m_indexes.insert(m_jobs->jobs[i].graphic, qsizetype(i));
}

SKTText::LayoutBatch::~LayoutBatch()
{
    for (const Jobs::Job& job : m_jobs->jobs)
        settle(job.graphic);
}

void SKTText::LayoutBatch::settle(const SKTGraphic* graphic)
{
    const auto found = m_indexes.constFind(graphic);
    if (found == m_indexes.constEnd())
        return;
    Jobs::Job& job = m_jobs->jobs[size_t(*found)];
    if (job.settled)
        return;
    m_jobs->waitFor(size_t(*found));
    if (job.storage)
        job.graphic->adoptStorage(std::move(job.storage));
    job.graphic->keepLayout(std::move(job.laidOut));
    job.settled = true;
}

std::unique_ptr<SKTText::LayoutBatch> SKTText::layOutTexts(const QList<SKTText*>& texts)
{
    // A text read from a page and not yet asked for has no storage: its job makes it from the text and style
    // it was read with, so the first paint of a page does not build every storage on the GUI thread.
    // A paint of a few texts (a change, a drag) lays each out as it draws it.
    if (texts.size() < kFewestForThreads)
        return nullptr;
    auto batch = std::make_shared<LayoutBatch::Jobs>();
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (graphic->hasNoText())
            continue;
        if (graphic->m_pendingText && !graphic->m_contents) {
            batch->jobs.push_back(
                {graphic, nullptr, graphic->m_pendingText.get(), graphic->textContainerSize(), {}, {}});
        } else if (!graphic->keptLayoutHolds()) {
            batch->jobs.push_back(
                {graphic, &graphic->contents().document(), nullptr, graphic->textContainerSize(), {}, {}});
        }
    }
    if (qsizetype(batch->jobs.size()) < kFewestForThreads)
        return nullptr;
    batch->done = std::make_unique<std::atomic_bool[]>(batch->jobs.size());
    batch->guiThread = QCoreApplication::instance()->thread();
    // The jobs only read the texts and their pending styles; the paint changes a text only once it settled
    // it, and settles every text before it ends.
    QThreadPool* const pool = QThreadPool::globalInstance();
    const qsizetype helpers = std::min<qsizetype>(pool->maxThreadCount(), qsizetype(batch->jobs.size()));
    for (qsizetype i = 0; i < helpers; ++i)
        pool->start([batch] {
            while (batch->runNext()) {
            }
        });
    return std::make_unique<LayoutBatch>(std::move(batch));
}
