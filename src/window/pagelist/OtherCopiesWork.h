#pragma once

#include "platform/RunningCopies.h"

#include <QString>

#include <functional>

// Waiting for the work another running copy of the program does on a project folder: what it writes there is
// read, or written over, only once it is whole.
namespace OtherCopiesWork {

// Waits while other running copies do work of the kind on the folder, the progress window saying so and
// counting their work (`counted`, "%1 of %2", filled with how far they came), or telling `what` of work
// that counts nothing, with its Cancel (Escape, its close box, the program's quit). True at once when no
// other copy does any; false when the user stopped waiting, and then `stopped` runs before a quit refused
// meanwhile is asked again.
bool waitFor(const QString& folder, RunningCopies::Work work, const QString& what, const QString& counted,
             const std::function<void()>& stopped);

} // namespace OtherCopiesWork
