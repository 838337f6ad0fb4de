/*
 * Decides how each context menu item looks for the current selection. The view gathers a
 * CanvasMenuState of plain values and predicate answers, CanvasMenuValidation turns it into a
 * decision, and the view carries that out on the item and its separators. On the way the picked
 * graphic is stored in m_workingState, where the later command finds it, so validating is not a
 * pure question and its order counts.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/commands/CanvasCentring.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/CanvasGroups.h"
#include "canvas/commands/CanvasStyle.h"
#include "canvas/menu/CanvasMenuValidation.h"
#include "canvas/popovers/CanvasPopovers.h"
#include "canvas/view/ViewerCanvas.h"
#include "document/core/GraphicClasses.h"
#include "model/SKTGalleryGrid.h"
#include "profile/DataCentre.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

// Tries the classes in the order of the table and returns the first that fits, so a graphic that
// counted as two of them would get the earlier kind. One that fits none is Other.
CanvasMenuGraphic::Kind kindOf(const SKTGraphic& graphic)
{
    using Kind = CanvasMenuGraphic::Kind;
    // The pairs refer to the class names and do not copy them.
    const std::pair<const QString&, Kind> kinds[] = {
        {GraphicClasses::text, Kind::Text},           {GraphicClasses::image, Kind::Image},
        {GraphicClasses::table, Kind::Table},         {GraphicClasses::gallery, Kind::GalleryGrid},
        {GraphicClasses::slideshow, Kind::Slideshow},
    };
    for (const auto& [className, kind] : kinds) {
        if (GraphicClasses::isKindOfClass(graphic, className))
            return kind;
    }
    return Kind::Other;
}

// Copies out what the menu rules need to know of a graphic, so that the state holds values and no
// pointer into the document.
CanvasMenuGraphic described(const SKTGraphic& graphic)
{
    CanvasMenuGraphic g;
    g.kind = kindOf(graphic);
    g.gridType = graphic.gridType();
    g.formType = graphic.formType();
    g.textType = graphic.textType();
    g.snippetFormatFlag = graphic.snippetFormatFlag() ? 1 : 0;
    g.imageEnlargeFlag = graphic.imageEnlargeFlag();
    g.canMakeNaturalSize = graphic.canMakeNaturalSize();
    return g;
}

void apply(const CanvasMenuDecision& decision, QAction& item)
{
    item.setEnabled(decision.enabled);
    // An unset hidden or title leaves the item as it was, whereas enabled is set every time.
    // Hidden is the reverse of visible: true here ends in setVisible(false).
    if (decision.hidden)
        item.setVisible(!*decision.hidden);
    if (decision.title)
        item.setText(*decision.title);
}

} // namespace

CanvasMenuState SKTGraphicView::menuState()
{
    CanvasMenuState s = CanvasMenuValidation::productState(DataCentre::profile());
    for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics())
        s.selection << described(*graphic);
    // Without a grid the answer is simply false.
    s.gridCanAlign = m_grid && m_grid->canAlign();
    s.rulersShown = rulersShown();

    // A reference, not a copy: the predicates asked further down can change the picks, and the
    // read of selectedSlideshow after them has to see that.
    const CanvasWorkingState& w = m_workingState;
    if (w.selectedTable)
        s.selectedTableGridType = w.selectedTable->gridType();
    if (w.selectedImage)
        s.selectedImageEnlargeFlag = w.selectedImage->imageEnlargeFlag();
    // The cast gives null both when no grid is picked and when the pick is something else; the
    // state then keeps its default.
    if (const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(w.selectedGalleryGrid.get())) {
        // The fraction is cut off, so a touch at (12.9, 40.2) looks for the picture at (12, 40).
        // menuForEvent() stores the point before it validates for this reason.
        s.galleryImageAtTouchPoint =
            gallery->grabImageSelected(int(std::trunc(m_lastTouchPoint.x())),
                                       int(std::trunc(m_lastTouchPoint.y()))) != nullptr;
    }

    // The predicates the commands of other areas define.
    const std::pair<const char*, bool> answers[] = {
        {"groupShown", m_groups->groupShown()},
        {"ungroupShown", m_groups->ungroupShown()},
        {"lockShown", m_groups->lockShown()},
        {"unLockShown", m_groups->unLockShown()},
        {"scrollShown", m_groups->scrollShown()},
        {"unScrollShown", m_groups->unScrollShown()},
        {"positionSettingsShown", m_groups->positionSettingsShown()},
        {"matchScreenWidthShown", m_centring->matchScreenWidthShown()},
        {"unMatchScreenWidthShown", m_centring->unMatchScreenWidthShown()},
        {"centerGroupShown", m_centring->centerGroupShown()},
        {"addBranchShown", m_groups->addBranchShown()},
        {"showDrawStartArrow", showDrawStartArrow()},
        {"showHideStartArrow", showHideStartArrow()},
        {"showDrawEndArrow", showDrawEndArrow()},
        {"showHideEndArrow", showHideEndArrow()},
        {"arrowOptionsShown", arrowOptionsShown()},
        {"showMarkAsReplyTo", m_formOptions->showMarkAsReplyTo()},
        {"showMandatory", m_formOptions->showMandatory()},
        {"showOptional", m_formOptions->showOptional()},
        {"enableNewMultipleChoiceOption", m_formOptions->enableNewMultipleChoiceOption()},
        {"enableNewCheckboxChoiceOption", m_formOptions->enableNewCheckboxChoiceOption()},
        // Gallery pictures move within their grid; slides are added to the one selected slideshow.
        {"moveImageUpShown", moveImageUpShown()},
        {"moveImageDownShown", moveImageDownShown()},
        {"moveImageLeftShown", moveImageLeftShown()},
        {"moveImageRightShown", moveImageRightShown()},
        {"slideShowOptionsShown", slideshowEditorShown()},
        // These two also pick the snippet and the slideshow their commands act on.
        {"showAutoAdjustSnippetSize", showAutoAdjustSnippetSize()},
        {"slideshowEditorShown", slideshowEditorShown()},
        // Zoom bubble, popovers and style: the popover predicates also collect what their popovers show.
        {"shouldShowCreateZoomBubble", shouldShowCreateZoomBubble()},
        {"tooltipShown", m_popovers->tooltipShown()},
        {"manualLayerIndexShown", m_popovers->manualLayerIndexShown()},
        {"removeManualLayerIndexShown", m_popovers->removeManualLayerIndexShown()},
        {"linkShown", m_popovers->linkShown()},
        {"grabCopyStyleShown", m_style->grabCopyStyleShown()},
        {"applyPasteStyleShown", m_style->applyPasteStyleShown()},
        {"canPaste", m_clipboard->canPaste()},
        // The slide commands act on the slideshow these pick, whose scrolling titles its item.
        {"slideShowOptionsShown", slideShowOptionsShown()},
        {"slideShowImageEditingOptionsShown", slideShowImageEditingOptionsShown()},
    };
    // All predicates have run by now, from top to bottom, because a braced list is evaluated in
    // its written order. The loop only files the answers by name.
    for (const auto& [predicate, answer] : answers)
        s.predicates.insert(QString::fromLatin1(predicate), answer);
    // Read after the predicates, since some of them pick the slideshow.
    if (w.selectedSlideshow)
        s.selectedSlideshowAutomaticFlag = w.selectedSlideshow->slideShowAutomaticFlag();
    return s;
}

bool SKTGraphicView::validateMenuItem(QAction* item)
{
    if (!item)
        return false;
    // A withheld item is settled before menuState() is built, so it triggers none of the picks
    // made there.
    if (ViewerCanvas::withholds(item->objectName())) {
        item->setEnabled(false);
        return false;
    }
    // The whole state is gathered anew for every item that gets this far, so a predicate that is
    // slow or has effects pays for it once per item.
    const CanvasMenuDecision decision = CanvasMenuValidation::validate(item->objectName(), menuState());
    // Items that belong to the window are passed up. The item is left untouched here, nothing is
    // picked, and the answer stays true if the window has no such method.
    if (decision.windowDecides) {
        bool enabled = true;
        QWidget* owner = window();
        // If the view is itself the window, asking the owner would call this method again without
        // end. indexOfMethod() gives -1 for a method that is not there.
        if (owner != this && owner->metaObject()->indexOfMethod("validateMenuItem(QAction*)") >= 0)
            QMetaObject::invokeMethod(owner, "validateMenuItem", Q_RETURN_ARG(bool, enabled),
                                      Q_ARG(QAction*, item));
        return enabled;
    }
    recordPick(decision.pick);
    apply(decision, *item);
    const auto showSeparator = [this](const char* name, const std::optional<bool>& hidden) {
        // An unset value means the decision has no say about this separator, so it keeps its
        // state.
        if (!hidden || !m_menu)
            return;
        if (auto* separator = m_menu->findChild<QAction*>(QLatin1String(name)))
            separator->setVisible(!*hidden);
    };
    showSeparator(CanvasMenuValidation::kFirstSeparatorItem, decision.firstSeparatorHidden);
    showSeparator(CanvasMenuValidation::kFourthSeparatorItem, decision.fourthSeparatorHidden);
    return decision.enabled;
}

void SKTGraphicView::recordPick(CanvasMenuPick pick)
{
    const GraphicList selection = selectedGraphics();
    // A pick needs exactly one selected graphic. With none or several the earlier pick stays in
    // place and is not cleared.
    if (pick == CanvasMenuPick::None || selection.size() != 1)
        return;
    // Refers into the local list, which lives until the method returns.
    const std::shared_ptr<SKTGraphic>& graphic = selection.first();
    CanvasWorkingState& w = m_workingState;
    switch (pick) {
    case CanvasMenuPick::Image:
        w.selectedImage = graphic;
        break;
    case CanvasMenuPick::GalleryGrid:
        w.selectedGalleryGrid = graphic;
        break;
    case CanvasMenuPick::Table:
        w.selectedTable = graphic;
        break;
    case CanvasMenuPick::Textbox:
        w.selectedTextbox = graphic;
        break;
    case CanvasMenuPick::Snippet:
        w.selectedSnippet = graphic;
        break;
    case CanvasMenuPick::None:
        break;
    }
}
