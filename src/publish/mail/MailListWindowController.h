#pragma once

#include <QWidget>

#include <memory>

class ContactStore;
class PeoplePickerView;
class QLabel;
class QPushButton;

// The contacts of the vCard files, one row per e-mail address; the ticked addresses join the current To,
// Cc or Bcc set of every recipients sheet.
class MailListWindowController : public QWidget {
    Q_OBJECT

public:
    explicit MailListWindowController(QWidget* parent = nullptr);
    ~MailListWindowController() override;

    // The application's contact store, whose added files every contact picker shares; without one (or
    // once it is gone) the window reads the desktop's contact folder on its own.
    static void setSharedAddressBook(ContactStore* store);

    PeoplePickerView* peoplePickerView() const { return m_peoplePickerView; }
    QPushButton* toButton() const { return m_toButton; }
    QPushButton* ccButton() const { return m_ccButton; }
    QPushButton* bccButton() const { return m_bccButton; }
    QPushButton* addContactFilesButton() const { return m_addContactFilesButton; }
    QLabel* notesLabel() const { return m_notesLabel; }

    // Reads the contact files again and lists their people, none ticked; files that could not be read are
    // named in an alert.
    void populateContacts();
    // vCard files chosen in an open panel join the contact files.
    void addContactFiles();
    void grabTOContacts();
    void grabCCContacts();
    void grabBCCContacts();
    // The current set changed: every document's sheet reloads it.
    void contactsUpdated();

private:
    void grabContacts(const QString& key, const QString& savedText);
    ContactStore& addressBook() const;

    std::unique_ptr<ContactStore> m_ownAddressBook;
    PeoplePickerView* m_peoplePickerView;
    QPushButton* m_toButton;
    QPushButton* m_ccButton;
    QPushButton* m_bccButton;
    QPushButton* m_addContactFilesButton;
    QLabel* m_notesLabel;
};
