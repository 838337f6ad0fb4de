#pragma once

#include <QWidget>

#include <functional>

class QFormLayout;
class QLabel;
class QPushButton;

// What the settings windows of a catalogue share: the catalogue folder the pages go to, shown in a label,
// and the button that chooses the folder to scan. The window is titled after the product.
class CatalogueSettingsWindow : public QWidget {
    Q_OBJECT

public:
    using FolderChoice = std::function<void()>;
    CatalogueSettingsWindow(const QString& objectName, FolderChoice selectInputPhotoFolder);

    QString openWebsiteFolderPath() const { return m_openWebsiteFolderPath; }
    void setOpenWebsiteFolderPath(const QString& path);
    QLabel* openWebsiteFolderPathLabel() const { return m_openWebsiteFolderPathLabel; }
    // What the folder button does.
    void setFolderChoice(FolderChoice selectInputPhotoFolder) { m_folderChoice = std::move(selectInputPhotoFolder); }

protected:
    // The rows of the window's own choices, above the folder button.
    QFormLayout* form() const { return m_form; }

private:
    QString m_openWebsiteFolderPath;
    FolderChoice m_folderChoice;
    QLabel* m_openWebsiteFolderPathLabel;
    QFormLayout* m_form;
};
