/*
 * Builds the inspector of a document window on the window's own panel widget and answers the
 * window's signals. With dragInspector set in the product's profile it makes a tab strip over
 * three views; otherwise it makes a ClassicInspector. The pointers of the layout not built stay
 * null, and the methods test them to choose their path. A tab change runs from switchSideBarView
 * through showTab to that tab's method, which shows the view and then fills it. Both layouts share
 * one set of controls, which restoreBinding ties to the selection again after a rebuild or a
 * touched graphic.
 */
#include "inspector/panel/InspectorPanel.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "inspector/actions/FormattingActions.h"
#include "inspector/bindings/InspectorBindings.h"
#include "inspector/classic/ClassicInspector.h"
#include "inspector/color/ColorModel.h"
#include "inspector/format/FormatTabView.h"
#include "inspector/layers/LayersTabView.h"
#include "inspector/links/LinkFieldStates.h"
#include "inspector/masks/ImageMasks.h"
#include "inspector/library/ObjectLibraryView.h"
#include "inspector/panel/FloatWindowController.h"
#include "inspector/presets/PresetPickers.h"
#include "platform/Popover.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "window/SKTWindowController.h"
#include "window/views/FlippedNSView.h"

#include <QBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTabStripHeight = 30;

} // namespace

// The window is the QObject parent, so it owns the inspector. The controls are gathered from the
// window's panel before m_actions is made, because FormattingActions takes them; the members are
// declared in that order for this reason.
InspectorPanel::InspectorPanel(SKTWindowController& window)
    : QObject(&window)
    , m_window(window)
    , m_controls(InspectorControls::initializeInspectorElements(*window.inspectorView()))
    , m_bindings(new InspectorBindings(window))
    , m_colors(new ColorModel(window, [this](QWidget* content, QWidget& anchor, const QRect& rect) {
        showPopover(content, anchor, rect);
    }))
    , m_actions(new FormattingActions(window, m_controls))
{
    // of() finds the inspector by this name among the window's direct children, so the name and
    // the parent must both stay as they are.
    setObjectName(QStringLiteral("inspectorPanel"));
    connect(&window, &SKTWindowController::createInspectorPanel, this, &InspectorPanel::createInspectorPanel);
    connect(&window, &SKTWindowController::switchSideBarView, this, &InspectorPanel::switchSideBarView);
    connect(&window, &SKTWindowController::unbindEverything, this, &InspectorPanel::unbindEverything);
    connect(&window, &SKTWindowController::graphicTouched, this, &InspectorPanel::graphicTouched);
    connect(&window, &SKTWindowController::refreshLayerListing, this, &InspectorPanel::refreshLayerListing);
    // No pointer is kept: the pickers are a child of the window and are reached through the
    // signals they connect to.
    new PresetPickers(window, *this);
    m_masks = new ImageMasks(window, *this);
    m_linkFields = new LinkFieldStates(window, m_controls);
    if (DataCentre::profile().dragInspector) {
        // The strip must exist before the panel is created, since switchSideBarView does nothing
        // while it is null. The classic panel is not built here; it waits for the window's
        // createInspectorPanel signal.
        buildSidebar();
        createInspectorPanel();
    } else {
        m_classic = new ClassicInspector(window, m_controls, *m_colors);
    }
}

void InspectorPanel::installInDocumentWindows()
{
    // The maker can drop the pointer, as the constructor hands the new inspector to its window.
    SKTWindowController::setInspectorMaker([](SKTWindowController& window) { new InspectorPanel(window); });
}

InspectorPanel* InspectorPanel::of(const SKTWindowController& window)
{
    return window.findChild<InspectorPanel*>(QStringLiteral("inspectorPanel"), Qt::FindDirectChildrenOnly);
}

