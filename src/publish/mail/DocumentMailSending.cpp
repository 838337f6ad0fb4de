/*
 * Leads a mail from the recipients sheet through checks and review to the send and its result. The
 * non-responsive products first have DocumentMail host the picture; the responsive ones go
 * straight to sendHTMLEmail, which checks the account, fixes the recipient lists and opens the
 * review. The review's send button writes the page and gives its path to the job, whose signals
 * arrive in showSendProgress and sendEnded. A page that cannot be written also ends in sendEnded,
 * so the clean-up and the user's message have one place. The document carries the error texts
 * between steps.
 */
#include "publish/mail/DocumentMailSending.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "platform/Questions.h"
#include "platform/RefusedField.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "publish/LeftOutObjects.h"
#include "publish/PagePreparation.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/mail/DocumentMail.h"
#include "publish/mail/ImageStorageOption.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "publish/mail/MailSendJob.h"
#include "publish/mail/MailingLists.h"
#include "publish/mail/ReviewMailDataWindowController.h"
#include "publish/upload/DocumentUpload.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageAsStored.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kOK = QStringLiteral("OK");
const QString kStorageLabel = QStringLiteral("Mail Storage Option Selected: %1");
const QString kSenderMissing = QStringLiteral("Sender Mail is missing");
const QString kServerMissing = QStringLiteral("Sender Mail Server is missing");
const QString kIncompleteText = QStringLiteral("SMTP Settings contain information about your email.  Please "
                                               "check to ensure this setting is complete with "
                                               "your email and accurate mail server information.");
const QString kSettingsSaved = QStringLiteral("Settings Saved");
const QString kSettingsSavedText = QStringLiteral(
    "This information has been saved as the default values for the mail information screen.  You may update "
    "these values at any time and re-save to modify the default values.");
const QString kNotOneAddress = QStringLiteral("Recipient Address Not Valid");
const QString kNotOneAddressText = QStringLiteral(
    "\"%1\" is not one e-mail address.\n\nPlease write each address as name@domain, with a comma between "
    "addresses.");
const QString kPageNotWritten = QStringLiteral("The mail page could not be written: %1\n");
const QString kMailSent = QStringLiteral("Mail Sent");
const QString kMailSentText =
    QStringLiteral("This mail has been sent.\n\nA copy of this email has been sent to %1");
const QString kFailedText =
    QStringLiteral("Please double check Sender Settings and check Error Log for more details.");
const QString kErrorLogTitle = QStringLiteral("Error log");
const QString kEmailOptionKey = QStringLiteral("emailOption");
const QString kNothingToSend = QStringLiteral("Nothing to Send");
// The placeholder takes kLeftOutList with the object names, or an empty string when no object was
// left out.
const QString kNothingToSendText = QStringLiteral(
    "The mail shows only what lies inside its sections, and nothing does, so it would arrive "
    "empty.%1\n\nAdd text or pictures to a section, or move the objects into one, to send them.");
const QString kLeftOutList = QStringLiteral("\n\nOutside every section:\n\n%1");
const QString kEmptyPageNotSent =
    QStringLiteral("The mail page shows no object inside a section; nothing was sent.\n");
const QString kRecipientsAccepted = QStringLiteral("Recipients accepted by the server: %1 of %2");
const QString kStopping = QStringLiteral("Stopping...");
const QString kSendStopped = QStringLiteral("Sending Stopped");

// An option that is neither FTP nor image host reads as an attachment, the same fallback
// DocumentMail uses when it hosts the picture.
QString storageName()
{
    const QString option = ImageStorageOption::current();
    if (option == ImageStorageOption::kFTP)
        return QStringLiteral("FTP");
    if (option == ImageStorageOption::kImageHost)
        return QStringLiteral("Image Host");
    return QStringLiteral("Attachment");
}

bool responsive()
{
    return DataCentre::profile().responsiveDesign;
}

} // namespace

// The job lives as long as this object, so its signals are connected once here and not at each
// send. The observer captures this, which is why the destructor has to remove it.
DocumentMailSending::DocumentMailSending(SKTDocument& document, DocumentUpload& upload, DocumentMail& mail)
    : m_document(document)
    , m_upload(upload)
    , m_mail(mail)
    , m_job(std::make_unique<MailSendJob>())
{
    connect(m_job.get(), &MailSendJob::finished, this, &DocumentMailSending::sendEnded);
    connect(m_job.get(), &MailSendJob::progress, this, &DocumentMailSending::showSendProgress);
    NotificationCenter::defaultCenter().addObserver(this, MailingLists::kContactUpdated,
                                                    [this](const Notification&) { refreshRecipientList(); });
}

