/*
 * Makes a test authority and a server certificate with the openssl program on the first call of
 * files(), and hands out the same result from then on. make() stops at the first step that fails
 * and leaves its text in error, which callers have to check; a failed result is kept too and not
 * tried again.
 */
#include "support/TestCertificates.h"
#include "support/ProcessStart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace TestCertificates {

namespace {

// Runs openssl in the folder; the error output when it fails.
QString openssl(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Puts openssl's error output into what readAll() returns for the message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    startOffThisThread(process, QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("openssl %1: %2")
            .arg(arguments.join(u' '), QString::fromUtf8(process.readAll()));
    return QString();
}

Files make()
{
    // Not below TMPDIR: each test has its own, which goes with the test.
    static QTemporaryDir folder(QStringLiteral("/tmp/velk-certificates-XXXXXX"));
    Files files;
    const QString path = folder.path();
    // The order matters: the third step signs the request made by the second with the key and
    // certificate made by the first. -nodes leaves the keys without a passphrase, so nothing
    // prompts for one.
    const QStringList steps[] = {
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Velk Test Authority",
         "-keyout", "ca.key", "-out", "ca.pem"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out",
         "server.csr"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
         "2", "-extfile", "san.ext", "-out", "server.crt"},
    };
    // Written before the steps run because the third reads it.
    QFile extensions(QDir(path).filePath(QStringLiteral("san.ext")));
    extensions.open(QIODevice::WriteOnly);
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    extensions.close();
    for (const QStringList& step : steps) {
        files.error = openssl(path, step);
        if (!files.error.isEmpty())
            return files;
    }
    // Certificate and key go into one file, so a single path is enough to start a server with.
    QFile combined(QDir(path).filePath(QStringLiteral("server.pem")));
    combined.open(QIODevice::WriteOnly);
    for (const QString& part : {QStringLiteral("server.crt"), QStringLiteral("server.key")}) {
        QFile piece(QDir(path).filePath(part));
        piece.open(QIODevice::ReadOnly);
        combined.write(piece.readAll());
    }
    files.authority = QDir(path).filePath(QStringLiteral("ca.pem"));
    files.server = combined.fileName();
    return files;
}

} // namespace

const Files& files()
{
    static const Files made = make();
    return made;
}

} // namespace TestCertificates
