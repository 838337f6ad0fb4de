/*
 * Loads the account of a job, chooses the FTP or the SFTP road and passes results to the delegate.
 * The loaders fill the member fields from which the sessions are built later, so they have to run
 * before a job operation.
 */
#include "platform/transfer/UploadFTPS.h"

#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "platform/transfer/FtpSession.h"
#include "platform/transfer/SftpSession.h"
#include "platform/transfer/TransferReportTexts.h"
#include "platform/transfer/TransferTrust.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"

// The account, the choice between the FTP and SFTP roads, and the reports.
namespace {

const QString kSftpType = QStringLiteral("SFTP");
const QString kDefaultType = QStringLiteral("FTP");
const QString kActiveMode = QStringLiteral("Active");
constexpr int kFtpPort = 21;
constexpr int kSftpPort = 22;

} // namespace

void UploadFTPS::grabCurrentSettings()
{
    const UserDefaults& defaults = UserDefaults::standard();
    // The stored values go through a map so that the fallbacks live in grabSettings alone.
    QVariantMap account;
    for (const char* key :
         {"server", "username", "password", "remotepath", "connectiontype", "connectionmode"})
        account.insert(QString::fromLatin1(key), defaults.stringForKey(QString::fromLatin1(key)));
    // The port is stored as a number but read back as text: 2121 turns into "2121" there, the same
    // as a port typed into a window.
    account.insert(QStringLiteral("portnumber"), defaults.integerForKey(QStringLiteral("portnumber")));
    grabSettings(account);
}

void UploadFTPS::grabSettings(const QVariantMap& account)
{
    const auto text = [&account](const char* key) {
        return account.value(QString::fromLatin1(key)).toString();
    };
    m_server_local = text("server");
    m_userName_local = text("username");
    m_password_local = text("password");
    m_remoteDirectory_local = text("remotepath");
    const QString type = text("connectiontype");
    // The test is for null, not empty: a missing key gives a null text and becomes "FTP", while an
    // empty text stays and still takes the FTP road.
    m_FTPProtocolType_local = type.isNull() ? kDefaultType : type;
    const long long port = Format::longLongValue(text("portnumber"));
    // isSftp reads the type, so the type must be set first. "SFTP" with port "0" gives 22, "FTPS"
    // with no port gives 21, and "2222" stays 2222 for either.
    m_portnumber_local = port != 0 ? int(port) : isSftp() ? kSftpPort : kFtpPort;
    m_FTPPassiveMode = text("connectionmode") != kActiveMode;
    m_trustedCAFile = TransferTrust::trustedCAFile();
    m_knownHostsFile = TransferTrust::knownHostsFile();
}

void UploadFTPS::determineFTPMode()
{
    m_FTPPassiveMode = UserDefaults::standard().stringForKey(QStringLiteral("connectionmode")) != kActiveMode;
}

bool UploadFTPS::isSftp() const
{
    // Only the exact word: "sftp" in other letters takes the FTP road.
    return m_FTPProtocolType_local == kSftpType;
}

void UploadFTPS::report(bool result, const QString& details, int counter)
{
    // Without a delegate the job still runs and its reports are dropped.
    if (m_delegate)
        m_delegate->UploadUpdate(this, result, details, counter);
}

void UploadFTPS::createNewFolder(const QString& folderName)
{
    if (isSftp())
        createFTPSFolder(folderName);
    else
        createFolder(folderName);
}

void UploadFTPS::uploadSingleFile()
{
    if (isSftp())
        uploadFTPS();
    else
        upload();
}

void UploadFTPS::deleteFolder(const QString& folderName)
{
    if (isSftp()) {
        report(false, TransferReportTexts::kSftpDeletingUnavailable, 0);
        return;
    }
    // The folder and then the files go over one connection.
    FtpSession session = ftpSession();
    // A failed connection skips the folder and is reported once, by deleteFile. A folder that
    // could not be deleted does not keep the files from being tried.
    const bool connected = session.connect();
    if (connected)
        deleteFTPFolder(session, folderName);
    deleteFile(session, connected);
}

void UploadFTPS::deleteSingleFile()
{
    if (isSftp()) {
        report(false, TransferReportTexts::kSftpDeletingUnavailable, 0);
        return;
    }
    FtpSession session = ftpSession();
    deleteFile(session, session.connect());
}
