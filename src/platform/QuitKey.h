#pragma once

#include <functional>

class QWidget;

// Ctrl+Q quits from every window of the program: the windows without the menus' bar (choosers, settings
// and progress windows) are given the key, which takes the program's normal way of quitting, questions
// included.
namespace QuitKey {

// How the program quits; the application installs it as it starts.
void setQuitter(std::function<void()> quit);

// Gives the window the key for as long as it lives; a window with a menu bar has its own.
void addTo(QWidget& window);

} // namespace QuitKey
