// Times publishing a website of 200 files to pyftpdlib on the loopback against `lftp mirror -R` on one
// connection: both make the page folders and put the same files. Runs alternate, each into a fresh empty
// server; after every run the server's files are compared with the site's, so a fast broken upload fails
// the bench. Prints min and median of both, the ratio, and the log-ins each publish made.
//
//   PublishBench [pages=10] [files per page folder=19] [runs=5]
#include "BenchPage.h"
#include "BenchTiming.h"
#include "platform/UserDefaults.h"
#include "platform/transfer/TransferTimeouts.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/upload/PublishItems.h"
#include "publish/upload/UploadJob.h"
#include "support/FtpTestServer.h"

#include <QBuffer>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>

#include <cstdio>
#include <limits>

namespace {

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "PublishBench: %s\n", qPrintable(why));
    std::exit(1);
}

// A photo-like JPEG of 20 to 400 KB: the picture's size and quality vary with the seed, its noise keeps it
// from compressing to nothing.
QByteArray photoFile(int seed)
{
    const QImage photo = BenchPage::photoLike(seed);
    const int width = 400 + (seed * 97) % 800;
    const QImage scaled = photo.scaledToWidth(width, Qt::FastTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "JPG", 70 + seed % 24);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("%1 could not be written").arg(path));
}

// Each page file beside its folder of pictures, as a website folder holds them after its pages were written
// for publishing.
struct SiteSize {
    qint64 bytes = 0;
    qint64 smallestPhoto = std::numeric_limits<qint64>::max();
    qint64 largestPhoto = 0;
};

QList<PublishItems::SitePage> website(const QString& folder, int pages, int files, SiteSize* size)
{
    QList<PublishItems::SitePage> site;
    for (int page = 0; page < pages; ++page) {
        const QString name = QStringLiteral("page%1").arg(page);
        const QString pageFolder = QDir(folder).filePath(name);
        QDir().mkpath(pageFolder);
        QByteArray html = "<!DOCTYPE html>\n<html><head><title>" + name.toUtf8() + "</title></head><body>\n";
        for (int file = 0; file < files; ++file) {
            const QString picture = QStringLiteral("image%1@2x.jpg").arg(file);
            const QByteArray photo = photoFile(page * files + file + 1);
            writeFile(QDir(pageFolder).filePath(picture), photo);
            size->bytes += photo.size();
            size->smallestPhoto = std::min(size->smallestPhoto, qint64(photo.size()));
            size->largestPhoto = std::max(size->largestPhoto, qint64(photo.size()));
            html += "<img src=\"" + name.toUtf8() + '/' + picture.toUtf8() + "\" alt=\"\">\n";
        }
        html += "</body></html>\n";
        const QString copy = pageFolder + QStringLiteral(".html");
        writeFile(copy, html);
        size->bytes += html.size();
        site << PublishItems::SitePage{name + QStringLiteral(".html"), copy, pageFolder};
    }
    return site;
}

// pyftpdlib over a fresh empty home, printing a line per log-in; stopped by its own process when it goes.
class FtpServer : public FtpTestServer {
public:
    FtpServer()
        : FtpTestServer(Options{.printLogins = true})
    {
        if (!listening())
            fail(QStringLiteral("the FTP server did not start: ") + output());
    }

    int logins() { return int(output().count(QStringLiteral("logged in:"))); }
};

// Every file below the folder by its relative path, with its bytes.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

void compare(const QString& tool, const QString& site, const QString& server)
{
    const QMap<QString, QByteArray> sent = tree(site);
    const QMap<QString, QByteArray> received = tree(server);
    if (sent == received)
        return;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        if (received.value(it.key()) != it.value())
            fail(QStringLiteral("%1: %2 did not arrive whole").arg(tool, it.key()));
    }
    fail(QStringLiteral("%1: the server holds %2 files where %3 were sent").arg(tool).arg(received.size()).arg(
        sent.size()));
}

void setAccount(quint16 port)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(QStringLiteral("127.0.0.1"), FTPAccount::kServer);
    defaults.setObject(FtpTestServer::kUser, FTPAccount::kUsername);
    defaults.setObject(FtpTestServer::kPassword, FTPAccount::kPassword);
    defaults.setObject(QString::number(port), FTPAccount::kPortNumber);
    defaults.setObject(QStringLiteral("FTP"), FTPAccount::kConnectionType);
    defaults.setObject(FTPAccount::kPassive, FTPAccount::kConnectionMode);
    defaults.setObject(QString(), FTPAccount::kRemotePath);
}

// One publish as the application runs it: the job's worker makes the page folder, then sends the items on
// one connection; timed from the start to the job's end, which follows its last report.
double publish(const QString& site, const QList<UploadItem>& items, const QString& folderName, int* logins)
{
    FtpServer server;
    setAccount(server.port());
    UploadJob job(items, folderName, TransferTimeouts{});
    int sent = 0;
    QString failure;
    QObject::connect(&job, &UploadJob::uploadUpdate, [&](bool ok, const QString& details, int) {
        if (ok)
            ++sent;
        else if (failure.isEmpty())
            failure = details;
    });
    QEventLoop loop;
    QObject::connect(&job, &UploadJob::finished, &loop, &QEventLoop::quit);
    const auto start = std::chrono::steady_clock::now();
    job.start();
    loop.exec();
    const double milliseconds = Bench::millisecondsSince(start);
    if (sent != items.size())
        fail(QStringLiteral("the publish sent %1 of %2 files: %3").arg(sent).arg(items.size()).arg(failure));
    compare(QStringLiteral("the publish"), site, server.home());
    *logins = server.logins();
    return milliseconds;
}

double mirror(const QString& site)
{
    FtpServer server;
    const QString script = QStringLiteral("set net:connection-limit 1; set ftp:use-site-utime off; "
                                          "set ftp:use-site-utime2 off; open -u %1,%2 -p %3 127.0.0.1; "
                                          "mirror -R --parallel=1 --no-perms %4 /")
                               .arg(FtpTestServer::kUser, FtpTestServer::kPassword)
                               .arg(server.port())
                               .arg(site);
    const double milliseconds = Bench::timedTool(QStringLiteral("lftp"), {QStringLiteral("-c"), script});
    compare(QStringLiteral("lftp"), site, server.home());
    return milliseconds;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchPage::Process process(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int files = argc > 2 ? std::max(1, std::atoi(argv[2])) : 19;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    UserDefaults::standard().setStorageFile(process.filePath(QStringLiteral("defaults.ini")));

    const QString site = process.filePath(QStringLiteral("site"));
    SiteSize size;
    const QList<PublishItems::SitePage> pagesOfSite = website(site, pages, files, &size);
    const QList<UploadItem> items = PublishItems::websiteItems(pagesOfSite, true, site);
    std::printf("PublishBench: %lld files, %.1f MB, pictures of %lld to %lld KB\n", qlonglong(items.size()),
                double(size.bytes) / 1e6, size.smallestPhoto / 1024, size.largestPhoto / 1024);

    Bench::Times ours;
    Bench::Times lftp;
    int logins = 0;
    for (int run = 0; run < runs; ++run) {
        ours.add(publish(site, items, pagesOfSite.first().publishFileName.section(u'.', 0, 0), &logins));
        lftp.add(mirror(site));
    }
    Bench::printRow(qPrintable(QStringLiteral("publish %1 files").arg(items.size())), ours, lftp, "lftp");
    std::printf("PublishBench: %d log-ins per publish (the page folder's, then the transfer's)\n", logins);
    return 0;
}
