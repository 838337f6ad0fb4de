#pragma once

// The steps of writing files that must survive being stopped at any of them: a file written beside its
// target, renamed over it, an archive being packed. Nothing watches them in the application. A crash test
// installs an observer that stops its own process at a chosen step, so that the process can be killed
// exactly there. Steps are reached on whichever thread writes, several at once.
namespace WriteProgress {

using Observer = void (*)(const char* step);

void setObserver(Observer observer);
// Whether an observer is installed: writers that would have to do extra work to report steps ask first.
bool observed();
void reached(const char* step);

} // namespace WriteProgress
