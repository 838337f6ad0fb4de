/*
 * Packs page documents on a line's own threads while the caller goes on. Handed documents wait in
 * a queue, and their outcomes are collected from its front, in the order they were handed. Open
 * lines form a chain through g_open, the newest first, which is how a save finds the line for its
 * window.
 */
#include "document/writing/PackingLine.h"

#include "document/files/StoredPageSignature.h"
#include "platform/HandedCall.h"
#include "platform/transfer/UploadFTPS.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString kNotPacked = QStringLiteral("The page document could not be written: ");

PackingLine* g_open = nullptr;

} // namespace

PackingLine::PackingLine(const DocumentWindow& window, int packing)
    : m_window(window)
    , m_packing(std::max(1, packing))
    , m_outer(g_open)
{
    m_threads.setMaxThreadCount(m_packing);
    g_open = this;
}

// The line leaves the chain before it waits, so no save can find it any more. Lines must close in
// the reverse order of opening.
PackingLine::~PackingLine()
{
    g_open = m_outer;
    takeEnded(true);
}

PackingLine* PackingLine::openFor(const DocumentWindow* window)
{
    for (PackingLine* line = g_open; line; line = line->m_outer) {
        if (&line->m_window == window)
            return line;
    }
    return nullptr;
}

QString PackingLine::packDocument(const QString& pageFolder, const QString& location, bool nested)
{
    UploadFTPS transfer;
    const bool packed = nested ? transfer.zipDocument_mailchimp(pageFolder, location)
                               : transfer.zipDocument(pageFolder, location);
    return packed ? QString() : kNotPacked + transfer.textLog().value(transfer.textLog().size() - 1);
}

void PackingLine::hand(QFuture<void> screenshots, const QString& pageFolder, const QString& location,
                       bool nested, const QString& workingCopyPageFile)
{
    // With a limit of two, a third document waits for the first, even if the second is already
    // done.
    while (qsizetype(m_handed.size()) >= m_packing) {
        m_ended.append(ended(m_handed.front()));
        m_handed.pop_front();
    }
    QFuture<QString> failure = QtConcurrent::run(
        &m_threads, HandedCall([screenshots, pageFolder, location, nested, stored = m_stored]() mutable {
            screenshots.waitForFinished();
            QString failure = packDocument(pageFolder, location, nested);
            if (failure.isEmpty() && stored)
                stored(location);
            return failure;
        }));
    m_handed.push_back(Handed{std::move(failure), location, workingCopyPageFile});
}

QList<PackingLine::Packed> PackingLine::takeEnded(bool all)
{
    // Without `all`, the first unfinished packing stops the loop, so finished ones behind it are
    // reported later.
    while (!m_handed.empty() && (all || m_handed.front().failure.isFinished())) {
        m_ended.append(ended(m_handed.front()));
        m_handed.pop_front();
    }
    return std::exchange(m_ended, {});
}

PackingLine::Packed PackingLine::ended(Handed& handed)
{
    // result() blocks until the packing has ended.
    Packed packed{handed.location, handed.failure.result()};
    // What the save wrote is what the next one may write over without asking.
    if (packed.failure.isEmpty())
        StoredPageSignatures::remember(handed.workingCopyPageFile, StoredPageSignature::of(handed.location));
    return packed;
}
