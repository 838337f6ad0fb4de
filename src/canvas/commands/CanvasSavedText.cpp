/*
 * Carries text between one plain text box on the canvas and a collection window. savedTextShown
 * has to run first, because it records the box in the working state; adding and pulling both read
 * that record, not the current selection. openedWindow makes the window when it is first needed
 * and wires its choose button to pullFromSavedText, which hides the window and appends the shown
 * text.
 */
#include "canvas/commands/CanvasSavedText.h"

#include "canvas/dialogs/SavedTextWindowController.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

// The saved-text collection as the canvas offers it for one plain text box: open it, add the box's text to
// it, or append a saved text to the box.

namespace {

// Centres the window on the screen of the canvas.
void centre(QWidget& window, const QWidget& over)
{
    const QScreen* screen = over.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace

CanvasSavedText::CanvasSavedText(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// Asking also records the box; a false answer leaves the earlier selectedTextbox in place.
bool CanvasSavedText::savedTextShown()
{
    const GraphicList selected = m_canvas.selectedGraphics();
    if (selected.size() != 1 || !std::dynamic_pointer_cast<SKTText>(selected.first()) ||
        !selected.first()->formType().isEmpty())
        return false;
    m_canvas.workingState().selectedTextbox = selected.first();
    return true;
}

SavedTextWindowController* CanvasSavedText::savedTextWindowController() const
{
    return m_savedTextWindowController;
}

SavedTextWindowController& CanvasSavedText::openedWindow()
{
    // The QPointer turns null when the window is destroyed, for instance with its parent widget,
    // and a new window is then made.
    QPointer<SavedTextWindowController>& held = m_savedTextWindowController;
    if (!held) {
        QWidget& canvas = m_canvas.canvasWidget();
        held = new SavedTextWindowController(&canvas);
        held->setWindowTitle(QStringLiteral("Saved Text Collection"));
        // Connected once per window, so a click appends once however often the window is opened.
        QObject::connect(held->chooseButton(), &QPushButton::clicked, held, [this] { pullFromSavedText(); });
        centre(*held, canvas);
    }
    held->show();
    held->raise();
    return *held;
}

void CanvasSavedText::launchSavedTextWindow()
{
    // The fields are cleared before row 0 is selected; the other order would wipe what the
    // selection fills in.
    SavedTextWindowController& window = openedWindow();
    window.textView()->clear();
    window.titleTextField()->clear();
    window.selectRow(0);
}

void CanvasSavedText::addToSavedTextWindow()
{
    auto* box = dynamic_cast<SKTText*>(m_canvas.workingState().selectedTextbox.get());
    if (!box)
        return;
    SavedTextWindowController& window = openedWindow();
    const QString when = QLocale::c().toString(QDateTime::currentDateTime(),
                                               QStringLiteral("MMM dd yyyy,  dddd 'at' h:mm AP"));
    window.titleTextField()->setText(QStringLiteral("Added %1").arg(when));
    window.textView()->setPlainText(box->contents().string());
    // The index one past the last record makes the save add a record: with 3 records, numbered 0
    // to 2, it is 3.
    window.savedTextRecordIndexTextField()->setText(QString::number(window.savedTextMutableArray().size()));
    window.saveSavedTextRecord();
}

void CanvasSavedText::pullFromSavedText()
{
    if (!m_savedTextWindowController)
        return;
    // Hiding comes before the check of the box, so choosing closes the window even when no text
    // box is recorded.
    m_savedTextWindowController->hide();
    auto* box = dynamic_cast<SKTText*>(m_canvas.workingState().selectedTextbox.get());
    if (!box)
        return;
    TextStorage& text = box->contents();
    text.setString(text.string() + u'\n' + m_savedTextWindowController->textView()->toPlainText());
}
