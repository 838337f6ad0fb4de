/*
 * Runs the FTP and FTPS jobs on sessions built from the engine's account fields. An upload enters
 * the folder of an item, sends the file and reports before it turns to the next; the deletions
 * work on a session their caller has opened. A failure that follows a stop request is reported as
 * stopped instead of with the session's error text.
 */
#include "platform/transfer/UploadFTPS.h"

#include "platform/transfer/FtpSession.h"
#include "platform/transfer/RemotePaths.h"
#include "platform/transfer/TransferReportTexts.h"

// The FTP and FTPS jobs.
namespace Texts = TransferReportTexts;

namespace {

const QString kFtpsType = QStringLiteral("FTPS");
const QString kFtpsProtocol = QStringLiteral("FTP/SSL");
const QString kFtpProtocol = QStringLiteral("FTP");
const QString kPassive = QStringLiteral("Passive");
const QString kActive = QStringLiteral("Active");

} // namespace

FtpSession UploadFTPS::ftpSession() const
{
    FtpSession::Account account;
    account.host = m_server_local;
    account.port = m_portnumber_local;
    account.userName = m_userName_local;
    account.password = m_password_local;
    account.passive = m_FTPPassiveMode;
    account.explicitTls = m_FTPProtocolType_local == kFtpsType;
    account.trustedCAFile = m_trustedCAFile;
    // The session gets the address of the stop flag, not its value, so that a requestStop from
    // another thread can reach a session already at work.
    return FtpSession(account, m_transferTimeouts, &m_stopRequested);
}

void UploadFTPS::upload()
{
    const bool tls = m_FTPProtocolType_local == kFtpsType;
    QString text = Texts::kConnectionLog;
    FtpSession session = ftpSession();
    if (!session.connect()) {
        const QString mode = m_FTPPassiveMode ? kPassive : kActive;
        const auto notConnected = tls ? &Texts::ftpsNotConnected : &Texts::ftpNotConnected;
        report(false,
               session.stopped() ? Texts::kUploadStopped
                                 : notConnected(text, m_server_local, m_portnumber_local, mode,
                                                m_userName_local, session.lastErrorText()),
               0);
        return;
    }
    text = Texts::connected(text, m_server_local, m_portnumber_local, tls ? kFtpsProtocol : kFtpProtocol);
    for (int i = 0; i < m_uploadItemArray.size(); ++i) {
        const UploadItem& item = m_uploadItemArray.at(i);
        const QString folder = RemotePaths::ftpTransferFolder(m_remoteDirectory_local, item.remoteFolder);
        // Entering comes first and creating second, so a folder that exists costs no creation. The
        // result of createRemoteDir is not looked at: the second attempt to enter decides. After a
        // stop request neither is tried.
        bool changed = session.changeRemoteDir(folder);
        if (!changed && !session.stopped()) {
            session.createRemoteDir(folder);
            changed = session.changeRemoteDir(folder);
        }
        if (!changed) {
            const QString details =
                session.stopped() ? Texts::kUploadStopped
                                  : Texts::remoteFolderNotAccessible(text, folder, session.lastErrorText());
            // The connection goes before the report, which may end the job's owner.
            session.disconnect();
            report(false, details, i);
            return;
        }
        text = Texts::changedToRemoteFolder(text, folder);
        // putFile gets a bare remote name, so the file lands in the folder entered above. That is
        // why the folder is settled anew for each item.
        if (!session.putFile(item.localPath, item.remoteFileName)) {
            report(false,
                   session.stopped()
                       ? Texts::kUploadStopped
                       : Texts::ftpNotUploaded(text, item.remoteFileName, session.lastErrorText()),
                   i);
            break;
        }
        // The text goes in and comes back as the result, so what a report shows is built on the
        // steps before it.
        text = Texts::uploadedFile(text, item.remoteFileName);
        report(true, text, i);
    }
    session.disconnect();
}

void UploadFTPS::createFolder(const QString& folderName)
{
    FtpSession session = ftpSession();
    if (session.connect())
        session.createRemoteDir(RemotePaths::join(m_remoteDirectory_local, folderName));
}

void UploadFTPS::deleteFTPFolder(FtpSession& session, const QString& folderName)
{
    // The order of the chain below matters. For "/site/old" it enters the folder, empties it, goes
    // up to "/site" and removes "old" from there; a server normally refuses to remove a folder
    // that still has content.
    const QString folder = RemotePaths::join(m_remoteDirectory_local, folderName);
    // The first failure ends the deletion; nothing is reported.
    session.changeRemoteDir(folder) && session.deleteTree() &&
        session.changeRemoteDir(QStringLiteral("..")) &&
        session.removeRemoteDir(RemotePaths::lastComponent(folder));
}

void UploadFTPS::deleteFile(FtpSession& session, bool connected)
{
    // Asks the session at the moment of the failure, hence the capture by reference: the text
    // belongs to the step that has just failed.
    const auto failure = [&session] {
        return session.stopped() ? Texts::kUploadStopped : session.lastErrorText();
    };
    if (!connected) {
        report(false, failure(), 0);
        return;
    }
    const QString folder = RemotePaths::fileDeletionFolder(m_remoteDirectory_local);
    // The counter is the index in fileArray: if the second of three files fails, the reports are
    // YES with 0 and NO with 1, and the third is not tried. An empty list sends no report once the
    // connection stands.
    for (int i = 0; i < m_fileArray.size(); ++i) {
        // The folder is entered before each file because deleteFolder may have left the session
        // somewhere else.
        if (!session.changeRemoteDir(folder) || !session.deleteRemoteFile(m_fileArray.at(i))) {
            report(false, failure(), i);
            return;
        }
        report(true, Texts::kSuccess, i);
    }
}
