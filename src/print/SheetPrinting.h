#pragma once

#include "print/PageSink.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <memory>

class JoinedPdfFile;
class QPainter;
class QPrinter;
class QWidget;

// Printing pages through the print panel: each page's pictures are placed on the paper as the settings say,
// no finer than the printer shows them. Every job starts from a fresh print setting.
namespace SheetPrinting {

struct Settings {
    // Letter paper when empty.
    QString paperName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Label sheets print at a fixed scale; a page image is fitted to the paper's width, a manual's pages to
    // the paper, turned when that fits them larger.
    enum class Fit { Scale, Width, Page };
    Fit fit = Fit::Scale;
    double scale = 0.5;
    bool autoRotate = false;
    bool centreHorizontally = true;
    bool centreVertically = true;
    // Kept free on the paper, in points.
    QMarginsF margins;
};

// The printer the user chose in the print panel, set up for the settings' paper; null when the user
// cancelled. A job that takes a while to make its pages asks first, so that the user is not kept waiting for
// a panel.
std::unique_ptr<QPrinter> choosePrinter(const Settings& settings, QWidget* parent);

// Pages printed one at a time on a printer the user chose, each placed on the paper as the settings say as
// soon as it is added. A run stopped prints the pages it made; one let go unfinished asks the printer to
// cancel. Printed into a file, the pages are drawn apart, each into a PDF of its own on any thread, joined
// beside the file, which takes its name only once they are all there (see JoinedPdfFile).
class PagePrinter : public PageSink {
public:
    PagePrinter(std::unique_ptr<QPrinter> printer, const Settings& settings);
    ~PagePrinter() override;

    Packed pack(PDFPage page) const override;
    bool addPacked(const Packed& page) override;
    bool finish(QWidget* parent) override;
    void tellStopped(int made, int total, QWidget* parent) const override;

private:
    std::unique_ptr<QPrinter> m_printer;
    Settings m_settings;
    int m_resolution;
    QPageLayout m_layout;
    // The file printed into, when the user chose one, and the pages it was given.
    std::unique_ptr<JoinedPdfFile> m_file;
    int m_filePages = 0;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace SheetPrinting
