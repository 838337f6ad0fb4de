#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The current publishing account, kept in the user defaults under eight plain keys, and the accounts saved
// earlier under "savedMailingListArray". The transfer engine reads the same keys when a job starts.
namespace FTPAccount {

inline const QString kServer = QStringLiteral("server");
inline const QString kUsername = QStringLiteral("username");
inline const QString kPassword = QStringLiteral("password");
inline const QString kRemotePath = QStringLiteral("remotepath");
inline const QString kPortNumber = QStringLiteral("portnumber");
inline const QString kBaseURL = QStringLiteral("baseurl");
inline const QString kConnectionMode = QStringLiteral("connectionmode");
inline const QString kConnectionType = QStringLiteral("connectiontype");
inline const QString kSavedAccountsKey = QStringLiteral("savedMailingListArray");

// The eight keys in the order choosing a saved account writes them.
const QStringList& keys();

inline const QString kPassive = QStringLiteral("Passive");
inline const QString kActive = QStringLiteral("Active");

// The protocol control's segments: 0 "FTP", 1 "SFTP", 2 "FTPS"; any other segment counts as "FTP".
QString connectionTypeForSegment(int segment);
// The segment of a stored type: "SFTP" 1, "FTPS" 2, anything else 0.
int segmentForConnectionType(const QString& type);
// Only the exact word "Active" means active; none stored means passive.
bool isPassive(const QString& mode);

// Drops one "/" or "\" at the end, then one at the start, then every space: a host name holds none.
QString pathChecks(const QString& text);
// As pathChecks, but only the spaces before and after the path go: a folder or an address may have spaces
// in its names, which the server keeps and a web address encodes.
QString folderChecks(const QString& text);
// Puts "http://" before an address of five characters or more that names no "http://" or "https://"
// scheme, in whatever case it is written.
QString URLCheck(const QString& text);
// The digits of the text, in their order.
QString portFilter(const QString& text);
// The web address of the names below the base URL, as a browser asks for it: the base URL as typed with
// what a URL cannot hold (spaces, letters beyond ASCII) percent-encoded, and each name encoded whole.
QString webAddress(const QString& baseURL, const QStringList& names);

// ---- Saved accounts (records of the eight keys, oldest first)
QVariantList savedAccounts();
void storeSavedAccounts(const QVariantList& accounts);
// Adds the account to the saved list. The same account again (same server, user, remote path, port, mode
// and type) is not added twice: when only its password or base URL changed, its record takes the new ones,
// so choosing it later logs in with the password in use now. Answers whether the list changed.
bool saveAccount(const QVariantMap& account);
// Makes the record the current account: its eight entries go under the eight keys.
void chooseAccount(const QVariantMap& account);

} // namespace FTPAccount
