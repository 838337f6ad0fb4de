#include "document/writing/PageSettingsWindow.h"

#include "document/core/DocumentAlerts.h"
#include "document/reading/PageOpening.h"
#include "document/writing/PageSaving.h"

// Turning the page's use of the website's base template on or off.

void PageSettingsWindow::switchBaseTemplate()
{
    const int before = m_settings.useBaseTemplateFlag();
    m_settings.setUseBaseTemplateFlag(before == 0 ? 1 : 0);
    m_settings.setDocumentChangedCounter(m_settings.documentChangedCounter() + 1);
    const DocumentResult saved = m_saving.saveThisPage(m_content.fileLocation(), 0);
    DocumentAlerts::showSaveResult(m_content, saved);
    // Only the saved page is read back; a page that could not be saved keeps its objects and its switch.
    if (!saved.ok()) {
        m_settings.setUseBaseTemplateFlag(before);
        return;
    }
    DocumentAlerts::showOpenResult(m_opening.refreshDocument());
}
