/*
 * Shows a small translucent summary panel over the canvas scroll area and keeps it placed at the
 * right edge. The window's signals drive it: display builds the panel and fills its lines, hide
 * destroys it, and reset moves one that is showing. The panel is built anew each time, while the
 * one summary view is moved into it and back out before it is destroyed. The guarded panel pointer
 * doubles as the record of whether a panel exists.
 */
#include "print/ProfilePopover.h"

#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "document/facade/SKTDocument.h"
#include "print/ProfileViewController.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/SKTWindowController.h"
#include "window/menu/WindowMenuValidation.h"

#include <QAction>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QPushButton>

namespace {

constexpr QSize kPopoverSize(200, 200);
constexpr qreal kPopoverAlpha = 0.2;
// The anchor lies this far inside the scroll area's right edge and this far below the canvas's top.
constexpr int kAnchorInset = 10;
constexpr int kAnchorTop = 150;

// The keys of the three summary lines: the vet edition names the animal, every other product the person.
QStringList summaryKeys()
{
    if (DataCentre::profile().productDisplayName == u"All My Wendrils Vet Edition")
        return {QStringLiteral("Pet Name"), QStringLiteral("Pet Breed"), QStringLiteral("Pet Chart Number")};
    return {QStringLiteral("Owner First Name"), QStringLiteral("Owner Last Name"),
            QStringLiteral("Pet Chart Number")};
}

} // namespace

ProfilePopover& ProfilePopover::of(SKTWindowController& window)
{
    // The window's own child list is the store, so a later call finds the same object and the
    // signals are connected once per window.
    if (auto* existing = window.findChild<ProfilePopover*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ProfilePopover(window);
}

ProfilePopover::ProfilePopover(SKTWindowController& window)
    : QObject(&window)
    , m_window(window)
    , m_profileViewController(new ProfileViewController(window.zoomingScrollView()))
{
    m_profileViewController->hide();
    connect(&window, &SKTWindowController::displayProfilePopover, this,
            &ProfilePopover::displayProfilePopover);
    connect(&window, &SKTWindowController::hideProfilePopover, this, &ProfilePopover::hideProfilePopover);
    connect(&window, &SKTWindowController::resetProfilePopoverPosition, this,
            &ProfilePopover::resetProfilePopoverPosition);
    connect(m_profileViewController->closeButton(), &QPushButton::clicked, this,
            &ProfilePopover::hideProfilePopover);
}

// A scroll area 800 wide, with the canvas origin at 0,0, gives a 1 by 1 rectangle at 790,150. A
// missing canvas or scroll area counts as zero.
QRect ProfilePopover::anchorRect() const
{
    const SKTGraphicView* canvas = m_window.graphicView();
    const SKTZoomingScrollView* scrollView = m_window.zoomingScrollView();
    const QPoint origin = canvas ? canvas->rect().topLeft() : QPoint();
    const int width = scrollView ? scrollView->width() : 0;
    return QRect(origin.x() + width - kAnchorInset, origin.y() + kAnchorTop, 1, 1);
}

void ProfilePopover::showProfilePopOver()
{
    // Any panel already there goes first, which also frees the summary view to be moved into the
    // new one.
    hideProfilePopover();
    auto* popover = new QFrame(m_window.zoomingScrollView());
    popover->setObjectName(QStringLiteral("profilePopover"));
    popover->setFrameShape(QFrame::StyledPanel);
    popover->setAutoFillBackground(true);
    m_profileViewController->setParent(popover);
    m_profileViewController->setGeometry(QRect(QPoint(0, 0), kPopoverSize));
    // Changing a widget's parent hides it, so the view has to be shown again after each move.
    m_profileViewController->show();
    auto* alpha = new QGraphicsOpacityEffect(popover);
    alpha->setOpacity(kPopoverAlpha);
    // The panel takes ownership of the effect, which also fades the widgets inside it.
    popover->setGraphicsEffect(alpha);
    popover->resize(kPopoverSize);
    m_profilePopover = popover;
    place();
    popover->show();
    popover->raise();
}

void ProfilePopover::displayProfilePopover()
{
    showProfilePopOver();
    // The lines follow the order of summaryKeys(); a key the profile lacks gives an empty line,
    // and with no document the list stays empty.
    QStringList lines;
    if (const SKTDocument* document = m_window.document()) {
        for (const QString& key : summaryKeys())
            lines << document->profileDictionary().value(key);
    }
    m_profileViewController->setLines(lines);
    m_profileViewController->adjustFontSize();
    // The base template describes no person or animal, so its panel is taken down again before
    // control returns to the event loop.
    if (m_window.document() && m_window.document()->pageName() == DataCentre::kBaseTemplateName)
        hideProfilePopover();
}

void ProfilePopover::hideProfilePopover()
{
    if (!m_profilePopover)
        return;
    // The summary view outlives the popover that showed it.
    m_profileViewController->hide();
    // Deleting the panel deletes its children, so the view must be back under the scroll area
    // before that.
    m_profileViewController->setParent(m_window.zoomingScrollView());
    // The guarded pointer turns null here, which makes a second hide return at the check above.
    delete m_profilePopover;
}

void ProfilePopover::resetProfilePopoverPosition()
{
    if (m_profilePopover && m_profilePopover->isVisible())
        place();
}

bool ProfilePopover::validateMenuItem(QAction* item)
{
    return item &&
           WindowMenuValidation::apply(
               WindowMenuValidation::validate(QStringLiteral("showProfilePopOver"), m_window.menuState()),
               *item);
}

void ProfilePopover::place()
{
    // Shown left of the anchor, centred on it, as a popover preferring the anchor's minimum-x edge.
    const QRect anchor = anchorRect();
    // With the anchor at 790,150 and a panel of 200 by 200, the panel's corner goes to 590,50: its
    // right side meets the anchor and its middle is level with it.
    m_profilePopover->move(anchor.left() - m_profilePopover->width(),
                           anchor.center().y() - m_profilePopover->height() / 2);
}
