#pragma once

class QWidget;

// Windows the program opens for the user come to the front with the keyboard focus, so that what the user
// types next goes into them.
namespace WindowFront {

// Shows the window in front of the program's other windows and gives it the focus. The window manager
// has the last word, and it decides about a window as it maps it, which comes after the request: until the
// window first has the focus it asks again whenever it comes on screen, for a moment only, so that a choice
// the user makes afterwards stands.
void bringToFront(QWidget& window);

} // namespace WindowFront
