/*
 * Adds one row to the shared catalogue window: a segmented control whose titles come from
 * `FolderCatalogue::skipChoiceTitles`, so that a segment's index can be passed to `skipThreshold`
 * as it is.
 */
#include "app/catalogues/FileCatalogSettingsWindowController.h"

#include "app/catalogues/FolderCatalogue.h"
#include "platform/SegmentedControl.h"

#include <QFormLayout>

FileCatalogSettingsWindowController::FileCatalogSettingsWindowController(FolderChoice selectInputPhotoFolder)
    : CatalogueSettingsWindow(QStringLiteral("FileCatalogSettingsWindowController"), std::move(selectInputPhotoFolder))
    , m_skipFolderSizeSegmentedControl(new SegmentedControl(FolderCatalogue::skipChoiceTitles(), this))
{
    m_skipFolderSizeSegmentedControl->setObjectName(QStringLiteral("skipFolderSizeSegmentedControl"));
    // Segment 0 is the 1 MB choice.
    m_skipFolderSizeSegmentedControl->setSelectedSegment(0);
    form()->addRow(tr("Skip folders up to:"), m_skipFolderSizeSegmentedControl);
}
