#include "print/PageRun.h"

#include "platform/HandedCall.h"

#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// A page on its way for each core, or as many as the pages allow.
int mostOnTheirWay(int allowed)
{
    const int cores = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    return allowed > 0 ? std::min(allowed, cores) : cores;
}

} // namespace

PageRun::Rest PageRun::made(PDFPage page)
{
    return [page = std::move(page)] { return page; };
}

PageRun* PageRun::start(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink)
{
    return new PageRun(window, std::move(pages), std::move(sink));
}

PageRun::PageRun(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink)
    : QObject(&window)
    , m_window(&window)
    , m_pages(std::move(pages))
    , m_sink(std::move(sink))
{
    m_steps = StepRun::start(window, {m_pages.count, [this](int index) { return m_pages.name(index); },
                                      [this](int index) { makePage(index); },
                                      [this](int made, bool stopped) { end(made, stopped); }});
}

PageRun::~PageRun()
{
    // A run let go before its end (its window gone) waits for the pages still being packed: they use the
    // sink.
    for (QFuture<PageSink::Packed>& page : m_onTheirWay)
        page.waitForFinished();
}

void PageRun::makePage(int index)
{
    putOutReady(false);
    // The GUI thread makes the next page once one of those on their way is out.
    while (!m_failed && int(m_onTheirWay.size()) >= mostOnTheirWay(m_pages.mostOnTheirWay))
        putOutReady(true);
    if (m_failed)
        return;
    std::optional<Rest> rest = m_pages.make(index);
    if (!rest)
        return;
    const PageSink* sink = m_sink.get();
    m_onTheirWay.push_back(
        QtConcurrent::run(HandedCall([sink, rest = std::move(*rest)] { return sink->pack(rest()); })));
}

void PageRun::putOutReady(bool waiting)
{
    while (!m_onTheirWay.empty() && (waiting || m_onTheirWay.front().isFinished())) {
        const PageSink::Packed page = m_onTheirWay.front().result();
        m_onTheirWay.pop_front();
        waiting = false;
        if (m_failed)
            continue;
        if (!m_sink->addPacked(page)) {
            m_failed = true;
            m_steps->stop();
        }
    }
}

void PageRun::end(int made, bool stopped)
{
    // Every page made goes out whole before the file or the printer is finished.
    while (!m_onTheirWay.empty())
        putOutReady(true);
    QWidget* parent = m_window.data();
    if (m_sink->finish(parent) && stopped && !m_failed)
        m_sink->tellStopped(made, m_pages.count, parent);
    m_sink.reset();
    Q_EMIT ended();
    deleteLater();
}
