#pragma once

#include "platform/PDFDocument.h"
#include "print/PageSink.h"
#include "profile/services/StepRun.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The pages of a command that puts out many (a print, a PDF file). The GUI thread makes the part of each page
// that only it may make (a window's drawing, the page list), one page a step; the rest of the page (a sheet's
// composition) and its packing for the sink are made on the other cores, each page apart from the others,
// and the pages go to the sink in their order as each is ready. Only a few pages are on their way at once, so
// the memory stays that of a few pages however many go out, and is given back at the end. Each page is a step
// of a run of steps, which counts, answers and stops as every such run: a stopped run puts out every page it
// made, whole, and says how many.
class PageRun : public QObject {
    Q_OBJECT
public:
    // What is left to make of a page once the GUI thread has made its part. It runs on another core, so it
    // touches no widget and draws no text laid out on another thread; it may be called more than once.
    using Rest = std::function<PDFPage()>;
    struct Pages {
        int count = 0;
        // The line naming page `index` in the progress window.
        std::function<QString(int index)> name;
        // Page `index`: its part made now, on the GUI thread, and what is left of it; none leaves it out.
        std::function<std::optional<Rest>(int index)> make;
        // How many pages may be on their way at most; none, one a core. Pages of large pictures keep the
        // memory down with fewer.
        int mostOnTheirWay = 0;
    };

    // A page made whole on the GUI thread, with nothing left for another core.
    static Rest made(PDFPage page);

    // Starts the run over the pages of the window's command; it deletes itself once it has told its end.
    static PageRun* start(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink);
    ~PageRun() override;

Q_SIGNALS:
    // The run told its end: finished, stopped or failed.
    void ended();

private:
    PageRun(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink);
    void makePage(int index);
    // Puts out the pages ready at the head of those on their way; with `waiting`, the first of them even
    // when it must be waited for.
    void putOutReady(bool waiting);
    void end(int made, bool stopped);

    QPointer<QWidget> m_window;
    Pages m_pages;
    std::unique_ptr<PageSink> m_sink;
    StepRun* m_steps = nullptr;
    // The pages on their way, in their order.
    std::deque<QFuture<PageSink::Packed>> m_onTheirWay;
    // A page the sink could not put out ended the run: finishing tells the user, not as a stop.
    bool m_failed = false;
};
