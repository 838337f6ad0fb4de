#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <memory>

class PDFDocument;
class QPrinter;
class QWidget;

// Printing a PDF document through the print panel: each page is drawn by the PDF reader at the printer's
// resolution. Every job starts from a fresh print setting.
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
// Prints the document on a printer the user chose. False when nothing could be printed.
bool printOn(QPrinter& printer, const PDFDocument& document, const Settings& settings);
// Both in turn. False when the user cancelled the panel or nothing could be printed.
bool printDocument(const PDFDocument& document, const Settings& settings, QWidget* parent);

} // namespace SheetPrinting
