// The layouts a text graphic keeps between paints, and the first paint's documents built ahead on several
// threads.
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"

#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextStorage.h"

#include <QTextDocument>
#include <QThread>

#include <cmath>

bool SKTText::keptTextHolds() const
{
    if ((!m_laidOutText && !m_linesKept) || m_keptContainer != textContainerSize())
        return false;
    if (m_pendingText && !m_contents)
        return m_laidOutPending == m_pendingText.get();
    const TextStorage& text = storage();
    return m_laidOutDocument == &text.document() && m_laidOutGeneration == text.generation() &&
           m_laidOutDefaultFont == text.document().defaultFont();
}

bool SKTText::keptLayoutHolds() const
{
    return m_laidOutText && keptTextHolds();
}

void SKTText::keepLayout(std::shared_ptr<const LaidOutText> text)
{
    m_laidOutText = std::move(text);
    m_keptLines.clear();
    m_linesKept = false;
    noteKeptText(m_laidOutText->containerSize());
}

void SKTText::keepLines(QList<LaidOutText::LineRange> lines, const QSizeF& container)
{
    m_laidOutText.reset();
    m_keptLines = std::move(lines);
    m_linesKept = true;
    noteKeptText(container);
}

void SKTText::noteKeptText(const QSizeF& container)
{
    m_keptContainer = container;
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

QList<LaidOutText::LineRange> SKTText::lineRanges()
{
    drawBoxModel();
    if (m_linesKept && keptTextHolds())
        return m_keptLines;
    return laidOutText()->lineRanges();
}

std::shared_ptr<const LaidOutText> SKTText::laidOutText()
{
    if (!keptLayoutHolds()) {
        // A text read from a page is drawn and measured without making its storage, which only an edit, a
        // copy or the page's writing needs.
        keepLayout(
            m_pendingText && !m_contents
                ? std::make_shared<const LaidOutText>(m_pendingText->makeDocument(), textContainerSize())
                : std::make_shared<const LaidOutText>(contents().document(), textContainerSize()));
    }
    return m_laidOutText;
}

std::unique_ptr<LaidOutText> SKTText::wholeTextLaidOut()
{
    // The box model places the container the text is drawn in.
    drawBoxModel();
    return std::make_unique<LaidOutText>(
        contents().document(), QSizeF(textContainerSize().width(), SharedTextLayout::kUnlimitedExtent));
}

double SKTText::heightHoldingText()
{
    return heightHolding(*wholeTextLaidOut());
}

double SKTText::heightHolding(const LaidOutText& whole) const
{
    return bounds().height() - textContainerSize().height() + std::ceil(whole.usedRect().height());
}

std::unique_ptr<QTextDocument> SKTText::textInStyle(const TextStyle& style)
{
    std::unique_ptr<QTextDocument> text(contents().document().clone());
    TextStorage::applyStyle(*text, style);
    return text;
}

double SKTText::heightHoldingText(const TextStyle& style)
{
    drawBoxModel();
    return heightHolding(LaidOutText(
        textInStyle(style), QSizeF(textContainerSize().width(), SharedTextLayout::kUnlimitedExtent)));
}

bool SKTText::showsWholeText(const TextStyle& style)
{
    return heightHoldingText(style) <= bounds().height() &&
           LaidOutText(textInStyle(style), textContainerSize()).holdsWholeText();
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
    : m_layingOutThread(QThread::currentThread())
{
    // A paint of a few texts (a change, a drag) lays each out as it draws it.
    if (std::size_t(texts.size()) < m_built.kFewestForThreads)
        return;
    std::vector<Job> jobs;
    for (SKTText* graphic : texts) {
        // Measured as drawing measures it: the box model first, which places the content rectangle.
        graphic->drawBoxModel();
        // Only a text read from a page and not yet asked for is built ahead: it has no storage, and its
        // job builds the text and style it was read with.
        if (graphic->m_pendingText && !graphic->m_contents && !graphic->hasNoText() &&
            !graphic->keptLayoutHolds())
            jobs.push_back({graphic, *graphic->m_pendingText, graphic->textContainerSize()});
    }
    // The workers only read the copies of the texts and their styles; nothing of theirs is laid out.
    const auto build = [layingOutThread = m_layingOutThread](const Job& job) {
        std::unique_ptr<QTextDocument> built = job.pending.makeDocument();
        // The thread that lays it out owns it from here on, and lets it go.
        built->moveToThread(layingOutThread);
        return built;
    };
    if (!m_built.start(std::move(jobs), build))
        return;
    m_settled.resize(m_built.size());
    for (std::size_t job = 0; job < m_built.size(); ++job)
        m_jobOf.insert(m_built.input(job).graphic, job);
}

SKTText::LayoutBatch::~LayoutBatch()
{
    finish();
}

void SKTText::LayoutBatch::finish()
{
    m_built.waitForWorkers();
    for (std::size_t job = 0; job < m_built.size(); ++job)
        settle(job);
}

void SKTText::LayoutBatch::settle(const SKTGraphic& graphic)
{
    if (const auto job = m_jobOf.constFind(&graphic); job != m_jobOf.cend())
        settle(*job);
}

void SKTText::LayoutBatch::settle(std::size_t index)
{
    if (m_settled[index])
        return;
    const Job& job = m_built.input(index);
    std::optional<std::unique_ptr<QTextDocument>> built = m_built.take(index, false);
    std::unique_ptr<QTextDocument> document = built ? std::move(*built) : job.pending.makeDocument();
    job.graphic->keepLayout(std::make_shared<const LaidOutText>(std::move(document), job.container));
    m_settled[index] = true;
}
