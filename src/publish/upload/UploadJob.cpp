#include "publish/upload/UploadJob.h"

#include "platform/transfer/UploadFTPS.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"

#include <QThread>

// The thread that runs the engine. Its signals are sent on the worker and queued to the job's thread.
class UploadWorker : public QThread, private UploadFTPSViewDelegate {
    Q_OBJECT

public:
    UploadWorker(const QList<UploadItem>& items, const QString& folderName, const TransferTimeouts& timeouts)
        : m_items(items), m_folderName(folderName), m_timeouts(timeouts)
    {}

    // Safe from any thread: the engine lives as long as the worker object.
    void requestStop() { m_engine.requestStop(); }

Q_SIGNALS:
    void reported(bool uploadResult, const QString& uploadDetails, int fileCounter);

protected:
    void run() override
    {
        m_engine.setDelegate(this);
        m_engine.grabCurrentSettings();
        m_engine.setTransferTimeouts(m_timeouts);
        m_engine.setUploadItemArray(m_items);
        // The folder may exist already or be refused; the transfer tells which matters.
        if (!m_folderName.isEmpty())
            m_engine.createNewFolder(m_folderName);
        m_engine.uploadSingleFile();
    }

private:
    void UploadUpdate(UploadFTPS*, bool uploadResult, const QString& uploadDetails, int fileCounter) override
    {
        Q_EMIT reported(uploadResult, uploadDetails, fileCounter);
    }

    const QList<UploadItem> m_items;
    const QString m_folderName;
    const TransferTimeouts m_timeouts;
    UploadFTPS m_engine;
};

UploadJob::UploadJob(const QList<UploadItem>& items, const QString& folderName,
                     const TransferTimeouts& timeouts, QObject* parent)
    : QObject(parent), m_worker(std::make_unique<UploadWorker>(items, folderName, timeouts))
{
    connect(m_worker.get(), &UploadWorker::reported, this, &UploadJob::uploadUpdate, Qt::QueuedConnection);
    connect(m_worker.get(), &QThread::finished, this, &UploadJob::finished, Qt::QueuedConnection);
}

UploadJob::~UploadJob()
{
    m_worker->requestStop();
    m_worker->wait();
}

void UploadJob::start()
{
    m_worker->start();
}

bool UploadJob::isRunning() const
{
    return m_worker->isRunning();
}

void UploadJob::requestStop()
{
    m_worker->requestStop();
}

#include "UploadJob.moc"
