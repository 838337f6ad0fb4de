/*
 * Passes the section editor's flag query, its configure, save and hide commands and its controller
 * lookup to m_sectionGridWindow. The accessor returns that same object, so calls through the
 * reference and calls through the view act on one state.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/tables/SectionGridWindow.h"

// ---- The section grid window

SectionGridWindow& SKTGraphicView::sectionGridWindow()
{
    return *m_sectionGridWindow;
}

bool SKTGraphicView::showSectionEditorFlag()
{
    return m_sectionGridWindow->showSectionEditorFlag();
}

void SKTGraphicView::configureSectionWindowController()
{
    m_sectionGridWindow->configureSectionWindowController();
}

void SKTGraphicView::saveSectionEditorWindowController()
{
    m_sectionGridWindow->saveSectionEditorWindowController();
}

void SKTGraphicView::hideSectionEditorWindowController()
{
    m_sectionGridWindow->hideSectionEditorWindowController();
}

SectionEditorWindowController* SKTGraphicView::sectionEditorWindowController() const
{
    return m_sectionGridWindow->sectionEditorWindowController();
}
