#pragma once

#include <QString>

// The texts of the transfer engine's reports. Each step builds the next log text from the previous one.
namespace TransferReportTexts {

inline const QString kConnectionLog = QStringLiteral("Connection Log");
inline const QString kSuccess = QStringLiteral("Success");
inline const QString kUploadStopped = QStringLiteral("Upload stopped.");
inline const QString kSftpDeletingUnavailable = QStringLiteral("Deleting is not available for SFTP.");

// FTP and FTPS ("protocol" is "FTP" or "FTP/SSL", "mode" is "Passive" or "Active").
QString connected(const QString& log, const QString& host, int port, const QString& protocol);
QString ftpNotConnected(const QString& log, const QString& host, int port, const QString& mode,
                        const QString& userName, const QString& error);
QString ftpsNotConnected(const QString& log, const QString& host, int port, const QString& mode,
                         const QString& userName, const QString& error);
QString remoteFolderNotAccessible(const QString& log, const QString& folder, const QString& error);
QString changedToRemoteFolder(const QString& log, const QString& folder);
QString uploadedFile(const QString& log, const QString& fileName);
QString ftpNotUploaded(const QString& log, const QString& fileName, const QString& error);

// SFTP.
QString sftpNotConnected(const QString& log, const QString& host, int port);
QString sftpNotLoggedIn(const QString& log, const QString& userName);
QString sftpLoggedIn(const QString& log, const QString& userName);
QString sftpNotInitialized(const QString& log);
QString sftpInitialized(const QString& log);
QString sftpNotUploaded(const QString& log, const QString& remoteFile);

} // namespace TransferReportTexts
