#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window opens: whole on the screen it belongs to (its owner's, else the one it stands on), frame
// included, never larger than that screen's free area, and at least as large as its controls need. A window
// not yet placed opens over its owner, or in the middle of the screen.
namespace ScreenPlacement {

// The frame the window manager puts around the window: its own once it has been framed; until then the one
// the window manager put around the program's windows before (none before the first was framed).
QMargins frameMargins(const QWidget& window);

// Where the window's frame goes on the area when the window manager frames it with the margins given.
QRect framePlacement(const QWidget& window, const QRect& area, const QMargins& frame);

// Places the window now.
void place(QWidget& window);

// Places the window every time it is shown, for as long as it lives, and brings it back whole onto the
// screen it is on whenever the program sizes or moves it past that screen's free area, or the window
// manager does as it maps and frames it; what the user does with the window afterwards stays.
void keepOnScreen(QWidget& window);

} // namespace ScreenPlacement
