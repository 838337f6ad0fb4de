#pragma once

#include <QList>
#include <QString>

// One postal address of a person, by its parts; a part the card leaves out is empty.
struct PostalAddress {
    QString identifier; // unique among the person's addresses
    QString label;      // the card's type of the address ("home", "work"), may be empty
    QString street;
    QString city;
    QString state;
    QString zip;
    QString country;
};

// One value of a person's list of e-mail addresses or phone numbers.
struct LabeledValue {
    QString identifier; // unique within its list
    QString label;
    QString value;
};

// A person of the contact files, with every list in the order the card stores it.
struct Person {
    QString uniqueId; // the card's UID, else an id made from its name (ContactKeys)
    QString formattedName;
    QString firstName;
    QString lastName;
    QString title; // the honorific prefix of the name
    QString jobTitle;
    QString organization;
    QList<LabeledValue> emails;
    QList<LabeledValue> phones;
    QList<PostalAddress> addresses;
    QString sourceFile;
    int cardIndex = 0; // the card's place in its file, from 0

    // The name a list shows: the card's formatted name, else first and last name, else the organisation.
    QString displayName() const;
};

// The lists of a person a picker can offer values of.
enum class PersonProperty { Address, Email, Phone };

// One value of the property as a picker shows it: identifier, label and one line of text.
QList<LabeledValue> valuesOf(const Person& person, PersonProperty property);
