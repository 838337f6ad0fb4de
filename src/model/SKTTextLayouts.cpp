// The layouts a text graphic keeps between paints, and the first paint's layouts made on several threads.
#include "model/SKTText.h"

#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

#include <QTextDocument>
#include <QtConcurrent/QtConcurrentMap>

#include <vector>

namespace {

// Fewer texts than this are laid out one by one as they are drawn: threads cost more than they save.
constexpr qsizetype kFewestForThreads = 16;

} // namespace

bool SKTText::keptLayoutHolds() const
{
    const TextStorage& text = storage();
    return m_laidOutText && m_laidOutDocument == &text.document() && m_laidOutGeneration == text.generation() &&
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

void SKTText::layOutTexts(const QList<SKTText*>& texts)
{
    struct Job {
        SKTText* graphic;
        const QTextDocument* text;
        QSizeF container;
        std::shared_ptr<const LaidOutText> laidOut;
    };
    // A paint of a few texts (a change, a drag) lays each out as it draws it.
    if (texts.size() < kFewestForThreads)
        return;
    std::vector<Job> jobs;
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (!graphic->contents().isEmpty() && !graphic->keptLayoutHolds())
            jobs.push_back({graphic, &graphic->contents().document(), graphic->textContainerSize(), nullptr});
    }
    if (qsizetype(jobs.size()) < kFewestForThreads)
        return;
    // The workers only read the texts, which nothing changes until they are done.
    QtConcurrent::blockingMap(
        jobs, [](Job& job) { job.laidOut = std::make_shared<const LaidOutText>(*job.text, job.container); });
    for (Job& job : jobs)
        job.graphic->keepLayout(std::move(job.laidOut));
}
