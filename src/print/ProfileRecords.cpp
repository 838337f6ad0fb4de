/*
 * Makes and edits profile pages through two sheets, one shown in a popover and one opened as a
 * dialog on the window. A show command connects the sheet's Save button either to a slot that
 * makes a page or to one that updates the page shown. A new page goes from the name check through
 * a temporary document, where blocks, title and picture are put in, to a packed file that is
 * opened and saved. An edit goes from the rename check to the profile dictionary, then renames and
 * saves. The sheet pointers are guarded, so the save slots test them first.
 */
#include "print/ProfileRecords.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/ImageFileLedger.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PageScreenshots.h"
#include "document/format/PageFileFormat.h"
#include "document/format/PageMarkers.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/DialogKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/Popover.h"
#include "platform/RefusedField.h"
#include "print/AddNewHumanPatientViewController.h"
#include "print/AddNewPatientViewController.h"
#include "print/ProfilePhotoView.h"
#include "print/ProfileSheetFields.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/TilePictures.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kBlankFolder = QStringLiteral("blank");
const QString kBlankName = QStringLiteral("Blank");
// The one human product whose sheet keeps the width it was laid out with.
const QString kOwnSheetWidthProduct = QStringLiteral("All My Wendrils 2");
constexpr int kHumanSheetWidth = 700;

// The field holds the name without its extension: "Rex" with the extension "abc" gives "Rex.abc".
// The name check and the page's path both use this, so the name checked is the name written.
QString pageFileName(const ProfileSheetFields& fields)
{
    return fields.pageFileNameTextField()->text() + u'.' + DataCentre::profile().documentExtension;
}

// A new sheet names the blank template and proposes the window's next page name, which follows the names.
void prepareForNewProfile(ProfileSheetFields& fields, const SKTWindowController& window)
{
    fields.selectedTemplateCategoryFolder = kBlankFolder;
    fields.selectedTemplateName = kBlankName + u'.' + DataCentre::profile().documentExtension;
    fields.pageFileNameTextField()->setText(window.generateDefaultPageName());
    // While this is set, the sheet makes file names out of the typed names; fillForEdit clears it
    // for a page that already has one.
    fields.editFileNameFlag = true;
}

const QString kBaseTemplateRefusal = QStringLiteral("This is the base template");
const QString kBaseTemplateRefusalText = QStringLiteral(
    "You're currently editing the base template, this is not a patient profile.\n\nBase template is reserved "
    "for common clinic information that you wish to be included on all profiles.  Examples are clinic name, "
    "contact information and operating hours.\n\nOnly one base template is allowed per patient database.");

// What the human sheet shows and its edit writes back: its person's fields. The animal sheet's edit writes
// back every block a new animal profile is made with.
const QStringList kHumanPatientEditKeys = {
    "Owner First Name", "Owner Last Name", "Owner Home Phone Number", "Owner Cell Phone Number",
    "Owner Email",      "Owner Address",   "Pet Chart Number",        "Notes",
    "Pet Sex",          "Pet Birth Date",  "Birth Date Status"};

} // namespace

