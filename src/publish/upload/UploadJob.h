#pragma once

#include "platform/transfer/TransferTimeouts.h"
#include "platform/transfer/UploadItem.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class UploadWorker;

// One upload: a worker thread of its own owns the transfer engine, loads the stored account when it starts,
// creates the folder (when one is named) and sends the items in order. Every engine report reaches the
// thread that made the job as a queued signal; `finished` follows the last of them once the worker is done,
// so a job that ends without a success for its last item is known to have failed.
class UploadJob : public QObject {
    Q_OBJECT

public:
    UploadJob(const QList<UploadItem>& items, const QString& folderName, const TransferTimeouts& timeouts,
              QObject* parent = nullptr);
    // Asks the engine to stop and waits for the worker; reports still on their way are dropped.
    ~UploadJob() override;

    void start();
    bool isRunning() const;
    // The running transfer ends with one failed report ("Upload stopped."); returns at once.
    void requestStop();

Q_SIGNALS:
    void uploadUpdate(bool uploadResult, const QString& uploadDetails, int fileCounter);
    void finished();

private:
    std::unique_ptr<UploadWorker> m_worker;
};
