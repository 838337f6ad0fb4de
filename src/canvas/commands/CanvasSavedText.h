#pragma once

#include <QPointer>

class CanvasContext;
class SavedTextWindowController;

// Saved text: a collection of texts kept in the user defaults for all documents, in a window made on first
// use and kept for the canvas's life.
class CanvasSavedText {
public:
    explicit CanvasSavedText(CanvasContext& canvas);

    // Whether the selection is one plain text box (no form field); it becomes selectedTextbox.
    bool savedTextShown();
    // Opens the collection, showing its first record.
    void launchSavedTextWindow();
    // Adds the selected box's text to the collection as a new, dated record and shows it.
    void addToSavedTextWindow();
    // Appends the text the window shows to the selected box, on a line of its own, and hides the window.
    void pullFromSavedText();
    SavedTextWindowController* savedTextWindowController() const;

private:
    // The window, made if need be, shown in front.
    SavedTextWindowController& openedWindow();

    CanvasContext& m_canvas;
    QPointer<SavedTextWindowController> m_savedTextWindowController;
};
