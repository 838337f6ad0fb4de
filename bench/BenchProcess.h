#pragma once

// What the benches that make windows share about their own process: where the windows are drawn, and the
// most memory the process has held.
#include <QByteArray>
#include <QtGlobal>

#include <sys/resource.h>

namespace Bench {

// Called before the application is made: windows are drawn offscreen unless the caller chose a platform.
inline void drawOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

// The peak resident memory of this process so far.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace Bench
