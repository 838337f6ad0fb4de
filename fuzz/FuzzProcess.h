#pragma once

// What the fuzz targets share: an offscreen application (fonts and pictures need one), numbers in the C
// locale, alerts answered at once, and a product profile whose folders lie in a temporary folder.
#include "platform/Alert.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <clocale>

namespace FuzzProcess {

// The folder that holds the work folder and nothing else: whatever appears beside the work folder was
// written outside every folder opening may write into.
inline const QTemporaryDir& guardFolder()
{
    static QTemporaryDir guard;
    return guard;
}

inline QString workFolder()
{
    return QDir(guardFolder().path()).filePath(QStringLiteral("work"));
}

// Pictures in a page folder for the seeds' pages to name: an image's original, its double-size copy and
// plain file in each type, a mask and both background pictures; and an original past the limit of one
// picture, which tells its size in its header and holds no pixels. (One at the limit would let the fuzzer
// reach the limit of a page's pictures too, but each of its decodings costs the sanitizers a second.)
inline void writeSeedPictures(const QString& pageFolder)
{
    QDir().mkpath(pageFolder);
    QImage picture(12, 9, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 90, 180));
    const struct {
        const char* name;
        const char* format;
    } files[] = {
        {"image1.png", "PNG"},      {"image1o.PNG", "PNG"},    {"image2@2x.png", "PNG"},
        {"image3.JPG", "JPG"},      {"image3o.JPG", "JPG"},    {"image4.GIF", "GIF"},
        {"image1_mask.png", "PNG"}, {"background.PNG", "PNG"}, {"backgroundo.JPG", "JPG"},
    };
    for (const auto& file : files)
        picture.save(QDir(pageFolder).filePath(QString::fromLatin1(file.name)), file.format);
    QFile header(QDir(pageFolder).filePath(QStringLiteral("image5o.PNG")));
    if (header.open(QIODevice::WriteOnly | QIODevice::Truncate))
        header.write("P6\n30000 30000\n255\n");
}

// Whatever an input left running stops before the next input starts: a picture still decoding on the
// pool would otherwise outlive the input that started it, and the process at its exit.
inline void finishInput()
{
    QThreadPool::globalInstance()->waitForDone();
}

inline void start()
{
    static int argc = 1;
    static char name[] = "velk-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Messages would flood the fuzzer's output at every execution.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Alert::setResponder([](const Alert&) { return int(Alert::FirstButton); });
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.productDisplayName = QStringLiteral("HTML Velk Pro");
    profile.documentExtension = QStringLiteral("velk");
    profile.workingFolderPath = workFolder();
    profile.tempSaveFolder = QDir(workFolder()).filePath(QStringLiteral("tempSave000000"));
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    QDir().mkpath(QDir(workFolder()).filePath(profile.receivedPagesFolderName));
    // The process ends with nothing left decoding, whichever way libFuzzer stops it.
    std::atexit(finishInput);
}

} // namespace FuzzProcess
