#include "NamedPageAppTest.h"
#include "TextBoxTyping.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoPages.h"
#include "app/websites/WebsiteLauncher.h"
#include "app/welcome/WelcomeWindowKeeper.h"
#include "profile/services/ProgressWindow.h"
#include "canvas/view/SKTGraphicView.h"
#include "platform/MailComposer.h"
#include "platform/UserDefaults.h"
#include "print/PrintPanel.h"
#include <QPrinter>
#include "print/WindowPrinting.h"
#include "publish/PagePublishing.h"
#include "publish/WebPreviewWindow.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/mail/ImageStorageOption.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "publish/mail/ReviewMailDataWindowController.h"
#include "support/LocalServers.h"
#include "support/LogCapture.h"
#include "window/menu/ApplicationActions.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Every settings window, sheet and chooser as a user meets it with the keyboard alone: the window opens
// with its first field focused (the second time too), Tab walks its controls in reading order, each once,
// over a table or a text area in one step, and Shift+Tab walks back; Escape cancels, leaving what is
// stored as it was; Return presses the button drawn as the default one.

namespace {

// How the user reaches the window.
enum class Reached {
    MenuItem,         // the menu item that sends the action
    Action,           // the chooser's action, sent as the welcome window and the page list send it
    ReviewEmail,      // the send mail sheet, filled in and sent, shows the mail for review
    AddPhotoSettings, // a folder of photos chosen for the timeline
    Button,           // the button named `through` of the window the menu item opens
    FailedFTPTest,    // the FTP settings' test of a server that is not there, its log asked for
    TextBoxAction,    // the canvas action sent with a text box of the page chosen
    PrintedSheet,     // the menu item, once a sheet of the page's labels has gone to the printer
    ToolbarItem,      // the item of the document window's toolbar
    PageListButton,   // the button of the document window's page list
    NewFolder         // the menu item, a new folder chosen in the panel it asks with
};

struct KeyedWindow {
    const char* name;
    const char* product;
    Reached reached;
    const char* action;
    const char* objectName;
    // The field focused as the window opens.
    const char* firstField;
    // Where Tab stops from the first field on, in order, when the window's order is asked for; empty: every
    // control once.
    std::vector<const char*> tabOrder;
    // The button drawn as the default, which Return presses; empty for a window without one.
    const char* defaultButton;
    // The button Escape presses; empty when Escape closes the window.
    const char* cancelButton;
    // For a window reached through another: the button of the other window that opens it.
    const char* through = nullptr;
};

const std::vector<const char*> kFtpOrder = {"FTPServer",
                                            "FTPUsername",
                                            "FTPPassword",
                                            "showPasswordCheckbox",
                                            "FTPWebsiteBaseURL",
                                            "FTPServerPortNumber",
                                            "FTPRemotePath",
                                            "FTPPassiveModeCheckbox",
                                            "FTPBookmarkButton",
                                            "testButton",
                                            "cancelButton",
                                            "saveAndCloseButton",
                                            "FTPTypeSegmentedControl/FTP"};

const std::vector<const char*> kPetOrder = {"firstNameTextField",
                                            "lastNameTextField",
                                            "homePhoneTextField",
                                            "cellPhoneTextField",
                                            "emailTextField",
                                            "addressTextView",
                                            "petNameTextField",
                                            "petBreedTextField",
                                            "petColorTextField",
                                            "petSexSegmentedControl/Male",
                                            "petNeuterSegmentedControl/Intact",
                                            "petMicrochipNumberTextField",
                                            "petChartNumberTextField",
                                            "petBirthdateDatePicker",
                                            "birthdateNotAvailableCheckbox",
                                            "petNotesTextView",
                                            "fileNameGenerationSegmentedControl/Automatic",
                                            "cancelButton",
                                            "saveButton"};

const std::vector<const char*> kPersonOrder = {"firstNameTextField",
                                               "lastNameTextField",
                                               "homePhoneTextField",
                                               "cellPhoneTextField",
                                               "emailTextField",
                                               "addressTextView",
                                               "petSexSegmentedControl/Male",
                                               "petChartNumberTextField",
                                               "petBirthdateDatePicker",
                                               "birthdateNotAvailableCheckbox",
                                               "petNotesTextView",
                                               "fileNameGenerationSegmentedControl/Automatic",
                                               "cancelButton",
                                               "saveButton",
                                               "photoImageView",
                                               "deletePhotoButton"};

const KeyedWindow kKeyedWindows[] = {
    {"FormSettings",
     "Quarnel Pro",
     Reached::MenuItem,
     "showFormPreferences",
     "FormSettingsWindowController",
     "primaryResponseEmail",
     {},
     "saveButton",
     "cancelButton"},
    {"FormSettings2",
     "Quarnel Pro 2",
     Reached::MenuItem,
     "showFormPreferences",
     "FormSettingsWindowController",
     "primaryResponseEmail",
     {},
     "saveButton",
     "cancelButton"},
    {"PagePreferences",
     "Quarnel Pro",
     Reached::MenuItem,
     "showPagePreferences",
     "PageSettingsWindowController",
     "pageTitleTextField",
     {},
     "saveButton",
     "cancelButton"},
    {"PagePreferencesWebsite",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showPagePreferences",
     "PageSettingsWindowController",
     "pageTitleTextField",
     {},
     "saveButton",
     "cancelButton"},
    {"FTPSettings", "HTML Velk Pro", Reached::MenuItem, "showFTPSettings", "PreferenceWindowController",
     "FTPServer", kFtpOrder, "saveAndCloseButton", "cancelButton"},
    {"FTPSettingsPhotos", "My Photos Drimble", Reached::MenuItem, "showFTPSettings",
     "PreferenceWindowController", "FTPServer", kFtpOrder, "saveAndCloseButton", "cancelButton"},
    {"FTPSettingsForms", "Quarnel Pro", Reached::MenuItem, "showFTPSettings", "PreferenceWindowController",
     "FTPServer", kFtpOrder, "saveAndCloseButton", "cancelButton"},
    {"SMTPSettings",
     "Plimsy Mails Pro 2",
     Reached::MenuItem,
     "showMailSettings",
     "MailSettingWindowController",
     "mailName",
     {},
     "saveAndCloseButton",
     "cancelButton"},
    {"WebsiteSettings",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showWebsitePreferences",
     "WebsiteSettingsWindowController",
     "websiteTitleTextField",
     // The row buttons wait for a row to be ticked.
     {"websiteTitleTextField", "websiteDescriptionTextField", "tableView", "cancelButton", "saveButton"},
     "saveButton",
     "cancelButton"},
    {"CanvasSize",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showAdjustCanvasSheet",
     "AdjustCanvasSizeWindowController",
     nullptr,
     {},
     "saveButton",
     "cancelButton"},
    {"PageNumber",
     "Crundle Rice Recipe Manager",
     Reached::MenuItem,
     "showAdjustPageNumberSheet",
     "PageNumberWindowController",
     nullptr,
     {},
     "saveButton",
     "cancelButton"},
    {"PrintSettings",
     "Fennick Label Designer Pro",
     Reached::MenuItem,
     "launchPrintSettings",
     "PrintSettingsWindowController",
     "startingRowSpotTextField",
     {},
     "saveButton",
     "cancelButton"},
    {"AddNewPet", "All My Wendrils Vet Edition", Reached::MenuItem, "showAddNewPatientWindow", "velkPopOver",
     "firstNameTextField", kPetOrder, "saveButton", "cancelButton"},
    {"AddNewPerson", "All My Wendrils 2", Reached::MenuItem, "showAddNewHumanPatientWindow",
     "AddNewHumanPatientViewController", "firstNameTextField", kPersonOrder, "saveButton", "cancelButton"},
    {"ReviewEmail",
     "Brevold Responsive Email Designer",
     Reached::ReviewEmail,
     nullptr,
     "ReviewMailDataWindowController",
     "textView",
     {"textView", "cancelButton", "sendButton"},
     "sendButton",
     "cancelButton"},
    {"AddPhotoSettings",
     "My Photos Drimble",
     Reached::AddPhotoSettings,
     nullptr,
     "AddPhotoSettingsWindowController",
     nullptr,
     {},
     "addButton",
     ""},
    {"TemplateChooser",
     "HTML Velk Pro",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"TemplateChooserMarkup",
     "Tazmir Markup",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"TemplateChooserCharts",
     "Tamble Chart Designer Pro 2",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"TemplateChooserWendrils",
     "All My Wendrils 2",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"TemplateChooserVet",
     "All My Wendrils Vet Edition",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"TemplateChooserForms",
     "Tazmir Responsive Form Designer",
     Reached::Action,
     "showTemplate",
     "ChooseTemplate",
     nullptr,
     {},
     "selectButton",
     "cancelButton"},
    {"AddNewPage",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showAddNewPageWindow",
     "AddNewPageViewController",
     "pageTitleTextField",
     {"pageTitleTextField", "fileNameGenerationSegmentedControl/From Title", "mainLaunchpageCheckbox",
      "baseTemplateCheckbox", "cancelButton", "addNewPageButton"},
     "addNewPageButton",
     "cancelButton"},
    {"AddNewPageFromTemplate",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showAddNewFromTemplateWindow",
     "AddNewPageViewController",
     "pageTitleTextField",
     {"pageTitleTextField", "fileNameGenerationSegmentedControl/From Title", "mainLaunchpageCheckbox",
      "baseTemplateCheckbox", "chooseTemplateButton", "cancelButton"},
     "chooseTemplateButton",
     "cancelButton"},
    {"AddNewForm",
     "Quarnel Pro",
     Reached::MenuItem,
     "showAddNewFormWindow",
     "AddNewPageViewController",
     "pageTitleTextField",
     {},
     "addNewPageButton",
     "cancelButton"},
    {"AddBaseTemplate",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showAddBaseTemplateWindow",
     "AddNewPageViewController",
     nullptr,
     {"baseTemplateCheckbox", "chooseTemplateButton", "cancelButton", "addNewPageButton"},
     "addNewPageButton",
     "cancelButton"},
    {"Feedback",
     "HTML Velk Pro",
     Reached::MenuItem,
     "launchFeedbackModalSheet",
     "FeedbackWindowController",
     "feedbackTextView",
     {"feedbackTextView", "cancelButton", "sendEmailButton", "experience0"},
     "sendEmailButton",
     "cancelButton"},
    // A log is read and copied: it has no answer to give, and Escape closes it.
    {"ConnectionLog",
     "HTML Velk Pro",
     Reached::FailedFTPTest,
     nullptr,
     "ConnectionLogWindowController",
     "textView",
     {"textView", "button"},
     "",
     ""},
    {"Contacts",
     "Blue Skellow Business Card Designer",
     Reached::MenuItem,
     "launchContactList",
     "ContactViewController",
     nullptr,
     {"peoplePickerView", "addContactFilesButton", "cancelButton", "saveContactsButton"},
     "saveContactsButton",
     "cancelButton"},
    {"ImportPage",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showPageImport",
     "ImportPageWindowController",
     "urlTextField",
     {"urlTextField", "encodingControl/UTF-8", "importButton"},
     "importButton",
     ""},
    {"SendEmail",
     "Brevold Responsive Email Designer",
     Reached::MenuItem,
     "showSendMailWindow",
     "MailRecipientWindowController",
     "mailSubjectTextField",
     {"mailSubjectTextField", "toFieldTextView", "ccFieldTextView", "bccFieldTextView",
      "saveMailingListButton", "savedMailingListsButton", "contactsButton", "saveAsDefaultButton",
      "cancelButton", "sendMailButton"},
     "sendMailButton",
     "cancelButton"},
    {"SendEmailWithTexts",
     "Water Snibbet",
     Reached::MenuItem,
     "showSendMailWindow",
     "MailRecipientWindowController",
     "mailSubjectTextField",
     {"mailSubjectTextField", "toFieldTextView", "ccFieldTextView", "bccFieldTextView",
      "saveMailingListButton", "savedMailingListsButton", "contactsButton", "headerTextView",
      "footerTextView", "tooltipTextView", "saveAsDefaultButton", "cancelButton", "sendMailButton"},
     "sendMailButton",
     "cancelButton"},
    // The contacts and the saved lists beside the send mail sheet are tool windows: their buttons act on what
    // is chosen in them, none of them is the answer, and Escape closes them.
    {"MailContacts",
     "Brevold Responsive Email Designer",
     Reached::Button,
     "showSendMailWindow",
     "MailListWindowController",
     "peoplePickerView",
     {"peoplePickerView", "addContactFilesButton", "grabTOContactsButton", "grabCCContactsButton",
      "grabBCCContactsButton"},
     "",
     "",
     "contactsButton"},
    {"SavedMailingLists",
     "Brevold Responsive Email Designer",
     Reached::Button,
     "showSendMailWindow",
     "SavedMailingListWindowController",
     "listNameTextField",
     {"listNameTextField", "toTextView", "ccTextView", "bccTextView", "deleteRecordButton",
      "updateMailingListButton", "selectMailingListButton", "tableView"},
     "",
     "",
     "savedMailingListsButton"},
    // The saved accounts open beside the settings, the focus where the user opened them.
    {"FTPSavedAccounts",
     "HTML Velk Pro",
     Reached::Button,
     "showFTPSettings",
     "PreferenceWindowController",
     "FTPBookmarkButton",
     {"FTPBookmarkButton", "testButton", "cancelButton", "saveAndCloseButton", "tableView",
      "chooseRecordButton", "deleteRecordButton", "FTPTypeSegmentedControl/FTP", "FTPServer", "FTPUsername",
      "FTPPassword", "showPasswordCheckbox", "FTPWebsiteBaseURL", "FTPServerPortNumber", "FTPRemotePath",
      "FTPPassiveModeCheckbox"},
     "saveAndCloseButton",
     "cancelButton",
     "FTPBookmarkButton"},
    // The share window's buttons each share the page their own way; Close is its only answer.
    {"Share",
     "Tazmir Markup",
     Reached::MenuItem,
     "showShareWindowController",
     "ShareWindowController",
     nullptr,
     {"saveAsPNGButton", "saveAsJPEGButton", "saveAsPDFButton", "sendImageToClipBoardButton",
      "sendToEmailButton", "rateAppButton", "closeButton"},
     "",
     "closeButton"},
    {"CustomizeCategories",
     "All My Wendrils 2",
     Reached::MenuItem,
     "showCustomizeCategoriesWindowController",
     "customizeCategoriesWindow",
     "tableView",
     {"tableView", "resetButton", "saveButton"},
     "saveButton",
     ""},
    // The source code is read and copied; Escape closes it.
    {"SourceCode",
     "HTML Velk Pro",
     Reached::MenuItem,
     "showOrHideSourceCode",
     "SourceCodeWindowController",
     "textView",
     {"textView", "grabCodeButton"},
     "",
     ""},
    {"PrintPreview",
     "Fennick Label Designer Pro",
     Reached::PrintedSheet,
     "showPrintPreview",
     "PrintPreviewWindowController",
     nullptr,
     {"pdfView", "cancelButton", "printPreviewButton"},
     "printPreviewButton",
     "cancelButton"},
    // The catalogue's choices are read when it scans: the window has nothing to cancel, and Escape closes it.
    {"PhotoCatalogueSettings",
     "Kestrand Photo Grid",
     Reached::ToolbarItem,
     "photoCatalogSettingsToolbarItem",
     "PhotoCatalogSettingsWindowController",
     "photoCatalogTitleTextField",
     {"photoCatalogTitleTextField", "photosPerPageSegmentedControl/30", "filenameCheckbox",
      "timestampCheckbox", "duplicateOptionSegmentedControl/Link files where they are",
      "themeSegmentedControl/Light", "alignmentSegmentedControl/Left", "selectInputPhotoFolderButton"},
     "selectInputPhotoFolderButton",
     ""},
    {"FileCatalogueSettings",
     "Folder Size Ombrel",
     Reached::NewFolder,
     "saveNewWebsite",
     "FileCatalogSettingsWindowController",
     nullptr,
     {"skipFolderSizeSegmentedControl/1 MB", "selectInputPhotoFolderButton"},
     "selectInputPhotoFolderButton",
     ""},
    {"SavedText",
     "HTML Velk Pro",
     Reached::TextBoxAction,
     "launchSavedTextWindow",
     "SavedTextWindowController",
     "titleTextField",
     {"titleTextField", "textView", "addButton", "deleteButton", "saveButton", "chooseButton", "tableView",
      "savedTextRecordIndexTextField"},
     "chooseButton",
     ""},
};

// The object a sheet or popover works on, added to the page as the user adds it.
enum class Adding {
    Nothing,
    TextBox,        // a text box, as the text box popover adds it
    Picture,        // Add New > Image, a picture chosen
    Table,          // Add New > Table
    Gallery,        // Add New > Gallery
    GalleryPicture, // a gallery with a picture added in its first cell
    Slide,          // a slideshow with a slide added
    Snippet,        // Add New > HTML Snippet
    MailingList     // the send mail sheet, its recipients typed
};

// Where the action that opens the sheet is.
enum class Menu {
    Main,   // the application's menu
    Canvas, // the object's own menu, opened on it
    Toolbar // the page window's toolbar
};

struct SelectionSheet {
    Adding adding;
    Menu menu;
    KeyedWindow keys;
    // A field that changes the object as it is typed, and what is typed there before Escape; none where
    // nothing changes before the sheet's button is pressed.
    const char* liveField = nullptr;
    const char* liveText = nullptr;
    // The answer to the question the action asks first.
    const char* answer = nullptr;
};

const SelectionSheet kSelectionSheets[] = {
    {Adding::Table,
     Menu::Canvas,
     {"TableGrid",
      "HTML Velk Pro",
      Reached::MenuItem,
      "configureTableGrid",
      "TableGridWindowController",
      "numOfColumnsTextField",
      {},
      "saveButton",
      ""}},
    {Adding::Table,
     Menu::Canvas,
     {"TableGridSizes",
      "Tamble Chart Designer Pro",
      Reached::MenuItem,
      "configureTableGrid",
      "TableGridWindowController",
      "numOfColumnsTextField",
      {},
      "saveButton",
      ""},
     "widthTextField",
     "90"},
    {Adding::Gallery,
     Menu::Canvas,
     {"GalleryGrid",
      "HTML Velk Pro",
      Reached::MenuItem,
      "configureGalleryGrid",
      "GalleryGridEditorWindowController",
      "numOfColumnsTextField",
      {},
      "saveButton",
      ""},
     "numOfColumnsTextField",
     "2"},
    {Adding::GalleryPicture,
     Menu::Canvas,
     {"GalleryCaption",
      "HTML Velk Pro",
      Reached::MenuItem,
      "configureGalleryImageCaption",
      "GalleryGridCaptionViewController",
      "captionTextField",
      {"captionTextField", "linkTextField", "saveButton"},
      "saveButton",
      ""}},
    {Adding::TextBox,
     Menu::Canvas,
     {"LayerIndex",
      "HTML Velk Pro",
      Reached::MenuItem,
      "applyLayerIndex",
      "LayerArrangementViewController",
      "zindexTextbox",
      {"zindexTextbox", "saveButton"},
      "saveButton",
      ""}},
    {Adding::TextBox,
     Menu::Canvas,
     {"TextLink",
      "HTML Velk Pro",
      Reached::MenuItem,
      "applyLinkPopOver",
      "HyperLinkViewController",
      "linkTextbox",
      {},
      "saveLinkButton",
      ""}},
    {Adding::TextBox,
     Menu::Canvas,
     {"TextLinkResponsive",
      "Brevold Responsive Website Designer",
      Reached::MenuItem,
      "applyLinkPopOver",
      "HyperLinkViewController",
      "linkTextbox",
      {},
      "saveLinkButton",
      ""}},
    {Adding::Picture,
     Menu::Canvas,
     {"PictureLink",
      "HTML Velk Pro",
      Reached::MenuItem,
      "applyLinkPopOver",
      "HyperLinkViewController",
      "linkTextbox",
      {},
      "saveLinkButton",
      ""}},
    {Adding::Picture,
     Menu::Canvas,
     {"Tooltip",
      "HTML Velk Pro",
      Reached::MenuItem,
      "applyTooltip",
      "TooltipViewController",
      "tooltipTextbox",
      {"tooltipTextbox", "saveButton"},
      "saveButton",
      ""}},
    {Adding::Picture,
     Menu::Canvas,
     {"CropPicture",
      "HTML Velk Pro",
      Reached::MenuItem,
      "launchCropImagePanel",
      "CropImageWindowController",
      "cropXField",
      {},
      "setButton",
      "cancelButton"}},
    {Adding::Slide,
     Menu::Canvas,
     {"SlideLink",
      "HTML Velk Pro",
      Reached::MenuItem,
      "linkSlide",
      "HyperLinkWindowController",
      "linkTextbox",
      {"linkTextbox", "saveLinkButton"},
      "saveLinkButton",
      ""}},
    {Adding::TextBox,
     Menu::Main,
     {"Branches",
      "Tamble Chart Designer Pro",
      Reached::MenuItem,
      "multiplyNewShapes",
      "MultiplyViewController",
      nullptr,
      {"popupButton", "sizePopUpButton", "distancePopUpButton", "lineTypePopUpButton", "degreePopUpButton",
       "addButton"},
      "addButton",
      ""}},
    {Adding::Snippet,
     Menu::Main,
     {"CodeEditor",
      "HTML Velk Pro",
      Reached::MenuItem,
      "showCodeEditor",
      "CodeEditorWindowController",
      "codeEditorTextView",
      {"codeEditorTextView", "fontSizeSlider", "saveButton"},
      "saveButton",
      ""}},
    {Adding::Nothing,
     Menu::Main,
     {"ImageSettings",
      "Plimsy Mails Pro 2",
      Reached::MenuItem,
      "showImageSettings",
      "ImageSettingsWindowController",
      nullptr,
      {"dropboxButton", "ftpButton", "attachmentButton", "cancelButton"},
      "cancelButton",
      "cancelButton"}},
    {Adding::MailingList,
     Menu::Main,
     {"MailingList",
      "Brevold Responsive Email Designer",
      Reached::MenuItem,
      nullptr,
      "PopOverViewController",
      "mailingListTitleTextField",
      {"mailingListTitleTextField", "saveMailingListButton"},
      "saveMailingListButton",
      ""}},
    {Adding::Nothing,
     Menu::Toolbar,
     {"CardSpotsPrint",
      "Blue Skellow Business Card Designer",
      Reached::MenuItem,
      "printBusinessCardToolbarItem",
      "FontOrnamentWindowController",
      nullptr,
      {},
      "printButton",
      "cancelButton"},
     nullptr,
     nullptr,
     "Print A Single Card"},
    {Adding::Nothing,
     Menu::Main,
     {"LabelSpotExport",
      "Fennick Label Designer Pro",
      Reached::MenuItem,
      "exportSingleLabelSheet",
      "FontOrnamentWindowController",
      nullptr,
      {},
      "",
      "cancelButton"}},
};

// Controls that Tab passes in one step: what is inside them is no stop of its own.
bool passedWhole(const QWidget* control)
{
    return qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QComboBox*>(control);
}

// The name the user's place in the window goes by: the control's object name, a segment by its control and
// label, the text line of a number box or date by the box, a control in a table's cell by the table.
QString nameOf(const QWidget* control)
{
    if (!control)
        return QStringLiteral("(nothing)");
    for (const QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (const auto* table = qobject_cast<const QAbstractItemView*>(above);
            table && table->viewport()->isAncestorOf(control))
            return nameOf(table);
    }
    const QWidget* parent = control->parentWidget();
    if (parent && passedWhole(parent) && !qobject_cast<const QAbstractItemView*>(parent))
        return nameOf(parent);
    if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return nameOf(parent) + u'/' + button->text();
        return nameOf(parent) + u'/' + QString::fromLatin1(control->metaObject()->className());
    }
    return control->objectName();
}

