/*
 * Keeps the recipient texts and the saved lists in the user defaults, and builds list names and
 * joined address texts. The functions hold no state of their own and post no notification, so a
 * caller that changes the store has to announce it itself.
 */
#include "publish/mail/MailingLists.h"

#include "platform/UserDefaults.h"

#include <QLocale>
#include <QVariantMap>

namespace MailingLists {

namespace {

// The keys inside each saved record. Changing one makes that text of the lists already stored read
// back as empty.
const QString kRecordTo = QStringLiteral("toMailingList");
const QString kRecordCc = QStringLiteral("ccMailingList");
const QString kRecordBcc = QStringLiteral("bccMailingList");
const QString kRecordTitle = QStringLiteral("mailingListTitle");

} // namespace

Texts current()
{
    const UserDefaults& defaults = UserDefaults::standard();
    return {defaults.stringForKey(kToKey), defaults.stringForKey(kCcKey), defaults.stringForKey(kBccKey)};
}

void storeCurrent(const Texts& texts)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(texts.to, kToKey);
    defaults.setObject(texts.cc, kCcKey);
    defaults.setObject(texts.bcc, kBccKey);
}

// A record without one of the keys gives an empty text and is not skipped, so positions match
// those in the stored array.
QList<SavedList> savedLists()
{
    QList<SavedList> lists;
    for (const QVariant& entry : UserDefaults::standard().arrayForKey(kSavedListsKey)) {
        const QVariantMap record = entry.toMap();
        lists.append({{record.value(kRecordTo).toString(), record.value(kRecordCc).toString(),
                       record.value(kRecordBcc).toString()},
                      record.value(kRecordTitle).toString()});
    }
    return lists;
}

// Replaces the whole stored array, so the caller passes every list, in the order to be kept.
void storeSavedLists(const QList<SavedList>& lists)
{
    QVariantList records;
    for (const SavedList& list : lists) {
        records.append(QVariantMap{{kRecordTo, list.texts.to},
                                   {kRecordCc, list.texts.cc},
                                   {kRecordBcc, list.texts.bcc},
                                   {kRecordTitle, list.title}});
    }
    UserDefaults::standard().setObject(records, kSavedListsKey);
}

// The fixed locale keeps month names English on every system, and AP puts hh on the 12-hour clock:
// 14:30 reads "02:30 PM".
QString listName(const QDateTime& when)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("MMM dd yyyy hh:mm AP"));
}

// Both "a" and "a," with b and c picked give "a,b,c,". RecipientLists::split() drops the empty
// entry after the last comma.
QString joinedAddresses(const QString& stored, const QStringList& picked)
{
    QString added;
    for (const QString& address : picked)
        added += address + u',';
    if (stored.isEmpty())
        return added;
    return stored.endsWith(u',') ? stored + added : stored + u',' + added;
}

} // namespace MailingLists
