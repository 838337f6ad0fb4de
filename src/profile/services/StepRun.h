#pragma once

#include "platform/RefusedClose.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class JobProgress;
class QWidget;

// A long command whose steps must run on the GUI thread, one step a turn of the event loop: the progress
// window is on screen with the count before the first step and shows it after every step, the windows answer
// between two steps, and the progress window's Cancel, Escape or close box, closing the window the command
// came from, or quitting stop the run before the next step. Its end is told once, with how many steps were
// done; a close refused meanwhile is asked again after it, the quit only once; and the memory the run freed
// goes back after.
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

    // Ends the run before its next step as the user's stop does: for a step after which the run cannot go on.
    void stop();

private:
    StepRun(QWidget& window, Steps steps);
    void runNextStep();
    // Whether the progress window is on screen, drawn, or there is none to wait for.
    static bool progressWindowOnScreen();
    void end();

    Steps m_steps;
    std::shared_ptr<JobProgress> m_progress;
    RefusedClose m_refusedClose;
    // A timer, not a queued call, between two steps: the window's paint requests, which wait behind every
    // queued call, come first.
    QTimer m_turn;
    // How long the first step waits for the progress window to be on screen.
    QDeadlineTimer m_firstShown;
    int m_done = 0;
};