// Callbacks are cut off first, then the job goes, then the windows. The window pointers are
// QPointers: one whose parent already deleted it is null here, and deleting null does nothing.
DocumentMailSending::~DocumentMailSending()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    m_refusedClose.stopWatching();
    // A running send is stopped before the windows its result would reach go.
    m_job.reset();
    delete m_connectionLogController;
    delete m_reviewMailDataWindowController;
    delete m_recipientController;
}

MailRecipientWindowController* DocumentMailSending::recipientController() const
{
    return m_recipientController;
}

ReviewMailDataWindowController* DocumentMailSending::reviewMailDataWindowController() const
{
    return m_reviewMailDataWindowController;
}

ConnectionLogWindowController* DocumentMailSending::connectionLogController() const
{
    return m_connectionLogController;
}

bool DocumentMailSending::isSending() const
{
    return m_job->running();
}

void DocumentMailSending::setTransferTimeouts(const TransferTimeouts& timeouts)
{
    m_job->setTransferTimeouts(timeouts);
}

QWidget* DocumentMailSending::window() const
{
    return m_document.documentWindow();
}

void DocumentMailSending::showRecipientSettings()
{
    // The connections belong to the creation; made at each showing, they would run a slot several
    // times for one click.
    if (!m_recipientController) {
        m_recipientController = new MailRecipientWindowController(responsive(), window());
        MailRecipientWindowController* sheet = m_recipientController;
        connect(sheet->sendMailButton(), &QPushButton::clicked, this, &DocumentMailSending::getReadyToSendEmail);
        connect(sheet->cancelButton(), &QPushButton::clicked, this, &DocumentMailSending::cancelMailRecipientSheet);
        connect(sheet->saveAsDefaultButton(), &QPushButton::clicked, this,
                &DocumentMailSending::saveAsDefaultSettings);
    }
    MailRecipientWindowController* sheet = m_recipientController;
    sheet->mailStorageOptionTextField()->setText(kStorageLabel.arg(storageName()));
    const QString subject = UserDefaults::standard().stringForKey(MailingLists::kSubjectKey);
    // A null subject leaves what the field holds, while one that is empty but not null clears it.
    if (!subject.isNull())
        sheet->mailSubjectTextField()->setText(subject);
    refreshRecipientList();
    sheet->open();
}

// The pointer is kept after closing, because prepMailingList and startSend still read the
// addresses and the subject from the sheet.
void DocumentMailSending::cancelMailRecipientSheet()
{
    if (m_recipientController)
        m_recipientController->done(1);
}

void DocumentMailSending::hideRecipientSettingsPanel()
{
    if (m_recipientController)
        m_recipientController->hide();
}

// Starts from the texts on show and replaces those that have a stored value. With To and Cc stored
// but Bcc never stored, a typed Bcc survives; a stored empty text is a valid value and clears its
// view.
void DocumentMailSending::refreshRecipientList()
{
    if (!m_recipientController)
        return;
    const UserDefaults& defaults = UserDefaults::standard();
    MailingLists::Texts texts = m_recipientController->addressTexts();
    // The text members refer into texts, so the loop changes that copy even though the array is
    // const; showAddressTexts then puts the three back together.
    const struct {
        const QString& key;
        QString& text;
    } fields[] = {{MailingLists::kToKey, texts.to}, {MailingLists::kCcKey, texts.cc}, {MailingLists::kBccKey, texts.bcc}};
    for (const auto& field : fields) {
        if (defaults.objectForKey(field.key).isValid())
            field.text = defaults.stringForKey(field.key);
    }
    m_recipientController->showAddressTexts(texts);
}

void DocumentMailSending::saveAsDefaultSettings()
{
    if (!m_recipientController)
        return;
    m_recipientController->saveAsDefault();
    Alert(kSettingsSaved, kSettingsSavedText, {kOK}).runModal(m_recipientController);
}

