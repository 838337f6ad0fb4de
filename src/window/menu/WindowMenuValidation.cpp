/*
 * Decides from an action's name and a WindowMenuState how a menu item should look, and writes that
 * answer onto the QAction. validate touches no item: it walks a chain of rules in which the first
 * match answers, so the order of the tests matters. Its answer holds optional parts, and apply
 * leaves alone whatever part is empty. Hiding goes through RuleHiddenItem, whose mark on the item
 * tells a rule's hiding from the product's.
 */
#include "window/menu/WindowMenuValidation.h"

#include "canvas/view/ViewerCanvas.h"
#include "platform/StringsTable.h"
#include "window/menu/RuleHiddenItem.h"

#include <QAction>
#include <QSet>
#include <QVariant>

#include <utility>

namespace {

const QString kNewWindowTitle = QStringLiteral("New window for '%@'");
const QString kMenuItemsTable = QStringLiteral("MenuItems");

// Items that act on the website's pages: only while the page list holds a tile.
const QSet<QString> kPageListActions = {
    QStringLiteral("showAddNewPageWindow"),
    QStringLiteral("refreshWebsite"),
    QStringLiteral("showAddNewFormWindow"),
    QStringLiteral("showAddNewFromTemplateWindow"),
    QStringLiteral("showAddBaseTemplateWindow"),
    QStringLiteral("showAddNewPatientWindow"),
    QStringLiteral("showAddNewHumanPatientWindow"),
    QStringLiteral("addIntoGroup"),
    QStringLiteral("showViewOptions"),
    QStringLiteral("exportAllFileTo"),
    QStringLiteral("showWebsitePreferences"),
};

// In a read-only product these are hidden before any other rule is asked. exportAllFileTo is not
// among them, so it keeps following its own rule there.
const QSet<QString> kFolderWritingActions = {
    // Pages added, copied in, duplicated, deleted or rebuilt
    QStringLiteral("addIntoGroup"),
    QStringLiteral("showAddNewPageWindow"),
    QStringLiteral("showAddNewFromTemplateWindow"),
    QStringLiteral("showAddBaseTemplateWindow"),
    QStringLiteral("showAddNewFormWindow"),
    QStringLiteral("addNewDirectlyFromTemplate"),
    QStringLiteral("directlyAddBlankPage"),
    QStringLiteral("insertBlankPage"),
    QStringLiteral("duplicatePage"),
    QStringLiteral("deletePage"),
    QStringLiteral("totalRefreshWebsite"),
    QStringLiteral("showPageImport"),
    QStringLiteral("importMultiplePages"),
    // The website's settings and the page's own, saved into its files
    QStringLiteral("showWebsitePreferences"),
    QStringLiteral("showPagePreferences"),
    QStringLiteral("showFormPreferences"),
    QStringLiteral("showAdjustPageNumberSheet"),
    QStringLiteral("switchBaseTemplate"),
    // Profiles made or saved
    QStringLiteral("addNewPatient"),
    QStringLiteral("updateProfile"),
    QStringLiteral("showAddNewPatientWindow"),
    QStringLiteral("showAddNewHumanPatientWindow"),
    QStringLiteral("showUpdatePatientProfileWindow"),
    QStringLiteral("showUpdateHumanPatientProfileWindow"),
};

// The ruler unit items tick the unit the rulers show.
const std::pair<QLatin1StringView, QLatin1StringView> kRulerUnitActions[] = {
    {QLatin1StringView("updateRulers_points"), QLatin1StringView("Points")},
    {QLatin1StringView("updateRulers_centimeters"), QLatin1StringView("Centimeters")},
    {QLatin1StringView("updateRulers_inches"), QLatin1StringView("Inches")},
};

// Leaves hidden empty, so apply does not touch the item's visibility: an item that a rule hid
// earlier stays hidden under such an answer.
MenuItemValidation enabledWhen(bool enabled)
{
    MenuItemValidation v;
    v.enabled = enabled;
    return v;
}

// Enabled when the condition holds, and hidden when it does not.
MenuItemValidation shownWhen(bool condition)
{
    MenuItemValidation v = enabledWhen(condition);
    v.hidden = !condition;
    return v;
}

// The English text is both the key and the fallback of the lookup. With that text and the display
// name "Home" the title becomes "New window for 'Home'".
QString newWindowTitle(const QString& displayName)
{
    QString title = StringsTable::localizedString(kNewWindowTitle, kNewWindowTitle, kMenuItemsTable);
    return title.replace(QLatin1String("%@"), displayName);
}

} // namespace

