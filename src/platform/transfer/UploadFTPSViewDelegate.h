#pragma once

#include <QString>

class UploadFTPS;

// Receiver of an engine's reports, called synchronously on the thread that runs the engine's operation.
// A transfer of n items that succeeds sends n reports with YES and counters 0 to n-1; a failure sends one
// report with NO and ends the transfer.
class UploadFTPSViewDelegate {
public:
    virtual ~UploadFTPSViewDelegate() = default;
    virtual void UploadUpdate(UploadFTPS* engine, bool uploadResult, const QString& uploadDetails,
                              int fileCounter) = 0;
    virtual void sendMailUpdate(UploadFTPS* engine, bool sendResult, const QString& sendDetails) {}
    // How many of a mail's envelope recipients the server has accepted so far: 0 when the send begins, then
    // once per accepted recipient, before the closing sendMailUpdate.
    virtual void sendMailProgress(UploadFTPS* engine, int recipientsAccepted, int recipientsTotal) {}
};
