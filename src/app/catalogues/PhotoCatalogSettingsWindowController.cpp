/*
 * Lets the user set up a photo or video grid and hands the settings on as
 * `GridCatalogue::Choices`. The profile decides once, at construction, which kind the window
 * serves; that picks the format text and whether the path button is offered. The constructor names
 * the controls, sets the starting segments and lays out the rows, and `choices` reads the controls
 * afresh at each call. Segments are known by index alone, so the order of the titles and the tests
 * in `choices` must agree.
 */
#include "app/catalogues/PhotoCatalogSettingsWindowController.h"

#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "profile/services/FolderScan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kPhotoFormats =
    QStringLiteral("App will search through selected folder for all supported file types.  "
                   "Accepted file formats are JPEG, PNG and GIF.");
const QString kVideoFormats =
    QStringLiteral("App will search through selected folder for all supported file types.  "
                   "Accepted file formats are MP4, MOV, AVI, OGG and WEBM.");
const QString kExtensionsTaken = QStringLiteral("Extensions taken, in small or capital letters: %1");
constexpr int kPerPageSegments = 12;
constexpr int kPerPageSegmentWidth = 50;

// Puts a dot before each extension: `jpg` and `png` would show as `.jpg, .png`. This list comes
// from `DataCentre`, while the format sentences above are fixed text, so a change to one does not
// reach the other.
QString extensionsTaken()
{
    QStringList extensions;
    for (const QString& extension : DataCentre::catalogExtensions())
        extensions << u'.' + extension;
    return kExtensionsTaken.arg(extensions.join(QStringLiteral(", ")));
}

// The titles come from `itemsPerPage` itself, so a label matches the page size that the grid uses:
// the 12 segments run from 10 to 120.
QStringList perPageTitles()
{
    QStringList titles;
    for (int segment = 0; segment < kPerPageSegments; ++segment)
        titles << QString::number(GridCatalogue::itemsPerPage(segment));
    return titles;
}

// Hands back the same pointer in its own type, which lets the constructor create and name a
// control within the initialiser list.
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

PhotoCatalogSettingsWindowController::PhotoCatalogSettingsWindowController(
    FolderChoice selectInputPhotoFolder)
    : CatalogueSettingsWindow(QStringLiteral("PhotoCatalogSettingsWindowController"),
                              std::move(selectInputPhotoFolder))
    , m_kind(DataCentre::profile().photoCatalogMode ? GridCatalogue::Kind::Photo : GridCatalogue::Kind::Video)
    , m_photoCatalogTitleTextField(named(new QLineEdit(this), "photoCatalogTitleTextField"))
    , m_photosPerPageSegmentedControl(
          named(new SegmentedControl(perPageTitles(), this), "photosPerPageSegmentedControl"))
    , m_filenameCheckbox(named(new QCheckBox(tr("File name"), this), "filenameCheckbox"))
    , m_timestampCheckbox(named(new QCheckBox(tr("Date"), this), "timestampCheckbox"))
    , m_filePathCheckbox(named(new QCheckBox(tr("Path button"), this), "filePathCheckbox"))
    , m_duplicateOptionSegmentedControl(named(
          new SegmentedControl({tr("Link files where they are"), tr("Copy files into catalogue")}, this),
          "duplicateOptionSegmentedControl"))
    , m_themeSegmentedControl(
          named(new SegmentedControl({tr("Light"), tr("Dark")}, this), "themeSegmentedControl"))
    , m_alignmentSegmentedControl(
          named(new SegmentedControl({tr("Left"), tr("Centre")}, this), "alignmentSegmentedControl"))
    , m_supportedFileTypeLabel(named(new QLabel(this), "supportedFileTypeLabel"))
    , m_supportedExtensionsLabel(named(new QLabel(extensionsTaken(), this), "supportedExtensionsLabel"))
{
    const bool photos = m_kind == GridCatalogue::Kind::Photo;
    m_supportedFileTypeLabel->setText(photos ? kPhotoFormats : kVideoFormats);
    m_supportedFileTypeLabel->setWordWrap(true);
    m_supportedExtensionsLabel->setWordWrap(true);
    // Segment 2 is 30 items a page, the default in `Choices` too.
    m_photosPerPageSegmentedControl->setSelectedSegment(2);
    // One width for all keeps two-digit and three-digit titles alike; twelve segments take 600
    // pixels.
    for (QAbstractButton* segment : m_photosPerPageSegmentedControl->findChildren<QAbstractButton*>())
        segment->setFixedWidth(kPerPageSegmentWidth);
    // The box still exists for photos and `choices` still reads it, but the grid adds path buttons
    // to videos only.
    m_filePathCheckbox->setVisible(!photos);
    m_duplicateOptionSegmentedControl->setSelectedSegment(0);
    m_themeSegmentedControl->setSelectedSegment(0);
    m_alignmentSegmentedControl->setSelectedSegment(0);

    form()->addRow(tr("Title:"), m_photoCatalogTitleTextField);
    form()->addRow(tr("Items per page:"), m_photosPerPageSegmentedControl);
    auto* captions = new QHBoxLayout;
    captions->addWidget(m_filenameCheckbox);
    captions->addWidget(m_timestampCheckbox);
    captions->addWidget(m_filePathCheckbox);
    // The stretch takes the spare width, so the boxes stay together at the start of the row.
    captions->addStretch();
    form()->addRow(tr("Captions:"), captions);
    form()->addRow(tr("Files:"), m_duplicateOptionSegmentedControl);
    form()->addRow(tr("Theme:"), m_themeSegmentedControl);
    form()->addRow(tr("Heading:"), m_alignmentSegmentedControl);
    // Added without a label, the text spans both columns of the form.
    form()->addRow(m_supportedFileTypeLabel);
    form()->addRow(m_supportedExtensionsLabel);
}

GridCatalogue::Choices PhotoCatalogSettingsWindowController::choices() const
{
    GridCatalogue::Choices choices;
    choices.kind = m_kind;
    choices.title = m_photoCatalogTitleTextField->text();
    // Keeps out a negative segment: -1 would make the page size 0, by which `pages` divides.
    choices.perPageSegment = qMax(0, m_photosPerPageSegmentedControl->selectedSegment());
    choices.fileName = m_filenameCheckbox->isChecked();
    choices.timestamp = m_timestampCheckbox->isChecked();
    choices.pathButton = m_filePathCheckbox->isChecked();
    // Index 1 is the second title given in the constructor; any other index means linking the
    // files where they are.
    choices.linkCopies = m_duplicateOptionSegmentedControl->selectedSegment() == 1;
    choices.dark = m_themeSegmentedControl->selectedSegment() == 1;
    choices.centredHeading = m_alignmentSegmentedControl->selectedSegment() == 1;
    return choices;
}
