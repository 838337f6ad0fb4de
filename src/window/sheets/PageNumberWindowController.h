#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The page title sheet: the page's title to edit, and its file name, shown only.
class PageNumberWindowController : public QDialog {
    Q_OBJECT

public:
    explicit PageNumberWindowController(QWidget* parent = nullptr);

    QLineEdit* pageTitleTextField() const { return m_pageTitleTextField; }
    QLineEdit* pageFileNameTextField() const { return m_pageFileNameTextField; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* pageTitleNoteLabel() const { return m_pageTitleNoteLabel; }

    // A page whose title is written from its record's names at every save: the title is shown only, and
    // the sheet says where those names are changed.
    void showTitleOfRecord();

private:
    QLineEdit* m_pageTitleTextField;
    QLineEdit* m_pageFileNameTextField;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    QLabel* m_pageTitleNoteLabel;
};
