/*
 * Turns mouse events into selection changes, gestures and the context menu. Each press is
 * converted from widget to canvas coordinates, ends any gesture still running, and is then judged
 * by what lies under it: empty canvas starts a marquee, a handle a resize, a selected graphic a
 * move. Moves and the release feed the running gesture until it ends. Hit testing is shared by
 * single clicks and double clicks, and m_lastTouchPoint keeps the last place pressed for the menu.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/input/CanvasGesture.h"
#include "canvas/view/CanvasRuler.h"
#include "canvas/view/GestureRun.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "canvas/view/ViewerCanvas.h"
#include "platform/StringsTable.h"
#include "profile/DataCentre.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// Names the strings table in which nameUndoStep() looks up its keys.
const QString kUndoStrings = QStringLiteral("UndoStrings");

} // namespace

// ---- Events

QPointF SKTGraphicView::canvasPointAt(const QPointF& widgetPoint) const
{
    // At a scale such as 0.8 the division leaves noise in the last digits (159.99999999 for 160), and the
    // page file keeps whole pixels by cutting the fraction: a millionth of a point is finer than any
    // placement and rounds the noise away.
    const auto clean = [](double value) { return std::round(value * 1e6) / 1e6; };
    // Widget pixels are divided by the scale: at 0.8 a press at pixel 128 lies at canvas point
    // 160.
    const QPointF point = widgetPoint / m_canvasScale;
    return QPointF(clean(point.x()), clean(point.y()));
}

QPointF SKTGraphicView::canvasPoint(const QMouseEvent& event) const
{
    return canvasPointAt(event.position());
}

void SKTGraphicView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click into an inactive window only brings it forward and selects nothing, unless the view
    // accepts first clicks.
    if (!window()->isActiveWindow() && !acceptsFirstMouse()) {
        activateWindow();
        return;
    }
    mouseDown(canvasPoint(*event), 1, event->modifiers().testFlag(Qt::ShiftModifier));
}

void SKTGraphicView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    mouseDown(canvasPoint(*event), 2, event->modifiers().testFlag(Qt::ShiftModifier));
}

void SKTGraphicView::mouseMoveEvent(QMouseEvent* event)
{
    // Ignores moves that belong to no gesture, such as those after a press that only activated the
    // window.
    if (!m_gestures->isRunning() || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPointF point = canvasPoint(*event);
    autoscroll(point);
    m_gestures->track(point);
}

void SKTGraphicView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_gestures->isRunning() || event->button() != Qt::LeftButton)
        return;
    // The release may lie somewhere the last move did not report, so the gesture gets this final
    // point before it ends.
    m_gestures->track(canvasPoint(*event));
    m_gestures->endGesture();
}

void SKTGraphicView::contextMenuEvent(QContextMenuEvent* event)
{
    // This also validates the items, which is why their visibility can be read below.
    QMenu* menu = menuForEvent(canvasPointAt(QPointF(event->pos())));
    if (!menu)
        return;
    const QList<QAction*> items = menu->actions();
    // A menu with nothing to offer for the selection is not opened.
    if (std::any_of(items.cbegin(), items.cend(), [](const QAction* item) { return item->isVisible(); }))
        menu->popup(event->globalPos());
}

QMenu* SKTGraphicView::menuForEvent(const QPointF& point)
{
    m_lastTouchPoint = point;
    validateMenuItems();
    return m_menu;
}

// ---- The decision tree of a press

void SKTGraphicView::mouseDown(const QPointF& point, int clickCount, bool shift)
{
    // A release that never came (the mouse left the application) ends its gesture here.
    m_gestures->endGesture();
    m_lastTouchPoint = point;
    stopEditing();
    // A double click that finds no graphic goes on to the selection code like a single one, but
    // without marking a table cell.
    if (clickCount >= 2 && !ViewerCanvas::pageStaysAsItIs()) {
        // The press of this second click came first and told the graphic of it already.
        if (const std::shared_ptr<SKTGraphic> graphic = graphicUnderPoint(point)) {
            startEditingGraphic(graphic);
            return;
        }
    } else if (DataCentre::profile().tableCellSelection) {
        // Before the click selects, so that the marking sees the selection from before it.
        markSelectedTableCell();
    }
    selectAndTrackMouseWithEvent(point, shift);
}

void SKTGraphicView::selectAndTrackMouseWithEvent(const QPointF& point, bool shift)
{
    int index = -1;
    bool isSelected = false;
    int handle = 0;
    std::shared_ptr<SKTGraphic> graphic = graphicClickedAtPoint(point, &index, &isSelected, &handle);
    // Graphics that cannot be selected, and form options, count as empty canvas from here on,
    // although graphicClickedAtPoint() has already told their contents of the click.
    if (graphic && (!graphic->selectable() || CanvasFormOptions::isFormOption(*graphic)))
        graphic.reset();
    if (!graphic) {
        // With shift held the old selection survives, so a marquee can add to it.
        if (!shift)
            changeSelectionIndexes({});
        m_gestures->startGesture(std::make_unique<MarqueeGesture>(*this, *this, point));
        return;
    }
    // Only a selected graphic reports a handle, so this comes before the shift test: shift on a
    // handle resizes and does not deselect.
    if (handle != 0 && !ViewerCanvas::pageStaysAsItIs()) {
        m_gestures->startGesture(std::make_unique<ResizeGesture>(*this, *this, graphic, handle));
        return;
    }
    IndexSet selection = selectionIndexes();
    if (shift) {
        if (isSelected)
            selection.erase(index);
        else
            selection.insert(index);
        isSelected = !isSelected;
        // A plain click on a graphic already selected changes nothing, which lets a drag move the
        // whole selection and not just that one.
        changeSelectionIndexes(selection);
    } else if (!isSelected) {
        isSelected = true;
        changeSelectionIndexes({index});
    }
    // A graphic that shift has just deselected must not be dragged, so it gets the base gesture,
    // as does any graphic on a page that stays as it is.
    if (isSelected && !ViewerCanvas::pageStaysAsItIs())
        m_gestures->startGesture(std::make_unique<MoveGesture>(*this, *this, *m_clipboard, point));
    else
        m_gestures->startGesture(std::make_unique<CanvasGesture>());
}

void SKTGraphicView::autoscroll(const QPointF& point)
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scrollArea = qobject_cast<QScrollArea*>(ancestor)) {
            // The gesture works in canvas points but the scroll area in pixels, so the point is
            // scaled back. Only the nearest scroll area is moved.
            const QPointF pixel = canvasTransform().map(point);
            scrollArea->ensureVisible(int(pixel.x()), int(pixel.y()), 0, 0);
            return;
        }
    }
}

SKTZoomingScrollView* SKTGraphicView::enclosingScrollView() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scrollView = qobject_cast<SKTZoomingScrollView*>(ancestor))
            return scrollView;
    }
    return nullptr;
}

bool SKTGraphicView::rulersShown() const
{
    const SKTZoomingScrollView* scrollView = enclosingScrollView();
    // One ruler is enough. isHidden() looks at the ruler's own setting, so it still counts as
    // shown while its window is not on screen.
    return scrollView &&
           (!scrollView->horizontalRuler()->isHidden() || !scrollView->verticalRuler()->isHidden());
}

void SKTGraphicView::nameUndoStep(const char* key)
{
    if (m_document) {
        m_document->undoManager().setActionName(
            StringsTable::localizedString(QString::fromLatin1(key), QString(), kUndoStrings));
    }
}

// ---- Hit testing

std::shared_ptr<SKTGraphic> SKTGraphicView::graphicClickedAtPoint(const QPointF& point, int* index,
                                                                  bool* isSelected, int* handle)
{
    // A local takes the handle, because it is needed below even if the caller passed no pointer
    // for it.
    int hitHandle = 0;
    std::shared_ptr<SKTGraphic> graphic = graphicUnderPoint(point, index, isSelected, &hitHandle);
    // A press on a handle is meant for resizing, so the contents are not told of it.
    if (graphic && hitHandle == 0)
        graphic->contentsClickedAtPoint(point);
    if (graphic && handle)
        *handle = hitHandle;
    return graphic;
}

std::shared_ptr<SKTGraphic> SKTGraphicView::graphicUnderPoint(const QPointF& point, int* index,
                                                              bool* isSelected, int* handle) const
{
    const GraphicList graphics = this->graphics();
    // The first hit wins, so of two overlapping graphics the one with the lower index is found. On
    // a miss the output arguments keep what the caller put in them.
    for (qsizetype i = 0; i < graphics.size(); ++i) {
        const std::shared_ptr<SKTGraphic>& graphic = graphics.at(i);
        if (!graphic->drawingBounds().contains(point))
            continue;
        const bool selected = m_selection && m_selection->isSelected(*graphic);
        int hitHandle = selected ? graphic->handleUnderPoint(point) : 0;
        // A handle counts even where the contents are not under the point, for instance at the
        // corner of a round shape.
        if (hitHandle == 0 && !graphic->isContentsUnderPoint(point))
            continue;
        if (index)
            *index = int(i);
        if (isSelected)
            *isSelected = selected;
        if (handle)
            *handle = hitHandle;
        return graphic;
    }
    return nullptr;
}

IndexSet SKTGraphicView::indexesOfGraphicsIntersectingRect(const QRectF& rect) const
{
    IndexSet hits;
    const GraphicList graphics = this->graphics();
    for (qsizetype i = 0; i < graphics.size(); ++i) {
        SKTGraphic& graphic = *graphics.at(i);
        // Leaves out the same graphics that a click does, so a marquee cannot select what a click
        // cannot. A rect without width or height hits nothing, as QRectF::intersects() is false
        // for it.
        if (graphic.drawingBounds().intersects(rect) && graphic.selectable() &&
            !CanvasFormOptions::isFormOption(graphic))
            hits.insert(int(i));
    }
    return hits;
}
