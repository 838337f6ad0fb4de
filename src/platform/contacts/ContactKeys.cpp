#include "platform/contacts/ContactKeys.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringList>

#include <utility>

namespace {

QString nameOf(const Person& person)
{
    return person.displayName().simplified().toCaseFolded();
}

// The first e-mail address, else the first phone number by its digits, so that a number written with other
// blanks or dashes is the same number.
QString reachOf(const Person& person)
{
    if (!person.emails.isEmpty())
        return QStringLiteral("email:") + person.emails.first().value.trimmed().toCaseFolded();
    if (person.phones.isEmpty())
        return {};
    QString digits;
    for (const QChar c : person.phones.first().value) {
        if (c.isDigit() || c == u'+')
            digits.append(c);
    }
    return QStringLiteral("tel:") + digits;
}

QString addressesOf(const Person& person)
{
    QStringList addresses;
    for (const PostalAddress& a : person.addresses)
        addresses.append(QStringList({a.street, a.city, a.state, a.zip, a.country}).join(u'|'));
    return QStringLiteral("at:") + addresses.join(u'\n').simplified().toCaseFolded();
}

QString idOf(const QString& key)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

namespace ContactKeys {

void assign(QList<Person>& people)
{
    // The names a card without e-mail or phone already stands for, and the keys given.
    QHash<QString, bool> nameTaken;
    QHash<QString, int> taken;
    for (Person& person : people) {
        if (!person.uniqueId.isEmpty())
            continue;
        const QString name = nameOf(person);
        QString key = QStringLiteral("name:") + name;
        if (const QString reach = reachOf(person); !reach.isEmpty())
            key += u'\n' + reach;
        else if (std::exchange(nameTaken[name], true))
            key += u'\n' + addressesOf(person);
        const int earlier = taken[key]++;
        if (earlier > 0)
            key += u'\n' + QString::number(earlier);
        person.uniqueId = idOf(key);
    }
}

} // namespace ContactKeys