// The controls of the window Tab may stop at: shown, enabled, taking the focus by Tab, not inside a table,
// a text area or a number box; of a group of which one is chosen, the chosen one, or the first while none is
// (arrows choose within it).
QStringList tabbableControls(QWidget& window)
{
    QStringList found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !control->isEnabled() ||
            !control->isVisibleTo(&window))
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const QButtonGroup* group = button ? button->group() : nullptr;
        if (group && group->exclusive() &&
            button != (group->checkedButton() ? group->checkedButton() : group->buttons().value(0)))
            continue;
        bool inside = false;
        for (const QWidget* above = control->parentWidget(); above && above != &window;
             above = above->parentWidget())
            inside = inside || passedWhole(above);
        if (!inside)
            found << nameOf(control);
    }
    found.sort();
    return found;
}

bool takesNewLines(const QWidget* control)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(control);
    const auto* rich = qobject_cast<const QTextEdit*>(control);
    return (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly());
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// The window takes the keys. A sheet's platform window counts as active while its document window is, so the
// application's own active window is waited for; a popover takes the keys as the popup in front, the window
// behind it staying the active one.
bool cameToTheFront(const QWidget* window)
{
    return QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == window || QApplication::activePopupWidget() == window; },
        5000);
}

class KeysAlone : public NamedPageAppTest {
protected:
    // A mail a window composes goes to no mail program of the desktop, and what it prints to no printer.
    void SetUp() override
    {
        NamedPageAppTest::SetUp();
        MailComposer::setResponder([](const MailDraft&) { return true; });
        PrintPanel::setResponder([](QPrinter&) { return false; });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        MailComposer::setResponder({});
        NamedPageAppTest::TearDown();
    }

