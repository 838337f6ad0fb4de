#pragma once

#include <QString>

// The copy of a page file that a publish sends or an export writes: the text in the charset its head
// declares; a page that declares none in the charset named ("Win-1251" code page 1251, "UTF-16" UTF-16,
// anything else UTF-8).
namespace PublishCopy {

// Writes the copy of the page file at `source`, whose charset is `charset`, to `destination`, replacing it.
// Empty on success, else why not; a text the encoding cannot hold writes nothing. The file is read as a
// page file is (PageText), else a code page 1251 file as such and any other by its byte-order mark or as
// UTF-8.
QString write(const QString& source, const QString& destination, const QString& charset);
// The same, with the charset the page file names (its Content-Type meta line).
QString write(const QString& source, const QString& destination);

} // namespace PublishCopy
