#pragma once

#include "platform/Accessors.h"
#include "platform/transfer/SmtpSettings.h"
#include "platform/transfer/TransferTimeouts.h"
#include "platform/transfer/UploadItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <optional>

class FtpSession;
class SftpSession;
class UploadFTPSViewDelegate;
class ZipArchive;

// The transfer engine: one object per job (a publish, a test upload, packing or unpacking a page
// document); the caller fills it, runs one operation and drops it. Each operation runs synchronously on
// the calling thread; separate engines may work on different threads at the same time.
//
// Transfers: set the delegate, call grabCurrentSettings, set uploadItemArray (or fileArray for deleting
// files), then run one job operation. Results arrive only through the delegate, on the calling thread: one
// YES report per file sent and one NO report at the failure that ends the job. Each job operation opens
// one connection and sends all its items over it.
class UploadFTPS {
public:
    VELK_ACCESSORS(UploadFTPSViewDelegate*, delegate, setDelegate)
    VELK_ACCESSORS(QStringList, fileArray, setFileArray)
    VELK_ACCESSORS(QList<UploadItem>, uploadItemArray, setUploadItemArray)
    VELK_ACCESSORS(QString, server_local, setServer_local)
    VELK_ACCESSORS(QString, userName_local, setUserName_local)
    VELK_ACCESSORS(QString, password_local, setPassword_local)
    VELK_ACCESSORS(int, portnumber_local, setPortnumber_local)
    VELK_ACCESSORS(QString, remoteDirectory_local, setRemoteDirectory_local)
    VELK_ACCESSORS(QString, FTPProtocolType_local, setFTPProtocolType_local)
    VELK_ACCESSORS(bool, FTPPassiveMode, setFTPPassiveMode)
    // The outgoing-mail account of this engine and its security flags: SSL for "SSL", neither for "None",
    // TLS for any other stored connection type.
    VELK_ACCESSORS(SmtpSettings, smtpSettings, setSmtpSettings)
    VELK_ACCESSORS(bool, smtpTLSFlag, setSmtpTLSFlag)
    VELK_ACCESSORS(bool, smtpSSLFlag, setSmtpSSLFlag)
    // Limits of connecting and of a transfer that moves nothing; tests shorten them.
    VELK_ACCESSORS(TransferTimeouts, transferTimeouts, setTransferTimeouts)

    // Loads the stored account: server, user name, password, remote path, port (none or 0: 22 for
    // "SFTP", 21 otherwise), connection mode and type ("FTP" when none); also what the transfer trusts.
    void grabCurrentSettings();
    // Loads an account given under the same eight keys, as texts (a settings window's values that are not
    // stored yet); a missing key takes the same fallback as a missing stored one.
    void grabSettings(const QVariantMap& account);
    // Re-reads the stored connection mode: passive unless it is "Active".
    void determineFTPMode();

    // Creates the folder below the remote path, and the missing folders above it first; reports nothing,
    // so an existing folder and a refused one look the same. Every transfer makes its folders the same way.
    void createNewFolder(const QString& folderName);
    // Sends every item of uploadItemArray in order, stopping at the first failure.
    void uploadSingleFile();
    // FTP and FTPS: deletes the folder below the remote path with everything in it, then the files of
    // fileArray in the remote path. SFTP reports that deleting is not available.
    void deleteFolder(const QString& folderName);
    // FTP and FTPS: deletes the files of fileArray in the remote path, one report per file.
    void deleteSingleFile();
    // May be called from any thread: the running operation ends within a second with one NO report
    // "Upload stopped." (a mail's says how far the send came), and a later one does not start.
    void requestStop() { m_stopRequested = true; }

    // Page documents. A page folder F (a path without extension) is packed together with the files
    // beside it: F.html (F.php for a form page), the screenshots F.png and F@2x.png.

    // Flat layout: the content of F at the archive root (names relative to F), then F.html, or F.php when
    // the archive's extension is "quarnel", F.png and F@2x.png by file name; missing companions are left
    // out. YES when the archive was written.
    bool zipDocument(const QString& pageFolder, const QString& archivePath);
    // Nested layout: names relative to the parent of F, so the folder keeps its name ("P/..."); then
    // F.html and F.php where each exists, F.png and F@2x.png. YES when the archive was written.
    bool zipDocument_mailchimp(const QString& pageFolder, const QString& archivePath);
    // Unpacks every entry of the archive into destinationFolder (created as needed). YES when the archive
    // opened and unpacked; an archive without entries unpacks with YES.
    bool unzipDocument(const QString& archivePath, const QString& destinationFolder);

    // HTML e-mail. Loads the stored outgoing-mail account into smtpSettings and the security flags.
    void populateMail();
    // Loads an account given under the same keys, as texts.
    void populateMail(const QVariantMap& account);
    // The account sendMail uses in place of the stored one (a settings window's values under test).
    void setMailAccount(const QVariantMap& account) { m_mailAccount = account; }
    // Sends the page at htmlPath, its local images inside the message, To the addresses of `to` (the
    // sender when there are none), with copies to `cc` and blind copies to `bcc` and the sender. Reports
    // once through sendMailUpdate with the log, and answers the same result: YES once the server has
    // accepted the message. The recipients the server accepts are counted through sendMailProgress; a stop
    // request ends the send with a log that says whether the message can have reached anyone.
    bool sendMail(const QString& htmlPath, const QString& subject, const QStringList& to,
                  const QStringList& cc, const QStringList& bcc);

    // Lines the engine wrote while working: successes and the library's error texts.
    QStringList textLog() const { return m_textLog; }

private:
    bool isSftp() const;
    void report(bool result, const QString& details, int counter);
    FtpSession ftpSession() const;
    // FTP and FTPS.
    void upload();
    void createFolder(const QString& folderName);
    void deleteFTPFolder(FtpSession& session, const QString& folderName);
    void deleteFile(FtpSession& session, bool connected);
    // SFTP.
    SftpSession sftpSession() const;
    void uploadFTPS();
    void createFTPSFolder(const QString& folderName);

    bool writeArchive(ZipArchive& archive);
    // The reason the addresses and subject cannot go into a message; empty when they can.
    QString mailHeaderFault(const QString& subject, const QStringList& recipients) const;
    QByteArray mailMessage(const QString& subject, const QStringList& to, const QStringList& cc,
                           const QByteArray& body) const;
    bool finishMail(bool result, const QString& log);
    void log(const QString& text) { m_textLog.append(text.split(u'\n')); }

    QStringList m_textLog;
    UploadFTPSViewDelegate* m_delegate = nullptr;
    QStringList m_fileArray;
    QList<UploadItem> m_uploadItemArray;
    QString m_server_local;
    QString m_userName_local;
    QString m_password_local;
    int m_portnumber_local = 21;
    QString m_remoteDirectory_local;
    QString m_FTPProtocolType_local = QStringLiteral("FTP");
    bool m_FTPPassiveMode = true;
    TransferTimeouts m_transferTimeouts;
    SmtpSettings m_smtpSettings;
    std::optional<QVariantMap> m_mailAccount;
    QString m_smtpConnectionType;
    bool m_smtpTLSFlag = true;
    bool m_smtpSSLFlag = false;
    QString m_trustedCAFile;
    QString m_knownHostsFile;
    std::atomic_bool m_stopRequested = false;
};
