#pragma once

#include <QByteArray>

#include <optional>

class QFile;

namespace BoundedRead {

// The bytes of an open file, from where it stands to its end, when they come to at most `limit`; none when
// there are more, also when the file grew past the limit while it was read, or when reading fails (the
// file's error tells which). What the file holds is read, never a buffer the size of the limit.
std::optional<QByteArray> readToEnd(QFile& file, qint64 limit);

} // namespace BoundedRead
