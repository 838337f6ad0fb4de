#pragma once

#include <QString>

#include <optional>

class QAction;

// What the validation of a document window's menu items reads of the window, its document and the product.
struct WindowMenuState {
    QString documentDisplayName;
    bool gridUsable = false;
    bool gridConstraining = false;
    bool gridAlwaysShown = false;
    int pageTileCount = 0;
    // A page tile lay under the page list's last context click.
    bool pageClicked = false;
    // The page is a form page.
    bool formPage = false;
    // The window holds a page that was read whole, so its settings can be saved.
    bool pageReadable = false;
    // The page may switch its use of the website's base template (the website holds one and the page is
    // not it), and whether it uses it now.
    bool baseTemplateSwitchable = false;
    bool usesBaseTemplate = false;
    bool selectedTableHasBackgroundPattern = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasSelection = false;
    // The unit the rulers show ("Points", "Centimeters", "Inches").
    QString rulerUnits;
    // Product flags
    bool showProfilePopoverOnOpen = false;
    bool hideDuplicatePage = false;
    bool hideRemoveTablePattern = false;
    bool hideTotalRefreshWebsite = false;
    bool hideGrabPageLink = false;
    bool allowInsertPage = false;
    // The product reads its documents and never writes them (the viewers).
    bool readOnly = false;
    // The page stays as it stands: the viewer offers no command that changes it.
    bool pageStaysAsItIs = false;
    // The product's menus offer the export of the website's source files.
    bool sourceExportOffered = true;
};

// The answer for one menu item: whether it is enabled, and what else it shows when the rule says so.
struct MenuItemValidation {
    bool enabled = true;
    std::optional<bool> hidden;
    std::optional<bool> checked;
    std::optional<QString> title;
};

namespace WindowMenuValidation {

// The rule of the item's action (its name without the trailing colon); an action no rule names is enabled.
MenuItemValidation validate(const QString& action, const WindowMenuState& state);

// Applies the answer to the action (enabled, visible, checked, text) and answers whether it is enabled. An
// item shows again only where a rule hid it: an item the product does not offer stays hidden.
bool apply(const MenuItemValidation& validation, QAction& action);

// Whether the action adds, changes, renames or deletes a file of the folder the window shows (a page, the
// website's settings, a profile): a product that only reads its documents offers none of them.
bool writesIntoFolder(const QString& action);

// Whether a rule of the validation hid the item (it shows again when the rule allows), rather than the product.
bool hiddenByValidation(const QAction& action);

} // namespace WindowMenuValidation
