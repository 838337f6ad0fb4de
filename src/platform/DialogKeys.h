#pragma once

#include <QList>

class QPushButton;
class QWidget;

// What the keys do in a window the user answers, alike in every settings window, sheet and chooser:
// Return presses the button drawn as the default one (a text area keeps Return for its new lines), Escape
// presses Cancel, or closes a window that has none, Tab and Shift+Tab walk the controls in the order they are
// read, passing a table or a text area in one step, Ctrl+Q quits (QuitKey), and the window opens with its
// first field focused, whole on its screen (ScreenPlacement). A table whose cells hold controls is worked in as a data grid: Tab
// enters its current cell's control, the arrows move between its cells, Tab and Shift+Tab leave it.
struct DialogKeys {
    // The button Return presses; the only one drawn as the default.
    QPushButton* defaultButton = nullptr;
    // The button Escape presses. It must be the answer that changes nothing stored.
    QPushButton* cancelButton = nullptr;
    // Where Tab stops, in reading order. A control that takes no focus stands for the controls in it, read
    // as its layout places them: rows top to bottom, each left to right. Empty, the whole window is read so.
    // Hidden and disabled controls are passed.
    QList<QWidget*> readingOrder;

    // The keys of a form that Escape closes and whose Return presses the button it draws as the default one.
    static DialogKeys ofDrawnDefault(const QWidget& form);

    // Gives the window these keys for as long as it lives; installing again replaces them.
    void install(QWidget& window) const;

    // The window's Tab stops as they stand, in order; empty for a window without the keys.
    static QList<QWidget*> tabStops(const QWidget& window);
    // Where the window's focus goes when it opens: its first field that takes typing, else its first stop.
    static QWidget* firstField(const QWidget& window);
};
