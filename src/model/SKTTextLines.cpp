// The lines of the texts a page writes, found ahead on other threads.
#include "model/SKTText.h"
#include "model/SKTTextLineBatch.h"

#include "model/text/LaidOutText.h"

#include <QTextDocument>

QList<LaidOutText::LineRange> SKTText::LineBatch::linesOf(const Job& job)
{
    // The copy, its glyphs and the font engines it shaped them with go with the layout of the thread here.
    return LaidOutText::lineRangesOf(job.pending.makeDocument(), job.container.width());
}

SKTText::LineBatch::LineBatch(const QList<SKTText*>& texts)
{
    std::vector<Job> jobs;
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (graphic->m_pendingText && !graphic->m_contents && !graphic->hasNoText() &&
            !graphic->keptTextHolds())
            jobs.push_back({graphic, graphic->m_pendingText.get(), *graphic->m_pendingText,
                            graphic->textContainerSize()});
    }
    if (!m_found.start(std::move(jobs), &linesOf))
        return;
    for (std::size_t job = 0; job < m_found.size(); ++job)
        m_jobOf.insert(m_found.input(job).graphic, job);
}

void SKTText::LineBatch::settle(const SKTGraphic& graphic)
{
    const auto index = m_jobOf.constFind(&graphic);
    if (index == m_jobOf.cend())
        return;
    std::optional<QList<LaidOutText::LineRange>> found = m_found.take(*index, true);
    const Job& job = m_found.input(*index);
    SKTText& text = *job.graphic;
    // The box model places the container the lines were found in.
    text.drawBoxModel();
    if (text.m_pendingText.get() != job.waiting || text.m_contents ||
        text.m_pendingText->text != job.pending.text || text.textContainerSize() != job.container)
        return;
    // One no worker has begun is laid out here as a worker lays it out, for its lines alone: without a
    // window nothing draws it, and a layout kept for drawing would cost more to make.
    text.keepLines(found ? std::move(*found) : linesOf(job), job.container);
}