    // The window by its name, or the window (a popover) holding the content of that name; of two windows so
    // named (a catalogue's settings beside those of its document window), the one the document window owns.
    QWidget* shownWindow(const KeyedWindow& row) const
    {
        const QString name = QString::fromLatin1(row.objectName);
        QWidget* found = nullptr;
        const QWidget* document = delegate->mainDocumentWindow();
        for (QWidget* window : visibleWindows()) {
            QWidget* match = window->objectName() == name ? window : nullptr;
            for (QWidget* content : window->findChildren<QWidget*>(name)) {
                if (!match && content->isVisible())
                    match = content->window();
            }
            if (match && (!found || (document && match->parentWidget() == document)))
                found = match;
        }
        return found;
    }

    // The product with its first page, saved, its window in front.
    void launch(const KeyedWindow& row)
    {
        launchAs(QString::fromLatin1(row.product));
        if (row.reached == Reached::ReviewEmail)
            storeMailAccount();
        if (row.reached == Reached::AddPhotoSettings) {
            panels.choose({pathInHome(QStringLiteral("sites/Timeline"))});
            delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
            ASSERT_FALSE(delegate->documentController().documents().isEmpty());
            return;
        }
        SKTWindowController* page = openNewPageFromChooser();
        ASSERT_NE(page, nullptr);
        saveUnnamedPage(*page->document());
        documentWindowInFront();
        if (row.reached == Reached::PrintedSheet) {
            // The print panel is answered before the sheets are composed: this one prints into a file.
            const QString printed = pathInHome(QStringLiteral("printed.pdf"));
            PrintPanel::setResponder([printed](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(printed);
                return true;
            });
            QSignalSpy composed(&WindowPrinting::of(*page), &WindowPrinting::compositionFinished);
            delegate->sendActionNamed(QStringLiteral("printSheetWithSameLabels"));
            ASSERT_TRUE(composed.wait(180000));
            PrintPanel::setResponder([](QPrinter&) { return false; });
            documentWindowInFront();
        }
    }

