/*
 * Runs the SFTP jobs: sending the items over one session, and creating a folder. connect answers
 * with the stage that failed, and the upload turns that value into a log that is built up stage by
 * stage. The result of creating a folder is not looked at, so a folder that cannot be used shows
 * up when a file is sent into it.
 */
#include "platform/transfer/UploadFTPS.h"

#include "platform/transfer/RemotePaths.h"
#include "platform/transfer/SftpSession.h"
#include "platform/transfer/TransferReportTexts.h"

#include <QSet>

// The SFTP jobs.
namespace Texts = TransferReportTexts;

namespace {

const QString kSftpProtocol = QStringLiteral("SFTP");

} // namespace

SftpSession UploadFTPS::sftpSession() const
{
    SftpSession::Account account;
    account.host = m_server_local;
    account.port = m_portnumber_local;
    account.userName = m_userName_local;
    account.password = m_password_local;
    account.knownHostsFile = m_knownHostsFile;
    return SftpSession(account, m_transferTimeouts, &m_stopRequested);
}

void UploadFTPS::uploadFTPS()
{
    QString text = Texts::kConnectionLog;
    SftpSession session = sftpSession();
    const SftpSession::Failure failure = session.connect();
    // Tested before the failure value, because a stop during connecting would otherwise be
    // reported as a connection or login error.
    if (session.stopped()) {
        report(false, Texts::kUploadStopped, 0);
        return;
    }

    // The tests follow the order of the stages, and the text moves on between them: a refused
    // login is reported on top of the text for the connection that was made.
    if (failure == SftpSession::Failure::Connect) {
        report(false, Texts::sftpNotConnected(text, m_server_local, m_portnumber_local), 0);
        return;
    }
    text = Texts::connected(text, m_server_local, m_portnumber_local, kSftpProtocol);
    if (failure == SftpSession::Failure::LogIn) {
        report(false, Texts::sftpNotLoggedIn(text, m_userName_local), 0);
        return;
    }
    text = Texts::sftpLoggedIn(text, m_userName_local);
    if (failure == SftpSession::Failure::Initialize) {
        report(false, Texts::sftpNotInitialized(text), 0);
        return;
    }
    text = Texts::sftpInitialized(text);
    // Each folder is made once per job; one that exists already is no failure.
    QSet<QString> madeFolders;
    for (int i = 0; i < m_uploadItemArray.size(); ++i) {
        const UploadItem& item = m_uploadItemArray.at(i);
        const QString folder = RemotePaths::sftpFolder(m_remoteDirectory_local, item.remoteFolder);
        // An empty path means there is no folder to make. Ten items for one folder lead to a
        // single createDir.
        if (!folder.isEmpty() && !madeFolders.contains(folder)) {
            session.createDir(folder);
            madeFolders.insert(folder);
        }
        // The file is sent under its whole remote path; no current folder is entered first, unlike
        // on the FTP road.
        const QString remoteFile =
            RemotePaths::sftpRemoteFile(m_remoteDirectory_local, item.remoteFolder, item.remoteFileName);
        if (!session.uploadFileByName(remoteFile, item.localPath)) {
            report(false,
                   session.stopped() ? Texts::kUploadStopped : Texts::sftpNotUploaded(text, remoteFile), i);
            return;
        }
        text = Texts::uploadedFile(text, remoteFile);
        // A success carries the short text; the text built up so far is shown when a later file
        // fails.
        report(true, Texts::kSuccess, i);
    }
}

void UploadFTPS::createFTPSFolder(const QString& folderName)
{
    SftpSession session = sftpSession();
    if (session.connect() == SftpSession::Failure::None)
        session.createDir(RemotePaths::join(m_remoteDirectory_local, folderName));
}
