#pragma once

#include <QPointer>

#include <functional>

class ImageHostForm;
class ImageSettingsWindowController;
class QWidget;

// The image storage sheet over the main window, kept by the application delegate: its image host and FTP
// choices, the image host's form and the way to the FTP settings.
class ImageSettingsSheet {
public:
    // How the FTP settings sheet is opened (the delegate's own action).
    explicit ImageSettingsSheet(std::function<void()> showFTPSettings);
    ~ImageSettingsSheet();

    // Made at the first opening over a window, and again when that window has gone; null before.
    ImageSettingsWindowController* imageSettingsWindowController() const;
    ImageHostForm* imageHostForm() const;

    void launchImageSettingsModalSheet(QWidget* mainWindow);
    void cancelImageSettingsModalSheet();
    // The image host button: stores the choice at once, then asks for the address when none is set, or
    // offers to change the host.
    void linkDropbox();
    // The FTP button: stores the choice and offers the FTP settings.
    void selectedImageStorageFTPOption();

private:
    void showImageHostForm();
    QWidget* sheetWindow() const;

    std::function<void()> m_showFTPSettings;
    // Both belong to the window they are shown over and go with it.
    QPointer<ImageSettingsWindowController> m_controller;
    QPointer<ImageHostForm> m_form;
};
