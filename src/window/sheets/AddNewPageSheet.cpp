/*
 * Sets up the add-new sheet for a blank page, a page from a template, a form or the base template,
 * and turns what the user confirms into a NewPageChoice for the page maker. A table of settings
 * per kind drives one shared set-up routine. Both the add button and the template chooser's pick
 * end in saveNewPage, which checks the name, closes the sheet, reads it and calls the maker. The
 * current sheet is the state they share: it stays alive after closing until the next set-up
 * replaces it.
 */
#include "window/sheets/AddNewPageSheet.h"

#include "platform/Alert.h"
#include "platform/DialogKeys.h"
#include "platform/RefusedField.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/menu/ApplicationActions.h"
#include "window/pagelist/PageList.h"
#include "window/pages/NewPageChoice.h"
#include "window/pages/PageNames.h"
#include "window/pages/ProjectFolder.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

// The add-new sheet as the window sets it up for each kind of new page, the checks of the name the user
// gives, and the hand-over to the page creation.

namespace {

const QString kBlankTemplate = QStringLiteral("Blank");
const QString kBlankCategory = QStringLiteral("blank");
const QString kFormsCategory = QStringLiteral("forms");
// Compared with the profile's display name: a form page of this product takes its template from
// the blank category instead of the forms one.
const QString kFormProduct = QStringLiteral("Quarnel Pro");
const QString kBaseTemplateTitle = QStringLiteral("Base Template");
const QString kShowTemplate = QStringLiteral("showTemplate");
const QString kOK = QStringLiteral("OK");
// The answer that ends a sheet, whichever button closed it.
constexpr int kSheetReturnCode = 1;

// What apply-base-template shows while the project has a base template; without one it is hidden.
enum class ApplyBaseTemplate { On, AsTheSheetHasIt, Hidden };

// How one set-up fills the sheet.
struct SheetSetup {
    // When set, the set-up first asks the page list to leave the open page, and gives up if that
    // fails.
    bool saveFirst;
    bool formPage;
    bool baseTemplate;
    bool chooseTemplateShown;
    const char* addTitle; // none hides the add button
    // Whether the profile's hideMainLaunchPageOption counts for this kind; a form page shows the
    // launch box whatever the profile says.
    bool launchPageHiddenByProduct;
    ApplyBaseTemplate apply;
};

// The values are given by position, so their order must match the fields of SheetSetup. BlankPage
// leaves the switch and takes the return below it, which also gives the function a result on every
// path.
SheetSetup setupFor(AddNewPageSheet::Setup setup)
{
    using S = AddNewPageSheet::Setup;
    switch (setup) {
    case S::FromTemplate:
        return {true, false, false, true, nullptr, true, ApplyBaseTemplate::AsTheSheetHasIt};
    case S::FormPage:
        return {true, true, false, false, "Add Form", false, ApplyBaseTemplate::On};
    case S::BaseTemplate:
        return {false, false, true, true, "Add Blank", false, ApplyBaseTemplate::Hidden};
    case S::BlankPage:
        break;
    }
    return {true, false, false, false, "Add", true, ApplyBaseTemplate::On};
}

} // namespace

// The window and the page list are kept by reference, so both must outlive this object. The window
// becomes the parent of the sheets, not of this object.
AddNewPageSheet::AddNewPageSheet(QWidget& window, PageList& pages, PageMaker makePage)
    : m_window(window)
    , m_pageList(pages)
    , m_makePage(std::move(makePage))
{}

// ---- Set-ups

void AddNewPageSheet::showAddNewPageWindow()
{
    showAddNewSheet(Setup::BlankPage);
}

void AddNewPageSheet::showAddNewFromTemplateWindow()
{
    showAddNewSheet(Setup::FromTemplate);
}

void AddNewPageSheet::showAddNewFormWindow()
{
    showAddNewSheet(Setup::FormPage);
}

void AddNewPageSheet::showAddBaseTemplateWindow()
{
    showAddNewSheet(Setup::BaseTemplate);
}

