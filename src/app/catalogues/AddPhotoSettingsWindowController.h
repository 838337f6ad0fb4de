#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// The caption choices of the photo pages; its Add button starts them on the main document window.
class AddPhotoSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    AddPhotoSettingsWindowController();

    QCheckBox* thumbnailCheckbox() const { return m_thumbnailCheckbox; }
    QCheckBox* filepathCheckbox() const { return m_filepathCheckbox; }
    QCheckBox* timestampCheckbox() const { return m_timestampCheckbox; }
    QPushButton* addButton() const { return m_addButton; }

private:
    QCheckBox* m_thumbnailCheckbox;
    QCheckBox* m_filepathCheckbox;
    QCheckBox* m_timestampCheckbox;
    QPushButton* m_addButton;
};
