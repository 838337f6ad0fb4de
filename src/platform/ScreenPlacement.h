#pragma once

class QWidget;

// Where a window opens: whole on the screen it belongs to (its owner's, else the one it stands on), never
// larger than that screen, and at least as large as its controls need. A window not yet placed opens over
// its owner, or in the middle of the screen.
namespace ScreenPlacement {

// Places the window now.
void place(QWidget& window);

// Places the window every time it is shown, for as long as it lives.
void keepOnScreen(QWidget& window);

} // namespace ScreenPlacement
