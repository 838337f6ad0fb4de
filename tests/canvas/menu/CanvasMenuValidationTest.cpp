/*
 * Checks the menu rule without a canvas: a plain state value goes in with an action name, and a
 * decision comes out. Each row of the table names an action, a function that fills a fresh state
 * and the expected answers; one parameterized test runs the rows and compares enabled, hidden,
 * title and pick. Small builders make the selected graphics, and the set-up functions built on
 * them are shared between rows. The plain tests at the end cover the parts of a decision that a
 * row has no column for: the separators and the items left to the window.
 */
#include "canvas/menu/CanvasMenuValidation.h"

#include <gtest/gtest.h>

#include <functional>

// The decision of the canvas's menu items over the selection and the product, case by case.

namespace {

using Kind = CanvasMenuGraphic::Kind;

// Builds one selected object as the rule sees it. The grid type matters for tables: insertTableRow
// is hidden when a table's type is "section", but offered, with the table picked, when it is
// "sectionTemplate". Rows that pass just the kind leave the type empty and stand for an ordinary
// table.
CanvasMenuGraphic graphic(Kind kind, const QString& gridType = {})
{
    CanvasMenuGraphic g;
    g.kind = kind;
    g.gridType = gridType;
    return g;
}

// A snippet is a text graphic told apart by its text type. The flag decides which formatting
// command fits: with formatting enabled in the state, 0 offers applyHTMLSnippetFormattingOption,
// while 1 hides it and offers removeHTMLSnippetFormattingOption. With formatting not enabled, a
// snippet with flag 0 gets no apply command either.
CanvasMenuGraphic snippet(int formatFlag)
{
    CanvasMenuGraphic g = graphic(Kind::Text);
    g.textType = QStringLiteral("HTMLSnippet");
    g.snippetFormatFlag = formatFlag;
    return g;
}

// A form field has the same kind as a text box and differs in its form type alone. That is enough
// to hide savedTextOptions, while cut, copy and duplicate must stay available.
CanvasMenuGraphic formField()
{
    CanvasMenuGraphic g = graphic(Kind::Text);
    g.formType = QStringLiteral("text");
    return g;
}

// The flag turns the title of setClickToEnlarge: 1 gives "Remove Click to Enlarge", 0 gives "Click
// to Enlarge". Selections of two such images separate the commands for a single image, such as
// launchCropImagePanel, from the enlarge submenu, which accepts several as long as no other kind
// is among them.
CanvasMenuGraphic image(int enlargeFlag)
{
    CanvasMenuGraphic g = graphic(Kind::Image);
    g.imageEnlargeFlag = enlargeFlag;
    return g;
}

// One row of the table. The members are filled by position, so their order must match the rows;
// the last two have defaults, and a row that leaves them out still asserts that the decision has
// no title and picks nothing.
struct Case {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* action;
    // Changes a state that starts with its defaults. Answers the canvas would give are inserted as
    // named predicates, and one that is absent counts as no: matchScreenWidth stays hidden with
    // matchScreenWidthShown alone and appears once unScrollShown is added.
    std::function<void(CanvasMenuState&)> setUp;
    bool enabled;
    // Three answers, compared exactly: true hides the item, false shows it, and no value means the
    // rule says nothing about visibility. With nothing selected, alignTopEdges gives no value but
    // alignLeftEdges gives false, because the latter can also be hidden by a switch in the state.
    std::optional<bool> hidden;
    std::optional<QString> title = std::nullopt;
    // What the decision tells the caller to take as the object of the command. It can differ for
    // one action: showCodeEditor picks a Snippet for a snippet, and a Textbox for plain text when
    // the editor is open to all text boxes.
    CanvasMenuPick pick = CanvasMenuPick::None;
};

const auto nothing = [](CanvasMenuState&) {};
// The list is captured by value, so the returned function outlives the argument. It replaces the
// whole selection, so a row that needs more calls it first and adjusts afterwards: NaturalSizeSome
// runs twoShapes and then writes to selection[1], which exists only from then on. That write
// detaches the state's list and leaves the captured one unchanged for later rows.
auto selecting(QList<CanvasMenuGraphic> selection)
{
    return [selection](CanvasMenuState& s) { s.selection = selection; };
}
const auto oneShape = selecting({graphic(Kind::Other)});
// Two objects are where the count rules turn over: alignLeftEdges is disabled for one and enabled
// for two, bringForward the other way round.
const auto twoShapes = selecting({graphic(Kind::Other), graphic(Kind::Other)});

// clang-format off
const Case kCases[] = {
    // Nothing selected
    {"NothingDelete", "delete", nothing, false, true},
    {"NothingFront", "bringToFront", nothing, false, true},
    {"NothingBack", "sendToBack", nothing, false, true},
    {"NothingGrid", "alignWithGrid", [](CanvasMenuState& s) { s.gridCanAlign = true; }, false, true},
    {"NothingAlignTop", "alignTopEdges", nothing, false, std::nullopt},
    {"NothingAlignLeft", "alignLeftEdges", nothing, false, false},
    {"NothingAlignSubmenu", "alignOptionsShown", nothing, false, true},
    // Counts
    {"OneDelete", "delete", oneShape, true, false},
    {"OneGridUnusable", "alignWithGrid", oneShape, false, false},
    {"OneGridUsable", "alignWithGrid", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Other)}; s.gridCanAlign = true; }, true, false},
    {"OneForward", "bringForward", oneShape, true, std::nullopt},
    {"TwoForward", "bringForward", twoShapes, false, std::nullopt},
    {"OneBackward", "sendBackward", oneShape, true, std::nullopt},
    {"TwoBackward", "sendBackward", twoShapes, false, std::nullopt},
    {"TwoAlignTop", "alignTopEdges", twoShapes, true, std::nullopt},
    {"TwoSameHeight", "makeSameHeight", twoShapes, true, std::nullopt},
    {"OneAlignLeft", "alignLeftEdges", oneShape, false, false},
    {"TwoAlignLeft", "alignLeftEdges", twoShapes, true, false},
    {"HiddenAlignLeft", "alignLeftEdges", [](CanvasMenuState& s) { twoShapes(s); s.hideAlignLeftEdges = true; }, false, true},
    {"HiddenSameSize", "makeSameSize", [](CanvasMenuState& s) { twoShapes(s); s.hideMakeSameSize = true; }, false, true},
    {"NaturalSizeNone", "makeNaturalSize", twoShapes, false, std::nullopt},
    {"NaturalSizeSome", "makeNaturalSize", [](CanvasMenuState& s) { twoShapes(s); s.selection[1].canMakeNaturalSize = true; }, true, std::nullopt},
    // Layers and slideshows
    {"LayerSubmenu", "layerOptionsShown", oneShape, true, false},
    {"LayerSubmenuSwitchedOff", "layerOptionsShown", [](CanvasMenuState& s) { oneShape(s); s.hideLayerArrangement = true; }, false, true},
    {"LayerSubmenuSlideshow", "layerOptionsShown", selecting({graphic(Kind::Other), graphic(Kind::Slideshow)}), false, true},
    {"AlignSubmenuSlideshow", "alignOptionsShown", selecting({graphic(Kind::Slideshow)}), false, true},
    // Tables
    {"TwoTablesJoin", "joinTablesVertically", selecting({graphic(Kind::Table), graphic(Kind::Table)}), true, std::nullopt},
    {"TwoTablesJoinResponsive", "joinTablesHorizontally", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Table), graphic(Kind::Table)}; s.responsiveDesign = true; }, false, true},
    {"TableAndShapeJoin", "joinTablesVertically", selecting({graphic(Kind::Table), graphic(Kind::Other)}), false, std::nullopt},
    {"SectionNoTableCommands", "insertTableRow", selecting({graphic(Kind::Table, QStringLiteral("section"))}), false, true},
    {"SectionTemplateTableCommands", "insertTableRow", selecting({graphic(Kind::Table, QStringLiteral("sectionTemplate"))}), true, false, std::nullopt, CanvasMenuPick::Table},
    {"TableGrid", "configureTableGrid", selecting({graphic(Kind::Table)}), true, false, std::nullopt, CanvasMenuPick::Table},
    {"TableEditMenuTwoTables", "tableEditMenu", selecting({graphic(Kind::Table), graphic(Kind::Table)}), true, false},
    {"TableEditMenuShape", "tableEditMenu", oneShape, false, true},
    {"TableImagesOff", "deleteTableImage", selecting({graphic(Kind::Table)}), false, true},
    {"TableImagesNoTable", "deleteTableImage", [](CanvasMenuState& s) { s.tableImages = true; }, false, true},
    {"TableImagesTwoTables", "deleteTableImage", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Table), graphic(Kind::Table)}; s.tableImages = true; }, false, true},
    {"TableImagesOneTable", "deleteTableImage", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Table)}; s.tableImages = true; }, true, false, std::nullopt, CanvasMenuPick::Table},
    {"TableImagePicks", "addGalleryImageToTable", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Table)}; s.tableImages = true; }, true, false, std::nullopt, CanvasMenuPick::Table},
    {"TableOfContents", "refreshTableOfContents", [](CanvasMenuState& s) { s.selectedTableGridType = QStringLiteral("TableOfContents"); }, true, false},
    {"NoTableOfContents", "refreshTableOfContents", [](CanvasMenuState& s) { s.selectedTableGridType = QStringLiteral("table"); }, false, true},
    // The section grid window is never offered
    {"SectionGrid", "configureSectionWindowController", selecting({graphic(Kind::Table, QStringLiteral("section"))}), false, true},
    // Copying
    {"CopyShapes", "copy", twoShapes, true, false},
    {"CopySlideshow", "cut", selecting({graphic(Kind::Other), graphic(Kind::Slideshow)}), false, true},
    {"CopyGallery", "copy", selecting({graphic(Kind::GalleryGrid)}), false, true},
    // A form field is copied as any text box is (its copy takes a free name).
    {"CopyFormField", "copy", selecting({graphic(Kind::Other), formField()}), true, false},
    {"CutFormField", "cut", selecting({formField()}), true, false},
    {"DuplicateFormField", "duplicate", selecting({formField()}), true, false},
    {"DuplicateSwitchedOff", "duplicate", [](CanvasMenuState& s) { oneShape(s); s.hideDuplicate = true; }, false, true},
    // Images
    {"EnlargeTitle", "setClickToEnlarge", selecting({image(1)}), true, false, QStringLiteral("Remove Click to Enlarge"), CanvasMenuPick::Image},
    {"EnlargeTitleOff", "setClickToEnlarge", selecting({image(0)}), true, false, QStringLiteral("Click to Enlarge"), CanvasMenuPick::Image},
    {"CropTwoImages", "launchCropImagePanel", selecting({image(0), image(0)}), false, true},
    {"EnlargeSubmenuImages", "showClickToEnlargeOptions", selecting({image(0), image(1)}), true, false},
    {"EnlargeSubmenuMixed", "showClickToEnlargeOptions", selecting({image(0), graphic(Kind::Other)}), false, true},
    {"EnlargeSubmenuSwitchedOff", "showClickToEnlargeOptions", [](CanvasMenuState& s) { s.selection = {image(0)}; s.hideClickToEnlarge = true; }, false, true},
    // Galleries
    {"GalleryGrid", "configureGalleryGrid", selecting({graphic(Kind::GalleryGrid)}), true, false, std::nullopt, CanvasMenuPick::GalleryGrid},
    {"GalleryCaption", "configureGalleryImageCaption", [](CanvasMenuState& s) { s.selection = {graphic(Kind::GalleryGrid)}; s.galleryImageAtTouchPoint = true; }, true, false},
    {"GalleryCaptionSwitchedOff", "configureGalleryImageCaption", [](CanvasMenuState& s) { s.selection = {graphic(Kind::GalleryGrid)}; s.galleryImageAtTouchPoint = true; s.hideGalleryCaptionEdit = true; }, false, true},
    {"GalleryImageMissed", "deleteGalleryImage", selecting({graphic(Kind::GalleryGrid)}), false, true},
    {"GalleryImageMovesRight", "moveImageRight", [](CanvasMenuState& s) { s.selection = {graphic(Kind::GalleryGrid)}; s.predicates.insert(QStringLiteral("moveImageRightShown"), true); }, true, false},
    {"GalleryImageStaysLeft", "moveImageLeft", selecting({graphic(Kind::GalleryGrid)}), false, true},
    // Backgrounds of one table or section
    {"SectionBackground", "addSectionBackgroundImage", selecting({graphic(Kind::Table, QStringLiteral("section"))}), true, false},
    {"BackgroundRemovedFromTable", "removeTableBackgroundImage", selecting({graphic(Kind::Table)}), true, false},
    {"BackgroundNeedsOneTable", "addSectionBackgroundImage", selecting({graphic(Kind::Table), graphic(Kind::Table)}), false, true},
    // Slideshows
    {"AutoScrollingOn", "automateSlideShow", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("slideShowImageEditingOptionsShown"), true); s.selectedSlideshowAutomaticFlag = 1; }, true, false, QStringLiteral("Disable Auto Scrolling")},
    {"AutoScrollingOff", "automateSlideShow", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("slideShowImageEditingOptionsShown"), true); }, true, false, QStringLiteral("Set Auto Scrolling")},
    {"AddSlideNotOffered", "addSlideshowImage", nothing, false, true},
    // Text boxes and snippets
    {"SavedText", "savedTextOptions", selecting({graphic(Kind::Text)}), true, false, std::nullopt, CanvasMenuPick::Textbox},
    {"SavedTextFormField", "savedTextOptions", selecting({formField()}), false, true},
    {"CodeEditorSnippet", "showCodeEditor", selecting({snippet(0)}), true, false, std::nullopt, CanvasMenuPick::Snippet},
    {"CodeEditorPlainText", "showCodeEditor", selecting({graphic(Kind::Text)}), false, true},
    {"CodeEditorAllText", "showCodeEditor", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Text)}; s.codeEditorForAllTextBoxes = true; }, true, false, std::nullopt, CanvasMenuPick::Textbox},
    {"FormattingOff", "applyHTMLSnippetFormattingOption", [](CanvasMenuState& s) { s.selection = {snippet(0)}; }, false, true},
    {"FormattingApply", "applyHTMLSnippetFormattingOption", [](CanvasMenuState& s) { s.selection = {graphic(Kind::Text), snippet(0)}; s.snippetFormattingEnabled = true; }, true, false},
    {"FormattingApplyDone", "applyHTMLSnippetFormattingOption", [](CanvasMenuState& s) { s.selection = {snippet(1)}; s.snippetFormattingEnabled = true; }, false, true},
    {"FormattingRemove", "removeHTMLSnippetFormattingOption", [](CanvasMenuState& s) { s.selection = {snippet(1)}; s.snippetFormattingEnabled = true; }, true, false},
    {"FormattingRemoveResponsive", "removeHTMLSnippetFormattingOption", [](CanvasMenuState& s) { s.selection = {snippet(1)}; s.snippetFormattingEnabled = true; s.responsiveDesign = true; }, false, true},
    // Predicates of other commands, answered by the canvas
    {"LockOffered", "lockObjects", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("lockShown"), true); }, true, false},
    {"LinkNotAnswered", "applyLinkPopOver", oneShape, false, true},
    {"MatchScreenWidthNeedsScrollLock", "matchScreenWidth", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("matchScreenWidthShown"), true); }, false, true},
    {"MatchScreenWidth", "matchScreenWidth", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("matchScreenWidthShown"), true); s.predicates.insert(QStringLiteral("unScrollShown"), true); }, true, false},
    // Fixed answers
    {"RulersShown", "showOrHideRulers", [](CanvasMenuState& s) { s.rulersShown = true; }, true, std::nullopt, QStringLiteral("Hide Ruler")},
    {"RulersHidden", "showOrHideRulers", nothing, true, std::nullopt, QStringLiteral("Show Ruler")},
    {"AddTable", "addTable", nothing, true, std::nullopt},
    // Paste and Deselect All are offered only where they have something to act on
    {"PasteNothing", "paste", nothing, false, std::nullopt},
    {"Paste", "paste", [](CanvasMenuState& s) { s.predicates.insert(QStringLiteral("canPaste"), true); }, true, std::nullopt},
    {"DeselectNothing", "deselectAll", nothing, false, std::nullopt},
    {"Deselect", "deselectAll", oneShape, true, std::nullopt},
};
// clang-format on

