#include "platform/BoundedRead.h"

#include <QFile>

#include <algorithm>

namespace {

// What a file that grows while it is read gains is taken in steps of this size.
constexpr qint64 kGrowthStep = 16 * 1024;

} // namespace

namespace BoundedRead {

std::optional<QByteArray> readToEnd(QFile& file, qint64 limit)
{
    const qint64 expected = std::max<qint64>(0, file.size() - file.pos());
    if (expected > limit)
        return std::nullopt;
    QByteArray bytes(expected, Qt::Uninitialized);
    qint64 got = 0;
    while (got < expected) {
        const qint64 read = file.read(bytes.data() + got, expected - got);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got);
    // A file may have grown since its size was asked; whatever came on is read as far as the limit allows.
    char more[kGrowthStep];
    for (;;) {
        const qint64 read = file.read(more, sizeof more);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return bytes;
        if (bytes.size() + read > limit)
            return std::nullopt;
        bytes.append(more, read);
    }
}

} // namespace BoundedRead
