#pragma once

#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMetaObject>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

// Acts as the user would at a chosen point of a long job: when the job reports the step the test names,
// its thread waits there while the GUI thread acts (by default presses Escape in whichever window has the
// keyboard), and then goes on to see whether it was asked to stop. What the progress window showed and
// whether it had the keyboard at that moment are kept.
class ActionDuringJob {
public:
    using When = std::function<bool(int done, int total, const QString& text)>;

    static void pressEscape()
    {
        if (QWidget* keyboard = QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : QApplication::activeWindow())
            QTest::keyClick(keyboard, Qt::Key_Escape);
    }

    explicit ActionDuringJob(When when, std::function<void()> action = pressEscape)
        : m_action(std::move(action))
    {
        JobProgress::setObserver([this, when](JobProgress& job, int done, int total, const QString& text) {
            if (m_acted || !when(done, total, text))
                return;
            m_acted = true;
            QMetaObject::invokeMethod(qApp, [this] { act(); }, Qt::QueuedConnection);
            // The job waits for the action however long a loaded machine takes the GUI thread to come to it
            // (an action that came after the job went on would test another moment), then a while for the
            // stop it may ask.
            const QDeadlineTimer ceiling(300000);
            QDeadlineTimer afterAction(QDeadlineTimer::Forever);
            while (!job.stopRequested() && !ceiling.hasExpired()) {
                if (m_actionDone && afterAction.isForever())
                    afterAction.setRemainingTime(10000);
                else if (afterAction.hasExpired())
                    break;
                QThread::msleep(5);
            }
        });
    }
    ~ActionDuringJob() { JobProgress::setObserver({}); }
    ActionDuringJob(const ActionDuringJob&) = delete;
    ActionDuringJob& operator=(const ActionDuringJob&) = delete;

    bool acted() const { return m_acted; }
    // The progress window's status line when the action came.
    QString status() const { return m_status; }
    // Whether the progress window had the keyboard then.
    bool progressWindowActive() const { return m_progressWindowActive; }

private:
    void act()
    {
        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        m_status = progress ? progress->progressStatusTextfield()->text() : QString();
        // The user acts on the window once it is up: a window manager may take a moment to give it the
        // keyboard.
        m_progressWindowActive = progress && QTest::qWaitForWindowActive(progress, 3000);
        m_action();
        m_actionDone = true;
    }

    std::function<void()> m_action;
    std::atomic_bool m_acted = false;
    std::atomic_bool m_actionDone = false;
    QString m_status;
    bool m_progressWindowActive = false;
};
