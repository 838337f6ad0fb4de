/*
 * Turns the stored parts of a person into the texts a list shows, leaving out empty parts so that
 * no stray separators remain.
 */
#include "platform/contacts/Person.h"

#include <QStringList>

QString Person::displayName() const
{
    if (!formattedName.isEmpty())
        return formattedName;
    // With only a last name the join gives " Doe", and trimming drops the blank.
    const QString name = QStringList({firstName, lastName}).join(u' ').trimmed();
    return name.isEmpty() ? organization : name;
}

namespace {

// City "Berlin", no state and zip "10115" join with two blanks, which simplified() reduces to one.
// A street of two lines becomes "Main St 1, Apt 2", giving "Main St 1, Apt 2, Berlin 10115".
QString addressLine(const PostalAddress& address)
{
    QStringList parts;
    const QString place = QStringList({address.city, address.state, address.zip}).join(u' ').simplified();
    for (const QString& text :
         {QString(address.street).replace(u'\n', QStringLiteral(", ")), place, address.country}) {
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QList<LabeledValue> valuesOf(const Person& person, PersonProperty property)
{
    switch (property) {
    case PersonProperty::Email:
        return person.emails;
    case PersonProperty::Phone:
        return person.phones;
    case PersonProperty::Address:
        break;
    }
    QList<LabeledValue> values;
    for (const PostalAddress& address : person.addresses)
        values.append({address.identifier, address.label, addressLine(address)});
    return values;
}