ProfileRecords& ProfileRecords::of(SKTWindowController& window)
{
    if (auto* existing = window.findChild<ProfileRecords*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ProfileRecords(window);
}

ProfileRecords::ProfileRecords(SKTWindowController& window)
    : QObject(&window)
    , m_window(window)
{}

// The list serves three ends that have to agree: it fills the animal sheet for an edit, names what
// that edit writes back, and names the template blocks a new page clears out. A key added here
// also needs a case in the sheet's profileValue and fill, or it is saved as an empty value.
const QStringList& ProfileRecords::newPatientBlockKeys()
{
    static const QStringList keys = {"Owner First Name",
                                     "Owner Last Name",
                                     "Owner Home Phone Number",
                                     "Owner Cell Phone Number",
                                     "Owner Email",
                                     "Owner Address",
                                     "Pet Name",
                                     "Pet Breed",
                                     "Pet Color",
                                     "Pet Chart Number",
                                     "Pet Microchip Number",
                                     "Notes",
                                     "Pet Sex",
                                     "Pet Neuter Status",
                                     "Birth Date Status",
                                     "Pet Birth Date"};
    return keys;
}

QString ProfileRecords::joinedBlocks(const ProfileSheetFields& fields, const QStringList& keys)
{
    // No keys give an empty text; two keys give a break, the first block, a break and the second
    // block, so the result starts with line breaks and ends without them.
    QString joined = QStringLiteral("");
    for (const QString& key : keys)
        joined += QStringLiteral("\n\n") + DataCentre::generateFullString(fields.profileValue(key), key);
    return joined;
}

void ProfileRecords::showAddNewPatientWindow()
{
    // Without an open document there is no page to leave, and the sheet is shown all the same.
    if (SKTDocument* document = m_window.document())
        document->saving().leavePage();
    auto* sheet = new AddNewPatientViewController;
    // Set before the sheet is shown, because showing it closes an earlier popover; the pointer
    // already names the new sheet by then.
    m_addNewPatientViewController = sheet;
    showInVelkPopOver(sheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this, &ProfileRecords::saveNewPatientProfile);
    connect(sheet->cancelButton(), &QPushButton::clicked, this, &ProfileRecords::closeVelkPopOver);
    prepareForNewProfile(*sheet, m_window);
}

void ProfileRecords::showAddNewHumanPatientWindow()
{
    if (SKTDocument* document = m_window.document())
        document->saving().leavePage();
    AddNewHumanPatientViewController* sheet = runHumanSheet();
    connect(sheet->fields().saveButton(), &QPushButton::clicked, this,
            &ProfileRecords::saveNewHumanPatientProfile);
    connect(sheet->fields().cancelButton(), &QPushButton::clicked, this,
            &ProfileRecords::cancelAddNewHumanPatientWindowControllerSheet);
    prepareForNewProfile(sheet->fields(), m_window);
}

void ProfileRecords::saveNewPatientProfile()
{
    ProfileSheetFields* sheet = m_addNewPatientViewController;
    if (!sheet)
        return;
    // The check runs while the sheet is still open, so a refusal can be shown at the file name
    // field and the typed values stay.
    if (!m_window.runNewFileCreationChecks(pageFileName(*sheet), &sheet->refusedFileNameField()))
        return;
    // The page title, as in "Ann Lee Rex Collie". An empty field keeps its place in the join, so
    // its separating space stays too.
    const QString title = QStringList{sheet->profileValue(QStringLiteral("Owner First Name")),
                                      sheet->profileValue(QStringLiteral("Owner Last Name")),
                                      sheet->profileValue(QStringLiteral("Pet Name")),
                                      sheet->profileValue(QStringLiteral("Pet Breed"))}
                              .join(u' ');
    // Closing only schedules the popover's deletion for the event loop, so the sheet can still be
    // read by makeProfilePage below. Deleting it at once here would leave that call reading a dead
    // object.
    closeVelkPopOver();
    // An animal has no photo: its page's picture is the product's icon.
    makeProfilePage(*sheet, title, DataCentre::profile().productIcon.image());
}

void ProfileRecords::saveNewHumanPatientProfile()
{
    AddNewHumanPatientViewController* sheet = m_addNewHumanPatientViewController;
    if (!sheet)
        return;
    // A refused name keeps the sheet open with everything typed, so the user can choose another.
    if (!m_window.runNewFileCreationChecks(pageFileName(sheet->fields()),
                                           &sheet->fields().refusedFileNameField()))
        return;
    // The dialog is closed before the page is made; its deletion waits for the event loop, so the
    // names and the photo can still be taken from it below.
    cancelAddNewHumanPatientWindowControllerSheet();
    const ProfileSheetFields& fields = sheet->fields();
    const QString title = fields.profileValue(QStringLiteral("Owner First Name")) + u' ' +
                          fields.profileValue(QStringLiteral("Owner Last Name"));
    const QImage photo = sheet->photoImageView()->image();
    // Without a photo the page gets the product's icon, as an animal's page does.
    const QImage picture = photo.isNull() ? DataCentre::profile().productIcon.image() : photo;
    // The photo is part of the profile: it goes into the page document with the page.
    makeProfilePage(fields, title, picture);
}

// Cancel and both human saves end the dialog here. It deletes itself after closing, and the
// pointer then turns null, so a call without a sheet does nothing.
void ProfileRecords::cancelAddNewHumanPatientWindowControllerSheet()
{
    if (m_addNewHumanPatientViewController)
        m_addNewHumanPatientViewController->done(1);
}

void ProfileRecords::showInVelkPopOver(AddNewPatientViewController* sheet)
{
    // One popover at a time: the earlier one, and what was typed into it, goes before the new one
    // is made.
    closeVelkPopOver();
    // The form stays until its Save or Cancel, whatever else the user clicks meanwhile.
    m_velkPopOver = new Popover(&m_window, Popover::Closing::ByItsButtons);
    m_velkPopOver->setObjectName(QStringLiteral("velkPopOver"));
    m_velkPopOver->setAttribute(Qt::WA_DeleteOnClose);
    SKTGraphicView* canvas = m_window.graphicView();
    // The popover points at the middle of the part of the canvas now in view, not of the whole
    // canvas. A visible area of 800 by 600 from 0,0 gives the point 399,299, as QRect rounds its
    // centre down.
    const QRect visible = canvas->visibleRegion().boundingRect();
    DialogKeys{sheet->saveButton(), sheet->cancelButton(), {}}.install(*m_velkPopOver);
    m_velkPopOver->showContent(sheet, *canvas, QRect(visible.center(), QSize(1, 1)));
}

void ProfileRecords::closeVelkPopOver()
{
    if (m_velkPopOver)
        m_velkPopOver->close();
}

// Shared by the new and the edit command, which differ in the slots they connect and the values
// they put in afterwards.
AddNewHumanPatientViewController* ProfileRecords::runHumanSheet()
{
    auto* sheet = new AddNewHumanPatientViewController(&m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // An earlier sheet is deleted at once, not merely closed, so two human sheets never stand on
    // the window; deleting a null pointer does nothing.
    delete m_addNewHumanPatientViewController;
    m_addNewHumanPatientViewController = sheet;
    if (DataCentre::profile().productDisplayName != kOwnSheetWidthProduct)
        sheet->resize(kHumanSheetWidth, sheet->height());
    // open() shows the dialog modal to its window and returns straight away, which is why callers
    // can still connect the buttons and fill the fields after this call.
    sheet->open();
    return sheet;
}

bool ProfileRecords::makeProfilePage(const ProfileSheetFields& fields, const QString& title,
                                     const QImage& pagePicture)
{
    const ProductProfile& profile = DataCentre::profile();
    m_window.graphicView()->setFocus();
    // For a new profile this leads to the blank folder and the Blank file inside the product's
    // template folder, as prepareForNewProfile set them.
    const QString templatePath =
        QDir(QDir(Bundle::main().resourcesPath()).filePath(profile.templateFolder))
            .filePath(fields.selectedTemplateCategoryFolder + u'/' + fields.selectedTemplateName);
    const QString newPage = QDir(m_window.openWebsiteFolderPath()).filePath(pageFileName(fields));
    // Everything up to zipDoc is done to this temporary document, not to the template or to the
    // new page's path; an empty path means it could not be prepared.
    const QString source = m_window.prepTempDocPath(templatePath, QStringLiteral("html"));
    if (source.isEmpty())
        return false;
    // The template's own blocks (a blank template may carry empty ones) give way to the typed ones: a page
    // holds one block per key, in the order the product keeps its fields.
    DataCentre::replaceKeyedBlocksInFile(source, newPatientBlockKeys() + profile.profileFieldKeys,
                                         joinedBlocks(fields, profile.profileFieldKeys));
    DataCentre::applyBaseTemplate(source, 1);
    DataCentre::applyPageTitle(source, title);
    if (!pagePicture.isNull()) {
        // The screenshots are written beside the temporary page under its name without the last
        // extension: "page.html" gives the base "page".
        const QFileInfo page(source);
        ImageFileLedger written;
        // The write runs asynchronously, so it is waited for here; otherwise zipDoc could pack the
        // page before its pictures are there.
        PageScreenshots::write(pagePicture, QDir(page.path()).filePath(page.completeBaseName()),
                               m_window.document()->canvasState().screenshotSize, written)
            .waitForFinished();
    }
    // The new page's path is first written to here. The steps after this stop at the first failure
    // and return false, but they do not take the packed file back.
    if (!m_window.zipDoc(newPage, source))
        return false;
    m_window.refreshWebsite();
    if (!m_window.openWebsitePage(newPage).ok())
        return false;
    // Saved once as the window writes it, so merely leaving or selecting the page finds nothing to write; the
    // save names the page after its profile, and its tile shows that name.
    if (!m_window.document()->saving().askPageToSaveItself().ok())
        return false;
    m_window.document()->pageSettingsWindow().updateCurrentPageTitle();
    return true;
}

bool ProfileRecords::refusedOnBaseTemplate() const
{
    const SKTDocument* document = m_window.document();
    // With no document there is nothing to refuse and no alert; the edit commands test for a
    // document themselves before they ask.
    if (!document || document->pageName() != DataCentre::kBaseTemplateName)
        return false;
    Alert(kBaseTemplateRefusal, kBaseTemplateRefusalText, {QStringLiteral("OK")}).runModal(&m_window);
    return true;
}

// Needs an open document. Both edit commands call it before fill() puts the names in: with the
// flag cleared, the sheet's name maker gives an empty name whatever the name fields hold, so the
// page's own name stands.
void ProfileRecords::fillForEdit(ProfileSheetFields& fields) const
{
    const SKTDocument& document = *m_window.document();
    fields.pageFileNameTextField()->setText(document.pageName());
    fields.editFileNameFlag = false;
}

void ProfileRecords::showUpdatePatientProfileWindow()
{
    // The document is tested first, and the refusal comes before any sheet is made, so a refused
    // command leaves a sheet already open alone.
    if (!m_window.document() || refusedOnBaseTemplate())
        return;
    auto* sheet = new AddNewPatientViewController;
    m_addNewPatientViewController = sheet;
    showInVelkPopOver(sheet);
    // The same sheet serves new and edited profiles; the slot connected here is what makes Save
    // update the page shown instead of making another.
    connect(sheet->saveButton(), &QPushButton::clicked, this, &ProfileRecords::saveUpdatedPatientProfile);
    connect(sheet->cancelButton(), &QPushButton::clicked, this, &ProfileRecords::closeVelkPopOver);
    fillForEdit(*sheet);
    sheet->fill(m_window.document()->profileDictionary(), newPatientBlockKeys());
}

void ProfileRecords::showUpdateHumanPatientProfileWindow()
{
    if (!m_window.document() || refusedOnBaseTemplate())
        return;
    AddNewHumanPatientViewController* sheet = runHumanSheet();
    connect(sheet->fields().saveButton(), &QPushButton::clicked, this,
            &ProfileRecords::saveUpdatedHumanPatientProfile);
    connect(sheet->fields().cancelButton(), &QPushButton::clicked, this,
            &ProfileRecords::cancelAddNewHumanPatientWindowControllerSheet);
    fillForEdit(sheet->fields());
    sheet->fields().fill(m_window.document()->profileDictionary(), kHumanPatientEditKeys);
    const QString documentName = QFileInfo(m_window.document()->fileLocation()).fileName();
    // Cleared first, so that a page without a tile opens with no photo instead of the one from the
    // last edit.
    m_photoShownForEdit = QImage();
    // The tile is looked up by the file name with its extension, not by the page name the sheet
    // shows.
    if (VelkNSButton* tile = m_window.findCurrentlySelectedVelkButton(documentName))
        m_photoShownForEdit = TilePictures::pictureOf(*tile);
    sheet->photoImageView()->setImage(m_photoShownForEdit);
}

void ProfileRecords::saveUpdatedPatientProfile()
{
    const ProfileSheetFields* sheet = m_addNewPatientViewController;
    if (!sheet || !renameAccepted(*sheet))
        return;
    closeVelkPopOver();
    // The animal sheet has no photo, so the null picture leaves the page's screenshots as they
    // are.
    saveEdit(*sheet, newPatientBlockKeys(), nullptr);
}

void ProfileRecords::saveUpdatedHumanPatientProfile()
{
    AddNewHumanPatientViewController* sheet = m_addNewHumanPatientViewController;
    if (!sheet || !renameAccepted(sheet->fields()))
        return;
    const QImage photo = sheet->photoImageView()->image();
    // An untouched photo passes no picture on and the page keeps its own. A new photo is passed on
    // as it is. A cleared one, or one that was never there, passes on the product's icon.
    const QImage picture = photo.isNull() ? DataCentre::profile().productIcon.image() : photo;
    // The photo shown is the page's small tile picture: written back unchanged it would only lose detail.
    const bool photoChanged = photo.isNull() || photo != m_photoShownForEdit;
    // The pointer leads to a local image, which is enough because saveEdit uses it before it
    // returns. The sheet is closed after the save, so its fields are alive throughout.
    saveEdit(sheet->fields(), kHumanPatientEditKeys, photoChanged ? &picture : nullptr);
    cancelAddNewHumanPatientWindowControllerSheet();
}

bool ProfileRecords::renameAccepted(const ProfileSheetFields& fields) const
{
    SKTDocument* document = m_window.document();
    // Without a document there is no refusal, so the answer is yes; saveEdit then finds no
    // document either and returns having changed nothing.
    const std::optional<FileNameRules::Refusal> refusal =
        document ? document->saving().renameRefusal(fields.pageFileNameTextField()->text()) : std::nullopt;
    if (refusal)
        RefusedField::refuse(fields.refusedFileNameField(), refusal->message, refusal->informative);
    return !refusal;
}

void ProfileRecords::saveEdit(const ProfileSheetFields& fields, const QStringList& keys,
                              const QImage* picture)
{
    SKTDocument* document = m_window.document();
    if (!document)
        return;
    // Starts from the page's whole profile and replaces only the sheet's keys. The human sheet
    // writes 11 keys, so a "Pet Name" already in the page survives its edit.
    ProfileDictionary profile = document->profileDictionary();
    for (const QString& key : keys)
        profile.insert(key, fields.profileValue(key));
    document->setProfileDictionary(profile);
    const bool renamed = document->saving().renameFileName(fields.pageFileNameTextField()->text());
    if (picture)
        document->saveCustomScreenshot(*picture);
    // The location is asked for after the rename, not kept from before it, since a rename may
    // change it.
    document->saving().saveThisPage(document->fileLocation(), 0);
    NotificationCenter& centre = NotificationCenter::defaultCenter();
    // Posted only for a rename, as the other edits leave the page's file name alone.
    if (renamed)
        centre.post(QStringLiteral("websiteUpdated"), document);
    // Asks for the summary again once the new values are stored, in products that show it on
    // opening a page.
    if (document->pageName() != DataCentre::kBaseTemplateName &&
        DataCentre::profile().showProfilePopoverOnOpen)
        centre.post(QStringLiteral("displayProfilePopover"), document);
    document->pageSettingsWindow().updateCurrentPageTitle();
}
