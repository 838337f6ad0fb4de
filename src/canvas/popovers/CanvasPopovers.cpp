/*
 * Shows and saves small popovers that edit the tooltip, manual layer index or link of the canvas's
 * selected objects. For each value, a predicate reads the selection and keeps the current text in
 * members, an apply method puts that text into a fresh controller and shows it, and a save method
 * writes the edited text to the objects selected at that moment. The predicate has to run before
 * its apply method, since the popover shows whatever was last collected. Removing a layer index
 * needs no popover and goes through PropertyUndo.
 */
#include "canvas/popovers/CanvasPopovers.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/popovers/HyperLinkViewController.h"
#include "canvas/popovers/LayerArrangementViewController.h"
#include "canvas/popovers/PopoverTexts.h"
#include "canvas/popovers/TooltipViewController.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/Popover.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The canvas's three small editors of one value of the selected objects: the tooltip of an image, the
// manual layer index of any object, and the link of a text box, image, table cell or slide.

namespace {

// Serves both as the first entry of the page list and as the marker updateHyperLink compares
// against, so one constant keeps the two equal.
const QString kSelectPageTitle = QStringLiteral("---- Select a page within the website ----");
const QString kTextType = QStringLiteral("Text");
const QString kSnippetType = QStringLiteral("HTMLSnippet");
const QString kSectionType = QStringLiteral("section");

constexpr QSize kTooltipSize(448, 47);
constexpr QSize kLayerIndexSize(189, 59);
constexpr QSize kLinkSize(507, 160);
constexpr QSize kLinkSizeWithOnClickFields(507, 260);

// Gives null for an empty pointer as well as for another kind, so it doubles as the kind test. The
// result owns nothing and lasts only as long as a shared_ptr keeps the object alive.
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

CanvasPopovers::CanvasPopovers(CanvasContext& canvas)
    : m_canvas(canvas)
{}

void CanvasPopovers::closePopover()
{
    if (Popover* popover = m_canvas.velkPopOver())
        popover->close();
}

// Null until the first tooltip popover and again once its widget has been destroyed, because the
// QPointer clears itself; saveTooltip relies on this to skip a popover that is gone.
TooltipViewController* CanvasPopovers::tooltipViewController() const
{
    return m_tooltipViewController;
}

LayerArrangementViewController* CanvasPopovers::layerArrangementViewController() const
{
    return m_layerArrangementViewController;
}

HyperLinkViewController* CanvasPopovers::hyperLinkViewController() const
{
    return m_hyperLinkViewController;
}

// Finds the cell by turning the canvas's last touch point into a row and a column. linkShown,
// applyLinkPopOver and saveLink each repeat the lookup instead of keeping the cell, so they agree
// only while that point and the table's layout stay the same.
std::shared_ptr<myTextView> CanvasPopovers::tableCellUnderTouch(const SKTGraphic& graphic) const
{
    const auto* table = dynamic_cast<const SKTTable*>(&graphic);
    if (!table)
        return nullptr;
    const QPointF touch = m_canvas.lastTouchPoint();
    return table->grabSelectedTableCellHelper(table->grabRowSpot(touch.x(), touch.y()),
                                              table->grabColumnSpot(touch.x(), touch.y()));
}

// ---- Tooltip

bool CanvasPopovers::tooltipShown()
{
    if (DataCentre::profile().hideTooltipControls)
        return false;
    // Cleared before the selection is tested, so a refused selection leaves no text of an earlier
    // image behind.
    m_existingTooltip = QString();
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.size() != 1 || !as<SKTImage>(selection.first()))
        return false;
    m_existingTooltip = selection.first()->altText();
    return true;
}

void CanvasPopovers::applyTooltip()
{
    auto* controller = new TooltipViewController;
    controller->setFixedSize(kTooltipSize);
    m_tooltipViewController = controller;
    controller->tooltipTextbox()->setText(m_existingTooltip);
    // The controller is the connection's context, so the connection ends with it. The lambda holds
    // a bare pointer to this object, which must therefore outlive any popover that can still be
    // clicked.
    QObject::connect(controller->saveButton(), &QPushButton::clicked, controller, [this] { saveTooltip(); });
    m_canvas.showInVelkPopOver(controller);
}

