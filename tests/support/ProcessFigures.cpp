/*
 * Reads memory figures and process states from /proc and adds up file sizes, keeping nothing
 * between calls. The two memory getters share one parser, and resetPeakResident() changes what
 * peakResidentBytes() reports next. The process tree takes two passes: a scan of every process for
 * its parent, then a walk down from the root that reads each process again.
 */
#include "support/ProcessFigures.h"

#include <QDir>
#include <QDirIterator>
#include <QMultiHash>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

namespace ProcessFigures {

namespace {

// A size line of the kernel's status file of this process ("VmRSS:", "VmHWM:"), in bytes.
qint64 statusBytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For a line like "VmRSS:  1234 kB" the first word left after the key is 1234, which gives
        // 1263616 bytes.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

qint64 residentBytes()
{
    return statusBytes("VmRSS:");
}

qint64 peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

void resetPeakResident()
{
    // Writing 5 here makes the kernel lower VmHWM to the current resident size; if the file can't
    // be opened, the old peak stays.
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
        // Inode numbers repeat across file systems, so only device and inode together identify a
        // file.
        if (!counted.contains({quint64(file.st_dev), quint64(file.st_ino)})) {
            counted.insert({quint64(file.st_dev), quint64(file.st_ino)});
            // st_blocks counts units of 512 bytes, so the holes of a sparse file add nothing.
            bytes += qint64(file.st_blocks) * 512;
        }
    }
    return bytes;
}

namespace {

QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

QString processTree(qint64 root)
{
    // Each process's parent, from its stat line: "id (name) state parent ...", where the name may hold spaces
    // and brackets of its own, so the fields are read after the last closing bracket.
    QMultiHash<qint64, qint64> children;
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        bool number = false;
        const qint64 pid = id.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = procFile(pid, "stat");
        // From "7 (a) b) S 3 ..." this keeps "S 3 ...", so fields[1] is the parent, 3. A process
        // that has ended gives a single empty field and is skipped below.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields[1].toLongLong(), pid);
    }
    QString tree;
    QList<QPair<qint64, int>> pending{{root, 0}};
    while (!pending.isEmpty()) {
        // Taking from the end prints a process's descendants before its siblings.
        const auto [pid, depth] = pending.takeLast();
        const QByteArray stat = procFile(pid, "stat");
        // A process that ended since the scan is left out along with its recorded children.
        if (stat.isEmpty())
            continue;
        const QByteArray name = stat.mid(stat.indexOf('(') + 1, stat.lastIndexOf(')') - stat.indexOf('(') - 1);
        tree += QStringLiteral("%1%2 %3, state %4, waiting in %5\n")
                    .arg(QString(depth * 2, u' '))
                    .arg(pid)
                    .arg(QString::fromUtf8(name))
                    .arg(QChar::fromLatin1(stat.at(stat.lastIndexOf(')') + 2)))
                    .arg(QString::fromLatin1(procFile(pid, "wchan")));
        for (const qint64 child : children.values(pid))
            pending.append({child, depth + 1});
    }
    return tree;
}

} // namespace ProcessFigures
