/*
 * Passes the print settings commands and the request for their window controller straight on to
 * the object in m_printSettings.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasPrintSettings.h"

void SKTGraphicView::launchPrintSettings()
{
    m_printSettings->launchPrintSettings();
}

void SKTGraphicView::savePrintSettings()
{
    m_printSettings->savePrintSettings();
}

PrintSettingsWindowController* SKTGraphicView::printSettingsWindowController() const
{
    return m_printSettings->printSettingsWindowController();
}
