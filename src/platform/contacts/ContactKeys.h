#pragma once

#include "platform/contacts/Person.h"

#include <QList>

// The ids of people whose cards carry no UID. A person is known by what names them on their own card, so
// that the same person keeps the id while the cards around theirs come, go or move: the name and, where the
// card has one, the first e-mail address, else the first phone number; never an address, so that a person
// who moves keeps the id. Of cards that share a name and have neither, the first keeps the name's id, and
// the others are told apart by their addresses: a namesake added or deleted after it leaves its id as it
// was. Only cards alike in all of these are told apart by their order.
namespace ContactKeys {

// Gives every person without an id one, made from the people of all the files read together.
void assign(QList<Person>& people);

} // namespace ContactKeys
