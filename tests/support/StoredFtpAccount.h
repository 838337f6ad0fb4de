#pragma once

#include "platform/UserDefaults.h"
#include "publish/ftp/FTPAccount.h"

#include <QString>

// The publishing account of a test FTP server on 127.0.0.1 at the port, stored under the keys the FTP
// settings window saves: plain FTP, the remote folder and the website's address as given.
inline void storeFtpAccount(quint16 port, const QString& user, const QString& password,
                            const QString& baseURL, const QString& remotePath = {})
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(QStringLiteral("127.0.0.1"), FTPAccount::kServer);
    defaults.setObject(user, FTPAccount::kUsername);
    defaults.setObject(password, FTPAccount::kPassword);
    defaults.setObject(QString::number(port), FTPAccount::kPortNumber);
    defaults.setObject(QStringLiteral("FTP"), FTPAccount::kConnectionType);
    defaults.setObject(remotePath, FTPAccount::kRemotePath);
    defaults.setObject(baseURL, FTPAccount::kBaseURL);
}
