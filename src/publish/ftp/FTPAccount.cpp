/*
 * Cleans up what is typed for a publishing account, builds web addresses from it and keeps account
 * records in the user defaults. The text functions work on their arguments alone and store
 * nothing. Saved accounts are read as one list, changed in memory and written back whole, while
 * chooseAccount copies one record into the separate entries of the current account.
 */
#include "publish/ftp/FTPAccount.h"

#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace FTPAccount {

namespace {

// The position in this list is the segment number, so the order must match the protocol control.
const QStringList kConnectionTypes = {QStringLiteral("FTP"), QStringLiteral("SFTP"), QStringLiteral("FTPS")};
// Entries that tell two accounts apart; the password and the base URL only update an account.
const QStringList kIdentityKeys = {kUsername,   kServer,         kRemotePath,
                                   kPortNumber, kConnectionMode, kConnectionType};
const QString kHttpPrefix = QStringLiteral("http://");
constexpr int kShortestAddressGivenScheme = 5;

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// One "/" or "\" at the end goes, then one at the start.
QString withoutEndSeparators(const QString& text)
{
    QString checked = text;
    // The emptiness is tested again for the second step because a lone "/" is already used up by
    // the first. One separator goes per end: "//a//" becomes "/a/".
    if (!checked.isEmpty() && isSeparator(checked.back()))
        checked.chop(1);
    if (!checked.isEmpty() && isSeparator(checked.front()))
        checked.remove(0, 1);
    return checked;
}

bool sameEntries(const QVariantMap& a, const QVariantMap& b, const QStringList& entries)
{
    for (const QString& key : entries) {
        // Values are compared as text, so a port stored as the number 21 equals "21", and a
        // missing entry equals an empty one.
        if (a.value(key).toString() != b.value(key).toString())
            return false;
    }
    return true;
}

} // namespace

const QStringList& keys()
{
    static const QStringList order = {kUsername,   kServer,         kRemotePath,     kPassword,
                                      kPortNumber, kConnectionMode, kConnectionType, kBaseURL};
    return order;
}

QString connectionTypeForSegment(int segment)
{
    return segment >= 0 && segment < kConnectionTypes.size() ? kConnectionTypes.at(segment)
                                                             : kConnectionTypes.at(0);
}

int segmentForConnectionType(const QString& type)
{
    // An unknown type gives -1 from the search, which is raised to 0, the "FTP" segment.
    return std::max(0, int(kConnectionTypes.indexOf(type)));
}

bool isPassive(const QString& mode)
{
    return mode != kActive;
}

QString pathChecks(const QString& text)
{
    return withoutEndSeparators(text).remove(u' ');
}

// "/my site/" becomes "my site" here, where pathChecks would give "mysite".
QString folderChecks(const QString& text)
{
    QString checked = withoutEndSeparators(text);
    while (checked.startsWith(u' '))
        checked.remove(0, 1);
    while (checked.endsWith(u' '))
        checked.chop(1);
    return checked;
}

QString URLCheck(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A four-character text such as "a.de" comes back unchanged, while the five characters of
    // "ab.de" get the prefix.
    if (text.size() < kShortestAddressGivenScheme || scheme.match(text).hasMatch())
        return text;
    return kHttpPrefix + text;
}

QString portFilter(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        // The explicit range takes ASCII digits only; QChar::isDigit would also let digits of
        // other scripts through.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString webAddress(const QString& baseURL, const QStringList& names)
{
    QString base = baseURL;
    // All slashes at the end go, because each name below brings its own in front.
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl tolerant(base, QUrl::TolerantMode);
    // A base that cannot be parsed even tolerantly is used as typed. In the names a "/" becomes
    // "%2F", so each name stays a single path segment.
    QString address = tolerant.isValid() ? tolerant.toString(QUrl::FullyEncoded) : base;
    for (const QString& name : names)
        address += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(name));
    return address;
}

QVariantList savedAccounts()
{
    return UserDefaults::standard().arrayForKey(kSavedAccountsKey);
}

void storeSavedAccounts(const QVariantList& accounts)
{
    UserDefaults::standard().setObject(accounts, kSavedAccountsKey);
}

bool saveAccount(const QVariantMap& account)
{
    QVariantList accounts = savedAccounts();
    for (QVariant& saved : accounts) {
        // The first record with the same identity decides: if all eight entries match, nothing is
        // written; if only the password or base URL differs, the record is replaced at its place
        // in the list. Without such a record the account goes to the end.
        if (!sameEntries(saved.toMap(), account, kIdentityKeys))
            continue;
        if (sameEntries(saved.toMap(), account, keys()))
            return false;
        saved = account;
        storeSavedAccounts(accounts);
        return true;
    }
    accounts.append(account);
    storeSavedAccounts(accounts);
    return true;
}

// An entry the record lacks is written as an empty text, so no value of the previous account stays
// behind.
void chooseAccount(const QVariantMap& account)
{
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& key : keys())
        defaults.setObject(account.value(key).toString(), key);
}

} // namespace FTPAccount
