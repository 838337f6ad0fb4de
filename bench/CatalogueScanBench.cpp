// Times the folder catalogue's scan of a tree against `find <tree> -printf '%s\n'`, which looks at every
// entry once and prints its size, on the same tree in turns within the same run. Both run warm: one untimed
// pass of each goes first. The tree holds the given number of files spread over folders of fifty files at
// two levels (about 2,000 folders for the default 100,000 files).
//
//   CatalogueScanBench [files] [runs]
#include "BenchTiming.h"

#include "profile/DataCentre.h"
#include "profile/services/FolderScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int kFilesPerFolder = 50;
constexpr int kFoldersPerGroup = 40;

void makeTree(const QString& root, int files)
{
    const int folders = (files + kFilesPerFolder - 1) / kFilesPerFolder;
    for (int folder = 0; folder < folders; ++folder) {
        const QString path =
            QStringLiteral("%1/group%2/folder%3").arg(root).arg(folder / kFoldersPerGroup).arg(folder);
        QDir().mkpath(path);
        for (int file = 0; file < kFilesPerFolder && folder * kFilesPerFolder + file < files; ++file) {
            QFile made(QStringLiteral("%1/file%2.bin").arg(path).arg(file));
            if (!made.open(QIODevice::WriteOnly) || !made.resize(file * 37)) {
                std::fprintf(stderr, "could not make the tree\n");
                std::exit(1);
            }
        }
    }
}

double timedScan(const QString& root)
{
    const auto start = std::chrono::steady_clock::now();
    DataCentre::countNumberOfFiles(QUrl::fromLocalFile(root));
    return Bench::millisecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.fileCatalogMode = true;
    profile.photoCatalogMode = false;
    profile.videoCatalogMode = false;

    const QTemporaryDir home;
    const QString root = QDir(home.path()).filePath(QStringLiteral("tree"));
    makeTree(root, files);
    const QStringList findArguments = {root, QStringLiteral("-printf"), QStringLiteral("%s\n")};

    timedScan(root);
    Bench::timedTool(QStringLiteral("find"), findArguments);
    Bench::Times scans;
    Bench::Times finds;
    for (int run = 0; run < runs; ++run) {
        scans.add(timedScan(root));
        finds.add(Bench::timedTool(QStringLiteral("find"), findArguments));
    }
    std::printf("CatalogueScanBench: %d files, %lld folders listed, %d runs\n", files,
                qlonglong(DataCentre::catalogFileList().size()), runs);
    Bench::printRow("folder scan", scans, finds, "find");
    return 0;
}
