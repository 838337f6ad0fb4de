#pragma once

#include "platform/contacts/Person.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the people of vCard text of versions 2.1, 3.0 and 4.0: folded lines, escaped characters, quoted-
// printable values and their character sets. Values are plain text: control characters go, and the fields
// of one line (names, titles, e-mail addresses, phone numbers) hold no line breaks.
namespace VCardReader {

// Every card of the data, in order, each knowing `sourceFile` and its place in the data. A card without a
// UID is left without an id: it is made from the other cards read with it (ContactKeys).
QList<Person> read(const QByteArray& data, const QString& sourceFile);

} // namespace VCardReader
