#pragma once

#include <QString>
#include <QStringList>

// Remote folder and file paths of the account's remote path, an item's folder and its file name.
namespace RemotePaths {

// Path-component joining: one "/" between the parts, repeated "/" collapsed, a trailing "/" dropped, an
// empty part adding nothing (two empty parts give an empty path). A leading "/" of the first part stays.
QString join(const QString& first, const QString& second);

// The FTP and FTPS folder of an item: "/" followed by the joined path, so "/" when both are empty.
QString ftpTransferFolder(const QString& remotePath, const QString& remoteFolder);
// The SFTP folder and file of an item, below the log-in folder.
QString sftpFolder(const QString& remotePath, const QString& remoteFolder);
QString sftpRemoteFile(const QString& remotePath, const QString& remoteFolder, const QString& remoteFileName);
// The folder whose files the deletion of single files removes.
QString fileDeletionFolder(const QString& remotePath);
// The last component of a folder path ("pg" of "www/pg").
QString lastComponent(const QString& path);
// The folder and every folder above it, parents first ("/a", "/a/b" of "/a/b"; "a", "a/b" of "a/b"), so a
// missing path can be made one folder at a time.
QStringList folderChain(const QString& path);
// The name a file is sent under in its remote folder until it is whole and renamed to `fileName`: hidden,
// beside it, and the same for every try, so an interrupted one is replaced by the next.
QString partialName(const QString& fileName);

} // namespace RemotePaths
