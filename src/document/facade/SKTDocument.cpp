/*
 * Builds the document's parts and ties them to each other, to the document's window and to makers
 * that the application installs once for all documents. Requests meant for the window go to its
 * controller and come to nothing, or to an empty answer, while there is none. Closing hides the
 * panels, checks the edited state, asks the user and may run the save step, whose result decides.
 * The edited state joins a flag with the clean mark of the undo stack.
 */
#include "document/facade/SKTDocument.h"

#include "document/core/DocumentAlerts.h"
#include "document/core/DocumentTitle.h"
#include "document/core/DocumentWindow.h"
#include "document/core/FormSettingsPanel.h"
#include "document/core/PageSettingsPanel.h"
#include "document/core/PageSettingsValues.h"
#include "document/core/SKTMapTableOwner.h"
#include "document/format/PageRecords.h"
#include "model/ColorTarget.h"
#include "model/sections/SectionLayout.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"

#include <QFileInfo>
#include <QThread>
#include <QWidget>

namespace {

const QString kSaveChangesQuestion = QStringLiteral("Do you want to save the changes to \"%1\"?");

// The maker the application installed for one kind of the document's windows and helpers; none headless.
template <class Factory> Factory& installed()
{
    // One slot for each function type, built at first use and shared by all documents. Two makers
    // of the same function type would overwrite each other here.
    static Factory factory;
    return factory;
}

// What the installed maker makes for the document; null without one.
template <class Factory> auto madeFor(SKTDocument& document) -> decltype(installed<Factory>()(document))
{
    const Factory& factory = installed<Factory>();
    return factory ? factory(document) : nullptr;
}

} // namespace

// Members are built in the order the class declares them, not in the order of this list: the page
// records come before the parts that take them, and the page settings window comes after the
// saving, opening and background parts it is given. The makers are looked up inside the lambdas,
// so one installed after the document was built is still found.
SKTDocument::SKTDocument()
    : m_canvasState(PageCanvasState::ofLaunchProfile())
    , m_pageRecords(std::make_unique<PageRecords>())
    , m_sourceCodeViewing(*this, m_generation, [this] { return madeFor<SourceCodeViewerFactory>(*this); })
    , m_formSettingsWindow(*this, [this] { return madeFor<FormSettingsPanelFactory>(*this); })
    , m_formElements(*this, *m_pageRecords)
    , m_reading(*this, *m_pageRecords, m_formElements)
    , m_pageSettingsWindow(*this, m_saving, m_opening, m_backgroundPicture, *this,
                           [this] { return madeFor<PageSettingsPanelFactory>(*this); },
                           {[this] { updateWindowTitle(); }})
{
    connect(&m_undoManager, &DocumentUndoManager::checkpointReached, this,
            &SKTDocument::observeUndoManagerCheckpoint);
}

SKTDocument::~SKTDocument()
{
    stopObservingGraphics(m_graphics);
    leaveGraphics(m_graphics);
    // The undo manager is a member, while QObject cuts connections only in its own destructor,
    // after the members are gone. Without this line a checkpoint sent during their destruction
    // would reach a document already partly destroyed.
    disconnect(&m_undoManager, nullptr, this, nullptr);
}

bool SKTDocument::canConcurrentlyReadDocumentsOfType(const QString&)
{
    return true;
}

void SKTDocument::setWindowControllerFactory(WindowControllerFactory factory)
{
    installed<WindowControllerFactory>() = std::move(factory);
}

void SKTDocument::makeWindowControllers()
{
    if (m_windowController || !installed<WindowControllerFactory>())
        return;
    m_windowController = installed<WindowControllerFactory>()(*this);
}

void SKTDocument::adoptWindowController(std::unique_ptr<DocumentWindow> window)
{
    // The caller has to release the present window first, since the assignment destroys whatever
    // the pointer still holds.
    Q_ASSERT(!m_windowController);
    m_windowController = std::move(window);
}

std::unique_ptr<DocumentWindow> SKTDocument::releaseWindowController()
{
    // Moving out leaves the pointer null, so the document has no window from here on and can be
    // given another.
    return std::move(m_windowController);
}

void SKTDocument::setSourceCodeViewerFactory(SourceCodeViewerFactory factory)
{
    installed<SourceCodeViewerFactory>() = std::move(factory);
}

void SKTDocument::setPageSettingsPanelFactory(PageSettingsPanelFactory factory)
{
    installed<PageSettingsPanelFactory>() = std::move(factory);
}

PageSettingsValues SKTDocument::pagePreferencesValues()
{
    return m_pageSettingsWindow.pagePreferencesValues();
}

