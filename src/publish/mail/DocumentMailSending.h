#pragma once

#include "platform/RefusedClose.h"
#include "publish/mail/RecipientLists.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Alert;
class ConnectionLogWindowController;
class DocumentMail;
class DocumentUpload;
class MailRecipientWindowController;
class MailSendJob;
class ReviewMailDataWindowController;
class SKTDocument;
struct TransferTimeouts;

// Sending a page document by e-mail: the recipients sheet, the check of the stored account, the review of
// every recipient, the send on a worker and its result. The non-responsive products send the picture
// e-mail of DocumentMail, the responsive ones the page's own HTML. The send state (lists and sender)
// belongs to the document.
class DocumentMailSending : public QObject {
    Q_OBJECT

public:
    DocumentMailSending(SKTDocument& document, DocumentUpload& upload, DocumentMail& mail);
    ~DocumentMailSending() override;

    // Each made at first use and kept; null before.
    MailRecipientWindowController* recipientController() const;
    ReviewMailDataWindowController* reviewMailDataWindowController() const;
    ConnectionLogWindowController* connectionLogController() const;
    const RecipientLists& mailLists() const { return m_mailLists; }
    QString smtpFromAddress() const { return m_smtpFromAddress; }
    QString smtpFromName() const { return m_smtpFromName; }
    bool isSending() const;
    void setTransferTimeouts(const TransferTimeouts& timeouts);

    void cancelMailRecipientSheet();
    void hideRecipientSettingsPanel();
    // The stored current set in the sheet's address views (a text never stored leaves its view).
    void refreshRecipientList();
    // Stores subject and address texts as the sheet's defaults, with "Settings Saved".
    void saveAsDefaultSettings();
    // The send button: takes the optional texts, then hosts the picture (non-responsive) or reviews.
    void getReadyToSendEmail();
    // Checks the account, prepares the page and lists, and shows the review window.
    void sendHTMLEmail();
    // The stored sender address and server are there; else the reason is in the document's
    // sendMailInCompleteString.
    bool grabSendMailSettings();
    void prepMailingList();
    QString prepSendMailAlertMsg();
    int getMailingListCount() const { return m_mailLists.count(); }
    // The review's send: the picture e-mail, or the page's own HTML in the responsive products.
    void sendEmailNow();
    void sendHTMLEmailNow();
    void hideReviewMailDataWindowController();
    void mailSentSuccessfully();
    void mailSentFailed();
    void showConnectionLog(const QString& text);

public Q_SLOTS:
    // The "Send Email..." item.
    void showSendMailWindow() { showRecipientSettings(); }
    void showRecipientSettings();

private:
    QWidget* window() const;
    // After the page was written for the mail: false, with the "Nothing to Send" alert, when it shows no
    // object; else whether to go on when objects lie outside its sections (asked as Web Preview asks).
    bool mailShowsObjects();
    void startSend(const QString& pagePath);
    // The progress window counts the recipients the server has accepted, and offers to stop.
    void showSendProgress(int recipientsAccepted, int recipientsTotal);
    void stopSend();
    void sendEnded(bool sent, const QString& details);
    // The alert of a send the user stopped, saying from the engine's log whether anyone gets the message.
    void mailSendStopped(const QString& details);
    void hideProgress();
    // The send ran on its own: the alert at its end waits for a user who went elsewhere meanwhile.
    int showAtSendEnd(const Alert& alert) const;

    SKTDocument& m_document;
    DocumentUpload& m_upload;
    DocumentMail& m_mail;
    std::unique_ptr<MailSendJob> m_job;
    QPointer<MailRecipientWindowController> m_recipientController;
    QPointer<ReviewMailDataWindowController> m_reviewMailDataWindowController;
    QPointer<ConnectionLogWindowController> m_connectionLogController;
    // The document's window closed while the mail goes, also as the program quits, stops the send as Cancel
    // does: whether anyone gets the message is told, and the close is asked again after.
    RefusedClose m_refusedClose;
    RecipientLists m_mailLists;
    QString m_smtpFromAddress;
    QString m_smtpFromName;
};
