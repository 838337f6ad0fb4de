// The lines of the texts a page writes, found ahead on other threads.
#include "model/SKTText.h"
#include "model/SKTTextLineBatch.h"

#include "model/text/LaidOutText.h"

#include <QTextDocument>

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
    // The copy, its glyphs and the font engines it shaped them with go with the worker's layout there.
    const auto linesOf = [this](std::size_t job) {
        return LaidOutText::lineRangesOf(m_jobs[job].pending.makeDocument(), m_jobs[job].container.width());
    };
    if (!m_found.start(m_jobs.size(), linesOf)) {
        m_jobs.clear();
        return;
    }
    for (std::size_t job = 0; job < m_jobs.size(); ++job)
        m_jobOf.insert(m_jobs[job].graphic, job);
}

void SKTText::LineBatch::settle(const SKTGraphic& graphic)
{
    const auto index = m_jobOf.constFind(&graphic);
    if (index == m_jobOf.cend())
        return;
    std::optional<QList<LaidOutText::LineRange>> lines = m_found.take(*index, true);
    if (!lines)
        return;
    const Job& job = m_jobs[*index];
    SKTText& text = *job.graphic;
    // The box model places the container the lines were found in.
    text.drawBoxModel();
    if (text.m_pendingText.get() == job.waiting && !text.m_contents &&
        text.m_pendingText->text == job.pending.text && text.textContainerSize() == job.container)
        text.keepLines(std::move(*lines), job.container);
}
