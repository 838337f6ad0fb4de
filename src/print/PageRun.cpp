#include "print/PageRun.h"

#include "platform/FreedMemory.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kLookForWindowMs = 10;
// Never longer than this: a window system that does not tell keeps the run waiting no more.
constexpr int kMostWaitForWindowMs = 1000;

} // namespace

PageRun* PageRun::start(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink)
{
    return new PageRun(window, std::move(pages), std::move(sink));
}

PageRun::PageRun(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink)
    : QObject(&window)
    , m_window(&window)
    , m_pages(std::move(pages))
    , m_sink(std::move(sink))
    , m_progress(JobProgress::showWindow())
    , m_firstShown(kMostWaitForWindowMs)
{
    m_refusedClose.watch(&window, [progress = m_progress] { progress->requestStop(); });
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &PageRun::makeNextPage);
    // The count is on screen before the first page is made.
    if (m_progress->reached(0, m_pages.count, m_pages.name(0)))
        m_turn.start();
    else
        QTimer::singleShot(0, this, [this] { end(true); });
}

PageRun::~PageRun() = default;

bool PageRun::progressWindowOnScreen()
{
    const QWidget* progress = DataCentre::sharedProgressWindow();
    return !progress || !progress->isVisible() || !progress->windowHandle() ||
           progress->windowHandle()->isExposed();
}

void PageRun::makeNextPage()
{
    if (m_progress->stopRequested()) {
        end(true);
        return;
    }
    // On a window system the progress window is drawn once the server has put it on screen, which it tells
    // after the run has started: the first page, which keeps the program busy, waits for that a little.
    if (m_done == 0 && !m_firstShown.hasExpired() && !progressWindowOnScreen()) {
        m_turn.start(kLookForWindowMs);
        return;
    }
    const std::optional<PDFPage> page = m_pages.make(m_done);
    if (page && !m_sink->addPage(*page)) {
        end(false);
        return;
    }
    ++m_done;
    if (m_done == m_pages.count) {
        end(false);
        return;
    }
    if (!m_progress->reached(m_done, m_pages.count, m_pages.name(m_done))) {
        end(true);
        return;
    }
    m_turn.start(0);
}

void PageRun::end(bool stopped)
{
    m_turn.stop();
    m_refusedClose.stopWatching();
    DataCentre::hideMainThreadProgressIndicator();
    QWidget* parent = m_window.data();
    if (m_sink->finish(parent) && stopped)
        m_sink->tellStopped(m_done, m_pages.count, parent);
    m_sink.reset();
    m_progress.reset();
    Q_EMIT ended();
    m_refusedClose.askAgain();
    deleteLater();
    // What the pages took goes back to the system once the windows they were drawn in are gone too.
    QTimer::singleShot(0, qApp, [] { FreedMemory::giveBack(); });
}