// Writes to the images selected when Save is clicked, which need not be the one the text came
// from: with two images and a text box selected, both images get the text and the text box is
// passed over.
void CanvasPopovers::saveTooltip()
{
    if (TooltipViewController* controller = m_tooltipViewController) {
        const QString text = firstLineOf(*controller->tooltipTextbox());
        for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics()) {
            if (as<SKTImage>(graphic))
                graphic->setAltText(text);
        }
    }
    closePopover();
}

// ---- Manual layer index

bool CanvasPopovers::manualLayerIndexShown()
{
    m_existingZIndex = QString();
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return false;
    // An index of 0 stands for no manual index and is shown as an empty field, while 5 is shown as
    // "5".
    if (const int index = selection.first()->manualLayerIndex(); index != 0)
        m_existingZIndex = QString::number(index);
    return true;
}

void CanvasPopovers::applyLayerIndex()
{
    auto* controller = new LayerArrangementViewController;
    controller->setFixedSize(kLayerIndexSize);
    m_layerArrangementViewController = controller;
    controller->zindexTextbox()->setText(m_existingZIndex);
    QObject::connect(controller->saveButton(), &QPushButton::clicked, controller,
                     [this] { saveLayerIndex(); });
    m_canvas.showInVelkPopOver(controller);
}

// Gives every selected object the same index, although the field started from the first one alone.
// An empty or non-numeric entry reads as 0, so saving it takes the manual index away; "12abc"
// saves 12.
void CanvasPopovers::saveLayerIndex()
{
    if (LayerArrangementViewController* controller = m_layerArrangementViewController) {
        const int index = PopoverTexts::integerValue(firstLineOf(*controller->zindexTextbox()));
        for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics())
            graphic->setManualLayerIndex(index);
    }
    closePopover();
}

bool CanvasPopovers::removeManualLayerIndexShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    return std::any_of(selection.cbegin(), selection.cend(),
                       [](const std::shared_ptr<SKTGraphic>& g) { return g->manualLayerIndex() != 0; });
}

void CanvasPopovers::removeManualLayerIndex()
{
    // One list serves both the undo record and the loop, so the objects recorded are the ones
    // changed. The lambda refers to this local list, so it has to run before the method returns.
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas, selection, "Remove Layer Index", [&] {
        for (const std::shared_ptr<SKTGraphic>& graphic : selection)
            graphic->setManualLayerIndex(0);
    });
}

// ---- Link

bool CanvasPopovers::linkShown()
{
    const ProductProfile& profile = DataCentre::profile();
    const GraphicList selection = m_canvas.selectedGraphics();
    if (profile.hideLinkControls || selection.size() != 1)
        return false;
    const std::shared_ptr<SKTGraphic>& graphic = selection.first();
    // Generic because the source is either a graphic or a table cell, two types that offer the
    // same three getters.
    const auto collect = [this](const auto& from) {
        m_existingHyperLink = from.link();
        m_existingOnClickHideString = from.onClickHideString();
        m_existingOnClickShowString = from.onClickShowString();
    };
    if (as<SKTText>(graphic)) {
        // A snippet takes a link only when its format flag is set and the profile is responsive;
        // plain text needs neither.
        const bool formattedSnippet =
            graphic->textType() == kSnippetType && graphic->snippetFormatFlag() && profile.responsiveDesign;
        if (graphic->textType() != kTextType && !formattedSnippet)
            return false;
        collect(*graphic);
        return true;
    }
    if (as<SKTImage>(graphic)) {
        m_existingHyperLink = graphic->link();
        return true;
    }
    if (as<SKTTable>(graphic)) {
        // Without a cell under the click the popover opens empty, and saving changes nothing.
        if (const std::shared_ptr<myTextView> cell = tableCellUnderTouch(*graphic)) {
            collect(*cell);
        } else {
            m_existingHyperLink.clear();
            m_existingOnClickHideString.clear();
            m_existingOnClickShowString.clear();
        }
        // A section table is refused only here, after its cell's strings have been collected, so a
        // false result does not mean the members are unchanged.
        return graphic->gridType() != kSectionType;
    }
    return false;
}

