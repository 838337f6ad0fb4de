#pragma once

#include <QString>
#include <QtGlobal>

// What the test process and its files take of the machine, as the system counts it.
namespace ProcessFigures {

// Under a sanitizer the resident set also holds the sanitizer's shadow memory and the freed blocks it keeps
// back to catch late uses, many times what the program itself holds: a bound on it says nothing of the
// program's own memory, so tight memory bounds are checked in plain builds only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kResidentSetIsTheProgramsOwn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kResidentSetIsTheProgramsOwn = false;
#else
inline constexpr bool kResidentSetIsTheProgramsOwn = true;
#endif
#else
inline constexpr bool kResidentSetIsTheProgramsOwn = true;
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
