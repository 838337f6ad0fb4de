/*
 * Describes three card products in one table, built on the first call and returned by reference
 * afterwards. Every row holds one cell per product, in the order of the names at the top, so a new
 * product needs a cell at the same position in each row. Cells hold plain values, shared list
 * functions or steps that work on the profile. The sheet rows depend on each other: the template
 * list is filled, a sheet is selected from it, and the selected sheet is then applied. The two
 * Blue Skellow products differ only in icon, template folder, sheet list and store link.
 */
#include "profile/configurations/Configurations.h"
#include "profile/configurations/PrintFamilyAddresses.h"
#include "profile/configurations/PrintProductLists.h"
#include "profile/configurations/SharedLists.h"

namespace Configurations {

namespace {

// Used twice: as the first entry of the business card list, and directly as the selected sheet of
// VirAvivu Gondrel, which has no template list here to pick from. Changing the text therefore
// changes the launch sheet of both products.
constexpr const char* kTenPerLetterSheet = "Business Card - 10 Per Letter Sheet";
// Shared by the two Blue Skellow products; VirAvivu Gondrel takes the label family's address
// instead.
constexpr const char* kBlueSkellowSupportMail = "support@velk.app";
// Both Blue Skellow products link to this general home page, while VirAvivu Gondrel has a product
// page of its own.
constexpr const char* kMakerHomePage = "https://www.velk.app";

// Runs from the printTemplateList cell of the business card designer. It assigns the whole list,
// so entries set earlier are replaced rather than added to.
void fillBusinessCardSheets(ProductProfile& profile)
{
    // Order matters: the first entry becomes the launch sheet, here ten cards on a letter sheet.
    // The paper is stated twice, in the description and in the second argument, and the two have
    // to agree.
    profile.printTemplateList = {
        sheetTemplate(kTenPerLetterSheet, "na-letter"),
        sheetTemplate("Business Card - 8 Per Letter Sheet", "na-letter"),
        sheetTemplate("Business Card - 10 Per A4 Sheet", "A4"),
        sheetTemplate("Business Card - 8 Per A4 Sheet", "A4"),
    };
}

// The eCard designer's counterpart of the business card list, run from the same table row and also
// replacing the list as a whole.
void fillPostCardSheets(ProductProfile& profile)
{
    // These descriptions give only the card size, so the second argument alone tells the paper:
    // the two smaller cards go on letter, the two larger on A4. The 4 by 6 inch card stands first
    // and so is the one selected at launch.
    profile.printTemplateList = {
        sheetTemplate("Post Card - 4\" x 6\"", "na-letter"),
        sheetTemplate("Post Card - 5\" x 7\"", "na-letter"),
        sheetTemplate("Post Card - 6\" x 9\"", "A4"),
        sheetTemplate("Post Card - 6\" x 11\"", "A4"),
    };
}

// The designer opens on the sheet its card pop-up offers first.
void selectFirstTemplateSheet(ProductProfile& profile)
{
    // Needs the list filled beforehand, which is why the selectedPrintSheet row stands below the
    // printTemplateList row. With an empty list the earlier selection stays, since first() must
    // not be called on an empty list. The selection is kept as the sheet's description; after
    // fillBusinessCardSheets it comes from the ten per letter sheet entry.
    if (!profile.printTemplateList.isEmpty())
        profile.selectedPrintSheet = profile.printTemplateList.first()->templateDescription();
}

} // namespace

// Business card and post card designers: the canvas is one card of the sheet chosen at launch.
const ConfigurationTable& businessCardConfigurations()
{
    // clang-format off
    static const ConfigurationTable table{
        {"VirAvivu Gondrel", "Blue Skellow Business Card Designer", "Blue Skellow eCard Designer"},
        {
            {"productIcon",
             {ProfileCell::image("business_cards_blorvin"),
              ProfileCell::image("quorvik_business_card_designer"),
              ProfileCell::image("blue_skellow_ecard_designer")}},
            {"documentExtension", {"vintrosk", "vintrosk", "vintrosk"}},
            {"templateFolder", {"viravivu_templates", "quorvikcards_templates", "ecard_templates"}},
            {"newDocumentName",
             {"New Design Project", "New Business Card Project", "New Business Card Project"}},
            {"pageNoun", {"card", "1", "1"}},
            {"gettingStartedFile", {"blank/Blank.vintrosk", "blank/Blank.vintrosk", "blank/Blank.vintrosk"}},
            {"starterPages", {gettingStartedPageOnly, gettingStartedPageOnly, gettingStartedPageOnly}},
            {"singleDocumentMode", {none, 1, 1}},
            {"keepUnnamedPage", {1, 1, 1}},
            {"useOfficialPageName", {1, none, none}},
            {"refreshIconOnSave", {1, 1, 1}},
            {"refreshAllPagesInLoop", {1, 0, 0}},
            {"templateIconsPerRow", {4, 999, 999}},
            {"welcomeNote", {"", "", ""}},
            {"selectionHandleLineWidth", {4.0, 3.0, 3.0}},
            {"snapshotFullCanvas", {1, 1, 1}},
            {"inspectorInitiallyOpen", {none, 1, 1}},
            {"dragInspector", {none, 1, 1}},
            {"pageListMinWidth", {320, 300, 300}},
            {"pageIconColumns", {2, 2, 2}},
            {"showPageExtensionInList", {0, 1, 1}},
            {"hidePageSearchField", {none, 1, 1}},
            {"plainPageTileLabels", {none, 1, 1}},
            {"baseTemplateTileOption", {none, 1, 1}},
            {"pageTileExtraView", {none, 1, 1}},
            {"hideMainLaunchPageOption", {1, none, none}},
            {"pageTitlesEnabled", {0, 1, 1}},
            {"fullWebsiteSettings", {none, 1, 1}},
            {"lockPageFileName", {1, none, none}},
            {"hideLinkControls", {1, 1, 1}},
            {"hideGrabPageLink", {1, 1, 1}},
            {"hidePositionSettings", {1, 1, 1}},
            {"hideClickToEnlarge", {1, none, none}},
            {"hideTooltipControls", {1, none, none}},
            {"objectCatalogName", {"Cards", "QuorvikVirAvivu", "QuorvikVirAvivu"}},
            {"maxImportedImageWidth", {600, 600, 600}},
            {"originalImageMaxSize", {-999, -999, -999}},
            {"dateStampNewText", {0, 0, 0}},
            {"tableCellSelection", {none, 1, 1}},
            {"sameWidthTableColumns", {1, 1, 1}},
            {"defaultFontSize", {70, 15, 15}},
            {"cornerTextInset", {1, none, none}},
            {"textCategoryNames", {standardTextStyleNames, standardTextStyleNames, standardTextStyleNames}},
            {"textCategoryFonts", {fennickTextStyleFonts, standardTextStyleFonts, standardTextStyleFonts}},
            {"textCategoryForegroundColors",
             {standardTextStyleForegroundColors, standardTextStyleForegroundColors,
              standardTextStyleForegroundColors}},
            {"textCategoryFillColors",
             {standardTextStyleFillColors, standardTextStyleFillColors, standardTextStyleFillColors}},
            {"colorPalette", {extendedPalette, uniqueExtendedPalette, uniqueExtendedPalette}},
            {"showColorView", {0, 1, 1}},
            {"wideBorderRange", {1, 1, 1}},
            {"hideStandardFonts", {1, 1, 1}},
            {"fontMenuPreview", {1, 1, 1}},
            {"transparentBackgroundAllowed", {1, none, none}},
            {"printSheetDesign", {none, 1, 1}},
            {"printTemplateList",
             {none, ProfileCell::run(fillBusinessCardSheets), ProfileCell::run(fillPostCardSheets)}},
            // The canvas, page and preview sizes and the scale come from the launch sheet.
            {"selectedPrintSheet",
             {kTenPerLetterSheet, ProfileCell::run(selectFirstTemplateSheet),
              ProfileCell::run(selectFirstTemplateSheet)}},
            {"apply print sheet",
             {ProfileCell::run(applySelectedPrintSheet), ProfileCell::run(applySelectedPrintSheet),
              ProfileCell::run(applySelectedPrintSheet)}},
            {"paperSizeChoice", {1, 0, 0}},
            {"personalizedTagList",
             {personalAndCompanyMergeTags, personalAndCompanyMergeTags, personalAndCompanyMergeTags}},
            {"supportEmail", {kLabelFamilyInfoMail, kBlueSkellowSupportMail, kBlueSkellowSupportMail}},
            {"productWebsiteURL", {"https://www.velk.app/viravivu-gondrel", kMakerHomePage, kMakerHomePage}},
            {"rateAppURL",
             {"https://www.velk.app/viravivu-gondrel/store",
              "https://www.velk.app/blue-skellow-business-card-designer/store",
              "https://www.velk.app/blue-skellow-ecard-designer/store"}},
            {"userGuideFile", {"VirAvivuGondrelForMac.PDF", "", ""}},
        }};
    // clang-format on
    return table;
}

} // namespace Configurations
