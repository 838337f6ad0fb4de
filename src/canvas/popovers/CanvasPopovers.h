#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class CanvasContext;
class HyperLinkViewController;
class LayerArrangementViewController;
class SKTGraphic;
class TooltipViewController;
class myTextView;

// The canvas's three small editors of one value of the selected objects, each shown in the canvas's
// transient popover: the tooltip of an image, the manual layer index of any object, and the link of a text
// box, image, table cell or slide.
class CanvasPopovers {
public:
    explicit CanvasPopovers(CanvasContext& canvas);

    // What the popovers edit, collected for the next popover: the tooltip of one selected image, the manual
    // layer index of the first selected graphic, the link of one text box, image or table cell.
    bool tooltipShown();
    bool manualLayerIndexShown();
    bool removeManualLayerIndexShown() const;
    bool linkShown();

    // Each opens its popover beside the first selected graphic with what its predicate collected; the save
    // operations write into the selected graphics of the kinds that take the value and close it. None
    // records an undo step.
    void applyTooltip();
    void saveTooltip();
    void applyLayerIndex();
    void saveLayerIndex();
    void removeManualLayerIndex();
    void applyLinkPopOver();
    void saveLink();
    // The page chosen in the link popover's pop-up becomes the link.
    void updateHyperLink();

    // The content of the last popover of each kind.
    TooltipViewController* tooltipViewController() const;
    LayerArrangementViewController* layerArrangementViewController() const;
    HyperLinkViewController* hyperLinkViewController() const;

private:
    std::shared_ptr<myTextView> tableCellUnderTouch(const SKTGraphic& table) const;
    void closePopover();

    CanvasContext& m_canvas;
    QPointer<TooltipViewController> m_tooltipViewController;
    QPointer<LayerArrangementViewController> m_layerArrangementViewController;
    QPointer<HyperLinkViewController> m_hyperLinkViewController;
    // What the popovers show, as their predicates collected it.
    QString m_existingHyperLink;
    QString m_existingOnClickShowString;
    QString m_existingOnClickHideString;
    QString m_existingTooltip;
    QString m_existingZIndex;
};
