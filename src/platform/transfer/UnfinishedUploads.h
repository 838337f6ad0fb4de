#pragma once

#include <QString>
#include <QStringList>

// Partial files that a broken upload could not remove from the server (the connection was gone, or the
// user stopped the job), kept in the user defaults so that the next upload into their folder removes them,
// after a relaunch too.
namespace UnfinishedUploads {

// What names one account's files: the scheme, the user name and the server.
QString account(const QByteArray& scheme, const QString& userName, const QString& host, int port);
void remember(const QString& account, const QString& path);
// The account's partial files left directly in the folder.
QStringList inFolder(const QString& account, const QString& folder);
void forget(const QString& account, const QStringList& paths);

} // namespace UnfinishedUploads
