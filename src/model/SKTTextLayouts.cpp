// The layouts a text graphic keeps between paints, and the first paint's layouts made on several threads.
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"

#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

#include <QTextDocument>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Fewer texts than this are laid out one by one as they are drawn: threads cost more than they save.
constexpr qsizetype kFewestForThreads = 16;

} // namespace

bool SKTText::keptLayoutHolds() const
{
    if (!m_laidOutText || m_laidOutText->containerSize() != textContainerSize())
        return false;
    if (m_pendingText && !m_contents)
        return m_laidOutPending == m_pendingText.get();
    const TextStorage& text = storage();
    return m_laidOutDocument == &text.document() && m_laidOutGeneration == text.generation() &&
           m_laidOutDefaultFont == text.document().defaultFont();
}

void SKTText::keepLayout(std::shared_ptr<const LaidOutText> text)
{
    m_laidOutText = std::move(text);
    if (m_pendingText && !m_contents) {
        m_laidOutPending = m_pendingText.get();
        m_laidOutDocument = nullptr;
        return;
    }
    const TextStorage& storage = this->storage();
    m_laidOutPending = nullptr;
    m_laidOutDocument = &storage.document();
    m_laidOutGeneration = storage.generation();
    m_laidOutDefaultFont = storage.document().defaultFont();
}

std::shared_ptr<const LaidOutText> SKTText::laidOutText()
{
    if (!keptLayoutHolds()) {
        // A text read from a page is drawn and measured without making its storage, which only an edit, a
        // copy or the page's writing needs.
        keepLayout(m_pendingText && !m_contents
                       ? std::make_shared<const LaidOutText>(m_pendingText->makeDocument(), textContainerSize())
                       : std::make_shared<const LaidOutText>(contents().document(), textContainerSize()));
    }
    return m_laidOutText;
}

void SKTText::settleTextHeight()
{
    drawBoxModel();
    const std::shared_ptr<const LaidOutText> layout = laidOutText();
    if (layout->hasGlyphs())
        storeTextHeightOf(*layout);
}

void SKTText::storeTextHeightOf(const LaidOutText& layout)
{
    const int height = int(layout.usedRect().height());
    if (textHeight() != height)
        setTextHeight(height);
}

SKTText::LayoutBatch::LayoutBatch(const QList<SKTText*>& texts)
{
    // A paint of a few texts (a change, a drag) lays each out as it draws it.
    if (texts.size() < kFewestForThreads)
        return;
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (graphic->hasNoText() || graphic->keptLayoutHolds())
            continue;
        // A text read from a page and not yet asked for has no storage: its job lays out the text and style
        // it was read with, and the storage waits until an edit, a copy or the page's writing asks for it.
        if (graphic->m_pendingText && !graphic->m_contents)
            m_jobs.push_back({graphic, nullptr, *graphic->m_pendingText, graphic->textContainerSize()});
        else
            m_jobs.push_back(
                {graphic, &graphic->contents().document(), std::nullopt, graphic->textContainerSize()});
    }
    if (qsizetype(m_jobs.size()) < kFewestForThreads) {
        m_jobs.clear();
        return;
    }
    for (Job& job : m_jobs)
        m_jobOf.insert(job.graphic, &job);
    // The GUI thread draws meanwhile: a core of its own.
    const int workers = std::max(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    for (int i = 0; i < workers; ++i)
        m_workers.append(QtConcurrent::run([this] { work(); }));
}

SKTText::LayoutBatch::~LayoutBatch()
{
    finish();
}

void SKTText::LayoutBatch::finish()
{
    for (QFuture<void>& worker : m_workers)
        worker.waitForFinished();
    m_workers.clear();
    for (Job& job : m_jobs)
        settle(job);
}

void SKTText::LayoutBatch::settle(const SKTGraphic& graphic)
{
    if (Job* job = m_jobOf.value(&graphic))
        settle(*job);
}

std::shared_ptr<const LaidOutText> SKTText::LayoutBatch::make(const Job& job)
{
    if (!job.pending)
        return std::make_shared<const LaidOutText>(*job.text, job.container);
    return std::make_shared<const LaidOutText>(job.pending->makeDocument(), job.container);
}

void SKTText::LayoutBatch::work()
{
    // The workers only read the texts and their pending styles, which nothing changes until they are
    // settled: the GUI thread settles a text before it draws or changes it.
    for (std::size_t next = m_nextJob++; next < m_jobs.size(); next = m_nextJob++) {
        Job& job = m_jobs[next];
        {
            const std::lock_guard lock(m_mutex);
            if (job.state != JobState::Waiting)
                continue;
            job.state = JobState::Working;
        }
        std::shared_ptr<const LaidOutText> made = make(job);
        const std::lock_guard lock(m_mutex);
        // When the GUI thread made the text meanwhile, this copy is let go with the batch, on the thread that
        // owns its document.
        job.made = std::move(made);
        if (job.state == JobState::Working) {
            job.state = JobState::Done;
            m_jobDone.notify_all();
        }
    }
}

void SKTText::LayoutBatch::settle(Job& job)
{
    if (job.settled)
        return;
    std::shared_ptr<const LaidOutText> made;
    {
        std::unique_lock lock(m_mutex);
        m_jobDone.wait(lock, [&job] { return job.pending || job.state != JobState::Working; });
        if (job.state == JobState::Done)
            made = std::move(job.made);
        else
            job.state = JobState::Taken;
    }
    if (!made)
        made = make(job);
    job.graphic->keepLayout(std::move(made));
    job.settled = true;
}
