#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The image storage sheet: one button per way of hosting an HTML e-mail's picture, the chosen one green,
// and a label naming it. The attachment choice is its own; the image host and FTP choices are wired by
// ImageSettingsSheet.
class ImageSettingsWindowController : public QDialog {
    Q_OBJECT

public:
    explicit ImageSettingsWindowController(QWidget* parent = nullptr);

    QPushButton* dropboxButton() const { return m_dropboxButton; }
    QPushButton* ftpButton() const { return m_ftpButton; }
    QPushButton* attachmentButton() const { return m_attachmentButton; }
    QLabel* currentOptionTextField() const { return m_currentOptionTextField; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // White titles on every button; the stored option's button green, the others dark grey, and the label.
    void setupButtons();

public Q_SLOTS:
    void selectedAttachmentOption();

private:
    QPushButton* m_dropboxButton;
    QPushButton* m_ftpButton;
    QPushButton* m_attachmentButton;
    QLabel* m_currentOptionTextField;
    QPushButton* m_cancelButton;
};