void InspectorPanel::buildSidebar()
{
    QWidget& panel = *m_window.inspectorView();
    m_sidebarSwitchSegmentedControl =
        new SegmentedControl({tr("Add"), tr("Format"), tr("Layers")}, &panel);
    m_sidebarSwitchSegmentedControl->setObjectName(QStringLiteral("sidebarSwitchSegmentedControl"));
    m_sidebarSwitchSegmentedControl->setFixedHeight(kTabStripHeight);
    // Each tab takes a third of the panel's width.
    for (QToolButton* segment : m_sidebarSwitchSegmentedControl->findChildren<QToolButton*>())
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Selected before the strip is connected, so this cannot reach switchSideBarView while the tab
    // views are still null.
    m_sidebarSwitchSegmentedControl->setSelectedSegment(AddTab);
    connect(m_sidebarSwitchSegmentedControl, &SegmentedControl::activated, this,
            &InspectorPanel::switchSideBarView);
    m_objectLibrary = new ObjectLibraryView(&panel);
    m_objectLibrary->setObjectName(QStringLiteral("objectLibrary"));
    m_formatTab = new FormatTabView(m_controls, *m_colors, &panel);
    m_layersTab = new LayersTabView(&panel);
    m_formatTab->hide();
    m_layersTab->hide();
    connect(m_layersTab, &LayersTabView::manuallySelectObject, this,
            [this](int objectIndex) { m_window.graphicView()->manuallySelectObject(objectIndex); });
    connect(&m_window, &SKTWindowController::clearLayerListingIcons, m_layersTab,
            &LayersTabView::clearLayerListingIcons);
    // The cast is unchecked: the window's panel must already have a box layout when the sidebar is
    // built.
    auto* column = static_cast<QBoxLayout*>(panel.layout());
    column->addWidget(m_sidebarSwitchSegmentedControl);
    // The three views have the same stretch, but one shows at a time and a hidden widget takes no
    // room in a layout, so the visible one fills the height under the strip.
    column->addWidget(m_objectLibrary, 1);
    column->addWidget(m_formatTab, 1);
    column->addWidget(m_layersTab, 1);
}

bool InspectorPanel::showTabView(int tab)
{
    // The classic inspector has no tabs.
    if (!m_sidebarSwitchSegmentedControl)
        return false;
    // The strip is set here as well because a tab can be shown from code, without a click. For tab
    // 1 the Format segment is selected, the Format view shows and the other two are hidden.
    m_sidebarSwitchSegmentedControl->setSelectedSegment(tab);
    m_objectLibrary->setVisible(tab == AddTab);
    m_formatTab->setVisible(tab == FormatTab);
    m_layersTab->setVisible(tab == LayersTab);
    return true;
}

void InspectorPanel::createInspectorPanel()
{
    QWidget& panel = *m_window.inspectorView();
    panel.setFixedWidth(SKTWindowController::inspectorPanelWidth);
    panel.setMinimumHeight(SKTWindowController::inspectorPanelHeight);
    if (m_classic) {
        // The classic layout is built afresh each time, its controls bound at once.
        m_classic->rebuild();
        restoreBinding();
    }
    // With the sidebar this fills the tab the strip has selected, which is Add on the first call.
    // Controls are bound on this path only when that tab is Format.
    switchInspectorView();
}

void InspectorPanel::switchInspectorView()
{
    if (m_classic)
        m_classic->switchInspectorView();
    else
        switchSideBarView();
}

void InspectorPanel::switchSideBarView()
{
    if (m_sidebarSwitchSegmentedControl)
        showTab(m_sidebarSwitchSegmentedControl->selectedSegment());
}

void InspectorPanel::showTab(int tab)
{
    if (!m_sidebarSwitchSegmentedControl)
        return;
    switch (tab) {
    case AddTab:
        showObjectsList();
        break;
    case FormatTab:
        showFormattingOptions();
        break;
    case LayersTab:
        showLayers();
        break;
    default:
        // Values that name no tab leave the sidebar as it is.
        break;
    }
}

void InspectorPanel::showObjectsList()
{
    if (!showTabView(AddTab))
        return;
    const SKTDocument* document = m_window.document();
    // Without a document the library gets an empty extension.
    m_objectLibrary->showObjectsList(document ? document->pageFileExtension() : QString());
}

void InspectorPanel::showFormattingOptions()
{
    // Rows kept for the graphics they show keep their controls, bound to those graphics still.
    if (showTabView(FormatTab) &&
        !m_formatTab->showFormattingOptions(m_window.graphicView()->selectedGraphics()))
        return;
    // Reached in two cases: the classic inspector, where there is no tab to show, and a Format tab
    // whose showFormattingOptions returned true. When it returns false the method has already
    // left, and the existing bindings stay in force.
    restoreBinding();
}

void InspectorPanel::showLayers()
{
    if (showTabView(LayersTab))
        m_layersTab->showLayers(m_window.graphicView()->graphics());
}

