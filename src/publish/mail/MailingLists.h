#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The recipients of the mail sheets kept in the user defaults: the current To, Cc and Bcc texts every
// document's recipients sheet shows, and the saved, named lists. Sheets and list windows of all open
// documents follow each other through three notifications.
namespace MailingLists {

// The current set, addresses separated by ",".
inline const QString kToKey = QStringLiteral("toFieldArrayStringMail");
inline const QString kCcKey = QStringLiteral("ccFieldArrayStringMail");
inline const QString kBccKey = QStringLiteral("bccFieldArrayStringMail");
inline const QString kSubjectKey = QStringLiteral("mailSubject");
inline const QString kSavedListsKey = QStringLiteral("savedMailingListArrayMail");

// A saved list was added: the saved-lists windows reload.
inline const QString kListUpdated = QStringLiteral("mailingListUpdatedMail");
// Before picked contacts join the current set, every open sheet stores what it shows.
inline const QString kGrabCurrentList = QStringLiteral("grabCurrentListAsShown");
// The current set changed: every document's sheet shows it again.
inline const QString kContactUpdated = QStringLiteral("contactUpdatedMail");

struct Texts {
    QString to;
    QString cc;
    QString bcc;
};

struct SavedList {
    Texts texts;
    QString title;
};

// The stored current set; a text never stored is empty.
Texts current();
void storeCurrent(const Texts& texts);

QList<SavedList> savedLists();
void storeSavedLists(const QList<SavedList>& lists);

// A new list's name: "MMM dd yyyy hh:mm AM" in US English, with the calendar year.
QString listName(const QDateTime& when);

// The stored text under the key with the picked addresses added: each address followed by ",", joined to a
// stored text with exactly one "," between them.
QString joinedAddresses(const QString& stored, const QStringList& picked);

} // namespace MailingLists
