#pragma once

#include "platform/PDFDocument.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

struct PrintCanvas;

// A composed sheet (its label grid in print points) laid on the paper it is printed on, in the printer's
// points: the page is the paper's real size, turned to the sheet's shape, and the grid sits at the sheet's
// margins, so a file printed at full size puts every label on its spot. A sheet without margins is centred;
// a grid larger than the paper is made just small enough to fit, never cut.
namespace SheetOnPaper {

struct Layout {
    QSizeF paper;     // points
    QPointF origin;   // the grid's top left on the paper, points
    double scale = 1; // paper points per grid point
};

Layout layoutOf(const PrintCanvas& canvas, const QString& paperName, float pointsPerInch);
// Something of the size (in its own units, `scale` paper points each) centred on the paper turned its way,
// made just small enough to fit when it is larger.
Layout centred(const QSizeF& size, double scale, const QString& paperName);

// Every page of the composed sheets, each on a page of the paper.
PDFDocument onPaper(const PDFDocument& sheets, const Layout& layout);
PDFPage onPaper(const PDFPage& sheet, const Layout& layout);

} // namespace SheetOnPaper
