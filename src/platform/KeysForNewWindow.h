#pragma once

// Keys typed right after a command that opens a window belong to that window: between the moment the window
// shows and the moment the window manager hands it the keyboard, the window system still sends what the user
// types to the window behind, which either takes the keys (a plain window opened beside it) or, covered by a
// sheet, drops them. Those keys are held and reach the new window, in the order typed, once it has the
// keyboard. A window that goes before it has the keyboard takes the keys held for it along; one the window
// manager does not hand the keyboard to in a moment gives them back to where they were typed. A sheet or a
// question never gives them back to the window it covers, which would drop them: they wait for it as long as
// it is up, also when the user types at the covered window long after it showed. Keys the window system sends
// to a window of the program while none of its windows has the keyboard yet would pass its shortcuts by: they
// wait until that window has it, and the window asks for it. Keys typed in one go with the keys of the
// command (Alt+P, Return and a name) take their turn: each is read once the one before it is handled, so a
// key after the command's own goes to the sheet the command opened, not to the window the sheet covers.
namespace KeysForNewWindow {

// From now on, for every window of the program; once is enough. Only the X window system needs it.
void install();

} // namespace KeysForNewWindow