// The tests run before anything is stored in the document or hosted, so a refused attempt leaves
// nothing to undo. A second click during a running send does nothing.
void DocumentMailSending::getReadyToSendEmail()
{
    MailRecipientWindowController* sheet = m_recipientController;
    if (!sheet || isSending())
        return;
    // A text the server would refuse stops here, with the sheet still open to mend it.
    for (QPlainTextEdit* field :
         {sheet->toFieldTextView(), sheet->ccFieldTextView(), sheet->bccFieldTextView()}) {
        // Each field is parsed alone, in the place of the To text, so a bad address can be
        // reported at the very field that holds it. The first one found ends the attempt, in the
        // order To, Cc, Bcc.
        const QString invalid = RecipientLists::fromTexts(field->toPlainText(), {}, {}).firstInvalidAddress();
        if (!invalid.isEmpty()) {
            RefusedField::refuse(*field, kNotOneAddress, kNotOneAddressText.arg(invalid));
            return;
        }
    }
    if (!PageAsStored::page(m_document, PageAsStored::Output::Mail))
        return;
    // The page's own HTML needs no hosted picture, so the responsive products go to the review at
    // once.
    if (responsive()) {
        sendHTMLEmail();
        return;
    }
    // The e-mail page is generated from the document after the picture is hosted, so these texts
    // have to be in the document before the upload starts.
    m_document.setMailHeader(sheet->headerTextView()->toPlainText());
    m_document.setMailFooter(sheet->footerTextView()->toPlainText());
    m_document.setMailTooltipText(sheet->tooltipTextView()->toPlainText());
    m_mail.uploadPNGToSend();
}

// Serves both kinds of mail up to the open review window; nothing is sent from here. Each early
// return leaves the sheet closed, and the user starts again from the recipients sheet.
void DocumentMailSending::sendHTMLEmail()
{
    cancelMailRecipientSheet();
    if (!grabSendMailSettings()) {
        // The reason left by grabSendMailSettings stands on a line below the general text. The
        // first button opens the mail settings; another answer just gives up this attempt.
        const Alert alert(Question::CheckSMTPSettings,
                          kIncompleteText + u'\n' + m_document.sendMailInCompleteString());
        if (alert.runModal(window()) == Alert::FirstButton)
            SKTWindowController::sendAction(QStringLiteral("showMailSettings"));
        return;
    }
    // The page is prepared before mailShowsObjects asks what it shows.
    m_document.prepForPresentation(true);
    // A responsive mail carries only what lies inside its sections: the user hears what stays behind, and an
    // empty mail is not sent at all.
    if (responsive() && !mailShowsObjects())
        return;
    // The lists have to be filled before the summary is built from them. startSend passes the same
    // lists to the job, so later changes in the sheet's address fields do not alter who gets the
    // reviewed mail.
    prepMailingList();
    const QString summary = prepSendMailAlertMsg();
    if (!m_reviewMailDataWindowController) {
        m_reviewMailDataWindowController = new ReviewMailDataWindowController(window());
        ReviewMailDataWindowController* review = m_reviewMailDataWindowController;
        connect(review->cancelButton(), &QPushButton::clicked, this,
                &DocumentMailSending::hideReviewMailDataWindowController);
        // Which send to use is decided at the click, not when the window is made.
        connect(review->sendButton(), &QPushButton::clicked, this, [this] {
            if (responsive())
                sendHTMLEmailNow();
            else
                sendEmailNow();
        });
        // Centred only when created, so a later showing does not undo a move by the user. With the
        // document's centre at (700, 450) and a review of 400 by 300, whose own centre is (199,
        // 149), the window goes to (501, 301).
        if (QWidget* documentWindow = window())
            review->move(documentWindow->geometry().center() - review->rect().center());
    }
    ReviewMailDataWindowController* review = m_reviewMailDataWindowController;
    review->textView()->setPlainText(summary);
    // startSend disables the button and the window is reused, so each new review has to enable it
    // again.
    review->sendButton()->setEnabled(true);
    WindowFront::bringToFront(*review);
}

// An empty mail is refused outright, while a mail that merely leaves objects behind is put to the
// user, whose answer is returned. Left-out objects "Logo" and "Title" are listed one to a line
// under "Outside every section:".
bool DocumentMailSending::mailShowsObjects()
{
    if (LeftOutObjects::showsNoObject(m_document)) {
        const QStringList leftOut = LeftOutObjects::names(m_document);
        const QString list = leftOut.isEmpty() ? QString() : kLeftOutList.arg(leftOut.join(u'\n'));
        Alert(kNothingToSend, kNothingToSendText.arg(list), {kOK}).runModal(window());
        return false;
    }
    return LeftOutObjects::confirm(m_document);
}