namespace WindowMenuValidation {

bool writesIntoFolder(const QString& action)
{
    return kFolderWritingActions.contains(action);
}

bool hiddenByValidation(const QAction& action)
{
    return RuleHiddenItem::hiddenByRule(action);
}

MenuItemValidation validate(const QString& action, const WindowMenuState& s)
{
    // Comes first because some actions are in both sets: with readOnly set and five tiles,
    // showAddNewPageWindow is hidden here, while the page list rule further down would show it.
    if (s.readOnly && writesIntoFolder(action))
        return shownWhen(false);
    // Only greys the item out, unlike the rule above, and also wins over the rules below.
    if (s.pageStaysAsItIs && ViewerCanvas::changesPage(action))
        return enabledWhen(false);
    if (action == u"newDocumentWindow") {
        MenuItemValidation v;
        v.title = newWindowTitle(s.documentDisplayName);
        return v;
    }
    // The tick is answered even when the grid is not usable, so a disabled item still shows the
    // current setting.
    if (action == u"toggleGridConstraining" || action == u"toggleGridShowing") {
        MenuItemValidation v = enabledWhen(s.gridUsable);
        v.checked = action == u"toggleGridConstraining" ? s.gridConstraining : s.gridAlwaysShown;
        return v;
    }
    if (action == u"showProfilePopOver")
        return enabledWhen(s.showProfilePopoverOnOpen);
    // The page list's menu offers the source export only where the product's menus do.
    if (action == u"exportAllFileTo")
        return shownWhen(s.pageTileCount > 0 && s.sourceExportOffered);
    // An item hidden for a window without tiles shows again for a window with tiles.
    if (kPageListActions.contains(action))
        return shownWhen(s.pageTileCount > 0);
    // Enabling and hiding are independent here: the click decides the first, a product flag the
    // second. As hidden is filled in either way, a false flag also brings back an item that a rule
    // had hidden.
    if (action == u"duplicatePage" || action == u"deletePage") {
        MenuItemValidation v = enabledWhen(s.pageClicked);
        v.hidden = action == u"duplicatePage" ? s.hideDuplicatePage : s.hideRemoveTablePattern;
        return v;
    }
    if (action == u"addFormObjects" || action == u"showFormPreferences")
        return shownWhen(s.formPage);
    if (action == u"showPagePreferences")
        return enabledWhen(s.pageReadable);
    if (action == u"switchBaseTemplate") {
        MenuItemValidation v = enabledWhen(s.baseTemplateSwitchable);
        v.checked = s.usesBaseTemplate;
        return v;
    }
    if (action == u"totalRefreshWebsite")
        return shownWhen(!s.hideTotalRefreshWebsite);
    if (action == u"grabPageLink")
        return shownWhen(!s.hideGrabPageLink);
    if (action == u"insertBlankPage")
        return shownWhen(s.allowInsertPage);
    // Each unit item gets an answer for its tick, true or false, so the old tick goes when the
    // unit changes. With "Inches" shown, updateRulers_inches gets true and the other two get
    // false. The units are compared as text and must match the ruler's spelling exactly.
    for (const auto& [rulerAction, unit] : kRulerUnitActions) {
        if (action == rulerAction) {
            MenuItemValidation v;
            v.checked = s.rulerUnits == unit;
            return v;
        }
    }
    if (action == u"undo")
        return enabledWhen(s.canUndo);
    if (action == u"redo")
        return enabledWhen(s.canRedo);
    if (action == u"deleteSelection")
        return enabledWhen(s.hasSelection);
    if (action == u"removeTableBackgroundPattern")
        return shownWhen(s.selectedTableHasBackgroundPattern);
    // The default answer: enabled, with visibility, tick and title left as they are.
    return {};
}

// The result tells only whether the item is enabled; an item can be enabled and hidden at once.
bool apply(const MenuItemValidation& validation, QAction& action)
{
    action.setEnabled(validation.enabled);
    // Tests whether the rule says anything about hiding, not what it says: a present false asks
    // for the item to be shown, an empty value changes nothing.
    if (validation.hidden)
        RuleHiddenItem::showOnlyWhen(action, !*validation.hidden);
    if (validation.checked) {
        // A QAction shows a tick only while it is checkable, so that is set along with it.
        // setChecked emits toggled when the state changes, but not triggered, so validating does
        // not run a command connected to triggered.
        action.setCheckable(true);
        action.setChecked(*validation.checked);
    }
    if (validation.title)
        action.setText(*validation.title);
    return validation.enabled;
}

} // namespace WindowMenuValidation
