/*
 * Polls the marks of other running copies until their work on the folder is over or the user gives
 * up. The first look comes before any window is shown, so the usual case returns without a
 * flicker. Otherwise the shared progress window is borrowed: its Cancel button is connected, the
 * loop runs, and then the button and the window are put away before the result is told.
 */
#include "window/pagelist/OtherCopiesWork.h"

#include "platform/PreparationTurns.h"
#include "platform/RefusedClose.h"
#include "profile/services/ProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

const QString kWaiting = QStringLiteral("Waiting for another running copy");
// How often the other copies' marks are read again while waiting.
constexpr int kLookEveryMilliseconds = 100;

} // namespace

namespace OtherCopiesWork {

bool waitFor(const QString& folder, RunningCopies::Work work, const QString& what, const QString& counted,
             const std::function<void()>& stopped)
{
    RunningCopies::WorkInOtherCopies other = RunningCopies::workInOtherCopies(folder, work);
    if (other.copies == 0)
        return true;
    DataCentre::showProgressIndicator();
    ProgressIndicatorWindowController* window = DataCentre::sharedProgressWindow();
    if (!window)
        return true;
    bool stop = false;
    QPushButton* cancel = window->cancelButton();
    // The slot writes to a local variable by reference, so the connection has to be cut before
    // this function returns.
    const QMetaObject::Connection pressed =
        QObject::connect(cancel, &QPushButton::clicked, window, [&stop] { stop = true; });
    cancel->setEnabled(true);
    cancel->show();
    // A quit or a window's close meanwhile stops the waiting, and is asked again once the output told its
    // end.
    RefusedClose refused;
    {
        PreparationTurns turns(*window, *cancel, refused);
        while (!stop && !refused.refused() && other.copies > 0) {
            window->progressStatusTextfield()->setText(kWaiting);
            // A total of 0 means the work counts nothing. With done 3 and total 12, "%1 of %2"
            // reads "3 of 12".
            window->progressFileTextField()->setText(
                other.total > 0 ? counted.arg(other.done).arg(other.total) : what);
            turns.turn();
            QThread::msleep(kLookEveryMilliseconds);
            turns.turn();
            other = RunningCopies::workInOtherCopies(folder, work);
        }
    }
    QObject::disconnect(pressed);
    cancel->hide();
    DataCentre::dismissProgressIndicator();
    // The last look decides, not the button: work that ended in the same round as a press of
    // Cancel still counts as waited for, and `stopped` does not run.
    const bool waited = other.copies == 0;
    if (!waited && stopped)
        stopped();
    return waited;
}

} // namespace OtherCopiesWork
