#include "support/ProcessFigures.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

namespace ProcessFigures {

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

qint64 diskBytesBelow(const QString& folder)
{
    QSet<QPair<quint64, quint64>> counted;
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat file {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &file) != 0)
            continue;
        if (!counted.contains({quint64(file.st_dev), quint64(file.st_ino)})) {
            counted.insert({quint64(file.st_dev), quint64(file.st_ino)});
            bytes += qint64(file.st_blocks) * 512;
        }
    }
    return bytes;
}

} // namespace ProcessFigures