    QWidget* open(const KeyedWindow& row)
    {
        if (row.reached == Reached::NewFolder)
            panels.choose({pathInHome(QStringLiteral("catalogues/Keys"))});
        switch (row.reached) {
        case Reached::MenuItem:
        case Reached::PrintedSheet:
        case Reached::NewFolder: {
            QAction* item = menuItem(row.action);
            EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << row.action;
            if (!item)
                return nullptr;
            item->trigger();
            break;
        }
        case Reached::Action:
            openChooser(row.action);
            break;
        case Reached::ReviewEmail:
            reviewEmail();
            break;
        case Reached::AddPhotoSettings:
            scanFolderOfOnePhoto();
            break;
        case Reached::Button:
            pressIn(row.action, row.through);
            break;
        case Reached::FailedFTPTest:
            failFTPTest();
            break;
        case Reached::ToolbarItem: {
            auto* item = delegate->mainDocumentWindow()->findChild<QAction*>(QString::fromLatin1(row.action));
            EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << row.action;
            if (item)
                item->trigger();
            break;
        }
        case Reached::PageListButton: {
            auto* button =
                delegate->mainDocumentWindow()->findChild<QToolButton*>(QString::fromLatin1(row.action));
            EXPECT_TRUE(button && button->isVisible() && button->isEnabled()) << row.action;
            if (button) {
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Space);
            }
            break;
        }
        case Reached::TextBoxAction:
            chooseTextBox();
            SKTWindowController::sendAction(QString::fromLatin1(row.action));
            break;
        }
        QWidget* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = shownWindow(row)) != nullptr; }, 30000))
            << row.objectName << " after " << alerts.messages().join(u'|').toStdString();
        return window;
    }

    // The sender's account, the mail's pictures attached.
    static void storeMailAccount()
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("sender@example.com"), QStringLiteral("mailAddress"));
        defaults.setObject(QStringLiteral("Shop"), QStringLiteral("mailName"));
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
        defaults.setObject(QStringLiteral("secret"), QStringLiteral("mailPassword"));
        defaults.setObject(QStringLiteral("1"), QStringLiteral("mailPortnumber"));
        defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
        defaults.setObject(ImageStorageOption::kAttachment, ImageStorageOption::kKey);
    }

    void reviewEmail()
    {
        SKTDocument& document = *delegate->mainDocumentWindow()->document();
        DocumentMailSending& sending = PagePublishing::of(document)->sending();
        if (!sending.recipientController() || !sending.recipientController()->isVisible())
            QMetaObject::invokeMethod(&sending, "showSendMailWindow");
        MailRecipientWindowController* sheet = sending.recipientController();
        ASSERT_TRUE(sheet && sheet->isVisible());
        sheet->mailSubjectTextField()->setText(QStringLiteral("News"));
        sheet->toFieldTextView()->setPlainText(QStringLiteral("a@x.test"));
        QTest::mouseClick(sheet->sendMailButton(), Qt::LeftButton);
    }

    // Opens the window through its menu item and presses its button.
    void pressIn(const char* action, const char* button)
    {
        QAction* item = menuItem(action);
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << action;
        item->trigger();
        QPushButton* through = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* window : visibleWindows())
                    through =
                        through ? through : window->findChild<QPushButton*>(QString::fromLatin1(button));
                return through && through->isVisible();
            },
            10000))
            << button;
        QTest::mouseClick(through, Qt::LeftButton);
    }

    // The account test of a server that is not there, and its log asked for.
    void failFTPTest()
    {
        delegate->showFTPSettings();
        PreferenceWindowController* sheet = delegate->ftpSettings().preferenceWindowController();
        ASSERT_TRUE(sheet);
        sheet->FTPServer()->setText(QStringLiteral("127.0.0.1"));
        sheet->FTPUsername()->setText(QStringLiteral("me"));
        sheet->FTPServerPortNumber()->setText(QString::number(LocalServers::freePort()));
        alerts.answer(QStringLiteral("Yes"));
        alerts.answer(QStringLiteral("View Connection Log"));
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
        FTPConnectionTest& test = delegate->ftpSettings().connectionTest();
        ASSERT_TRUE(QTest::qWaitFor([&test] { return !test.testFTPFlag(); }, 30000));
        sheet->cancelButton()->click();
    }

    // The page's first text box, chosen.
    void chooseTextBox()
    {
        SKTGraphicView& canvas = *delegate->mainDocumentWindow()->graphicView();
        const std::shared_ptr<SKTText> box = TextBoxTyping::textBoxToType(canvas);
        ASSERT_TRUE(box);
        canvas.changeSelectionIndexes({int(canvas.graphics().indexOf(box))});
    }

    // Presses Tab (or Shift+Tab) on the focused control until the focus comes back to where it started;
    // answers where it stopped, the start last.
    static QStringList walk(bool back)
    {
        QStringList stops;
        const QWidget* start = focused();
        for (int press = 0; press < 60; ++press) {
            QWidget* at = focused();
            if (!at)
                break;
            QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            stops << nameOf(focused());
            if (focused() == start)
                break;
        }
        return stops;
    }

    // What the keys do in the window `opening` opens: Escape leaves `kept` as it was, also after what
    // `beforeEscape` did in the window.
    // Ctrl+Q in the window takes the program's normal way of quitting; here the quit is only recorded.
    void expectCtrlQQuits(QWidget& window)
    {
        QStringList sent;
        ApplicationActions::setSender([&sent](const QString& action) { sent << action; });
        QTest::keySequence(focused() && focused()->window() == &window ? focused() : &window,
                           QKeySequence(QStringLiteral("Ctrl+Q")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sent.isEmpty(); }, 2000)) << "Ctrl+Q sends the quit";
        ApplicationActions::setSender([this](const QString& action) { delegate->sendActionNamed(action); });
        EXPECT_EQ(sent, QStringList{QStringLiteral("terminate")}) << nameOf(&window).toStdString();
    }

    void checkKeys(const KeyedWindow& row, const std::function<QWidget*()>& opening,
                   const std::function<QByteArray()>& kept,
                   const std::function<void(QWidget&)>& beforeEscape = {})
    {
        QWidget* window = opening();
        ASSERT_NE(window, nullptr);
        const QByteArray keptBefore = kept();
        ASSERT_TRUE(cameToTheFront(window));
        // A window that first reads what it lists (the contacts sheet reads the address book) is used once it
        // has: every control it tabs through is enabled then.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(row.tabOrder.cbegin(), row.tabOrder.cend(), [window](const char* name) {
                    const QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
                    return !control || control->isEnabled();
                });
            },
            10000));
        // Ctrl+Q quits from it as from the menus.
        expectCtrlQQuits(*window);

        // The first field has the focus; where the row names none, a field that takes typing when the window
        // has one.
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->window(), window);
        const QString first = row.firstField ? QString::fromLatin1(row.firstField) : nameOf(focused());
        EXPECT_EQ(nameOf(focused()), first);
        const QList<QLineEdit*> lines = window->findChildren<QLineEdit*>();
        if (!row.firstField && !lines.isEmpty()) {
            const bool typing = std::any_of(lines.cbegin(), lines.cend(), [window](const QLineEdit* field) {
                return field->isVisibleTo(window) && field->isEnabled() && !field->isReadOnly();
            });
            EXPECT_TRUE(!typing || qobject_cast<QLineEdit*>(focused())) << nameOf(focused()).toStdString();
        }

        // The button drawn as the default is the one Return presses, and the only one so drawn.
        QStringList drawnAsDefault;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisibleTo(window))
                drawnAsDefault << button->objectName();
        }
        EXPECT_EQ(drawnAsDefault, *row.defaultButton ? QStringList{row.defaultButton} : QStringList{});

        // Tab stops at every control once, in reading order, and comes back; Shift+Tab walks the same way
        // back.
        const QStringList forth = walk(false);
        ASSERT_FALSE(forth.isEmpty());
        EXPECT_EQ(forth.last(), first) << forth.join(u' ').toStdString();
        QStringList each = forth;
        each.sort();
        EXPECT_EQ(each, tabbableControls(*window)) << forth.join(u' ').toStdString();
        if (!row.tabOrder.empty()) {
            QStringList expected;
            for (const char* stop : row.tabOrder)
                expected << QString::fromLatin1(stop);
            QStringList fromFirst = forth;
            fromFirst.prepend(fromFirst.takeLast());
            EXPECT_EQ(fromFirst, expected);
        }
        QStringList backward = walk(true);
        std::reverse(backward.begin(), backward.end());
        backward.append(backward.takeFirst());
        EXPECT_EQ(backward, forth);

        // Escape cancels: the window goes, and what the user typed is not stored.
        if (auto* field = qobject_cast<QLineEdit*>(focused()); field && !field->isReadOnly())
            QTest::keyClicks(field, QStringLiteral("typed"));
        if (beforeEscape)
            beforeEscape(*window);
        const QPointer<QWidget> escaped = window;
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !escaped || !escaped->isVisible(); }, 5000))
            << "Escape left the window open";
        EXPECT_EQ(kept(), keptBefore);
        if (!*row.defaultButton)
            return;

        // Opened again, it has its first field focused again (the window's focus, whichever window the window
        // system has in front), and Return presses the default button.
        alerts.clear();
        window = opening();
        ASSERT_NE(window, nullptr);
        const auto inWindow = [&window] { return window->focusWidget(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return nameOf(inWindow()) == first; }, 5000))
            << nameOf(inWindow()).toStdString();
        auto* byDefault = window->findChild<QPushButton*>(QString::fromLatin1(row.defaultButton));
        ASSERT_NE(byDefault, nullptr);
        if (row.reached == Reached::Action) {
            // In the chooser a template is chosen first, with the keys: Tab to one, and Space.
            for (int press = 0; press < 60 && !qobject_cast<TemplateIconButton*>(inWindow()); ++press)
                QTest::keyClick(inWindow(), Qt::Key_Tab);
            ASSERT_NE(qobject_cast<TemplateIconButton*>(inWindow()), nullptr);
            QTest::keyClick(inWindow(), Qt::Key_Space);
        }
        QSignalSpy pressed(byDefault, &QPushButton::clicked);
        // In a text area Return begins a new line; from the next stop on it presses the default.
        if (takesNewLines(inWindow())) {
            QTest::keyClick(inWindow(), Qt::Key_Return);
            EXPECT_EQ(pressed.size(), 0);
            QTest::keyClick(inWindow(), Qt::Key_Tab);
        }
        QTest::keyClick(inWindow(), Qt::Key_Return);
        EXPECT_EQ(pressed.size(), 1);
        // The photos Return added are placed before the product ends.
        if (row.reached == Reached::AddPhotoSettings) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !delegate->catalogueRoad().photoPages().isRunning(); }, 60000));
        }
    }
};

class KeysAloneTest : public KeysAlone, public ::testing::WithParamInterface<KeyedWindow> {};

