#pragma once

// What the page-file benchmarks share: the process they run in and the page they work on: text boxes of
// two lines and photo-like images (a gradient with noise, which compresses like a photograph), made the
// way opened pages make their objects, from property dictionaries.
#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"

#include "BenchTiming.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace BenchPage {

// The page size and the number of timed runs: "BENCH [text boxes] [images] [runs] [photo WxH] [one]".
// Pictures are 1200 x 800 shown at 300 x 200; photos of a size given (a camera's "4000x3000") are shown 200
// wide, as the photo pages place them. With "one" every image shows the same picture at its own size.
struct Size {
    int textBoxes = 500;
    int images = 50;
    int runs = 7;
    QSize picture{1200, 800};
    QSizeF shown{300, 200};
    bool oneFile = false;

    bool photos() const { return picture != QSize(1200, 800) && !oneFile; }

    static Size fromArguments(int argc, char** argv)
    {
        Size size;
        if (argc > 1)
            size.textBoxes = std::atoi(argv[1]);
        if (argc > 2)
            size.images = std::atoi(argv[2]);
        if (argc > 3)
            size.runs = std::max(1, std::atoi(argv[3]));
        if (argc > 4) {
            const QStringList sides = QString::fromLocal8Bit(argv[4]).split(u'x');
            const QSize photo = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
            if (!photo.isEmpty()) {
                size.picture = photo;
                size.shown = QSizeF(200, std::trunc(200.0 * photo.height() / photo.width()));
            }
        }
        if (argc > 5 && qstrcmp(argv[5], "one") == 0) {
            size.oneFile = true;
            size.shown = size.picture;
        }
        return size;
    }
};

// Offscreen unless a platform is named; it must be chosen before the application is made.
struct OffscreenPlatform {
    OffscreenPlatform()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The product the window benchmarks show, set up as at launch, its folders in the work folder.
inline void useProductWithFoldersIn(const QString& work,
                                    const QString& product = QStringLiteral("HTML Velk Pro"))
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), product);
    DataCentre::runAppSpecificSetups();
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.workingFolderPath = work;
    profile.tempSaveFolder = QDir(work).filePath(QStringLiteral("tempSave000000"));
}

// The application, numbers in the C locale, and a product profile whose folders lie in a temporary work
// folder that goes with the process.
class Process {
public:
    Process(int& argc, char** argv)
        : m_application(argc, argv)
    {
        std::setlocale(LC_NUMERIC, "C");
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("HTML Velk Pro");
        profile.documentExtension = QStringLiteral("velk");
        profile.workingFolderPath = m_work.path();
        profile.tempSaveFolder = filePath(QStringLiteral("tempSave000000"));
    }

    QString workPath() const { return m_work.path(); }
    QString filePath(const QString& name) const { return QDir(m_work.path()).filePath(name); }

private:
    OffscreenPlatform m_platform;
    QGuiApplication m_application;
    QTemporaryDir m_work;
};

// A diagonal gradient in the picture's own hue with noise on every pixel, 1200 x 800 unless sized.
inline QImage photoLike(int seed, const QSize& size = QSize(1200, 800))
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    const int hue = (seed * 37) % 360;
    // The colour depends on x + y alone: one per diagonal.
    std::vector<QRgb> diagonal(size.width() + size.height());
    for (int sum = 0; sum < int(diagonal.size()); ++sum)
        diagonal[sum] = QColor::fromHsv(hue, 160, 60 + sum * 150 / (size.width() + size.height())).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb base = diagonal[x + y];
            const int noise = int(random.bounded(41)) - 20;
            line[x] = qRgb(std::clamp(qRed(base) + noise, 0, 255), std::clamp(qGreen(base) + noise, 0, 255),
                           std::clamp(qBlue(base) + noise, 0, 255));
        }
    }
    return picture;
}

inline GraphicPropertyDictionary placed(const QRectF& bounds)
{
    return {{QStringLiteral("bounds"), Format::rect(bounds)},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")}};
}

inline std::vector<QImage> pictures(const Size& size)
{
    std::vector<QImage> list;
    for (int i = 0; i < size.images; ++i)
        list.push_back(size.oneFile && i > 0 ? list.front() : photoLike(i + 1, size.picture));
    return list;
}

// The images alternate between JPEG and PNG files unless `imageType` names the type of them all.
inline void build(SKTDocument& document, const Size& size, const std::vector<QImage>& pictures,
                  const QString& imageType = {})
{
    GraphicList graphics;
    for (int i = 0; i < size.textBoxes; ++i) {
        GraphicPropertyDictionary properties = placed(QRectF(10 + (i % 5) * 160, 10 + (i / 5) * 40, 150, 30));
        properties.insert(QStringLiteral("textString"),
                          QStringLiteral("Text box %1\nwith a second line").arg(i));
        properties.insert(QStringLiteral("textType"), QStringLiteral("Text"));
        properties.insert(QStringLiteral("fontFamily"), QStringLiteral("Lato"));
        properties.insert(QStringLiteral("fontSize"), QStringLiteral("14"));
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        graphics.append(box);
    }
    // Many copies of one picture lie in rows of a hundred; other images one below the other.
    const int perRow = size.oneFile ? 100 : 1;
    for (int i = 0; i < size.images; ++i) {
        const QPointF place(820 + (i % perRow) * (size.shown.width() + 10),
                            10 + (i / perRow) * (size.shown.height() + 10));
        GraphicPropertyDictionary properties = placed(QRectF(place, size.shown));
        properties.insert(QStringLiteral("imageName"), QStringLiteral("image%1").arg(i + 1));
        const QString alternating = i % 2 ? QStringLiteral("JPG") : QStringLiteral("PNG");
        properties.insert(QStringLiteral("imageType"), imageType.isEmpty() ? alternating : imageType);
        auto image = std::make_shared<SKTImage>();
        image->initWithProperties(properties);
        // Many copies of one picture need its pixels once: the page is made to name that one.
        if (!size.oneFile || i == 0)
            image->set_contents(pictures.at(i));
        graphics.append(image);
    }
    IndexSet indexes;
    for (int i = 0; i < graphics.size(); ++i)
        indexes.insert(i);
    document.insertGraphics(graphics, indexes);
}

} // namespace BenchPage
