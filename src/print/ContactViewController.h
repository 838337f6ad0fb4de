#pragma once

#include <QDialog>

class ContactStore;
class PeoplePickerView;
class QLabel;
class QPushButton;

// The contacts sheet: the people of the contact files with their addresses. Saving turns every ticked
// address of every ticked person into a merge record of selectedContactRecords, and offers to generate the
// personalised designs at once.
class ContactViewController : public QDialog {
    Q_OBJECT

public:
    ContactViewController(ContactStore& addressBook, QWidget* parent = nullptr);

    PeoplePickerView* peoplePickerView() const { return m_peoplePickerView; }
    QPushButton* saveContactsButton() const { return m_saveContactsButton; }
    QLabel* notesLabel() const { return m_notesLabel; }
    ContactStore& addressBook() const { return m_addressBook; }

    // Reads the contact files again and opens the sheet over its parent window.
    void showSheet();
    // Reads the contact files again; files left out are named in an alert.
    void reloadContacts();

public Q_SLOTS:
    void saveSelectedContacts();
    // Asks for vCard files, which are read from now on in this run.
    void addContactFiles();
    void cancelModalSheet();

private:
    ContactStore& m_addressBook;
    PeoplePickerView* m_peoplePickerView;
    QPushButton* m_saveContactsButton;
    QLabel* m_notesLabel;
};
