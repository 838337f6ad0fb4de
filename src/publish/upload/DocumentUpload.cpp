/*
 * Runs a document's upload from page preparation to the result the user sees. The caller may first
 * count pages through beginPreparing and pagesPrepared; then startUpload takes over the progress
 * window or endPreparing closes it. During a transfer the reports reach UploadUpdate, which moves
 * the counter on and shows the result at a failure or at the last item. jobFinished gives up the
 * job and shows a result only when no report did. m_resultShown joins these paths: endJob sets it
 * before an alert opens, so one job yields one result.
 */
#include "publish/upload/DocumentUpload.h"

#include "document/core/OutgoingExtension.h"
#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "platform/PreparationTurns.h"
#include "publish/upload/PublishItems.h"
#include "publish/upload/StoppedUpload.h"
#include "publish/upload/UploadJob.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageList.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kPleaseWait = QStringLiteral("Please wait...");
const QString kProgress = QStringLiteral("Please wait: %1/%2 completed");
const QString kUploading = QStringLiteral("Uploading: %1/%2");
const QString kUploadComplete = QStringLiteral("Upload Complete!");
const QString kFilesUploadedTo = QStringLiteral("Files have been uploaded to the following folder:\n\n%1");
const QString kUploadSucceeded = QStringLiteral("Upload has been successful completed!");
const QString kUploadFailedText =
    QStringLiteral("The upload was not successful.  Please check FTP Settings.");
const QString kConnectionLogTitle = QStringLiteral("Connection log");
const QString kPreparing = QStringLiteral("Preparing pages: %1 of %2");
const QString kStopping = QStringLiteral("Stopping...");
const QString kUploadCancelled = QStringLiteral("Upload Cancelled");
const QString kOK = QStringLiteral("OK");
// The e-mail designers upload only the page image of an e-mail, which the mail step then sends.
const QStringList kMailDesigners{QStringLiteral("Plimsy Mails Pro 2"), QStringLiteral("Plimsy Mails Express")};
constexpr int kNoGroup = -99;

DocumentUpload::MailStep& mailStep()
{
    static DocumentUpload::MailStep step;
    return step;
}

} // namespace

DocumentUpload::DocumentUpload(SKTDocument& document) : m_document(document) {}

DocumentUpload::~DocumentUpload()
{
    m_refusedClose.stopWatching();
}

void DocumentUpload::setMailStep(MailStep step)
{
    mailStep() = std::move(step);
}

bool DocumentUpload::startUpload()
{
    if (m_job || m_uploadItemArray.isEmpty())
        return false;
    // Ends the preparation's hold on input, if there was one, so that the other windows respond
    // again while the worker sends.
    m_preparation.reset();
    showProgressIndicator();
    if (m_document.pageName().isEmpty())
        m_document.setPageName(m_document.createFileName());
    // Values left from the last job would drop this one's reports or tell its failure as a cancel.
    m_resultShown = false;
    m_sent = 0;
    m_stopRequested = false;
    m_job = std::make_unique<UploadJob>(
        m_uploadItemArray, PublishItems::pageFolderToMake(m_uploadItemArray, m_document.pageName()),
        m_timeouts);
    connect(m_job.get(), &UploadJob::uploadUpdate, this, &DocumentUpload::UploadUpdate);
    connect(m_job.get(), &UploadJob::finished, this, &DocumentUpload::jobFinished);
    // The new hold is taken before the assignment lets go of the preparation's, so the page list
    // gets no gap in which to rebuild the copies.
    holdWebsiteFolder();
    QPushButton* cancel = m_progress->cancelButton();
    // The preparation's handler is still connected when the user never pressed Cancel; from here
    // the button must stop the job alone. showProgressIndicator hid it, and an earlier cancel may
    // have left it disabled.
    cancel->disconnect(this);
    connect(cancel, &QPushButton::clicked, this, &DocumentUpload::cancelUpload);
    cancel->setEnabled(true);
    cancel->show();
    m_refusedClose.watch(m_document.documentWindow(), [this] { cancelUpload(); });
    // Started last, with the connections, Cancel and the close watch in place, so no report or
    // request finds them missing.
    m_job->start();
    return true;
}

void DocumentUpload::beginPreparing(int pages)
{
    showProgressIndicator(pages);
    m_pagesToPrepare = pages;
    m_preparationCancelled = false;
    QPushButton* cancel = m_progress->cancelButton();
    connect(
        cancel, &QPushButton::clicked, this,
        [this] {
            m_preparationCancelled = true;
            m_progress->cancelButton()->setEnabled(false);
        },
        Qt::SingleShotConnection);
    cancel->setEnabled(true);
    cancel->show();
    m_preparation = std::make_unique<PreparationTurns>(*m_progress, *cancel, m_refusedClose);
    holdWebsiteFolder();
    // Shows 0 pages done and gives the windows a first turn. A Cancel pressed in that turn stays
    // in the flag, and the next pagesPrepared returns false.
    pagesPrepared(0);
}

