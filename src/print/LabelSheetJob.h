#pragma once

#include "platform/RecordedPicture.h"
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
    // One label: the page image file, or an image already rendered when `path` is empty, or else the page's
    // drawing recorded, drawn where the sheet is composed.
    struct Label {
        QString path;
        QImage image;
        RecordedPicture drawing = {};

        // The picture given, or the drawing drawn now; null for a file.
        QImage drawnImage() const { return image.isNull() ? drawing.drawn() : image; }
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

        // The one sheet of the page, its pictures as they are.
        static Result ofSheet(const PDFPage& page);
        // The same sheets with their pictures stored as PNG data, as a composition keeps them.
        Result compressed() const;
    };
    Result run() const;
    // The first sheet alone, for a run that packs the sheet at once, on any thread: its pictures are read and
    // turned only as the sheet is written, rather than stored as PNG data. Writes no "card.pdf"; the files
    // that cannot be read are added to `unreadable`, their spots blank.
    PDFPage firstSheet(QStringList& unreadable) const;
};

// The one image file of a label, turned once by the rotation when it is not 0; null when unreadable.
QImage labelImage(const QImage& image, int rotation);

inline const QString kCardPdfName = QStringLiteral("card.pdf");
