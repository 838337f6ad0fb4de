/*
 * Routes the view's clipboard work to two places: calls tied to this view go through m_clipboard,
 * while the table and section helpers are called on the CanvasClipboard class and need no
 * instance. Cut and paste first ask ViewerCanvas whether the page may change; copy goes straight
 * through.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/clipboard/CanvasClipboard.h"
#include "canvas/view/ViewerCanvas.h"

void SKTGraphicView::copy()
{
    m_clipboard->copy();
}

// The keys reach these as the menus do, so a page that stays as it stands is guarded here.
void SKTGraphicView::cut()
{
    if (ViewerCanvas::pageStaysAsItIs())
        return;
    // Reached only when pageStaysAsItIs() is false; otherwise the call ends silently, and the
    // caller gets no sign that nothing was cut.
    m_clipboard->cut();
}

void SKTGraphicView::paste()
{
    if (ViewerCanvas::pageStaysAsItIs())
        return;
    m_clipboard->paste();
}

void SKTGraphicView::duplicate()
{
    m_clipboard->duplicate();
}

// The helper's bool is returned untouched, so the caller has to test it to learn the outcome.
bool SKTGraphicView::makeNewImageFromContentsOfFile(const QString& path, const QPointF& point)
{
    return m_clipboard->makeNewImageFromContentsOfFile(path, point);
}

bool SKTGraphicView::makeNewImageFromPasteboard(const QMimeData& pasteboard, const QPointF& point)
{
    return m_clipboard->makeNewImageFromPasteboard(pasteboard, point);
}

QList<std::shared_ptr<SKTTable>> SKTGraphicView::copiedTablesArray()
{
    return CanvasClipboard::copiedTablesArray();
}

void SKTGraphicView::entireArrayTablesCheck(const GraphicList& graphics)
{
    CanvasClipboard::entireArrayTablesCheck(graphics);
}

GraphicList SKTGraphicView::removeTablesFromArray(const GraphicList& graphics)
{
    return CanvasClipboard::removeTablesFromArray(graphics);
}

int SKTGraphicView::checkForInterimSectionTranslateY(int sectionNumber)
{
    return CanvasClipboard::checkForInterimSectionTranslateY(sectionNumber);
}

qint64 SKTGraphicView::pasteboardChangeCount() const
{
    return m_clipboard->pasteboardChangeCount();
}

qint64 SKTGraphicView::pasteCascadeNumber() const
{
    return m_clipboard->pasteCascadeNumber();
}

QPointF SKTGraphicView::pasteCascadeDelta() const
{
    return m_clipboard->pasteCascadeDelta();
}

// The delta is handed to m_clipboard and no copy is kept here.
void SKTGraphicView::setPasteCascadeDelta(const QPointF& delta)
{
    m_clipboard->setPasteCascadeDelta(delta);
}
