#pragma once

#include "document/core/SitePage.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <set>

class CanvasGroups;
class CanvasSections;
class CanvasFormOptions;
class Popover;
class QWidget;
class SKTDocument;
class SKTGraphic;
class SKTGrid;
class SKTZoomingScrollView;
class ObjectFactory;
class CanvasImages;
class CanvasLines;
class LineJoins;
class PersonalizationTags;
class FormFieldFactory;
class WebComponentFactory;
class SlideshowEditing;
class CanvasTables;
class GalleryGrids;
class CanvasZoomBubble;
class NewObjectPlacement;
class SectionLayout;
struct CanvasWorkingState;

using GraphicList = QList<std::shared_ptr<SKTGraphic>>;
using IndexSet = std::set<int>;

// What a part of the canvas (its clipboard, commands, popovers, factories, ...) may reach of the canvas it
// works for: the bound page and its list operations, the window's selection, the canvas geometry,
// repainting by area, the working state the commands share, and the few window services commands call.
// The canvas implements it and hands it to each part it owns, so a part's reader sees all it may change.
class CanvasContext {
public:
    // ---- The bound page. Unbound, the readers answer nothing and mutableGraphics throws
    // InternalInconsistencyError.
    virtual GraphicList graphics() const = 0;
    // The document every insertion and removal of graphics goes through.
    virtual SKTDocument& mutableGraphics() const = 0;
    // Null while no page is bound.
    virtual SKTDocument* boundDocument() const = 0;
    // The page file's path without its extension; empty while the page has no file.
    virtual QString getCurrentDocPath() const = 0;
    // Names the undo step of the current change by its key in the strings table "UndoStrings".
    virtual void nameUndoStep(const char* key) = 0;
    // The page notes a change made in place, outside its undo.
    virtual void noteInPlaceChange() = 0;
    // The section rules over the bound page as it stands, knowing the window's selection.
    virtual SectionLayout sectionLayout() const = 0;
    // Makes room for a new object of `rect` in the section cell under the point; that cell's section becomes
    // selectedTable.
    virtual void shiftObjectsInSection(const QPointF& point, const QRectF& rect) = 0;

    // ---- The window's selection
    virtual IndexSet selectionIndexes() const = 0;
    virtual GraphicList selectedGraphics() const = 0;
    // Sets the window's selection, then tells the window the canvas touched it.
    virtual void changeSelectionIndexes(const IndexSet& indexes) = 0;
    // The window's grid; null for none.
    virtual SKTGrid* grid() const = 0;

    // ---- Canvas geometry, in canvas points
    virtual QSizeF canvasSize() const = 0;
    virtual double canvasScale() const = 0;
    // The canvas point of the last press, context click or drag-move end.
    virtual QPointF lastTouchPoint() const = 0;
    virtual void setLastTouchPoint(const QPointF& point) = 0;
    // Where an object added from a menu or a sheet goes (see SKTGraphicView::calculateOriginPoint).
    virtual QPointF calculateOriginPoint() const = 0;
    // The top left of the part of the page in view; (0, 0) outside a scroll view.
    virtual QPointF visiblePageOrigin() const = 0;
    // The frontmost graphic under the point (see SKTGraphicView::graphicUnderPoint); null for none.
    virtual std::shared_ptr<SKTGraphic> graphicUnderPoint(const QPointF& point, int* index = nullptr,
                                                          bool* isSelected = nullptr,
                                                          int* handle = nullptr) const = 0;

    // ---- Repainting by area, in canvas points
    virtual void setNeedsDisplayInRect(const QRectF& rect) = 0;

    // ---- What the commands share between being offered and acting (see CanvasWorkingState)
    virtual CanvasWorkingState& workingState() = 0;
    virtual const CanvasWorkingState& workingState() const = 0;

    // ---- The parts of the canvas whose rules other parts follow
    virtual CanvasSections& sections() const = 0;
    virtual CanvasGroups& groups() const = 0;
    virtual CanvasFormOptions& formOptions() const = 0;
    // Which objects the lines of the page join, kept from move to move.
    virtual LineJoins& lineJoins() = 0;

    // ---- Window services
    // The canvas widget: the parent of the sheets and popovers a part opens, and, through its window, of
    // its alerts.
    virtual QWidget& canvasWidget() = 0;
    virtual SKTZoomingScrollView* enclosingScrollView() const = 0;
    // Whether the enclosing scroll view shows its rulers.
    virtual bool rulersShown() const = 0;
    // The website's pages as the window lists them; none without a window.
    virtual SitePageList sitePages() const = 0;
    // Graphics left the page or changed places; the window lists the layers again.
    virtual void layerListingChanged() = 0;
    // Closes the canvas's popover and shows the content in a new one beside the first selected graphic.
    virtual void showInVelkPopOver(QWidget* content) = 0;
    // The same beside the rectangle, in canvas points.
    virtual void showInVelkPopOver(QWidget* content, const QRectF& anchor) = 0;
    // The canvas's one transient popover; null when none was opened or it went.
    virtual Popover* velkPopOver() const = 0;

    // ---- The other parts of the canvas a part may use
    virtual ObjectFactory& objectFactory() = 0;
    virtual CanvasImages& canvasImages() = 0;
    virtual CanvasLines& canvasLines() = 0;
    virtual PersonalizationTags& personalizationTags() = 0;
    virtual FormFieldFactory& formFieldFactory() = 0;
    virtual WebComponentFactory& webComponentFactory() = 0;
    virtual SlideshowEditing& slideshowEditing() = 0;
    virtual CanvasTables& canvasTables() = 0;
    virtual GalleryGrids& galleryGrids() = 0;
    virtual CanvasZoomBubble& canvasZoomBubble() = 0;
    // Where what a command of the user adds ends up (see NewObjectPlacement).
    virtual NewObjectPlacement& newObjectPlacement() = 0;

protected:
    ~CanvasContext() = default;
};
