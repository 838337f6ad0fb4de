/*
 * Describes five record-keeping products in one table: the first list names them, and each row
 * after it gives one setting with a cell per product in the same order. Cells hold plain values or
 * functions that work from a ProductProfile. Row order matters: starterPages reads
 * gettingStartedFile, and the row for the user's own note categories reads the names set by
 * textCategoryNames, so both must follow the row they depend on. The table is built on the first
 * call, and later calls return the same object. A new product needs a cell at the same position in
 * every row.
 */
#include "profile/configurations/Configurations.h"
#include "profile/configurations/SharedLists.h"

#include <QCoreApplication>

#include <initializer_list>

namespace Configurations {

namespace {

// Number of note styles per product. Names are padded to this count and the font lists are sized
// by it, but the two tinted colour lists spell out ten entries by hand, so they must change
// together with this number.
constexpr qsizetype kNoteCategoryCount = 10;

// The named categories first; the remaining styles are left for the user to name.
QStringList noteCategories(std::initializer_list<const char*> named)
{
    // Order is kept because a category's position also selects its font and colours in the
    // parallel lists.
    QStringList names;
    for (const char* name : named)
        names << QString::fromUtf8(name);
    // Six names get four placeholders, at indexes 6 to 9. A list that already has ten or more
    // names is left as it is, since nothing here shortens it.
    while (names.size() < kNoteCategoryCount)
        names << QStringLiteral("Note Category");
    return names;
}

// The profile parameter is unnamed because the list does not depend on it; it is there so that the
// function has the signature the table's other list functions share. The viewer's column names
// this function directly and so gets the English names, while the first two products go through
// localisedPatientNoteCategories.
QStringList patientNoteCategories(const ProductProfile&)
{
    return noteCategories(
        {"Visit Notes", "Allergy", "Diagnosis", "Prescription", "Medical Conditions", "Observations"});
}

// The English names are the keys of the translations; a name without one stays in English.
QStringList localisedPatientNoteCategories(const ProductProfile& profile)
{
    // Starting from the same list keeps both versions in the same order, so an index means the
    // same category in every language. Rewording a name there also changes its translation key.
    QStringList names = patientNoteCategories(profile);
    // The loop variable is a reference, so each name is replaced in place. The four placeholders
    // are looked up too, and all get the same result. The temporary bytes from toUtf8 live until
    // the end of the statement, long enough for the call to read them.
    for (QString& name : names)
        name = QCoreApplication::translate("Localizable", name.toUtf8().constData());
    return names;
}

// These names are not passed through the translation lookup, so they stay in English. They pair by
// index with the tinted lists: "Vaccines" at index 1 gets text D2691E on fill FDF5E6.
QStringList vetNoteCategories(const ProductProfile&)
{
    return noteCategories(
        {"Booster Shots", "Vaccines", "Annual Health Check", "Blood Test", "Surgeries", "Minor Procedures"});
}

QStringList studentNoteCategories(const ProductProfile&)
{
    // Six names again, so the last four styles are placeholders. The student product shares its
    // fonts and colours with the vet edition, and a reordering here changes which colours a
    // category gets.
    return noteCategories({"Attendance", "Classes", "Grades and Assessment", "Discipline Records",
                           "Communications", "Special Notes"});
}

QStringList patientNoteFonts(const ProductProfile&)
{
    // Ten copies of one family, so that every category index has a font, placeholders included.
    return QStringList(kNoteCategoryCount, QStringLiteral("Helvetica Neue"));
}

// Goes with the two tinted colour lists below; the vet and student columns use all three together.
QStringList tintedNoteFonts(const ProductProfile&)
{
    return QStringList(kNoteCategoryCount, QStringLiteral("Heiti TC"));
}

QStringList tintedNoteTextColors(const ProductProfile&)
{
    // Hex RGB text colours, matched by index with tintedNoteFillColors. The dark 241301 at indexes
    // 5 and 8 sits on the lighter fills BDB76B and F0F8FF, while index 3 puts white on 840808.
    // Change a colour only together with its partner.
    return {"555555", "D2691E", "FFFFFF", "FFFFFF", "FFFFFF",
            "241301", "FFFFFF", "FFFFFF", "241301", "FFFFFF"};
}

QStringList tintedNoteFillColors(const ProductProfile&)
{
    // Index 0 is the plain style, with grey 555555 text on white. D2691E is the fill at index 7
    // but the text colour at index 1, so the two uses have to be edited separately.
    return {"FFFFFF", "FDF5E6", "737274", "840808", "778899",
            "BDB76B", "8B4513", "D2691E", "F0F8FF", "000000"};
}

// The human and student records store their fields under the animal-patient names.
QStringList recordKeys(const ProductProfile&)
{
    // Order matters here, because viewerRecordKeys keeps the first ten of these eleven keys.
    // "Birth Date Status" has to stay last: a key inserted before "Notes" would push "Notes" to
    // eleventh place and out of the viewer.
    return {"Owner First Name",
            "Owner Last Name",
            "Owner Home Phone Number",
            "Owner Cell Phone Number",
            "Owner Email",
            "Owner Address",
            "Pet Sex",
            "Pet Chart Number",
            "Pet Birth Date",
            "Notes",
            "Birth Date Status"};
}

// The viewer never reads the birth date status.
QStringList viewerRecordKeys(const ProductProfile& profile)
{
    // Keeps indexes 0 to 9, from "Owner First Name" to "Notes". QList::first(n) requires at least
    // n entries, so recordKeys must not shrink below ten.
    return recordKeys(profile).first(10);
}

QStringList animalRecordKeys(const ProductProfile&)
{
    // The eleven keys of recordKeys in the same relative order, plus five for the animal: name,
    // breed, microchip number, colour and neuter status. The shared keys are spelled the same in
    // both lists, so a renamed key has to change in both.
    return {"Owner First Name",
            "Owner Last Name",
            "Owner Home Phone Number",
            "Owner Cell Phone Number",
            "Owner Email",
            "Owner Address",
            "Pet Name",
            "Pet Sex",
            "Pet Breed",
            "Pet Microchip Number",
            "Pet Chart Number",
            "Pet Birth Date",
            "Pet Color",
            "Pet Neuter Status",
            "Notes",
            "Birth Date Status"};
}

// A person's page is titled by the person's names, as the new-profile sheet titles it: every save keeps
// that title.
QStringList ownerNamesTitle(const ProductProfile&)
{
    return {"Owner First Name", "Owner Last Name"};
}

QStringList ownerAndPetTitle(const ProductProfile&)
{
    // "Pet Name" and "Pet Breed" appear in animalRecordKeys but not in recordKeys, so this title
    // suits only a product whose fields come from the animal list.
    return {"Owner First Name", "Owner Last Name", "Pet Name", "Pet Breed"};
}

// Writes to the profile itself instead of returning a value, so the table wraps it in
// ProfileCell::run. productDisplayName must already be set when it runs, or the greeting names no
// product.
void viewerWelcomeNote(ProductProfile& profile)
{
    static const char* const note = "Thanks for choosing %1!\n\nAll My Wendrils is a profile management app. "
                                    "On the Mac, you may use this viewer "
                                    "to open profile documents saved in dovrinprofile format.\n\nPlease note "
                                    "this App is a viewer, documents are "
                                    "opened in read-only mode.  While reviewing the profile content, you may "
                                    "arrange note layout as well as edit "
                                    "notes but please keep in mind changes \"can not\" be saved.";
    // arg replaces every %1 in the text with the product name. A percent sign followed by a digit
    // in new wording would be taken as a place marker as well.
    profile.welcomeNote = QString::fromUtf8(note).arg(profile.productDisplayName);
}

// Support address of every product in the table except "All My Wendrils 2", which has its own.
constexpr const char* kInformationMailbox = "info@velk.app";
// Website of the first three products; the vet edition and the student product have their own
// pages, written out in the table.
constexpr const char* kPatientRecordsSite = "https://www.velk.app/all-my-wendrils";

} // namespace

// Patient, animal-patient and student record databases, and the patient record viewer.
const ConfigurationTable& recordKeepingConfigurations()
{
    // clang-format off
    static const ConfigurationTable table{
        {"All My Wendrils", "All My Wendrils 2", "All My Wendrils Viewer", "All My Wendrils Vet Edition",
         "Student Varrows"},
        {
            {"productIcon",
             {ProfileCell::image("all_my_wendrils"), ProfileCell::image("all_my_wendrils2_mac"),
              ProfileCell::image("all_my_wendrils_viewer"), ProfileCell::image("all_my_wendrils_vet"),
              ProfileCell::image("student_varrows")}},
            {"documentExtension", {"dovrinprofile", "dovrinprofile", "dovrinprofile", "dovrinprofile", "profile"}},
            {"templateFolder",
             {"dovrin_human_templates", "dovrin2_templates", "dovrin_human_templates", "dovrin_templates",
              "student_varrows_templates"}},
            {"newDocumentName",
             {"New Patient Database", "New Patient Database", "New Patient Database", "New Patient Database",
              "New Student Database"}},
            {"pageNoun", {"profile", "profile", "profile", "profile", "profile"}},
            {"gettingStartedFile",
             {"basetemplate.dovrinprofile", "basetemplate.dovrinprofile", "basetemplate.dovrinprofile",
              "basetemplate.dovrinprofile", "basetemplate.profile"}},
            {"starterPages",
             {gettingStartedPageOnly, gettingStartedPageOnly, gettingStartedPageOnly, gettingStartedPageOnly,
              gettingStartedPageOnly}},
            {"samplePage",
             {"Jane Doe.dovrinprofile", "Jane Doe 10001.dovrinprofile", "Jane Doe.dovrinprofile", "Fetch.dovrinprofile",
              "Sam Taylor.profile"}},
            {"neverEdited", {none, none, 1, none, none}},
            {"keepUnnamedPage", {1, 1, none, none, 1}},
            {"useOfficialPageName", {1, 1, none, 1, 1}},
            {"refreshIconOnSave", {0, 0, 0, 0, 0}},
            {"refreshAllPagesInLoop", {0, 0, 0, 0, 0}},
            {"templateIconsPerRow", {4, 4, 4, 4, 4}},
            {"welcomeNote", {"", "", ProfileCell::run(viewerWelcomeNote), "", ""}},
            {"canvasWidth", {1500, 1500, 1500, 1500, 1500}},
            {"canvasHeight", {60000, 60000, 60000, 60000, 60000}},
            {"defaultPageWidth", {1000, 1000, 1000, 1000, 1000}},
            {"defaultPageHeight", {1000, 1000, 1000, 1000, 1000}},
            {"canvasScale", {1.0, 1.0, 1.0, 1.0, 1.0}},
            {"selectionHandleLineWidth", {3.0, 2.0, 3.0, 3.0, 3.0}},
            {"screenshotSize", {200, 200, 200, 200, 200}},
            {"inspectorInitiallyOpen", {0, 1, 0, 0, 0}},
            {"dragInspector", {none, 1, none, none, none}},
            {"pageListMinWidth", {120, 150, 120, 250, 120}},
            {"pageIconColumns", {1, 1, 1, 2, 1}},
            {"showPageExtensionInList", {0, 0, 0, 0, 0}},
            {"hideMainLaunchPageOption", {1, 1, 1, 1, 1}},
            {"pageTitlesEnabled", {1, 1, 1, 1, 1}},
            {"lockPageFileName", {1, 1, none, none, none}},
            {"lockPageTitle", {1, 1, none, none, none}},
            {"hideLinkControls", {1, 1, 1, 1, 1}},
            {"hideGrabPageLink", {1, 1, 1, 1, 1}},
            {"hidePositionSettings", {1, 1, 1, 1, 1}},
            {"hideTotalRefreshWebsite", {1, 1, 1, 1, 1}},
            {"hideClickToEnlarge", {1, 1, 1, 1, 1}},
            {"hideTooltipControls", {1, 1, 1, 1, 1}},
            {"objectCatalogName", {none, "AllMyWendrils2", none, none, none}},
            {"maxImportedImageWidth", {600, 600, 600, 600, 600}},
            {"originalImageMaxSize", {-999, -999, -999, -999, -999}},
            {"dateStampNewText", {1, 1, 1, 1, 1}},
            {"sameWidthTableColumns", {none, none, none, none, 1}},
            {"defaultFontSize", {15, 15, 15, 18, 18}},
            {"textCategoryNames",
             {localisedPatientNoteCategories, localisedPatientNoteCategories, patientNoteCategories, vetNoteCategories,
              studentNoteCategories}},
            {"textCategoryFonts", {patientNoteFonts, patientNoteFonts, none, tintedNoteFonts, tintedNoteFonts}},
            {"textCategoryForegroundColors",
             {standardTextStyleForegroundColors, standardTextStyleForegroundColors, none, tintedNoteTextColors,
              tintedNoteTextColors}},
            {"textCategoryFillColors",
             {standardTextStyleFillColors, standardTextStyleFillColors, none, tintedNoteFillColors,
              tintedNoteFillColors}},
            {"note categories chosen by the user",
             {ProfileCell::run(applyCustomTextCategories), ProfileCell::run(applyCustomTextCategories),
              ProfileCell::run(applyCustomTextCategories), ProfileCell::run(applyCustomTextCategories),
              ProfileCell::run(applyCustomTextCategories)}},
            {"colorPalette", {standardPalette, standardPalette, standardPalette, standardPalette, standardPalette}},
            {"showColorView", {0, 0, 0, 0, 0}},
            {"hideStandardFonts", {none, 1, none, none, none}},
            {"fontMenuPreview", {none, 1, none, none, none}},
            {"showProfilePopoverOnOpen", {1, 1, none, 1, 1}},
            {"profileFieldKeys", {recordKeys, recordKeys, viewerRecordKeys, animalRecordKeys, recordKeys}},
            {"supportEmail",
             {kInformationMailbox, "support@velk.app", kInformationMailbox, kInformationMailbox, kInformationMailbox}},
            {"productWebsiteURL",
             {kPatientRecordsSite, kPatientRecordsSite, kPatientRecordsSite, "https://www.velk.app/all-my-wendrils-vet",
              "https://www.velk.app/student-varrows"}},
            {"rateAppURL",
             {"https://www.velk.app/all-my-wendrils/store", "", none, "https://www.velk.app/all-my-wendrils-vet/store",
              "https://www.velk.app/student-varrows/store"}},
            {"pageTileScreenshots", {none, 1, none, none, none}},
            {"pageTitleProfileKeys", {ownerNamesTitle, ownerNamesTitle, none, ownerAndPetTitle, ownerNamesTitle}},
        }};
    // clang-format on
    return table;
}

} // namespace Configurations