std::string keyedWindowName(const ::testing::TestParamInfo<KeyedWindow>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(KeysAloneTest, ReturnEscapeAndTabDoWhatTheWindowShows)
{
    const KeyedWindow& row = GetParam();
    launch(row);
    if (HasFatalFailure())
        return;
    checkKeys(
        row, [&] { return open(row); }, [] { return storedSettings(); });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeysAloneTest, ::testing::ValuesIn(kKeyedWindows), keyedWindowName);

namespace {

// The sheets and popovers of an object on the page: the object added as the user adds it and chosen, the
// sheet opened from the object's menu or the application's. Escape leaves the page as it was too.
class SelectionSheetKeysTest : public KeysAlone, public ::testing::WithParamInterface<SelectionSheet> {
protected:
    SKTGraphicView& canvas() const { return *delegate->mainDocumentWindow()->graphicView(); }
    SKTDocument& page() const { return *delegate->mainDocumentWindow()->document(); }

    // The page as it is written, but for the time it was written.
    QByteArray pageText() const
    {
        static const QRegularExpression stamp(QStringLiteral(R"(\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2})"));
        return page().generateSourceCode(QStringLiteral("home"), 0).replace(stamp, QString()).toUtf8();
    }

    QString pictureFile()
    {
        const QString path = pathInHome(QStringLiteral("pictures/one.png"));
        QDir().mkpath(QFileInfo(path).path());
        QImage image(QSize(80, 60), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    void addFromMenu(const char* action)
    {
        QAction* item = menuItem(action);
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << action;
        item->trigger();
    }

    // The object's own menu, opened on the first object chosen.
    QAction* canvasItem(const char* action) const
    {
        const GraphicList chosen = canvas().selectedGraphics();
        const QPointF at = chosen.isEmpty() ? QPointF(10, 10) : chosen.first()->bounds().center();
        QMenu* menu = canvas().menuForEvent(at);
        return menu ? menu->findChild<QAction*>(QLatin1String(action)) : nullptr;
    }

    void chooseFromCanvasMenu(const char* action)
    {
        QAction* item = canvasItem(action);
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << action;
        item->trigger();
    }

    // Adds the object and chooses it, as the user clicks it.
    void add(Adding adding)
    {
        if (adding == Adding::Nothing || adding == Adding::MailingList)
            return;
        const GraphicList before = page().graphics();
        addObject(adding);
        if (HasFatalFailure())
            return;
        const GraphicList after = page().graphics();
        const auto added = std::find_if(after.cbegin(), after.cend(),
                                        [&before](const auto& graphic) { return !before.contains(graphic); });
        ASSERT_NE(added, after.cend());
        object = *added;
        chooseObject();
        ASSERT_EQ(canvas().selectedGraphics(), GraphicList{object});
        if (adding == Adding::GalleryPicture) {
            panels.choose({pictureFile()});
            chooseFromCanvasMenu("addGalleryImage");
        } else if (adding == Adding::Slide) {
            panels.choose({pictureFile()});
            chooseFromCanvasMenu("addSlideshowImage");
        }
    }

    // The user clicks the object again where the page let it go: the page's window, left for a window of its
    // own, saves the page and chooses nothing for its picture.
    void chooseObject()
    {
        if (object && canvas().selectedGraphics() != GraphicList{object})
            canvas().manuallySelectObject(int(page().graphics().indexOf(object)));
    }

    void addObject(Adding adding)
    {
        switch (adding) {
        case Adding::TextBox:
            canvas().addNewSelectedTextView(0);
            break;
        case Adding::Picture:
            panels.choose({pictureFile()});
            addFromMenu("addNewImage");
            break;
        case Adding::Table:
            addFromMenu("addNewTable");
            break;
        case Adding::Gallery:
        case Adding::GalleryPicture:
            addFromMenu("addNewGallery");
            break;
        case Adding::Slide:
            addFromMenu("addSlideshow");
            break;
        case Adding::Snippet:
            addFromMenu("addNewHTMLSnippet");
            break;
        case Adding::Nothing:
        case Adding::MailingList:
            break;
        }
    }

    QWidget* openSheet(const SelectionSheet& row)
    {
        chooseObject();
        if (row.answer)
            alerts.answer(QString::fromLatin1(row.answer));
        if (row.adding == Adding::MailingList) {
            mailingListPopover();
        } else if (row.menu == Menu::Main) {
            return open(row.keys);
        } else {
            QToolBar* toolbar = delegate->mainDocumentWindow()->productToolbar();
            QAction* item = row.menu == Menu::Canvas ? canvasItem(row.keys.action)
                            : toolbar ? toolbar->findChild<QAction*>(QLatin1String(row.keys.action))
                                      : nullptr;
            EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << row.keys.action;
            if (!item)
                return nullptr;
            item->trigger();
        }
        QWidget* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = shownWindow(row.keys)) != nullptr; }, 30000))
            << row.keys.objectName;
        return window;
    }

    // The send mail sheet with its recipients typed, and the popover that names them as a mailing list.
    void mailingListPopover()
    {
        DocumentMailSending& sending = PagePublishing::of(page())->sending();
        if (!sending.recipientController() || !sending.recipientController()->isVisible())
            QMetaObject::invokeMethod(&sending, "showSendMailWindow");
        MailRecipientWindowController* sheet = sending.recipientController();
        ASSERT_TRUE(sheet && sheet->isVisible());
        sheet->toFieldTextView()->setPlainText(QStringLiteral("a@x.test"));
        QTest::mouseClick(sheet->saveMailingListButton(), Qt::LeftButton);
    }

    // The object added.
    std::shared_ptr<SKTGraphic> object;
};

std::string selectionSheetName(const ::testing::TestParamInfo<SelectionSheet>& info)
{
    return info.param.keys.name;
}

void PrintTo(const SelectionSheet& row, std::ostream* out)
{
    *out << row.keys.name;
}

} // namespace

TEST_P(SelectionSheetKeysTest, ReturnEscapeAndTabDoWhatTheSheetShows)
{
    const SelectionSheet& row = GetParam();
    launch(row.keys);
    if (HasFatalFailure())
        return;
    add(row.adding);
    if (HasFatalFailure())
        return;
    const auto typeLive = [&row](QWidget& sheet) {
        auto* field = sheet.findChild<QLineEdit*>(QString::fromLatin1(row.liveField));
        ASSERT_NE(field, nullptr) << row.liveField;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(row.liveText));
    };
    checkKeys(
        row.keys, [&] { return openSheet(row); }, [&] { return storedSettings() + pageText(); },
        row.liveField ? std::function<void(QWidget&)>(typeLive) : std::function<void(QWidget&)>());
}

INSTANTIATE_TEST_SUITE_P(EverySheet, SelectionSheetKeysTest, ::testing::ValuesIn(kSelectionSheets),
                         selectionSheetName);

namespace {
class PhotoAddFrontTest : public KeysAlone {};
} // namespace

// Photos added with the keys alone while the welcome window is open behind the collection's window: as the
// photos go onto the pages no window is sent behind another, so the welcome window never comes over the
// document window nor takes the keyboard; once they are placed the document window is the active window and
// has the keyboard.
TEST_F(PhotoAddFrontTest, APhotoAddLeavesTheDocumentWindowInFrontWithTheKeyboard)
{
    launchAs(QStringLiteral("My Photos Drimble"));
    panels.choose({pathInHome(QStringLiteral("sites/Timeline"))});
    delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
    SKTWindowController* window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    delegate->welcomeWindowKeeper().show();
    QWidget* welcome = delegate->welcomeWindow();
    ASSERT_TRUE(welcome && welcome->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << QApplication::activeWindow();

    scanFolderOfOnePhoto();
    QWidget* settings = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            settings = delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
            return settings && settings->isVisible() && QApplication::activeWindow() == settings;
        },
        30000));
    alerts.answer(QStringLiteral("Not right now"));
    const LogCapture log;
    QSet<QWidget*> activeMeanwhile;
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, [&] { activeMeanwhile << QApplication::activeWindow(); });
    watching.start(5);
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate->catalogueRoad().photoPages().isRunning(); }, 60000));
    watching.stop();

    EXPECT_TRUE(alerts.messages().contains(QStringLiteral("Photos Added To Collection")));
    EXPECT_EQ(log.linesContaining(QStringLiteral("lower()")), QStringList());
    EXPECT_FALSE(activeMeanwhile.contains(welcome));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->window(), window);
}

namespace {
class PreviewKeysTest : public NamedPageAppTest {};
} // namespace

