#include "canvas/view/SKTGraphicView.h"

#include "canvas/view/InPlaceEditing.h"
#include "canvas/view/PageBackground.h"
#include "document/facade/GraphicSelection.h"
#include "model/SKTGrid.h"
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"
#include "model/drawing/DrawingView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

void SKTGraphicView::paintEvent(QPaintEvent* event)
{
    const QRegion& dirty = event->region();
    QPainter painter(this);
    // The canvas shows at most its window's area, however large the page.
    const QSizeF shown = QSizeF(window()->size()) * devicePixelRatio();
    m_drawingCache.setBudget(DrawingCache::budgetForShownPixels(qsizetype(shown.width() * shown.height())));
    m_drawingCache.beginPaint();
    drawBackground(painter, dirty);
    painter.setTransform(canvasTransform());
    DrawingView view(painter);
    view.setShowsEditorMarks(!m_drawingPageOutput);
    if (m_grid && !m_drawingPageOutput)
        m_grid->drawRect(canvasTransform().inverted().mapRect(QRectF(dirty.boundingRect())), view);
    if (!m_pauseDrawGraphicFlag)
        drawGraphics(view, dirty);
    if (!m_drawingPageOutput)
        drawMarquee(painter);
}

void SKTGraphicView::renderPageArea(QPainter& painter, const QRect& source)
{
    const QScopedValueRollback drawingOutput(m_drawingPageOutput, true);
    // The page's colour is put down over every pixel drawn, so the window's background is not put down
    // first: at a page picture's size that fill would cost as much as all the page's graphics.
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Only the page: the in-place text editor, the canvas's one child, is a tool of the screen and shows
    // the text at the screen's size and place, not the page's.
    render(&painter, QPoint(), QRegion(source), QWidget::RenderFlags());
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void SKTGraphicView::drawBackground(QPainter& painter, const QRegion& dirty)
{
    m_pageColor = PageBackground::pageBrush(m_pageColorHexString, m_pageColor, m_clearBackground);
    painter.save();
    // The page colour replaces what was there, so a clear page is see-through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrushOrigin(PageBackground::patternOrigin(*this));
    for (const QRect& rect : dirty)
        painter.fillRect(rect, m_pageColor);
    painter.restore();
}

void SKTGraphicView::drawGraphics(DrawingView& view, const QRegion& dirty)
{
    const GraphicList graphics = this->graphics();
    // A picture of the page draws the text being edited as laid out in its box, as the canvas draws it once
    // editing ends and as the page read back from its file draws it.
    const std::shared_ptr<SKTGraphic> editing = m_drawingPageOutput ? nullptr : m_editing->editingGraphic();
    const QTransform toWidget = canvasTransform();
    // The drawing bounds the graphics announced decide which to skip; asking each graphic anew costs more
    // than drawing the few in the dirty region. Those drawn are asked, which settles their box.
    const auto shows = [&](const SKTGraphic& graphic) {
        const auto announced = m_observations.constFind(&graphic);
        return announced != m_observations.constEnd() &&
               dirty.intersects(toWidget.mapRect(announced->drawingBounds).toAlignedRect());
    };
    // Laying out text costs the most in a paint that draws many (a page's first): it is done on several
    // threads while the graphics draw, back to front as they do.
    QList<SKTText*> texts;
    for (auto it = graphics.crbegin(); it != graphics.crend(); ++it) {
        if (*it != editing && shows(**it))
            if (auto* text = qobject_cast<SKTText*>(it->get()))
                texts.append(text);
    }
    SKTText::LayoutBatch layouts(texts);
    // A picture of the canvas at a scale of its own (a page's screenshots) is drawn straight: the cache
    // holds what the canvas shows at its own scale, and pictures at another would only take their place.
    const QTransform device = view.painter().deviceTransform();
    const qreal ratio = devicePixelRatio();
    // The cache's pictures are the canvas's, with its editing marks: a picture for output is drawn anew.
    const bool fromCache = !m_drawingPageOutput && qFuzzyCompare(device.m11(), toWidget.m11() * ratio) &&
                           qFuzzyCompare(device.m22(), toWidget.m22() * ratio);
    // Back to front: the frontmost graphic, index 0, comes last and covers the handles of those behind it.
    for (auto it = graphics.crbegin(); it != graphics.crend(); ++it) {
        SKTGraphic& graphic = **it;
        if (!shows(graphic))
            continue;
        layouts.settle(graphic);
        const QRectF bounds = graphic.drawingBounds();
        const bool beingEdited = *it == editing;
        const bool showsHandles = !m_hidingHandles && !m_drawingPageOutput && !beingEdited && m_selection &&
                                  m_selection->isSelected(graphic);
        view.save();
        view.painter().setClipRect(bounds, Qt::IntersectClip);
        if (fromCache)
            m_drawingCache.drawGraphic(graphic, bounds, beingEdited, view);
        else
            graphic.drawContentsInView(view, beingEdited);
        if (showsHandles)
            graphic.drawHandlesInView(view);
        view.restore();
    }
}

void SKTGraphicView::drawMarquee(QPainter& painter)
{
    if (m_marqueeSelectionBounds.isNull())
        return;
    // A one-point frame just inside the rectangle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Dark), 1.0));
    painter.drawRect(m_marqueeSelectionBounds.adjusted(0.5, 0.5, -0.5, -0.5));
}
