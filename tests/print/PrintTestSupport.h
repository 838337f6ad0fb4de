#pragma once

#include "print/SheetGrid.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <poppler-qt6.h>

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// Label sheets of the catalogue and PDF files read back with poppler.
namespace PrintTestSupport {

inline const QString kThirtyLabels = QStringLiteral("Label - 30 Per Letter Sheet");
inline const QString kTenBusinessCards = QStringLiteral("Business Card - 10 Per Letter Sheet");

// The print scale the application sets at launch.
inline void setPrintScale()
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printLineScale = 2.0f;
    profile.printPointsPerInch = 144.0f;
}

inline PrintCanvas canvasOfSheet(const QString& description, int rotation = 0)
{
    if (DataCentre::printSheetCatalogue().isEmpty())
        DataCentre::loadPrintLabels();
    const auto sheet = DataCentre::grabLabelHelper(description);
    EXPECT_NE(sheet, nullptr) << qPrintable(description);
    return sheet ? DataCentre::printCanvasOfSheet(*sheet, rotation, 144.0f) : PrintCanvas{};
}

inline SheetGrid gridOfSheet(const QString& description)
{
    return SheetGrid::of(canvasOfSheet(description), 144.0f);
}

inline std::unique_ptr<Poppler::Document> readPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Poppler::Document::loadFromData(file.readAll());
}

inline std::unique_ptr<Poppler::Document> readPdfData(const QByteArray& data)
{
    return Poppler::Document::loadFromData(data);
}

// The page drawn at one pixel per point.
inline QImage renderPage(const Poppler::Document& document, int page)
{
    const std::unique_ptr<Poppler::Page> found = document.page(page);
    return found ? found->renderToImage(72, 72) : QImage();
}

// The colour at the point (in points) of a page drawn at one pixel per point.
inline QColor colourAt(const QImage& page, QPointF point)
{
    return page.pixelColor(point.toPoint());
}

// Near enough after compression: every channel within the tolerance.
inline bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QImage filled(const QColor& colour, QSize size = QSize(60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace PrintTestSupport