// The old reason is cleared first, so a success leaves none behind. The sender address is tested
// before the server, and the first failure returns: with both missing, the sender alone is
// reported. The sender members are set even when the answer is false.
bool DocumentMailSending::grabSendMailSettings()
{
    const UserDefaults& defaults = UserDefaults::standard();
    m_smtpFromAddress = defaults.stringForKey(QStringLiteral("mailAddress"));
    m_smtpFromName = defaults.stringForKey(QStringLiteral("mailName"));
    m_document.setSendMailInCompleteString(QString());
    if (m_smtpFromAddress.isEmpty()) {
        m_document.setSendMailInCompleteString(kSenderMissing);
        return false;
    }
    if (defaults.stringForKey(QStringLiteral("mailSMTPServer")).isEmpty()) {
        m_document.setSendMailInCompleteString(m_document.sendMailInCompleteString() + u'\n' +
                                               kServerMissing);
        return false;
    }
    return true;
}

void DocumentMailSending::prepMailingList()
{
    // Without a sheet the texts are empty and the lists are made from nothing.
    const MailingLists::Texts texts =
        m_recipientController ? m_recipientController->addressTexts() : MailingLists::Texts{};
    m_mailLists = RecipientLists::fromTexts(texts.to, texts.cc, texts.bcc);
}

// Reads the sender again from the settings, so the members that the summary and the later "Mail
// Sent" text use hold the values current at the review. The lists must already be prepared.
QString DocumentMailSending::prepSendMailAlertMsg()
{
    const UserDefaults& defaults = UserDefaults::standard();
    m_smtpFromAddress = defaults.stringForKey(QStringLiteral("mailAddress"));
    m_smtpFromName = defaults.stringForKey(QStringLiteral("mailName"));
    const QString subject =
        m_recipientController ? m_recipientController->mailSubjectTextField()->text() : QString();
    return m_mailLists.summary(m_smtpFromAddress, m_smtpFromName, subject);
}

void DocumentMailSending::sendEmailNow()
{
    m_upload.showProgressIndicator();
    hideReviewMailDataWindowController();
    const QString path = m_mail.generateImageMapEmail();
    // An empty path means the page was not written. Going through sendEnded hides the progress
    // window just shown and keeps the message for the error log.
    if (path.isEmpty()) {
        sendEnded(false, kPageNotWritten.arg(QStringLiteral("imagemap.html")));
        return;
    }
    startSend(path);
}

// The page is written anew here, with the export flag up, and its path goes to the job. Failures
// take the same ending as a failed send.
void DocumentMailSending::sendHTMLEmailNow()
{
    UserDefaults::standard().setObject(QStringLiteral("editor"), kEmailOptionKey);
    m_upload.showProgressIndicator();
    hideReviewMailDataWindowController();
    // The profile is shared by the application, so the flag is up for this one call and comes down
    // before the result is tested; the early returns below cannot leave it set.
    DataCentre::mutableProfile().presentationExportFlag = true;
    QString error;
    const QString path = PagePreparation::prepForPresentation(m_document, true, error);
    DataCentre::mutableProfile().presentationExportFlag = false;
    if (path.isNull()) {
        sendEnded(false, kPageNotWritten.arg(error));
        return;
    }
    // Asked again of the page just written, because the answer in sendHTMLEmail dates from before
    // the review.
    if (LeftOutObjects::showsNoObject(m_document)) {
        sendEnded(false, kEmptyPageNotSent);
        return;
    }
    startSend(path);
}

// The subject is read from the sheet at this moment, unlike the recipients, which were fixed for
// the review. The send button is disabled before the job starts, so a second click cannot ask for
// another send.
void DocumentMailSending::startSend(const QString& pagePath)
{
    const QString subject =
        m_recipientController ? m_recipientController->mailSubjectTextField()->text() : QString();
    if (m_reviewMailDataWindowController)
        m_reviewMailDataWindowController->sendButton()->setEnabled(false);
    if (!m_job->start(pagePath, subject, m_mailLists))
        return;
    // The watch and the cancel button are set up once the job has started, since both lead to
    // stopSend, which does nothing without a running send.
    m_refusedClose.watch(window(), [this] { stopSend(); });
    if (ProgressIndicatorWindowController* progress = m_upload.progressIndicatorWindowController()) {
        QPushButton* cancel = progress->cancelButton();
        // The progress window is used again by later sends; the unique connection keeps one click
        // from calling stopSend twice. It needs a member function here, as Qt cannot compare
        // lambdas.
        connect(cancel, &QPushButton::clicked, this, &DocumentMailSending::stopSend, Qt::UniqueConnection);
        cancel->setEnabled(true);
        cancel->show();
    }
}

