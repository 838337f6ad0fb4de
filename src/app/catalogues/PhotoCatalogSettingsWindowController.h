#pragma once

#include "app/catalogues/CatalogueSettingsWindow.h"
#include "app/catalogues/GridCatalogue.h"

class QCheckBox;
class QLineEdit;
class SegmentedControl;

// The settings of a photo or video grid, as the product's catalogue mode says: title, items per page,
// captions, whether the found files are copied into the catalogue, theme and heading alignment.
class PhotoCatalogSettingsWindowController : public CatalogueSettingsWindow {
    Q_OBJECT

public:
    explicit PhotoCatalogSettingsWindowController(FolderChoice selectInputPhotoFolder);

    QLineEdit* photoCatalogTitleTextField() const { return m_photoCatalogTitleTextField; }
    SegmentedControl* photosPerPageSegmentedControl() const { return m_photosPerPageSegmentedControl; }
    QCheckBox* filenameCheckbox() const { return m_filenameCheckbox; }
    QCheckBox* timestampCheckbox() const { return m_timestampCheckbox; }
    QCheckBox* filePathCheckbox() const { return m_filePathCheckbox; }
    SegmentedControl* duplicateOptionSegmentedControl() const { return m_duplicateOptionSegmentedControl; }
    SegmentedControl* themeSegmentedControl() const { return m_themeSegmentedControl; }
    SegmentedControl* alignmentSegmentedControl() const { return m_alignmentSegmentedControl; }
    QLabel* supportedFileTypeLabel() const { return m_supportedFileTypeLabel; }
    // Names the extensions the scan takes; other files are counted in its summary.
    QLabel* supportedExtensionsLabel() const { return m_supportedExtensionsLabel; }

    // The choices as they stand now, for a generator about to start.
    GridCatalogue::Choices choices() const;

private:
    GridCatalogue::Kind m_kind;
    QLineEdit* m_photoCatalogTitleTextField;
    SegmentedControl* m_photosPerPageSegmentedControl;
    QCheckBox* m_filenameCheckbox;
    QCheckBox* m_timestampCheckbox;
    QCheckBox* m_filePathCheckbox;
    SegmentedControl* m_duplicateOptionSegmentedControl;
    SegmentedControl* m_themeSegmentedControl;
    SegmentedControl* m_alignmentSegmentedControl;
    QLabel* m_supportedFileTypeLabel;
    QLabel* m_supportedExtensionsLabel;
};
