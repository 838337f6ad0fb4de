#pragma once

#include "app/catalogues/CatalogueSettingsWindow.h"

class SegmentedControl;

// The settings of a folder catalogue: the size at or below which folders are left out of the report.
class FileCatalogSettingsWindowController : public CatalogueSettingsWindow {
    Q_OBJECT

public:
    explicit FileCatalogSettingsWindowController(FolderChoice selectInputPhotoFolder);

    SegmentedControl* skipFolderSizeSegmentedControl() const { return m_skipFolderSizeSegmentedControl; }

private:
    SegmentedControl* m_skipFolderSizeSegmentedControl;
};
