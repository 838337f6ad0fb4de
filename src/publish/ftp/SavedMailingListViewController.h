#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

// The saved publishing accounts beside the FTP settings sheet: one row per account, oldest first, with
// "Choose", which makes the selected account the current one, and "Delete". It follows the saved list
// whenever an account is saved ("mailingListUpdated").
class SavedMailingListViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 80;
    static inline const QString kRowFontFamily = QStringLiteral("Heiti TC");
    static constexpr int kRowFontPointSize = 11;

    explicit SavedMailingListViewController(QWidget* parent = nullptr);

    QTableWidget* tableView() const { return m_tableView; }
    QPushButton* chooseRecordButton() const { return m_chooseRecordButton; }
    QPushButton* deleteRecordButton() const { return m_deleteRecordButton; }

    // The selected account becomes the current one, and "contactUpdated" tells the sheet to show it.
    // Nothing without a selection.
    void chooseSavedRecord();
    // Removes the selected account from the saved list. Nothing without a selection.
    void deleteSavedRecord();
    // Reloads the list, keeping the selected row by its index.
    void refreshTableViewAfterUpdate();

private:
    void reloadTable();
    int selectedRow() const;

    QTableWidget* m_tableView;
    QPushButton* m_chooseRecordButton;
    QPushButton* m_deleteRecordButton;
};
