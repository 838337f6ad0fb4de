#pragma once

// A window that goes with the keyboard gives it back: once a dialog, panel, alert or progress window the user
// had in front closes, the keyboard goes to the window it came from (its owner, else the window the user was
// in before it), so that the keys, the menu shortcuts and the menus of that window work again at once,
// without a click. The window system often hands the keyboard on by itself; where it does not, nothing is left
// holding it. A window that comes meanwhile, or that the user chose, keeps it.
namespace KeyboardReturn {

// Watches every window of the program from now on; once is enough.
void install();

} // namespace KeyboardReturn
