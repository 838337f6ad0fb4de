/*
 * Gathers what the menu rules need to know from the window, its document, the page list, the grid
 * and the product profile, and runs the rules on one item at a time. validateMenuItem builds a
 * fresh WindowMenuState on each call, lets WindowMenuValidation decide by the item's object name,
 * and applies the answer to the item. The menu bar itself is also searched, to learn whether the
 * product's menus offer an action at all.
 */
#include "window/SKTWindowController.h"

#include "canvas/view/CanvasRuler.h"
#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "canvas/view/ViewerCanvas.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGrid.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/views/FlippedNSView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace {

// Whether the item stands in a menu the user can open: it and every menu above it shown, or hidden only
// for a while by the validation. Empty when no item of the menus carries the action.
std::optional<bool> reachableIn(const QList<QAction*>& items, const QString& action)
{
    std::optional<bool> found;
    for (const QAction* item : items) {
        // An item hidden by a rule still counts as shown. Otherwise exportAllFileTo, once hidden
        // because the page list was empty, would count as not offered, and its own rule would keep
        // it hidden after the tiles came back.
        const bool shown = item->isVisible() || WindowMenuValidation::hiddenByValidation(*item);
        std::optional<bool> inside;
        // An item with a submenu is judged by what the submenu holds; its own object name is not
        // compared.
        if (item->menu())
            inside = reachableIn(item->menu()->actions(), action);
        else if (item->objectName() == action)
            inside = true;
        // One reachable item is enough: an action found first under a hidden menu gives false, and
        // found again under a shown one gives false || true, so true. An action found only under
        // hidden menus stays false, which differs from not found.
        if (inside)
            found = found.value_or(false) || (shown && *inside);
    }
    return found;
}

// Whether the window's menu bar lets the user reach an item of the action; a window without the
// application's menus, or whose menus do not carry the action, leaves it to the other rules.
bool menuBarOffers(const QMainWindow& window, const QString& action)
{
    const auto* bar = qobject_cast<const QMenuBar*>(window.menuWidget());
    // A missing menu bar and an action found nowhere both answer true; only an action found solely
    // in hidden places answers false.
    return !bar || reachableIn(bar->actions(), action).value_or(true);
}

} // namespace

WindowMenuState SKTWindowController::menuState() const
{
    const ProductProfile& profile = DataCentre::profile();
    WindowMenuState s;
    s.documentDisplayName = documentDisplayName();
    s.gridUsable = m_grid->isUsable();
    s.gridConstraining = m_grid->isConstraining();
    s.gridAlwaysShown = m_grid->isAlwaysShown();
    s.pageTileCount = int(m_pageList->siteIconArray().size());
    // Uses the point of the last touch in the page list, so the answer stays the same until
    // another touch is noted there.
    s.pageClicked = m_pageList->grabPageClicked(m_pageListingClipView->lastTouchPoint()) != nullptr;
    s.formPage = showAddFormObjects();
    s.selectedTableHasBackgroundPattern = doesSelectedTableContainBackgroundPattern();
    // Without a document these fields keep their false defaults, which disables undo, redo, the
    // page settings and the base template switch.
    if (m_document) {
        s.pageReadable = !m_document->opening().pageLoadFailed();
        s.baseTemplateSwitchable = s.pageReadable && m_pageList->baseTemplateExists() &&
                                   m_document->pageName() != DataCentre::kBaseTemplateName;
        s.usesBaseTemplate = m_document->useBaseTemplateFlag() == 1;
        s.canUndo = m_document->undoManager().canUndo();
        s.canRedo = m_document->undoManager().canRedo();
    }
    s.hasSelection = !m_graphicView->selectionIndexes().empty();
    s.rulerUnits = m_zoomingScrollView->horizontalRuler()->measurementUnits();
    s.showProfilePopoverOnOpen = profile.showProfilePopoverOnOpen;
    s.hideDuplicatePage = profile.hideDuplicatePage;
    s.hideRemoveTablePattern = profile.hideRemoveTablePattern;
    s.hideTotalRefreshWebsite = profile.hideTotalRefreshWebsite;
    // Either the product or the toolbar can take the page link away, and the menu then follows.
    s.hideGrabPageLink = profile.hideGrabPageLink || m_toolbar->pageLinkItemHidden();
    s.allowInsertPage = profile.allowInsertPage;
    s.readOnly = profile.neverEdited;
    s.pageStaysAsItIs = ViewerCanvas::pageStaysAsItIs();
    s.sourceExportOffered = menuBarOffers(*this, QStringLiteral("exportAllFileTo"));
    return s;
}

bool SKTWindowController::menusOfferFormSettings() const
{
    return menusOffer(QStringLiteral("showFormPreferences"));
}

bool SKTWindowController::menusOffer(const QString& action) const
{
    return menuBarOffers(*this, action);
}

bool SKTWindowController::validateMenuItem(QAction& item) const
{
    return WindowMenuValidation::apply(WindowMenuValidation::validate(item.objectName(), menuState()), item);
}

bool SKTWindowController::showAddFormObjects() const
{
    return m_document && m_document->isFormPage();
}

// Flips the grid's flag only; the item's tick follows at its next validation, when menuState reads
// the flag again.
void SKTWindowController::toggleGridConstraining()
{
    m_grid->setConstraining(!m_grid->isConstraining());
}

void SKTWindowController::toggleGridShowing()
{
    m_grid->setAlwaysShown(!m_grid->isAlwaysShown());
}
