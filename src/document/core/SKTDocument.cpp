/*
 * Runs a document's life from creation to closing and saving, and links its graphics to its
 * window. Closing asks about unsaved changes and may go through the save path, whose result
 * decides whether the document may close. The edited state combines a stored mark with the undo
 * stack. Requests for colours, inspector updates and touch points go on to the window controller,
 * and have no effect or get an empty answer while there is none.
 */
#include "document/core/SKTDocument.h"

#include "document/core/DocumentAlerts.h"
#include "document/core/DocumentWindow.h"
#include "document/core/FormSettingsPanel.h"
#include "document/core/PageSettingsPanel.h"
#include "document/core/SKTMapTableOwner.h"
#include "document/format/PageRecords.h"
#include "model/ColorTarget.h"
#include "model/sections/SectionLayout.h"
#include "platform/Alert.h"
#include "platform/StringsTable.h"
#include "profile/DataCentre.h"

#include <QFileInfo>

namespace {

const QString kDefaultStringsTable = QStringLiteral("Localizable");

SKTDocument::WindowControllerFactory& windowControllerFactory()
{
    static SKTDocument::WindowControllerFactory factory;
    return factory;
}

QString buttonTitle(const char* key)
{
    return StringsTable::localizedString(QString::fromLatin1(key), QString(), kDefaultStringsTable);
}

} // namespace

SKTDocument::SKTDocument()
    : m_canvasState(PageCanvasState::ofLaunchProfile())
    , m_pageRecords(std::make_unique<PageRecords>())
{
    connect(&m_undoManager, &DocumentUndoManager::checkpointReached, this,
            &SKTDocument::observeUndoManagerCheckpoint);
    // A default QColor is invalid, so the page colour needs its own start value.
    m_pageColor = Qt::white;
}

SKTDocument::~SKTDocument()
{
    // The members are destroyed before the QObject base drops its connections, so the undo manager
    // is disconnected here. Otherwise a checkpoint signalled meanwhile would run a slot on a
    // half-destroyed document.
    stopObservingGraphics(m_graphics);
    leaveGraphics(m_graphics);
    disconnect(&m_undoManager, nullptr, this, nullptr);
}

bool SKTDocument::canConcurrentlyReadDocumentsOfType(const QString&)
{
    return true;
}

void SKTDocument::setWindowControllerFactory(WindowControllerFactory factory)
{
    windowControllerFactory() = std::move(factory);
}

void SKTDocument::makeWindowControllers()
{
    // Replacing an existing controller would destroy it and leave pointers from windowController()
    // dangling.
    if (m_windowController || !windowControllerFactory())
        return;
    m_windowController = windowControllerFactory()(*this);
}

bool SKTDocument::isDraft() const
{
    return !DataCentre::profile().neverEdited && m_draft;
}

bool SKTDocument::isDocumentEdited() const
{
    if (DataCentre::profile().neverEdited)
        return false;
    // Either source is enough: after setDocumentEdited(true), undoing back to the clean state
    // still leaves the document edited.
    return m_edited || !m_undoManager.stack()->isClean();
}

void SKTDocument::setDocumentEdited(bool edited)
{
    m_edited = edited;
    // The clean state moves to the current undo position, so a later undo makes the document
    // edited again. Passing true leaves the stack alone.
    if (!edited)
        m_undoManager.stack()->setClean();
}

QSizeF SKTDocument::canvasSize() const
{
    // Only the value 1 selects the page's own size: flag 1 with 800 and 600 gives 800 by 600,
    // whatever the canvas state holds.
    if (m_docSpecificFixedCanvasFlag == 1)
        return QSizeF(m_docSpecificPageWidth, m_docSpecificPageHeight);
    return QSizeF(m_canvasState.canvasWidth, m_canvasState.canvasHeight);
}

void SKTDocument::hideAllDocPanels()
{
    hidePagePreferencesPanel();
    hideFormPreferencesPanel();
    if (m_windowController)
        m_windowController->hideAllDocPanels();
}

