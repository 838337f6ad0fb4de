#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text from bytes in a named encoding, refused whole when any byte sequence is not valid in it (nothing is
// replaced or dropped). The names are the C library's: "UTF-8", "UTF-16" (a byte-order mark is honoured,
// big-endian without one), "WINDOWS-1251", "GB18030", "ASCII".
namespace StrictDecoding {

std::optional<QString> decode(const QByteArray& bytes, const char* encoding);

} // namespace StrictDecoding
