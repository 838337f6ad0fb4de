#pragma once

#include <QString>
#include <QtGlobal>

// What the test process and its files take of the machine, as the system counts it.
namespace ProcessFigures {

// Whether memory bounds are checked: they are set for the plain build, while a sanitizer keeps memory of its
// own beside every allocation (and holds freed blocks back for a while), which no bound of ours describes.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kMemoryBoundsHold = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kMemoryBoundsHold = false;
#else
inline constexpr bool kMemoryBoundsHold = true;
#endif
#else
inline constexpr bool kMemoryBoundsHold = true;
#endif

// The memory the process holds now (its resident set).
qint64 residentBytes();
// The most memory the process has held at once since the last reset (its peak resident set).
qint64 peakResidentBytes();
// Starts a new peak from the memory held now.
void resetPeakResident();
// The disk space the files below the folder take, each file counted once however many names it has.
qint64 diskBytesBelow(const QString& folder);
// What a process and the processes it started are doing, one line each: its id, name, state and the kernel
// function it waits in; for a test to say what was still running when a wait ran out.
QString processTree(qint64 root);

} // namespace ProcessFigures
