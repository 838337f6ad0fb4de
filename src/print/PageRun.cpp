#include "print/PageRun.h"

#include <QWidget>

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

PageRun::~PageRun() = default;

void PageRun::makePage(int index)
{
    const std::optional<PDFPage> page = m_pages.make(index);
    if (page && !m_sink->addPage(*page)) {
        m_failed = true;
        m_steps->stop();
    }
}

void PageRun::end(int made, bool stopped)
{
    QWidget* parent = m_window.data();
    if (m_sink->finish(parent) && stopped && !m_failed)
        m_sink->tellStopped(made, m_pages.count, parent);
    m_sink.reset();
    Q_EMIT ended();
    deleteLater();
}