void DocumentUpload::holdWebsiteFolder()
{
    if (auto* window = dynamic_cast<SKTWindowController*>(m_document.windowController()))
        m_websiteFolderHold = window->pageList().holdFolderFollowing();
}

bool DocumentUpload::pagesPrepared(int done)
{
    if (!m_preparation)
        return false;
    m_progress->progressStatusTextfield()->setText(kPreparing.arg(done).arg(m_pagesToPrepare));
    m_progress->levelIndicator()->setDoubleValue(double(done));
    // A click on Cancel is handled inside this call, so the flag is read after it; read earlier,
    // the cancel would take effect one page late.
    m_preparation->turn();
    return !m_preparationCancelled;
}

void DocumentUpload::endPreparing()
{
    m_preparation.reset();
    m_websiteFolderHold.reset();
    if (m_progress) {
        m_progress->cancelButton()->disconnect(this);
        m_progress->cancelButton()->hide();
        m_progress->hide();
    }
}

void DocumentUpload::showProgressIndicator()
{
    showProgressIndicator(int(m_uploadItemArray.size()));
}

void DocumentUpload::showProgressIndicator(int steps)
{
    if (!m_progress)
        m_progress = std::make_unique<ProgressIndicatorWindowController>();
    m_document.setUploadCounter(0);
    m_progress->show();
    m_progress->raise();
    m_progress->progressStatusTextfield()->setText(kPleaseWait);
    m_progress->progressFileTextField()->setText(QString());
    m_progress->progressIndicator()->show();
    m_progress->levelIndicator()->setMaxValue(double(steps));
    m_progress->levelIndicator()->setDoubleValue(0.0);
    m_progress->levelIndicator()->show();
    m_progress->progressIndicator2()->hide();
    // Only a job that can be stopped offers it, after opening the window.
    m_progress->cancelButton()->hide();
}

void DocumentUpload::showProgress(int done, int steps, const QString& itemLine)
{
    if (!m_progress)
        return;
    m_progress->progressStatusTextfield()->setText(kProgress.arg(done).arg(steps));
    m_progress->progressFileTextField()->setText(itemLine);
    m_progress->levelIndicator()->setMaxValue(double(steps));
    m_progress->levelIndicator()->setDoubleValue(double(done));
    m_progress->levelIndicator()->repaint();
}

void DocumentUpload::hideProgressIndicator()
{
    if (m_progress)
        m_progress->hide();
}

void DocumentUpload::UploadUpdate(bool uploadResult, const QString& uploadDetails, int fileCounter)
{
    if (m_resultShown)
        return;
    // fileCounter is the index of the item reported, from 0, while the document keeps a count. If
    // the third of five files fails, fileCounter is 2 and the counter becomes 3, but m_sent stays
    // at 2, the files that did arrive.
    m_document.setUploadCounter(fileCounter + 1);
    m_document.setConnectionLog(uploadDetails);
    if (!uploadResult) {
        // A stopped transfer can report failure too; the flag tells the user's cancel from a real
        // one.
        if (m_stopRequested)
            updateProgressBarDoneStopped();
        else
            updateProgressBarDoneFailed();
        m_refusedClose.askAgain();
        return;
    }
    m_sent = fileCounter + 1;
    updateProgressBar();
    // With five items the report for index 4 ends the job as a success, even when a stop had been
    // requested by then.
    if (fileCounter >= m_uploadItemArray.size() - 1) {
        updateProgressBarDoneSuccess();
        m_refusedClose.askAgain();
    }
}

void DocumentUpload::jobFinished()
{
    // The worker is done; the job goes once this signal has returned.
    UploadJob* finished = m_job.release();
    // Deleting the job here would destroy the sender of the signal being handled. deleteLater
    // waits for the event loop, and the parent deletes the job if this object goes first. With
    // m_job empty, a new upload can start.
    finished->setParent(this);
    finished->deleteLater();
    // The worker reads the copies no more, whatever the result, so the page list may follow the
    // folder again.
    m_websiteFolderHold.reset();
    // A transfer that returned without a success for its last item did not publish.
    if (m_resultShown)
        return;
    if (m_stopRequested)
        updateProgressBarDoneStopped();
    else
        updateProgressBarDoneFailed();
    m_refusedClose.askAgain();
}

