/*
 * Drives an undo check over tables of rows, where each row names one action, the objects it is run
 * on and the undo step it should leave. Two tests compare the tables with what the running program
 * offers, the enabled menu actions and the inspector's binding table, so an action or key without
 * a row fails. The menu and inspector tables are then cut into slices that become the parameters
 * of two parameterized suites, and each slice hands its rows one by one to the fixture's check.
 * The short table of window changes goes through the same check in a single test. A new menu
 * action therefore needs a row in kRows, and a new inspector key one in kInspectorWrites.
 */
#include "EveryActionUndoSupport.h"

#include "inspector/bindings/InspectorBindingTable.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

// Every action of the canvas's context menu, of the application's Edit, Format and Add New menus and every
// write of the inspector that is enabled on a page holding every object kind is one named undo step: undone,
// the page saves as it did before; redone, as it did after; and nothing but what the action touched
// changed. Actions that change nothing the page saves are listed with the reason.

namespace {

using Menu = EveryActionUndo::Menu;
using Row = EveryActionUndo::Row;

// clang-format off
// Objects by the names the prepared page gives them: text, text2, picture, line, snippet, table, table2,
// gallery, slideshow, section, field (a text field), choices (a multiple choice), boxes (check boxes).
// A click point other than the first object's centre is given where the action works on what lies under it.
const Row kRows[] = {
    // The context menu
    {Menu::Canvas, "showCodeEditor", "snippet", nullptr, "opens the code editor; its own changes are undone there"},
    {Menu::Canvas, "applyHTMLSnippetFormattingOption", "snippet", "Apply Snippet Formatting", nullptr, {}, EveryActionUndo::snippetFormatting},
    {Menu::Canvas, "removeHTMLSnippetFormattingOption", "snippet", "Remove Snippet Formatting", nullptr, {}, EveryActionUndo::snippetFormatted},
    {Menu::Canvas, "autoAdjustSnippetSize", "snippet", "Auto Adjust Snippet Size", nullptr, {}, EveryActionUndo::sizedSnippet},
    {Menu::Canvas, "editSlideshow", "slideshow", nullptr, "opens the slideshow window"},
    {Menu::Canvas, "deleteSlide", "slideshow", "Delete Slide"},
    {Menu::Canvas, "replaceSlide", "slideshow", "Replace Slide", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "linkSlide", "slideshow", nullptr, "opens the slide's link window"},
    {Menu::Canvas, "automateSlideShow", "slideshow", "Set Auto Scrolling"},
    {Menu::Canvas, "groupObjects", "text,picture", "Group"},
    {Menu::Canvas, "unGroupObjects", "text,picture", "Ungroup", nullptr, {}, EveryActionUndo::grouped},
    {Menu::Canvas, "lockObjects", "text,picture", "Lock"},
    {Menu::Canvas, "unLockObjects", "text,picture", "Unlock", nullptr, {}, EveryActionUndo::locked},
    {Menu::Canvas, "scrollLockObjects", "text", "Scroll Lock"},
    {Menu::Canvas, "unScrollLockObjects", "text", "Remove Scroll Lock", nullptr, {}, EveryActionUndo::scrollLocked},
    {Menu::Canvas, "matchScreenWidth", "text", "Match Screen Width", nullptr, {}, EveryActionUndo::scrollLocked},
    {Menu::Canvas, "unMatchScreenWidth", "text", "Remove Match Screen Width", nullptr, {}, EveryActionUndo::matchingScreen},
    {Menu::Canvas, "bringToFront", "picture", "Bring To Front"},
    {Menu::Canvas, "bringForward", "text2", "Bring Forward", nullptr, {}, EveryActionUndo::overlapping},
    {Menu::Canvas, "sendBackward", "picture", "Send Backward", nullptr, {}, EveryActionUndo::overlapping},
    {Menu::Canvas, "sendToBack", "picture", "Send To Back"},
    {Menu::Canvas, "alignLeftEdges", "text,picture", "Align Left Edges"},
    {Menu::Canvas, "alignRightEdges", "text,picture", "Align Right Edges"},
    {Menu::Canvas, "alignTopEdges", "text,line", "Align Top Edges"},
    {Menu::Canvas, "alignBottomEdges", "text,picture", "Align Bottom Edges"},
    {Menu::Canvas, "alignHorizontalCenters", "text,picture", "Align Horizontal Centers"},
    {Menu::Canvas, "alignVerticalCenters", "text,picture", "Align Vertical Centers"},
    {Menu::Canvas, "alignHorizontalSpacing", "text,picture,text2", "Space Horizontally"},
    {Menu::Canvas, "alignVerticalSpacing", "text,picture,text2", "Space Vertically"},
    {Menu::Canvas, "makeSameWidth", "text,text2", "Make Same Width"},
    {Menu::Canvas, "makeSameHeight", "text,text2", "Make Same Height"},
    {Menu::Canvas, "makeSameSize", "text,text2", "Make Same Size"},
    {Menu::Canvas, "makeNaturalSize", "picture", "Make Natural Size", nullptr, {}, EveryActionUndo::stretched},
    {Menu::Canvas, "alignWithGrid", "text2", "Grid Selected Graphics"},
    {Menu::Canvas, "centerGroup", "text", "Center On Page"},
    {Menu::Canvas, "centerWithinGroup", "text", "Center Within Group", nullptr, {}, EveryActionUndo::groupedWithPicture},
    {Menu::Canvas, "centerOnCanvas", "text", "Center On Canvas"},
    {Menu::Canvas, "configureTableGrid", "table", nullptr, "opens the table grid window"},
    {Menu::Canvas, "cut", "picture", "Cut"},
    {Menu::Canvas, "copy", "picture", nullptr, "copies to the clipboard; the page is unchanged"},
    {Menu::Canvas, "paste", "picture", "Paste", nullptr, {}, EveryActionUndo::copied},
    {Menu::Canvas, "duplicate", "picture", "Duplicate"},
    {Menu::Canvas, "joinTablesVertically", "table,table2", "Join Tables Vertically"},
    {Menu::Canvas, "joinTablesHorizontally", "table,table2", "Join Tables Horizontally"},
    {Menu::Canvas, "transformTable", "table", "Swap Rows And Columns"},
    {Menu::Canvas, "moveTableRowUp", "table", "Move Row Up", nullptr, {180, 500}},
    {Menu::Canvas, "moveTableRowDown", "table", "Move Row Down", nullptr, {60, 430}},
    {Menu::Canvas, "moveTableRowLeft", "table", "Move Column Left", nullptr, {180, 430}},
    {Menu::Canvas, "moveTableRowRight", "table", "Move Column Right", nullptr, {60, 430}},
    {Menu::Canvas, "insertTableRow", "table", "Insert Row", nullptr, {60, 430}},
    {Menu::Canvas, "insertTableColumn", "table", "Insert Column", nullptr, {60, 430}},
    {Menu::Canvas, "deleteTableRow", "table", "Delete Row", nullptr, {60, 430}},
    {Menu::Canvas, "deleteTableColumn", "table", "Delete Column", nullptr, {60, 430}},
    {Menu::Canvas, "refreshTableOfContents", "table", "Refresh Table Of Contents", nullptr, {}, EveryActionUndo::tableOfContents},
    {Menu::Canvas, "launchCropImagePanel", "picture", nullptr, "opens the crop window"},
    {Menu::Canvas, "launchReplaceImage", "picture", "Replace Image", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "setClickToEnlargeLight", "picture", "Light Backdrop"},
    {Menu::Canvas, "setClickToEnlargeDark", "picture", "Dark Backdrop"},
    {Menu::Canvas, "setClickToEnlargeClear", "picture", "Clear Backdrop"},
    {Menu::Canvas, "disableClickToEnlarge", "picture", "Remove Click to Enlarge", nullptr, {}, EveryActionUndo::enlarging},
    {Menu::Canvas, "addGalleryImage", "gallery", "Add Images To Gallery", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "configureGalleryGrid", "gallery", nullptr, "opens the gallery grid window"},
    {Menu::Canvas, "configureGalleryImageCaption", "gallery", nullptr, "opens the caption window", {340, 450}},
    {Menu::Canvas, "replaceGalleryImage", "gallery", "Replace Image", nullptr, {340, 450}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "deleteGalleryImage", "gallery", "Delete Image", nullptr, {340, 450}},
    {Menu::Canvas, "moveImageUp", "gallery", "Move Up", nullptr, {340, 500}, EveryActionUndo::galleryOfTwoRows},
    {Menu::Canvas, "moveImageDown", "gallery", "Move Down", nullptr, {340, 440}, EveryActionUndo::galleryOfTwoRows},
    {Menu::Canvas, "moveImageLeft", "gallery", "Move Left", nullptr, {440, 450}},
    {Menu::Canvas, "moveImageRight", "gallery", "Move Right", nullptr, {340, 450}},
    {Menu::Canvas, "addGalleryImageToTable", "table", "Add Images To Table", nullptr, {60, 430}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "deleteTableImage", "table", "Delete Table Image", nullptr, {180, 500}},
    {Menu::Canvas, "addSectionBackgroundImage", "table", "Add Background Image", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "removeTableBackgroundImage", "table", "Remove Background Image", nullptr, {}, EveryActionUndo::tableBackground},
    {Menu::Canvas, "addSlideshowImage", "slideshow", "Add Images To Slideshow", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::Canvas, "markAsReplyTo", "email", "Mark As Reply-To Email"},
    {Menu::Canvas, "makeFormMandatory", "field", "Make Mandatory"},
    {Menu::Canvas, "makeFormOptional", "field", "Make Optional", nullptr, {}, EveryActionUndo::mandatory},
    {Menu::Canvas, "addNewMultipleChoiceOption", "choices", "Add Multiple Choice Option"},
    {Menu::Canvas, "addNewCheckboxChoiceOption", "boxes", "Add Checkbox Option"},
    {Menu::Canvas, "launchSavedTextWindow", "text", nullptr, "opens the saved text window; saved texts are the user's, not the page's"},
    {Menu::Canvas, "addToSavedTextWindow", "text", nullptr, "keeps the text among the user's saved texts; the page is unchanged"},
    {Menu::Canvas, "drawStartArrow", "line", "Draw Start Arrow", nullptr, {}, EveryActionUndo::noArrows},
    {Menu::Canvas, "hideStartArrow", "line", "Hide Start Arrow"},
    {Menu::Canvas, "drawEndArrow", "line", "Draw End Arrow", nullptr, {}, EveryActionUndo::noArrows},
    {Menu::Canvas, "hideEndArrow", "line", "Hide End Arrow"},
    {Menu::Canvas, "multiplyNewShapes", "text", nullptr, "opens the branch window", {}, EveryActionUndo::branching},
    {Menu::Canvas, "createZoomBubble", "text", "Create Zoom Bubble", nullptr, {}, EveryActionUndo::bubbleOverPicture},
    {Menu::Canvas, "applyLinkPopOver", "picture", nullptr, "opens the link popover"},
    {Menu::Canvas, "applyTooltip", "picture", nullptr, "opens the tooltip popover"},
    {Menu::Canvas, "applyLayerIndex", "picture", nullptr, "opens the layer index popover"},
    {Menu::Canvas, "removeManualLayerIndex", "picture", "Remove Layer Index", nullptr, {}, EveryActionUndo::layerIndexed},
    {Menu::Canvas, "grabCopyStyle", "text", nullptr, "remembers the style; the page is unchanged"},
    {Menu::Canvas, "applyPasteStyle", "text2", "Paste Style", nullptr, {}, EveryActionUndo::styleCopiedFromText},
    {Menu::Canvas, "applyPasteStyle", "table2", "Paste Style", nullptr, {}, EveryActionUndo::styleCopiedFromTable},
    {Menu::Canvas, "delete", "picture", "Delete"},

    // Edit
    {Menu::Edit, "undo", "picture", nullptr, "steps the undo stack itself"},
    {Menu::Edit, "redo", "picture", nullptr, "steps the undo stack itself"},
    {Menu::Edit, "cut", "text", "Cut"},
    {Menu::Edit, "copy", "text", nullptr, "copies to the clipboard; the page is unchanged"},
    {Menu::Edit, "paste", "text", "Paste", nullptr, {}, EveryActionUndo::copied},
    {Menu::Edit, "duplicate", "text", "Duplicate"},
    {Menu::Edit, "deleteSelection", "text", "Delete"},
    {Menu::Edit, "selectAll", "text", nullptr, "selects; the page is unchanged"},
    {Menu::Edit, "deselectAll", "text", nullptr, "selects; the page is unchanged"},

    // Format
    {Menu::Format, "bringToFront", "line", "Bring To Front"},
    {Menu::Format, "sendToBack", "line", "Send To Back"},
    {Menu::Format, "bringForward", "text2", "Bring Forward", nullptr, {}, EveryActionUndo::overlapping},
    {Menu::Format, "sendBackward", "picture", "Send Backward", nullptr, {}, EveryActionUndo::overlapping},
    {Menu::Format, "alignLeftEdges", "text,line", "Align Left Edges"},
    {Menu::Format, "alignRightEdges", "text,line", "Align Right Edges"},
    {Menu::Format, "alignTopEdges", "text,snippet", "Align Top Edges"},
    {Menu::Format, "alignBottomEdges", "text,line", "Align Bottom Edges"},
    {Menu::Format, "alignHorizontalCenters", "text,line", "Align Horizontal Centers"},
    {Menu::Format, "alignVerticalCenters", "text,line", "Align Vertical Centers"},
    {Menu::Format, "alignHorizontalSpacing", "text,line,text2", "Space Horizontally"},
    {Menu::Format, "alignVerticalSpacing", "text,line,text2", "Space Vertically"},
    {Menu::Format, "alignWithGrid", "text2", "Grid Selected Graphics"},
    {Menu::Format, "makeSameWidth", "text,picture", "Make Same Width"},
    {Menu::Format, "makeSameHeight", "text,picture", "Make Same Height"},
    {Menu::Format, "makeSameSize", "text,picture", "Make Same Size"},
    {Menu::Format, "makeNaturalSize", "picture", "Make Natural Size", nullptr, {}, EveryActionUndo::stretched},
    {Menu::Format, "showCodeEditor", "snippet", nullptr, "opens the code editor; its own changes are undone there"},

    // Add New
    {Menu::AddNew, "showTextViewPopOver", "", nullptr, "opens the text box popover"},
    {Menu::AddNew, "addNewImage", "", "Image", nullptr, {}, EveryActionUndo::choosePicture},
    {Menu::AddNew, "showShapePopOver", "", nullptr, "opens the shape popover"},
    {Menu::AddNew, "addLine", "", "Solid Line"},
    {Menu::AddNew, "addLineDashed", "", "Dashed Line"},
    {Menu::AddNew, "addLineDotted", "", "Dotted Line"},
    {Menu::AddNew, "addNewTable", "", "Table"},
    {Menu::AddNew, "addNewTableSiteMap", "", "Site Map"},
    {Menu::AddNew, "addNewTableSiteMapH", "", "Horizontal Site Map"},
    {Menu::AddNew, "addNewGallery", "", "Gallery"},
    {Menu::AddNew, "addSlideshow", "", "Slideshow"},
    {Menu::AddNew, "addNewHTMLSnippet", "", "HTML Snippet"},
    {Menu::AddNew, "addYouTubeHTMLSnippet", "", "Video"},
    {Menu::AddNew, "addPaypalSnippet", "", "Buy Now Button"},
    {Menu::AddNew, "addVelkLink", "", "Made with HTML Velk Pro"},
    {Menu::AddNew, "addVelkLink2", "", "Made on my Mac with Velk"},
    {Menu::AddNew, "addVelkLink3", "", "Powered by Velk"},
    {Menu::AddNew, "addVelkLink4", "", "Proudly web designed with Velk"},
    {Menu::AddNew, "addTextField", "", "Text Field"},
    {Menu::AddNew, "addEmailTextField", "", "Email Field"},
    {Menu::AddNew, "addParagraph", "", "Paragraph"},
    {Menu::AddNew, "addMultipleChoice", "", "Multiple Choice"},
    {Menu::AddNew, "addCheckboxes", "", "Checkboxes"},
    {Menu::AddNew, "addBotCheckerTextField", "", "Bot Check"},
    {Menu::AddNew, "addSubmitButton", "", "Submit Button"},
    {Menu::AddNew, "multiplyNewShapes", "text", nullptr, "opens the branch window", {}, EveryActionUndo::branching},
    {Menu::AddNew, "addPerson_FirstName", "", "First Name"},
    {Menu::AddNew, "addPerson_LastName", "", "Last Name"},
    {Menu::AddNew, "addPerson_Title", "", "Title"},
    {Menu::AddNew, "addPerson_JobTitle", "", "Job Title"},
    {Menu::AddNew, "addPerson_CompanyName", "", "Company Name"},
    {Menu::AddNew, "addPerson_Email", "", "Email"},
    {Menu::AddNew, "addPerson_Phone", "", "Phone"},
    {Menu::AddNew, "addPerson_FullAddress", "", "Full Address"},
    {Menu::AddNew, "addPerson_Address_Street", "", "Street"},
    {Menu::AddNew, "addPerson_Address_City", "", "City"},
    {Menu::AddNew, "addPerson_Address_State", "", "State"},
    {Menu::AddNew, "addPerson_Address_Zipcode", "", "Zip Code"},
    {Menu::AddNew, "addPerson_Address_Country", "", "Country"},
};
// Every key an inspector control binds, written on an object that shows it, with the step it makes.
const Row kInspectorWrites[] = {
    {Menu::Inspector, "initialLaunchStateFlag", "text", "Change of Initial State", nullptr, {}, nullptr, 1, "a text box saves its initial state only in products that hide objects at launch"},
    {Menu::Inspector, "xPosition", "text", "Change of X Position", nullptr, {}, nullptr, 55},
    {Menu::Inspector, "yPosition", "picture", "Change of Y Position", nullptr, {}, nullptr, 45},
    {Menu::Inspector, "width", "text", "Change of Width", nullptr, {}, nullptr, 250},
    {Menu::Inspector, "height", "picture", "Change of Height", nullptr, {}, nullptr, 70},
    {Menu::Inspector, "sectionIDString", "text", "Change of Section ID", nullptr, {}, nullptr, "intro", "a text box outside sections saves no section id"},
    {Menu::Inspector, "onClickHideString", "text", "Change of On Click Hide", nullptr, {}, nullptr, "snip"},
    {Menu::Inspector, "onClickShowString", "text", "Change of On Click Show", nullptr, {}, nullptr, "snip"},
    {Menu::Inspector, "topPadding", "text", "Change of Top Padding", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "bottomPadding", "text", "Change of Bottom Padding", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "leftPadding", "text", "Change of Left Padding", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "rightPadding", "text", "Change of Right Padding", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "topMargin", "text", "Change of Top Margin", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "bottomMargin", "text", "Change of Bottom Margin", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "leftMargin", "text", "Change of Left Margin", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "rightMargin", "text", "Change of Right Margin", nullptr, {}, nullptr, 7},
    {Menu::Inspector, "topPaddingType", "text", "Change of Top Padding Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "bottomPaddingType", "text", "Change of Bottom Padding Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "leftPaddingType", "text", "Change of Left Padding Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "rightPaddingType", "text", "Change of Right Padding Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "topMarginType", "text", "Change of Top Margin Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "bottomMarginType", "text", "Change of Bottom Margin Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "leftMarginType", "text", "Change of Left Margin Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "rightMarginType", "text", "Change of Right Margin Unit", nullptr, {}, nullptr, "pixel"},
    {Menu::Inspector, "topPaddingLevelString", "text", "Change of Top Padding Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "bottomPaddingLevelString", "text", "Change of Bottom Padding Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "leftPaddingLevelString", "text", "Change of Left Padding Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "rightPaddingLevelString", "text", "Change of Right Padding Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "topMarginLevelString", "text", "Change of Top Margin Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "bottomMarginLevelString", "text", "Change of Bottom Margin Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "leftMarginLevelString", "text", "Change of Left Margin Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "rightMarginLevelString", "text", "Change of Right Margin Level", nullptr, {}, nullptr, "Large", "levels are saved by responsive pages only"},
    {Menu::Inspector, "fontFamily", "text", "Change of Font", nullptr, {}, nullptr, "Georgia", "the text takes the font when the control applies its style"},
    {Menu::Inspector, "fontSize", "text", "Change of Font Size", nullptr, {}, nullptr, 24, "the text takes the size when the control applies its style"},
    {Menu::Inspector, "fontAlignment", "text", "Change of Text Alignment", nullptr, {}, nullptr, 2, "the text takes the alignment when the control applies its style"},
    {Menu::Inspector, "verticalAlignment", "text", "Change of Vertical Alignment", nullptr, {}, nullptr, 1},
    {Menu::Inspector, "borderStyle", "picture", "Change of Border Style", nullptr, {}, nullptr, "dashed"},
    {Menu::Inspector, "borderWidth", "picture", "Change of Border Width", nullptr, {}, nullptr, 3},
    {Menu::Inspector, "cornerRadius", "picture", "Change of Corner Radius", nullptr, {}, nullptr, 8, "a picture saves no corner radius"},
    {Menu::Inspector, "opacity", "picture", "Change of Opacity", nullptr, {}, nullptr, 0.5},
    {Menu::Inspector, "reflection", "picture", "Change of Reflection", nullptr, {}, nullptr, 0.5},
    {Menu::Inspector, "lineSpacing", "text", "Change of Line Spacing", nullptr, {}, nullptr, 1.5},
    {Menu::Inspector, "shadowFlag", "text", "Change of Shadow", nullptr, {}, nullptr, 0},
    {Menu::Inspector, "link", "picture", "Change of Link", nullptr, {}, nullptr, "http://example.org/other"},
    {Menu::Inspector, "linkOption", "picture", "Change of Link Target", nullptr, {}, nullptr, "_blank"},
    {Menu::Inspector, "altText", "picture", "Change of Alt Text", nullptr, {}, nullptr, "Another picture"},
    {Menu::Inspector, "scrollFlag", "text", "Change of Scroll Lock", nullptr, {}, nullptr, 1},
    {Menu::Inspector, "moveLock", "text", "Change of Lock", nullptr, {}, nullptr, 1},
    {Menu::Inspector, "shadowRadius", "picture", "Change of Shadow Blur", nullptr, {}, nullptr, 9},
    {Menu::Inspector, "shadowHorizontalOffset", "picture", "Change of Shadow Horizontal Offset", nullptr, {}, nullptr, 4},
    {Menu::Inspector, "shadowVerticalOffset", "picture", "Change of Shadow Vertical Offset", nullptr, {}, nullptr, 4},
    {Menu::Inspector, "maskFlag", "picture", "Change of Mask", nullptr, {}, nullptr, 1, "a picture without a mask saves no mask flag"},
    {Menu::Inspector, "rotationAngle", "picture", "Change of Rotation", nullptr, {}, nullptr, 25},
    {Menu::Inspector, "responsiveAlignment", "text", "Change of Responsive Alignment", nullptr, {}, nullptr, 1},
    {Menu::Inspector, "responsiveResizeFlag", "picture", "Change of Responsive Size", nullptr, {}, nullptr, 1},
};
// Changes made in the windows the canvas opens, each one step named after the menu item of its window. The
// slideshow stands in the section's second column, which the section grid fits it into.
const Row kWindowChanges[] = {
    {.menu = Menu::Window, .action = "configureTableGrid", .select = "table", .undoName = "Configure Table Grid", .drive = EveryActionUndo::typeColumnWidth},
    {.menu = Menu::Window, .action = "configureSectionWindowController", .select = "section,slideshow", .undoName = "Configure Section Grid", .drive = EveryActionUndo::saveSectionGrid},
    {.menu = Menu::Window, .action = "editSlideshow", .select = "slideshow", .undoName = "Edit Slideshow", .drive = EveryActionUndo::linkSlideInEditor},
    {.menu = Menu::Window, .action = "editSlideshow", .select = "slideshow", .undoName = "Edit Slideshow", .drive = EveryActionUndo::replaceSlideInEditor},
};
// Actions of the menus that the document window never enables, with the reason.
const struct {
    // Matched by name alone, whatever menu the action turns up in. These names have no row in
    // kRows, so one that becomes enabled fails the test twice: once as an action without a row and
    // once with the reason given here. configureSectionWindowController still has a row in
    // kWindowChanges, where the name stands for the window and the row's drive makes the change.
    const char* action;
    // Appended to the failure message after the word "though", so it has to read as a clause:
    // "canvas configureSectionWindowController (selected: section), though the menu never offers
    // the section grid window".
    const char* reason;
} kNeverOffered[] = {
    {"configureSectionWindowController", "the menu never offers the section grid window"},
    {"showOrHideGridInspector", "the application, not the document window, shows the grid settings"},
    {"switchAddNewLayout_Current", "the application keeps where new objects go; the page is unchanged"},
    {"switchAddNewLayout_End", "the application keeps where new objects go; the page is unchanged"},
};
// clang-format on

class EveryActionUndoTest : public EveryActionUndo::Fixture {};

// Compares in one direction, from the enabled actions to the rows. A row whose action is not
// enabled does not fail here; running the row is left to the parameterized test.
TEST_F(EveryActionUndoTest, EveryEnabledActionOfTheMenusHasARow)
{
    // Collected over the whole loop and reported in one failure, so a single run shows all the
    // rows still to be written.
    QStringList missing;
    // The list holds actions together with the selection they were found under, which is why the
    // failure text can say what to select to see the action.
    const QList<EveryActionUndo::EnabledAction> enabled = enabledActions();
    // Guards the loops below, which would pass without checking anything if the list came back
    // empty. The bound is a floor well under the 161 rows of kRows, not an exact count, so adding
    // or removing a few actions does not touch it.
    EXPECT_GT(enabled.size(), 100) << "the prepared page enables the menus' actions";
    // The loop variable hides the list of the same name inside the body only; the range is bound
    // to the list before the variable comes into scope.
    for (const EveryActionUndo::EnabledAction& enabled : enabled) {
        // The selection is left out of the comparison, so a row written for one selection covers
        // the action under the others too. The menu does count: cut is in both the context menu
        // and the Edit menu and needs a row for each, as the two may reach the page by different
        // ways.
        const bool listed = std::any_of(std::begin(kRows), std::end(kRows), [&](const Row& row) {
            return row.menu == enabled.menu && enabled.action == QLatin1String(row.action);
        });
        // Descriptions include the selection, so the same action missing under two selections
        // gives two lines, such as "Edit cut (selected: text)" and "Edit cut (selected: picture)",
        // while an exact repeat is dropped.
        if (!listed && !missing.contains(enabled.describe()))
            missing << enabled.describe();
    }
    // An expectation rather than an assertion, so the check for actions that should stay disabled
    // still runs when rows are missing. The text is converted because the test library writes its
    // messages to a standard stream.
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    // Filled by the reverse check: here a match is the failure, where above the lack of one was.
    QStringList offered;
    // Asks the menus anew instead of reusing the first list. The returned list is a temporary,
    // which the range loop keeps alive until it ends.
    for (const EveryActionUndo::EnabledAction& enabled : enabledActions()) {
        // Goes through the whole small table without stopping at a match; the names in it differ,
        // so an enabled action adds at most one line.
        for (const auto& never : kNeverOffered) {
            if (enabled.action == QLatin1String(never.action))
                offered << enabled.describe() + QStringLiteral(", though ") + QLatin1String(never.reason);
        }
    }
    // Empty as long as the document window leaves all four actions disabled. When one of them
    // becomes available on purpose, move it out of kNeverOffered and give it a row in kRows.
    EXPECT_TRUE(offered.isEmpty()) << offered.join(u'\n').toStdString();
}

// A run of rows of one menu, checked in a test of its own so that the rows run side by side; named after the
// menu and, where its rows are shared out in several slices, the slice's number.
struct Slice {
    // A view into one of the static tables, not a copy. The table has to outlive the slice, which
    // holds for kRows and kInspectorWrites because they last as long as the program.
    std::span<const Row> rows;
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters, digits and underscores only.
    std::string name;
};

// The test library finds this overload through the namespace of Slice, so it must stay beside the
// type. With it a failure reports its parameter as "Canvas_1, 15 rows"; without it the library
// would fall back to dumping the bytes of the object.
void PrintTo(const Slice& slice, std::ostream* out)
{
    *out << slice.name << ", " << slice.rows.size() << " rows";
}

// Passed as the last argument of both instantiations. Without it the test library would number the
// parameters, and a failing test's name would not tell which menu it belongs to.
std::string sliceName(const ::testing::TestParamInfo<Slice>& info)
{
    // Returned unchanged, so whatever slices puts into the name has to satisfy the test library's
    // rules for test names; it refuses duplicates and other characters.
    return info.param.name;
}

// The rows of the table, each menu's in slices of at most `size`.
std::vector<Slice> slices(std::span<const Row> table, size_t size)
{
    // Indexed by the value of Menu, so the order must follow the enumeration and a new menu needs
    // an entry at its place. The names differ from those in EnabledAction::describe, which may
    // hold spaces: "Add New" there is "AddNew" here, as a test name allows no space.
    static const char* const kMenuNames[] = {"Canvas", "Edit", "Format", "AddNew", "Inspector", "Window"};
    std::vector<Slice> result;
    // No step in the loop head: the body finds the end of the current menu's run and moves on to
    // it. An empty table gives no slices.
    for (size_t from = 0; from < table.size();) {
        // Starts at the run's own first row, which matches itself, so the run holds at least one
        // row and the outer loop is sure to advance.
        size_t to = from;
        // The bound is tested before the row is read, so the last run ends at the end of the
        // table. Runs are made of neighbouring rows only: a menu whose rows stood in two places
        // would give two runs with the same names, which the test library rejects, so keep the
        // rows of a menu together.
        while (to < table.size() && table[to].menu == table[from].menu)
            ++to;
        // Division rounded up, which needs a size of at least 1. With a size of 16, the 95 context
        // menu rows give 110 / 16 = 6 parts, the 9 Edit rows 24 / 16 = 1 and the 18 Format rows 33
        // / 16 = 2.
        const size_t parts = (to - from + size - 1) / size;
        // There are never more parts than rows in the run, so no part comes out empty.
        for (size_t part = 0; part < parts; ++part) {
            // Multiplies before dividing, which spreads the remainder over the parts instead of
            // leaving a short one at the end. The 95 context menu rows are cut at 0, 15, 31, 47,
            // 63, 79 and 95: one slice of 15 and five of 16. Dividing first would lose the
            // remainder and drop rows.
            const size_t begin = from + (to - from) * part / parts;
            // The same formula with the next part number, so a slice ends exactly where the next
            // one begins; for the last part it comes to the end of the run. No slice exceeds the
            // size asked for, because the number of parts was rounded up.
            const size_t end = from + (to - from) * (part + 1) / parts;
            // The menu is read from the run's first row, which stands for the whole run since its
            // rows share one menu.
            std::string name = kMenuNames[int(table[from].menu)];
            // Numbers start at 1 and appear only when a run is split: the Edit rows stay "Edit",
            // while the Format rows become "Format_1" and "Format_2" with 9 rows each.
            if (parts > 1)
                name += "_" + std::to_string(part + 1);
            // Takes an offset and a length, not two positions, hence the subtraction.
            result.push_back({table.subspan(begin, end - begin), name});
        }
        // Continues with the first row of the next menu; this is the step the loop head leaves
        // out.
        from = to;
    }
    // The slices come in table order, which TheSlicesHoldEveryRow relies on when it compares their
    // start addresses.
    return result;
}

// Every row of the tables is in one slice.
TEST_F(EveryActionUndoTest, TheSlicesHoldEveryRow)
{
    // The spans are written out because the two arrays have different lengths and so different
    // types, and a braced list needs a single type. kWindowChanges is absent because it is run
    // whole, without slices.
    for (const std::span<const Row> table : {std::span<const Row>(kRows), std::span<const Row>(kInspectorWrites)}) {
        // Rows covered so far, and at the same time the index at which the next slice has to
        // begin.
        size_t sliced = 0;
        // Uses the same size as the instantiations below; change them together, or this test
        // checks a different division from the one that is run.
        for (const Slice& slice : slices(table, 16)) {
            // Compares addresses, not contents. A gap between two slices would put the start too
            // far on and an overlap too far back, so agreement shows that each slice takes up
            // where the last one stopped.
            EXPECT_EQ(slice.rows.data(), table.data() + sliced) << slice.name;
            sliced += slice.rows.size();
        }
        // The addresses alone would not notice rows left off at the end of the table; the total
        // does.
        EXPECT_EQ(sliced, table.size());
    }
}

// The fixture is already a test class, so only the parameter interface is added to it. Each slice
// gets a fixture of its own, with its own document window built in SetUp.
class EveryMenuActionUndoTest : public EveryActionUndo::Fixture, public ::testing::WithParamInterface<Slice> {};

// Runs once for each slice of kRows. SetUp runs once for the slice too, not for each of its rows.
TEST_P(EveryMenuActionUndoTest, EveryMenuActionIsOneNamedStepThatUndoesAndRedoesTheSavedPage)
{
    // The parameter is a view into kRows, so the reference is to the row in the table itself.
    for (const Row& row : GetParam().rows) {
        // Undo and redo keep their rows so that the test of missing rows finds them listed, but
        // they are passed over here. The names are plain character pointers, so they are compared
        // with qstrcmp, which gives 0 for equal text; the operator == would compare addresses.
        if (row.menu == Menu::Edit && (qstrcmp(row.action, "undo") == 0 || qstrcmp(row.action, "redo") == 0))
            continue; // what every other row checks
        // Handles both kinds of row: those with a step name and those with a null name and a
        // reason.
        check(row);
    }
}

// Makes 12 tests from the 161 rows: Canvas_1 to Canvas_6, Edit, Format_1 and Format_2, and
// AddNew_1 to AddNew_3 with 13 rows each. A run can be limited to one slice by filtering on its
// name.
INSTANTIATE_TEST_SUITE_P(Menus, EveryMenuActionUndoTest, ::testing::ValuesIn(slices(kRows, 16)), sliceName);

// Reads the inspector's own binding table, so it needs neither a selection nor an open panel,
// unlike the test of the menus.
TEST_F(EveryActionUndoTest, EveryInspectorBindingHasARow)
{
    // Goes from bindings to rows; a row whose key is no longer bound does not fail here.
    for (const InspectorBindingRow& binding : inspectorBindingTable()) {
        // Only the key is compared, as all the rows of this table belong to the inspector. One row
        // for a key is enough, even if several kinds of object show the control.
        const bool listed =
            std::any_of(std::begin(kInspectorWrites), std::end(kInspectorWrites),
                        [&](const Row& row) { return binding.key == QLatin1String(row.action); });
        // Checked inside the loop, so each unlisted key is reported as a failure of its own, with
        // the key as its text.
        EXPECT_TRUE(listed) << binding.key.toStdString();
    }
}

// A separate class although it has the same bases as EveryMenuActionUndoTest. An instantiation
// applies to all the parameterized tests of its suite, so with one shared class both tests would
// run over both tables.
class EveryInspectorWriteUndoTest : public EveryActionUndo::Fixture, public ::testing::WithParamInterface<Slice> {};

// The rows here carry the value to write in place of a menu choice. Where a row also gives an
// unsaved reason, the saved page is not expected to show the value, yet the write still has to be
// one named step.
TEST_P(EveryInspectorWriteUndoTest, EveryInspectorWriteIsOneNamedStepThatUndoesAndRedoesTheSavedPage)
{
    // Nothing is skipped, unlike in the menu test, since no row of this table stands for undo or
    // redo itself.
    for (const Row& row : GetParam().rows)
        check(row);
}

// The 55 rows are cut at 0, 13, 27, 41 and 55, which makes four tests, Inspector_1 to Inspector_4,
// of 13, 14, 14 and 14 rows.
INSTANTIATE_TEST_SUITE_P(Inspector, EveryInspectorWriteUndoTest, ::testing::ValuesIn(slices(kInspectorWrites, 16)),
                         sliceName);

// The four rows are few enough for one test, so this table is not sliced and its rows share one
// run of SetUp.
TEST_F(EveryActionUndoTest, EveryChangeInTheCanvasWindowsIsOneNamedStepThatUndoesAndRedoesTheSavedPage)
{
    // Two rows have the same action, objects and step name and differ only in their drive
    // function: one links a slide in the slideshow window, the other replaces one. A repeated
    // action does no harm here, as nothing looks rows up by name in this table.
    for (const Row& row : kWindowChanges)
        check(row);
}

} // namespace
