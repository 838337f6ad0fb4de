/*
 * Links the context menu, the table grid editor and the slideshow window to the view. The editor
 * and the window are made only when asked for, and both work on what m_workingState has picked.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/media/SlideShowWindow.h"
#include "canvas/media/SlideshowEditing.h"
#include "canvas/tables/TableGridEditor.h"
#include "canvas/view/CanvasContextMenu.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"

#include <QMenu>

void SKTGraphicView::validateMenuItems()
{
    if (m_menu)
        CanvasContextMenu::validate(*m_menu, *this);
}

// ---- Tables

TableGridEditor& SKTGraphicView::tableGridEditor()
{
    // Made at the first request and reused from then on.
    if (!m_tableGridEditor)
        m_tableGridEditor = new TableGridEditor(*this);
    return *m_tableGridEditor;
}

void SKTGraphicView::configureTableGrid()
{
    if (tableControlShown())
        tableGridEditor().configureTableGrid(
            std::dynamic_pointer_cast<SKTTable>(m_workingState.selectedTable));
}

// ---- Slideshows

bool SKTGraphicView::slideshowEditorShown()
{
    return m_slideshowEditing->slideshowEditorShown();
}

void SKTGraphicView::editSlideshow()
{
    // The question must come first, since it also picks the slideshow read below.
    if (!slideshowEditorShown() || !m_document)
        return;
    // One window at a time: an earlier one goes before the new one opens.
    delete m_slideShowWindow;
    m_slideShowWindow = new SlideShowWindow(
        *m_document, std::dynamic_pointer_cast<SKTSlideshow>(m_workingState.selectedSlideshow), window());
    m_slideShowWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_slideShowWindow->show();
    m_slideShowWindow->raise();
}

SlideShowWindow* SKTGraphicView::slideShowWindow() const
{
    return m_slideShowWindow;
}
