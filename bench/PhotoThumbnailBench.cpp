// Times the photo pages' pictures against vipsthumbnail on the same photos, in turns within the same run:
// each photo read at the size it is placed at (600 wide, the retina copy off) and written as the page saver
// writes it, on as many threads as the machine has, against `vipsthumbnail --size 600x`. The photos are made
// first: photo-like 4000 x 3000 JPEGs of smooth colour and grain. After the rows, one whole run of the photo
// pages over an open website is timed and printed beside them, with no tool to compare.
//
//   PhotoThumbnailBench [photos] [runs]
#include "BenchProcess.h"
#include "BenchTiming.h"

#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoPages.h"
#include "app/catalogues/PhotoPicture.h"
#include "app/launch/ApplicationLaunch.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/websites/WebsiteLauncher.h"
#include "document/files/ImageAssets.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"
#include "profile/services/FolderScan.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

constexpr QSize kPhotoSize(4000, 3000);
constexpr int kPlacedWidth = 600;
constexpr int kPhotosPerDay = 10;

// Soft gradients under fine grain: the decoder meets detail in every block, as in a real photo.
void makePhoto(const QString& path, int seed)
{
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, kPhotoSize.width(), kPhotoSize.height());
    sky.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 37 + 150) % 360, 200, 90));
    painter.fillRect(image.rect(), sky);
    painter.end();
    QRandomGenerator grain{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(grain.bounded(24)) - 12;
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + noise, 0, 255), std::clamp(qGreen(pixel) + noise, 0, 255),
                           std::clamp(qBlue(pixel) + noise, 0, 255));
        }
    }
    if (!image.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Runs the work for every index on as many threads as the machine has.
void inParallel(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(1, QThread::idealThreadCount()); ++t)
        threads.emplace_back([&] {
            for (int index = next++; index < count; index = next++)
                work(index);
        });
    for (std::thread& thread : threads)
        thread.join();
}

double timedPictures(const QStringList& photos, const QString& output)
{
    const auto start = std::chrono::steady_clock::now();
    inParallel(int(photos.size()), [&](int index) {
        const PhotoPicture photo = PhotoPicture::read(photos.at(index), kPlacedWidth);
        const QString target = QDir(output).filePath(QStringLiteral("image%1.JPG").arg(index));
        if (!photo.isReadable() || !ImageFiles::write(target, ImageFiles::encoded(photo.picture, photo.type))) {
            std::fprintf(stderr, "could not place %s\n", qPrintable(photos.at(index)));
            std::exit(1);
        }
    });
    return Bench::millisecondsSince(start);
}

// The photo pages from the scan of the folder to the closing alert, over a new website.
double timedWholeRun(SKTAppDelegate& delegate, const QString& photoFolder, const QString& site)
{
    QDir().mkpath(site);
    delegate.websiteLauncher().launchSelectedWebsite(site, true);
    SKTWindowController* window = delegate.mainDocumentWindow();
    if (!window) {
        std::fprintf(stderr, "no website window opened\n");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    DataCentre::countNumberOfFiles(QUrl::fromLocalFile(photoFolder));
    DataCentre::catalogFileList() = DataCentre::sortArray(DataCentre::catalogFileList(), QStringLiteral("fileModDate"), true);
    PhotoPages& pages = delegate.catalogueRoad().photoPages();
    pages.generatePhotoPages(window, PhotoPages::Choices{true, true, true});
    while (pages.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return Bench::millisecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    Bench::drawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    const QString photoFolder = QDir(home.path()).filePath(QStringLiteral("photos"));
    QDir().mkpath(photoFolder);
    QStringList photos;
    for (int n = 0; n < count; ++n)
        photos << QDir(photoFolder).filePath(QStringLiteral("photo%1.jpg").arg(n, 4, 10, QChar(u'0')));
    inParallel(count, [&](int index) { makePhoto(photos.at(index), index); });
    for (int n = 0; n < count; ++n) {
        QFile photo(photos.at(n));
        photo.open(QIODevice::ReadWrite);
        photo.setFileTime(QDateTime(QDate(2024, 1, 1).addDays(n / kPhotosPerDay), QTime(9, 0).addSecs(n * 60)),
                          QFileDevice::FileModificationTime);
    }

    const QString ours = QDir(home.path()).filePath(QStringLiteral("ours"));
    const QString theirs = QDir(home.path()).filePath(QStringLiteral("vips"));
    QDir().mkpath(ours);
    QDir().mkpath(theirs);
    const QStringList vipsArguments = QStringList{QStringLiteral("--size"), QStringLiteral("%1x").arg(kPlacedWidth),
                                                  QStringLiteral("-o"), theirs + QStringLiteral("/%s.jpg")} +
                                      photos;
    timedPictures(photos, ours);
    Bench::timedTool(QStringLiteral("vipsthumbnail"), vipsArguments);
    Bench::Times pictures;
    Bench::Times vips;
    for (int run = 0; run < runs; ++run) {
        pictures.add(timedPictures(photos, ours));
        vips.add(Bench::timedTool(QStringLiteral("vipsthumbnail"), vipsArguments));
    }
    std::printf("PhotoThumbnailBench: %d photos of %d x %d, %d runs, %d threads\n", count, kPhotoSize.width(),
                kPhotoSize.height(), runs, QThread::idealThreadCount());
    Bench::printRow("pictures at placed size", pictures, vips, "vips");

    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), QStringLiteral("My Photos Drimble"));
    Alert::setResponder([](const Alert&) { return int(Alert::SecondButton); });
    SKTAppDelegate delegate;
    launchApplication(delegate, {});
    DataCentre::mutableProfile().maxImportedImageWidth = 0;
    const double whole = timedWholeRun(delegate, photoFolder, QDir(home.path()).filePath(QStringLiteral("site")));
    std::printf("%-26s %8.1f ms for %d photos on %d day pages\n", "whole photo pages run", whole, count,
                (count + kPhotosPerDay - 1) / kPhotosPerDay);
    return 0;
}
