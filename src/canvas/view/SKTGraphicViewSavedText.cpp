/*
 * Hands the saved text commands, their shown query and the controller lookup to m_savedText
 * unchanged, so the view keeps no saved text logic here.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasSavedText.h"

bool SKTGraphicView::savedTextShown()
{
    return m_savedText->savedTextShown();
}

void SKTGraphicView::launchSavedTextWindow()
{
    m_savedText->launchSavedTextWindow();
}

void SKTGraphicView::addToSavedTextWindow()
{
    m_savedText->addToSavedTextWindow();
}

void SKTGraphicView::pullFromSavedText()
{
    m_savedText->pullFromSavedText();
}

SavedTextWindowController* SKTGraphicView::savedTextWindowController() const
{
    return m_savedText->savedTextWindowController();
}
