/*
 * Runs ContactStore::read on a worker thread and brings its progress and result back to the job's
 * own thread as queued signals.
 */
#include "platform/contacts/ContactReadJob.h"

namespace {

ContactReadJob::Observer& observer()
{
    static ContactReadJob::Observer installed;
    return installed;
}

} // namespace

void ContactReadJob::setObserver(Observer installed)
{
    observer() = std::move(installed);
}

ContactReadJob::ContactReadJob(const QString& folder, const QStringList& addedFiles, QObject* parent)
    : QObject(parent)
{
    // The job outlives the worker (it waits for it), and calls queued to it are dropped once it is gone.
    m_worker = std::thread([folder, addedFiles, stop = &m_stopRequested, target = this,
                            observed = observer()] {
        // The observer is called on the worker itself, from the copy taken when the job was made;
        // only the signal waits for the job's event loop.
        const auto progress = [target, &observed](int filesRead, int filesTotal) {
            if (observed)
                observed(filesRead, filesTotal);
            QMetaObject::invokeMethod(
                target, [target, filesRead, filesTotal] { Q_EMIT target->progress(filesRead, filesTotal); },
                Qt::QueuedConnection);
        };
        ContactStore::Contents contents = ContactStore::read(folder, addedFiles, progress, stop);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            target, [target, contents = std::move(contents)] { Q_EMIT target->finished(contents); },
            Qt::QueuedConnection);
    });
}

ContactReadJob::~ContactReadJob()
{
    // The flag goes first, since join blocks until the read returns; destroying a std::thread
    // still joinable would terminate the program.
    m_stopRequested = true;
    m_worker.join();
}