class CanvasMenuValidationTest : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(CanvasMenuValidationTest, DecidesAsTheRuleSays)
{
    const Case& c = GetParam();
    CanvasMenuState state;
    c.setUp(state);
    // The action is a run-time char pointer, which QStringLiteral cannot take, hence the
    // conversion.
    const CanvasMenuDecision d = CanvasMenuValidation::validate(QString::fromLatin1(c.action), state);
    EXPECT_EQ(d.enabled, c.enabled);
    EXPECT_EQ(d.hidden, c.hidden);
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.pick, c.pick);
}

// The generator puts the row's name in place of an index, so a failure reads as .../NothingDelete
// and a single row can be run by filter.
INSTANTIATE_TEST_SUITE_P(Items, CanvasMenuValidationTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(CanvasMenuSeparators, FollowTheSlideshowAndImageItems)
{
    CanvasMenuState state;
    state.selection = {image(0)};
    const CanvasMenuDecision crop =
        CanvasMenuValidation::validate(QStringLiteral("launchReplaceImage"), state);
    // The separator's answer travels with the item's decision. It is optional too, so this passes
    // only if the rule really answered false; no value would not equal it.
    EXPECT_EQ(crop.fourthSeparatorHidden, false);
    EXPECT_EQ(CanvasMenuValidation::validate(QStringLiteral("deleteSlide"), state).firstSeparatorHidden,
              true);
    // An align item has no say over this separator, even with the same image selected.
    EXPECT_EQ(CanvasMenuValidation::validate(QStringLiteral("alignTopEdges"), state).fourthSeparatorHidden,
              std::nullopt);
}

// Undo and redo are marked for the window to decide even with a default state; delete is the
// counterexample showing that the mark is not set for every action.
TEST(CanvasMenuUndo, LeavesUndoAndRedoToTheWindow)
{
    EXPECT_TRUE(CanvasMenuValidation::validate(QStringLiteral("undo"), {}).windowDecides);
    EXPECT_TRUE(CanvasMenuValidation::validate(QStringLiteral("redo"), {}).windowDecides);
    EXPECT_FALSE(CanvasMenuValidation::validate(QStringLiteral("delete"), {}).windowDecides);
}