// The web preview, which has no menu bar of its own: Escape and Ctrl+W close it, Ctrl+Q quits as the menu's
// Quit does.
TEST_F(PreviewKeysTest, EscapeAndCtrlWCloseThePreviewAndCtrlQQuits)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    SKTWindowController* page = openNewPageFromChooser();
    ASSERT_NE(page, nullptr);
    const auto preview = [&]() -> QWidget* {
        delegate->sendActionNamed(QStringLiteral("showWebPreview"));
        QWidget* shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* window : visibleWindows()) {
                    if (qobject_cast<WebPreviewWindow*>(window))
                        shown = window;
                }
                return shown != nullptr;
            },
            30000));
        if (shown) {
            shown->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }, 5000));
        }
        return shown;
    };
    const auto keyInto = [](QWidget* window, const QKeySequence& key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keySequence(target, key);
    };
    for (const QKeySequence& closing :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        SCOPED_TRACE(closing.toString().toStdString());
        QPointer<QWidget> window = preview();
        ASSERT_TRUE(window);
        keyInto(window, closing);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000));
    }
    QStringList sent;
    ApplicationActions::setSender([&sent](const QString& action) { sent << action; });
    keyInto(preview(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // The quit goes once the key has been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sent.isEmpty(); }, 2000)) << "Ctrl+Q sends the quit";
    ApplicationActions::setSender([this](const QString& action) { delegate->sendActionNamed(action); });
    EXPECT_EQ(sent, QStringList{QStringLiteral("terminate")});
}

namespace {

// Every product's chooser as the welcome window's New opens it, met with the keys alone: another category
// chosen (Tab to the list, Down to the last) shows its first template chosen, and Return makes what Choose
// makes of it.
class ChooserReturnTest : public KeysAlone, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(ChooserReturnTest, ReturnAfterACategoryChangeChoosesTheFirstTemplateShown)
{
    launchAs(GetParam());
    const ProductProfile& profile = DataCentre::profile();
    openChooser();
    TemplateWindowController& window = chooserWindow();
    const auto inWindow = [&window] { return window.focusWidget() ? window.focusWidget() : &window; };
    const QList<QPushButton*> categories = chooser().templateCategoryButtonArray();
    ASSERT_FALSE(categories.isEmpty());
    if (categories.size() > 1) {
        for (int press = 0; press < 80 && !categories.contains(inWindow()); ++press)
            QTest::keyClick(inWindow(), Qt::Key_Tab);
        ASSERT_TRUE(categories.contains(inWindow()));
        for (int press = 0; press < 80 && inWindow() != categories.last(); ++press)
            QTest::keyClick(inWindow(), Qt::Key_Down);
        ASSERT_EQ(inWindow(), categories.last());
        ASSERT_TRUE(categories.last()->isChecked());
    }
    const QList<TemplateIconButton*> shown = shownThumbnails();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(chooser().selectedTemplateButton(), shown.first());
    EXPECT_TRUE(shown.first()->borderFlag());

    if (!profile.singleDocumentMode) {
        QDir().mkpath(pathInHome(QStringLiteral("projects")));
        panels.choose({pathInHome(QStringLiteral("projects/Keys"))});
    }
    QSignalSpy pressed(window.selectButton(), &QPushButton::clicked);
    QTest::keyClick(inWindow(), Qt::Key_Return);
    EXPECT_EQ(pressed.size(), 1);
    // A catalogue product asks for its settings before it makes a page of the template.
    if (profile.simplifiedWindow) {
        EXPECT_TRUE(QFileInfo(pathInHome(QStringLiteral("projects/Keys"))).isDir());
        return;
    }
    EXPECT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ChooserReturnTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

namespace {

// A value a settings window refuses: what the user types where, with the keys, before Return.
struct RefusedEntry {
    const char* name;
    const char* product;
    const char* action;
    const char* objectName;
    // In order: a field and its text, or a segmented control and the label of the segment chosen
    // ("control/label", no text).
    std::vector<std::pair<const char*, const char*>> typed;
    // The field whose value is refused, and the alert that says so.
    const char* refusedField;
    const char* message;
    // The button the keys press (to it, and Space) where the field typed in keeps Return for its new lines;
    // none: Return.
    const char* pressed = nullptr;
    Reached reached = Reached::MenuItem;
};

const RefusedEntry kRefusedEntries[] = {
    {"FormSettingsPort",
     "Quarnel Pro",
     "showFormPreferences",
     "FormSettingsWindowController",
     {{"emailPortTextField", "abc"}},
     "emailPortTextField",
     "Invalid SMTP Port"},
    {"FormSettingsAddress",
     "Quarnel Pro 2",
     "showFormPreferences",
     "FormSettingsWindowController",
     {{"secondaryResponseEmail", "owner at home"}},
     "secondaryResponseEmail",
     "Invalid Secondary Response Email"},
    {"FTPSettingsPort",
     "HTML Velk Pro",
     "showFTPSettings",
     "PreferenceWindowController",
     {{"FTPServerPortNumber", "abc"}},
     "FTPServerPortNumber",
     "Invalid Port"},
    // Required values left out: "Check Settings Again", the first answer, goes back to the first of them.
    {"FTPSettingsMissing",
     "HTML Velk Pro",
     "showFTPSettings",
     "PreferenceWindowController",
     {{"FTPServer", "ftp.example.com"},
      {"FTPPassword", "secret"},
      {"FTPWebsiteBaseURL", "http://www.example.com"}},
     "FTPUsername",
     "Required Values Incomplete"},
    {"SMTPSettingsPort",
     "Plimsy Mails Pro 2",
     "showMailSettings",
     "MailSettingWindowController",
     {{"mailServerPortNumber", "99999"}},
     "mailServerPortNumber",
     "Invalid Port"},
    {"PageWidth",
     "HTML Velk Pro",
     "showPagePreferences",
     "PageSettingsWindowController",
     {{"pageWidthManualSegmentControl/Manual", nullptr}, {"pageWidthField", "12ab"}},
     "pageWidthField",
     "Invalid Page Width"},
    {"CanvasSize",
     "HTML Velk Pro",
     "showAdjustCanvasSheet",
     "AdjustCanvasSizeWindowController",
     {{"adjustmentSegmentedControl/Fixed Size", nullptr}, {"widthTextField", "0"}},
     "widthTextField",
     "Invalid Width"},
    // A start beyond the sheet of the page's labels, and no number at all.
    {"PrintSettingsRow",
     "Fennick Label Designer Pro",
     "launchPrintSettings",
     "PrintSettingsWindowController",
     {{"startingRowSpotTextField", "99999"}},
     "startingRowSpotTextField",
     "Invalid Starting Row"},
    {"PrintSettingsColumn",
     "Tazmir Label Maker",
     "launchPrintSettings",
     "PrintSettingsWindowController",
     {{"startingRowSpotTextField", "2"}, {"startingColumnSpotTextField", "7"}},
     "startingColumnSpotTextField",
     "Invalid Starting Column"},
    {"PrintSettingsLetters",
     "Tazmir Label Maker",
     "launchPrintSettings",
     "PrintSettingsWindowController",
     {{"startingRowSpotTextField", "abc"}},
     "startingRowSpotTextField",
     "Invalid Starting Row"},
    {"AddNewPersonName",
     "All My Wendrils 2",
     "showAddNewHumanPatientWindow",
     "AddNewHumanPatientViewController",
     {{"fileNameGenerationSegmentedControl/Manual", nullptr}, {"pageFileNameTextField", "a,b"}},
     "pageFileNameTextField",
     "File Name Characters"},
    {"AddNewPetName",
     "All My Wendrils Vet Edition",
     "showAddNewPatientWindow",
     "AddNewPatientViewController",
     {{"fileNameGenerationSegmentedControl/Manual", nullptr}, {"pageFileNameTextField", "a,b"}},
     "pageFileNameTextField",
     "File Name Characters"},
    // A profile's page renamed as it is edited.
    {"EditPersonName",
     "All My Wendrils 2",
     "showUpdateHumanPatientProfileWindow",
     "AddNewHumanPatientViewController",
     {{"fileNameGenerationSegmentedControl/Manual", nullptr}, {"pageFileNameTextField", "a,b"}},
     "pageFileNameTextField",
     "File Name Characters"},
    {"EditPetName",
     "All My Wendrils Vet Edition",
     "showUpdatePatientProfileWindow",
     "AddNewPatientViewController",
     {{"fileNameGenerationSegmentedControl/Manual", nullptr}, {"pageFileNameTextField", "a,b"}},
     "pageFileNameTextField",
     "File Name Characters"},
    // A new page's typed name, a page renamed in the website's table and in the page's own settings.
    {"AddNewPageName",
     "HTML Velk Pro",
     "showAddNewPageWindow",
     "AddNewPageViewController",
     {{"fileNameGenerationSegmentedControl/Custom", nullptr}, {"pageFileNameTextField", "Team page"}},
     "pageFileNameTextField",
     "File Name Characters"},
    {"AddNewFormName",
     "Quarnel Pro",
     "showAddNewFormWindow",
     "AddNewPageViewController",
     {{"fileNameGenerationSegmentedControl/Custom", nullptr}, {"pageFileNameTextField", ""}},
     "pageFileNameTextField",
     "File Name Is Empty"},
    {"WebsiteSettingsName",
     "HTML Velk Pro",
     "showWebsitePreferences",
     "WebsiteSettingsWindowController",
     {{"pageFileNameTextField", "Team page"}},
     "pageFileNameTextField",
     "File Name Characters"},
    {"PagePreferencesName",
     "Quarnel Pro 2",
     "showPagePreferences",
     "PageSettingsWindowController",
     {{"pageFileNameTextField", ""}},
     "pageFileNameTextField",
     "File Name Is Empty"},
    {"SendEmailCc",
     "Brevold Responsive Email Designer",
     "showSendMailWindow",
     "MailRecipientWindowController",
     {{"toFieldTextView", "ann@example.com"}, {"ccFieldTextView", "bob at home"}},
     "ccFieldTextView",
     "Recipient Address Not Valid",
     "sendMailButton"},
};

// Every sheet that takes the name of a page file, with what the user chooses there before typing it. Each
// refuses, before it closes, writes anything or goes on to a next step, the names of kRefusedNames.
struct NameSheet {
    const char* name;
    const char* product;
    const char* action;
    const char* objectName;
    const char* manualName; // "control/label" of the choice that lets the name be typed; none: it always is
    bool charactersRowAbove = false; // a row above refuses its characters already
    Reached reached = Reached::MenuItem;
};

const NameSheet kNameSheets[] = {
    {"AddNewStudent", "Student Varrows", "showAddNewHumanPatientWindow", "AddNewHumanPatientViewController",
     "fileNameGenerationSegmentedControl/Manual"},
    {"AddNewPerson", "All My Wendrils 2", "showAddNewHumanPatientWindow", "AddNewHumanPatientViewController",
     "fileNameGenerationSegmentedControl/Manual", true},
    {"AddNewPet", "All My Wendrils Vet Edition", "showAddNewPatientWindow", "AddNewPatientViewController",
     "fileNameGenerationSegmentedControl/Manual", true},
    {"EditPerson", "All My Wendrils 2", "showUpdateHumanPatientProfileWindow",
     "AddNewHumanPatientViewController", "fileNameGenerationSegmentedControl/Manual", true},
    {"EditPet", "All My Wendrils Vet Edition", "showUpdatePatientProfileWindow",
     "AddNewPatientViewController", "fileNameGenerationSegmentedControl/Manual", true},
    {"AddNewPage", "HTML Velk Pro", "showAddNewPageWindow", "AddNewPageViewController",
     "fileNameGenerationSegmentedControl/Custom", true},
    {"AddFromTemplate", "HTML Velk Pro", "showAddNewFromTemplateWindow", "AddNewPageViewController",
     "fileNameGenerationSegmentedControl/Custom"},
    {"AddChartFromTemplate", "Tamble Chart Designer Pro", "showAddNewFromTemplateWindow",
     "AddNewPageViewController", "fileNameGenerationSegmentedControl/Custom"},
    {"AddSnibbetFromTemplate", "Water Snibbet", "showAddNewFromTemplateWindow", "AddNewPageViewController",
     "fileNameGenerationSegmentedControl/Custom"},
    {"AddNewForm", "Quarnel Pro", "showAddNewFormWindow", "AddNewPageViewController",
     "fileNameGenerationSegmentedControl/Custom"},
    {"WebsiteSettings", "HTML Velk Pro", "showWebsitePreferences", "WebsiteSettingsWindowController", nullptr,
     true},
    // The product without the menu item opens them from its page list.
    {"RecipeWebsiteSettings", "Crundle Rice Recipe Manager", "pageListingMenuButton",
     "WebsiteSettingsWindowController", nullptr, false, Reached::PageListButton},
    {"FormPreferences", "Quarnel Pro 2", "showPagePreferences", "PageSettingsWindowController", nullptr},
};

// A name no page file can take, and the alert that says so. A line break comes pasted, as no key types it
// into a line; the page settings, which clean the name they are given, take the name without it.
const std::string kTooLongName(300, 'n');
struct RefusedName {
    const char* name;
    const char* typed;
    const char* message;
    bool cleanedByPageSettings;
};
const RefusedName kRefusedNames[] = {
    {"BadCharacter", "bad,name", "File Name Characters", true},
    {"TooLong", kTooLongName.c_str(), "File Name Too Long", false},
    {"LineBreak", "Team\n", "File Name Characters", true},
};

// The rows above and, for every name sheet, one per refused name.
std::vector<RefusedEntry> refusedEntries()
{
    static std::deque<std::string> names;
    std::vector<RefusedEntry> entries(std::begin(kRefusedEntries), std::end(kRefusedEntries));
    for (const NameSheet& sheet : kNameSheets) {
        for (const RefusedName& refused : kRefusedNames) {
            const bool characters = std::string_view(refused.message) == "File Name Characters";
            if ((characters && sheet.charactersRowAbove) ||
                (refused.cleanedByPageSettings &&
                 std::string_view(sheet.objectName) == "PageSettingsWindowController"))
                continue;
            names.push_back(std::string(sheet.name) + refused.name);
            RefusedEntry entry{names.back().c_str(),    sheet.product,   sheet.action, sheet.objectName, {},
                               "pageFileNameTextField", refused.message, nullptr,      sheet.reached};
            if (sheet.manualName)
                entry.typed.emplace_back(sheet.manualName, nullptr);
            entry.typed.emplace_back("pageFileNameTextField", refused.typed);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// What the user types into a window and chooses in it, with the keys alone.
class TypedKeys : public KeysAlone {
protected:
    // What a field, a line or a text area, holds and what of it is chosen.
    static QString textOf(const QWidget* field)
    {
        const auto* plain = qobject_cast<const QPlainTextEdit*>(field);
        return plain ? plain->toPlainText() : qobject_cast<const QLineEdit*>(field)->text();
    }
    static QString chosenOf(const QWidget* field)
    {
        const auto* plain = qobject_cast<const QPlainTextEdit*>(field);
        return plain ? plain->textCursor().selectedText() : qobject_cast<const QLineEdit*>(field)->selectedText();
    }
    // The line or text area of the name.
    static QWidget* textField(const QWidget& window, const QString& name)
    {
        auto* field = window.findChild<QWidget*>(name);
        return qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) ? field : nullptr;
    }

    // Types the text into the field as the user does: into the field focused, over all it holds. A text
    // holding what no key types into a line (a line break) is pasted.
    static void type(QWidget& window, const QString& name, const QString& text)
    {
        QWidget* field = textField(window, name);
        ASSERT_TRUE(field && field->isVisible() && field->isEnabled()) << name.toStdString();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        const bool pasted = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, text);
        }
        EXPECT_EQ(textOf(field), text);
    }

    // Chooses the segment with the keys: to its button, and Space.
    static void choose(QWidget& window, const QString& controlAndLabel)
    {
        const QString control = controlAndLabel.section(u'/', 0, 0);
        const QString label = controlAndLabel.section(u'/', 1);
        auto* segments = window.findChild<QWidget*>(control);
        ASSERT_NE(segments, nullptr) << control.toStdString();
        QAbstractButton* segment = nullptr;
        for (QAbstractButton* button : segments->findChildren<QAbstractButton*>()) {
            if (button->text() == label)
                segment = button;
        }
        ASSERT_NE(segment, nullptr) << controlAndLabel.toStdString();
        segment->setFocus(Qt::TabFocusReason);
        QTest::keyClick(segment, Qt::Key_Space);
        EXPECT_TRUE(segment->isChecked());
    }
};

class RefusedValueKeysTest : public TypedKeys, public ::testing::WithParamInterface<RefusedEntry> {
protected:
    // Every file of the project folder of the document window, with its bytes.
    QMap<QString, QByteArray> projectFiles() const
    {
        QMap<QString, QByteArray> files;
        const QDir folder(QFileInfo(delegate->mainDocumentWindow()->document()->fileLocation()).path());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(folder.filePath(name));
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return files;
    }
};

std::string refusedEntryName(const ::testing::TestParamInfo<RefusedEntry>& info)
{
    return info.param.name;
}

} // namespace

// After the alert that refuses a value, the keyboard is in the field that holds it, its text chosen: what
// the user types next replaces the refused value, and nothing else.
TEST_P(RefusedValueKeysTest, TheRefusedFieldHasTheKeyboardWithItsTextChosen)
{
    const RefusedEntry& row = GetParam();
    const KeyedWindow keys{row.name, row.product, row.reached, row.action, row.objectName,
                           nullptr,  {},          "",          ""};
    launch(keys);
    if (HasFatalFailure())
        return;
    QWidget* window = open(keys);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(cameToTheFront(window));
    for (const auto& [where, text] : row.typed) {
        if (text)
            type(*window, QString::fromLatin1(where), QString::fromLatin1(text));
        else
            choose(*window, QString::fromLatin1(where));
        if (HasFatalFailure())
            return;
    }
    alerts.clear();
    const QMap<QString, QByteArray> stored = projectFiles();
    if (row.pressed) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(row.pressed));
        ASSERT_NE(button, nullptr) << row.pressed;
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::keyClick(focused(), Qt::Key_Return);
    }

    EXPECT_EQ(alerts.messages(), QStringList{QString::fromLatin1(row.message)});
    EXPECT_TRUE(window->isVisible()) << "a refused value keeps the window open";
    EXPECT_EQ(projectFiles(), stored) << "a refused value writes nothing";
    QWidget* refused = textField(*window, QString::fromLatin1(row.refusedField));
    ASSERT_NE(refused, nullptr);
    const QString value = textOf(refused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == refused; }, 5000))
        << "the keyboard is in " << nameOf(focused()).toStdString();
    EXPECT_EQ(chosenOf(refused), value);
    QTest::keyClicks(focused(), QStringLiteral("25"));
    EXPECT_EQ(textOf(refused), QStringLiteral("25"));
}

