#pragma once

#include <QtGlobal>

// The clock the window system stamps the user's keys and clicks with. Its reading now is the stamp of the
// last input event delivered plus the time since its delivery; events are delivered after they were made, so
// the reading never runs ahead of the window system's own clock. Zero while no stamped event has been
// delivered yet.
namespace InputClock {

quint64 now();

} // namespace InputClock
