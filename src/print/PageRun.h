#pragma once

#include "platform/PDFDocument.h"
#include "print/PageSink.h"
#include "profile/services/StepRun.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The pages of a command that puts out many (a print, a PDF file), made one at a time on the GUI thread and
// each handed to its sink before the next is made: the memory stays that of a page or two however many pages
// go out, and is given back at the end. Each page is a step of a run of steps, which counts, answers and
// stops as every such run: a stopped run puts out the pages it made and says how many.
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
    void makePage(int index);
    void end(int made, bool stopped);

    QPointer<QWidget> m_window;
    Pages m_pages;
    std::unique_ptr<PageSink> m_sink;
    StepRun* m_steps = nullptr;
    // A page the sink could not put out ended the run: finishing tells the user, not as a stop.
    bool m_failed = false;
};