INSTANTIATE_TEST_SUITE_P(EveryRefusingWindow, RefusedValueKeysTest, ::testing::ValuesIn(refusedEntries()),
                         refusedEntryName);

namespace {

// A sheet whose file name is made for the user unless the user chooses to type it: where it is, and the
// labels of the two choices of its control.
struct MadeNameEntry {
    const char* name;
    const char* product;
    const char* action;
    const char* objectName;
    const char* made;
    const char* typed;
};

const MadeNameEntry kMadeNameEntries[] = {
    {"AddNewStudent", "Student Varrows", "showAddNewHumanPatientWindow", "AddNewHumanPatientViewController",
     "Automatic", "Manual"},
    {"AddNewPatient", "All My Wendrils 2", "showAddNewHumanPatientWindow", "AddNewHumanPatientViewController",
     "Automatic", "Manual"},
    {"AddNewPet", "All My Wendrils Vet Edition", "showAddNewPatientWindow", "AddNewPatientViewController",
     "Automatic", "Manual"},
    {"AddNewPage", "HTML Velk Pro", "showAddNewPageWindow", "AddNewPageViewController", "From Title", "Custom"},
};

class MadeNameKeysTest : public TypedKeys, public ::testing::WithParamInterface<MadeNameEntry> {};

std::string madeNameEntryName(const ::testing::TestParamInfo<MadeNameEntry>& info)
{
    return info.param.name;
}

} // namespace

