#pragma once

#include "platform/contacts/ContactStore.h"

#include <QDialog>

#include <memory>

class ContactReadJob;
class FillingKeys;
class PeoplePickerView;
class QLabel;
class QPushButton;

// The contacts sheet: the people of the contact files with their addresses. Saving turns every ticked
// address of every ticked person into a merge record of selectedContactRecords, and offers to generate the
// personalised designs at once. The files are read on a worker: the sheet shows at once, counting the files
// read, and lists the people when the reading is done; keys typed meanwhile act on the list then.
class ContactViewController : public QDialog {
    Q_OBJECT

public:
    ContactViewController(ContactStore& addressBook, QWidget* parent = nullptr);
    ~ContactViewController() override;

    PeoplePickerView* peoplePickerView() const { return m_peoplePickerView; }
    QPushButton* saveContactsButton() const { return m_saveContactsButton; }
    QLabel* notesLabel() const { return m_notesLabel; }
    ContactStore& addressBook() const { return m_addressBook; }

    // Opens the sheet over its parent window and reads the contact files again.
    void showSheet();
    // Starts reading the contact files again (a reading still running is dropped); when it is done the
    // people are listed, and files left out are named in an alert.
    void reloadContacts();
    bool isReading() const { return m_reading != nullptr; }

Q_SIGNALS:
    // The people of the last reading are listed.
    void contactsListed();

public Q_SLOTS:
    void saveSelectedContacts();
    // Asks for vCard files, which are read from now on in this run.
    void addContactFiles();
    void cancelModalSheet();

private:
    void showReadingProgress(int filesRead, int filesTotal);
    void listContacts(const ContactStore::Contents& contents);

    ContactStore& m_addressBook;
    std::unique_ptr<ContactReadJob> m_reading;
    std::unique_ptr<FillingKeys> m_fillingKeys;
    PeoplePickerView* m_peoplePickerView;
    QPushButton* m_saveContactsButton;
    QLabel* m_notesLabel;
};
