#include "document/core/DocumentAlerts.h"
#include "document/core/SKTDocument.h"

// Turning the page's use of the website's base template on or off.

void SKTDocument::switchBaseTemplate()
{
    const int before = m_useBaseTemplateFlag;
    m_useBaseTemplateFlag = before == 0 ? 1 : 0;
    m_documentChangedCounter += 1;
    const DocumentResult saved = saveThisPage(m_fileLocation, 0);
    DocumentAlerts::showSaveResult(*this, saved);
    // Only the saved page is read back; a page that could not be saved keeps its objects and its switch.
    if (!saved.ok()) {
        m_useBaseTemplateFlag = before;
        return;
    }
    DocumentAlerts::showOpenResult(refreshDocument());
}