// A name typed by hand and refused stays behind in no greyed-out field: choosing the made name again makes it
// at once, and the sheet saves under it.
TEST_P(MadeNameKeysTest, ChoosingTheMadeNameAgainMakesItAndSaves)
{
    const MadeNameEntry& row = GetParam();
    const KeyedWindow keys{row.name, row.product, Reached::MenuItem, row.action, row.objectName, nullptr, {},
                           "",       ""};
    launch(keys);
    if (HasFatalFailure())
        return;
    const QPointer<QWidget> window = open(keys);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(cameToTheFront(window));
    const QString control = QStringLiteral("fileNameGenerationSegmentedControl/");
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("pageFileNameTextField"));
    ASSERT_NE(field, nullptr);
    const QString made = field->text();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_FALSE(field->isEnabled());

    choose(*window, control + QString::fromLatin1(row.typed));
    type(*window, QStringLiteral("pageFileNameTextField"), QStringLiteral("bad,name"));
    if (HasFatalFailure())
        return;
    alerts.clear();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("File Name Characters")});
    ASSERT_TRUE(window && window->isVisible());

    choose(*window, control + QString::fromLatin1(row.made));
    EXPECT_EQ(field->text(), made);
    EXPECT_FALSE(field->isEnabled());
    alerts.clear();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(alerts.messages(), QStringList{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000));
    const QDir folder(delegate->mainDocumentWindow()->openWebsiteFolderPath());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(made + u'.' + DataCentre::profile().documentExtension)))
        << made.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySheetOfAMadeName, MadeNameKeysTest, ::testing::ValuesIn(kMadeNameEntries),
                         madeNameEntryName);

namespace {

// The page list's search, reached with the keys alone: Ctrl+F from anywhere in the window puts the keyboard
// in the search field with its text chosen, so what the user types next is the search.
class PageSearchKeyTest : public KeysAlone, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(PageSearchKeyTest, CtrlFPutsTheKeyboardInThePageListsSearch)
{
    launchAs(GetParam());
    const ProductProfile& profile = DataCentre::profile();
    if (profile.singleDocumentMode || profile.simplifiedWindow)
        GTEST_SKIP() << "the product keeps no websites";
    if (profile.hidePageSearchField)
        GTEST_SKIP() << "the product's page list has no search";
    SKTWindowController* window = openWebsiteOfShippedPage(QStringLiteral("Keys"));
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("searchField"));
    ASSERT_TRUE(search && search->isVisible());
    search->setText(QStringLiteral("first"));
    window->graphicView()->setFocus();
    ASSERT_NE(QApplication::focusWidget(), search);

    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_EQ(search->selectedText(), QStringLiteral("first"));
    QTest::keyClick(window->windowHandle(), Qt::Key_X);
    EXPECT_EQ(search->text(), QStringLiteral("x"));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, PageSearchKeyTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

namespace {

// New from the welcome window, by Ctrl+N or its New button, in the welcome window in front.
struct NewRoad {
    const char* name;
    const char* product;
    bool byKey;
};

const NewRoad kNewRoads[] = {
    {"VelkByKey", "Velk", true},
    {"VelkByButton", "Velk", false},
    {"HTMLVelkProByKey", "HTML Velk Pro", true},
    {"HTMLVelkProByButton", "HTML Velk Pro", false},
    {"QuarnelProByKey", "Quarnel Pro", true},
};

class NewByKeysTest : public KeysAlone, public ::testing::WithParamInterface<NewRoad> {
protected:
    // The website made: its folder, its first page in a window of its own in front of the chooser.
    void expectWebsiteMade(const QString& folder)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !delegate->documentController().documents().isEmpty(); },
                                    10000));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(QDir(folder).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(chooserWindow().isVisible());
    }
};

std::string newRoadName(const ::testing::TestParamInfo<NewRoad>& info)
{
    return info.param.name;
}

} // namespace

// Ctrl+N does what the welcome window's New does: the chooser opens with its first template chosen, and
// Return makes a website of it, asking only for its folder.
TEST_P(NewByKeysTest, NewOpensTheChooserAndReturnMakesAWebsite)
{
    const NewRoad& road = GetParam();
    launchAs(QString::fromLatin1(road.product));
    QWidget* welcome = delegate->welcomeWindowKeeper().window();
    ASSERT_TRUE(welcome && welcome->isVisible());
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    const QString folder = pathInHome(QStringLiteral("projects/New"));
    QDir().mkpath(QFileInfo(folder).path());
    panels.choose({folder});
    QSignalSpy displayed(&chooser(), &TemplateChooser::templatesDisplayed);
    if (road.byKey)
        QTest::keySequence(welcome->focusWidget() ? welcome->focusWidget() : welcome, QKeySequence::New);
    else
        QTest::mouseClick(welcome->findChild<QPushButton*>(QStringLiteral("addNewWebsiteButton")), Qt::LeftButton);
    ASSERT_TRUE(displayed.wait(20000)) << "no chooser; panels asked: " << panels.requestCount();
    EXPECT_EQ(panels.requestCount(), 0);
    ASSERT_NE(chooser().selectedTemplateButton(), nullptr);
    TemplateWindowController& window = chooserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Return);
    EXPECT_EQ(panels.requestCount(), 1);
    expectWebsiteMade(folder);
}

INSTANTIATE_TEST_SUITE_P(WelcomeNew, NewByKeysTest, ::testing::ValuesIn(kNewRoads), newRoadName);

namespace {
class ThemeChooserKeysTest : public NewByKeysTest {};
} // namespace

// The chooser of ready-made websites opens with its first website chosen; the arrow keys choose another and
// Return makes the one chosen.
TEST_P(ThemeChooserKeysTest, ReturnMakesTheWebsiteChosen)
{
    launchAs(QString::fromLatin1(GetParam().product));
    QAction* themes = menuItem("showSiteLevelTemplate");
    if (!themes || !delegate->mainMenu().isReachable(themes))
        GTEST_SKIP() << "no ready-made websites in File > New";
    themes->trigger();
    TemplateWindowController& window = chooserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QList<QPushButton*> sites =
        window.findChildren<QPushButton*>(QStringLiteral("websiteLevelButton"));
    ASSERT_GE(sites.size(), 2);
    EXPECT_TRUE(sites.first()->isChecked());
    EXPECT_EQ(window.focusWidget(), sites.first());
    QTest::keyClick(window.focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(sites.at(1)->isChecked());
    EXPECT_FALSE(sites.first()->isChecked());
    EXPECT_EQ(window.focusWidget(), sites.at(1));
    QTest::keyClick(window.focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(sites.first()->isChecked());

    const QString folder = pathInHome(QStringLiteral("projects/Theme"));
    QDir().mkpath(QFileInfo(folder).path());
    panels.choose({folder});
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(panels.requestCount(), 1);
    expectWebsiteMade(folder);
    const QString site = QDir(WebsiteLauncher::websiteLevelFolder())
                             .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
                             .value(0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QDir(QDir(WebsiteLauncher::websiteLevelFolder()).filePath(site)).entryList(QDir::Files, QDir::Name));
}

INSTANTIATE_TEST_SUITE_P(FileNew, ThemeChooserKeysTest,
                         ::testing::Values(NewRoad{"Velk", "Velk", false},
                                           NewRoad{"QuarnelPro", "Quarnel Pro", false}),
                         newRoadName);

namespace {
class CategoryKeysTest : public KeysAlone, public ::testing::WithParamInterface<QString> {};
} // namespace

// In a chooser's category list the arrow keys choose the category above or below, with its first template, as
// a click does; Tab goes on to the next control, which shows that it has the keyboard.
TEST_P(CategoryKeysTest, ArrowsChooseTheCategoryAndTabLeavesTheList)
{
    launchAs(GetParam());
    openChooser();
    TemplateWindowController& window = chooserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto inWindow = [&window] { return window.focusWidget() ? window.focusWidget() : &window; };
    const QList<QPushButton*> categories = chooser().templateCategoryButtonArray();
    ASSERT_GE(categories.size(), 3);
    for (int press = 0; press < 80 && !categories.contains(inWindow()); ++press)
        QTest::keyClick(inWindow(), Qt::Key_Tab);
    auto* start = qobject_cast<QPushButton*>(inWindow());
    ASSERT_TRUE(categories.contains(start));
    const qsizetype at = categories.indexOf(start);
    ASSERT_LT(at + 1, categories.size());
    const QList<TemplateCategory>& listed = chooser().templateCategoryMutableArray();
    for (const int key : {int(Qt::Key_Down), int(Qt::Key_Up)}) {
        const qsizetype to = key == Qt::Key_Down ? at + 1 : at;
        QTest::keyClick(inWindow(), Qt::Key(key));
        EXPECT_EQ(inWindow(), categories.at(to));
        EXPECT_TRUE(categories.at(to)->isChecked());
        EXPECT_EQ(chooser().categoryFolder(), listed.at(to).categoryFolderName);
        const QList<TemplateIconButton*> shown = shownThumbnails();
        if (!shown.isEmpty()) {
            EXPECT_EQ(chooser().selectedTemplateButton(), shown.first());
        }
    }
    QTest::keyClick(inWindow(), Qt::Key_Tab);
    QWidget* next = inWindow();
    EXPECT_FALSE(categories.contains(next)) << nameOf(next).toStdString();
    const QImage focusedLook = next->grab().toImage();
    QTest::keyClick(next, Qt::Key_Tab);
    ASSERT_NE(inWindow(), next);
    EXPECT_NE(next->grab().toImage(), focusedLook) << nameOf(next).toStdString() << " shows no focus";
}

INSTANTIATE_TEST_SUITE_P(Choosers, CategoryKeysTest,
                         ::testing::Values(QStringLiteral("Blue Skellow eCard Designer"),
                                           QStringLiteral("HTML Velk Pro")),
                         productTestName);

namespace {
class ProgressWindowKeysTest : public KeysAlone {};
} // namespace

// The progress window of a long command quits on Ctrl+Q too.
TEST_F(ProgressWindowKeysTest, CtrlQQuits)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    DataCentre::showProgressIndicator();
    QWidget* window = DataCentre::sharedProgressWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(cameToTheFront(window));
    expectCtrlQQuits(*window);
    DataCentre::dismissProgressIndicator();
}
