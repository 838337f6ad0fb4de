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
            const QDeadlineTimer deadline(10000);
            while (!job.stopRequested() && !deadline.hasExpired())
                QThread::msleep(5);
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
        m_progressWindowActive = progress && QApplication::activeWindow() == progress;
        m_action();
    }

    std::function<void()> m_action;
    std::atomic_bool m_acted = false;
    QString m_status;
    bool m_progressWindowActive = false;
};
