#pragma once

#include "platform/contacts/Person.h"

#include <QList>

// The ids of people whose cards carry no UID. A person is known by what names them on the card, never by an
// address or the card's place in its file, so that the same person keeps the id while the list around the
// card changes: the name; beside a card of the same name, the name and the first e-mail address, else the
// first phone number. Only cards alike in all of these are told apart by their order.
namespace ContactKeys {

// Gives every person without an id one, made from the people of all the files read together.
void assign(QList<Person>& people);

} // namespace ContactKeys
