#include "window/SKTWindowController.h"

#include "document/core/SKTDocument.h"
#include "profile/DataCentre.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"

#include <QLabel>

// The page and form settings of the window's page, its base-template switch, and what the page settings ask
// of the window: the page's tile title and the page order after a rename.

void SKTWindowController::showPagePreferences()
{
    if (m_document)
        m_document->showPagePreferences();
}

void SKTWindowController::showFormPreferences()
{
    if (m_document)
        m_document->showFormPreferences();
}

void SKTWindowController::switchBaseTemplate()
{
    if (m_document)
        m_document->switchBaseTemplate();
}

void SKTWindowController::updateCurrentPageTitle(const QString& documentFileName, const QString& title)
{
    VelkNSButton* tile = grabVelkButtonWithPageName(documentFileName);
    if (!tile)
        return;
    tile->setPageTitle(title);
    if (QLabel* label = tile->pageTitleLabel())
        label->setText(title);
}

void SKTWindowController::pageDocumentRenamed(const QString& oldDocumentName, const QString& newDocumentName)
{
    if (!DataCentre::profile().usePageOrderIndex || m_openWebsiteFolderPath.isEmpty())
        return;
    // The tiles stand in page order; the renamed page keeps its place under its new name.
    QStringList names;
    for (const VelkNSButton* tile : siteIconArray())
        names.append(tile->documentName());
    const qsizetype place = names.indexOf(oldDocumentName);
    if (place < 0)
        return;
    names[place] = newDocumentName;
    ProjectFolder::writeOrderIndex(m_openWebsiteFolderPath, names);
}
