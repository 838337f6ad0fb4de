/*
 * Builds remote paths purely as text, without asking a server. join() does the tidying that most
 * of the other functions rely on; "." and ".." pass through unresolved.
 */
#include "platform/transfer/RemotePaths.h"

#include <QRegularExpression>

namespace RemotePaths {

QString join(const QString& first, const QString& second)
{
    QString joined = second.isEmpty() ? first : first.isEmpty() ? second : first + u'/' + second;
    static const QRegularExpression repeatedSlashes(QStringLiteral("/{2,}"));
    joined.replace(repeatedSlashes, QStringLiteral("/"));
    // The size test keeps a lone "/", the root, from becoming an empty path.
    if (joined.size() > 1 && joined.endsWith(u'/'))
        joined.chop(1);
    return joined;
}

QString ftpTransferFolder(const QString& remotePath, const QString& remoteFolder)
{
    return u'/' + join(remotePath, remoteFolder);
}

QString sftpFolder(const QString& remotePath, const QString& remoteFolder)
{
    return join(remotePath, remoteFolder);
}

QString sftpRemoteFile(const QString& remotePath, const QString& remoteFolder, const QString& remoteFileName)
{
    return join(remotePath, join(remoteFolder, remoteFileName));
}

QString fileDeletionFolder(const QString& remotePath)
{
    return u'/' + remotePath;
}

QString lastComponent(const QString& path)
{
    // Joining with nothing drops a trailing "/", so "www/pg/" gives "pg". Without any "/" the
    // index is -1 and the whole text is returned.
    const QString trimmed = join(path, QString());
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

QStringList folderChain(const QString& path)
{
    QStringList chain;
    QString folder = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        // The root already ends in "/", so "/a//b" gives "/a" and then "/a/b".
        folder += folder.isEmpty() || folder.endsWith(u'/') ? part : u'/' + part;
        chain.append(folder);
    }
    return chain;
}

QString partialName(const QString& fileName)
{
    return u'.' + fileName + QStringLiteral(".uploading");
}

} // namespace RemotePaths
