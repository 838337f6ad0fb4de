/*
 * Handles grouping, locking and scroll locking of graphics by forwarding to the one CanvasGroups
 * the view holds. The questions ending in Shown belong to the menu, the commands act, and the two
 * list lookups serve other parts of the view.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasGroups.h"

CanvasGroups& SKTGraphicView::groups() const
{
    // A const view gives out a reference through which the groups can be changed.
    return *m_groups;
}

GraphicList SKTGraphicView::findMatchingGroupObjects(const SKTGraphic& graphic) const
{
    return m_groups->findMatchingGroupObjects(graphic);
}

GraphicList SKTGraphicView::graphicsWithGroupMembers(const GraphicList& graphics) const
{
    // An arrow-key nudge widens the selection with this call, so that what it returns is what
    // moves.
    return m_groups->graphicsWithGroupMembers(graphics);
}

bool SKTGraphicView::existInArray(int number, const QStringList& array)
{
    // Called on the class and not on m_groups, so it needs no CanvasGroups object.
    return CanvasGroups::existInArray(number, array);
}

bool SKTGraphicView::groupShown() const
{
    // menuState() puts this question to m_groups directly; changing only the wrapper leaves the
    // menu as it was.
    return m_groups->groupShown();
}

bool SKTGraphicView::ungroupShown() const
{
    return m_groups->ungroupShown();
}

bool SKTGraphicView::lockShown() const
{
    return m_groups->lockShown();
}

bool SKTGraphicView::unLockShown() const
{
    return m_groups->unLockShown();
}

bool SKTGraphicView::scrollShown() const
{
    return m_groups->scrollShown();
}

bool SKTGraphicView::unScrollShown() const
{
    return m_groups->unScrollShown();
}

bool SKTGraphicView::positionSettingsShown() const
{
    return m_groups->positionSettingsShown();
}

bool SKTGraphicView::addBranchShown() const
{
    return m_groups->addBranchShown();
}

void SKTGraphicView::groupObjects()
{
    m_groups->groupObjects();
}

void SKTGraphicView::unGroupObjects()
{
    m_groups->unGroupObjects();
}

void SKTGraphicView::lockObjects()
{
    m_groups->lockObjects();
}

void SKTGraphicView::unLockObjects()
{
    m_groups->unLockObjects();
}

void SKTGraphicView::scrollLockObjects()
{
    m_groups->scrollLockObjects();
}

void SKTGraphicView::unScrollLockObjects()
{
    m_groups->unScrollLockObjects();
}
