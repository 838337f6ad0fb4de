#pragma once

#include "platform/PDFDocument.h"
#include "platform/RefusedClose.h"
#include "print/PageSink.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class JobProgress;
class QWidget;

// The pages of a command that puts out many (a print, a PDF file), made one at a time on the GUI thread and
// each handed to its sink before the next is made: the memory stays that of a page or two however many pages
// go out, and is given back at the end. The progress window shows the count as soon as the run starts and
// after every page; between two pages the program is back in its event loop, so the window answers, and
// the progress window's Cancel, Escape or close box stops the run before the next page. Closing the window,
// or quitting, stops it the same way and is asked again once the run has told its end. A stopped run puts
// out the pages it made and says how many.
class PageRun : public QObject {
    Q_OBJECT
public:
    struct Pages {
        int count = 0;
        // The line naming page `index` in the progress window.
        std::function<QString(int index)> name;
        // Page `index`, made now; none to leave it out.
        std::function<std::optional<PDFPage>(int index)> make;
    };

    // Starts the run over the pages of the window's command; it deletes itself once it has told its end.
    static PageRun* start(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink);
    ~PageRun() override;

Q_SIGNALS:
    // The run told its end: finished, stopped or failed.
    void ended();

private:
    PageRun(QWidget& window, Pages pages, std::unique_ptr<PageSink> sink);
    void makeNextPage();
    // Whether the progress window is on screen, drawn, or there is none to wait for.
    static bool progressWindowOnScreen();
    void end(bool stopped);

    QPointer<QWidget> m_window;
    Pages m_pages;
    std::unique_ptr<PageSink> m_sink;
    std::shared_ptr<JobProgress> m_progress;
    RefusedClose m_refusedClose;
    // A timer, not a queued call, between two pages: the window's paint requests, which wait behind every
    // queued call, come first.
    QTimer m_turn;
    // How long the first page waits for the progress window to be on screen.
    QDeadlineTimer m_firstShown;
    int m_done = 0;
};