void DocumentMailSending::showSendProgress(int recipientsAccepted, int recipientsTotal)
{
    // A progress signal arriving after the stop would overwrite "Stopping..." with a count.
    // Otherwise 3 accepted of 12 reads "Recipients accepted by the server: 3 of 12".
    if (m_job->stopRequested())
        return;
    m_upload.showProgress(recipientsAccepted, recipientsTotal,
                          kRecipientsAccepted.arg(recipientsAccepted).arg(recipientsTotal));
}

// Only asks the job to stop: the result still comes through the finished signal, and sendEnded
// does the clean-up. The cancel button is disabled until then, so the request is made once from
// there.
void DocumentMailSending::stopSend()
{
    if (!isSending())
        return;
    m_job->stop();
    if (ProgressIndicatorWindowController* progress = m_upload.progressIndicatorWindowController()) {
        progress->cancelButton()->setEnabled(false);
        progress->progressFileTextField()->setText(kStopping);
    }
}

// The common ending for sent, stopped and failed mails, and for pages that were never handed to
// the job. The details are stored before the alerts, because mailSentFailed reads them back from
// the document. A mail that was sent counts as sent even if a stop was asked for too late.
void DocumentMailSending::sendEnded(bool sent, const QString& details)
{
    m_refusedClose.stopWatching();
    m_document.setSendMailResults(details);
    if (m_reviewMailDataWindowController)
        m_reviewMailDataWindowController->sendButton()->setEnabled(true);
    if (ProgressIndicatorWindowController* progress = m_upload.progressIndicatorWindowController()) {
        // Undoes what startSend did to the shared progress window, so that its cancel button no
        // longer reaches this object when something else shows it.
        progress->cancelButton()->disconnect(this);
        progress->cancelButton()->hide();
    }
    hideRecipientSettingsPanel();
    if (sent)
        mailSentSuccessfully();
    else if (m_job->stopRequested())
        mailSendStopped(details);
    else
        mailSentFailed();
    // Comes last: the alert above has been answered by then, so a close refused during the send is
    // asked again after the user has read the result.
    m_refusedClose.askAgain();
}

// Shows the text before the first blank line, trimmed. Details of "2 of 5 accepted", a blank line
// and a transcript give just "2 of 5 accepted"; details without a blank line are shown whole.
void DocumentMailSending::mailSendStopped(const QString& details)
{
    hideProgress();
    // The log's first paragraph is the engine's account of how far the send came.
    Alert(kSendStopped, details.section(QStringLiteral("\n\n"), 0, 0).trimmed(), {kOK}).runModal(window());
}

void DocumentMailSending::hideReviewMailDataWindowController()
{
    if (m_reviewMailDataWindowController)
        m_reviewMailDataWindowController->hide();
}

void DocumentMailSending::hideProgress()
{
    if (ProgressIndicatorWindowController* progress = m_upload.progressIndicatorWindowController())
        progress->hide();
}

// Without a document window there is none to wait for, so the alert runs at once. The pressed
// button is returned either way.
int DocumentMailSending::showAtSendEnd(const Alert& alert) const
{
    QWidget* documentWindow = window();
    return documentWindow ? alert.runModalWhenBack(*documentWindow) : alert.runModal();
}

void DocumentMailSending::mailSentSuccessfully()
{
    hideProgress();
    Alert sent(kMailSent, kMailSentText.arg(m_smtpFromAddress), {kOK});
    sent.style = Alert::Informational;
    showAtSendEnd(sent);
}

// The progress window is hidden before the question. The first button opens the log with the
// details sendEnded stored; another answer leaves them in the document.
void DocumentMailSending::mailSentFailed()
{
    hideProgress();
    if (showAtSendEnd(Alert(Question::ViewMailErrorLog, kFailedText)) == Alert::FirstButton)
        showConnectionLog(m_document.sendMailResults());
}

// Made without a parent, the log is a window of its own that does not go with the document's
// window, so the destructor here deletes it.
void DocumentMailSending::showConnectionLog(const QString& text)
{
    if (!m_connectionLogController)
        m_connectionLogController = new ConnectionLogWindowController;
    m_connectionLogController->showLog(kErrorLogTitle, text);
}
