#pragma once

// What the benches that make windows share about their own process: where the windows are drawn, and the
// most memory the process has held.
#include <QByteArray>
#include <QFile>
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

// A line of /proc/self/status in megabytes ("VmRSS", the resident memory now; "VmHWM", its peak since the last
// reset; "RssFile", what of it maps files); -1 where it cannot be read.
inline double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The peak resident memory ("VmHWM") is counted afresh from here.
inline void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace Bench
