/*
 * Decides how a menu item looks for a given state: enabled, hidden, retitled, and which graphic
 * its command picks. An action goes first through specialRule, then through the table that ties
 * actions to predicates, and otherwise gets the default decision. Both routes ask predicates by
 * name, and a name defined here wins over the answers the state carries. The state is read and not
 * changed, so the pick and the separator flags are handed back for the caller to apply. The
 * selected... fields of the state tell of earlier picks, not of the decision being made.
 */
#include "canvas/menu/CanvasMenuValidation.h"

#include "platform/StringsTable.h"
#include "profile/ProductProfile.h"

#include <algorithm>

namespace {

using Kind = CanvasMenuGraphic::Kind;
using State = CanvasMenuState;
using Graphics = QList<CanvasMenuGraphic>;

const QString kMenuTitlesTable = QStringLiteral("SKTGraphicView");
const QString kSnippetTextType = QStringLiteral("HTMLSnippet");
const QString kSectionGridType = QStringLiteral("section");
const QString kTableOfContentsGridType = QStringLiteral("TableOfContents");

QString title(const char* english)
{
    return StringsTable::localizedString(QString::fromLatin1(english), QString(), kMenuTitlesTable);
}

// The size is compared before first() is read, since first() must not be called on an empty list.
// Predicates built on this may read first() themselves once it has answered yes.
bool one(const State& s, Kind kind)
{
    return s.selection.size() == 1 && s.selection.first().kind == kind;
}

bool some(const State& s)
{
    return !s.selection.isEmpty();
}

// Answers yes for an empty selection, so callers pair it with some() or a size check. Testing for
// kind != X turns it into "all are X". The test is a plain function pointer, so a lambda passed
// here can't capture anything.
bool noneIs(const State& s, bool (*test)(const CanvasMenuGraphic&))
{
    return std::none_of(s.selection.cbegin(), s.selection.cend(), test);
}

bool isSnippet(const CanvasMenuGraphic& g)
{
    return g.kind == Kind::Text && g.textType == kSnippetTextType;
}

// A form field is copied as any text box is: the copy arrives as a field of its own, under a free name.
bool copyable(const State& s)
{
    return some(s) && noneIs(s, [](const CanvasMenuGraphic& g) {
               // One slideshow or gallery grid among the selected graphics is enough to refuse the
               // whole selection.
               return g.kind == Kind::Slideshow || g.kind == Kind::GalleryGrid;
           });
}

// One matching snippet is enough. With a formatted and an unformatted snippet selected together,
// this answers yes for both values of formatted, so applying and removing can be offered at the
// same time. Other graphics in the selection don't matter.
bool snippetFormatting(const State& s, bool formatted)
{
    return s.snippetFormattingEnabled &&
           std::any_of(s.selection.cbegin(), s.selection.cend(), [&](const auto& g) {
               return isSnippet(g) && (g.snippetFormatFlag != 0) == formatted;
           });
}

// The canvas's own selection predicates, and what each picks when it answers yes.
struct OwnPredicate {
    bool (*answer)(const State&);
    // Fixed for each predicate. Where the pick depends on the state, as for codeEditorShown,
    // hiddenBy sets it after the lookup.
    CanvasMenuPick pick = CanvasMenuPick::None;
};

// Built on the first call and shared afterwards. The lambdas capture nothing, so each answer
// depends on the state passed in alone and the table can outlive any state.
const QHash<QString, OwnPredicate>& ownPredicates()
{
    static const QHash<QString, OwnPredicate> predicates = {
        {QStringLiteral("shouldShowLayerArrangement"), {[](const State& s) {
             // The product switch hides layering whatever is selected; alignment below has the
             // same selection rule but no such switch.
             return !s.hideLayerArrangement && some(s) &&
                    noneIs(s, [](const CanvasMenuGraphic& g) { return g.kind == Kind::Slideshow; });
         }}},
        {QStringLiteral("shouldShowAlignArrangement"), {[](const State& s) {
             return some(s) &&
                    noneIs(s, [](const CanvasMenuGraphic& g) { return g.kind == Kind::Slideshow; });
         }}},
        {QStringLiteral("enlargeShown"), {[](const State& s) {
             // The double negation means that all selected graphics are images. Two images pass
             // here, while cropShown needs exactly one.
             return some(s) && noneIs(s, [](const CanvasMenuGraphic& g) { return g.kind != Kind::Image; });
         }}},
        {QStringLiteral("cropShown"),
         {[](const State& s) { return one(s, Kind::Image); }, CanvasMenuPick::Image}},
        {QStringLiteral("abilityToCopyShown"), {copyable}},
        {QStringLiteral("duplicateShown"), {[](const State& s) { return !s.hideDuplicate && copyable(s); }}},
        {QStringLiteral("galleryAddImageControlShown"),
         {[](const State& s) { return one(s, Kind::GalleryGrid); }, CanvasMenuPick::GalleryGrid}},
        {QStringLiteral("galleryConfigurationControlShown"),
         {[](const State& s) { return one(s, Kind::GalleryGrid); }, CanvasMenuPick::GalleryGrid}},
        {QStringLiteral("galleryControlShown"),
         {[](const State& s) { return one(s, Kind::GalleryGrid); }, CanvasMenuPick::GalleryGrid}},
        {QStringLiteral("galleryImageEditControlShown"),
         {[](const State& s) { return some(s) && s.galleryImageAtTouchPoint; }}},
        {QStringLiteral("tableAddImageControlShown"),
         {[](const State& s) { return s.tableImages && one(s, Kind::Table); }, CanvasMenuPick::Table}},
        // The background picture of a table or a section: the item picks the table itself when chosen, as
        // menus never pick a section.
        {QStringLiteral("tableBackgroundControlShown"), {[](const State& s) { return one(s, Kind::Table); }}},
        {QStringLiteral("tableControlShown"),
         {[](const State& s) {
              // A section is also of kind Table and is told apart by its grid type, so the row,
              // column and configuration items stay hidden for it. Reading first() is safe because
              // one() is evaluated before it.
              return one(s, Kind::Table) && s.selection.first().gridType != kSectionGridType;
          },
          CanvasMenuPick::Table}},
        {QStringLiteral("tableMultiControlShown"), {[](const State& s) {
             // Exactly two: a selection of three tables answers no, as does a table with a text
             // box. The grid type isn't checked, so a section counts as a table here.
             return s.selection.size() == 2 &&
                    noneIs(s, [](const CanvasMenuGraphic& g) { return g.kind != Kind::Table; });
         }}},
        {QStringLiteral("shouldDisplayOfTableContents"),
         {[](const State& s) { return s.selectedTableGridType == kTableOfContentsGridType; }}},
        {QStringLiteral("savedTextShown"),
         {[](const State& s) { return one(s, Kind::Text) && s.selection.first().formType.isEmpty(); },
          CanvasMenuPick::Textbox}},
        {QStringLiteral("codeEditorShown"), {[](const State& s) {
             // Without the product switch a plain text box is refused and a snippet is needed.
             // hiddenBy repeats this choice when it sets the pick, so the two must change
             // together.
             return one(s, Kind::Text) && (s.codeEditorForAllTextBoxes || isSnippet(s.selection.first()));
         }}},
        {QStringLiteral("applyHTMLSnippetFormattingShown"),
         {[](const State& s) { return snippetFormatting(s, false); }}},
        {QStringLiteral("removeHTMLSnippetFormattingShown"),
         {[](const State& s) { return !s.responsiveDesign && snippetFormatting(s, true); }}},
        // The section grid window is not offered from the menu, whatever is selected.
        {QStringLiteral("showSectionEditorFlag"), {[](const State&) { return false; }}},
    };
    return predicates;
}

// Items hidden and disabled exactly when their predicate answers no.
const QHash<QString, QString>& hiddenByRules()
{
    // Predicates missing from ownPredicates, such as lockShown, are answered from the state. A
    // name that neither place knows answers no, so a misspelled predicate hides its item without
    // any error. An action that specialRule handles doesn't reach this table.
    static const QHash<QString, QString> rules = [] {
        const std::pair<const char*, const char*> table[] = {
            {"layerOptionsShown", "shouldShowLayerArrangement"},
            {"alignOptionsShown", "shouldShowAlignArrangement"},
            {"unLockObjects", "unLockShown"},
            {"lockObjects", "lockShown"},
            {"applyLinkPopOver", "linkShown"},
            {"applyTooltip", "tooltipShown"},
            {"groupObjects", "groupShown"},
            {"unGroupObjects", "ungroupShown"},
            {"cut", "abilityToCopyShown"},
            {"copy", "abilityToCopyShown"},
            {"duplicate", "duplicateShown"},
            {"addGalleryImage", "galleryAddImageControlShown"},
            {"configureGalleryGrid", "galleryConfigurationControlShown"},
            {"addGalleryImageToTable", "tableAddImageControlShown"},
            {"configureTableGrid", "tableControlShown"},
            {"galleryEditMenu", "galleryControlShown"},
            {"deleteGalleryImage", "galleryImageEditControlShown"},
            {"replaceGalleryImage", "galleryImageEditControlShown"},
            {"centerGroup", "centerGroupShown"},
            {"centerWithinGroup", "centerGroupShown"},
            {"grabCopyStyle", "grabCopyStyleShown"},
            {"applyPasteStyle", "applyPasteStyleShown"},
            {"markAsReplyTo", "showMarkAsReplyTo"},
            {"makeFormMandatory", "showMandatory"},
            {"makeFormOptional", "showOptional"},
            {"scrollLockObjects", "scrollShown"},
            {"unScrollLockObjects", "unScrollShown"},
            {"applyLayerIndex", "manualLayerIndexShown"},
            {"removeManualLayerIndex", "removeManualLayerIndexShown"},
            {"addNewMultipleChoiceOption", "enableNewMultipleChoiceOption"},
            {"addNewCheckboxChoiceOption", "enableNewCheckboxChoiceOption"},
            {"autoAdjustSnippetSize", "showAutoAdjustSnippetSize"},
            {"positionSettingActions", "positionSettingsShown"},
            {"showCodeEditor", "codeEditorShown"},
            {"deleteTableColumn", "tableControlShown"},
            {"insertTableColumn", "tableControlShown"},
            {"deleteTableRow", "tableControlShown"},
            {"insertTableRow", "tableControlShown"},
            {"moveTableRowDown", "tableControlShown"},
            {"moveTableRowUp", "tableControlShown"},
            {"moveTableRowLeft", "tableControlShown"},
            {"moveTableRowRight", "tableControlShown"},
            {"transformTable", "tableControlShown"},
            {"savedTextOptions", "savedTextShown"},
            {"multiplyNewShapes", "addBranchShown"},
            {"drawEndArrow", "showDrawEndArrow"},
            {"drawStartArrow", "showDrawStartArrow"},
            {"hideStartArrow", "showHideStartArrow"},
            {"hideEndArrow", "showHideEndArrow"},
            {"showArrowOptions", "arrowOptionsShown"},
            {"applyHTMLSnippetFormattingOption", "applyHTMLSnippetFormattingShown"},
            {"removeHTMLSnippetFormattingOption", "removeHTMLSnippetFormattingShown"},
            {"refreshTableOfContents", "shouldDisplayOfTableContents"},
            {"createZoomBubble", "shouldShowCreateZoomBubble"},
            {"configureSectionWindowController", "showSectionEditorFlag"},
            {"moveImageUp", "moveImageUpShown"},
            {"moveImageDown", "moveImageDownShown"},
            {"moveImageRight", "moveImageRightShown"},
            {"moveImageLeft", "moveImageLeftShown"},
            // The slide editor of a slideshow.
            {"editSlideshow", "slideshowEditorShown"},
            {"addSectionBackgroundImage", "tableBackgroundControlShown"},
            {"removeTableBackgroundImage", "tableBackgroundControlShown"},
        };
        QHash<QString, QString> byAction;
        // Inserting an existing key replaces its value, so if an action were listed twice its last
        // predicate would apply.
        for (const auto& [action, predicate] : table)
            byAction.insert(QString::fromLatin1(action), QString::fromLatin1(predicate));
        return byAction;
    }();
    return rules;
}

// Alignment and size items that a product switch hides; without the switch they need two graphics.
const QHash<QString, bool State::*>& productHiddenRules()
{
    // The values are pointers to members, not flags, so the shared table stays constant while each
    // switch is read from the state being validated.
    static const QHash<QString, bool State::*> rules = {
        {QStringLiteral("alignLeftEdges"), &State::hideAlignLeftEdges},
        {QStringLiteral("alignRightEdges"), &State::hideAlignRightEdges},
        {QStringLiteral("alignHorizontalCenters"), &State::hideAlignHorizontalCenters},
        {QStringLiteral("alignVerticalCenters"), &State::hideAlignVerticalCenters},
        {QStringLiteral("alignHorizontalSpacing"), &State::hideAlignHorizontalSpacing},
        {QStringLiteral("makeSameSize"), &State::hideMakeSameSize},
        {QStringLiteral("makeSameWidth"), &State::hideMakeSameWidth},
    };
    return rules;
}

// Leaves hidden unset, which means the item's visibility is not touched. Use it for items that
// should turn grey instead of disappearing.
CanvasMenuDecision enabledWhen(bool enabled)
{
    CanvasMenuDecision d;
    d.enabled = enabled;
    return d;
}

// Sets hidden in both cases, so an item hidden by an earlier validation is brought back once its
// condition holds again.
CanvasMenuDecision shownWhen(bool shown)
{
    CanvasMenuDecision d = enabledWhen(shown);
    d.hidden = !shown;
    return d;
}

CanvasMenuDecision hiddenBy(const QString& predicate, const State& s)
{
    const bool shown = CanvasMenuValidation::answer(predicate, s);
    CanvasMenuDecision d = shownWhen(shown);
    // Set on a yes alone, so a refused item doesn't replace what was picked before. For a
    // predicate answered by the state, value() finds no entry and returns a default one, whose
    // pick is None.
    if (shown)
        d.pick = ownPredicates().value(predicate).pick;
    // The code editor works on any text box where the product edits all of them as code.
    if (shown && predicate == u"codeEditorShown")
        d.pick = s.codeEditorForAllTextBoxes ? CanvasMenuPick::Textbox : CanvasMenuPick::Snippet;
    return d;
}

bool isOneOf(const QString& action, std::initializer_list<const char*> actions)
{
    return std::any_of(actions.begin(), actions.end(),
                       [&](const char* a) { return action == QLatin1String(a); });
}

// The rules that are more than hiding by one predicate.
std::optional<CanvasMenuDecision> specialRule(const QString& action, const State& s)
{
    const qsizetype count = s.selection.size();
    if (action == u"makeNaturalSize") {
        // One graphic that can take its natural size enables the item, even when others in the
        // selection can't.
        return enabledWhen(std::any_of(s.selection.cbegin(), s.selection.cend(),
                                       [](const CanvasMenuGraphic& g) { return g.canMakeNaturalSize; }));
    }
    if (isOneOf(action, {"delete", "bringToFront", "sendToBack"})) {
        CanvasMenuDecision d = shownWhen(count >= 1);
        return d;
    }
    if (action == u"alignWithGrid") {
        // Enabling and hiding follow different conditions: with a graphic selected but a grid that
        // can't align, the item is visible and grey; with nothing selected it is hidden.
        CanvasMenuDecision d = enabledWhen(s.gridCanAlign && count >= 1);
        d.hidden = count == 0;
        return d;
    }
    if (const auto rule = productHiddenRules().constFind(action); rule != productHiddenRules().constEnd()) {
        // With the switch off, one graphic gives a visible grey item and two give an enabled one.
        // With the switch on the item is hidden and disabled for any count. hidden is written
        // either way, so the item returns when the switch is off.
        const bool hide = s.*(rule.value());
        CanvasMenuDecision d = enabledWhen(!hide && count >= 2);
        d.hidden = hide;
        return d;
    }
    // No product switch covers these four, so they turn grey below two graphics and their
    // visibility is left alone.
    if (isOneOf(action, {"alignTopEdges", "alignBottomEdges", "makeSameHeight", "alignVerticalSpacing"}))
        return enabledWhen(count >= 2);
    if (action == u"deselectAll")
        return enabledWhen(count >= 1);
    // Nothing on the clipboard that the canvas takes: choosing Paste would do nothing.
    if (action == u"paste")
        return enabledWhen(CanvasMenuValidation::answer(QStringLiteral("canPaste"), s));
    if (isOneOf(action, {"undo", "redo"})) {
        CanvasMenuDecision d;
        // The rest of the decision keeps its defaults, so enabled is true here and carries no
        // meaning; the caller has to look at windowDecides first.
        d.windowDecides = true;
        return d;
    }
    if (action == u"showOrHideRulers") {
        CanvasMenuDecision d;
        d.title = title(s.rulersShown ? "Hide Ruler" : "Show Ruler");
        return d;
    }
    // Moving by one step needs a single graphic, unlike bringToFront and sendToBack above, which
    // take any selection that isn't empty.
    if (isOneOf(action, {"sendBackward", "bringForward"}))
        return enabledWhen(count == 1);
    if (action == u"showClickToEnlargeOptions") {
        // Returns before the separator is decided, so fourthSeparatorHidden stays unset when the
        // product hides the item.
        if (s.hideClickToEnlarge)
            return shownWhen(false);
        CanvasMenuDecision d = hiddenBy(QStringLiteral("enlargeShown"), s);
        d.fourthSeparatorHidden = d.hidden;
        return d;
    }
    if (isOneOf(action, {"launchCropImagePanel", "launchReplaceImage", "setClickToEnlarge"})) {
        CanvasMenuDecision d = hiddenBy(QStringLiteral("cropShown"), s);
        d.fourthSeparatorHidden = d.hidden;
        // The state is const and can't reflect the pick in d yet, so its selectedImageEnlargeFlag
        // may belong to another image. When d is enabled, cropShown has established that the
        // selection is one image, which makes first() valid.
        if (action == u"setClickToEnlarge") {
            // The image the item acts on is the one just picked, else the one picked before.
            const int flag = d.enabled ? s.selection.first().imageEnlargeFlag : s.selectedImageEnlargeFlag;
            d.title = title(flag == 1 ? "Remove Click to Enlarge" : "Click to Enlarge");
        }
        return d;
    }
    if (isOneOf(action, {"deleteSlide", "replaceSlide", "linkSlide", "automateSlideShow"})) {
        // The predicate isn't defined here, so its answer must be in the state; without it the
        // four items and the first separator are hidden. The title below is set even for a hidden
        // item.
        CanvasMenuDecision d = hiddenBy(QStringLiteral("slideShowImageEditingOptionsShown"), s);
        d.firstSeparatorHidden = d.hidden;
        if (action == u"automateSlideShow")
            d.title = title(s.selectedSlideshowAutomaticFlag == 1 ? "Disable Auto Scrolling"
                                                                  : "Set Auto Scrolling");
        return d;
    }
    if (action == u"addSlideshowImage") {
        CanvasMenuDecision d = hiddenBy(QStringLiteral("slideShowOptionsShown"), s);
        d.firstSeparatorHidden = d.hidden;
        return d;
    }
    if (action == u"deleteTableImage") {
        // A table picture is deleted from the one table selected.
        CanvasMenuDecision d = shownWhen(s.tableImages && one(s, Kind::Table));
        // The table is picked here because this rule doesn't go through hiddenBy. A section is
        // accepted too, as the grid type isn't checked.
        if (d.enabled)
            d.pick = CanvasMenuPick::Table;
        return d;
    }
    if (action == u"configureGalleryImageCaption")
        return shownWhen(!s.hideGalleryCaptionEdit &&
                         CanvasMenuValidation::answer(QStringLiteral("galleryImageEditControlShown"), s));
    if (action == u"matchScreenWidth" || action == u"unMatchScreenWidth") {
        const QString own = action == u"matchScreenWidth" ? QStringLiteral("matchScreenWidthShown")
                                                          : QStringLiteral("unMatchScreenWidthShown");
        // Both answers come from the state, and both must be yes. A missing one hides the item.
        return shownWhen(CanvasMenuValidation::answer(own, s) &&
                         CanvasMenuValidation::answer(QStringLiteral("unScrollShown"), s));
    }
    if (action == u"tableEditMenu") {
        CanvasMenuDecision d = hiddenBy(QStringLiteral("tableControlShown"), s);
        // A second chance for two tables: tableControlShown refuses them, then
        // tableMultiControlShown shows the menu. The decision is replaced as a whole, so the pick
        // is None in that case, while a single table is picked.
        if (!d.enabled)
            d = shownWhen(CanvasMenuValidation::answer(QStringLiteral("tableMultiControlShown"), s));
        return d;
    }
    if (action == u"joinTablesVertically" || action == u"joinTablesHorizontally") {
        // Responsive products hide joining altogether. Elsewhere the items remain in the menu and
        // turn grey unless exactly two tables are selected.
        if (s.responsiveDesign)
            return shownWhen(false);
        return enabledWhen(CanvasMenuValidation::answer(QStringLiteral("tableMultiControlShown"), s));
    }
    // Tells validate that no rule here applies, which differs from returning a default decision:
    // that would end the search and leave the item enabled.
    return std::nullopt;
}

} // namespace