void SKTDocument::setFormSettingsPanelFactory(FormSettingsPanelFactory factory)
{
    installed<FormSettingsPanelFactory>() = std::move(factory);
}

FormSettingsValues SKTDocument::formPreferencesValues() const
{
    return m_formSettingsWindow.formPreferencesValues();
}

QWidget* SKTDocument::documentWindow() const
{
    // A document has at most one window controller, which is its window.
    return dynamic_cast<QWidget*>(m_windowController.get());
}

void SKTDocument::disableImageReminder()
{
    UserDefaults::standard().setBool(true, QStringLiteral("disableImageReminder"));
}

bool SKTDocument::isDraft() const
{
    return !DataCentre::profile().neverEdited && m_draft;
}

bool SKTDocument::isDocumentEdited() const
{
    // Such a profile overrules both the flag and the undo stack, so closing skips the save
    // question.
    if (DataCentre::profile().neverEdited)
        return false;
    // Undoing back to the clean state settles only the second condition; a flag that is set keeps
    // the document edited.
    return m_edited || !m_undoManager.stack()->isClean();
}

void SKTDocument::setDocumentEdited(bool edited)
{
    m_edited = edited;
    if (!edited) {
        // The step still open ends with the state saved: a change made after it, in the same turn of the
        // event loop, is a step of its own and edits the page, rather than joining the step the save took as
        // saved.
        m_undoManager.checkpoint();
        m_undoManager.stack()->setClean();
    }
}

QSizeF SKTDocument::canvasSize() const
{
    // Only the value 1 selects the page's own size: with 1 and a page of 800 by 600 the answer is
    // 800 by 600, with 0 or 2 it is the size in the canvas state.
    if (m_settings.docSpecificFixedCanvasFlag() == 1)
        return QSizeF(m_settings.docSpecificPageWidth(), m_settings.docSpecificPageHeight());
    return QSizeF(m_canvasState.canvasWidth, m_canvasState.canvasHeight);
}

void SKTDocument::hideAllDocPanels()
{
    // The two settings windows belong to the document itself, so they are hidden even when it has
    // no window controller.
    hidePagePreferencesPanel();
    hideFormPreferencesPanel();
    if (m_windowController)
        m_windowController->hideAllDocPanels();
}

bool SKTDocument::canCloseDocumentWithDelegate(const CloseCallback& callback)
{
    hideAllDocPanels();
    bool shouldClose = true;
    if (isDocumentEdited()) {
        // With several documents open, quitting asks about each: the question names the one it is about and
        // stands over its window, brought up for it.
        QWidget* window = documentWindow();
        const QString name = window ? window->windowTitle() : DocumentTitle::of(m_settings, m_fileLocation);
        Alert alert(Question::SaveChanges, kSaveChangesQuestion.arg(name));
        alert.style = Alert::Warning;
        if (window && window->isVisible())
            WindowFront::bringToFront(*window);
        // The first button ties closing to the save, so a failed save keeps the document open; the
        // second closes it without saving.
        switch (alert.runModal(window)) {
        case Alert::FirstButton:
            shouldClose = saveDocumentWithDelegate();
            break;
        case Alert::SecondButton:
            shouldClose = true;
            break;
        // Any other answer counts as a cancel, so a dismissed question discards no changes.
        default:
            shouldClose = false;
            break;
        }
    }
    // Reached on both paths: an unedited document reports true without a question.
    if (callback)
        callback(*this, shouldClose);
    return shouldClose;
}

bool SKTDocument::saveDocumentWithDelegate(const std::function<void(SKTDocument&, bool)>& callback)
{
    const DocumentResult result = m_saving.saveDocument();
    // The user is told the result before the callback hears it. The close question passes no
    // callback and goes by the returned value.
    DocumentAlerts::showSaveResult(*this, result);
    const bool didSave = result.ok();
    if (callback)
        callback(*this, didSave);
    return didSave;
}

// Runs from a member initializer while the document is still being built, so the hooks only
// capture the document and look up its window and file when they are called.
PageSaving::Hooks SKTDocument::savingHooks()
{
    // Only a page in a window is asked about, on the thread its window lives on; any other save of a page
    // another program changed writes nothing.
    const auto storedPageChanged = [this](const std::optional<StoredPageSignature>& stored) {
        QWidget* window = documentWindow();
        if (!window || QThread::currentThread() != window->thread())
            return StoredPageAnswer::Unanswered;
        // A signature means there is still a stored page, whose modification time goes into the
        // question; without one the page is asked about as gone.
        const QString name = QFileInfo(m_fileLocation).fileName();
        return stored ? DocumentAlerts::askAboutChangedStoredPage(name, stored->modified(), window)
                      : DocumentAlerts::askAboutGoneStoredPage(name, window);
    };
    return {[this] { updateWindowTitle(); }, storedPageChanged};
}