void DocumentUpload::cancelUpload()
{
    if (!m_job || m_resultShown)
        return;
    // This only asks: the job goes on until the engine returns, and then a failed report or
    // jobFinished shows the cancelled result. The flag is set first so that either finds it.
    m_stopRequested = true;
    m_job->requestStop();
    m_progress->cancelButton()->setEnabled(false);
    m_progress->progressFileTextField()->setText(kStopping);
}

void DocumentUpload::updateProgressBarDoneStopped()
{
    endJob();
    Alert(kUploadCancelled, StoppedUpload::text(m_uploadItemArray, m_uploadPages, m_sent), {kOK})
        .runModal(alertParent());
}

bool DocumentUpload::isMailDesigner() const
{
    return kMailDesigners.contains(DataCentre::profile().productDisplayName);
}

QWidget* DocumentUpload::alertParent() const
{
    return m_document.documentWindow();
}

void DocumentUpload::updateProgressBar()
{
    if (!m_progress)
        return;
    const int counter = m_document.uploadCounter();
    const int total = int(m_uploadItemArray.size());
    if (!isMailDesigner())
        m_progress->progressStatusTextfield()->setText(kProgress.arg(counter).arg(total));
    if (counter < total - 1) {
        const UploadItem& next = m_uploadItemArray.at(counter);
        // The two-argument arg fills both places in one pass, so a %2 inside a folder name is left
        // as it is.
        m_progress->progressFileTextField()->setText(kUploading.arg(next.remoteFolder, next.remoteFileName));
    }
    m_progress->levelIndicator()->setDoubleValue(double(counter));
    m_progress->levelIndicator()->repaint();
}

void DocumentUpload::endJob()
{
    // Set before the caller opens its alert: the alert runs its own event loop, in which
    // jobFinished can arrive and would otherwise show a second result.
    m_resultShown = true;
    m_refusedClose.stopWatching();
    if (m_progress) {
        m_progress->cancelButton()->disconnect(this);
        m_progress->cancelButton()->hide();
        m_progress->hide();
    }
}

void DocumentUpload::updateProgressBarDoneSuccess()
{
    endJob();
    if (isMailDesigner()) {
        // Calling an empty std::function throws, so without a step the upload just ends.
        if (mailStep())
            mailStep()(m_document);
        return;
    }
    const QString baseURL = UserDefaults::standard().stringForKey(FTPAccount::kBaseURL);
    if (baseURL.isEmpty()) {
        Alert(kUploadComplete, kUploadSucceeded, {kOK}).runModal(alertParent());
        return;
    }
    if (m_document.uploadDocumentsFlag()) {
        const QString folder = FTPAccount::webAddress(baseURL, {m_document.pageName()});
        const Alert alert(Question::GenerateLinks, kFilesUploadedTo.arg(folder));
        if (alert.runModal(alertParent()) == Alert::FirstButton)
            generateLinksToUploadedDocuments();
        return;
    }
    if (m_document.publishExt().isEmpty())
        m_document.setPublishExt(m_document.pageFileExtension());
    const QString link = FTPAccount::webAddress(
        baseURL, {m_document.pageName() + u'.' + outgoingExtension(m_document.settings())});
    m_document.setShareLink(link);
    if (m_published)
        m_published(link);
}

void DocumentUpload::updateProgressBarDoneFailed()
{
    endJob();
    const Alert alert(Question::ViewUploadLog, kUploadFailedText);
    if (alert.runModal(alertParent()) == Alert::FirstButton)
        showConnectionLog();
}

void DocumentUpload::showConnectionLog()
{
    if (!m_connectionLog)
        m_connectionLog = std::make_unique<ConnectionLogWindowController>();
    m_connectionLog->showLog(kConnectionLogTitle, m_document.connectionLog());
}

void DocumentUpload::generateLinksToUploadedDocuments()
{
    auto* window = dynamic_cast<SKTWindowController*>(m_document.windowController());
    if (!window)
        return;
    const QString baseURL = UserDefaults::standard().stringForKey(FTPAccount::kBaseURL);
    for (int i = 0; i < m_uploadItemArray.size(); ++i) {
        const QString name = m_uploadItemArray.at(i).remoteFileName;
        // Boxes are 40 high and start 50 apart, which leaves 10 between them: item 0 is at y 100,
        // item 2 at y 200.
        window->addGraphicViewTextBox(name, FTPAccount::webAddress(baseURL, {m_document.pageName(), name}), kNoGroup,
                                      QRectF(100, 100 + 50 * i, 300, 40));
    }
}
