#include "window/SKTWindowController.h"

#include "canvas/view/CanvasRuler.h"
#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGrid.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/views/FlippedNSView.h"

#include <QAction>

WindowMenuState SKTWindowController::menuState() const
{
    const ProductProfile& profile = DataCentre::profile();
    WindowMenuState s;
    s.documentDisplayName = documentDisplayName();
    s.gridUsable = m_grid->isUsable();
    s.gridConstraining = m_grid->isConstraining();
    s.gridAlwaysShown = m_grid->isAlwaysShown();
    s.pageTileCount = int(m_pageList->siteIconArray().size());
    s.pageClicked = m_pageList->grabPageClicked(m_pageListingClipView->lastTouchPoint()) != nullptr;
    s.formPage = showAddFormObjects();
    s.selectedTableHasBackgroundPattern = doesSelectedTableContainBackgroundPattern();
    if (m_document) {
        s.pageReadable = !m_document->opening().pageLoadFailed();
        s.baseTemplateSwitchable = s.pageReadable && m_pageList->baseTemplateExists() &&
                                   m_document->pageName() != DataCentre::kBaseTemplateName;
        s.usesBaseTemplate = m_document->useBaseTemplateFlag() == 1;
        s.canUndo = m_document->undoManager().canUndo();
        s.canRedo = m_document->undoManager().canRedo();
    }
    s.hasSelection = !m_graphicView->selectionIndexes().empty();
    s.rulerUnits = m_zoomingScrollView->horizontalRuler()->measurementUnits();
    s.showProfilePopoverOnOpen = profile.showProfilePopoverOnOpen;
    s.hideDuplicatePage = profile.hideDuplicatePage;
    s.hideRemoveTablePattern = profile.hideRemoveTablePattern;
    s.hideTotalRefreshWebsite = profile.hideTotalRefreshWebsite;
    s.hideGrabPageLink = profile.hideGrabPageLink || m_toolbar->pageLinkItemHidden();
    s.allowInsertPage = profile.allowInsertPage;
    s.readOnly = profile.neverEdited;
    return s;
}

bool SKTWindowController::validateMenuItem(QAction& item) const
{
    return WindowMenuValidation::apply(WindowMenuValidation::validate(item.objectName(), menuState()), item);
}

bool SKTWindowController::showAddFormObjects() const
{
    return m_document && m_document->isFormPage();
}

void SKTWindowController::newDocumentWindow()
{
    if (!m_document)
        return;
    auto* further = new SKTWindowController(*m_document);
    further->m_furtherWindow = true;
    further->setAttribute(Qt::WA_DeleteOnClose);
    // A further window goes with its document; it does not keep the document open.
    connect(m_document, &QObject::destroyed, further, &QObject::deleteLater);
    further->show();
}

void SKTWindowController::toggleGridConstraining()
{
    m_grid->setConstraining(!m_grid->isConstraining());
}

void SKTWindowController::toggleGridShowing()
{
    m_grid->setAlwaysShown(!m_grid->isAlwaysShown());
}
