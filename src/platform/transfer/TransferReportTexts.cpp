/*
 * Builds the growing report of a transfer by appending one step's outcome to the log passed in.
 * Each function puts that log first, adds a blank line and its own paragraph, and returns the
 * whole as a new string. Nothing is stored between calls, so the caller has to carry each result
 * into the next step, and the paragraphs stand in the order of the calls. The FTP and FTPS failure
 * texts end with the raw error they are given, while the SFTP ones take no error text.
 */
#include "platform/transfer/TransferReportTexts.h"

// Every text is filled in one pass, so a log that happens to hold "%1" is never filled again.
namespace TransferReportTexts {

namespace {

// The failure texts below take their protocol name from these constants, but connected() prints
// the name its caller passes. A change here therefore does not reach the success line.
const QString kFtpsProtocol = QStringLiteral("FTP/SSL");
const QString kFtpProtocol = QStringLiteral("FTP");
const QString kSftpProtocol = QStringLiteral("SFTP");

} // namespace

// With the log "Connection Log", host "myhost", port 21 and protocol "FTP", the result is
// "Connection Log", a blank line, then "**Connected successfully to myhost on port 21 using
// protocol FTP."
QString connected(const QString& log, const QString& host, int port, const QString& protocol)
{
    // The form of arg that fills several markers at once takes only strings, so the port is turned
    // into text first, here and wherever else a port is printed.
    return QStringLiteral("%1\n\n**Connected successfully to %2 on port %3 using protocol %4.")
        .arg(log, host, QString::number(port), protocol);
}

// There is no password parameter; the text only speaks of "the specified password". The log and
// the error are copied in unchanged, so whatever they hold appears in the report.
QString ftpNotConnected(const QString& log, const QString& host, int port, const QString& mode,
                        const QString& userName, const QString& error)
{
    // Markers are numbered by their place in the text, not by value: the protocol fills %4 and %7
    // and the port %3 and %8, so both are passed twice. Values go to the marker numbers in
    // ascending order, so adding or dropping a marker means renumbering the later ones and
    // changing the argument list in step.
    return QStringLiteral(
               "%1\n\n**Not able to connect to %2 on port %3 using protocol %4. Mode %5. The connection was "
               "attempted using username %6 and the specified password. \n\nCommon causes:\n\n1. Incorrect "
               "Username and Password. Please make sure these are the exact same as provided by your web "
               "host "
               "provider. Re-typing them into the settings fields will usually help correct accidentally "
               "made "
               "typos.\n\n2. Incorrect Server: Make sure you use the domain name as is, do not add http://, "
               "www. "
               "or any other prefix unless advised by your web host provider.  You may also try the numeric "
               "IP "
               "address for your domain name.\n\n3. Incorrect type of connection protocol: You have selected "
               "to "
               "connect with %7, please verify this type of connection is supported for your account.\n\n4. "
               "Incorrect server port number. The current connection was attempted using port number "
               "%8.\n\n5. "
               "Your firewall could be blocking the connection.  To test if this is the cause, try switching "
               "to a "
               "different network. For example, if you are having trouble connecting via a mobile network, "
               "try "
               "with wifi. \n\n6. Open FTP Settings, set Classic Mode switch to ON and try again\n\n7. "
               "Invalid FTP "
               "account settings. Your account settings might be out of date from the settings on your web "
               "server, please contact your web host provider to ensure all settings are accurate and up to "
               "date. "
               "You may also test the connection with another FTP client tool such as FileZilla (free for "
               "both Mac "
               "and PC)\n\nRaw Log:\n\n%9")
        .arg(log, host, QString::number(port), kFtpProtocol, mode, userName, kFtpProtocol,
             QString::number(port), error);
}

// Takes the same parameters as ftpNotConnected but has its own wording: it notes that not every
// host supports the protocol, and it leaves out the Classic Mode advice. Much of the other advice
// is repeated in both and in sftpNotConnected, so a change to it has to be made in each.
QString ftpsNotConnected(const QString& log, const QString& host, int port, const QString& mode,
                         const QString& userName, const QString& error)
{
    // Ten values are needed, because the protocol appears three times (%4, %7, %8) and the port
    // twice (%3, %9). Qt reads a two-digit marker as one number, so %10 is the error and not the
    // log followed by "0".
    return QStringLiteral(
               "%1\n\n**Not able to connect to %2 on port %3 using protocol %4. Mode %5. The connection was "
               "attempted using username %6 and the specified password. \n\nHow to troubleshoot:\n\n- Check "
               "Username and Password. Please make sure these are the exact same as provided by your web "
               "host "
               "provider. Re-typing them into the settings fields will usually help correct accidentally "
               "made "
               "typos.\n\n- Check Server Address: Make sure you use the domain name as is, do not add "
               "http://, "
               "www. or any other prefix unless advised by your web host provider.  You may also try the "
               "numeric "
               "IP address for your domain name.\n\n- Check type of connection protocol: You have selected "
               "to "
               "connect with %7. Please note %8 is not supported by all web host providers, please verify "
               "this "
               "type of connection is supported for your account.\n\n- Incorrect server port number. The "
               "current "
               "connection was attempted using port number %9.\n\n- Your firewall could be blocking the "
               "connection.  To test if this is the cause, try switching to a different network. For "
               "example, if "
               "you are having trouble connecting via a mobile network, try with wifi. \n\n- Invalid FTP "
               "account "
               "settings. Your account settings might be out of date from the settings on your web server, "
               "please "
               "contact your web host provider to ensure all settings are accurate and up to date. You may "
               "also "
               "test the connection with another FTP client tool such as FileZilla (free for both Mac and "
               "PC)\n\nRaw Log:\n\n%10")
        .arg(log, host, QString::number(port), kFtpsProtocol, mode, userName, kFtpsProtocol, kFtpsProtocol,
             QString::number(port), error);
}

// The folder is printed as given; an empty one leaves nothing between "remote directory" and the
// full stop.
QString remoteFolderNotAccessible(const QString& log, const QString& folder, const QString& error)
{
    // Adjacent literals are joined with nothing between them, so each piece carries its own
    // trailing space. Rewrapping the text without keeping those spaces runs words together.
    return QStringLiteral("%1\n\nNot able to access remote directory %2.\n\nIncorrect FTP server remote path "
                          "is a common "
                          "cause for this error. The remote path should be the path to a folder available on "
                          "the FTP server.  "
                          "If needed, please contact your web host provider to ensure your FTP account has "
                          "the appropriate "
                          "permission to upload to this folder, please also verify your account has "
                          "sufficient free disk "
                          "space.\n\nRaw Log:\n\n%3")
        .arg(log, folder, error);
}

// The folder closes the text with no full stop after it, so a dot at the end belongs to the path
// itself.
QString changedToRemoteFolder(const QString& log, const QString& folder)
{
    return QStringLiteral("%1\n\nSuccessfully changed to remote directory %2").arg(log, folder);
}

// The single pass protects the name as well as the log: a file called "a%1.txt" is reported under
// exactly that name.
QString uploadedFile(const QString& log, const QString& fileName)
{
    return QStringLiteral("%1\n\nSuccessfully uploaded file %2").arg(log, fileName);
}

// The connection mode is not a parameter, so the Passive Mode advice is the same for every failed
// upload reported here.
QString ftpNotUploaded(const QString& log, const QString& fileName, const QString& error)
{
    return QStringLiteral("%1\n\nNot able to upload file %2.\n\nPlease try again.  If you continue to "
                          "receive this error, "
                          "please contact your web host provider to verify your FTP account has the "
                          "appropriate settings, "
                          "permissions and available disk space.\n\nIn addition, you may also try turning "
                          "off the Passive "
                          "Mode switch under FTP Settings.\n\nRaw Log:\n\n%3")
        .arg(log, fileName, error);
}

// Takes no user name, unlike the FTP and FTPS versions, because a failed SFTP log-in has its own
// text in sftpNotLoggedIn.
QString sftpNotConnected(const QString& log, const QString& host, int port)
{
    // Seven values fill this text: the protocol goes to %4, %5 and %6, and the port to %3 and
    // again to %7.
    return QStringLiteral(
               "%1\n\n**Not able to connect to %2 on port %3 using protocol %4.\n\nCommon causes:\n\n1. "
               "Incorrect "
               "Server: Make sure you use the domain name as is, do not add http://, www. or any other "
               "prefix "
               "unless advised by your web host provider.  You may also try the numeric IP address for your "
               "domain name.\n\n2. Incorrect type of connection protocol: You have selected to connect with "
               "%5. "
               "Please note %6 is not supported by all web host providers, please verify this type of "
               "connection "
               "is supported for your account.\n\n3. Incorrect server port number. The current connection "
               "was "
               "attempted using port number %7.\n\n4. Your firewall could be blocking the connection.  To "
               "test if "
               "this is the cause, try switching to a different network. For example, if you are having "
               "trouble "
               "connecting via a mobile network, try with wifi. \n\n5. Invalid FTP account settings. Your "
               "account "
               "settings might be out of date from the settings on your web server, please contact your web "
               "host "
               "provider to ensure all settings are accurate and up to date. You may also test the "
               "connection "
               "with another FTP client tool such as FileZilla (free for both Mac and PC)")
        .arg(log, host, QString::number(port), kSftpProtocol, kSftpProtocol, kSftpProtocol,
             QString::number(port));
}

// Covers a refused log-in on its own, so the advice can point at the user name and password alone
// and leave out server, port and firewall.
QString sftpNotLoggedIn(const QString& log, const QString& userName)
{
    return QStringLiteral(
               "%1\n\n**Not able to log in using username %2 and the specified password. This type of error "
               "is "
               "usually caused when the incorrect username or password is entered into FTP Settings. Please "
               "double "
               "check FTP Settings and contact your web host provider to verify these details if needed.")
        .arg(log, userName);
}

QString sftpLoggedIn(const QString& log, const QString& userName)
{
    return QStringLiteral("%1\n\n**Logged in successfully using username %2 and the specified password")
        .arg(log, userName);
}

// Adds only the bare outcome; any detail about the cause must already be in the log that is passed
// in.
QString sftpNotInitialized(const QString& log)
{
    return QStringLiteral("%1\n\n**Not able to initialize connection").arg(log);
}

QString sftpInitialized(const QString& log)
{
    return QStringLiteral("%1\n\n**Successfully initialized connection").arg(log);
}

// The advice covers the remote path as well as permissions and disk space, since this group has no
// separate text for a folder that cannot be reached.
QString sftpNotUploaded(const QString& log, const QString& remoteFile)
{
    return QStringLiteral("%1\n\nNot able to upload file %2.\n\nIncorrect remote path is a common cause for "
                          "this error. The "
                          "remote path should be the path to a folder available on the FTP server.  Please "
                          "contact your web "
                          "host provider to ensure your FTP account has the appropriate permission to upload "
                          "to this folder, "
                          "please also verify your account has sufficient free disk space.")
        .arg(log, remoteFile);
}

} // namespace TransferReportTexts
