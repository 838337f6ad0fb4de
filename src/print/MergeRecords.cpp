/*
 * Turns a person and the addresses chosen for them into flat tag-to-value records, and holds the
 * application's one list of such records. recordsFor builds the person's part once through
 * personPart, then copies it for each address found and adds that address's parts and number. The
 * list is kept apart from this: nothing here fills it, callers change it through the reference
 * they get.
 */
#include "print/MergeRecords.h"

#include "platform/contacts/Person.h"

#include <algorithm>

QList<MergeRecord>& selectedContactRecords()
{
    static QList<MergeRecord> records;
    return records;
}

namespace MergeRecords {

namespace {

QString firstValue(const QList<LabeledValue>& values)
{
    return values.isEmpty() ? QStringLiteral("") : values.first().value;
}

// Leaves the key out when the value is empty, whereas personPart enters its keys even with empty
// values; code that tests contains() on a record sees that difference.
void putPart(MergeRecord& record, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        record.insert(key, value);
}

} // namespace

MergeRecord personPart(const Person& person)
{
    return {
        {kUniqueContactId, person.uniqueId},
        {QStringLiteral("[FIRST_NAME]"), person.firstName},
        {QStringLiteral("[LAST_NAME]"), person.lastName},
        {QStringLiteral("[COMPANY_NAME]"), person.organization},
        {QStringLiteral("[TITLE]"), person.title},
        {QStringLiteral("[JOB_TITLE]"), person.jobTitle},
        {QStringLiteral("[EMAIL]"), firstValue(person.emails)},
        {QStringLiteral("[PHONE]"), firstValue(person.phones)},
    };
}

QList<MergeRecord> recordsFor(const Person& person, const QStringList& addressIdentifiers)
{
    const MergeRecord shared = personPart(person);
    QList<MergeRecord> records;
    for (const QString& identifier : addressIdentifiers) {
        // The first address with the identifier wins, and an identifier listed twice gives two
        // equal records.
        const auto address = std::find_if(person.addresses.cbegin(), person.addresses.cend(),
                                          [&](const PostalAddress& a) { return a.identifier == identifier; });
        if (address == person.addresses.cend())
            continue;
        MergeRecord record = shared;
        putPart(record, QStringLiteral("[STREET]"), address->street);
        putPart(record, QStringLiteral("[STATE]"), address->state);
        putPart(record, QStringLiteral("[CITY]"), address->city);
        putPart(record, QStringLiteral("[ZIPCODE]"), address->zip);
        putPart(record, QStringLiteral("[COUNTRY]"), address->country);
        // Inserted even when empty, unlike the parts above, since the names of copies are built
        // from it.
        record.insert(kAddressNumber, address->identifier);
        records.append(record);
    }
    return records;
}

} // namespace MergeRecords