bool SKTDocument::canCloseDocumentWithDelegate(const CloseCallback& callback)
{
    // The panels are hidden before the question, so they stay hidden even when the user cancels.
    hideAllDocPanels();
    bool shouldClose = true;
    if (isDocumentEdited()) {
        Alert alert(QStringLiteral("This file has changed"),
                    QStringLiteral("Do you want to save the changes?"),
                    {buttonTitle("Yes"), buttonTitle("No"), buttonTitle("Cancel")});
        alert.style = Alert::Warning;
        // The cases follow the order of the titles above: Yes, No, Cancel. Reordering the titles
        // means reordering the cases.
        switch (alert.runModal()) {
        case Alert::FirstButton:
            // A refused or failed save answers false and keeps the document open, so no changes
            // are lost.
            shouldClose = saveDocumentWithDelegate();
            break;
        case Alert::SecondButton:
            shouldClose = true;
            break;
        default:
            shouldClose = false;
            break;
        }
    }
    if (callback)
        callback(*this, shouldClose);
    return shouldClose;
}

bool SKTDocument::saveDocumentWithDelegate(const std::function<void(SKTDocument&, bool)>& callback)
{
    // The refusal is checked before either save path, so an installed save operation cannot bypass
    // it. The operation's bool becomes Done or NotSaved, and the user sees the result before the
    // callback runs.
    const QString refusal = savingRefusal();
    DocumentResult result;
    if (!refusal.isEmpty())
        result = DocumentResult::failed(DocumentResult::Refused, refusal);
    else if (m_saveOperation)
        result.outcome = m_saveOperation(*this) ? DocumentResult::Done : DocumentResult::NotSaved;
    else
        result = savePageDocument();
    DocumentAlerts::showSaveResult(*this, result);
    const bool didSave = result.ok();
    if (callback)
        callback(*this, didSave);
    return didSave;
}

QString SKTDocument::createFileName() const
{
    // Only the last extension goes: "shop.v2.html" gives "shop.v2".
    if (!m_fileLocation.isEmpty())
        return QFileInfo(m_fileLocation).completeBaseName();
    if (!m_mainTemplateName.isEmpty())
        return m_mainTemplateName;
    return QStringLiteral("untitled");
}

QString SKTDocument::grabCurrentDocPath() const
{
    if (m_pagePath.isNull())
        return {};
    const QString suffix = QFileInfo(m_pagePath).suffix();
    // The extra 1 removes the dot: for "/site/index.html" the suffix has 4 characters, so 5 are
    // cut and "/site/index" remains. A path without a suffix comes back unchanged.
    return suffix.isEmpty() ? m_pagePath : m_pagePath.chopped(suffix.size() + 1);
}

QString SKTDocument::grabNextImageName() const
{
    return m_windowController ? m_windowController->grabNextImageName() : QString();
}

QPointF SKTDocument::grabLastTouchPoint() const
{
    return m_windowController ? m_windowController->grabLastTouchPoint() : QPointF();
}

// The five colour setters differ only in the ColorTarget they pass. Without a window the colour is
// dropped, not kept for later.
void SKTDocument::setSelectedTextColor(const QColor& color)
{
    if (m_windowController)
        m_windowController->setSelectedColor(ColorTarget::Text, color);
}

void SKTDocument::setSelectedShapeColor(const QColor& color)
{
    if (m_windowController)
        m_windowController->setSelectedColor(ColorTarget::ShapeFill, color);
}

void SKTDocument::setSelectedHoverColor(const QColor& color)
{
    if (m_windowController)
        m_windowController->setSelectedColor(ColorTarget::HoverBackground, color);
}

void SKTDocument::setSelectedHoverTextColor(const QColor& color)
{
    if (m_windowController)
        m_windowController->setSelectedColor(ColorTarget::HoverText, color);
}

void SKTDocument::setSelectedBorderColor(const QColor& color)
{
    if (m_windowController)
        m_windowController->setSelectedColor(ColorTarget::Border, color);
}

void SKTDocument::refreshColorButtons()
{
    if (m_windowController)
        m_windowController->refreshColorButtons();
}

void SKTDocument::refreshInspectorPanel()
{
    if (m_windowController)
        m_windowController->refreshInspectorPanel();
}

void SKTDocument::reAlignFormOptions()
{
    if (m_windowController)
        m_windowController->reAlignFormOptions();
}

SectionLayout SKTDocument::sectionLayout() const
{
    const DocumentWindow* window = m_windowController.get();
    // The test holds a plain pointer to the window, so it must not be called after the window is
    // gone. Without a window no graphic counts as selected.
    return SectionLayout(m_graphics, [window](const SKTGraphic& graphic) {
        return window && window->isGraphicSelected(graphic);
    });
}

float SKTDocument::handleScale() const
{
    // The stored scale starts at 0, which means not set; zero or a negative value falls back to
    // the base class's scale, while 1.5 is used as it is.
    return m_handleScale > 0 ? m_handleScale : GraphicContext::handleScale();
}
