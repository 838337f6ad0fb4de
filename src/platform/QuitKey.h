#pragma once

#include <QString>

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

// Asks the program to quit once the events in hand are through, as the key does: a window the key came to
// may be closed by the quit. From any thread.
void quit();

// A quit held back by work under a window, to be asked again once the work has told its end: meanwhile the
// windows it closed stay closed (no window comes back for want of one). Asking the quit again ends the hold.
void holdBack();
bool heldBack();

// What an account of work ends with while the quit it held back waits: "<program> is quitting now.".
QString quittingSentence();
// Whether the program is on its way out: a quit is held back by work, or is closing the windows.
bool quitting();
// The account as the user reads it while the program quits: the text, then that the program is quitting
// (once; a text that says so already stays as it is). Any other time the text as it stands.
QString toldWhileQuitting(const QString& account);

// Whether the program is closing its windows to quit: a window whose close is refused while work goes on
// under it asks for the quit again once the work has ended. The quitter marks it for as long as it closes
// them.
bool underway();
class Underway {
public:
    Underway();
    ~Underway();
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
};

} // namespace QuitKey
