/*
 * Turns key presses into canvas commands: arrows nudge the selection by one point, Backspace and
 * Delete remove it, and the clipboard keys copy, cut and paste. A press is first matched to a
 * member function and then run, and a press that matches nothing goes to QWidget. A nudge hides
 * the selection handles for a moment and moves graphics, group members, form options and joined
 * lines as one undo step.
 */
#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/ViewerCanvas.h"

#include "canvas/commands/CanvasDeletion.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/LinkedLines.h"
#include "document/core/GraphicClasses.h"
#include "profile/DataCentre.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace {

// A lookup key for nameUndoStep(), not the text the user sees.
const char* const kNudgeUndoKey = "Nudge";
// Holding an arrow key keeps the handles hidden until this long after the last nudge.
constexpr int kHandleHidingMs = 500;

} // namespace

void SKTGraphicView::keyPressEvent(QKeyEvent* event)
{
    // Plain keys only: arrows with a modifier mean something else to the platform's key bindings.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    using Command = void (SKTGraphicView::*)();
    Command command = nullptr;
    // The keypad flag was masked out above, so arrows on the numeric keypad count as plain keys
    // too.
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            command = &SKTGraphicView::moveLeft;
            break;
        case Qt::Key_Right:
            command = &SKTGraphicView::moveRight;
            break;
        case Qt::Key_Up:
            command = &SKTGraphicView::moveUp;
            break;
        case Qt::Key_Down:
            command = &SKTGraphicView::moveDown;
            break;
        case Qt::Key_Backspace:
            command = &SKTGraphicView::deleteBackward;
            break;
        case Qt::Key_Delete:
            command = &SKTGraphicView::deleteForward;
            break;
        default:
            break;
        }
    }
    // The clipboard keys reach the canvas when the menu bar's items have not yet followed the selection;
    // with nothing selected, copying would only empty the clipboard.
    const std::pair<QKeySequence::StandardKey, Command> clipboardKeys[] = {
        {QKeySequence::Copy, &SKTGraphicView::copy},
        {QKeySequence::Cut, &SKTGraphicView::cut},
        {QKeySequence::Paste, &SKTGraphicView::paste},
    };
    for (const auto& [key, clipboardCommand] : clipboardKeys) {
        // Paste needs no selection, copy and cut do. The test of command keeps the first match and
        // never replaces a key already taken by the switch.
        if (!command && event->matches(key) && (key == QKeySequence::Paste || !selectionIndexes().empty()))
            command = clipboardCommand;
    }
    if (!command) {
        // The base class ignores the event, which lets a parent widget have it.
        QWidget::keyPressEvent(event);
        return;
    }
    (this->*command)();
}

// The canvas is flipped: up is toward smaller y.
void SKTGraphicView::moveLeft()
{
    moveSelectedGraphicsByX(-1, 0);
}

void SKTGraphicView::moveRight()
{
    moveSelectedGraphicsByX(1, 0);
}

void SKTGraphicView::moveUp()
{
    moveSelectedGraphicsByX(0, -1);
}

void SKTGraphicView::moveDown()
{
    moveSelectedGraphicsByX(0, 1);
}

void SKTGraphicView::moveSelectedGraphicsByX(double dx, double dy)
{
    const GraphicList selection = selectedGraphics();
    // Leaves before the handles are hidden and before an undo group is opened, so a nudge without
    // effect leaves no trace.
    if (selection.isEmpty() || ViewerCanvas::pageStaysAsItIs())
        return;
    hideHandlesMomentarily();
    // Each nudge is a step of its own, however quickly the next follows.
    DocumentUndoManager& undoManager = mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    const GraphicList moving = graphicsWithGroupMembers(selection);
    // Built before anything moves and followed up after the move, so the two calls must stay on
    // either side of translateGraphics().
    const LinkedLines links(m_lineJoins, graphics(), moving);
    {
        // The inner braces end the realignment before the lines follow, and still inside the undo
        // group.
        const CanvasFormOptions::Realignment realignment(*m_formOptions);
        SKTGraphic::translateGraphics(moving, dx, dy);
    }
    links.follow();
    nameUndoStep(kNudgeUndoKey);
    undoManager.endUndoGrouping();
}

void SKTGraphicView::hideHandlesMomentarily()
{
    // Made at the first nudge and reused; as a child of the view it is deleted with it.
    if (!m_handleShowingTimer) {
        m_handleShowingTimer = new QTimer(this);
        m_handleShowingTimer->setSingleShot(true);
        m_handleShowingTimer->setInterval(kHandleHidingMs);
        connect(m_handleShowingTimer, &QTimer::timeout, this, &SKTGraphicView::unhideHandlesForTimer);
    }
    // Starting a running timer starts its wait again: with nudges at 0 and 300 ms the handles come
    // back at 800 ms, not at 500.
    m_handleShowingTimer->start();
    setHidingHandles(true);
}

void SKTGraphicView::unhideHandlesForTimer()
{
    // The timer is missing if no nudge has happened yet. Stopping it matters when the call does
    // not come from the timeout, as a pending one would fire later.
    if (m_handleShowingTimer)
        m_handleShowingTimer->stop();
    setHidingHandles(false);
}

void SKTGraphicView::deleteBackward()
{
    delete_();
}

void SKTGraphicView::deleteForward()
{
    delete_();
}

void SKTGraphicView::delete_()
{
    // Both delete keys end up here, so this one test covers them.
    if (ViewerCanvas::pageStaysAsItIs())
        return;
    m_deletion->delete_();
}

void SKTGraphicView::checkForSelectedSections()
{
    m_deletion->checkForSelectedSections();
}

void SKTGraphicView::manuallySelectObject(int objectIndex)
{
    m_deletion->manuallySelectObject(objectIndex);
}

void SKTGraphicView::fetchAllPartnerViews()
{
    m_deletion->fetchAllPartnerViews();
}
