#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The image host's address and token, filled in over a window; Save stores both, Cancel keeps what was
// stored.
class ImageHostForm : public QDialog {
    Q_OBJECT

public:
    explicit ImageHostForm(QWidget* parent = nullptr);

    QLineEdit* uploadURLField() const { return m_uploadURLField; }
    QLineEdit* tokenField() const { return m_tokenField; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // Shows the stored values and opens the form.
    void openForm();

private:
    void save();

    QLineEdit* m_uploadURLField;
    QLineEdit* m_tokenField;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
};
