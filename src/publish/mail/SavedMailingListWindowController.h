#pragma once

#include "publish/mail/MailingLists.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The saved mailing lists: their names in a table, the chosen one's name and texts in fields that can be
// edited and stored back, deleted, or made the current set of every recipients sheet.
class SavedMailingListWindowController : public QWidget {
    Q_OBJECT

public:
    explicit SavedMailingListWindowController(QWidget* parent = nullptr);
    ~SavedMailingListWindowController() override;

    QListWidget* tableView() const { return m_tableView; }
    QLineEdit* listNameTextField() const { return m_listNameTextField; }
    QPlainTextEdit* toTextView() const { return m_toTextView; }
    QPlainTextEdit* ccTextView() const { return m_ccTextView; }
    QPlainTextEdit* bccTextView() const { return m_bccTextView; }
    QPushButton* selectMailingListButton() const { return m_selectMailingListButton; }
    QPushButton* updateMailingListButton() const { return m_updateMailingListButton; }
    QPushButton* deleteRecordButton() const { return m_deleteRecordButton; }
    const QList<MailingLists::SavedList>& savedMailingListArray() const { return m_savedMailingListArray; }

    // The record's name and texts in the fields; all four emptied for an index outside the lists.
    void updateMailingListTextViews(int index);
    // The chosen record becomes the fields; nothing without a chosen one.
    void updateSavedMailListRecord();
    void deleteSavedMailListRecord();
    // The fields' texts become the current set, which every document's sheet then shows.
    void populateCurrentTrueMailingList();
    // Reloads the lists keeping the chosen row (none: the fields are emptied).
    void refreshTableViewAfterUpdate();
    // Reloads the lists with none chosen and the fields emptied.
    void refreshTableViewAfterDelete();

private:
    void reloadTable();
    MailingLists::Texts shownTexts() const;

    QListWidget* m_tableView;
    QLineEdit* m_listNameTextField;
    QPlainTextEdit* m_toTextView;
    QPlainTextEdit* m_ccTextView;
    QPlainTextEdit* m_bccTextView;
    QPushButton* m_selectMailingListButton;
    QPushButton* m_updateMailingListButton;
    QPushButton* m_deleteRecordButton;
    QList<MailingLists::SavedList> m_savedMailingListArray;
};