void AddNewPageSheet::showAddNewSheet(Setup kind)
{
    const ProductProfile& profile = DataCentre::profile();
    const SheetSetup setup = setupFor(kind);
    // This comes before anything is replaced: when the open page cannot be left, the previous
    // sheet and its contents stay as they were.
    if (setup.saveFirst && !m_pageList.leaveOpenPage())
        return;
    // Deletion waits for the event loop, so a sheet whose own signal led here is not destroyed
    // while it is still running. The pointer moves on to the new sheet at once.
    if (m_addNewPageViewController)
        m_addNewPageViewController->deleteLater();
    auto* sheet = new AddNewPageViewController(&m_window);
    m_addNewPageViewController = sheet;
    sheet->basicSetup();

    const QString fileType =
        setup.formPage ? QString(ProjectFolder::kFormDocumentExtension) : profile.documentExtension;
    sheet->setPageFileType(fileType);
    // With the file type "html" this gives "Blank.html". It stands until the template chooser's
    // pick replaces it.
    sheet->setSelectedTemplateName(kBlankTemplate + u'.' + fileType);
    sheet->setSelectedTemplateCategoryFolder(
        setup.formPage && profile.productDisplayName != kFormProduct ? kFormsCategory : kBlankCategory);
    if (setup.baseTemplate) {
        sheet->pageTitleTextField()->setText(kBaseTemplateTitle);
        sheet->pageTitleTextField()->setReadOnly(true);
        sheet->pageTitleTextField()->setEnabled(false);
        sheet->pageFileNameTextField()->setText(QString(DataCentre::kBaseTemplateName));
        // The base template has a fixed file name, so there is no choice between a made and a
        // typed one.
        sheet->fileNameGenerationSegmentedControl()->hide();
    } else {
        sheet->pageTitleTextField()->clear();
        // Set after the title is cleared, so that the default name is what the field ends up with.
        sheet->pageFileNameTextField()->setText(m_pageList.generateDefaultPageName());
    }
    sheet->mainLaunchpageCheckbox()->setChecked(false);
    sheet->mainLaunchpageCheckbox()->setVisible(
        !setup.baseTemplate && !(setup.launchPageHiddenByProduct && profile.hideMainLaunchPageOption));
    sheet->baseTemplateCheckbox()->setChecked(false);
    sheet->chooseTemplateButton()->setVisible(setup.chooseTemplateShown);
    sheet->addNewPageButton()->setVisible(setup.addTitle != nullptr);
    if (setup.addTitle)
        sheet->addNewPageButton()->setText(tr(setup.addTitle));

    QCheckBox* apply = sheet->applyBaseTemplateCheckbox();
    // The page list is asked only for kinds that can show the box. Where it stays hidden, the box
    // of the new sheet is left unchecked, and saveNewPage reads it as false.
    const bool applyShown = setup.apply != ApplyBaseTemplate::Hidden && m_pageList.baseTemplateExists();
    apply->setVisible(applyShown);
    if (applyShown && setup.apply == ApplyBaseTemplate::On)
        apply->setChecked(true);

    // Hidden controls leave no room behind.
    sheet->adjustSize();
    // Every set-up makes a new sheet, so these connections are made once per sheet and go when it
    // is deleted.
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &AddNewPageSheet::cancelAddNewPageWindowControllerSheet);
    connect(sheet->addNewPageButton(), &QPushButton::clicked, this, &AddNewPageSheet::saveNewPage);
    // The name is checked before the chooser opens: a refused one is mended here, with nothing picked yet.
    connect(sheet->chooseTemplateButton(), &QPushButton::clicked, this, [this] {
        if (sheetNameAccepted())
            ApplicationActions::send(kShowTemplate);
    });
    // Without an add button the sheet goes on to the template chooser.
    QPushButton* accepting = setup.addTitle ? sheet->addNewPageButton() : sheet->chooseTemplateButton();
    DialogKeys{accepting, sheet->cancelButton(), {}}.install(*sheet);
    // Returns at once rather than waiting for an answer; the rest happens in the slots connected
    // above.
    sheet->open();
}

// The name goes beside the file name field, not into it: sheetNameAccepted falls back on it when
// the field is empty. The file type is the profile's until a picked template brings its own.
void AddNewPageSheet::prepareDirectAddNewPage(const QString& fileName)
{
    if (m_addNewPageViewController)
        m_addNewPageViewController->deleteLater();
    m_addNewPageViewController = new AddNewPageViewController(&m_window);
    m_addNewPageViewController->setDirectlySelectFileName(fileName);
    m_addNewPageViewController->setPageFileType(DataCentre::profile().documentExtension);
}