void InspectorPanel::refreshLayerListing()
{
    if (m_sidebarSwitchSegmentedControl && m_sidebarSwitchSegmentedControl->selectedSegment() == LayersTab)
        showLayers();
}

void InspectorPanel::restoreBinding()
{
    // Runs many times on the same objects, for instance after each classic rebuild, so whatever is
    // added here must bear being repeated.
    m_bindings->restoreBinding(m_window.graphicsController(), m_window.document());
    m_actions->connectActions();
    m_masks->connectActions();
    m_linkFields->connectActions();
}

void InspectorPanel::unbindEverything()
{
    // Drops the bindings alone; what the connectActions calls set up is not touched here.
    m_bindings->unbindEverything();
}

void InspectorPanel::graphicTouched()
{
    // While Add or Layers shows, nothing is bound to the new selection; showFormattingOptions
    // catches up when the user turns to the Format tab.
    if (DataCentre::profile().dragInspector) {
        if (m_sidebarSwitchSegmentedControl && m_sidebarSwitchSegmentedControl->selectedSegment() == FormatTab)
            showFormattingOptions();
    } else if (m_window.isInspectorShown()) {
        restoreBinding();
    }
}

void InspectorPanel::showPopover(QWidget* content, QWidget& anchor, const QRect& anchorRect)
{
    // Hidden first, so that the content is swapped and the popover moved out of sight.
    closeVelkPopOver();
    // Made on first use and then kept as a child of the window. Qt::Popup lets a click outside
    // close it.
    if (!m_velkPopOver) {
        m_velkPopOver = new QWidget(&m_window, Qt::Popup);
        m_velkPopOver->setObjectName(QStringLiteral("velkPopOver"));
        new QVBoxLayout(m_velkPopOver);
    }
    // The popover holds one picker at a time.
    if (m_popoverContent != content)
        delete m_popoverContent;
    // This is a QPointer: if the view was destroyed elsewhere it reads null, and the delete above
    // does nothing. Passing the view already held keeps it alive.
    m_popoverContent = content;
    Popover::keepGivenSize(*content);
    m_velkPopOver->layout()->addWidget(content);
    // The size must be settled before the position, which is worked out from the width and height.
    m_velkPopOver->adjustSize();
    // Beside the anchor, on its left edge, centred on it.
    const QPoint left = anchor.mapToGlobal(QPoint(anchorRect.left(), anchorRect.center().y()));
    // For a popover of 200 x 300 and an anchor edge at x 1000 with its middle at y 400, the origin
    // is (800, 250).
    QPoint origin(left.x() - m_velkPopOver->width(), left.y() - m_velkPopOver->height() / 2);
    // A tall picker stays on the anchor's screen.
    if (const QScreen* screen = anchor.screen()) {
        const QRect area = screen->availableGeometry();
        // On an area from 0 to 899 a popover 300 high may start between 0 and 599. One 1000 high
        // would give an upper limit of -101; the inner max raises it to 0, since std::clamp needs
        // a range that is not reversed. The x position is not limited.
        origin.setY(std::clamp(origin.y(), area.top(), std::max(area.top(), area.bottom() - m_velkPopOver->height())));
    }
    m_velkPopOver->move(origin);
    m_velkPopOver->show();
}

void InspectorPanel::closeVelkPopOver()
{
    // The content stays in the hidden popover until showPopover is called with another view.
    if (m_velkPopOver)
        m_velkPopOver->hide();
}

FloatWindowController* InspectorPanel::runFloatSheet(QWidget* content)
{
    if (m_floatWindowController) {
        // A sheet still running ends first, so that what it borrowed goes back; one that has ended is not
        // ended again, which would take back what the new sheet has just borrowed.
        if (m_floatWindowController->isVisible())
            m_floatWindowController->reject();
        // Deferred to the event loop, because the call may come from a handler of the old sheet
        // that is still on the stack.
        m_floatWindowController->deleteLater();
    }
    m_floatWindowController = new FloatWindowController(&m_window);
    m_floatWindowController->mainView()->setLayout(new QVBoxLayout);
    // The layout makes the content a child of the sheet's view, so it is destroyed with the sheet
    // unless someone takes it out first.
    m_floatWindowController->mainView()->layout()->addWidget(content);
    // open() does not wait for the sheet to end, so the caller gets it back while it runs and can
    // still connect to its finished signal.
    m_floatWindowController->open();
    return m_floatWindowController;
}