void CanvasPopovers::applyLinkPopOver()
{
    const ProductProfile& profile = DataCentre::profile();
    const bool onClickFields = profile.responsiveDesign && !profile.inlineStyleCode;
    auto* controller = new HyperLinkViewController;
    controller->setFixedSize(onClickFields ? kLinkSizeWithOnClickFields : kLinkSize);
    controller->setOnClickFieldsVisible(onClickFields);
    m_hyperLinkViewController = controller;
    QObject::connect(controller->saveLinkButton(), &QPushButton::clicked, controller, [this] { saveLink(); });

    controller->linkTextbox()->setText(m_existingHyperLink);
    controller->onClickShowTextField()->setText(m_existingOnClickShowString);
    controller->onClickHideTextField()->setText(m_existingOnClickHideString);

    QComboBox* pages = controller->selectPagePopButton();
    pages->clear();
    // The activated signal comes from a user's choice and not from addItem or setCurrentIndex, so
    // filling the list below leaves the link field alone.
    QObject::connect(pages, &QComboBox::activated, controller, [this] { updateHyperLink(); });

    // The controls start from the object's own link kind and window, so saving keeps them.
    const GraphicList selection = m_canvas.selectedGraphics();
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
    const SitePageList sitePages = m_canvas.sitePages();
    for (const SitePage& page : sitePages)
        pages->addItem(page.pagePublishFileName);
    pages->setCurrentIndex(0);
    pages->setVisible(!sitePages.isEmpty());

    // Has to follow the setVisible calls above, which would otherwise show the page list again. A
    // hidden window control keeps its segment and saveLink still reads it, so an image stored as
    // "_blank" sits on segment 1 and is saved as "_blank".
    if (profile.hideLinkToPage)
        showWidgets({pages, window, controller->linkOptionTextLabel()}, false);
    m_canvas.showInVelkPopOver(controller);
}

// Copies the chosen page's file name over whatever the link field held; nothing reaches the
// objects before saveLink. Picking the title entry keeps the typed link.
void CanvasPopovers::updateHyperLink()
{
    HyperLinkViewController* controller = m_hyperLinkViewController;
    if (!controller)
        return;
    const QString title = controller->selectPagePopButton()->currentText();
    if (title != kSelectPageTitle)
        controller->linkTextbox()->setText(title);
}

void CanvasPopovers::saveLink()
{
    if (HyperLinkViewController* controller = m_hyperLinkViewController) {
        // The cleaned link goes back into the field before it is read: " about us.html " becomes
        // "about%20us.html".
        controller->linkTextbox()->setText(PopoverTexts::normalizedLink(controller->linkTextbox()->text()));
        const QString link = controller->linkTextbox()->text();
        const QString window =
            PopoverTexts::windowOptionWord(controller->linkOptionSegmentedControl()->selectedSegment());
        const QString kind =
            PopoverTexts::linkKindWord(controller->linkTypeSegmentedControl()->selectedSegment());
        const QString show = controller->onClickShowTextField()->text();
        const QString hide = controller->onClickHideTextField()->text();
        for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics()) {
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
                const std::shared_ptr<myTextView> cell = tableCellUnderTouch(*table);
                if (!cell)
                    continue;
                cell->setLink(link);
                cell->setOnClickShowString(show);
                cell->setOnClickHideString(hide);
                // A picture in the same cell takes the link as well, but not the window, the kind
                // or the on-click strings.
                if (const std::shared_ptr<TransformView> picture =
                        table->grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot()))
                    picture->setLink(link);
                cell->setLinkOption(window);
                cell->setLinkType(kind);
            } else if (as<SKTSlideshow>(graphic)) {
                // The slide comes from the slideshow held in the working state, not from the
                // loop's graphic, and gets the link alone. If that slideshow or its current slide
                // is missing, nothing is written.
                if (const auto* slideshow = as<SKTSlideshow>(m_canvas.workingState().selectedSlideshow)) {
                    if (const std::shared_ptr<TransformView> slide =
                            slideshow->imageArray().value(slideshow->currentImageIndex()))
                        slide->setLink(link);
                }
            }
        }
    }
    closePopover();
}
