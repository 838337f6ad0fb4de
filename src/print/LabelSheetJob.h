#pragma once

#include "print/LabelComposition.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// One composition of label sheets: the label images are read from their files (several at once) or given,
// turned by the canvas rotation and placed on the sheets, and the last sheet is written to "card.pdf" in the
// working folder. Sheets are made one after another, each from its own labels only, and a label keeps no
// more pixels than its spot shows on paper, kept compressed. A run of many sheets makes them one job a
// sheet, so that what it holds does not grow with the number of labels.
struct LabelSheetJob {
    // One label: the page image file, or an image already rendered when `path` is empty.
    struct Label {
        QString path;
        QImage image;
    };

    QList<Label> labels;
    int rotation = 0;
    SheetGrid grid;
    LabelComposition::StartSpot start;
    bool sameLabels = true;
    // Where "card.pdf" is written; none writes it.
    QString workingFolderPath;
    // Pixels a label keeps per point of its spot: 300 dots per inch of paper at the sheet's 144 points per
    // inch. A finer picture gains nothing on paper.
    double pixelsPerPoint = 300.0 / 144.0;

    // The pixels a label's picture keeps, before it is turned: its spot's at pixelsPerPoint.
    QSize pictureSize() const;

    struct Result {
        QList<PrintRenderingView> sheets;
        // Every page of every sheet, in order.
        PDFDocument document;
        // Page image files that could not be read; their spots stay blank.
        QStringList unreadable;
    };
    Result run() const;
};

// The one image file of a label, turned once by the rotation when it is not 0; null when unreadable.
QImage labelImage(const QImage& image, int rotation);

inline const QString kCardPdfName = QStringLiteral("card.pdf");