// The new sheet must be in place before the chooser opens. Otherwise a later pick would reuse a
// sheet left from an earlier set-up, with its title and name.
void AddNewPageSheet::addNewDirectlyFromTemplate()
{
    prepareDirectAddNewPage(m_pageList.generateDefaultPageName());
    ApplicationActions::send(kShowTemplate);
}

void AddNewPageSheet::saveNewPageAndChooseTemplate(const QString& templateFileName,
                                                   const QString& categoryFolder)
{
    // The chooser was reached without a sheet of this window: the page takes the default name.
    if (!m_addNewPageViewController)
        prepareDirectAddNewPage(m_pageList.generateDefaultPageName());
    AddNewPageViewController* sheet = m_addNewPageViewController;
    sheet->setSelectedTemplateName(templateFileName);
    sheet->setSelectedTemplateCategoryFolder(categoryFolder);
    // The page takes the template's extension, the part after the last dot: "shop.v2.html" gives
    // "html". It must be set before saveNewPage, whose name check appends it.
    sheet->setPageFileType(QFileInfo(templateFileName).suffix());
    saveNewPage();
}

// ---- Closing and adding

void AddNewPageSheet::cancelAddNewPageWindowControllerSheet()
{
    // A sheet made for a direct add was never opened, so there is nothing to finish. done() hides
    // the dialog without deleting it, which lets saveNewPage read its fields afterwards.
    if (m_addNewPageViewController && m_addNewPageViewController->isVisible())
        m_addNewPageViewController->done(kSheetReturnCode);
}

void AddNewPageSheet::saveNewPage()
{
    AddNewPageViewController* sheet = m_addNewPageViewController;
    // A refused name ends here with the sheet still open, so the user can mend it and confirm
    // again.
    if (!sheet || !sheetNameAccepted())
        return;
    cancelAddNewPageWindowControllerSheet();
    const QString typed = sheet->pageFileNameTextField()->text();
    NewPageChoice choice;
    choice.selectedTemplateCategoryFolder = sheet->selectedTemplateCategoryFolder();
    choice.selectedTemplateName = sheet->selectedTemplateName();
    choice.pageFileType = sheet->pageFileType();
    // An empty field is handed on as a null string, with the directly given name beside it in the
    // choice.
    choice.pageFileName = typed.isEmpty() ? QString() : typed;
    choice.directlySelectFileName = sheet->directlySelectFileName();
    choice.applyBaseTemplate = sheet->applyBaseTemplateCheckbox()->isChecked();
    choice.pageTitle = sheet->pageTitleTextField()->text();
    m_makePage(choice);
}

bool AddNewPageSheet::sheetNameAccepted()
{
    AddNewPageViewController* sheet = m_addNewPageViewController;
    if (!sheet)
        return false;
    const QString typed = sheet->pageFileNameTextField()->text();
    const QString stem = typed.isEmpty() ? sheet->directlySelectFileName() : typed;
    // A typed "about" with the type "html" is checked as "about.html". With neither a typed nor a
    // given name the check gets an empty name, not a bare ".html".
    const QString fileName = stem.isEmpty() ? QString() : stem + u'.' + sheet->pageFileType();
    // A refused name keeps the sheet open with all it holds; a sheet never shown has only the window.
    return runNewFileCreationChecks(fileName, sheet->isVisible() ? &sheet->refusedFileNameField() : nullptr);
}

bool AddNewPageSheet::runNewFileCreationChecks(const QString& fileName, QWidget* field)
{
    // The name is judged against the folder of the open website; an empty optional means there is
    // no objection.
    const std::optional<PageNames::Refusal> refusal = PageNames::newFileCreationRefusal(
        m_pageList.openWebsiteFolderPath(), fileName, DataCentre::profile().documentExtension);
    if (!refusal)
        return true;
    // With a field the refusal is tied to that field; without one a modal alert over the document
    // window blocks until it is answered.
    if (field)
        RefusedField::refuse(*field, refusal->message, refusal->informative);
    else
        Alert(refusal->message, refusal->informative, {kOK}).runModal(&m_window);
    return false;
}
