/*
 * Keeps a widget in step with one document and one selection, and owns the helper objects that
 * carry out the editing. Binding a document connects its insert, remove and move signals and
 * observes its graphics; their changes then update the observation table, the drawing cache and
 * the extent, and end as repaints of the areas concerned. The drawing bounds recorded in the table
 * let an old area be repainted after its graphic has already changed. Undo and redo gather the
 * graphics touched on the way and select them afterwards. Size and scale changes meet in
 * resizeToCanvas().
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/InternalInconsistencyError.h"
#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/commands/CanvasAlignment.h"
#include "canvas/commands/CanvasArrangement.h"
#include "canvas/commands/CanvasCentring.h"
#include "canvas/commands/CanvasCodeEditor.h"
#include "canvas/commands/CanvasDeletion.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/CanvasGroups.h"
#include "canvas/commands/CanvasPrintSettings.h"
#include "canvas/commands/CanvasSavedText.h"
#include "canvas/commands/CanvasSections.h"
#include "canvas/commands/CanvasStyle.h"
#include "canvas/drop/CanvasDrop.h"
#include "canvas/factories/CanvasLines.h"
#include "canvas/factories/FormFieldFactory.h"
#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/PersonalizationTags.h"
#include "canvas/factories/WebComponentFactory.h"
#include "canvas/galleries/GalleryGrids.h"
#include "canvas/input/CanvasGesture.h"
#include "canvas/media/CanvasImages.h"
#include "canvas/media/CanvasZoomBubble.h"
#include "canvas/media/SlideShowWindow.h"
#include "canvas/media/SlideshowEditing.h"
#include "canvas/popovers/CanvasPopovers.h"
#include "canvas/tables/CanvasTables.h"
#include "canvas/tables/SectionGridWindow.h"
#include "canvas/view/CanvasContextMenu.h"
#include "canvas/view/CanvasExtent.h"
#include "canvas/view/GestureRun.h"
#include "canvas/view/InPlaceEditing.h"
#include "canvas/view/PageEdgeNotice.h"
#include "document/core/PageExtent.h"
#include "document/facade/GraphicSelection.h"
#include "model/SKTGrid.h"
#include "model/geometry/Handles.h"
#include "profile/DataCentre.h"

#include <cmath>

namespace {

const QString kDrawingBoundsKey = QStringLiteral("drawingBounds");
const QString kDrawingContentsKey = QStringLiteral("drawingContents");
const QString kAnyGridPropertyKey = QStringLiteral("any");
// The name of the page a graphic belongs to, which nothing draws; writing the page settles it to the page's
// own name at every save.
const QString kTemplateNameKey = QStringLiteral("templateName");

// The set keeps no graphic alive: its pointers serve as keys to compare and look up, and a graphic
// is reached again through the shared pointer in m_observations.
QSet<const SKTGraphic*> identities(const GraphicList& graphics)
{
    QSet<const SKTGraphic*> set;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        set.insert(graphic.get());
    return set;
}

} // namespace

// The factory actions a drop runs; defined with the drag events, which know the object library's codes.
CanvasDrop::Makers canvasDropMakers(SKTGraphicView& view);

// A helper that takes another by reference, as the clipboard takes the deletion and the galleries
// take the images, needs that one built before it. Members are built in the order the class
// declares them, whatever the order of this list, so a new dependency has to be matched there.
SKTGraphicView::SKTGraphicView(QWidget* parent)
    : QWidget(parent)
    , m_sections(std::make_unique<CanvasSections>(*this))
    , m_groups(std::make_unique<CanvasGroups>(*this))
    , m_centring(std::make_unique<CanvasCentring>(*this))
    , m_alignment(std::make_unique<CanvasAlignment>(*this))
    , m_arrangement(std::make_unique<CanvasArrangement>(*this))
    , m_codeEditor(std::make_unique<CanvasCodeEditor>(*this))
    , m_printSettings(std::make_unique<CanvasPrintSettings>(*this))
    , m_savedText(std::make_unique<CanvasSavedText>(*this))
    , m_style(std::make_unique<CanvasStyle>(*this))
    , m_formOptions(std::make_unique<CanvasFormOptions>(*this))
    , m_deletion(std::make_unique<CanvasDeletion>(*this))
    , m_clipboard(std::make_unique<CanvasClipboard>(*this, *m_deletion))
    , m_popovers(std::make_unique<CanvasPopovers>(*this))
    , m_drop(std::make_unique<CanvasDrop>(*this, *m_clipboard, canvasDropMakers(*this)))
    , m_editing(std::make_unique<InPlaceEditing>(*this))
    , m_extent(std::make_unique<CanvasExtent>(
          // A page that keeps its edge (a label, a card on its stock) is shown at its own size, whatever the
          // size it was shown at before.
          [this] {
              return m_document && !PageExtent::pagesKeepTheirEdge()
                         ? QSizeF(PageExtent::pictureSize(*m_document))
                         : QSizeF();
          },
          [this] { resizeToCanvas(); },
          [this] {
              // Not while a text is edited: the look waits for the editing to end rather than take its keys.
              if (m_document && !m_editing->editingGraphic())
                  m_edgeNotice->look(m_document->graphics(), m_canvasSize, *this);
          }))
    , m_edgeNotice(std::make_unique<PageEdgeNotice>())
    , m_gestures(std::make_unique<GestureRun>(*this))
    , m_objectFactory(std::make_unique<ObjectFactory>(*this))
    , m_images(std::make_unique<CanvasImages>(*this))
    , m_lines(std::make_unique<CanvasLines>(*this, *m_objectFactory))
    , m_personalizationTags(std::make_unique<PersonalizationTags>(*this, *m_objectFactory, *m_images))
    , m_formFieldFactory(std::make_unique<FormFieldFactory>(*this, *m_objectFactory))
    , m_webComponentFactory(std::make_unique<WebComponentFactory>(*this))
    , m_slideshowEditing(std::make_unique<SlideshowEditing>(*this))
    , m_tables(std::make_unique<CanvasTables>(*this))
    , m_sectionGridWindow(std::make_unique<SectionGridWindow>(*this))
    , m_galleryGrids(std::make_unique<GalleryGrids>(*this, *m_images))
    , m_zoomBubble(std::make_unique<CanvasZoomBubble>(*this, *m_images))
    , m_placement(std::make_unique<NewObjectPlacement>(*this))
    , m_canvasScale(Handles::canvasScale())
{
    const ProductProfile& profile = DataCentre::profile();
    m_canvasSize = QSizeF(profile.canvasWidth, profile.canvasHeight);
    setObjectName(QStringLiteral("graphicView"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // A canvas that grows to hold what its page's pictures show paints only what the growing uncovered.
    setAttribute(Qt::WA_StaticContents);
    // Reads m_canvasSize, m_canvasScale and m_extent, so it comes after all three have been set.
    resizeToCanvas();
    m_menu = CanvasContextMenu::build(*this, this);
}

SKTGraphicView::~SKTGraphicView()
{
    // The order matters: the gesture ends while the document is still bound, because closing its
    // undo group goes through that document. Editing stops next for the same reason, and only then
    // are the grid, the graphics and the selection let go.
    m_gestures->endGesture();
    stopEditing();
    delete m_slideShowWindow;
    setGrid(nullptr);
    unbindGraphics();
    unbindSelectionIndexes();
}

// ---- Bindings

void SKTGraphicView::bindGraphics(SKTDocument* document)
{
    // Runs before the null test, so binding null is the same as unbinding, and binding a second
    // document leaves no connection to the first.
    unbindGraphics();
    if (!document)
        return;
    m_document = document;
    // The edge notice forgets the previous page before the new graphics are observed, so texts
    // already past the edge of this page are taken as found and raise no alert.
    m_edgeNotice->startOver();
    // The document's handles are sized for the canvas that shows it.
    document->setHandleScale(float(m_canvasScale));
    m_documentConnections = {
        connect(document, &SKTDocument::graphicsInserted, this, &SKTGraphicView::graphicsInserted),
        connect(document, &SKTDocument::graphicsRemoved, this,
                [this](const IndexSet&, const GraphicList& removed) { graphicsRemoved(removed); }),
        connect(document, &SKTDocument::graphicsMoved, this,
                [this](const IndexSet&, const IndexSet& to) { graphicsMoved(to); }),
    };
    // Follows setHandleScale(), so the drawing bounds recorded here are those the graphics have at
    // this canvas's scale.
    startObservingGraphics(document->graphics());
    m_lineJoins.graphicsInserted(document->graphics(), document->graphics());
    update();
}

void SKTGraphicView::unbindGraphics()
{
    // Every observed graphic is one of the bound graphics, also when the document went first.
    for (const Observation& observation : std::as_const(m_observations))
        disconnect(observation.connection);
    m_observations.clear();
    m_lineJoins.clear();
    m_extent->graphicsChanged();
    m_drawingCache.clear();
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
    m_document = nullptr;
    update();
}

void SKTGraphicView::bindSelectionIndexes(GraphicSelection* selection)
{
    unbindSelectionIndexes();
    if (!selection)
        return;
    m_selection = selection;
    m_selectionConnection =
        connect(selection, &GraphicSelection::selectionChanged, this, &SKTGraphicView::selectionChanged);
    // The selection at binding time is the starting point that the first selectionChanged()
    // compares with.
    m_selectionOnScreen = identities(selection->selectedGraphics());
    update();
}

void SKTGraphicView::unbindSelectionIndexes()
{
    disconnect(m_selectionConnection);
    m_selection = nullptr;
    m_selectionOnScreen.clear();
    update();
}

void SKTGraphicView::setGrid(SKTGrid* grid)
{
    // Setting the same grid again keeps the existing connection. Past this point the old grid is
    // disconnected before the new one is stored; null simply leaves the canvas without a grid.
    if (grid == m_grid)
        return;
    disconnect(m_gridConnection);
    m_grid = grid;
    if (grid) {
        m_gridConnection = connect(grid, &SKTGrid::valueChanged, this, [this](const QString& key) {
            // Only the key "any" repaints; a signal with another key is ignored here.
            if (key == kAnyGridPropertyKey)
                update();
        });
    }
    update();
}

// ---- The bound page

GraphicList SKTGraphicView::graphics() const
{
    return m_document ? m_document->graphics() : GraphicList();
}

// For callers that cannot do without a document: it throws when none is bound, where graphics()
// answers with an empty list.
SKTDocument& SKTGraphicView::mutableGraphics() const
{
    if (!m_document)
        throw InternalInconsistencyError("An SKTGraphicView's 'graphics' property is not bound to anything.");
    return *m_document;
}

IndexSet SKTGraphicView::selectionIndexes() const
{
    return m_selection ? m_selection->selectionIndexes() : IndexSet();
}

GraphicList SKTGraphicView::selectedGraphics() const
{
    return m_selection ? m_selection->selectedGraphics() : GraphicList();
}

void SKTGraphicView::changeSelectionIndexes(const IndexSet& indexes)
{
    if (!m_selection) {
        throw InternalInconsistencyError(
            "An SKTGraphicView's 'selectionIndexes' property is not bound to anything.");
    }
    m_selection->changeSelectionIndexes(indexes);
    // Emitted after every call that gets this far, also when the indexes passed equal the current
    // selection.
    Q_EMIT graphicTouched();
}

// ---- Observation

void SKTGraphicView::startObservingGraphics(const GraphicList& graphics)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        SKTGraphic* observed = graphic.get();
        Observation& observation = m_observations[observed];
        // A graphic that is already observed loses its old connection first, so one change does
        // not arrive twice. For a new entry the connection is empty and this does nothing.
        disconnect(observation.connection);
        observation.graphic = graphic;
        // Recorded because a change is reported when the graphic already has its new bounds;
        // without this copy the area it left could not be repainted.
        observation.drawingBounds = observed->drawingBounds();
        observation.connection =
            connect(observed, &SKTGraphic::valueChanged, this,
                    [this, observed](const QString& key) { graphicChanged(observed, key); });
    }
    m_extent->graphicsChanged();
}

void SKTGraphicView::stopObservingGraphics(const GraphicList& graphics)
{
    // take() gives an empty observation for a graphic that is not in the table, and disconnecting
    // that does nothing.
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        disconnect(m_observations.take(graphic.get()).connection);
    m_extent->graphicsChanged();
}

void SKTGraphicView::graphicChanged(SKTGraphic* graphic, const QString& key)
{
    const auto it = m_observations.constFind(graphic);
    if (it == m_observations.constEnd())
        return;
    // Whatever changed may show, also where the graphic does not say so; only the page's name for it
    // never shows, and a save that settles it leaves the canvas as it was.
    if (key != kTemplateNameKey)
        m_drawingCache.forget(graphic);
    // Held by a shared pointer of its own, so the graphic lives until this method has finished
    // with it.
    const std::shared_ptr<SKTGraphic> changed = it->graphic;
    // A flag that draws nothing (a group number, a lock) is still something an undo touched.
    noteTouchedByUndo(changed);
    // A graphic moved from x = 0 to x = 100 needs both places repainted: the recorded bounds clear
    // the old one here, and the last line repaints the new one. A change of contents alone needs
    // just that last repaint, and any other key ends here without one.
    if (key == kDrawingBoundsKey)
        setNeedsDisplayInRect(it->drawingBounds);
    else if (key != kDrawingContentsKey)
        return;
    setNeedsDisplayInRect(refreshedDrawingBounds(*changed));
}

// Brings the recorded bounds up to date and returns the current ones. A caller that still needs
// the old area must read the record before calling this. The extent is told only when the bounds
// differ, so repeated calls cost it nothing.
QRectF SKTGraphicView::refreshedDrawingBounds(SKTGraphic& graphic)
{
    const QRectF bounds = graphic.drawingBounds();
    const auto it = m_observations.find(&graphic);
    if (it != m_observations.end() && it->drawingBounds != bounds) {
        it->drawingBounds = bounds;
        m_extent->graphicsChanged();
    }
    return bounds;
}

void SKTGraphicView::graphicsInserted(const IndexSet& indexes)
{
    GraphicList inserted;
    for (int index : indexes)
        inserted.append(m_document->graphics().at(index));
    // Comes before the repaint loop, which reads the drawing bounds that this call has just
    // recorded.
    startObservingGraphics(inserted);
    m_lineJoins.graphicsInserted(m_document->graphics(), inserted);
    for (const std::shared_ptr<SKTGraphic>& graphic : std::as_const(inserted)) {
        setNeedsDisplayInRect(m_observations.value(graphic.get()).drawingBounds);
        noteTouchedByUndo(graphic);
    }
}

void SKTGraphicView::graphicsRemoved(const GraphicList& removed)
{
    // Observation ends first, so that nothing done to the graphics below comes back through
    // graphicChanged().
    stopObservingGraphics(removed);
    m_lineJoins.graphicsRemoved(removed);
    for (const std::shared_ptr<SKTGraphic>& graphic : removed) {
        m_drawingCache.forget(graphic.get());
        setNeedsDisplayInRect(graphic->drawingBounds());
        // Dropped here so that the next selectionChanged() does not count the graphic among those
        // that were deselected.
        m_selectionOnScreen.remove(graphic.get());
        // An editor must not stay open over a graphic that has left the page.
        if (graphic == m_editing->editingGraphic())
            stopEditing();
    }
}

void SKTGraphicView::graphicsMoved(const IndexSet& to)
{
    // A new place in the z-order changes what covers what within the graphics' own areas.
    for (int index : to) {
        // The indexes are the places after the move, so they are looked up in the document's
        // present list.
        const std::shared_ptr<SKTGraphic>& graphic = m_document->graphics().at(index);
        setNeedsDisplayInRect(refreshedDrawingBounds(*graphic));
        noteTouchedByUndo(graphic);
    }
}

void SKTGraphicView::selectionChanged()
{
    const QSet<const SKTGraphic*> selected = identities(m_selection->selectedGraphics());
    // Only graphics whose state changed are repainted: going from A and B to B and C repaints A
    // and C, while B keeps its picture.
    setNeedsDisplayInGraphicBounds((m_selectionOnScreen - selected) + (selected - m_selectionOnScreen));
    m_selectionOnScreen = selected;
}

void SKTGraphicView::setNeedsDisplayInGraphicBounds(const QSet<const SKTGraphic*>& graphics)
{
    for (const SKTGraphic* graphic : graphics) {
        // Graphics that have left the page repainted their area as they left.
        if (const std::shared_ptr<SKTGraphic> observed = m_observations.value(graphic).graphic)
            setNeedsDisplayInRect(refreshedDrawingBounds(*observed));
    }
}

// ---- Undo and redo

void SKTGraphicView::noteTouchedByUndo(const std::shared_ptr<SKTGraphic>& graphic)
{
    // The list exists only while reselectAfter() runs, so ordinary edits are not noted. A graphic
    // that reports several changes is kept once.
    if (m_undoTouchedGraphics && !m_undoTouchedGraphics->contains(graphic))
        m_undoTouchedGraphics->append(graphic);
}

void SKTGraphicView::undo()
{
    reselectAfter(&DocumentUndoManager::undo);
}

void SKTGraphicView::redo()
{
    reselectAfter(&DocumentUndoManager::redo);
}

// Runs one undo or redo with recording switched on, then selects what it touched. The document's
// signals and the graphics' own changes fill the list through noteTouchedByUndo() while the step
// is performed. Throws when no document is bound.
void SKTGraphicView::reselectAfter(void (DocumentUndoManager::*perform)())
{
    SKTDocument& document = mutableGraphics();
    m_undoTouchedGraphics.emplace();
    try {
        (document.undoManager().*perform)();
    } catch (...) {
        // Recording has to end on failure too, or later edits would go on filling the list.
        m_undoTouchedGraphics.reset();
        throw;
    }
    // Taken before the reset, which empties the list. The shared pointers go with it, so from here
    // on the set is only compared with graphics the document still holds.
    const QSet<const SKTGraphic*> touched = identities(*m_undoTouchedGraphics);
    m_undoTouchedGraphics.reset();
    IndexSet indexes;
    // Indexes are worked out after the step, since it may have shifted them. A graphic that the
    // step removed is not found and drops out: undoing a deletion that brings a graphic back at
    // index 3 selects 3.
    for (qsizetype i = 0; i < document.graphics().size(); ++i) {
        if (touched.contains(document.graphics().at(i).get()))
            indexes.insert(int(i));
    }
    // When nothing touched is left on the page, the selection stays as the step left it instead of
    // being cleared.
    if (!indexes.empty())
        changeSelectionIndexes(indexes);
}

// ---- Size, scale and repainting

void SKTGraphicView::setCanvasSize(const QSizeF& size)
{
    m_canvasSize = size;
    resizeToCanvas();
    // The pictures of a page of another size (a mail page's new width) may reach elsewhere.
    m_extent->graphicsChanged();
}

void SKTGraphicView::setCanvasScale(double scale)
{
    if (scale <= 0)
        return;
    // The handles of the document's graphics keep their screen size at the scale it is shown at.
    if (m_document)
        m_document->setHandleScale(float(scale));
    // An unchanged scale has still been passed to the document above; only the canvas's own work
    // is skipped.
    if (scale == m_canvasScale)
        return;
    // Stored before the calls below, because resizeToCanvas() and the in-place editor both read
    // the canvas's scale.
    m_canvasScale = scale;
    // The handles, and with them the drawing bounds, have a new size in canvas points.
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics())
        refreshedDrawingBounds(*graphic);
    // The bounds were refreshed first, so the extent has already been told of graphics whose
    // drawing bounds changed with the handles.
    resizeToCanvas();
    m_editing->followCanvasScale();
    update();
}

void SKTGraphicView::resizeToCanvas()
{
    const QSizeF shown = m_extent->sizeHolding(m_canvasSize);
    // Rounded up so that a last, partly covered pixel still belongs to the widget: 612.5 by 792
    // points at scale 1.5 is 918.75 by 1188, which becomes 919 by 1188 pixels.
    resize(int(std::ceil(shown.width() * m_canvasScale)), int(std::ceil(shown.height() * m_canvasScale)));
}

void SKTGraphicView::setNeedsDisplayInRect(const QRectF& rect)
{
    // Lets callers pass a rectangle without area, such as the marquee's before a drag begins,
    // without asking for a repaint.
    if (rect.isEmpty())
        return;
    // One pixel more on every side for the smoothing of edges that fall between pixels.
    update(canvasTransform().mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// ---- Gesture display

void SKTGraphicView::setHidingHandles(bool hiding)
{
    if (hiding == m_hidingHandles)
        return;
    m_hidingHandles = hiding;
    // Handles concern the selected graphics, so their areas are enough; the rest of the page is
    // left as painted.
    setNeedsDisplayInGraphicBounds(m_selectionOnScreen);
}

void SKTGraphicView::setMarqueeSelectionBounds(const QRectF& bounds)
{
    // The old marquee's area has to be repainted before its bounds are overwritten, or its outline
    // would stay behind. An empty rectangle therefore takes the marquee off the canvas.
    setNeedsDisplayInRect(m_marqueeSelectionBounds);
    m_marqueeSelectionBounds = bounds;
    setNeedsDisplayInRect(m_marqueeSelectionBounds);
}

void SKTGraphicView::beginEchoingMoveToRulers(const QRectF& rect)
{
    echoToRulers(rect);
}

void SKTGraphicView::continueEchoingMoveToRulers(const QRectF& rect)
{
    echoToRulers(rect);
}

void SKTGraphicView::stopEchoingMoveToRulers()
{
    // The empty rectangle tells listeners that there is nothing more to echo.
    echoToRulers(QRectF());
}

void SKTGraphicView::echoToRulers(const QRectF& rect)
{
    // Stored before the signal goes out, so a slot that comes back to the canvas finds the new
    // rectangle in place.
    m_rulerEchoedBounds = rect;
    Q_EMIT rulerEchoChanged(rect);
}
