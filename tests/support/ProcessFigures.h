#pragma once

#include <QString>
#include <QtGlobal>

// What the test process and its files take of the machine, as the system counts it.
namespace ProcessFigures {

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
