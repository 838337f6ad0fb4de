#pragma once

#include "publish/mail/MailingLists.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

class MailListWindowController;
class Popover;
class PopOverViewController;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SavedMailingListWindowController;

// A document's recipients sheet: subject, To, Cc and Bcc, and (for the picture e-mail of the non-responsive
// products) the header, footer and tooltip texts; its buttons open the mailing-list tools. The document
// wires send, cancel and save-as-default.
class MailRecipientWindowController : public QDialog {
    Q_OBJECT

public:
    // A responsive product's sheet shows imageView where the picture e-mail's texts would be.
    MailRecipientWindowController(bool responsive, QWidget* parent);
    ~MailRecipientWindowController() override;

    QLineEdit* mailSubjectTextField() const { return m_mailSubjectTextField; }
    QPlainTextEdit* toFieldTextView() const { return m_toFieldTextView; }
    QPlainTextEdit* ccFieldTextView() const { return m_ccFieldTextView; }
    QPlainTextEdit* bccFieldTextView() const { return m_bccFieldTextView; }
    QGroupBox* optionalTextContent() const { return m_optionalTextContent; }
    QPlainTextEdit* headerTextView() const { return m_headerTextView; }
    QPlainTextEdit* footerTextView() const { return m_footerTextView; }
    QPlainTextEdit* tooltipTextView() const { return m_tooltipTextView; }
    QLabel* imageView() const { return m_imageView; }
    QLabel* mailStorageOptionTextField() const { return m_mailStorageOptionTextField; }
    QPushButton* saveAsDefaultButton() const { return m_saveAsDefaultButton; }
    QPushButton* sendMailButton() const { return m_sendMailButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* saveMailingListButton() const { return m_saveMailingListButton; }
    QPushButton* savedMailingListsButton() const { return m_savedMailingListsButton; }
    QPushButton* contactsButton() const { return m_contactsButton; }

    // The three address texts as shown, and showing texts (not an edit).
    MailingLists::Texts addressTexts() const;
    void showAddressTexts(const MailingLists::Texts& texts);
    // Stores the subject and the three address texts as the current set, without an alert.
    void saveAsDefault();

    // ---- Mailing lists
    Popover* myPopover() const;
    PopOverViewController* popOverViewController() const;
    SavedMailingListWindowController* savedMailingListViewController() const;
    MailListWindowController* mailListTableViewController() const;
    // The popover that saves the shown texts as a new list, its name proposed.
    void showSaveMailingListPopoverAction();
    static QString createMailingListName(const QDateTime& when = QDateTime::currentDateTime());
    // Appends the shown texts under the popover's name (a fresh time stamp when it was left as proposed or
    // emptied), makes them the current set and tells the saved-lists windows.
    void saveMailingList();
    void toggleSavedMailingListDrawer();
    void toggleMailingListDrawer();

private:
    QLineEdit* m_mailSubjectTextField;
    QPlainTextEdit* m_toFieldTextView;
    QPlainTextEdit* m_ccFieldTextView;
    QPlainTextEdit* m_bccFieldTextView;
    QGroupBox* m_optionalTextContent;
    QPlainTextEdit* m_headerTextView;
    QPlainTextEdit* m_footerTextView;
    QPlainTextEdit* m_tooltipTextView;
    QLabel* m_imageView;
    QLabel* m_mailStorageOptionTextField;
    QPushButton* m_saveAsDefaultButton;
    QPushButton* m_sendMailButton;
    QPushButton* m_cancelButton;
    QPushButton* m_saveMailingListButton;
    QPushButton* m_savedMailingListsButton;
    QPushButton* m_contactsButton;
    QPointer<Popover> m_myPopover;
    QPointer<PopOverViewController> m_popOverViewController;
    QString m_proposedListName;
    QPointer<SavedMailingListWindowController> m_savedMailingListViewController;
    QPointer<MailListWindowController> m_mailListTableViewController;
};
