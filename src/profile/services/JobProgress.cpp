#include "profile/services/JobProgress.h"

#include "profile/services/ProgressWindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kStopping = QStringLiteral("Stopping…");

JobProgress::Observer& observer()
{
    static JobProgress::Observer installed;
    return installed;
}

} // namespace

std::shared_ptr<JobProgress> JobProgress::showWindow()
{
    DataCentre::showProgressIndicator();
    auto job = std::make_shared<JobProgress>();
    if (ProgressIndicatorWindowController* window = DataCentre::sharedProgressWindow()) {
        QPushButton* cancel = window->cancelButton();
        QObject::connect(cancel, &QPushButton::clicked, window, [job, window] {
            job->requestStop();
            window->cancelButton()->setEnabled(false);
            window->progressFileTextField()->setText(kStopping);
        });
        cancel->show();
    }
    return job;
}

bool JobProgress::observed(int done, int total, const QString& text)
{
    m_done = done;
    if (const Observer& watching = observer())
        watching(*this, done, total, text);
    return !stopRequested();
}

bool JobProgress::reached(int done, int total, const QString& text)
{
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

void JobProgress::setObserver(Observer installed)
{
    observer() = std::move(installed);
}
