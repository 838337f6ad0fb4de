#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct Person;

// A merge record: the values of one person at one of their chosen addresses, by tag ("[FIRST_NAME]") and
// by the record keys "[UNIQUE_CONTACT_ID]" and "Address_Number".
using MergeRecord = QMap<QString, QString>;

// The records of the last save in the contacts sheet, for the whole run of the application.
QList<MergeRecord>& selectedContactRecords();

namespace MergeRecords {

inline const QString kAddressNumber = QStringLiteral("Address_Number");
inline const QString kUniqueContactId = QStringLiteral("[UNIQUE_CONTACT_ID]");

// The fields every record of the person shares: id, names, organisation, titles, first e-mail and phone.
MergeRecord personPart(const Person& person);
// One record per chosen address identifier, in the given order; an identifier the person has no address
// for is passed over. A record is numbered by its address's identifier, the address's place on the card
// from 0: a street that changes, or another address of the person left unchosen, leaves the number, and so
// the name of the address's copy, as it was.
QList<MergeRecord> recordsFor(const Person& person, const QStringList& addressIdentifiers);

} // namespace MergeRecords
