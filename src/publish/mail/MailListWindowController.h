#pragma once

#include <QWidget>

#include <memory>

class ContactStore;
class PeoplePickerView;
class QPushButton;

// The contacts of the vCard files, one row per e-mail address; the ticked addresses join the current To,
// Cc or Bcc set of every recipients sheet.
class MailListWindowController : public QWidget {
    Q_OBJECT

public:
    explicit MailListWindowController(QWidget* parent = nullptr);
    ~MailListWindowController() override;

    PeoplePickerView* peoplePickerView() const { return m_peoplePickerView; }
    QPushButton* toButton() const { return m_toButton; }
    QPushButton* ccButton() const { return m_ccButton; }
    QPushButton* bccButton() const { return m_bccButton; }

    // Reads the contact files again and lists their people, none ticked.
    void populateContacts();
    void grabTOContacts();
    void grabCCContacts();
    void grabBCCContacts();
    // The current set changed: every document's sheet reloads it.
    void contactsUpdated();

private:
    void grabContacts(const QString& key, const QString& savedText);

    std::unique_ptr<ContactStore> m_addressBook;
    PeoplePickerView* m_peoplePickerView;
    QPushButton* m_toButton;
    QPushButton* m_ccButton;
    QPushButton* m_bccButton;
};
