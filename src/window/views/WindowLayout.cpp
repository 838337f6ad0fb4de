#include "window/SKTWindowController.h"

#include "canvas/view/SKTZoomingScrollView.h"
#include "window/canvas/CanvasSizing.h"
#include "window/views/CustomSplitView.h"

#include <QSplitter>

namespace {

// The divider of a single page's window, which shows no page list.
constexpr int kThinDividerWidth = 1;

} // namespace

QSplitter* SKTWindowController::splitView() const
{
    return m_splitView;
}

void SKTWindowController::resetZoomScrollViewSize()
{
    // The scroll view takes all the width the page list and the inspector leave the canvas pane. Kept to
    // the canvas's width (its width at the zoom, without the ruler and the scroll bar beside it), it cut the
    // page's right side off and left a band beside it that nothing uses.
    m_zoomingScrollView->setGeometry(m_mainCanvasView->rect());
    // A single page's canvas keeps its size.
    if (!m_pageList->openWebsiteFolder().isEmpty())
        m_canvasSizing->resetCanvasSize();
}

bool SKTWindowController::isInspectorShown() const
{
    return !m_inspectorView->isHidden();
}

void SKTWindowController::toggleInspector()
{
    if (isInspectorShown())
        collapseInspector();
    else
        reopenInspector();
}

void SKTWindowController::collapseInspector()
{
    Q_EMIT unbindEverything();
    m_inspectorView->hide();
    resetZoomScrollViewSize();
}

void SKTWindowController::reopenInspector()
{
    m_inspectorView->show();
    Q_EMIT createInspectorPanel();
    resetZoomScrollViewSize();
}

void SKTWindowController::prepSingleDocWindow()
{
    QList<int> sizes = m_splitView->sizes();
    sizes[1] += sizes[0];
    sizes[0] = 0;
    m_splitView->setSizes(sizes);
    m_splitView->setHandleWidth(kThinDividerWidth);
    m_splitView->update();
    m_sidebarSplitView->update();
}