namespace CanvasMenuValidation {

bool answer(const QString& predicate, const CanvasMenuState& state)
{
    // Looked up first, so an entry of the same name in state.predicates has no effect.
    if (const auto own = ownPredicates().constFind(predicate); own != ownPredicates().constEnd())
        return own->answer(state);
    return state.predicates.value(predicate, false);
}

// Each switch is copied by hand. One added to CanvasMenuState but not copied here keeps its
// default of false, and its rule acts as if the product hadn't set it. The selection, picks and
// predicates are left for the caller to fill in.
CanvasMenuState productState(const ProductProfile& profile)
{
    CanvasMenuState s;
    s.hideLayerArrangement = profile.hideLayerArrangement;
    s.hideAlignLeftEdges = profile.hideAlignLeftEdges;
    s.hideAlignRightEdges = profile.hideAlignRightEdges;
    s.hideAlignHorizontalCenters = profile.hideAlignHorizontalCenters;
    s.hideAlignVerticalCenters = profile.hideAlignVerticalCenters;
    s.hideAlignHorizontalSpacing = profile.hideAlignHorizontalSpacing;
    s.hideMakeSameSize = profile.hideMakeSameSize;
    s.hideMakeSameWidth = profile.hideMakeSameWidth;
    s.hideClickToEnlarge = profile.hideClickToEnlarge;
    s.hideGalleryCaptionEdit = profile.hideGalleryCaptionEdit;
    s.hideDuplicate = profile.hideDuplicate;
    s.tableImages = profile.tableImages;
    s.responsiveDesign = profile.responsiveDesign;
    s.snippetFormattingEnabled = profile.snippetFormattingEnabled;
    s.codeEditorForAllTextBoxes = profile.codeEditorForAllTextBoxes;
    return s;
}

CanvasMenuDecision validate(const QString& action, const CanvasMenuState& state)
{
    // Must come before the table: an action present in both would otherwise lose its title,
    // separator or count rules.
    if (std::optional<CanvasMenuDecision> special = specialRule(action, state))
        return *special;
    if (const auto rule = hiddenByRules().constFind(action); rule != hiddenByRules().constEnd())
        return hiddenBy(rule.value(), state);
    return {};
}

} // namespace CanvasMenuValidation
