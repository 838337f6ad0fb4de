#pragma once

#include "platform/RefusedClose.h"
#include "platform/transfer/TransferTimeouts.h"
#include "platform/transfer/UploadItem.h"
#include "publish/upload/PublishItems.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ConnectionLogWindowController;
class PreparationTurns;
class ProgressIndicatorWindowController;
class SKTDocument;
class UploadJob;

// A page document's uploads: one job at a time on a worker thread, the document's own progress window
// following the engine's reports, and the result: the failure alert with its connection log, the share
// window of a published page or site, or the alert that offers links to chosen files. Everything here runs
// on the GUI thread; the job hands its reports over queued.
class DocumentUpload : public QObject {
    Q_OBJECT

public:
    explicit DocumentUpload(SKTDocument& document);
    // A running job is stopped and waited for; no result is shown.
    ~DocumentUpload() override;

    // What the e-mail designer products do once the page image is hosted (the HTML e-mail's next step).
    using MailStep = std::function<void(SKTDocument&)>;
    static void setMailStep(MailStep step);
    // The publish of a page or a site ended with the page's web address.
    using PublishedHandler = std::function<void(const QString& link)>;
    void setPublishedHandler(PublishedHandler handler) { m_published = std::move(handler); }
    // Tests shorten the limits; the application keeps the defaults.
    void setTransferTimeouts(const TransferTimeouts& timeouts) { m_timeouts = timeouts; }

    // The job's files, in transfer order, and the pages they carry (none: each file stands for itself); kept
    // until the next job replaces them.
    const QList<UploadItem>& uploadItemArray() const { return m_uploadItemArray; }
    void setUploadItemArray(const QList<UploadItem>& items, const QList<PublishItems::PageSpan>& pages = {})
    {
        m_uploadItemArray = items;
        m_uploadPages = pages;
    }
    bool isUploading() const { return m_job != nullptr; }

    // While the pages of a job are made ready on the GUI thread: the progress window counts them, "Preparing
    // pages: 2 of 100", and offers Cancel (Escape as well); the job's start takes the window over.
    void beginPreparing(int pages);
    // So many pages are ready: the count is shown and the window system runs, the progress window alone
    // taking input. False once the user cancelled.
    bool pagesPrepared(int done);
    // The preparation ended without a job: the progress window goes.
    void endPreparing();
    // A quit, or a window's close, asked while the pages were made ready or the files went stopped the job;
    // it is asked again once the job has told its end.
    void askRefusedCloseAgain() { m_refusedClose.askAgain(); }

    // Opens the progress window and sends uploadItemArray on a worker; a folder named after the page is made
    // below the remote path first. Cancel stops the transfer, and the user learns which pages the server
    // holds whole. False, with nothing started, while a job runs or without items (which would never
    // report).
    bool startUpload();
    void showProgressIndicator();
    // The same window for another job of the document (its personalised copies), counting `steps`.
    void showProgressIndicator(int steps);
    // "Please wait: done/steps completed", the level at done and the line naming the item in hand, painted at
    // once.
    void showProgress(int done, int steps, const QString& itemLine);
    void hideProgressIndicator();
    ProgressIndicatorWindowController* progressIndicatorWindowController() const { return m_progress.get(); }

    // The log window of the last job, made on first use; null before.
    ConnectionLogWindowController* connectionLogController() const { return m_connectionLog.get(); }
    void showConnectionLog();
    // One linked text box per uploaded file on the page, 50 points apart from (100, 100).
    void generateLinksToUploadedDocuments();

private:
    // The engine's report, handed over from the worker.
    void UploadUpdate(bool uploadResult, const QString& uploadDetails, int fileCounter);
    void jobFinished();
    void updateProgressBar();
    void updateProgressBarDoneSuccess();
    void updateProgressBarDoneFailed();
    // Ends the job's window work once: the progress window goes.
    void endJob();
    // Cancel of the running transfer: the engine stops, and what it sent is told once it has.
    void cancelUpload();
    // The page list of the document's window does not rebuild the working copies the job reads.
    void holdWebsiteFolder();
    void updateProgressBarDoneStopped();
    bool isMailDesigner() const;
    QWidget* alertParent() const;

    SKTDocument& m_document;
    PublishedHandler m_published;
    TransferTimeouts m_timeouts;
    QList<UploadItem> m_uploadItemArray;
    QList<PublishItems::PageSpan> m_uploadPages;
    // Set when the job's result was shown, so the worker's end adds nothing.
    bool m_resultShown = false;
    // The files the server took whole so far, in item order.
    int m_sent = 0;
    bool m_stopRequested = false;
    int m_pagesToPrepare = 0;
    bool m_preparationCancelled = false;
    std::unique_ptr<ProgressIndicatorWindowController> m_progress;
    std::unique_ptr<ConnectionLogWindowController> m_connectionLog;
    // The document's window closed while the files go, also as the program quits, stops the transfer as
    // Cancel does: what reached the server is told, and the close is asked again after.
    RefusedClose m_refusedClose;
    std::unique_ptr<PreparationTurns> m_preparation;
    std::shared_ptr<void> m_websiteFolderHold;
    // Last: stopped and joined before anything its reports reach goes.
    std::unique_ptr<UploadJob> m_job;
};
