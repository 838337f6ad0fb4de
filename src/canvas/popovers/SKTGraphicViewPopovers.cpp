/*
 * Edits the tooltip, manual layer index and link of the canvas view's selected objects in one
 * popover that is replaced each time another is shown. The collected texts sit in the view's
 * working state: a predicate fills them, the matching apply method copies them into a new
 * controller, and Save sends the edited text to the objects. Call order matters, because apply
 * shows the working state as it finds it. The save methods test their controller for null, and
 * close the popover whether or not anything was written.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/popovers/HyperLinkViewController.h"
#include "canvas/popovers/LayerArrangementViewController.h"
#include "canvas/popovers/PopoverTexts.h"
#include "canvas/popovers/TooltipViewController.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The canvas's three small editors of one value of the selected objects: the tooltip of an image, the
// manual layer index of any object, and the link of a text box, image, table cell or slide.

namespace {

const QString kSelectPageTitle = QStringLiteral("---- Select a page within the website ----");
const QString kTextType = QStringLiteral("Text");
const QString kSnippetTextType = QStringLiteral("HTMLSnippet");
const QString kSectionGridType = QStringLiteral("section");

constexpr QSize kTooltipSize(448, 47);
constexpr QSize kLayerIndexSize(189, 59);
constexpr QSize kLinkSize(507, 160);
constexpr QSize kLinkSizeWithOnClickFields(507, 260);

// A failed cast and an empty pointer both give null, so callers use it as a test of kind. The
// returned pointer owns nothing.
template <class Kind> Kind* as(const std::shared_ptr<SKTGraphic>& graphic)
{
    return dynamic_cast<Kind*>(graphic.get());
}

void showWidgets(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// A line of a popover's field before its first line feed, written back into the field.
QString firstLineOf(QLineEdit& field)
{
    field.setText(PopoverTexts::firstLine(field.text()));
    return field.text();
}

} // namespace

// Replaces the popover in use, so the view has one at most. The new one is anchored to the first
// selected object's bounds, mapped by the canvas transform and widened to whole pixels: edges at
// 10.4 and 20.6 become 10 and 21. With nothing selected the anchor is an empty rectangle at the
// mapped origin.
void SKTGraphicView::showInVelkPopOver(QWidget* content)
{
    if (m_velkPopOver)
        m_velkPopOver->close();
    delete m_velkPopOver;
    m_velkPopOver = new Popover(this);
    m_velkPopOver->setObjectName(QStringLiteral("velkPopOver"));
    const GraphicList selection = selectedGraphics();
    const QRectF anchor = selection.isEmpty() ? QRectF() : selection.first()->bounds();
    m_velkPopOver->showContent(content, *this, canvasTransform().mapRect(anchor).toAlignedRect());
}

TooltipViewController* SKTGraphicView::tooltipViewController() const
{
    return m_tooltipViewController;
}

LayerArrangementViewController* SKTGraphicView::layerArrangementViewController() const
{
    return m_layerArrangementViewController;
}

HyperLinkViewController* SKTGraphicView::hyperLinkViewController() const
{
    return m_hyperLinkViewController;
}

// Maps the last touch point to a row and column and asks the table for that cell; null for any
// other kind of graphic. The result is not kept, so showing and saving the link reach the same
// cell only if no touch in between moves the point.
std::shared_ptr<myTextView> SKTGraphicView::tableCellUnderTouch(const SKTGraphic& graphic) const
{
    const auto* table = dynamic_cast<const SKTTable*>(&graphic);
    if (!table)
        return nullptr;
    const QPointF touch = m_lastTouchPoint;
    return table->grabSelectedTableCellHelper(table->grabRowSpot(touch.x(), touch.y()),
                                              table->grabColumnSpot(touch.x(), touch.y()));
}

// ---- Tooltip

bool SKTGraphicView::tooltipShown()
{
    if (DataCentre::profile().hideTooltipControls)
        return false;
    CanvasWorkingState& w = m_workingState;
    // Emptied before the selection checks, so a false result from them leaves no earlier tooltip
    // to show.
    w.existingTooltip = QString();
    const GraphicList selection = selectedGraphics();
    if (selection.size() != 1 || !as<SKTImage>(selection.first()))
        return false;
    w.existingTooltip = selection.first()->altText();
    return true;
}

void SKTGraphicView::applyTooltip()
{
    auto* controller = new TooltipViewController;
    controller->setFixedSize(kTooltipSize);
    m_tooltipViewController = controller;
    controller->tooltipTextbox()->setText(m_workingState.existingTooltip);
    // The text is filled in and Save connected before the popover opens. The view is the receiver,
    // so the connection goes when either the button or the view is destroyed.
    connect(controller->saveButton(), &QPushButton::clicked, this, &SKTGraphicView::saveTooltip);
    showInVelkPopOver(controller);
}

// Only images take the text; other selected kinds are skipped. The selection is read at the click,
// so it can hold more images than the one the popover opened for.
void SKTGraphicView::saveTooltip()
{
    if (TooltipViewController* controller = m_tooltipViewController) {
        const QString text = firstLineOf(*controller->tooltipTextbox());
        for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics()) {
            if (as<SKTImage>(graphic))
                graphic->setAltText(text);
        }
    }
    if (m_velkPopOver)
        m_velkPopOver->close();
}

// ---- Manual layer index

bool SKTGraphicView::manualLayerIndexShown()
{
    CanvasWorkingState& w = m_workingState;
    w.existingZIndex = QString();
    const GraphicList selection = selectedGraphics();
    if (selection.isEmpty())
        return false;
    // Only the first object's index is shown, even when others differ, and 0 leaves the field
    // empty because it means no manual index.
    if (const int index = selection.first()->manualLayerIndex(); index != 0)
        w.existingZIndex = QString::number(index);
    return true;
}

void SKTGraphicView::applyLayerIndex()
{
    auto* controller = new LayerArrangementViewController;
    controller->setFixedSize(kLayerIndexSize);
    m_layerArrangementViewController = controller;
    controller->zindexTextbox()->setText(m_workingState.existingZIndex);
    connect(controller->saveButton(), &QPushButton::clicked, this, &SKTGraphicView::saveLayerIndex);
    showInVelkPopOver(controller);
}

void SKTGraphicView::saveLayerIndex()
{
    if (LayerArrangementViewController* controller = m_layerArrangementViewController) {
        // integerValue yields 0 for text that starts with no number, so an emptied field clears
        // the manual index of every selected object, while " -3" sets -3.
        const int index = PopoverTexts::integerValue(firstLineOf(*controller->zindexTextbox()));
        for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics())
            graphic->setManualLayerIndex(index);
    }
    if (m_velkPopOver)
        m_velkPopOver->close();
}

bool SKTGraphicView::removeManualLayerIndexShown() const
{
    const GraphicList selection = selectedGraphics();
    return std::any_of(selection.cbegin(), selection.cend(),
                       [](const std::shared_ptr<SKTGraphic>& g) { return g->manualLayerIndex() != 0; });
}

void SKTGraphicView::removeManualLayerIndex()
{
    // The same list is handed to the undo recorder and walked by the lambda, which keeps the
    // recorded and the changed objects identical. Since the lambda captures by reference, it must
    // finish before this method returns.
    const GraphicList selection = selectedGraphics();
    PropertyUndo::recordEdit(*this, selection, "Remove Layer Index", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection)
            graphic->setManualLayerIndex(0);
    });
}

// ---- Link

bool SKTGraphicView::linkShown()
{
    const ProductProfile& profile = DataCentre::profile();
    const GraphicList selection = selectedGraphics();
    if (profile.hideLinkControls || selection.size() != 1)
        return false;
    const std::shared_ptr<SKTGraphic>& graphic = selection.first();
    CanvasWorkingState& w = m_workingState;
    const auto collect = [&w](const auto& from) {
        w.existingHyperLink = from.link();
        w.existingOnClickHideString = from.onClickHideString();
        w.existingOnClickShowString = from.onClickShowString();
    };
    if (as<SKTText>(graphic)) {
        // Of the text graphics, the plain kind qualifies at once; an HTML snippet also needs its
        // format flag and a responsive profile.
        const bool formattedSnippet = graphic->textType() == kSnippetTextType &&
                                      graphic->snippetFormatFlag() && profile.responsiveDesign;
        if (graphic->textType() != kTextType && !formattedSnippet)
            return false;
        collect(*graphic);
        return true;
    }
    if (as<SKTImage>(graphic)) {
        w.existingHyperLink = graphic->link();
        return true;
    }
    if (as<SKTTable>(graphic)) {
        // Without a cell under the click the popover opens empty, and saving changes nothing.
        if (const std::shared_ptr<myTextView> cell = tableCellUnderTouch(*graphic)) {
            collect(*cell);
        } else {
            w.existingHyperLink.clear();
            w.existingOnClickHideString.clear();
            w.existingOnClickShowString.clear();
        }
        // The cell's strings are already stored at this point; a section table still answers
        // false.
        return graphic->gridType() != kSectionGridType;
    }
    return false;
}

void SKTGraphicView::applyLinkPopOver()
{
    const ProductProfile& profile = DataCentre::profile();
    // One flag drives both the popover's height and the visibility of the on-click rows, so the
    // two cannot disagree.
    const bool onClickFields = profile.responsiveDesign && !profile.inlineStyleCode;
    auto* controller = new HyperLinkViewController;
    controller->setFixedSize(onClickFields ? kLinkSizeWithOnClickFields : kLinkSize);
    controller->setOnClickFieldsVisible(onClickFields);
    m_hyperLinkViewController = controller;
    connect(controller->saveLinkButton(), &QPushButton::clicked, this, &SKTGraphicView::saveLink);

    const CanvasWorkingState& w = m_workingState;
    controller->linkTextbox()->setText(w.existingHyperLink);
    controller->onClickShowTextField()->setText(w.existingOnClickShowString);
    controller->onClickHideTextField()->setText(w.existingOnClickHideString);

    QComboBox* pages = controller->selectPagePopButton();
    pages->clear();
    // Only a user's choice emits activated; addItem and setCurrentIndex below do not, so the
    // collected link stays in its field.
    connect(pages, &QComboBox::activated, this, &SKTGraphicView::updateHyperLink);

    // The controls start from the object's own link kind and window, so saving keeps them.
    const GraphicList selection = selectedGraphics();
    const std::shared_ptr<SKTGraphic> first = selection.value(0);
    SegmentedControl* kind = controller->linkTypeSegmentedControl();
    SegmentedControl* window = controller->linkOptionSegmentedControl();
    const bool text = first && as<SKTText>(first);
    const bool table = first && as<SKTTable>(first);
    const std::shared_ptr<myTextView> cell = table ? tableCellUnderTouch(*first) : nullptr;
    showWidgets({kind, controller->applyLinkTextLabel()}, text || table);
    if (first && as<SKTSlideshow>(first))
        showWidgets({window, controller->linkOptionTextLabel()}, false);
    if (text) {
        kind->setSelectedSegment(PopoverTexts::linkKindSegment(first->linkType()));
        window->setSelectedSegment(PopoverTexts::windowOptionSegment(first->linkOption()));
    } else if (cell) {
        kind->setSelectedSegment(PopoverTexts::linkKindSegment(cell->linkType()));
        window->setSelectedSegment(PopoverTexts::windowOptionSegment(cell->linkOption()));
    } else if (table) {
        kind->setSelectedSegment(PopoverTexts::linkKindSegment(QString()));
    } else if (first && as<SKTImage>(first)) {
        window->setSelectedSegment(PopoverTexts::windowOptionSegment(first->linkOption()));
    }

    pages->addItem(kSelectPageTitle);
    const SitePageList sitePages = this->sitePages();
    for (const SitePage& page : sitePages)
        pages->addItem(page.pagePublishFileName);
    pages->setCurrentIndex(0);
    pages->setVisible(!sitePages.isEmpty());

    // Kept after the visibility calls above so that the profile wins. Hiding does not reset the
    // window segment: an image with "_parent" is on segment 2, and saveLink reads 2 and writes
    // "_parent" again.
    if (profile.hideLinkToPage)
        showWidgets({pages, window, controller->linkOptionTextLabel()}, false);
    showInVelkPopOver(controller);
}

// Puts the chosen page's file name in the link field, replacing typed text; the objects change
// only when saveLink runs.
void SKTGraphicView::updateHyperLink()
{
    HyperLinkViewController* controller = m_hyperLinkViewController;
    if (!controller)
        return;
    const QString title = controller->selectPagePopButton()->currentText();
    if (title != kSelectPageTitle)
        controller->linkTextbox()->setText(title);
}

void SKTGraphicView::saveLink()
{
    if (HyperLinkViewController* controller = m_hyperLinkViewController) {
        // Normalized in the field first, so the field and the objects end up with the same text;
        // "my page.html" is stored as "my%20page.html".
        controller->linkTextbox()->setText(PopoverTexts::normalizedLink(controller->linkTextbox()->text()));
        const QString link = controller->linkTextbox()->text();
        const QString window =
            PopoverTexts::windowOptionWord(controller->linkOptionSegmentedControl()->selectedSegment());
        const QString kind =
            PopoverTexts::linkKindWord(controller->linkTypeSegmentedControl()->selectedSegment());
        const QString show = controller->onClickShowTextField()->text();
        const QString hide = controller->onClickHideTextField()->text();
        for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics()) {
            if (as<SKTText>(graphic)) {
                graphic->setLink(link);
                graphic->setLinkOption(window);
                graphic->setLinkType(kind);
                graphic->setOnClickShowString(show);
                graphic->setOnClickHideString(hide);
            } else if (as<SKTImage>(graphic)) {
                graphic->setLink(link);
                graphic->setLinkOption(window);
            } else if (const auto* table = as<SKTTable>(graphic)) {
                // With several tables selected, each is tried with the same touch point and
                // skipped if it has no cell there.
                const std::shared_ptr<myTextView> cell = tableCellUnderTouch(*table);
                if (!cell)
                    continue;
                cell->setLink(link);
                cell->setOnClickShowString(show);
                cell->setOnClickHideString(hide);
                // The picture at the cell's own row and column receives the link too, and nothing
                // else.
                if (const std::shared_ptr<TransformView> picture =
                        table->grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot()))
                    picture->setLink(link);
                cell->setLinkOption(window);
                cell->setLinkType(kind);
            } else if (as<SKTSlideshow>(graphic)) {
                // The graphic in the loop only decides that a slide is to be written; the slide
                // itself is the current one of the working state's selected slideshow, and a
                // missing slideshow or slide is skipped.
                if (const auto* slideshow = as<SKTSlideshow>(m_workingState.selectedSlideshow)) {
                    if (const std::shared_ptr<TransformView> slide =
                            slideshow->imageArray().value(slideshow->currentImageIndex()))
                        slide->setLink(link);
                }
            }
        }
    }
    if (m_velkPopOver)
        m_velkPopOver->close();
}