PageOpening::Hooks SKTDocument::openingHooks()
{
    // All three hooks take and return nothing, so the compiler would not notice them in the wrong
    // order.
    return {[this] { hideAllDocPanels(); }, [this] { updateWindowTitle(); },
            [this] { setPrintInfo(std::nullopt); }};
}

QString SKTDocument::grabCurrentDocPath() const
{
    if (m_settings.pagePath().isNull())
        return {};
    // Only the last suffix goes, together with its dot: for "pages/home.html" the suffix has 4
    // characters and 5 are cut, leaving "pages/home", while "a.tar.gz" becomes "a.tar". A path
    // without a suffix comes back whole.
    const QString suffix = QFileInfo(m_settings.pagePath()).suffix();
    return suffix.isEmpty() ? m_settings.pagePath() : m_settings.pagePath().chopped(suffix.size() + 1);
}

QString SKTDocument::grabNextImageName() const
{
    return m_windowController ? m_windowController->grabNextImageName() : QString();
}

QPointF SKTDocument::grabLastTouchPoint() const
{
    return m_windowController ? m_windowController->grabLastTouchPoint() : QPointF();
}

// This setter and the four after it differ only in the target they name; without a window
// controller the colour is dropped.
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
    // The test keeps this plain pointer, so it must not be used once the window is destroyed.
    // Without a window no graphic counts as selected.
    const DocumentWindow* window = m_windowController.get();
    return SectionLayout(m_graphics, [window](const SKTGraphic& graphic) {
        return window && window->isGraphicSelected(graphic);
    });
}

float SKTDocument::handleScale() const
{
    // Zero, the starting value, means that no scale has been set; a negative one is treated the
    // same way.
    return m_handleScale > 0 ? m_handleScale : GraphicContext::handleScale();
}

SnippetTextContent SKTDocument::grabTextContent(const QStringList& bodyLines, const myTextViewList& records,
                                                const QString& classPrefix)
{
    return PageReading::grabTextContent(bodyLines, records, classPrefix);
}

void SKTDocument::setDocumentPublishingFactory(DocumentPublishingFactory factory)
{
    installed<DocumentPublishingFactory>() = std::move(factory);
}

DocumentPublishing* SKTDocument::publishing()
{
    // Without a maker nothing is stored, so a later call tries again; once made, the helper is
    // reused.
    if (!m_publishing && installed<DocumentPublishingFactory>())
        m_publishing = installed<DocumentPublishingFactory>()(*this);
    return m_publishing.get();
}

QString SKTDocument::prepForPresentation(bool flag)
{
    DocumentPublishing* helper = publishing();
    return helper ? helper->prepForPresentation(flag) : QString();
}

QImage SKTDocument::generatePNG(bool clearBackground)
{
    DocumentPublishing* helper = publishing();
    return helper ? helper->generatePNG(clearBackground) : QImage();
}

// Each use defines a command that calls the helper's function of the same name, or does nothing
// without a helper. A new command needs its declaration in the class and that function in
// DocumentPublishing.
#define VELK_PUBLISHING_FORWARD(operation)                                                                   \
    void SKTDocument::operation()                                                                            \
    {                                                                                                        \
        if (DocumentPublishing* helper = publishing())                                                       \
            helper->operation();                                                                             \
    }
VELK_PUBLISHING_FORWARD(showWebPreview)
VELK_PUBLISHING_FORWARD(showMobileWebPreview)
VELK_PUBLISHING_FORWARD(exportFileTo)
VELK_PUBLISHING_FORWARD(exportZip)
VELK_PUBLISHING_FORWARD(exportPNGPage)
VELK_PUBLISHING_FORWARD(exportJPEGPage)
VELK_PUBLISHING_FORWARD(exportPDFPage)
#undef VELK_PUBLISHING_FORWARD

void SKTDocument::updateWindowTitle()
{
    // Kept before the signal, so a slot that reads windowTitle gets the new title. The signal goes
    // out even if the title is the same as before.
    m_windowTitle = DocumentTitle::of(m_settings, m_fileLocation);
    Q_EMIT windowTitleChanged(m_windowTitle);
}

void SKTDocument::setPrintInfo(const std::optional<QPageLayout>& printInfo)
{
    // Listeners can read the new layout back from printInfo. Clearing it, as the opening hook
    // does, is announced too.
    m_printInfo = printInfo;
    Q_EMIT canvasSizeChanged();
}
