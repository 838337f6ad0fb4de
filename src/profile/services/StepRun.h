#pragma once

#include "platform/RefusedClose.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class JobProgress;
class QWidget;

// A long command whose steps must run on the GUI thread, one step a turn of the event loop: the progress
// window shows the count as the run starts and after every step, the windows answer between two steps, and
// the progress window's Cancel, Escape or close box, closing the window the command came from, or quitting
// stop the run before the next step. Its end is told once, with how many steps were done; a close refused
// meanwhile is asked again after it, the quit only once; and the memory the run freed goes back after.
class StepRun : public QObject {
    Q_OBJECT
public:
    struct Steps {
        int count = 0;
        // The line naming step `index` in the progress window.
        std::function<QString(int index)> name;
        std::function<void(int index)> run;
        // The run's end, on the GUI thread once the progress window has gone: the steps done and whether the
        // user stopped the run before its last step.
        std::function<void(int done, bool stopped)> end;
    };

    // Starts the run of the window's command; it deletes itself once it has told its end.
    static StepRun* start(QWidget& window, Steps steps);
    ~StepRun() override;

private:
    StepRun(QWidget& window, Steps steps);
    void runNextStep();
    void end();

    Steps m_steps;
    std::shared_ptr<JobProgress> m_progress;
    RefusedClose m_refusedClose;
    // A timer, not a queued call, between two steps: the window's paint requests, which wait behind every
    // queued call, come first.
    QTimer m_turn;
    int m_done = 0;
};
