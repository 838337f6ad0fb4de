// Times building the item list of a whole website publish (each page file, the files of its folder, the
// icon) for two site sizes, and prints min and median per size and the ratio of the medians. Listing grows
// with the site: a ratio near the size ratio is linear, one near its square is quadratic.
//
//   PublishItemsBench [pages=500] [files per page=20] [runs=5]
#include "BenchPage.h"
#include "BenchTiming.h"
#include "publish/upload/PublishItems.h"

#include <QFile>

#include <cstdio>

namespace {

// A website folder of page copies and page folders with pictures, one of them a submit button.
QList<PublishItems::SitePage> website(const QString& folder, int pages, int files)
{
    QList<PublishItems::SitePage> site;
    for (int page = 0; page < pages; ++page) {
        const QString name = QStringLiteral("page%1").arg(page);
        const QString pageFolder = QDir(folder).filePath(name);
        QDir().mkpath(pageFolder);
        for (int file = 0; file < files; ++file) {
            const QString picture = file == 0 ? QStringLiteral("submit.png") : QStringLiteral("image%1@2x.png").arg(file);
            QFile(QDir(pageFolder).filePath(picture)).open(QIODevice::WriteOnly);
        }
        const QString copy = pageFolder + QStringLiteral(".html");
        QFile(copy).open(QIODevice::WriteOnly);
        site << PublishItems::SitePage{name + QStringLiteral(".html"), copy, pageFolder};
    }
    QFile(QDir(folder).filePath(QStringLiteral("favicon.ico"))).open(QIODevice::WriteOnly);
    return site;
}

Bench::Times timeListing(const BenchPage::Process& process, int pages, int files, int runs)
{
    const QString folder = process.filePath(QStringLiteral("site%1").arg(pages));
    const QList<PublishItems::SitePage> site = website(folder, pages, files);
    // Each page file and its pictures, the submit button left out, then the icon.
    const qsizetype expected = qsizetype(pages) * files + 1;
    Bench::Times times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const QList<UploadItem> items = PublishItems::websiteItems(site, true, folder);
        times.add(Bench::millisecondsSince(start));
        if (items.size() != expected) {
            std::fprintf(stderr, "listed %lld items of %lld\n", qlonglong(items.size()), qlonglong(expected));
            std::exit(1);
        }
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchPage::Process process(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
    const int files = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const Bench::Times small = timeListing(process, pages / 10, files, runs);
    const Bench::Times large = timeListing(process, pages, files, runs);
    std::printf("PublishItemsBench: %5d pages of %d files: min %8.1f ms, median %8.1f ms\n", pages / 10, files,
                small.min(), small.median());
    std::printf("PublishItemsBench: %5d pages of %d files: min %8.1f ms, median %8.1f ms\n", pages, files,
                large.min(), large.median());
    std::printf("PublishItemsBench: ten times the pages take %.1f times as long (linear 10, quadratic 100)\n",
                large.median() / std::max(small.median(), 0.001));
    return 0;
}
