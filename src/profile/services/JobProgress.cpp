/*
 * Carries a job's reports to the progress window and the user's stop back to the job, and puts off
 * a quit until the job has told its end. The window's callbacks hold the job weakly and a small
 * shared quit record strongly, so the record outlives the job. Whichever comes to a held quit
 * first, the queued end or the destructor, clears the flag and asks the quit again.
 */
#include "profile/services/JobProgress.h"

#include "platform/QuitKey.h"
#include "platform/RefusedClose.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kStopping = QStringLiteral("Stopping…");

constexpr int kAnswerLookMs = 100;

JobProgress::Observer& observer()
{
    static JobProgress::Observer installed;
    return installed;
}

// A job that told its end by itself may still show its closing alert: the quit waits until no question is
// open.
void quitOnceAnswered()
{
    if (QApplication::activeModalWidget())
        QTimer::singleShot(kAnswerLookMs, qApp, quitOnceAnswered);
    else
        QuitKey::quit();
}

} // namespace

// The last owner may let go on a worker thread, so the quit is queued to the application's thread.
// Once the end was told, the queued telling asks the quit instead.
JobProgress::~JobProgress()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && m_quit && !m_quit->told && m_quit->held.exchange(false))
        QMetaObject::invokeMethod(application, quitOnceAnswered, Qt::QueuedConnection);
}

std::shared_ptr<JobProgress> JobProgress::showWindow(std::function<void()> stopped)
{
    DataCentre::showProgressIndicator();
    auto job = std::make_shared<JobProgress>();
    job->m_quit = std::make_shared<HeldQuit>();
    if (ProgressIndicatorWindowController* window = DataCentre::sharedProgressWindow()) {
        QPushButton* cancel = window->cancelButton();
        QObject::connect(cancel, &QPushButton::clicked, window,
                         [running = std::weak_ptr<JobProgress>(job), window, stopped] {
                             if (const std::shared_ptr<JobProgress> job = running.lock())
                                 job->requestStop();
                             // A second click would call `stopped` again.
                             window->cancelButton()->setEnabled(false);
                             window->progressFileTextField()->setText(kStopping);
                             if (stopped)
                                 stopped();
                         });
        cancel->show();
        // The weak pointer keeps the window from holding the job alive, which would put off the
        // destructor. A false answer means that the quit is not held: the job has gone or has told
        // its end.
        window->holdQuitWith([running = std::weak_ptr<JobProgress>(job), quit = job->m_quit] {
            if (running.expired() || quit->told)
                return false;
            quit->held = true;
            QuitKey::holdBack();
            return true;
        });
    }
    return job;
}

bool JobProgress::observed(int done, int total, const QString& text)
{
    // Set before the observer runs, so that done() already answers with this report's number
    // there.
    m_done = done;
    if (const Observer& watching = observer())
        watching(*this, done, total, text);
    return !stopRequested();
}

bool JobProgress::reached(int done, int total, const QString& text)
{
    // After a stop the file line says that the job is stopping; a late report would overwrite it.
    if (!stopRequested())
        DataCentre::updateProgressBar(done, total, text);
    return observed(done, total, text);
}

bool JobProgress::counted(int count, const QString& text)
{
    if (!stopRequested())
        DataCentre::updateProgressCount(count, text);
    return observed(count, -1, text);
}

void JobProgress::tellEnd(QObject* context, std::function<void(bool quitting)> tell, WindowAtEnd window)
{
    // A job not made by showWindow has no quit record; an empty one lets the same steps run.
    const std::shared_ptr<HeldQuit> quit = m_quit ? m_quit : std::make_shared<HeldQuit>();
    // Set before the window goes, so that a quit asked from here on is no longer held back.
    quit->told = true;
    // The window goes first, on the GUI thread, in the order of the job's other calls to it.
    if (window == WindowAtEnd::Hidden)
        DataCentre::hideMainThreadProgressIndicator();
    else
        DataCentre::dismissProgressIndicator();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [quit, teller = QPointer<QObject>(context), tell = std::move(tell)] {
            // Taking the flag and clearing it in one step means that a held quit is asked once. It
            // is asked below even when `context` has gone and nothing is told.
            const bool quitting = quit->held.exchange(false);
            if (teller && tell)
                tell(quitting);
            if (quitting)
                QuitKey::quit();
        },
        Qt::QueuedConnection);
}

void JobProgress::tellEnd(QObject* context, RefusedClose& closes, std::function<void(bool stoppedLate)> tell,
                          WindowAtEnd window)
{
    tellEnd(
        context,
        [&closes, tell = std::move(tell)](bool quitting) {
            closes.stopWatching();
            const bool closed = closes.refused();
            // The quit is asked again as the job's end goes, closing every window.
            if (quitting)
                closes.forget();
            if (tell)
                tell(quitting || closed);
            // Comes after `tell`, so the closing alert is done before the refused closes are tried
            // again; after forget() the quit alone does the closing.
            closes.askAgain();
        },
        window);
}

QString JobProgress::afterStop(const QString& again)
{
    return QuitKey::heldBack() ? u' ' + QuitKey::quittingSentence() : again;
}

void JobProgress::setObserver(Observer installed)
{
    observer() = std::move(installed);
}
