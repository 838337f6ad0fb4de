#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The content of the save-list popover: the new list's name (proposed, may be changed) and its save button.
class PopOverViewController : public QWidget {
    Q_OBJECT

public:
    explicit PopOverViewController(QWidget* parent = nullptr);

    QLineEdit* mailingListTitleTextField() const { return m_mailingListTitleTextField; }
    QPushButton* saveMailingListButton() const { return m_saveMailingListButton; }

private:
    QLineEdit* m_mailingListTitleTextField;
    QPushButton* m_saveMailingListButton;
};
