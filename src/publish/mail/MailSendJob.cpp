/*
 * Runs one blocking sendMail call on a thread of its own and brings progress and result back to
 * the job's thread as queued calls. start sets up the engine and launches the worker, the worker
 * posts end as its last act, and end joins the thread and emits finished. A joinable m_worker is
 * what "running" means, so the job counts as running until end has been handled, which needs an
 * event loop on the job's thread.
 */
#include "publish/mail/MailSendJob.h"

#include "platform/transfer/UploadFTPS.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"

#include <QPointer>

namespace {

// Keeps the engine's log and hands its count of recipients to the job on the GUI thread; the engine reports
// on the worker before sendMail returns.
struct LogKeeper : UploadFTPSViewDelegate {
    explicit LogKeeper(QPointer<MailSendJob> job)
        : target(std::move(job))
    {}
    QPointer<MailSendJob> target;
    QString details;
    void UploadUpdate(UploadFTPS*, bool, const QString&, int) override {}
    void sendMailUpdate(UploadFTPS*, bool, const QString& sendDetails) override { details = sendDetails; }
    void sendMailProgress(UploadFTPS*, int accepted, int total) override
    {
        // Values are captured by copy because the call runs later, when this LogKeeper may be
        // gone. Progress is posted before the worker posts end, so it arrives before finished.
        QMetaObject::invokeMethod(
            target,
            [job = target, accepted, total] {
                if (job)
                    Q_EMIT job->progress(accepted, total);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

MailSendJob::MailSendJob(QObject* parent) : QObject(parent) {}

MailSendJob::~MailSendJob()
{
    // Destroying a joinable std::thread terminates the program, so the worker must be joined here;
    // the stop request keeps that wait short.
    if (m_worker.joinable()) {
        m_engine->requestStop();
        m_worker.join();
    }
}

bool MailSendJob::start(const QString& pagePath, const QString& subject, const RecipientLists& lists,
                        const std::optional<QVariantMap>& account)
{
    if (running())
        return false;
    m_stopRequested = false;
    m_engine = std::make_shared<UploadFTPS>();
    m_engine->setTransferTimeouts(m_timeouts);
    if (account)
        m_engine->setMailAccount(*account);
    // The worker shares ownership of the engine and copies its other inputs, so it reads no member
    // of the job.
    m_worker = std::thread([engine = m_engine, pagePath, subject, lists, target = QPointer<MailSendJob>(this)] {
        LogKeeper log(target);
        engine->setDelegate(&log);
        const bool sent = engine->sendMail(pagePath, subject, lists.to, lists.cc, lists.bcc);
        // The log lives on the worker's stack while the engine lives on in m_engine, so the
        // pointer is taken back first.
        engine->setDelegate(nullptr);
        QMetaObject::invokeMethod(
            target,
            [target, sent, details = log.details] {
                if (target)
                    target->end(sent, details);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void MailSendJob::stop()
{
    if (!running())
        return;
    // Stays true after the send has ended, until the next start clears it.
    m_stopRequested = true;
    m_engine->requestStop();
}

void MailSendJob::end(bool sent, const QString& details)
{
    // Joined before the signal, so that running() is already false and a slot of finished can
    // start the next send.
    m_worker.join();
    Q_EMIT finished(sent, details);
}
