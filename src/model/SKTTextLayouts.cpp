// The layouts a text graphic keeps between paints, and the first paint's layouts made on several threads.
#include "model/SKTText.h"
#include "model/SKTTextPending.h"

#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QThread>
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

void SKTText::layOutTexts(const QList<SKTText*>& texts)
{
    // A text read from a page and not yet asked for has no storage: its worker makes it from the text and
    // style it was read with, so the first paint of a page does not build every storage on the GUI thread.
    struct Job {
        SKTText* graphic;
        const QTextDocument* text;
        const PendingText* pending;
        QSizeF container;
        std::unique_ptr<TextStorage> storage;
        std::shared_ptr<const LaidOutText> laidOut;
    };
    // A paint of a few texts (a change, a drag) lays each out as it draws it.
    if (texts.size() < kFewestForThreads)
        return;
    std::vector<Job> jobs;
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        if (graphic->hasNoText())
            continue;
        if (graphic->m_pendingText && !graphic->m_contents) {
            jobs.push_back({graphic, nullptr, graphic->m_pendingText.get(), graphic->textContainerSize(), {}, {}});
        } else if (!graphic->keptLayoutHolds()) {
            jobs.push_back(
                {graphic, &graphic->contents().document(), nullptr, graphic->textContainerSize(), {}, {}});
        }
    }
    if (qsizetype(jobs.size()) < kFewestForThreads)
        return;
    QThread* const guiThread = QCoreApplication::instance()->thread();
    // The workers only read the texts and their pending styles, which nothing changes until they are done.
    QtConcurrent::blockingMap(jobs, [guiThread](Job& job) {
        if (job.pending) {
            job.storage = job.pending->makeStorage();
            job.storage->document().moveToThread(guiThread);
            job.laidOut = std::make_shared<const LaidOutText>(job.pending->makeDocument(), job.container);
            return;
        }
        job.laidOut = std::make_shared<const LaidOutText>(*job.text, job.container);
    });
    for (Job& job : jobs) {
        if (job.storage)
            job.graphic->adoptStorage(std::move(job.storage));
        job.graphic->keepLayout(std::move(job.laidOut));
    }
}
